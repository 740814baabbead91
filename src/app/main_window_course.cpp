// The course tree in the main window: clicks, expansion and the right button
// on TV_SGF, clicks on the toolbox TV_CMD, the swap button Cmd_show_kcs, the
// File menu's course entries, the window title, and the course lines of the test dump.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>

#include "main_window.h"
#include "right_release.h"
#include "tree_view_adaptor.h"

namespace pawnkin::app {

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

void MainWindow::build_course_controls() {
  Controls& c = d_->ctl;
  for (TreeViewAdaptor* a : adaptors_) {
    if (a->view() == tvSgf_) {
      connect(a, &TreeViewAdaptor::itemClicked, this, [this](const QString& key) {
        run_call([&] { d_->course.TV_SGF_NodeClick(key.toStdString()); });
      });
      connect(a, &TreeViewAdaptor::itemExpanded, this, [this](const QString& key) {
        run_call([&] { d_->course.TV_SGF_Expand(key.toStdString()); });
      });
    } else if (a->view() == tvCmd_) {
      connect(a, &TreeViewAdaptor::itemClicked, this, [this](const QString& key) {
        run_call([&] { d_->course.TV_CMD_NodeClick(key.toStdString()); });
      });
    }
  }
  tvSgf_->viewport()->installEventFilter(
      new RightRelease(tvSgf_, [this] { run_call([&] { d_->course.TV_SGF_MouseUp(2); }); }));
  tvSgf_->setContextMenuPolicy(Qt::NoContextMenu);

  auto* swap = new QPushButton(q(c.Cmd_show_kcs.text), frameKcs_);
  swap->setObjectName("Cmd_show_kcs");
  swap->setFocusPolicy(Qt::NoFocus);
  connect(swap, &QPushButton::clicked, this,
          [this] { run_call([&] { d_->course.Cmd_show_kcs_Click(); }); });
  bind(swap, c.Cmd_show_kcs, QRect(90, 0, 150, 22));

  if (QMenu* file = menuBar()->findChild<QMenu*>("MENU_FILE")) {
    QAction* first = file->actions().isEmpty() ? nullptr : file->actions().first();
    const auto entry = [&](const char* name, Control& ctl, std::function<void()> f) {
      auto* a = new QAction(q(ctl.text), file);
      a->setObjectName(name);
      file->insertAction(first, a);
      connect(a, &QAction::triggered, this, [this, f = std::move(f)] { run_call(f); });
    };
    entry("MENU_FILE_zdy_kcs_load_xt", c.MENU_FILE_zdy_kcs_load_xt,
          [this] { d_->course.MENU_FILE_zdy_kcs_load_xt_Click(); });
    entry("MENU_FILE_zdy_kcs_load", c.MENU_FILE_zdy_kcs_load,
          [this] { d_->course.MENU_FILE_zdy_kcs_load_Click(); });
    entry("MENU_FILE_zdy_kcs_new", c.MENU_FILE_zdy_kcs_new,
          [this] { d_->course.MENU_FILE_zdy_kcs_new_Click(); });
    file->insertSeparator(first);
  }
}

void MainWindow::sync_course_controls() {
  const std::string& title = d_->ctl.Form_main.text;
  if (!title.empty() && windowTitle() != q(title)) setWindowTitle(q(title));
}

QString MainWindow::course_dump() const {
  const Daro& d = *d_;
  const CourseTree& t = d.course.tree;
  QString text = QString("course %1 %2 %3 %4\n")
                     .arg(int(t.kind))
                     .arg(t.current)
                     .arg(t.modified)
                     .arg(d.mode.CourseTreeEdit);
  text += "title " + windowTitle() + "\n";
  text += "txtsm " + txtSm_->toPlainText().replace('\n', ' ') + "\n";
  text += QString("kcs %1\n").arg(frameKcs_->isVisible());
  if (tvSgf_->isVisible()) {
    const TreeModel& m = d.trees.TV_SGF;
    for (int id : m.all_ids()) {
      const QRect r = tvSgf_->visualRect(adaptor_of(tvSgf_)->index_of(id));
      if (r.isEmpty() || !tvSgf_->viewport()->rect().intersects(r)) continue;
      const QPoint p = tvSgf_->viewport()->mapToGlobal(r.topLeft());
      text += QString("courseitem %1 %2 %3 %4 %5 %6\n")
                  .arg(q(m.item(id).key))
                  .arg(p.x())
                  .arg(p.y())
                  .arg(r.width())
                  .arg(r.height())
                  .arg(q(m.item(id).text));
    }
  }
  for (const char* name : {"Cmd_show_kcs", "Cmd_close_tree"}) {
    if (auto* w = findChild<QWidget*>(name); w && w->isVisible()) {
      const QPoint p = w->mapToGlobal(QPoint(0, 0));
      text += QString("widget %1 %2 %3 %4 %5\n")
                  .arg(name)
                  .arg(p.x())
                  .arg(p.y())
                  .arg(w->width())
                  .arg(w->height());
    }
  }
  if (QMenu* file = menuBar()->findChild<QMenu*>("MENU_FILE"); file && menuBar()->isVisible()) {
    const QRect r = menuBar()->actionGeometry(file->menuAction());
    const QPoint p = menuBar()->mapToGlobal(r.topLeft());
    text += QString("widget MENU_FILE %1 %2 %3 %4\n")
                .arg(p.x())
                .arg(p.y())
                .arg(r.width())
                .arg(r.height());
  }
  // The entries of a menu that is open now.
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    for (QAction* a : menu->actions()) {
      const QRect r = menu->actionGeometry(a);
      if (a->isSeparator() || !a->isVisible() || r.isEmpty()) continue;
      const QString name = a->data().toString().isEmpty() ? a->objectName() : a->data().toString();
      const QPoint p = menu->mapToGlobal(r.topLeft());
      text += QString("menuitem %1 %2 %3 %4 %5\n")
                  .arg(name)
                  .arg(p.x())
                  .arg(p.y())
                  .arg(r.width())
                  .arg(r.height());
    }
  }
  return text;
}

TreeViewAdaptor* MainWindow::adaptor_of(QTreeView* view) const {
  for (TreeViewAdaptor* a : adaptors_)
    if (a->view() == view) return a;
  return nullptr;
}

}  // namespace pawnkin::app
