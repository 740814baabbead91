/*
 * Drives d.rules.CAN_move_ts through a Daro wired to a FakeUi. Each test checks the return code
 * (0, or a special-move kind), the message boxes, what is spoken, the promotion panel and the
 * castling block reason taken from the record. RulesFixture builds a one-node record whose root is
 * a FEN position, optionally with a line of moves below it, and turns each "e2e4" text into the
 * four coordinates CAN_move_ts takes.
 */
#include <gtest/gtest.h>

#include <array>

#include "fake_ui.h"
#include "rules/rules.h"
#include "rules_test_util.h"
#include "shell/daro.h"

using namespace pawnkin;
using namespace pawnkin::testing_rules;

namespace {

// A context with a one-node record whose root is `fen`'s position.
class RulesFixture : public ::testing::Test {
 protected:
  FakeUi ui;
  Daro d{ui, Paths::under(::testing::TempDir())};
  void SetUp() override {
    // Speech on and Frame_bsb hidden at the start let the tests see which refusals are spoken and
    // when the promotion panel opens.
    d.set.Speech = 1;
    d.voices.ChineseUsable = -1;
    d.ctl.Frame_bsb.visible = false;
  }
  void set_up(const std::string& fen) {
    d.pos = from_fen(fen);
    d.rec.NodeCount = 1;
    d.rec.CurrentNode = 1;
    d.rec.node(1).FF = d.pos.SideToMove;
  }
  // Append a line of moves below the root, the last one current.
  void set_line(const std::vector<std::string>& moves) {
    // Each move takes the next slot, stores its parent and is appended to the parent's ZZ as
    // "slot,". For example, two moves under root 1 give slots 2 and 3, with root ZZ "2," and node
    // 2 ZZ "3,".
    int parent = 1;
    for (const std::string& m : moves) {
      const int slot = ++d.rec.NodeCount;
      d.rec.node(slot).MOV = m;
      d.rec.node(slot).FF = i16(parent);
      d.rec.node(parent).ZZ += std::to_string(slot) + ",";
      parent = slot;
    }
    d.rec.CurrentNode = i16(parent);
  }
  i16 move(const std::string& m) {
    const Sq4 s = squares(m);
    return d.rules.CAN_move_ts(s.x1, s.y1, s.x2, s.y2);
  }
};

TEST_F(RulesFixture, GivenRefusedMovesThenTheReasonIsShownAndSomeAreSpoken) {
  struct Row {
    const char* fen;
    const char* move;
    const char* text;
    bool spoken;
  } rows[] = {
      {"4k3/8/8/8/4P3/8/8/4K3 w - -", "e4e3", "兵只能前进，不能后退的！", true},
      {"4k3/8/8/8/4P3/8/8/4K3 w - -", "e4d5", "兵只能前进，不能斜行平走后退的！", true},
      {"4k3/8/8/8/8/8/8/R3K3 w - -", "a1b2", "车只能横冲直撞的，格格！", false},
      {"4k3/8/8/8/4r3/8/4B3/4K3 w - -", "e2d3", "王被攻击，赶快救驾啊，大哥！", false},
      {"4k3/8/8/8/8/8/8/r3K3 w - -", "e1f1", "王送给别人将军，卖国贼！", false},
  };
  // Each row must give exactly one OK box. Only the two pawn refusals are spoken, and they reach
  // the voices with a cn: prefix.
  for (const Row& r : rows) {
    set_up(r.fen);
    ui.clear();
    d.rules.spoken.clear();
    d.voices.spoken.clear();
    const BoardLayer before = d.pos.layers[1];
    EXPECT_EQ(move(r.move), 0) << r.move;
    ASSERT_EQ(ui.messages.size(), 1u) << r.move;
    EXPECT_EQ(ui.messages[0].text, r.text);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    const std::vector<std::string> expectSpoken =
        r.spoken ? std::vector<std::string>{r.text} : std::vector<std::string>{};
    EXPECT_EQ(d.rules.spoken, expectSpoken) << r.move;
    EXPECT_EQ(d.voices.spoken, r.spoken ? std::vector<std::string>{std::string("cn:") + r.text}
                                        : std::vector<std::string>{})
        << r.move;
    EXPECT_TRUE(d.pos.layers[1] == before);
  }
}

TEST_F(RulesFixture, GivenNoMoveThenNothingIsShown) {
  set_up("4k3/8/8/8/4P3/8/8/4K3 w - -");
  // A move onto its own square and a move from the empty d4 both return 0 without any box.
  EXPECT_EQ(move("e4e4"), 0);
  EXPECT_EQ(move("d4d5"), 0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(d.rules.spoken.empty());
}

TEST_F(RulesFixture, GivenSpecialMovesThenTheirNoticesAndThePromotionPanel) {
  set_up("4k3/8/8/3pP3/8/8/8/4K3 w - d6");
  EXPECT_EQ(move("e5d6"), kMoveEnPassant);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "capture of pawn en passant 吃过路兵！");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);

  set_up("4k3/8/8/8/8/8/8/4K2R w K -");
  ui.clear();
  EXPECT_EQ(move("e1g1"), kMoveCastling);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Castling 王车易位！");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);

  set_up("8/4P3/8/8/8/8/8/k3K3 w - -");
  ui.clear();
  // Promotion shows no box but opens Frame_bsb for the choice of piece.
  EXPECT_EQ(move("e7e8"), kMovePromotion);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(d.ctl.Frame_bsb.visible);
}

TEST_F(RulesFixture, GivenPinnedPromotionThenRefusedBeforeThePanelOpens) {
  // King e6, pawn d7, black bishop c8: the pawn leaving d7 for d8 opens c8-e6.
  set_up("k1b5/3P4/4K3/8/8/8/8/8 w - -");
  // The pin is caught before the panel, so Frame_bsb stays hidden.
  EXPECT_EQ(move("d7d8"), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "王被攻击，赶快救驾啊，大哥！");
  EXPECT_FALSE(d.ctl.Frame_bsb.visible);
}

TEST_F(RulesFixture, GivenTheRecordShowsTheKingWalkedThenCastlingIsExplained) {
  set_up("4k3/8/8/8/8/8/8/R3K2R w KQ -");
  // The record's line walks the king away and back. Castling is then refused with reason 1 and the
  // explanation box, which is not spoken.
  set_line({"5161", "5848", "6151", "4858"});
  EXPECT_EQ(move("e1g1"), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "王车易位条件：（当前不满足）\r\n\r\n1)王和车都没有动过\r\n2)王和车之间没有隔子\r\n"
            "3)王没有被攻击\r\n4)王路过的格子没有被攻击\r\n5)王到达目的格子没有被攻击\r\n"
            "理由是：\r\n\r\n王被移动过");
  EXPECT_EQ(d.pos.CastleBlockReason, 1);
  EXPECT_TRUE(d.rules.spoken.empty());
}

TEST_F(RulesFixture, GivenBlackStartedTheRecordThenOnlyWhitesMovesBlockWhite) {
  // Root: Black to move. White's moves are the 2nd and 4th: the rook on h1.
  set_up("4k3/8/8/8/8/8/8/R3K2R b KQ -");
  set_line({"5848", "8182", "4858", "8281", "5848"});
  // Five plies from a Black root leave White to move; set_line does not touch d.pos, so the side
  // is set here.
  d.pos.SideToMove = kWhite;
  EXPECT_EQ(move("e1g1"), 0);
  EXPECT_EQ(d.pos.CastleBlockReason, 2);
  ui.clear();
  // Only the h1 rook moved, so queenside castling passes and the block reason goes back to 0.
  EXPECT_EQ(move("e1c1"), kMoveCastling);
  EXPECT_EQ(d.pos.CastleBlockReason, 0);
}

TEST_F(RulesFixture, GivenARecordRootThenCshJbxxResetsThePositionState) {
  set_up("4k3/8/8/8/8/8/8/4K3 w - -");
  set_line({"5152", "5848"});
  d.pos.PlyCount = 2;
  d.pos.CapturedHistory[2] = kQueen;
  d.pos.MovedHistory[-2] = kKing;
  RecordNode& root = d.rec.node(1);
  struct Row {
    i16 ff;
    const char* mov;
    const char* mov2;
    i16 side;
    int epX, epY;
    std::array<i16, 4> flags;
    ColorRef indicator;
  } rows[] = {
      {2, "36", "1010", kBlack, 3, 6, {1, 0, 1, 0}, rgb(0, 0, 0)},
      {0, "00", "10", kWhite, 0, 0, {1, 1, 1, 1}, kSystemWindowColour},
      {1, "3", "0000", kWhite, 0, 0, {0, 0, 0, 0}, kSystemWindowColour},
      {1, "30", "0111", kWhite, 0, 0, {0, 1, 1, 1}, kSystemWindowColour},
  };
  for (const Row& r : rows) {
    root.FF = r.ff;
    root.MOV = r.mov;
    root.MOV2 = r.mov2;
    // Node 3 is left current and a stale en-passant square is set each round, to show that
    // csh_JBXX returns to node 1 and rebuilds both from the root.
    d.rec.CurrentNode = 3;
    d.pos.EnPassantX = 5;
    d.pos.EnPassantY = 4;
    d.rules.csh_JBXX();
    EXPECT_EQ(d.rec.CurrentNode, 1);
    EXPECT_EQ(d.pos.PlyCount, 0);
    EXPECT_EQ(d.pos.CapturedHistory[2], 0);
    EXPECT_EQ(d.pos.MovedHistory[-2], 0);
    EXPECT_EQ(d.pos.SideToMove, r.side) << r.mov;
    EXPECT_EQ(d.pos.EnPassantX, r.epX) << r.mov;
    EXPECT_EQ(d.pos.EnPassantY, r.epY) << r.mov;
    EXPECT_EQ(d.pos.CastleFlags, r.flags) << r.mov2;
    // The indicator turns black only for ff 2, which is Black to move. A one-character MOV gives
    // no en-passant square, and MOV2 "0000" clears every flag.
    EXPECT_EQ(d.ctl.text_xhs.back, r.indicator);
  }
}

}  // namespace
