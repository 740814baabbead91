/*
 * Tests the position key made by jlbz_XX and read back by apply_position_key, the en-passant
 * square kept by apply_move_basic, and the root state set by set_root_state. Boards come from
 * baizi_ALL or from_fen, and each test calls the rules functions directly, with no record or
 * window involved.
 */
#include <gtest/gtest.h>

#include <array>

#include "rules/apply.h"
#include "rules/position.h"
#include "rules_test_util.h"

using namespace pawnkin;
using namespace pawnkin::testing_rules;

namespace {

// Thirty-two items of five characters each (four digits and a comma) give the 160 characters.
// After cls_BDsj(p, 1) no piece is left, so the key is empty.
TEST(PositionKey, GivenInitialPositionThenKeyListsThirtyTwoItemsFileByFile) {
  Position p;
  baizi_ALL(p, 1);
  const std::string key = jlbz_XX(p);
  EXPECT_EQ(key.size(), 160u);
  EXPECT_EQ(key.substr(0, 20), "1113,1216,1726,1823,");
  EXPECT_EQ(key.substr(140), "8113,8216,8726,8823,");
  cls_BDsj(p, 1);
  EXPECT_EQ(jlbz_XX(p), "");
}

// Both FENs place the same pieces, so the key is expected to carry placement only.
TEST(PositionKey, GivenSamePlacementThenSideCastlingAndEnPassantDoNotMatter) {
  Position a = from_fen("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6");
  Position b = from_fen("r3k2r/8/8/3pP3/8/8/8/R3K2R b - -");
  EXPECT_EQ(jlbz_XX(a), jlbz_XX(b));
}

TEST(PositionKey, GivenPlayedLineThenRebuildingFromTheKeyGivesTheSameBoard) {
  Position p;
  baizi_ALL(p, 1);
  LineContext line;
  // 1.e4 d5 2.exd5 c5 3.dxc6 e.p. Nf6 4.cxb7 Bd7 5.bxa8=N
  const Move moves[] = {{5, 2, 5, 4, 1, 0}, {4, 7, 4, 5, 1, 0}, {5, 4, 4, 5, 1, 0},
                        {3, 7, 3, 5, 1, 0}, {4, 5, 3, 6, 3, 0}, {7, 8, 6, 6, 1, 0},
                        {3, 6, 2, 7, 1, 0}, {3, 8, 4, 7, 1, 0}, {2, 7, 1, 8, 2, kKnight}};
  for (const Move& m : moves) {
    // The returned kind must match before the move is applied. It is 1 for plain moves, 3 for the
    // en-passant dxc6 and 2 for the promotion.
    ASSERT_EQ(test_move_silent(p, line, m.x1, m.y1, m.x2, m.y2), m.kind) << move_text(m);
    apply_move(p, m.x1, m.y1, m.x2, m.y2, m.kind, m.promo);
    switch_side(p);
    line.moves.push_back(move_text(m));
  }
  EXPECT_EQ(p.PlyCount, 9);
  EXPECT_EQ(p.CapturedHistory[5], kPawn);  // the en-passant capture counts
  // Ply 9, bxa8=N, takes the rook on a8.
  EXPECT_EQ(p.CapturedHistory[9], kRook);
  Position rebuilt;
  baizi_ALL(rebuilt, 1);
  // The key is applied over a full initial board, and layer 1 must then match the played board.
  apply_position_key(rebuilt, jlbz_XX(p));
  EXPECT_TRUE(rebuilt.layers[1] == p.layers[1]);
  EXPECT_TRUE((p.live(1, 8) == SquareContent{kWhite, kKnight}));
}

TEST(PositionKey, GivenDamagedKeyThenBadStepsAreSkipped) {
  Position p;
  baizi_ALL(p, 1);
  // The items starting with x, 9 or 0 and the short tail 58 are dropped. The result holds only the
  // two kept items, so the 32 initial pieces were cleared first.
  apply_position_key(p, "5111,x826,9126,0826,5826,58");
  EXPECT_EQ(jlbz_XX(p), "5111,5826,");
}

TEST(EnPassantSquare, GivenMovesThenOnlyAPawnsDoubleStepSetsIt) {
  struct Row {
    const char* fen;
    int x1, y1, x2, y2;
    int epX, epY;
  } rows[] = {
      {"4k3/8/8/8/8/8/R7/4K3 w - -", 1, 2, 1, 4, 0, 0},  // a rook a2-a4
      {"4k3/8/8/8/8/8/P7/4K3 w - -", 1, 2, 1, 4, 1, 4},  // a pawn a2-a4
      {"4k3/8/8/8/8/8/P7/4K3 w - -", 1, 2, 1, 3, 0, 0},
      {"4k3/3p4/8/8/8/8/8/4K3 b - -", 4, 7, 4, 5, 4, 5},
      {"4k3/8/8/8/8/8/P7/4K3 b - -", 1, 2, 1, 4, 0, 0},  // judged by the side to move
  };
  for (const Row& r : rows) {
    Position p = from_fen(r.fen);
    // Seeding 7,5 shows that the move overwrites the square and that the old value moves into
    // PreviousEnPassant.
    p.EnPassantX = 7;
    p.EnPassantY = 5;
    apply_move_basic(p, r.x1, r.y1, r.x2, r.y2);
    EXPECT_EQ(p.EnPassantX, r.epX) << r.fen;
    EXPECT_EQ(p.EnPassantY, r.epY) << r.fen;
    EXPECT_EQ(p.PreviousEnPassantX, 7);
    EXPECT_EQ(p.PreviousEnPassantY, 5);
  }
}

TEST(RootState, GivenRootTextsThenSideEnPassantAndCastlingFollow) {
  struct Row {
    i16 ff;
    const char* mov;
    const char* mov2;
    i16 side;
    int epX, epY;
    std::array<i16, 4> flags;
  } rows[] = {
      {0, "", "", kWhite, 0, 0, {1, 1, 1, 1}},
      {2, "45", "1010", kBlack, 4, 5, {1, 0, 1, 0}},
      {1, "00", "10", kWhite, 0, 0, {1, 1, 1, 1}},
      {1, "9", "0001", kWhite, 0, 0, {0, 0, 0, 1}},
  };
  for (const Row& r : rows) {
    Position p;
    // ff 2 gives Black to move, and 0 or 1 gives White. A two-digit mov gives the en-passant
    // square; a shorter one gives none. A four-digit mov2 sets the flags digit by digit, while an
    // empty or two-digit one leaves all four at 1.
    set_root_state(p, r.ff, r.mov, r.mov2);
    EXPECT_EQ(p.SideToMove, r.side);
    EXPECT_EQ(p.EnPassantX, r.epX);
    EXPECT_EQ(p.EnPassantY, r.epY);
    EXPECT_EQ(p.CastleFlags, r.flags) << r.mov2;
  }
}

}  // namespace
