/*
 * Keeps a file in step with what the application's windows show. An application-wide event filter
 * and a 250 ms timer call schedule, which queues one write for the next pass of the event loop
 * however many events arrive. write builds the text with lines, which walks every visible
 * top-level window; entry and action_entry turn each named widget or menu entry into one JSON
 * object, adding the bound control's state from the ControlBinding and any extra fields set
 * through set_core_extra. The file is replaced only when its text changes.
 */
#include "widget_dump.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextEdit>
#include <QTimer>

#include "control_binding.h"
#include "ui_language.h"

namespace pawnkin::app {

namespace {

QString hex(const QColor& c) {
  return c.name(QColor::HexRgb);
}
QString hex(ColorRef c) {
  return hex(QColor(red_of(c), green_of(c), blue_of(c)));
}

// Counts every row of the tree, children included, following column 0 only: two top rows, one of
// them with three children, give 5.
int count_items(const QAbstractItemModel* m, const QModelIndex& parent = {}) {
  if (!m) return 0;
  int n = 0;
  for (int r = 0; r < m->rowCount(parent); ++r) n += 1 + count_items(m, m->index(r, 0, parent));
  return n;
}

// The control's state; "shown" is its text in the interface language, as a
// caption or a text box of the program shows it.
QJsonObject core_of(const NamedControl& nc) {
  const Control& c = *nc.control;
  return {{"visible", c.visible},
          {"enabled", c.enabled},
          {"checked", c.checked},
          {"text", QString::fromStdString(c.text)},
          {"shown", shown(c.text, QString::fromStdString(nc.name))},
          {"bg", hex(c.back)},
          {"x", c.left},
          {"y", c.top},
          {"w", c.width},
          {"h", c.height}};
}

}  // namespace

WidgetDump::WidgetDump(const QString& path, const ControlBinding& binding, QObject* parent)
    : QObject(parent), path_(path), binding_(binding) {
  // Filtering at application level sees the events of every window, including dialogs and menus
  // made later.
  qApp->installEventFilter(this);
  // A safety net for changes that come without an event of their own.
  auto* t = new QTimer(this);
  connect(t, &QTimer::timeout, this, &WidgetDump::schedule);
  t->start(250);
  schedule();
}

void WidgetDump::set_core_extra(const QString& name, std::function<void(QJsonObject&)> f) {
  // Extras are keyed by object name; a second call for the same name replaces the first.
  extras_.insert(name, std::move(f));
}

bool WidgetDump::eventFilter(QObject*, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
      schedule();
      break;
    default:
      break;
  }
  // Never consumes the event; the filter only watches.
  return false;
}

void WidgetDump::schedule() {
  // Any number of events in one pass of the event loop lead to a single write.
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, &WidgetDump::write);
}

void WidgetDump::write() {
  // Cleared first, so a change arriving during the write schedules another one.
  pending_ = false;
  const QString text = lines();
  if (text == last_) return;
  // QSaveFile writes to a temporary file and replaces the target on commit, so a reader never sees
  // half a dump; last_ moves only when the commit succeeds, so a failed write is tried again at
  // the next schedule.
  QSaveFile f(path_);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(text.toUtf8());
  if (f.commit()) last_ = text;
}

QJsonObject WidgetDump::entry(const QString& window, QWidget* w) const {
  const QPoint p = w->mapToGlobal(QPoint(0, 0));
  // visible is the widget's own hidden flag for a child but isVisible for a window; shown needs
  // both effective visibility and some area left unclipped on screen.
  QJsonObject o{{"window", window},
                {"name", w->objectName()},
                {"class", w->metaObject()->className()},
                {"visible", w->isWindow() ? w->isVisible() : !w->isHidden()},
                {"shown", w->isVisible() && !w->visibleRegion().isEmpty()},
                {"enabled", w->isEnabled()},
                {"x", p.x()},
                {"y", p.y()},
                {"w", w->width()},
                {"h", w->height()}};
  QString text;
  // The text comes from the first matching case: the dumpText property, then the widget's class;
  // an item view also reports its item count and first row's height.
  const QVariant own = w->property("dumpText");
  if (own.isValid())
    text = own.toString();
  else if (auto* box = qobject_cast<QMessageBox*>(w))
    text = box->text();
  else if (auto* e = qobject_cast<QLineEdit*>(w))
    text = e->text();
  else if (auto* t = qobject_cast<QTextEdit*>(w))
    text = t->toPlainText();
  else if (auto* l = qobject_cast<QLabel*>(w))
    text = l->text();
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    text = b->text();
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    text = g->title();
  else if (auto* c = qobject_cast<QComboBox*>(w))
    text = c->currentText();
  else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
    text = v->currentIndex().data().toString();
    o["items"] = count_items(v->model());
    // rowh is taken only when the model has a top row to measure.
    if (v->model() && v->model()->rowCount() > 0)
      o["rowh"] = v->visualRect(v->model()->index(0, 0)).height();
  }
  o["text"] = text;
  if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
    o["checked"] = b->isChecked();
  if (auto* g = qobject_cast<QGroupBox*>(w); g && g->isCheckable()) o["checked"] = g->isChecked();
  // Edit boxes report their Base colour; other widgets report the Window colour only when they
  // fill their own background or are windows.
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w))
    o["bg"] = hex(w->palette().color(QPalette::Base));
  else if (w->autoFillBackground() || w->isWindow())
    o["bg"] = hex(w->palette().color(QPalette::Window));
  // Only widgets the binding maps to a control get a core object; extras for the widget's object
  // name run after the standard fields and can overwrite them.
  if (const NamedControl* nc = binding_.control_of(w)) {
    QJsonObject core = core_of(*nc);
    if (auto it = extras_.find(w->objectName()); it != extras_.end()) (*it)(core);
    o["core"] = core;
  }
  return o;
}

QJsonObject WidgetDump::action_entry(const QString& window, QWidget* owner, QAction* a,
                                     const QRect& r) const {
  // A menu-title entry without a name of its own takes its submenu's object name.
  const QString name =
      a->objectName().isEmpty() && a->menu() ? a->menu()->objectName() : a->objectName();
  const QPoint p = owner->mapToGlobal(r.topLeft());
  QJsonObject o{{"window", window},
                {"name", name},
                {"class", "QAction"},
                {"visible", a->isVisible()},
                {"shown", a->isVisible() && owner->isVisible() && !r.isEmpty()},
                {"enabled", a->isEnabled()},
                {"x", p.x()},
                {"y", p.y()},
                {"w", r.width()},
                {"h", r.height()},
                {"text", a->text()}};
  if (a->isCheckable()) o["checked"] = a->isChecked();
  // For such entries the control is looked up on the submenu, otherwise on the action.
  const QObject* bound = a->menu() ? static_cast<QObject*>(a->menu()) : a;
  if (const NamedControl* nc = binding_.control_of(bound)) o["core"] = core_of(*nc);
  return o;
}

QString WidgetDump::lines() const {
  QString out;
  const auto add = [&](const QJsonObject& o) {
    out += QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    out += '\n';
  };
  const auto named = [](const QAction* a) {
    return !a->objectName().isEmpty() || (a->menu() && !a->menu()->objectName().isEmpty());
  };
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    const QString window =
        top->objectName().isEmpty() ? QString(top->metaObject()->className()) : top->objectName();
    // An open pop-up menu: its named entries.
    if (auto* menu = qobject_cast<QMenu*>(top)) {
      for (QAction* a : menu->actions())
        if (named(a)) add(action_entry(window, menu, a, menu->actionGeometry(a)));
      // A pop-up menu reports only its entries.
      continue;
    }
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
      const QString name = w->objectName();
      // Skipped: unnamed widgets, Qt's internal qt_ names, and widgets whose window is another top
      // level, such as a child dialog that findChildren still returns.
      if (name.isEmpty() || name.startsWith("qt_") || w->window() != top) continue;
      add(entry(window, w));
    }
    // The named entries of the window's menu bars, placed where they are drawn.
    for (QMenuBar* bar : top->findChildren<QMenuBar*>()) {
      // Menu bars of child windows are reported under those windows, not this one.
      if (bar->window() != top) continue;
      for (QAction* a : bar->actions())
        if (named(a)) add(action_entry(window, bar, a, bar->actionGeometry(a)));
    }
  }
  return out;
}

}  // namespace pawnkin::app
