// The promotion and set-up panels and the held keys, offscreen: the widgets
// follow the control states and their clicks reach the core.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app_test_support.h"
#include "board_widget.h"
#include "held_keys.h"
#include "main_window.h"
#include "pgn/fen.h"

namespace pawnkin::app {
namespace {

using testing::TempProgramDir;

// Each test gets its own temporary program folder and a new main window, started, sized and shown,
// so that isVisible() checks reflect what the core decided.
class BoardPanelsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The cast result is dereferenced without a check, so the test program must already have
    // created a QApplication before the suite starts.
    setup_application(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void SetUp() override {
    w = std::make_unique<MainWindow>(dir.path());
    w->start();
    w->resize(1280, 800);
    w->show();
    // Sound is switched off on the context only after start(), on the same context that the window
    // then runs.
    d().sound.enabled = false;
  }
  Daro& d() { return w->context(); }
  template <class T = QWidget>
  T* part(const QString& name) {
    return w->findChild<T*>(name);
  }
  // A left click on a board square of the untransformed board.
  void click_square(const std::string& sq) {
    // Column is the file letter plus one and row is nine minus the rank, scaled by the board's
    // cell size; e7 with a cell size of 40 gives the point (200, 80).
    const int c = d().board.CellSize();
    const QPoint at(c * (sq[0] - 'a' + 1), c * (9 - (sq[1] - '0')));
    QTest::mouseClick(part<BoardWidget>("Picturego"), Qt::LeftButton, Qt::NoModifier, at);
  }

  TempProgramDir dir;
  std::unique_ptr<MainWindow> w;
};

// held_letter turns a Qt letter key into its upper-case character, and any other key, a digit or a
// modifier, into 0.
TEST(HeldLetterTest, OnlyLetterKeysCount) {
  EXPECT_EQ(held_letter(Qt::Key_A), 'A');
  EXPECT_EQ(held_letter(Qt::Key_Z), 'Z');
  EXPECT_EQ(held_letter(Qt::Key_0), 0);
  EXPECT_EQ(held_letter(Qt::Key_Control), 0);
}

// Each letter key held down is added to the context's set and removed again on release, so the set
// holds exactly the keys still down.
TEST_F(BoardPanelsTest, LetterKeysHeldDownReachTheContext) {
  QTest::keyPress(w.get(), Qt::Key_X);
  QTest::keyPress(w.get(), Qt::Key_A);
  EXPECT_EQ(d().heldKeys, (std::set<char>{'A', 'X'}));
  QTest::keyRelease(w.get(), Qt::Key_X);
  EXPECT_EQ(d().heldKeys, (std::set<char>{'A'}));
  QTest::keyRelease(w.get(), Qt::Key_A);
  EXPECT_TRUE(d().heldKeys.empty());
}

TEST_F(BoardPanelsTest, ThePromotionPanelChoosesAndConfirms) {
  Position p;
  RootState root;
  // The position has a white pawn on e7 and white to move, so one pawn move reaches the last rank.
  ASSERT_TRUE(load_fen(p, "k7/4P3/8/8/8/8/8/7K w - - 0 1", &root));
  // A fresh record keyed by this position is shown at its last node and pushed into the widgets
  // before any click.
  new_record(d().rec, position_key(p, 1), kWhite);
  d().nav.SHOW_QIPU_ks(d().rec.NodeCount);
  w->sync_from_context();

  auto* panel = part<QGroupBox>("Frame_bsb");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  // Moving the pawn onto the last rank opens the panel instead of playing the move, with the first
  // option (queen) preselected.
  click_square("e7");
  click_square("e8");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->title(), QString("小兵立功升大将（国王有旨 升什么官 任你选择）"));
  EXPECT_EQ(part<QLineEdit>("Text_sb")->text(), QString("后"));
  EXPECT_TRUE(part<QRadioButton>("Option_bsb_0")->isChecked());

  // The picture button and the radio option share index 2, so clicking the picture also moves the
  // check from option 0.
  QTest::mouseClick(part<QAbstractButton>("Picture_bsb_2"), Qt::LeftButton);
  EXPECT_EQ(part<QLineEdit>("Text_sb")->text(), QString("马"));
  EXPECT_TRUE(part<QRadioButton>("Option_bsb_2")->isChecked());
  EXPECT_FALSE(part<QRadioButton>("Option_bsb_0")->isChecked());
  QTest::mouseClick(part<QAbstractButton>("Cmd_ok"), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
  // The promotion is played only on confirmation and is stored in the record's own move code.
  EXPECT_EQ(d().rec.node(d().rec.CurrentNode).MOV, "57584");
}

TEST_F(BoardPanelsTest, TheSetUpPanelPlacesThePieceChosen) {
  // With no record loaded, a square click opens set-up instead of selecting a piece.
  click_square("d4");  // no record: set-up opens
  auto* panel = part<QGroupBox>("Frame_bfqz");
  ASSERT_TRUE(panel->isVisible());
  QTest::mouseClick(part<QAbstractButton>("Picture_qzh_3"), Qt::LeftButton);  // black knight
  EXPECT_TRUE(part<QRadioButton>("Option_bzbf_3")->isChecked());
  click_square("d4");
  // live() takes the file and rank as numbers, so d4 is (4, 4) and e5 is (5, 5).
  EXPECT_EQ(d().pos.live(4, 4), (SquareContent{kBlack, kKnight}));
  QTest::mouseClick(part<QAbstractButton>("Command_closebfqz"), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());

  d().setup.SHOW_tool(SetupTool::SmallToolbox);
  w->sync_from_context();
  auto* box = part<QGroupBox>("Frame_tsmall");
  ASSERT_TRUE(box->isVisible());
  auto* blackRook = part<QAbstractButton>("Text_WHh_2");
  QTest::mouseClick(blackRook, Qt::LeftButton);
  // The chosen tool in the small toolbox is marked by a red button colour.
  EXPECT_EQ(blackRook->palette().color(QPalette::Button), QColor(255, 0, 0));
  click_square("e5");
  EXPECT_EQ(d().pos.live(5, 5), (SquareContent{kBlack, kRook}));
  QTest::mouseClick(part<QAbstractButton>("Command_TT_4"), Qt::LeftButton);
  EXPECT_FALSE(box->isVisible());
}

}  // namespace
}  // namespace pawnkin::app
