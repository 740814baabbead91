// Recording moves on the main window and moving through the record: new
// branches and followed ones, Pass and reference nodes, the back step with the
// piece picked up again, back to the last branch, markers and hints, and the
// record tree view kept in line with the current node.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "board/drawn_position.h"
#include "pgn/fen.h"
#include "fake_ui.h"
#include "record/record_nav.h"
#include "rules/apply.h"
#include "rules/game_end.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

// Fixture giving each test a fresh record with only the root node and White to move. The program
// state lives under a temporary directory that is removed after each test.
class RecordNavTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: tmp, ui, d, then st. So the temporary path exists
  // before d is built from it, and st can bind to the state inside d.record.
  RecordNavTest() : d(ui, Paths::under(tmp.path().toStdString())), st(d.record.st) {
    QDir().mkpath(tmp.path() + "/系统数据");
    d.sound.enabled = false;
    d.pic.CellSize = 60;
    // The root key is empty, so the root starts from the initial position; the move tests rely on
    // this.
    new_record(d.rec, "", kWhite);
    // Cleared so that a test can tell whether a later step changed the record.
    d.rec.Modified = false;
    d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  }

  // Plays a move as the move entry does: pick up, test, apply, record.
  void play(const std::string& move) {
    // A move is four digits, file and rank of the from-square then of the to-square. For example
    // "5254" gives x1=5, y1=2, x2=5, y2=4, which is e2-e4.
    const MoveSquares s = move_squares(move);
    // An optional fifth digit names the promotion piece. For "57584", promo is '4'-'0' = 4, which
    // the promotion test shows becomes a knight.
    const i16 promo = move.size() == 5 ? i16(move[4] - '0') : i16(0);
    st.SelectedSquare = {i16(s.x1), i16(s.y1)};
    // A kind of zero means the move is refused. ASSERT_NE leaves only this helper, so the calling
    // test goes on and then fails on its own checks.
    const i16 kind = test_move_silent(d.pos, d.rules.current_line(), s.x1, s.y1, s.x2, s.y2);
    ASSERT_NE(kind, 0) << move;
    // With no fifth digit, a queen is passed in. The stored move text comes from PendingMove and
    // PromotionChoice, not from this argument.
    apply_move(d.pos, s.x1, s.y1, s.x2, s.y2, kind, promo ? promo : i16(kQueen));
    st.PendingMove = {i16(s.x1), i16(s.y1), i16(s.x2), i16(s.y2)};
    st.PromotionChoice = promo;
    d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
    d.record.show_nod_ADD(d.rec.CurrentNode);
    // Reset so that the next move without a digit does not inherit the piece.
    st.PromotionChoice = 0;
  }
  void play_line(std::initializer_list<const char*> moves) {
    for (const char* m : moves) play(m);
  }
  int cur() const { return d.rec.CurrentNode; }
  const RecordNode& node(int n) const { return d.rec.node(n); }
  // Dots drawn at a square's centre, in drawing order.
  std::vector<DrawItem> dots_at(int x, int y) const {
    std::vector<DrawItem> out;
    for (const DrawItem& it : d.pic.items)
      if (it.kind == DrawItem::Dot && it.x == 60 * x && it.y == 60 * (9 - y)) out.push_back(it);
    return out;
  }
  // Collects the text of every labelled dot in drawing order, which is how hint letters and the P
  // and Y markers appear.
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const DrawItem& it : d.pic.items)
      if (it.kind == DrawItem::Dot && !it.text.empty()) out.push_back(it.text);
    return out;
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
  RecordWindowState& st;
};

// Node numbers are handed out in order: the root is 1 and e4 becomes 2. ZZ lists children, each
// followed by a comma.
TEST_F(RecordNavTest, AMoveIsRecordedOnceAndFollowedWhenPlayedAgain) {
  play("5254");
  EXPECT_EQ(cur(), 2);
  EXPECT_EQ(node(2).MOV, "5254");
  EXPECT_EQ(node(2).QIP, jlbz_XX(d.pos));
  EXPECT_EQ(node(1).ZZ, "2,");
  EXPECT_EQ(d.pos.SideToMove, kBlack);
  EXPECT_EQ(st.LastAction, BoardAction::MoveRecorded);
  EXPECT_EQ(st.SelectedSquare, (std::array<i16, 2>{0, 0}));
  EXPECT_TRUE(d.rec.Modified);
  EXPECT_EQ(node(2).Visited, 1);
  ASSERT_FALSE(dots_at(5, 4).empty());
  EXPECT_EQ(dots_at(5, 4).back().fill, kLastMoveToColour);
  EXPECT_EQ(dots_at(5, 2).back().fill, kLastMoveFromColour);
  play("5755");
  EXPECT_EQ(d.pos.SideToMove, kWhite);

  // Replaying e2-e4 from the root reuses node 2. NodeCount stays at 3 and Modified stays false.
  d.nav.Cmd_first_Click();
  EXPECT_EQ(cur(), 1);
  d.rec.Modified = false;
  play("5254");  // the stored move is followed
  EXPECT_EQ(cur(), 2);
  EXPECT_EQ(d.rec.NodeCount, 3);
  EXPECT_FALSE(d.rec.Modified);
  EXPECT_EQ(d.pos.SideToMove, kBlack);
  // Node 4 is the new reply, so e4 now lists both children as "3,4,".
  play("4745");  // a different reply makes a variation
  EXPECT_EQ(cur(), 4);
  EXPECT_EQ(node(2).ZZ, "3,4,");
}

// Here the promotion digit is part of the stored MOV text, so a knight and a bishop promotion from
// the same square become separate siblings, 2 and 3.
TEST_F(RecordNavTest, PromotionsAreStoredWithTheirPieceDigit) {
  // White pawn on e7, kings on e1 and a8; the record starts from this position.
  new_record(d.rec, "1822,5111,5716,", kWhite);
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  play("57584");
  EXPECT_EQ(node(cur()).MOV, "57584");
  EXPECT_EQ(d.pos.live(5, 8).piece, kKnight);
  d.nav.Cmd_first_Click();
  play("57582");
  EXPECT_EQ(node(1).ZZ, "2,3,");
  EXPECT_EQ(node(3).MOV, "57582");
}

TEST_F(RecordNavTest, CheckmateIsAnnouncedForTheSideThatMoved) {
  play_line({"5254", "5755", "4185", "2836", "6134", "7866"});
  // Texts shown earlier are cleared so that only the announcement for the last move is searched.
  ui.clear();
  play("8567");  // Qxf7#
  const std::vector<std::string> texts = ui.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(kMateText)), texts.end());
}

// After e4 e5 Nf3, stepping back lands on e5 at ply 2. The knight is held again on g1 with no
// target square yet, so the next move starts from it.
TEST_F(RecordNavTest, StepBackPicksTheMovedPieceUpAgain) {
  play_line({"5254", "5755", "7163"});
  const int e5 = node(cur()).FF;
  d.nav.Cmd_pri_Click();
  EXPECT_EQ(cur(), e5);
  EXPECT_EQ(d.pos.SideToMove, kWhite);
  EXPECT_EQ(d.pos.live(7, 1).piece, kKnight);  // the position before Nf3
  EXPECT_EQ(st.SelectedSquare, (std::array<i16, 2>{7, 1}));
  EXPECT_EQ(st.LastAction, BoardAction::PickedUp);
  EXPECT_EQ(st.PendingMove, (std::array<i16, 4>{7, 1, 0, 0}));
  EXPECT_EQ(d.pos.PlyCount, 2);
  // Another try from there is a sibling of Nf3.
  play("7183");
  EXPECT_EQ(node(e5).ZZ, "4,5,");
}

// Each back step removes one ply. Nothing is picked up when a step lands on a node after Black's
// move, and at the root BackSteps is zero.
TEST_F(RecordNavTest, StepBackGoesOneNodeAtATimeThenToTheStart) {
  play_line({"5254", "5755", "7163"});
  d.nav.Cmd_pri_Click();
  EXPECT_EQ(cur(), 3);
  d.nav.Cmd_pri_Click();  // from depth 2 to depth 1, not to the start
  EXPECT_EQ(cur(), 2);
  EXPECT_EQ(d.pos.SideToMove, kBlack);
  EXPECT_EQ(d.pos.PlyCount, 1);
  EXPECT_EQ(st.PendingMove, (std::array<i16, 4>{}));
  d.nav.Cmd_pri_Click();
  EXPECT_EQ(cur(), 1);
  EXPECT_EQ(d.pos.PlyCount, 0);
  EXPECT_EQ(st.BackSteps, 0);
  d.nav.Cmd_pri_Click();  // at the root it stays there
  EXPECT_EQ(cur(), 1);
}

// After e4 a6 e5 d5, the capture exd6 is kind 3. The square behind d5, (4,5), must be set again
// both by a back step and by a jump through node 2 and back.
TEST_F(RecordNavTest, StepBackAndAJumpBothOfferTheEnPassantThatIsPossible) {
  play_line({"5254", "1716", "5455", "4745"});
  const int d5 = cur();
  play("5546");  // exd6 e.p.
  d.nav.Cmd_pri_Click();
  EXPECT_EQ(cur(), d5);
  EXPECT_EQ(d.pos.EnPassantX, 4);
  EXPECT_EQ(d.pos.EnPassantY, 5);
  EXPECT_EQ(test_move_silent(d.pos, d.rules.current_line(), 5, 5, 4, 6), 3);
  d.nav.show_nod(2);
  d.nav.show_nod(d5);  // as after a click in the tree
  EXPECT_EQ(d.pos.EnPassantX, 4);
  EXPECT_EQ(d.pos.EnPassantY, 5);
  EXPECT_EQ(test_move_silent(d.pos, d.rules.current_line(), 5, 5, 4, 6), 3);
}

// The root keeps its slot even with both move texts empty. The first move still goes to node 2,
// and no "too many nodes" text appears.
TEST_F(RecordNavTest, TheRootWithEmptyMoveTextsIsNoFreeSlot) {
  d.rec.node(1).MOV.clear();
  d.rec.node(1).MOV2.clear();
  d.nav.Cmd_first_Click();
  play("5254");
  EXPECT_EQ(cur(), 2);
  EXPECT_EQ(node(1).ZZ, "2,");
  // The tree is built first so that the item "T1" exists for the click.
  d.nav.cmdTP_PALY_tree(0);
  d.nav.Tv_goputree_NodeClick("T1");
  EXPECT_EQ(cur(), 1);
  EXPECT_EQ(d.pos.SideToMove, kWhite);
  EXPECT_EQ(d.pos.PlyCount, 0);
  EXPECT_EQ(d.pos.live(5, 2).piece, kPawn);
  for (const std::string& t : ui.texts()) EXPECT_NE(t, "棋谱节点太多，不能再记录新的棋步！");
}

// Nodes here: 2 e4, 3 e5, 4 Nf3, 5 Nc6, and then 6 Bc4 as a second child of e5. The search starts
// from the parent, so a branching node is passed over when it is the current one.
TEST_F(RecordNavTest, BackToTheLastBranchNeverLandsOnTheNodeItself) {
  play_line({"5254", "5755", "7163", "2836"});
  const int e5 = 3;
  d.nav.Cmd_first_Click();
  play_line({"5254", "5755", "6134"});  // e5 now branches
  d.nav.show_nod(5);                    // ...Nc6
  d.nav.Cmd_syfz_Click();
  EXPECT_EQ(cur(), e5);
  d.nav.Cmd_syfz_Click();  // e5 branches itself: up to the start
  EXPECT_EQ(cur(), 1);
  d.nav.show_nod(2);
  d.nav.Cmd_syfz_Click();
  EXPECT_EQ(cur(), 1);
}

// A Pass node stores a from-square equal to its to-square and keeps White to move after White's
// own move.
TEST_F(RecordNavTest, PassIsMadeOnceThenFollowed) {
  play("5254");
  ui.clear();
  d.nav.Cmd_pass_Click();
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"接下棋步设置为白先！", "Pass"}));
  const int pass = cur();
  EXPECT_EQ(node(pass).MOV, "1313");  // a3: the first empty square
  EXPECT_EQ(node(pass).FF, 2);
  EXPECT_EQ(d.pos.SideToMove, kWhite);
  EXPECT_EQ(side_at_node(d.rec, pass), kWhite);

  // Coming back to e4 shows the Pass child as a marker: square (1,3) carries marker 1, labelled
  // "P". A second Pass follows that node, and NodeCount does not grow.
  d.nav.Cmd_first_Click();
  play("5254");
  ASSERT_EQ(st.ContinuationMarkers.size(), 1u);
  EXPECT_EQ(st.ContinuationMarkers[0].kind, MarkerKind::Pass);
  EXPECT_EQ(st.ContinuationMarkers[0].node, pass);
  EXPECT_EQ(st.SquareMarks[1][3].marker, 1);
  EXPECT_EQ(labels(), std::vector<std::string>{"P"});
  ui.clear();
  const int count = d.rec.NodeCount;
  d.nav.Cmd_pass_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Pass 交换先后手"});
  EXPECT_EQ(cur(), pass);
  EXPECT_EQ(d.rec.NodeCount, count);
}

// Markers belong to the node being shown. Moving to a node that has no children clears both the
// list and the square marks.
TEST_F(RecordNavTest, MarkersOfTheParentAreGoneAfterANewMove) {
  play("5254");
  d.nav.Cmd_pass_Click();
  d.nav.Cmd_first_Click();
  play("5254");
  ASSERT_EQ(st.ContinuationMarkers.size(), 1u);
  play("5755");  // a new node: no continuations
  EXPECT_TRUE(st.ContinuationMarkers.empty());
  EXPECT_EQ(st.SquareMarks[1][3].marker, 0);
}

// The target is set at e5. The reference is then added after d4, with its move text carrying the
// target's node number after "=".
TEST_F(RecordNavTest, AReferenceLeadsToItsTarget) {
  play_line({"5254", "5755"});
  const int target = cur();
  d.record.BBB_yyjd_sz();
  EXPECT_EQ(st.RefTarget.node, target);
  d.nav.Cmd_first_Click();
  play("4244");
  const i16 side = d.pos.SideToMove;
  d.record.BBB_yyjd_yy();
  const int ref = cur();
  EXPECT_EQ(node(ref).MOV, "1322=" + std::to_string(target));
  // Adding a reference does not hand the turn over.
  EXPECT_EQ(d.pos.SideToMove, side);
  EXPECT_EQ(st.RefPending, 0);
  EXPECT_EQ(GET_mc_gopu(d.rec, ref, 0, false), "引用到");

  // At the parent of the reference, the reference shows as a "Y" marker pointing at the target.
  // Following it shows the target's position, with the pawn on e5.
  d.nav.show_nod(node(ref).FF);
  ASSERT_EQ(st.ContinuationMarkers.size(), 1u);
  EXPECT_EQ(st.ContinuationMarkers[0].kind, MarkerKind::Reference);
  EXPECT_EQ(st.ContinuationMarkers[0].node, target);
  EXPECT_EQ(labels(), std::vector<std::string>{"Y"});
  d.record.show_YYNOD(st.ContinuationMarkers[0].node);
  EXPECT_EQ(cur(), target);
  EXPECT_EQ(d.pos.live(5, 5).piece, kPawn);
}

// The refused request must clear RefPending, or the next ordinary move would be handled as a
// reference.
TEST_F(RecordNavTest, ARefusedReferenceLeavesNothingPending) {
  play("5254");
  const int count = d.rec.NodeCount;
  d.record.BBB_yyjd_yy();  // no target set: the gate refuses
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "先设置引用目标节点（被引用）!");
  EXPECT_EQ(st.RefPending, 0);
  EXPECT_EQ(d.rec.NodeCount, count);
  play("5755");  // an ordinary move still hands the turn over
  EXPECT_EQ(d.pos.SideToMove, kWhite);

  // Once the record source is PGN, Pass only shows a message. The side to move and the node count
  // stay as they were.
  d.mode.RecordSource = kSourcePgn;  // no editing at all
  d.nav.Cmd_pass_Click();
  EXPECT_EQ(ui.messages.back().text, "PGN棋谱不支持编辑操作！");
  EXPECT_EQ(d.pos.SideToMove, kWhite);
  EXPECT_EQ(d.rec.NodeCount, count + 1);
}

// Four first moves start from three squares: e2 (twice), d2 and g1. They get the letters A, B and
// C in the order the children are stored.
TEST_F(RecordNavTest, HintLettersMarkThePiecesThatContinue) {
  play("5254");
  d.nav.Cmd_first_Click();
  play("4244");
  d.nav.Cmd_first_Click();
  play("5253");  // from e2 again: lettered once
  d.nav.Cmd_first_Click();
  play("7163");
  d.nav.Cmd_first_Click();
  EXPECT_EQ(labels(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(st.SquareMarks[5][2].hint);
  EXPECT_TRUE(st.SquareMarks[4][2].hint);
  EXPECT_TRUE(st.SquareMarks[7][1].hint);
  // "S" takes the letters off the board and puts them back at once, pieces
  // and the text pane untouched.
  d.ctl.txt_sm.text = "typed";
  // The first press hides the letters and redraws the pieces as the position holds them. The
  // second press restores the letters without touching the text box.
  d.nav.CMD_TS_Click();
  EXPECT_TRUE(labels().empty());
  EXPECT_EQ(drawn_placement(d), fen_placement(d.pos));
  d.nav.CMD_TS_Click();
  EXPECT_EQ(labels(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(d.ctl.txt_sm.text, "typed");
  d.set.ShowHints = 0;
  d.nav.Cmd_first_Click();
  EXPECT_TRUE(labels().empty());
}

// Each press of the one key flips ShowHints between 1 and 0, starting from 1. The menu item with
// index 2 sets MoveHints to 2 and checks only that entry.
TEST_F(RecordNavTest, OneKeyHintSwitches) {
  d.nav.CMD_TS_Click();
  EXPECT_EQ(d.set.ShowHints, 0);
  d.nav.CMD_TS_Click();
  EXPECT_EQ(d.set.ShowHints, 1);
  d.nav.Command_ts_Click();
  EXPECT_EQ(d.ctl.PopupMenu, "pop_TSMOVE");
  EXPECT_TRUE(d.nav.pop_TSMOVE.trigger("pop_TSMOVE0(2)"));  // "合法走步"
  EXPECT_EQ(d.set.MoveHints, 2);
  EXPECT_TRUE(d.ctl.pop_TSMOVE0[2].checked);
  EXPECT_FALSE(d.ctl.pop_TSMOVE0[0].checked);
}

// A child with only SAN text has its MOV filled in from the root position when the root's children
// are listed.
TEST_F(RecordNavTest, PgnChildrenGetTheirMoveWhenListed) {
  const int child = add_child_node(d.rec, 1, "", "");
  d.rec.node(child).MOV2 = "Nf3+";
  d.nav.Cmd_first_Click();
  EXPECT_EQ(node(child).MOV, "7163");
  ASSERT_EQ(st.ChildList.size(), 1u);
  EXPECT_EQ(st.ChildList[0].kind, ChildKind::Move);
}

// Items are keyed "T" plus a number. The root item uses the default title when none is given, and
// each move item shows its move name followed by MC. The combo box lists a header followed by
// every named node.
TEST_F(RecordNavTest, TheTreeFollowsTheCurrentNode) {
  play_line({"5254", "5755"});
  d.rec.node(2).MC = "（王兵）";
  d.nav.cmdTP_PALY_tree(0);
  TreeModel& m = d.trees.Tv_goputree;
  EXPECT_TRUE(d.ctl.Tv_goputree.visible);
  EXPECT_FALSE(d.ctl.TV_SGF.visible);
  EXPECT_EQ(d.ctl.Frame_kcs.text, "棋谱树");
  ASSERT_EQ(m.count(), 3u);
  EXPECT_EQ(m.item(m.find("T1")).text, "daro");
  EXPECT_EQ(m.item(m.find("T2")).text, "兵e2-e4（王兵）");
  EXPECT_EQ(m.item(m.find("T3")).fore, kTreeCurrentColour);
  EXPECT_EQ(d.ctl.Combo_ymjd.list, (std::vector<std::string>{"有名节点", "（王兵）"}));

  // The new node's item is added under e5, and the highlight moves to it from e5.
  play("7163");  // a new node gets its item at once
  ASSERT_EQ(m.count(), 4u);
  const int id = m.find("T4");
  EXPECT_EQ(m.parent(id), m.find("T3"));
  EXPECT_EQ(m.item(id).fore, kTreeCurrentColour);
  EXPECT_EQ(m.item(m.find("T3")).fore, kTreeVisitedColour);
  EXPECT_EQ(m.item(id).image, "2");  // its parent e5 is at an odd level

  // A click with an unknown or malformed key leaves the current node unchanged.
  d.nav.Tv_goputree_NodeClick("T2");
  EXPECT_EQ(cur(), 2);
  EXPECT_EQ(d.pos.SideToMove, kBlack);
  EXPECT_FALSE(st.SkipTreeSync);
  EXPECT_EQ(m.item(m.find("T2")).fore, kTreeCurrentColour);
  EXPECT_EQ(m.item(id).fore, kTreeVisitedColour);
  d.nav.Tv_goputree_NodeClick("T99");  // no such item
  d.nav.Tv_goputree_NodeClick("Tx");
  EXPECT_EQ(cur(), 2);

  // Index 1 is the first named node, e4. Index 0, the header, only shows the explanation.
  d.nav.Combo_ymjd_Click(1);
  EXPECT_EQ(cur(), 2);
  ui.clear();
  d.nav.Combo_ymjd_Click(0);
  EXPECT_EQ(ui.last(),
            "什么叫有名节点，不知道了是吧！\n课程树上阅读《本软件使用方法》\n教师怎样使用\n"
            "显示棋谱树\n修改节点名称\n当学生的不需要知道的。");

  // Button 2 opens the tree menu. Collapsing everything leaves just the root item open.
  d.nav.Tv_goputree_MouseUp(2);
  EXPECT_EQ(d.ctl.PopupMenu, "popQPTREE");
  EXPECT_TRUE(d.nav.popQPTREE.trigger("popQPTREE_ssqb"));  // "收缩全部节点"
  EXPECT_TRUE(m.item(m.find("T1")).expanded);
  EXPECT_FALSE(m.item(m.find("T2")).expanded);
}

// Nodes are 2 e4, 3 e5, 4 d4 and 5 d5, with node 5 current. TreeSlot gives a node's item number in
// the tree.
TEST_F(RecordNavTest, CollapsingOtherLinesKeepsOnlyTheCurrentOneOpen) {
  play_line({"5254", "5755"});
  d.nav.Cmd_first_Click();
  play_line({"4244", "4745"});
  d.ctl.Check_gptrfxss.checked = true;
  d.nav.Check_gptrfxss_Click();
  TreeModel& m = d.trees.Tv_goputree;
  const int d4 = d.rec.node(4).TreeSlot;
  const int e4 = d.rec.node(2).TreeSlot;
  EXPECT_TRUE(m.item(m.find("T" + std::to_string(d4))).expanded);
  EXPECT_FALSE(m.item(m.find("T" + std::to_string(e4))).expanded);
}

// While the set-up frame is visible, Cmd_first_Click leaves the current node unchanged.
TEST_F(RecordNavTest, CommandsWithoutARecordOrDuringSetUp) {
  d.ctl.Frame_bfqz.visible = true;
  play("5254");
  d.nav.Cmd_first_Click();
  EXPECT_EQ(cur(), 2);  // the open set-up panel blocks navigation
  d.ctl.Frame_bfqz.visible = false;

  d.record.cls_qp();
  EXPECT_TRUE(d.record.is_kong_qp());
  EXPECT_EQ(d.rec.NodeCount, kNoRecord);
  // Without a record each navigation button opens the set-up instead.
  d.rec.Modified = false;  // no save prompt before the set-up
  // Set-up is left before each click, so every button is checked starting from a closed panel.
  for (auto click :
       {&Nav::Cmd_first_Click, &Nav::Cmd_pri_Click, &Nav::Cmd_syfz_Click, &Nav::Cmd_pass_Click}) {
    d.setup.leave_setup();
    (d.nav.*click)();
    EXPECT_TRUE(d.ctl.Frame_bfqz.visible && d.mode.SetupActive);
  }
  d.setup.leave_setup();
  // With no record, neither adding nor showing node 1 sets a current node.
  d.record.show_nod_ADD(1);
  d.nav.show_nod(1);
  EXPECT_EQ(d.rec.CurrentNode, 0);
  d.nav.Combo_ymjd_Click(1);  // nothing listed: the explanation
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace pawnkin
