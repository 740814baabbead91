// The main window, offscreen: its named parts, the menu bar, the layout
// taken from the control states, and events reaching the core.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include "app_test_support.h"
#include "board/board_view.h"
#include "board_widget.h"
#include "main_window.h"

namespace pawnkin::app {
namespace {

using testing::on_next_message_box;
using testing::TempProgramDir;

// The same fresh folder and window as the other widget tests, but with sound left as start() set
// it.
class MainWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setup_application(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void SetUp() override {
    w = std::make_unique<MainWindow>(dir.path());
    w->start();
    w->resize(1280, 800);
    w->show();
  }
  // findChild searches all descendants and returns null when no object of that name has type T.
  template <class T = QWidget>
  T* part(const char* name) {
    return w->findChild<T*>(name);
  }
  QAction* action(const char* name) { return w->findChild<QAction*>(name); }
  Daro& d() { return w->context(); }
  // Builds a rectangle from a control's left, top, width and height, for comparing it with a
  // widget's geometry.
  static QRect rect_of(const Control& c) { return QRect(c.left, c.top, c.width, c.height); }

  TempProgramDir dir;
  std::unique_ptr<MainWindow> w;
};

TEST_F(MainWindowTest, NamedPartsAreInPlace) {
  EXPECT_EQ(w->objectName(), QString("Form_main"));
  struct Part {
    const char* name;
    const char* className;
    bool visible;
  };
  // metaObject()->className() gives the namespaced name of the most derived class that declares
  // Q_OBJECT; a widget class without that macro would report its base class and fail here.
  const Part parts[] = {
      {"Picturego", "pawnkin::app::BoardWidget", true},
      {"txt_sm", "QTextEdit", true},
      {"Frame_kcs", "QGroupBox", true},
      {"TV_SGF", "QTreeView", true},
      {"Tv_goputree", "QTreeView", false},
      {"Frame_tree", "QFrame", false},
      {"Frame_play", "QFrame", true},
      {"text_xhs", "QLineEdit", true},
      {"Text_wbjj", "QLineEdit", true},
      {"text_ffff", "QLineEdit", true},
      {"Text_selxy", "QLineEdit", true},
      {"Frame_tool", "QFrame", false},
  };
  for (const Part& p : parts) {
    QWidget* widget = part(p.name);
    ASSERT_NE(widget, nullptr) << p.name;
    EXPECT_STREQ(widget->metaObject()->className(), p.className) << p.name;
    EXPECT_EQ(widget->isVisible(), p.visible) << p.name;
  }
  // start() already fills the check box under the board with its caption and its light green
  // background.
  EXPECT_EQ(part<QLineEdit>("Text_wbjj")->text(), QString("红色 王被将军"));
  EXPECT_EQ(part<QLineEdit>("Text_wbjj")->palette().color(QPalette::Base), QColor(192, 255, 192));
  EXPECT_EQ(part<QGroupBox>("Frame_kcs")->title(), QString("课程树"));
}

TEST_F(MainWindowTest, SmallBoardLayoutComesFromTheControlStates) {
  const Controls& c = d().ctl;
  auto* board = part<BoardWidget>("Picturego");
  EXPECT_EQ(board->geometry(), rect_of(c.Picturego));
  EXPECT_EQ(part("Frame_kcs")->geometry(), rect_of(c.Frame_kcs));
  EXPECT_EQ(part("txt_sm")->geometry(), rect_of(c.txt_sm));
  EXPECT_EQ(part("Frame_play")->geometry().top(), c.Frame_play.top);
  // Widget geometry is in the parent's coordinates, so the play panel starting below the board's
  // bottom edge means the two do not overlap.
  EXPECT_GT(part("Frame_play")->geometry().top(), board->geometry().bottom());
  // The empty board, drawn at the small size.
  EXPECT_EQ(board->image().size(), QSize(9 * d().pic.CellSize, 9 * d().pic.CellSize));
  EXPECT_FALSE(d().pic.items.empty());
  // The boxes under the board sit inside the play panel, in one row.
  QWidget* play = part("Frame_play");
  for (const char* name : {"text_xhs", "Text_wbjj", "text_ffff", "Text_selxy"}) {
    EXPECT_EQ(part(name)->parentWidget(), play) << name;
    // The panel's rect() is in its own coordinates, the same ones as its children's geometry, so
    // containment means each box lies wholly inside the panel.
    EXPECT_TRUE(play->rect().contains(part(name)->geometry())) << name;
  }
}

TEST_F(MainWindowTest, MenuBarHasTheThreeMenusAndWorkingEntries) {
  QStringList top;
  for (QAction* a : w->menuBar()->actions()) top << a->text();
  // The top-level entries must match in order and character for character, spaces included, in the
  // text-only buttons from " << " to " 8 ".
  EXPECT_EQ(top, (QStringList{"文件(&F)", "布局库", "棋谱合并", "设置(&S)", "帮助", " << ", " <  ",
                              " <= ", " P  ", " S ", " T ", " 8 "}));

  struct Entry {
    const char* name;
    const char* text;
    bool checked;
  };
  const Entry entries[] = {
      {"Cmd_open", "打开文件", false},
      {"menu_file_open", "打开棋谱", false},
      {"MENU_FILE_save", "保存棋谱 ", false},
      {"MENU_FILE_saveAS", "棋谱另存为", false},
      {"MENU_FILE_saveasbmp", "另存为BMP图片", false},
      {"menu_set_qpdx_xiao", "小盘", true},
      {"menu_set_qpdx_da", "大盘", false},
      {"menu_set_qpdx_all", "全屏", false},
      {"menu_set_qpdx_alltuic", "全屏播放", false},
      {"menu_set_qzfa_mr", "默认方案", true},
      {"menu_set_qzfa_2t", "第2方案", false},
  };
  // Every entry listed must be visible and enabled, and after start() only the small board and the
  // default scheme are checked.
  for (const Entry& e : entries) {
    QAction* a = action(e.name);
    ASSERT_NE(a, nullptr) << e.name;
    EXPECT_EQ(a->text(), QString(e.text)) << e.name;
    EXPECT_EQ(a->isChecked(), e.checked) << e.name;
    EXPECT_TRUE(a->isVisible() && a->isEnabled()) << e.name;
  }
  EXPECT_EQ(w->findChild<QMenu*>("menu_set_qpdx")->title(), QString("棋盘大小"));
}

TEST_F(MainWindowTest, MarksPanelOpensAndItsButtonsChooseTheMark) {
  auto* panel = part("Frame_BJPD");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  // The panel opens only through its control state followed by a sync; its buttons write the
  // chosen mark into the Text_pjpd control.
  d().ctl.Frame_BJPD.visible = true;
  w->sync_from_context();
  EXPECT_TRUE(panel->isVisible());
  auto* star = part<QPushButton>("Option_bjpd_1");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->text(), QString("☆"));
  star->click();
  EXPECT_EQ(d().ctl.Text_pjpd.text, "☆");
  part<QPushButton>("Command_pdbj_close")->click();
  EXPECT_FALSE(panel->isVisible());
}

// The codes summed in the cases: left 1, right 2, middle 4; Shift alone 1, Ctrl with Alt 6, all
// three 7.
TEST_F(MainWindowTest, BoardPressReachesTheCoreInPictureCoordinates) {
  struct Case {
    Qt::MouseButton button;
    Qt::KeyboardModifiers mods;
    QPoint at;
    int button_code, shift_code;
  };
  const Case cases[] = {
      {Qt::LeftButton, Qt::NoModifier, {60, 510}, 1, 0},
      {Qt::RightButton, Qt::ShiftModifier, {30, 30}, 2, 1},
      {Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, {123, 45}, 1, 6},
      {Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, {1, 2}, 4, 7},
  };
  // Whatever the core makes of a press (a message, a pop-up menu) is closed
  // again, so that only the delivery is tested here.
  QTimer closer;
  // Every 20 ms any modal or pop-up window is closed, because a press that opens one runs a nested
  // event loop and mousePress would otherwise not return.
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
  });
  closer.start(20);
  auto* board = part<BoardWidget>("Picturego");
  // The press counter must rise by exactly one for each press and release pair, and the point must
  // arrive unchanged in picture coordinates.
  int count = d().lastBoardPress.count;
  for (const Case& c : cases) {
    QTest::mousePress(board, c.button, c.mods, c.at);
    QTest::mouseRelease(board, c.button, c.mods, c.at);
    const auto& p = d().lastBoardPress;
    EXPECT_EQ(p.count, ++count);
    EXPECT_EQ(p.button, c.button_code);
    EXPECT_EQ(p.shift, c.shift_code);
    EXPECT_DOUBLE_EQ(p.x, c.at.x());
    EXPECT_DOUBLE_EQ(p.y, c.at.y());
  }
}

// The check marks follow the core's PieceScheme after each command rather than Qt's own toggling.
TEST_F(MainWindowTest, SchemeMenuRunsTheCoreAndMovesTheCheckMark) {
  action("menu_set_qzfa_2t")->trigger();
  EXPECT_EQ(d().board.PieceScheme, kSchemeSecond);
  EXPECT_TRUE(action("menu_set_qzfa_2t")->isChecked());
  EXPECT_FALSE(action("menu_set_qzfa_mr")->isChecked());
  action("menu_set_qzfa_mr")->trigger();
  EXPECT_EQ(d().board.PieceScheme, kSchemeDefault);
  EXPECT_TRUE(action("menu_set_qzfa_mr")->isChecked());
  // A checked entry clicked again stays checked: the core decides.
  action("menu_set_qzfa_mr")->trigger();
  // Triggering a checked action would uncheck it in Qt; the core keeps it checked.
  EXPECT_TRUE(action("menu_set_qzfa_mr")->isChecked());
}

TEST_F(MainWindowTest, TextBoxesCopyEditsBackAndShowTheCore) {
  auto* name = part<QLineEdit>("text_ffff");
  name->setFocus();
  // Edits reach the control as each key is typed, with no sync needed.
  QTest::keyClicks(name, "abc");
  EXPECT_EQ(d().ctl.text_ffff.text, "abc");

  d().ctl.Text_selxy.text = "e4";
  d().ctl.Text_wbjj.back = rgb(255, 0, 0);
  d().ctl.text_xhs.back = rgb(0, 0, 0);
  d().ctl.Frame_kcs.text = "棋谱树";
  // The core's changes to text, colours and frame titles reach the widgets only through
  // sync_from_context().
  w->sync_from_context();
  EXPECT_EQ(part<QLineEdit>("Text_selxy")->text(), QString("e4"));
  EXPECT_EQ(part<QLineEdit>("Text_wbjj")->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(part<QLineEdit>("text_xhs")->palette().color(QPalette::Base), QColor(0, 0, 0));
  EXPECT_EQ(part<QGroupBox>("Frame_kcs")->title(), QString("棋谱树"));
}

TEST_F(MainWindowTest, PopupMenuAskedForByTheCoreOpensOnceAndRunsTheChoice) {
  Control shown{.text = "显示"}, hidden{.visible = false, .text = "隐藏"},
      off{.enabled = false, .text = "不可用"};
  // Only the chosen entry may run, so each action adds a different power of ten to ran.
  int ran = 0;
  auto& entries = d().menus.pop_menu.entries;
  entries.clear();
  entries.push_back({"test_hidden", &hidden, [&] { ran += 100; }});
  entries.push_back({"test_off", &off, [&] { ran += 10; }});
  // An entry with no name and no control becomes a separator; the hidden entry is left out, and
  // the disabled one is shown but cannot be chosen.
  entries.push_back({"", nullptr, {}});
  entries.push_back({"test_shown", &shown, [&] { ran += 1; }});

  QStringList texts;
  // The menu runs its own event loop inside sync_from_context(), so it is inspected and answered
  // from a timer set beforehand.
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) texts << a->text() + (a->isEnabled() ? "" : "(off)");
    menu->setActiveAction(menu->findChild<QAction*>("test_shown"));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  d().ctl.PopupMenu = "pop_menu";
  w->sync_from_context();
  EXPECT_EQ(texts, (QStringList{"不可用(off)", "显示"}));
  EXPECT_EQ(ran, 1);
  // The request is cleared once the menu has been shown, so a later sync does not open it again.
  EXPECT_TRUE(d().ctl.PopupMenu.empty());
  // A name the model does not know opens nothing and is dropped.
  d().ctl.PopupMenu = "no_such_menu";
  // An unknown menu name is cleared as well, without opening anything.
  w->sync_from_context();
  EXPECT_TRUE(d().ctl.PopupMenu.empty());
}

TEST_F(MainWindowTest, TransformButtonAndOneKeyMenuOpenTheTransformsOrStartSetUp) {
  auto* button = part<QPushButton>("CMD_BH");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());

  // Without a record the button starts placing pieces.
  d().record.cls_qp();
  d().rec.Modified = false;
  w->sync_from_context();
  // With the record cleared, the transform button opens the set-up panel, which is left again
  // before the next part.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(d().ctl.Frame_bfqz.visible);
  d().setup.leave_setup();

  // With one, " 8 " pops up the nine transforms; choosing one redraws the board.
  new_record(d().rec, "", kWhite);
  d().nav.SHOW_QIPU_ks(d().rec.NodeCount);
  w->sync_from_context();
  // The board is grabbed first so that the redraw after the transform can be seen as a changed
  // picture.
  const QImage before = part<BoardWidget>("Picturego")->grab().toImage();
  QStringList texts;
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) texts << a->text() + (a->isChecked() ? "*" : "");
    // The action name carries the transform's index; choosing 1 must set TransformMode to 1 and
    // leave entry 0, the current mode, as the only checked entry.
    menu->setActiveAction(menu->findChild<QAction*>("pop_menu_dcbh0(1)"));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  action("MENU_888")->trigger();
  EXPECT_EQ(texts,
            (QStringList{"0 不变*", "1 上下变换", "2 左右变换", "3 主对角变换", "4 次对角变换",
                         "5 黑白变换", "6 黑白左右变换", "7 黑白主对角变换", "8 黑白次对角变换"}));
  EXPECT_EQ(d().board.TransformMode, 1);
  EXPECT_NE(part<BoardWidget>("Picturego")->grab().toImage(), before);
}

TEST_F(MainWindowTest, FullScreenPlayHidesThePanelsAndEscapeComesBack) {
  QString shown;
  // The warning box opens modally inside trigger(), so the handler that answers it has to be armed
  // before the menu entry is triggered.
  on_next_message_box([&](QMessageBox* box) {
    shown = box->text();
    box->accept();
  });
  action("menu_set_qpdx_all")->trigger();
  EXPECT_EQ(shown, QString("大盘和全屏某些功能将不正常！"));
  EXPECT_EQ(d().board.FullScreenPlay, 1);
  // Full-screen play hides the menu bar, the course frame and the comment pane, shows the tool
  // frame, and renames the play entry.
  EXPECT_FALSE(w->menuBar()->isVisible());
  EXPECT_FALSE(part("Frame_kcs")->isVisible());
  EXPECT_FALSE(part("txt_sm")->isVisible());
  EXPECT_TRUE(part("Frame_tool")->isVisible());
  EXPECT_EQ(part("Picturego")->geometry(), rect_of(d().ctl.Picturego));
  EXPECT_EQ(action("menu_set_qpdx_alltuic")->text(), QString("退出全屏"));

  // Escape leaves full-screen play and brings back the small board, which is checked again in the
  // board size menu.
  QTest::keyClick(w.get(), Qt::Key_Escape);
  EXPECT_EQ(d().board.FullScreenPlay, 0);
  EXPECT_TRUE(w->menuBar()->isVisible());
  EXPECT_TRUE(part("Frame_kcs")->isVisible());
  EXPECT_FALSE(part("Frame_tool")->isVisible());
  EXPECT_TRUE(action("menu_set_qpdx_xiao")->isChecked());
  EXPECT_EQ(action("menu_set_qpdx_alltuic")->text(), QString("全屏播放"));
}

}  // namespace
}  // namespace pawnkin::app
