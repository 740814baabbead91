// PAWNKIN_DUMP_WIDGETS=FILE: the program keeps FILE up to date with what its
// windows show, for tests that drive the real window. After start-up and
// after every handled event, timer step and message box opening FILE is
// rewritten (whole, by rename) when its content changes: one JSON object per
// line for every named widget of every visible top-level window and open
// message box, and for the named entries of their menu bars and of an open
// pop-up menu (class "QAction"):
//
//   window, name, class                 the window's and the widget's object names, the class
//   visible                             the widget's own flag (not hidden itself, whatever its
//   parents) shown                               really on screen now, parents included enabled, x,
//   y, w, h                 geometry in global screen pixels text what it shows (see below) checked
//   check and option buttons, checkable frames and menu entries bg background colour "#rrggbb"
//   where the widget has one items, rowh                         tree and list views: the number of
//   items, a row's height core                                the control's state as the context
//   holds it, where the
//                                       widget has a control: visible, enabled, checked, text,
//                                       bg, x, y, w, h (parent coordinates, -1 = as designed)
//
// `text` is the line edit's, label's, button's text, a group's title, the rich
// pane's plain text, a combo box's current text, a message box's text, a
// tree view's current item's text; a widget may give its own through the
// dynamic property "dumpText" (the board picture: the FEN placement drawn).
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QRect;
class QWidget;

namespace pawnkin::app {

class ControlBinding;

class WidgetDump : public QObject {
 public:
  WidgetDump(const QString& path, const ControlBinding& binding, QObject* parent = nullptr);

  // Extra fields of a control's "core" object for the widget of that name
  // (the board picture's position held, the record tree's current item).
  void set_core_extra(const QString& name, std::function<void(QJsonObject&)> f);
  // Writes FILE once the event being handled is over.
  void schedule();
  // The dump's lines now.
  QString lines() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void write();
  QJsonObject entry(const QString& window, QWidget* w) const;
  // A menu entry drawn at `r` in `owner` (a menu bar or an open pop-up menu).
  QJsonObject action_entry(const QString& window, QWidget* owner, QAction* a, const QRect& r) const;

  QString path_;
  const ControlBinding& binding_;
  QHash<QString, std::function<void(QJsonObject&)>> extras_;
  QString last_;
  bool pending_ = false;
};

}  // namespace pawnkin::app
