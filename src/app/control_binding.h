// The one binding between the control states of the context and the widgets:
// every widget or action whose object name is a control's name (see
// shell/control_index.h) shows that control, by its kind:
//
//   every widget    visible, enabled, geometry (where the control or the window
//                   gives one and no layout places it), background colour
//   QLineEdit       text, background and text colour; the user's typing goes back
//   QTextEdit       the control's text as rich text (HTML) or plain text; what
//                   the user types goes back as HTML. An editor that shows a
//                   document the core owns (the text pane, with its own
//                   binding) carries the property kTextBoundElsewhere: its
//                   text is left to that binding, the rest is bound here.
//   QLabel, buttons, QGroupBox    caption (an empty control text keeps the
//                   designed caption), checked for check and option buttons and
//                   checkable frames; the user's clicks go back
//   QComboBox       the list and the chosen line (list controls) or the text;
//                   the user's choice goes back
//   QSlider         range and position; the user's moves go back
//   QAction, QMenu  visible, enabled, checked, caption
//
// A new window is bound by naming its widgets after their controls and
// creating it as a child of the main window: the next sync finds it. A window
// whose controls are not in `Controls` registers its own index by window name.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <vector>

#include "shell/control_index.h"

class QObject;
class QWidget;

namespace pawnkin {
class Daro;
}

namespace pawnkin::app {

inline constexpr const char* kTextBoundElsewhere = "textBoundElsewhere";

class ControlBinding {
 public:
  explicit ControlBinding(Daro& d);

  // Binds the named widgets and actions of `root` and everything in it
  // (secondary windows made as its children included); later calls of push()
  // bind what has been added since.
  void add_root(QWidget* root);
  // The controls of the window of that object name come from `index`.
  void add_window_index(const QString& window, ControlIndex index);
  // Where a widget goes while its control gives no geometry (fields of -1).
  void set_designed(QWidget* w, QRect r);
  QRect designed(const QWidget* w) const;

  // Copies the control states to the widgets.
  void push();
  // Copies what the user changed in the widgets (typed text, clicked check
  // boxes, chosen lines) back into the control states.
  void read_back();

  // The control bound to a widget or action, or null.
  const NamedControl* control_of(const QObject* o) const;

 private:
  struct Bound {
    QPointer<QObject> object;
    NamedControl control;
    QString designedText;  // caption while the control's text is empty
    // What the binding showed last: a widget that shows something else has
    // been changed by the user.
    QString pushedText;      // text boxes
    int pushedIndex = -2;    // combo boxes: the line
    int pushedChecked = -1;  // check and option buttons, checkable frames
    bool hasDesigned = false;
    QRect designed;
    bool backSet = false;  // the widget's palette carries the control's colour
  };

  void scan(QWidget* root);
  const ControlIndex& index_for(const QObject* o) const;
  void push_one(Bound& b);
  void read_one(Bound& b);

  ControlIndex main_;
  QHash<QString, ControlIndex> windows_;
  std::vector<QPointer<QWidget>> roots_;
  std::vector<Bound> bound_;
  QHash<const QObject*, std::size_t> byObject_;
  QHash<const QWidget*, QRect> designed_;
  bool pushing_ = false;
  QObject alive_;  // ends the binding's connections when it goes
};

}  // namespace pawnkin::app
