// The course tree in the main window: clicks, expansion and the right button
// on TV_SGF, clicks on the toolbox TV_CMD, the swap button Cmd_show_kcs, the
// File menu's course entries, the window title, and the course lines of the test dump.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

#include "dump_lines.h"
#include "main_window.h"
#include "qt_text.h"
#include "right_release.h"
#include "tree_view_adaptor.h"

namespace pawnkin::app {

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

  // The name box's own pop-up menu while the edit menus are on, the box's
  // standard menu otherwise.
  textFfff_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(textFfff_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const int start =
        textFfff_->hasSelectedText() ? textFfff_->selectionStart() : textFfff_->cursorPosition();
    const int length = int(textFfff_->selectedText().size());
    bool ours = false;
    run_call([&] { ours = d_->course.text_ffff_MouseUp(2, start, length); });
    if (ours) return;
    std::unique_ptr<QMenu> menu(textFfff_->createStandardContextMenu());
    menu->exec(textFfff_->mapToGlobal(at));
  });

  // The demonstration toolbox: its tree, the chosen entry and "运行" in a
  // window of its own, shown and hidden by Frame_fzys.
  auto* toolbox = new QWidget(this, Qt::Tool);
  toolbox->setObjectName("Frame_fzys");
  toolbox->setWindowTitle(q(c.Frame_fzys.text));
  auto* column = new QVBoxLayout(toolbox);
  tvCmd_->setParent(toolbox);
  column->addWidget(tvCmd_);
  auto* row = new QHBoxLayout;
  auto* chosen = new QLineEdit(toolbox);
  chosen->setObjectName("Text_CMD");
  chosen->setReadOnly(true);
  auto* runEntry = new QPushButton(q(d_->paneMenu.Cmd_run_cmd.text), toolbox);
  runEntry->setObjectName("Cmd_run_cmd");
  connect(runEntry, &QPushButton::clicked, this,
          [this] { run_call([&] { d_->paneMenu.Cmd_run_cmd_Click(); }); });
  row->addWidget(chosen);
  row->addWidget(runEntry);
  column->addLayout(row);
  toolbox_ = toolbox;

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
  // Opening a window is the window's own business; the binding only closes it.
  if (toolbox_ && d_->ctl.Frame_fzys.visible && !toolbox_->isVisible()) {
    // The first time over the lower right of the tree frame, so that the
    // board and the comment stay in view; after that wherever the user has
    // moved it.
    if (!toolbox_->property("placed").toBool()) {
      toolbox_->setGeometry(
          QRect(frameKcs_->mapToGlobal(QPoint(std::max(0, frameKcs_->width() - 290),
                                              std::max(40, frameKcs_->height() - 450))),
                QSize(280, 330)));
      toolbox_->setProperty("placed", true);
    }
    toolbox_->show();
  }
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
  // The items of a tree on the screen: "KIND KEY X Y W H TEXT".
  const auto items = [&](const char* kind, QTreeView* view, const TreeModel& m) {
    if (!view->isVisible()) return;
    for (int id : m.all_ids()) {
      const QRect r = view->visualRect(adaptor_of(view)->index_of(id));
      if (r.isEmpty() || !view->viewport()->rect().intersects(r)) continue;
      const QPoint p = view->viewport()->mapToGlobal(r.topLeft());
      text += QString("%1 %2 %3 %4 %5 %6 %7\n")
                  .arg(kind)
                  .arg(q(m.item(id).key))
                  .arg(p.x())
                  .arg(p.y())
                  .arg(r.width())
                  .arg(r.height())
                  .arg(q(m.item(id).text));
    }
  };
  items("courseitem", tvSgf_, d.trees.TV_SGF);
  items("toolitem", tvCmd_, d.trees.TV_CMD);
  text += visible_widget_lines(this, {"Cmd_show_kcs", "Cmd_close_tree", "Cmd_run_cmd"});
  if (QMenu* file = menuBar()->findChild<QMenu*>("MENU_FILE"); file && menuBar()->isVisible()) {
    const QRect r = menuBar()->actionGeometry(file->menuAction());
    text += place_line("widget", "MENU_FILE", menuBar()->mapToGlobal(r.topLeft()), r.width(),
                       r.height());
  }
  // The entries of a menu that is open now.
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    for (QAction* a : menu->actions()) {
      const QRect r = menu->actionGeometry(a);
      if (a->isSeparator() || !a->isVisible() || r.isEmpty()) continue;
      const QString name = a->data().toString().isEmpty() ? a->objectName() : a->data().toString();
      text += place_line("menuitem", name, menu->mapToGlobal(r.topLeft()), r.width(), r.height());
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
