/*
 * Binds named Qt widgets and actions to the control states held in the context. scan looks up each
 * object's name in the ControlIndex of its window and records a Bound entry with the designed
 * caption and geometry, indexed by object. push copies control state into every live widget.
 * read_back and the typing signals copy user changes back. The pushed* fields remember what was
 * shown last, so read_one writes back only what the user changed, and pushing_ keeps an editor's
 * change signal during a push from flowing back into the control.
 */
#include "control_binding.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include "qt_text.h"
#include "shell/daro.h"
#include "ui_language.h"

namespace pawnkin::app {

namespace {

QColor qcolor(ColorRef c) {
  // The QColor is opaque, because this constructor sets alpha to 255.
  return QColor(red_of(c), green_of(c), blue_of(c));
}

// A control's text as the rich pane takes it: a text that starts with a tag is HTML.
bool is_html(const std::string& s) {
  // Leading whitespace is skipped, so an empty or all-blank text counts as plain text.
  const auto first = s.find_first_not_of(" \t\r\n");
  return first != std::string::npos && s[first] == '<';
}

// Text boxes carry their colour as the base (and text) colour, other widgets as the window colour.
bool is_text_box(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// The widget's position is decided by a layout of its parent.
bool laid_out(const QWidget* w) {
  // Windows count as laid out, so push_one never moves a top-level window to the control's
  // geometry.
  return w->isWindow() || (w->parentWidget() && w->parentWidget()->layout());
}

// A secondary window closed by the user (title bar, Esc, its own menu) is no
// longer shown as far as the program is concerned.
class CloseWatch : public QObject {
 public:
  CloseWatch(QObject* parent, Control& c) : QObject(parent), c_(c) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    // Returning false lets the close go ahead; only the control's visible flag changes.
    if (e->type() == QEvent::Close) c_.visible = false;
    return false;
  }

 private:
  Control& c_;
};

// The check mark of a check or option button or a checkable frame, both ways.
template <class W>
void push_checked(W* w, auto& b) {
  // A widget that is not checkable keeps pushedChecked at -1, so read_checked ignores it as well.
  if (!w->isCheckable()) return;
  const bool on = b.control.control->checked;
  if (w->isChecked() != on) {
    // The blocker stops toggled and clicked handlers from firing for a change the program itself
    // made.
    const QSignalBlocker quiet(w);
    w->setChecked(on);
  }
  // Remembers what is shown now, so read_checked can tell a user's click from the pushed state.
  b.pushedChecked = on;
}

template <class W>
void read_checked(W* w, auto& b) {
  // A pushedChecked below 0 means nothing was pushed yet, and an unchanged check state means no
  // click since the last push.
  if (!w->isCheckable() || b.pushedChecked < 0 || int(w->isChecked()) == b.pushedChecked) return;
  b.control.control->checked = w->isChecked();
  b.pushedChecked = w->isChecked();
}

}  // namespace

ControlBinding::ControlBinding(Daro& d) : main_(index_controls(d.ctl)) {
  // Objects in a window named Form_set look up their names in d.formSet.ctl instead of d.ctl.
  add_window_index("Form_set", index_controls(d.formSet.ctl));
}

void ControlBinding::add_root(QWidget* root) {
  roots_.push_back(root);
  scan(root);
}

void ControlBinding::add_window_index(const QString& window, ControlIndex index) {
  windows_.insert(window, std::move(index));
}

void ControlBinding::set_designed(QWidget* w, QRect r) {
  // The rectangle is kept by widget even before the widget is bound, so a later scan picks it up;
  // an already bound widget gets it at once.
  designed_[w] = r;
  if (auto it = byObject_.find(w); it != byObject_.end()) {
    bound_[*it].designed = r;
    bound_[*it].hasDesigned = true;
  }
}

QRect ControlBinding::designed(const QWidget* w) const {
  // A widget that was never given a rectangle yields an empty QRect.
  return designed_.value(w);
}

const NamedControl* ControlBinding::control_of(const QObject* o) const {
  const auto it = byObject_.find(o);
  // The pointer points into the bound_ vector, so it stays valid only until a later scan adds
  // bindings and the vector grows.
  return it == byObject_.end() ? nullptr : &bound_[*it].control;
}

const ControlIndex& ControlBinding::index_for(const QObject* o) const {
  const QWidget* w = qobject_cast<const QWidget*>(o);
  // An action or another non-widget takes the window of its nearest widget ancestor.
  for (const QObject* p = o; !w && p; p = p->parent()) w = qobject_cast<const QWidget*>(p);
  if (w) {
    // The window is matched by object name; a window with no registered index falls back to main_.
    const auto it = windows_.find(w->window()->objectName());
    if (it != windows_.end()) return *it;
  }
  return main_;
}

void ControlBinding::scan(QWidget* root) {
  // findChildren searches recursively, so secondary windows made as children are found too; root
  // is prepended so that it can be bound itself.
  QList<QObject*> objects = root->findChildren<QObject*>();
  objects.prepend(root);
  for (QObject* o : objects) {
    // Skipping objects that are already bound lets push rescan every time without making
    // duplicates.
    if (byObject_.contains(o)) continue;
    const QString name = o->objectName();
    // Qt names its internal objects with the qt_ prefix, and these are never bound.
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    if (!o->isWidgetType() && !qobject_cast<QAction*>(o)) continue;
    const NamedControl* nc = index_for(o).find(name.toStdString());
    if (!nc) continue;
    Bound b;
    b.object = o;
    b.control = *nc;
    if (auto* a = qobject_cast<QAction*>(o))
      b.designedText = a->text();
    else if (auto* m = qobject_cast<QMenu*>(o))
      b.designedText = m->title();
    else if (auto* btn = qobject_cast<QAbstractButton*>(o))
      b.designedText = btn->text();
    else if (auto* g = qobject_cast<QGroupBox*>(o))
      b.designedText = g->title();
    else if (auto* l = qobject_cast<QLabel*>(o))
      b.designedText = l->text();
    b.designedText = source_text(o, b.designedText);  // the Chinese, if it was shown translated
    if (auto* w = qobject_cast<QWidget*>(o); w && designed_.contains(w)) {
      b.designed = designed_.value(w);
      b.hasDesigned = true;
    }
    // The map stores an index into bound_ rather than a pointer, because bound_ may reallocate as
    // it grows.
    byObject_.insert(o, bound_.size());
    // A widget or entry that goes (a pop-up menu's entries) leaves no binding behind for another at
    // its address.
    QObject::connect(o, &QObject::destroyed, &alive_,
                     [this](QObject* gone) { byObject_.remove(gone); });
    // Entries are never erased from bound_. Once the object is destroyed, its QPointer becomes
    // null and push and read_back skip it, while the indices captured by the lambdas below stay
    // valid.
    bound_.push_back(std::move(b));
    Bound& added = bound_.back();
    // Typing goes back as it happens, so that the control always holds what the user sees.
    const std::size_t i = bound_.size() - 1;
    // textEdited fires only for user edits, not for setText. textChanged also fires for changes
    // made by the program, so that lambda checks pushing_.
    if (auto* e = qobject_cast<QLineEdit*>(o))
      QObject::connect(e, &QLineEdit::textEdited, &alive_, [this, i] { read_one(bound_[i]); });
    else if (auto* t = qobject_cast<QTextEdit*>(o); t && !t->property(kTextBoundElsewhere).toBool())
      QObject::connect(t, &QTextEdit::textChanged, &alive_, [this, i] {
        if (!pushing_) read_one(bound_[i]);
      });
    // Every window except the first root, menus excluded, gets a CloseWatch whose parent is the
    // window, so the filter is deleted along with it.
    if (auto* w = qobject_cast<QWidget*>(o);
        w && w->isWindow() && !qobject_cast<QMenu*>(w) && !roots_.empty() && w != roots_.front())
      w->installEventFilter(new CloseWatch(w, *added.control.control));
  }
}

void ControlBinding::push() {
  // A root that has been destroyed is null here and is skipped; the rescan binds anything added
  // since the last push.
  for (QPointer<QWidget>& r : roots_)
    if (r) scan(r);
  pushing_ = true;
  for (Bound& b : bound_)
    if (b.object) push_one(b);
  pushing_ = false;
}

void ControlBinding::read_back() {
  for (Bound& b : bound_)
    if (b.object) read_one(b);
}

void ControlBinding::push_one(Bound& b) {
  const Control& c = *b.control.control;
  // Captions and the program's texts in boxes are shown in the interface
  // language; what the user typed has no translation and stays as it is.
  const QString name = b.object->objectName();
  // An empty control text falls back to the caption captured at scan time, so a label whose
  // control text is "" keeps its designed caption.
  const QString text = shown(c.text, name);
  const QString caption = c.text.empty() ? shown(b.designedText, name) : text;

  if (auto* a = qobject_cast<QAction*>(b.object)) {
    // Each setter runs only on an actual difference, which avoids needless signals and repaints.
    if (a->isVisible() != c.visible) a->setVisible(c.visible);
    if (a->isEnabled() != c.enabled) a->setEnabled(c.enabled);
    if (a->isCheckable() && a->isChecked() != c.checked) a->setChecked(c.checked);
    if (a->text() != caption) a->setText(caption);
    return;
  }
  if (auto* m = qobject_cast<QMenu*>(b.object)) {
    // A menu's visibility and enabled state live on its menuAction in the parent menu or bar.
    QAction* a = m->menuAction();
    if (a->isVisible() != c.visible) a->setVisible(c.visible);
    if (a->isEnabled() != c.enabled) a->setEnabled(c.enabled);
    if (m->title() != caption) m->setTitle(caption);
    return;
  }
  auto* w = qobject_cast<QWidget*>(b.object);
  if (!w) return;

  // Example: a control with left 10, top -1, width 200 and height -1, on a widget designed at (5,
  // 20, 100, 30), gives (10, 20, 200, 30).
  if (!laid_out(w) &&
      (b.hasDesigned || c.left >= 0 || c.top >= 0 || c.width >= 0 || c.height >= 0)) {
    // The designed rectangle is the base when it is known, so fields of -1 return to the design
    // rather than to wherever the widget sits now.
    const QRect now = b.hasDesigned ? b.designed : w->geometry();
    const QRect r(c.left >= 0 ? c.left : now.x(), c.top >= 0 ? c.top : now.y(),
                  c.width >= 0 ? c.width : now.width(), c.height >= 0 ? c.height : now.height());
    if (w->geometry() != r) w->setGeometry(r);
  }
  if (w->isWindow()) {
    // Opening a window is a command of its own; the control only closes it.
    if (!c.visible && w->isVisible()) w->hide();
  } else if (w->isHidden() == c.visible) {
    // isHidden is the widget's own flag, unlike isVisible, which also depends on its parents; it
    // equals c.visible exactly when a change is needed.
    w->setVisible(c.visible);
  }
  // Under a disabled parent, isEnabled is false whatever the child's own flag, so without this
  // test setEnabled would be called on every push.
  if (w->isEnabled() != c.enabled && (w->isWindow() || w->parentWidget()->isEnabled()))
    w->setEnabled(c.enabled);

  // Colours.
  if (is_text_box(w)) {
    QPalette pal = w->palette();
    // kSystemWindowColour stands for the platform default: the application palette's Base colour
    // here and its Window colour below.
    const QColor back = c.back == kSystemWindowColour
                            ? QApplication::palette().color(QPalette::Base)
                            : qcolor(c.back);
    const QColor fore = qcolor(c.fore);
    if (pal.color(QPalette::Base) != back || pal.color(QPalette::Text) != fore) {
      pal.setColor(QPalette::Base, back);
      pal.setColor(QPalette::Text, fore);
      w->setPalette(pal);
    }
  } else if (c.back != kSystemWindowColour || b.backSet) {
    QPalette pal = w->palette();
    const QColor back = c.back == kSystemWindowColour
                            ? QApplication::palette().color(QPalette::Window)
                            : qcolor(c.back);
    if (pal.color(QPalette::Window) != back) {
      pal.setColor(QPalette::Window, back);
      w->setPalette(pal);
    }
    w->setAutoFillBackground(true);
    b.backSet = c.back != kSystemWindowColour;
  }

  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (e->text() != text) e->setText(text);
    // Recording the shown text lets read_one treat any later difference as the user's typing.
    b.pushedText = text;
  } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
    if (t->property(kTextBoundElsewhere).toBool()) return;
    // The test compares against the source pushed last, not against the editor's content, because
    // setHtml reformats HTML. It also clears an editor the user typed into after the control's
    // text became empty.
    if (b.pushedText != q(c.text) || (c.text.empty() && !t->document()->isEmpty())) {
      const QSignalBlocker quiet(t);
      const QString source = q(c.text);  // lesson and record text: never translated
      // CRLF line ends are turned into \n before the comparison with toPlainText.
      const QString plain = QString(source).replace("\r\n", "\n");
      if (is_html(c.text))
        t->setHtml(source);
      else if (t->toPlainText() != plain)  // a window that shows it already keeps its scroll place
        t->setPlainText(plain);
      // Clearing the modified flag keeps read_one from sending the pushed text back as if the user
      // had typed it.
      t->document()->setModified(false);
      b.pushedText = source;
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    const QSignalBlocker quiet(combo);
    QStringList lines;
    if (b.control.list)
      for (const std::string& s : b.control.list->list) lines << shown(s);
    // A non-editable combo with no list shows the control's text as its only line.
    if (lines.isEmpty() && !combo->isEditable() && !text.isEmpty()) lines << text;
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    // The list is rebuilt only on a real difference; a combo with neither a list nor any lines
    // keeps its designed items.
    if (shown != lines && (b.control.list || !lines.isEmpty())) {
      combo->clear();
      combo->addItems(lines);
    }
    int index = int(lines.indexOf(text));
    if (index < 0 && b.control.list && b.control.list->listIndex >= 0 &&
        b.control.list->listIndex < lines.size())
      index = b.control.list->listIndex;
    if (index < 0 && !lines.isEmpty()) index = 0;
    // An editable combo with no matching line shows the text in its edit field instead.
    if (combo->isEditable() && index < 0) {
      if (combo->currentText() != text) combo->setEditText(text);
    } else if (combo->currentIndex() != index) {
      combo->setCurrentIndex(index);
    }
    // The stored index is what read_one compares against to detect a choice by the user.
    b.pushedIndex = combo->currentIndex();
  } else if (auto* s = qobject_cast<QSlider*>(w)) {
    if (b.control.slider) {
      const QSignalBlocker quiet(s);
      // The range is set before the value, so a new value is not clamped to the old range.
      if (s->minimum() != b.control.slider->Min || s->maximum() != b.control.slider->Max)
        s->setRange(b.control.slider->Min, b.control.slider->Max);
      if (s->value() != b.control.slider->Value) s->setValue(b.control.slider->Value);
    }
  } else if (auto* btn = qobject_cast<QAbstractButton*>(w)) {
    // A picture button's control names the picture file it shows, not a caption.
    if (!qobject_cast<QToolButton*>(btn) && btn->text() != caption) btn->setText(caption);
    push_checked(btn, b);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title() != caption) g->setTitle(caption);
    push_checked(g, b);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text() != caption) l->setText(caption);
  }
}

void ControlBinding::read_one(Bound& b) {
  Control& c = *b.control.control;
  if (auto* e = qobject_cast<QLineEdit*>(b.object)) {
    // Read-only line edits never write back, and text equal to the last push is not user input.
    if (!e->isReadOnly() && e->text() != b.pushedText) {
      c.text = e->text().toStdString();
      b.pushedText = e->text();
    }
  } else if (auto* t = qobject_cast<QTextEdit*>(b.object)) {
    if (t->property(kTextBoundElsewhere).toBool()) return;
    if (!t->isReadOnly() && t->document()->isModified()) {
      // An emptied editor gives an empty text rather than the HTML skeleton that toHtml produces
      // for an empty document.
      c.text = t->document()->isEmpty() ? std::string() : t->toHtml().toStdString();
      b.pushedText = q(c.text);
      t->document()->setModified(false);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(b.object)) {
    // Nothing changed since the push: the same line is chosen and, for editable boxes, the same
    // text is shown.
    if (combo->currentIndex() == b.pushedIndex &&
        (!combo->isEditable() || combo->currentText() == q(c.text)))
      return;
    const std::string now = combo->currentText().toStdString();
    if (b.control.list && !b.control.list->list.empty()) {
      // The chosen line as the list holds it (the box may show it translated).
      const int i = combo->currentIndex();
      b.control.list->listIndex = i;
      // For an editable combo, the typed text is kept even when it matches a list line.
      c.text = i >= 0 && std::size_t(i) < b.control.list->list.size() && !combo->isEditable()
                   ? b.control.list->list[std::size_t(i)]
                   : now;
    } else if (combo->isEditable()) {
      c.text = now;
    }
  } else if (auto* s = qobject_cast<QSlider*>(b.object)) {
    // A slider with no slider state in its control is shown but never read back.
    if (b.control.slider) b.control.slider->Value = s->value();
  } else if (auto* btn = qobject_cast<QAbstractButton*>(b.object)) {
    read_checked(btn, b);
  } else if (auto* g = qobject_cast<QGroupBox*>(b.object)) {
    read_checked(g, b);
  }
}

}  // namespace pawnkin::app
