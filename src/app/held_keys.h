// Keeps the context's set of letter keys held down (d.heldKeys) in line with
// the keyboard, for set-up by keys held while the board is clicked. Watches
// every key event of the program, whichever widget has the focus, and forgets
// all keys when the program loses the keyboard.
#pragma once

#include <QObject>

#include "shell/daro.h"

class QEvent;

namespace pawnkin::app {

// The upper-case letter for a Qt key code, or 0 when it is not a letter key.
char held_letter(int qtKey);

class HeldKeys : public QObject {
 public:
  // Installs itself on the application; `parent` owns it.
  HeldKeys(Daro& d, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  Daro& d_;
};

}  // namespace pawnkin::app
