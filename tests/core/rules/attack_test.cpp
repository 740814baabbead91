#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/attack.h"
#include "rules_test_util.h"

using namespace pawnkin;
using namespace pawnkin::testing_rules;

namespace {

// The marked board squares as "a2 a3 ..." (file outer, rank inner).
std::string marked(const Position& p) {
  std::string out;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (p.attack.at(x, y)) {
        if (!out.empty()) out += ' ';
        out += char('a' + x - 1);
        out += char('0' + y);
      }
  return out;
}

TEST(AttackMap, GivenRookBehindOwnPawnThenLineStopsOnThePawnsSquare) {
  Position p = from_fen("8/8/8/8/P7/8/8/R7 w - -");
  copy_board_layer(p, 1, 2);
  build_attack_map(p, kWhite, true);
  // The rook marks a2, a3, a4 and the first rank; the pawn marks b5.
  EXPECT_EQ(marked(p), "a2 a3 a4 b1 b5 c1 d1 e1 f1 g1 h1");
}

TEST(AttackMap, GivenKingsExcludedThenTheKingMarksNothing) {
  Position p = from_fen("8/8/8/8/8/8/8/K7 w - -");
  copy_board_layer(p, 1, 2);
  build_attack_map(p, kWhite, false);
  EXPECT_EQ(marked(p), "");
  build_attack_map(p, kWhite, true);
  EXPECT_EQ(marked(p), "a2 b1 b2");
}

TEST(AttackMap, GivenPiecesOnTheEdgeThenLeapsLandInTheMarginAndLinesStopAtTheEdge) {
  Position p = from_fen("8/8/8/8/8/8/8/N6B w - -");
  copy_board_layer(p, 1, 2);
  build_attack_map(p, kWhite, true);
  EXPECT_EQ(p.attack.at(-1, 0), 1);  // knight a1 jumping off the board
  EXPECT_EQ(p.attack.at(0, 3), 1);
  EXPECT_EQ(p.attack.at(9, 0), 0);  // the bishop's diagonal stops at the edge
}

TEST(AttackMap, GivenOnePieceThenBlockersAreReadFromTheLiveBoard) {
  Position p = from_fen("8/8/8/8/8/8/8/R1p5 w - -");
  cls_BDsj(p, 2);  // the trial board says nothing blocks
  js_dbkzd(p, kWhite, kRook, 1, 1);
  EXPECT_EQ(marked(p), "a2 a3 a4 a5 a6 a7 a8 b1 c1");
  js_dbkzd(p, kBlack, kPawn, 3, 1);
  EXPECT_EQ(p.attack.at(2, 0) + p.attack.at(4, 0), 2);
  EXPECT_EQ(marked(p), "");
}

TEST(Check, GivenPositionsThenWaqxBjjTellsWhetherTheSideGivesCheck) {
  struct Row {
    const char* fen;
    i16 side;
    int expected;
  } rows[] = {
      {"4k3/8/8/8/8/8/8/4R1K1 w - -", kWhite, 1},
      {"4k3/8/8/8/8/8/4P3/4R1K1 w - -", kWhite, 0},  // own pawn blocks
      {"4k3/8/8/8/8/8/8/4R1K1 w - -", kBlack, 0},
      {"8/8/8/8/8/5k2/8/4K3 w - -", kWhite, 0},
      {"8/8/8/8/8/8/4k3/4K3 w - -", kWhite, 1},  // kings count
      {"8/8/8/8/8/8/8/R7 w - -", kWhite, 0},     // no king to check
  };
  for (const Row& r : rows) {
    Position p = from_fen(r.fen);
    EXPECT_EQ(waqx_BJJ(p, r.side), r.expected) << r.fen;
    // The map of the checking side stays behind for the next caller.
    Position q = from_fen(r.fen);
    copy_board_layer(q, 1, 2);
    build_attack_map(q, r.side, true);
    EXPECT_TRUE(p.attack == q.attack) << r.fen;
  }
}

TEST(Check, GivenSeveralKingsThenTheFirstOfTheLastFileCounts) {
  // Kings on c8 (attacked by the rook) and c2: the file's first, c2, counts.
  Position p = from_fen("2k4R/8/8/8/8/8/2k5/7K w - -");
  EXPECT_EQ(waqx_BJJ(p, kWhite), 0);
  p = from_fen("2k4R/8/8/8/8/8/8/7K w - -");
  EXPECT_EQ(waqx_BJJ(p, kWhite), 1);
  // a7 is attacked, but the c-file comes later and overrides it.
  p = from_fen("8/k7/8/8/8/8/2k5/R6K w - -");
  EXPECT_EQ(waqx_BJJ(p, kWhite), 0);
}

TEST(KingSafety, GivenAnyMoveThenTheAttackMapIsLeftAsItWas) {
  Position p = from_fen("4k3/8/8/8/4r3/8/4B3/4K3 w - -");
  for (int x = -2; x <= 11; ++x)
    for (int y = -2; y <= 11; ++y) p.attack.at(x, y) = i16((x * 7 + y * 3) % 5);
  const AttackMap before = p.attack;
  EXPECT_EQ(check_king_safety(p, 5, 2, 4, 3, 1), KingSafety::PieceExposesKing);
  EXPECT_EQ(check_king_safety(p, 5, 1, 4, 1, 1), KingSafety::Safe);
  EXPECT_EQ(check_king_safety(p, 5, 1, 5, 2, 1), KingSafety::KingWalksIntoCheck);
  EXPECT_TRUE(p.attack == before);
}

TEST(KingSafety, GivenMoveKindsThenEachIsTriedAndEveryLayerIsLeftAsItWas) {
  struct Case {
    const char* fen;
    int x1, y1, x2, y2;
    i16 kind;
    KingSafety want;
  };
  const Case cases[] = {
      // En passant removes the taken pawn for the test: the rook sees a5.
      {"8/8/8/KPp4r/8/8/8/4k3 w - c6", 2, 5, 3, 6, 3, KingSafety::PieceExposesKing},
      // Tried as an ordinary move the c5 pawn still shields the king.
      {"8/8/8/KPp4r/8/8/8/4k3 w - c6", 2, 5, 3, 6, 1, KingSafety::Safe},
      // Castling is never tested here.
      {"4k3/8/8/8/8/8/8/4K2r w - -", 5, 1, 7, 1, 4, KingSafety::Safe},
      // A promotion tries the pawn itself on the last rank, where it blocks the rook.
      {"r6K/1P6/8/8/8/8/8/k7 w - -", 2, 7, 2, 8, 2, KingSafety::Safe},
      // Taking the checking rook ends the check; stepping beside it does not.
      {"4k3/8/8/8/4r3/8/2B5/4K3 w - -", 3, 2, 5, 4, 1, KingSafety::Safe},
      {"4k3/8/8/8/4r3/8/2B5/4K3 w - -", 3, 2, 4, 3, 1, KingSafety::PieceExposesKing},
      // The king steps onto the rook's file.
      {"4k3/8/8/8/4r3/8/8/3K4 w - -", 4, 1, 5, 2, 1, KingSafety::KingWalksIntoCheck},
  };
  for (const Case& c : cases) {
    Position p = from_fen(c.fen);
    const auto layers = p.layers;
    EXPECT_EQ(check_king_safety(p, c.x1, c.y1, c.x2, c.y2, c.kind), c.want) << c.fen;
    EXPECT_TRUE(p.layers == layers) << c.fen;
  }
}

// square_attacked answers what the attack map would say, on every square,
// margin included.
TEST(AttackMap, GivenVariedPositionsThenSquareAttackedAgreesWithTheMap) {
  const char* fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
      "n6n/1P4P1/8/8/8/8/1p4p1/N6N w - -",
  };
  for (const char* fen : fens) {
    Position p = from_fen(fen);
    copy_board_layer(p, 1, 2);
    for (i16 side : {kWhite, kBlack})
      for (bool kings : {true, false}) {
        build_attack_map(p, side, kings);
        for (int x = -2; x <= 11; ++x)
          for (int y = -2; y <= 11; ++y)
            ASSERT_EQ(square_attacked(p, 2, x, y, side, kings), p.attack.at(x, y) == 1)
                << fen << " side " << side << " kings " << kings << " at " << x << "," << y;
      }
  }
}

}  // namespace
