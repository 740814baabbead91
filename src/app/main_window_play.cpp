// Playing a game in the main window: the play panel's navigation and hint
// buttons (and their twins beside the full-screen board), the one-key menus
// of the menu bar, the record tree's clicks, right button and options frame
// Frame_tree, the start with a record to play into, and the test dump.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QTreeView>

#include "board_widget.h"
#include "dump_lines.h"
#include "main_window.h"
#include "qt_text.h"
#include "right_release.h"
#include "shell/new_game.h"
#include "tree_view_adaptor.h"

namespace pawnkin::app {

namespace {

// Height of the options frame Frame_tree when it is shown under the record tree.
constexpr int kTreeOptionsHeight = 84;

}  // namespace

void MainWindow::build_play_controls() {
  Daro& d = *d_;
  Controls& c = d.ctl;

  // A push button bound to its control; its caption comes from the control
  // (or `caption` while the control has none).
  const auto button = [&](QWidget* parent, const char* name, Control& ctl, const QString& caption,
                          const QString& tip, QRect designed, std::function<void()> f) {
    auto* b = new QPushButton(ctl.text.empty() ? caption : q(ctl.text), parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);  // keys stay with the board's window
    connect(b, &QPushButton::clicked, this, [this, f = std::move(f)] { run_call(f); });
    bind(b, ctl, designed);
    return b;
  };

  // The play panel: under the row of boxes, the navigation row beside
  // "棋盘变换", then Pass and the hints; three rows of 30 pixels fit the
  // panel's least height (kPlayPanelMinHeight).
  const int row2 = 40, row3 = 74, h = 30;
  for (Binding& b : bindings_)
    if (b.control == &c.CMD_BH) b.designed = QRect(12, row2, 110, h);
  button(framePlay_, "Cmd_first", c.Cmd_first, {}, QStringLiteral("回到棋谱开始位置（菜单 << ）"),
         QRect(130, row2, 150, h), [this] { d_->nav.Cmd_first_Click(); });
  button(framePlay_, "Cmd_pri", c.Cmd_pri, {}, QStringLiteral("退回一步（菜单 <  ）"),
         QRect(288, row2, 90, h), [this] { d_->nav.Cmd_pri_Click(); });
  button(framePlay_, "Cmd_syfz", c.Cmd_syfz, {},
         QStringLiteral("回到上一个有分支的地方（菜单 <= ）"), QRect(386, row2, 142, h),
         [this] { d_->nav.Cmd_syfz_Click(); });
  button(framePlay_, "Cmd_pass", c.Cmd_pass, {}, QStringLiteral("不走棋，让对方接着走（菜单 P ）"),
         QRect(12, row3, 160, h), [this] { d_->nav.Cmd_pass_Click(); });
  button(framePlay_, "CMD_TS", c.CMD_TS, QStringLiteral("残局提示"),
         QStringLiteral("做残局时显示或不显示提示字母（菜单 S ）"), QRect(180, row3, 120, h),
         [this] { d_->nav.CMD_TS_Click(); });
  button(framePlay_, "Command_ts", c.Command_ts, QStringLiteral("走步提示"),
         QStringLiteral("拿起棋子时显示哪些走步（菜单 T ）"), QRect(308, row3, 120, h),
         [this] { d_->nav.Command_ts_Click(); });

  // The twins beside the full-screen board, under "退出全屏".
  int y = 64;
  const auto twin = [&](const char* name, Control& ctl, std::function<void()> f,
                        const QString& caption = {}) {
    button(frameTool_, name, ctl, caption, {}, QRect(16, y, 168, 40), std::move(f));
    y += 48;
  };
  twin("Cmd_first2", c.Cmd_first2, [this] { d_->nav.Cmd_first2_Click(); });
  twin("Cmd_pri2", c.Cmd_pri2, [this] { d_->nav.Cmd_pri_Click(); });
  twin("Cmd_syfz2", c.Cmd_syfz2, [this] { d_->nav.Cmd_syfz_Click(); });
  twin("Cmd_pass2", c.Cmd_pass2, [this] { d_->nav.Cmd_pass_Click(); });
  twin(
      "CMD_TS2", c.CMD_TS2, [this] { d_->nav.CMD_TS_Click(); }, QStringLiteral("残局提示"));
  for (Binding& b : bindings_)
    if (b.widget == frameTool_) b.designed.setHeight(y + 8);

  // The record tree: a click shows the node, the right button's release pops up popQPTREE.
  for (TreeViewAdaptor* a : adaptors_) {
    if (a->view() != tvGopu_) continue;
    connect(a, &TreeViewAdaptor::itemClicked, this, [this](const QString& key) {
      run_call([&] { d_->nav.Tv_goputree_NodeClick(key.toStdString()); });
    });
  }
  tvGopu_->viewport()->installEventFilter(
      new RightRelease(tvGopu_, [this] { run_call([&] { d_->nav.Tv_goputree_MouseUp(2); }); }));
  tvGopu_->setContextMenuPolicy(Qt::NoContextMenu);

  // The options frame "棋谱树操作".
  const auto check = [&](const char* name, Control& ctl, QRect r, void (Nav::*click)()) {
    auto* box = new QCheckBox(q(ctl.text), frameTree_);
    box->setObjectName(name);
    box->setGeometry(r);
    box->setFocusPolicy(Qt::NoFocus);
    connect(box, &QCheckBox::clicked, this, [this, &ctl, click](bool on) {
      run_call([&] {
        ctl.checked = on;
        (d_->nav.*click)();
      });
    });
  };
  check("Check_gptr_jymc", c.Check_gptr_jymc, QRect(10, 6, 100, 30), &Nav::Check_gptr_jymc_Click);
  check("Check_gptrfxss", c.Check_gptrfxss, QRect(116, 6, 100, 30), &Nav::Check_gptrfxss_Click);
  check("Check_gpzzys", c.Check_gpzzys, QRect(222, 6, 100, 30), &Nav::Check_gpzzys_Click);
  const auto treeButton = [&](const char* name, Control& ctl, QRect r, void (Nav::*click)()) {
    auto* b = new QPushButton(q(ctl.text), frameTree_);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this,
            [this, click] { run_call([&] { (d_->nav.*click)(); }); });
  };
  treeButton("Cmd_qp_treee_redo", c.Cmd_qp_treee_redo, QRect(10, 42, 70, 32),
             &Nav::Cmd_qp_treee_redo_Click);
  treeButton("Cmd_close_tree", c.Cmd_close_tree, QRect(86, 42, 90, 32), &Nav::Cmd_close_tree_Click);
  comboYmjd_ = new QComboBox(frameTree_);
  comboYmjd_->setObjectName("Combo_ymjd");
  comboYmjd_->setGeometry(184, 42, 200, 32);
  comboYmjd_->setToolTip(QStringLiteral("有名字的局面，选一个就转到那里"));
  comboYmjd_->setFocusPolicy(Qt::NoFocus);
  connect(comboYmjd_, &QComboBox::activated, this,
          [this](int index) { run_call([&] { d_->nav.Combo_ymjd_Click(index); }); });

  // PAWNKIN_DUMP_RECORD=<file>: the program keeps that file up to date for tests.
  dumpPath_ = qEnvironmentVariable("PAWNKIN_DUMP_RECORD");
  if (!dumpPath_.isEmpty()) {
    auto* t = new QTimer(this);
    t->setObjectName("Timer_dump");
    connect(t, &QTimer::timeout, this, &MainWindow::dump_for_tests);
    t->start(100);
  }
}

void MainWindow::build_one_key_menus(QMenuBar* bar) {
  QAction* before = bar->findChild<QAction*>("MENU_888");
  const auto key = [&](const char* name, const QString& text, const QString& tip,
                       std::function<void()> f) {
    auto* a = new QAction(text, bar);
    a->setObjectName(name);
    a->setToolTip(tip);
    connect(a, &QAction::triggered, this, [this, f = std::move(f)] { run_call(f); });
    if (before)
      bar->insertAction(before, a);
    else
      bar->addAction(a);
  };
  key("MENU_FIRST", QStringLiteral(" << "), QStringLiteral("回到棋谱开始位置"),
      [this] { d_->nav.Cmd_first_Click(); });
  key("MENU_PRI", QStringLiteral(" <  "), QStringLiteral("上一步"),
      [this] { d_->nav.Cmd_pri_Click(); });
  key("MENU_syfck", QStringLiteral(" <= "), QStringLiteral("回到上一分叉口"),
      [this] { d_->nav.Cmd_syfz_Click(); });
  key("MENU_PASS", QStringLiteral(" P  "), QStringLiteral("PASS交换先后手"),
      [this] { d_->nav.Cmd_pass_Click(); });
  key("MENU_sss", QStringLiteral(" S "), QStringLiteral("残局提示开关"),
      [this] { d_->nav.CMD_TS_Click(); });
  key("MENU_TTT", QStringLiteral(" T "), QStringLiteral("走步提示"),
      [this] { d_->nav.Command_ts_Click(); });
}

void MainWindow::sync_play_controls() {
  // The options frame sits at the bottom of the tree's frame; the record tree
  // gives up that much of its height while it is shown.
  if (frameTree_->isVisibleTo(frameKcs_)) {
    const QRect inner = frameKcs_->contentsRect();
    const QRect tree = tvGopu_->geometry();
    const int bottom = std::min(frameKcs_->height() - 6, tree.y() + tree.height());
    const QRect opts(tree.x(), std::max(tree.y() + 60, bottom - kTreeOptionsHeight),
                     std::min(tree.width(), inner.width()), kTreeOptionsHeight);
    if (frameTree_->geometry() != opts) frameTree_->setGeometry(opts);
    const QRect shorter(tree.x(), tree.y(), tree.width(), std::max(40, opts.y() - 4 - tree.y()));
    if (tvGopu_->geometry() != shorter) tvGopu_->setGeometry(shorter);
    frameTree_->raise();
  }
}

void MainWindow::ensure_record() {
  if (d_->startup.Timer_tt.Interval != 0 || d_->rec.NodeCount >= 1) return;
  run_call([&] { start_new_game(*d_); });
}

void MainWindow::dump_for_tests() {
  if (dumpPath_.isEmpty()) return;
  Daro& d = *d_;
  QString text = q(record_dump(d.rec));
  const QPoint board = board_->mapToGlobal(QPoint(0, 0));
  text += QString("board %1 %2 %3 %4\n")
              .arg(board.x())
              .arg(board.y())
              .arg(d.board.CellSize())
              .arg(board_->isVisible());
  text += QString("timer %1\n").arg(d.startup.Timer_tt.Interval);
  text += QString("side %1\n").arg(d.pos.SideToMove);
  const auto& sel = d.record.st.SelectedSquare;
  text += QString("pick %1 %2\n").arg(sel[0]).arg(sel[1]);
  const TreeModel& tree = d.trees.Tv_goputree;
  const int selId = tree.selected();
  text += QString("tree %1 %2 %3\n")
              .arg(tree.count())
              .arg(tree.valid(selId) ? q(tree.item(selId).key) : QString("-"))
              .arg(tvGopu_->isVisible());
  // The record tree's items on the screen: "treeitem KEY NODE X Y W H".
  for (TreeViewAdaptor* a : adaptors_) {
    if (a->view() != tvGopu_ || !tvGopu_->isVisible()) continue;
    for (const RecordTreeItem& it : d.record.st.TreeItems.items) {
      if (it.key.empty()) continue;
      const QRect r = tvGopu_->visualRect(a->index_of(tree.find(it.key)));
      if (r.isEmpty() || !tvGopu_->viewport()->rect().intersects(r)) continue;
      const QPoint p = tvGopu_->viewport()->mapToGlobal(r.topLeft());
      text += QString("treeitem %1 %2 %3 %4 %5 %6\n")
                  .arg(q(it.key))
                  .arg(it.node)
                  .arg(p.x())
                  .arg(p.y())
                  .arg(r.width())
                  .arg(r.height());
    }
  }
  text += visible_widget_lines(this, {"Cmd_first", "Cmd_pri", "Cmd_syfz", "Cmd_pass"});
  for (const char* name : {"MENU_FIRST", "MENU_PRI", "MENU_syfck", "MENU_PASS", "MENU_FILE",
                           "MENU_BJK", "menu_kifu_hebing"}) {
    QAction* a = menuBar()->findChild<QAction*>(name);
    if (!a || !menuBar()->isVisible()) continue;
    const QRect r = menuBar()->actionGeometry(a);
    if (r.isEmpty()) continue;
    text += place_line("widget", name, menuBar()->mapToGlobal(r.topLeft()), r.width(), r.height());
  }
  text += voice_dump_lines();
  // The menu that is open (pulled down or popped up), entry by entry.
  if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    for (QAction* a : open->actions()) {
      const QRect r = open->actionGeometry(a);
      if (a->objectName().isEmpty() || !a->isVisible() || r.isEmpty()) continue;
      text += place_line("menuitem", a->objectName(), open->mapToGlobal(r.topLeft()), r.width(),
                         r.height());
    }
  }
  text += course_dump();
  // A message box that waits for an answer, with its text on one line.
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    text += "modal " + box->text().replace('\n', ' ') + "\n";
    QAbstractButton* b = box->defaultButton()
                             ? static_cast<QAbstractButton*>(box->defaultButton())
                             : (box->buttons().isEmpty() ? nullptr : box->buttons().first());
    if (b && b->isVisible()) {
      const QPoint p = b->mapToGlobal(QPoint(0, 0));
      text += QString("modalbutton %1 %2 %3 %4\n")
                  .arg(p.x())
                  .arg(p.y())
                  .arg(b->width())
                  .arg(b->height());
    }
  } else if (QWidget* m = QApplication::activeModalWidget())
    text += "modal " + m->objectName() + "\n";
  if (text == lastDump_) return;
  QSaveFile f(dumpPath_);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(text.toUtf8());
  if (f.commit()) lastDump_ = text;
}

}  // namespace pawnkin::app
