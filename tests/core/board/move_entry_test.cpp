// Move entry: a press on the board picture routed through the margin's hot
// spots, square picking, set-up, the view transform, the reminders, the
// continuation markers, picking up and moving; whole games played by presses,
// castling, en passant and the promotion panel.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

#include <cmath>

#include "board/move_entry.h"
#include "fake_ui.h"
#include "fen_start.h"
#include "pgn/fen.h"
#include "rules/game_end.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

// Picture pixels per square; the fixture sets d.pic.CellSize to this, so px, py and dots_on use
// the same squares the board is drawn with.
constexpr int kCell = 60;

// Each test gets a fresh Daro rooted in its own temporary directory, so no files or state carry
// over from one test to the next.
class MoveEntryTest : public ::testing::Test {
 protected:
  // The members are declared in the order tmp, ui, d, rs, so the directory and the fake UI exist
  // before d is built from them, and rs is bound only after d exists; reordering those
  // declarations would break this.
  MoveEntryTest() : d(ui, Paths::under(tmp.path().toStdString())), rs(d.record.st) {
    QDir().mkpath(tmp.path() + "/系统数据");
    // Sound is switched off, yet d.sound.played still collects what would have played, which the
    // en passant test reads.
    d.sound.enabled = false;
    d.pic.CellSize = kCell;
  }

  // A record whose root is the FEN's position (the initial position when empty).
  void start(const std::string& fen = "") {
    testing_support::start_from_fen(d, fen);
    // Messages raised while the record is being built are dropped, so the message counts in the
    // tests cover only their own presses.
    ui.clear();
  }

  // The centre of a screen square in picture coordinates.
  static double px(int x) { return double(kCell * x); }
  // Ranks grow upward while picture y grows downward, so the rank is flipped: with 60-pixel
  // squares rank 1 lands at y 480 and rank 8 at y 60.
  static double py(int y) { return double(kCell * (9 - y)); }
  void press_xy(int x, int y, int button = 1, int shift = 0) {
    d.Picturego_MouseDown(button, shift, px(x), py(y));
  }
  // "e2" becomes screen square (5, 2). These are screen coordinates, so under a view transform the
  // press lands on whatever board square is shown there.
  void press(const std::string& sq, int button = 1, int shift = 0) {
    press_xy(sq[0] - 'a' + 1, sq[1] - '0', button, shift);
  }
  // Each four-character move is two presses, the first picking up and the second dropping; a
  // promotion move stops at the panel and still needs its answer.
  void play(std::initializer_list<const char*> moves) {
    for (std::string m : moves) {
      press(m.substr(0, 2));
      press(m.substr(2, 2));
    }
  }
  // Reads the live board by board coordinates, not by where the square is shown on screen.
  SquareContent at(const std::string& sq) const { return d.pos.live(sq[0] - 'a' + 1, sq[1] - '0'); }
  // {0, 0} means no piece is picked up.
  std::array<i16, 2> selected() const { return rs.SelectedSquare; }
  // Dots drawn on an untransformed board square, in drawing order.
  std::vector<DrawItem> dots_on(const std::string& sq) const {
    std::vector<DrawItem> out;
    const int x = sq[0] - 'a' + 1, y = sq[1] - '0';
    // Dots are matched at the same kCell·x, kCell·(9 − y) point that px and py press, so this
    // finds them only while the view is untransformed.
    for (const DrawItem& it : d.pic.items)
      if (it.kind == DrawItem::Dot && it.x == kCell * x && it.y == kCell * (9 - y))
        out.push_back(it);
    return out;
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
  RecordWindowState& rs;
};

// ---- where a press lands ----

TEST(HotSpotTest, MarginSquaresNameTheirHotSpots) {
  // Coordinates are in squares: 1 to 8 is the board and 0 and 9 the margin, and points beyond the
  // margin still count as the corner, as (−1, 10) and (10, −1) show. None marks a board square,
  // while Nothing marks a margin square with no action, such as (0, 4) and (9, 6).
  const struct {
    int x, y;
    HotSpot spot;
  } cases[] = {
      {1, 1, HotSpot::None},         {8, 8, HotSpot::None},          {0, 9, HotSpot::SetupPanel},
      {-1, 10, HotSpot::SetupPanel}, {0, 0, HotSpot::SmallToolbox},  {9, 9, HotSpot::MarksPanel},
      {9, 0, HotSpot::DemoToolbox},  {10, -1, HotSpot::DemoToolbox}, {9, 5, HotSpot::RecordTree},
      {0, 5, HotSpot::ParkingMenu},  {5, 9, HotSpot::SamePosMenu},   {0, 4, HotSpot::Nothing},
      {4, 0, HotSpot::Nothing},      {9, 6, HotSpot::Nothing},       {5, 0, HotSpot::Nothing},
  };
  for (const auto& c : cases) EXPECT_EQ(hot_spot(c.x, c.y), c.spot) << c.x << "," << c.y;
}

TEST_F(MoveEntryTest, MarginPressesOpenAndCloseTheirPanelsAndNothingElse) {
  start();
  // Exactly on the outer half-square line: margin, never a board square.
  d.Picturego_MouseDown(1, 0, kCell / 2.0, kCell / 2.0);
  // The top-left margin both shows the set-up frame and switches set-up mode on.
  EXPECT_TRUE(d.ctl.Frame_bfqz.visible);
  EXPECT_TRUE(d.mode.SetupActive);
  EXPECT_EQ(d.ctl.text_ffff.back, rgb(255, 0, 0));
  // A second press in the same corner closes the panel it opened.
  d.Picturego_MouseDown(1, 0, 10, 10);
  EXPECT_FALSE(d.ctl.Frame_bfqz.visible);

  // x 10 and y 530 fall in screen column 0 and row 0, the bottom-left corner.
  d.Picturego_MouseDown(1, 0, 10, 9 * kCell - 10);  // bottom-left
  EXPECT_TRUE(d.ctl.Frame_tsmall.visible);
  d.Picturego_MouseDown(1, 0, 10, 9 * kCell - 10);
  EXPECT_FALSE(d.ctl.Frame_tsmall.visible);

  // Top right the marks panel, bottom right the demonstration toolbox.
  d.setup.leave_setup();  // the marks panel is refused during set-up
  d.Picturego_MouseDown(1, 0, 9 * kCell - 10, 10);
  EXPECT_TRUE(d.ctl.Frame_BJPD.visible);
  // Opening the marks panel hides the set-up frame.
  EXPECT_FALSE(d.ctl.Frame_bfqz.visible);
  d.Picturego_MouseDown(1, 0, 9 * kCell - 10, 10);
  EXPECT_FALSE(d.ctl.Frame_BJPD.visible);
  d.Picturego_MouseDown(1, 0, 9 * kCell - 10, 9 * kCell - 10);
  EXPECT_TRUE(d.ctl.Frame_fzys.visible);

  // The right margin beside rank 5 shows both the tree frame and its tree view.
  d.Picturego_MouseDown(1, 0, 9 * kCell - 10, py(5));
  EXPECT_TRUE(d.ctl.Frame_tree.visible);
  EXPECT_TRUE(d.ctl.Tv_goputree.visible);

  // Left of rank 5 the parking list, above file e the same-position menu; a
  // plain margin press does nothing.
  d.Picturego_MouseDown(1, 0, 10, py(5));
  // std::exchange reads the pop-up name and empties it, so the next check starts clean.
  EXPECT_EQ(std::exchange(d.ctl.PopupMenu, ""), "menu_popselqp");
  d.Picturego_MouseDown(1, 0, px(5), 10);
  EXPECT_EQ(std::exchange(d.ctl.PopupMenu, ""), "menu_poptxtx");
  // The margin left of rank 4 is Nothing: no menu, no message and no selection result from it.
  d.Picturego_MouseDown(1, 0, 10, py(4));
  EXPECT_EQ(d.ctl.PopupMenu, "");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(selected(), (std::array<i16, 2>{0, 0}));
}

// While the picking box is ticked, the press only writes the square's name and unticks the box;
// the pawn is picked up by the next press.
TEST_F(MoveEntryTest, SquarePickingTakesThePressBeforeAnythingElse) {
  start();
  d.ctl.Check_qzxd.checked = true;
  press("e2");
  EXPECT_EQ(d.ctl.Text_selxy.text, "e2");
  EXPECT_FALSE(d.ctl.Check_qzxd.checked);
  EXPECT_EQ(selected(), (std::array<i16, 2>{0, 0}));
  press("e2");
  EXPECT_EQ(selected(), (std::array<i16, 2>{5, 2}));
}

TEST_F(MoveEntryTest, WithoutARecordOrOnAnEmptyBoardAPressStartsSetUp) {
  press("e4");  // no record at all
  EXPECT_TRUE(d.ctl.Frame_bfqz.visible);
  EXPECT_TRUE(d.mode.SetupActive);
  EXPECT_TRUE(ui.messages.empty());

  start();
  d.setup.leave_setup();
  // With the board emptied, even a right press, which on a filled board pops up a menu, starts
  // set-up.
  cls_BDsj(d.pos, 1);
  press("e4", 2);  // even the right button
  EXPECT_TRUE(d.ctl.Frame_bfqz.visible);
  EXPECT_EQ(d.ctl.PopupMenu, "");
}

TEST_F(MoveEntryTest, TheViewTransformMapsScreenSquaresToBoardSquares) {
  start();
  d.board.TransformMode = 3;  // turned half round
  // Under mode 3 the screen's top-left square (1, 8) is board h1, (8, 1); the right press names it
  // and pops up the menu without picking anything up.
  press_xy(1, 8, 2);          // the screen's top-left board square
  EXPECT_EQ(d.ctl.Text_selxy.text, "h1");
  EXPECT_EQ(d.ctl.PopupMenu, "pop_menu");
  press_xy(1, 8);
  EXPECT_EQ(selected(), (std::array<i16, 2>{8, 1}));
  // h2-h4 is pressed on the screen's a7 and a5.
  press_xy(1, 7);
  press_xy(1, 5);
  // MOV holds the from and to squares as file and rank digits: h2 to h4 is 8,2 then 8,4.
  EXPECT_EQ(d.rec.node(d.rec.CurrentNode).MOV, "8284");
}

TEST_F(MoveEntryTest, CourseTreeEditingGivesTheModeReminderAtMostTenTimes) {
  start();
  d.mode.CourseTreeEdit = 1;
  for (int i = 0; i < 10; ++i) ui.answers.push_back(MsgAnswer::Yes);
  // Ten Yes answers are queued. The three presses after the tenth reminder pass without a message,
  // and none of the thirteen picks the pawn up.
  for (int i = 0; i < 13; ++i) press("e2");
  ASSERT_EQ(ui.messages.size(), 10u);
  EXPECT_EQ(ui.messages[0].text,
            "为什么，不能下棋了？\r\n点右键\r\n设置为（编辑播放棋谱）状态\r\n\r\n是: 提醒的好\r\n"
            "否: 儿科级的提醒 下次别出现了");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(selected(), (std::array<i16, 2>{0, 0}));
}

TEST_F(MoveEntryTest, TheTurnReminderComesAtMostTenTimesAndNoEndsIt) {
  start();
  for (int i = 0; i < 10; ++i) ui.answers.push_back(MsgAnswer::Yes);
  // Each press on the empty square brings the reminder, both spoken and shown, and names the
  // square, until ten have been shown.
  for (int i = 0; i < 12; ++i) press("e5");  // an empty square, nothing picked up
  ASSERT_EQ(ui.messages.size(), 10u);
  EXPECT_EQ(ui.messages[0].text,
            "看清楚，该谁下棋了？\r\n\r\n是: 提醒的好\r\n否: 儿科级的提醒 下次别出现了\r\n取消: "
            "我要标记盘点\r\n\r\n该白下");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(d.rules.spoken.back(), "看清楚，该谁下棋了？");
  EXPECT_EQ(d.ctl.Text_selxy.text, "e5");
}

TEST_F(MoveEntryTest, AnsweringNoEndsTheTurnReminderAndCancelOpensMarking) {
  start();
  // The first press gets Cancel, which opens the marks panel. That panel is closed again so it
  // does not take the next press. The second press gets No, and after that the third press raises
  // nothing, giving two messages.
  ui.answers = {MsgAnswer::Cancel, MsgAnswer::No};
  press("e7");  // Black's piece while White moves
  EXPECT_TRUE(d.ctl.Frame_BJPD.visible);
  d.ctl.Frame_BJPD.visible = false;
  press("e7");
  press("e7");
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[0].text.find("该白下"), std::string::npos);
}

TEST_F(MoveEntryTest, OpenMarksPanelTakesThePress) {
  start();
  d.ctl.Text_pjpd.text = "X";
  d.ctl.Frame_BJPD.visible = true;
  press("e2");
  // With the panel open the press writes the panel's text into that square's note and does not
  // pick the pawn up.
  EXPECT_EQ(d.edit.SquareText[5][2], "X");
  EXPECT_EQ(selected(), (std::array<i16, 2>{0, 0}));
}

TEST_F(MoveEntryTest, ARecordWithoutCurrentNodeAsksForOne) {
  start();
  d.rec.CurrentNode = 0;
  press("e2");
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"请打开棋谱或者编辑棋谱"});
}

TEST_F(MoveEntryTest, AContinuationMarkerIsFollowedBeforeAnyPickUp) {
  start();
  d.nav.Cmd_pass_Click();  // a Pass child of the root, its "P" on a3
  const int pass = d.rec.CurrentNode;
  ASSERT_GT(pass, 1);
  d.nav.Cmd_first_Click();
  ASSERT_EQ(rs.ContinuationMarkers.size(), 1u);
  ui.clear();
  // a3 is empty, so this press could pick nothing up anyway; the marker is followed instead, and
  // the Pass node's message is shown.
  press("a3");
  EXPECT_EQ(d.rec.CurrentNode, pass);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Pass 交换先后手"});
}

// ---- picking up and moving ----

TEST_F(MoveEntryTest, PickingUpDrawsTheDotAndNumbersTheRecordedContinuations) {
  start();
  play({"e2e4"});
  d.nav.Cmd_first_Click();
  // The root gets a second continuation, e2e3, after e2e4; it is labelled so that its dot colour
  // differs.
  play({"e2e3"});
  d.rec.node(d.rec.CurrentNode).Label = "e3";
  d.nav.Cmd_first_Click();
  d.set.ShowHints = 1;
  d.set.MoveHints = 0;
  press("e2");
  EXPECT_EQ(selected(), (std::array<i16, 2>{5, 2}));
  EXPECT_EQ(rs.LastAction, BoardAction::PickedUp);
  EXPECT_EQ(d.ctl.Text_selxy.text, "e2");
  ASSERT_FALSE(dots_on("e2").empty());
  EXPECT_EQ(dots_on("e2").back().fill, kDotRed);
  ASSERT_EQ(dots_on("e4").size(), 1u);
  // Continuations are numbered in the order they were recorded: e4 is 1 and e3 is 2.
  EXPECT_EQ(dots_on("e4")[0].text, "1");
  EXPECT_EQ(dots_on("e4")[0].fill, kDotCyan);
  ASSERT_EQ(dots_on("e3").size(), 1u);
  EXPECT_EQ(dots_on("e3")[0].text, "2");
  EXPECT_EQ(dots_on("e3")[0].fill, kDotGreen);  // the child has a label

  // The move-hint dots go only where no number stands.
  d.set.MoveHints = 1;
  press("e2");
  EXPECT_EQ(dots_on("e4").size(), 1u);
  // The knight's targets f3 and h3 have no recorded continuation, so with move hints on each gets
  // one yellow hint dot.
  press("g1");
  ASSERT_EQ(dots_on("f3").size(), 1u);
  EXPECT_EQ(dots_on("f3")[0].fill, kDotYellow);
  EXPECT_EQ(dots_on("h3").size(), 1u);

  // Hints switched off: the red dot only.
  d.set.ShowHints = 0;
  press("e2");
  // Only the red dot on e2 remains; no numbered dot appears on e4.
  EXPECT_TRUE(dots_on("e4").empty());
}

TEST_F(MoveEntryTest, AnIllegalMoveChangesNothingAndKeepsThePiecePickedUp) {
  start();
  press("e2");
  press("e5");
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(selected(), (std::array<i16, 2>{5, 2}));
  EXPECT_EQ(at("e2").piece, kPawn);
  // NodeCount 1 is the root alone; the refused drop recorded nothing and played no ply.
  EXPECT_EQ(d.rec.NodeCount, 1);
  EXPECT_EQ(d.pos.PlyCount, 0);
}

TEST_F(MoveEntryTest, AWholeGamePlayedByPressesEndsInAnnouncedMate) {
  start();
  play({"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"});
  EXPECT_EQ(ui.texts(), std::vector<std::string>{kMateText});
  // Seven moves after the root give eight nodes, and the game ends on the last one.
  EXPECT_EQ(d.rec.NodeCount, 8);
  EXPECT_EQ(d.rec.CurrentNode, 8);
  const char* moves[] = {"5254", "5755", "4185", "2836", "6134", "7866", "8567"};
  for (int n = 2; n <= 8; ++n) {
    // d1h5 is recorded as 4,1 to 8,5, and h5f7 as 8,5 to 6,7.
    EXPECT_EQ(d.rec.node(n).MOV, moves[n - 2]);
    EXPECT_EQ(d.rec.node(n).FF, n - 1);
  }
  EXPECT_EQ(d.rec.node(8).QIP, jlbz_XX(d.pos));
  EXPECT_EQ(at("f7"), (SquareContent{kWhite, kQueen}));
  EXPECT_EQ(d.pos.SideToMove, kBlack);
  // The capture on f7 is the seventh ply, so it is stored at index 7.
  EXPECT_EQ(d.pos.CapturedHistory[7], kPawn);
  EXPECT_EQ(d.ctl.Text_wbjj.back, rgb(255, 0, 0));
  EXPECT_EQ(selected(), (std::array<i16, 2>{0, 0}));
}

TEST_F(MoveEntryTest, CastlingMovesTheRookAndIsRecordedAsTheKingsMove) {
  start();
  play({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1"});
  EXPECT_EQ(at("g1"), (SquareContent{kWhite, kKing}));
  EXPECT_EQ(at("f1"), (SquareContent{kWhite, kRook}));
  EXPECT_EQ(at("h1").piece, kNoPiece);
  // Only the king's squares, e1 to g1, are recorded, even though the rook moved from h1 to f1.
  EXPECT_EQ(d.rec.node(d.rec.CurrentNode).MOV, "5171");
  EXPECT_TRUE(rs.SpecialMove);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Castling 王车易位！"});
}

TEST_F(MoveEntryTest, EnPassantTakesThePawnBesideAndCountsAsACapture) {
  start();
  play({"e2e4", "a7a6", "e4e5", "d7d5"});
  // Earlier sounds are cleared, so the last sound played belongs to the en passant capture.
  d.sound.played.clear();
  play({"e5d6"});
  EXPECT_EQ(at("d6"), (SquareContent{kWhite, kPawn}));
  EXPECT_EQ(at("d5").piece, kNoPiece);
  EXPECT_EQ(d.rec.node(d.rec.CurrentNode).MOV, "5546");
  // The plies run e2e4, a7a6, e4e5, d7d5 and e5d6, so the pawn captured on d5 is stored at index
  // 5, although d6 itself was empty.
  EXPECT_EQ(d.pos.CapturedHistory[5], kPawn);
  EXPECT_TRUE(rs.SpecialMove);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"capture of pawn en passant 吃过路兵！"});
  ASSERT_FALSE(d.sound.played.empty());
  EXPECT_EQ(d.sound.played.back(), kCaptureSound);
}

// ---- promotion ----

class PromotionTest : public MoveEntryTest {
 protected:
  // White pawn on e7 and kings on a8 and h1, White to move, so e7e8 is the only promotion.
  void SetUp() override { start("k7/4P3/8/8/8/8/8/7K w - - 0 1"); }
};

TEST_F(PromotionTest, ThePanelOpensWithTheQueenAndTheMoveWaitsForIt) {
  play({"e7e8"});
  EXPECT_TRUE(d.ctl.Frame_bsb.visible);
  EXPECT_EQ(d.ctl.Frame_bsb.text, "小兵立功升大将（国王有旨 升什么官 任你选择）");
  EXPECT_EQ(d.ctl.Text_sb.text, "后");
  EXPECT_EQ(rs.ChosenPromotion, kQueen);
  EXPECT_TRUE(d.ctl.Option_bsb[0].checked);
  for (const Control& c : d.ctl.Check_bsb) EXPECT_FALSE(c.checked);
  EXPECT_EQ(d.ctl.Picture_bsb[2].text, d.paths.sys("4.bmp"));
  // The pawn is drawn on e8 while the move waits, but no node exists until the panel is answered.
  EXPECT_EQ(at("e8"), (SquareContent{kWhite, kPawn}));
  EXPECT_EQ(d.rec.NodeCount, 1);

  // Every press on the board is refused until the panel is answered.
  ui.clear();
  press("h1");
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"先给小兵升个官啊，大王！"});
  EXPECT_EQ(d.rules.spoken.back(), "先给小兵升个官啊，大王！");

  // Entry 2 of the panel is the knight.
  d.entry.Picture_bsb_Click(2);
  EXPECT_EQ(d.ctl.Text_sb.text, "马");
  d.entry.Cmd_ok_Click();
  EXPECT_FALSE(d.ctl.Frame_bsb.visible);
  EXPECT_EQ(at("e8"), (SquareContent{kWhite, kKnight}));
  EXPECT_EQ(d.rec.NodeCount, 2);
  // A fifth digit follows the squares; it is 4 for the knight here and 2 for the queen in the
  // closing test below.
  EXPECT_EQ(d.rec.node(2).MOV, "57584");
  EXPECT_EQ(rs.PromotionChoice, 0);
  EXPECT_EQ(d.pos.SideToMove, kBlack);
}

TEST_F(PromotionTest, APromotionAlreadyInTheRecordIsTickedAndChosen) {
  play({"e7e8"});
  // A double click chooses and confirms at once, with no OK press needed.
  d.entry.Picture_bsb_DblClick(2);  // knight, confirmed at once
  ASSERT_EQ(d.rec.node(2).MOV, "57584");
  d.nav.Cmd_first_Click();
  play({"e7e8"});
  EXPECT_EQ(rs.ChosenPromotion, kKnight);
  EXPECT_EQ(d.ctl.Text_sb.text, "马");
  EXPECT_TRUE(d.ctl.Option_bsb[2].checked);
  EXPECT_EQ(d.ctl.Label_bsb.text, "<-----当前棋谱首选");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.ctl.Check_bsb[i].checked, i == 2) << i;
  d.entry.Cmd_ok_Click();
  // Confirming a choice already in the record follows that branch instead of adding a node.
  EXPECT_EQ(d.rec.NodeCount, 2);  // the existing branch is followed
  EXPECT_EQ(d.rec.CurrentNode, 2);
}

TEST_F(PromotionTest, ClosingThePanelTakesThePawnBackStillPickedUp) {
  const i16 plies = d.pos.PlyCount;
  play({"e7e8"});
  d.entry.Cmd_bsb_close_Click();
  EXPECT_FALSE(d.ctl.Frame_bsb.visible);
  EXPECT_EQ(at("e7"), (SquareContent{kWhite, kPawn}));
  EXPECT_EQ(at("e8").piece, kNoPiece);
  EXPECT_EQ(d.pos.PlyCount, plies);
  // The pawn is still picked up, so pressing e8 alone reopens the panel.
  EXPECT_EQ(selected(), (std::array<i16, 2>{5, 7}));
  EXPECT_EQ(d.rec.NodeCount, 1);
  press("e8");
  EXPECT_TRUE(d.ctl.Frame_bsb.visible);
  d.entry.Cmd_ok_Click();
  EXPECT_EQ(d.rec.node(2).MOV, "57582");
  EXPECT_EQ(at("e8"), (SquareContent{kWhite, kQueen}));
}

TEST_F(PromotionTest, NavigatingAwayDropsThePendingPromotion) {
  play({"e7e8"});
  d.nav.Cmd_first_Click();
  ASSERT_EQ(at("e7"), (SquareContent{kWhite, kPawn}));
  // After navigating away the pending promotion is gone: OK only hides the panel and records
  // nothing.
  d.entry.Cmd_ok_Click();
  EXPECT_FALSE(d.ctl.Frame_bsb.visible);
  EXPECT_EQ(d.rec.NodeCount, 1);
  EXPECT_EQ(at("e8").piece, kNoPiece);

  play({"e7e8"});
  d.nav.Cmd_first_Click();
  d.entry.Cmd_bsb_close_Click();
  EXPECT_EQ(at("e7"), (SquareContent{kWhite, kPawn}));
  // Closing after navigating also clears the selection, unlike closing right after the drop.
  EXPECT_EQ(selected(), (std::array<i16, 2>{0, 0}));
}

TEST_F(MoveEntryTest, PointsThatAreNoPointsAreIgnored) {
  start();
  d.Picturego_MouseDown(1, 0, std::nan(""), 10);
  d.Picturego_MouseDown(1, 0, 10, INFINITY);
  // With a cell size of zero, a press can't be mapped to any square and is ignored like the NaN
  // and infinite points.
  d.pic.CellSize = 0;
  press("e2");
  EXPECT_FALSE(d.ctl.Frame_bfqz.visible || d.ctl.Frame_tsmall.visible);
  EXPECT_EQ(selected(), (std::array<i16, 2>{0, 0}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MoveEntryTest, TheSmallToolboxDroppedOnTheBoardMovesThere) {
  d.ctl.Frame_tsmall.visible = true;
  d.ctl.Picturego.left = 8;
  d.ctl.Picturego.top = 0;
  d.entry.Picturego_DragDrop("Frame_tsmall", 100, 50);
  // The drop point is taken relative to the picture: left 8 plus x 100 gives 108, and top 0 plus y
  // 50 gives 50.
  EXPECT_EQ(d.ctl.Frame_tsmall.left, 108);
  EXPECT_EQ(d.ctl.Frame_tsmall.top, 50);
  d.ctl.Frame_tsmall.visible = false;
  // A hidden toolbox is not moved by a drop.
  d.entry.Picturego_DragDrop("Frame_tsmall", 10, 10);
  EXPECT_EQ(d.ctl.Frame_tsmall.left, 108);
}

}  // namespace
}  // namespace pawnkin
