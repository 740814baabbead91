/*
 * Mirrors the letter keys held down into d.heldKeys by filtering every event of the application. A
 * press adds the upper-case letter and a release removes it. Auto-repeat events are ignored, and
 * the set is emptied when the application is deactivated. Each event is still passed to the base
 * filter, so none is consumed.
 */
#include "held_keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace pawnkin::app {

char held_letter(int qtKey) {
  // Qt's codes for Key_A to Key_Z run in alphabetical order, so the offset gives the letter: Key_C
  // is Key_A + 2, giving 'A' + 2 = 'C'. Shift and Caps Lock do not change the key code, so the
  // result is always upper case.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return char('A' + (qtKey - Qt::Key_A));
  return 0;
}

HeldKeys::HeldKeys(Daro& d, QObject* parent) : QObject(parent), d_(d) {
  // Without an application object nothing is watched and the set never changes.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      // While a key is held, auto-repeat sends extra release and press pairs; acting on those
      // releases would briefly drop the letter from the set.
      if (k->isAutoRepeat()) break;
      if (const char c = held_letter(k->key())) {
        if (e->type() == QEvent::KeyPress)
          d_.heldKeys.insert(c);
        else
          d_.heldKeys.erase(c);
      }
      break;
    }
    case QEvent::ApplicationDeactivate:
      // A key let go in another window never reaches us.
      d_.heldKeys.clear();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace pawnkin::app
