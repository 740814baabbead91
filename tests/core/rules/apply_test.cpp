/*
 * Tests for playing moves on a Position built from FEN text and for listing the moves a position
 * allows. Each apply_move test plays one special move (castling, en passant or promotion) and
 * checks the live squares and the per-ply history arrays, which are indexed by PlyCount.
 * legal_moves and move_text are checked against a move count and the digit texts of moves. perft
 * is checked against known leaf counts, and afterwards the position and the LineContext must be as
 * they were, so perft has to undo every move it makes. The LineContext holds the line played so
 * far, and castling follows it as well as the FEN flags.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/apply.h"
#include "rules_test_util.h"

using namespace pawnkin;
using namespace pawnkin::testing_rules;

namespace {

// Squares are file then rank, each 1 to 8: (5,1) is e1, so the first row takes the king e1 to g1
// and the rook h1 (8) to f1 (6), and the queenside rows take the rook from a1 (1) to d1 (4).
TEST(ApplyMove, GivenCastlingThenTheRookJumpsOverTheKing) {
  struct Row {
    const char* fen;
    int x1, y1, x2, y2;
    int rookFrom, rookTo;
    i16 colour;
  } rows[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", 5, 1, 7, 1, 8, 6, kWhite},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", 5, 1, 3, 1, 1, 4, kWhite},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", 5, 8, 7, 8, 8, 6, kBlack},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", 5, 8, 3, 8, 1, 4, kBlack},
  };
  for (const Row& r : rows) {
    Position p = from_fen(r.fen);
    apply_move(p, r.x1, r.y1, r.x2, r.y2, kMoveCastling);
    EXPECT_TRUE((p.live(r.x2, r.y2) == SquareContent{r.colour, kKing}));
    EXPECT_TRUE((p.live(r.rookTo, r.y1) == SquareContent{r.colour, kRook}));
    EXPECT_TRUE(p.live(r.rookFrom, r.y1) == SquareContent{});
    EXPECT_TRUE(p.live(r.x1, r.y1) == SquareContent{});
    // One move after a fresh FEN is ply 1, so index 1 holds it; castling records the king as the
    // piece moved and 0 as the capture.
    EXPECT_EQ(p.MovedHistory[1], kKing);
    EXPECT_EQ(p.CapturedHistory[1], 0);
    EXPECT_EQ(p.SideToMove, r.colour) << "apply_move leaves the side to move alone";
  }
}

TEST(ApplyMove, GivenEnPassantThenThePassedPawnIsRemovedAndCountedAsCaptured) {
  // The FEN target d6 lets the white pawn on e5 (5,5) take on d6 (4,6); the black pawn it passes
  // stands on d5 (4,5).
  Position p = from_fen("4k3/8/8/3pP3/8/8/8/4K3 w - d6");
  apply_move(p, 5, 5, 4, 6, kMoveEnPassant);
  EXPECT_TRUE((p.live(4, 6) == SquareContent{kWhite, kPawn}));
  EXPECT_TRUE(p.live(4, 5) == SquareContent{});
  EXPECT_TRUE(p.live(5, 5) == SquareContent{});
  EXPECT_EQ(p.PlyCount, 1);
  EXPECT_EQ(p.CapturedHistory[1], kPawn);
  EXPECT_EQ(p.MovedHistory[1], kPawn);
  // The target is cleared, and the saved values are file 4 and rank 5, the rank of the taken pawn,
  // not rank 6 of the target square.
  EXPECT_EQ(p.EnPassantX, 0);
  EXPECT_EQ(p.PreviousEnPassantX, 4);
  EXPECT_EQ(p.PreviousEnPassantY, 5);
}

TEST(ApplyMove, GivenPromotionThenThePawnBecomesTheChosenPiece) {
  // The pawn on e7 takes the rook on d8, so each promotion choice also records a rook at ply 1.
  for (i16 piece : {kQueen, kRook, kKnight, kBishop}) {
    Position p = from_fen("3r4/4P3/8/8/8/8/8/k3K3 w - -");
    apply_move(p, 5, 7, 4, 8, kMovePromotion, piece);
    EXPECT_TRUE((p.live(4, 8) == SquareContent{kWhite, piece}));
    EXPECT_EQ(p.CapturedHistory[1], kRook);
    EXPECT_EQ(p.MovedHistory[1], kPawn);
  }
  Position p = from_fen("8/4P3/8/8/8/8/8/k3K3 w - -");
  apply_move(p, 5, 7, 5, 8, kMovePromotion, 0);  // no choice made: a queen
  EXPECT_TRUE((p.live(5, 8) == SquareContent{kWhite, kQueen}));
}

TEST(ApplyMove, GivenALongLineThenTheHistoryGrowsWithIt) {
  // Far past the 500 plies of old: the capture is counted at its own ply.
  Position p = from_fen("4k3/8/8/3pP3/8/8/8/4K3 w - d6");
  // With PlyCount at 700 the move becomes ply 701, so both history arrays must reach index 701.
  p.PlyCount = 700;
  apply_move(p, 5, 5, 4, 6, kMoveEnPassant);
  EXPECT_EQ(p.PlyCount, 701);
  EXPECT_EQ(p.CapturedHistory[701], kPawn);
  EXPECT_EQ(p.MovedHistory[701], kPawn);
  EXPECT_TRUE(p.live(4, 5) == SquareContent{});
}

TEST(LegalMoves, GivenPositionsThenMovesAndTextsAreListed) {
  LineContext line;
  Position start = from_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
  EXPECT_EQ(legal_moves(start, line).size(), 20u);

  Position promo = from_fen("3r4/4P3/8/8/8/8/8/k3K3 w - -");
  std::vector<std::string> texts;
  for (const Move& m : legal_moves(promo, line))
    if (m.x1 == 5 && m.y1 == 7) texts.push_back(move_text(m));
  // Each text is x1 y1 x2 y2 followed by one digit for the piece chosen, so the capture on d8 and
  // the push to e8 give four texts each, captures listed first.
  EXPECT_EQ(texts, (std::vector<std::string>{"57482", "57483", "57484", "57485", "57582", "57583",
                                             "57584", "57585"}));

  Position castle = from_fen("4k3/8/8/8/8/8/8/R3K2R w KQ -");
  auto moves = legal_moves(castle, line);
  EXPECT_NE(std::find(moves.begin(), moves.end(), Move{5, 1, 7, 1, kMoveCastling, 0}), moves.end());
  EXPECT_NE(std::find(moves.begin(), moves.end(), Move{5, 1, 3, 1, kMoveCastling, 0}), moves.end());
  // Without a promotion the text has only the four square digits.
  EXPECT_EQ(move_text(Move{5, 1, 7, 1, kMoveCastling, 0}), "5171");
}

struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  std::uint64_t nodes;
};

// Standard positions whose counts are known; together they exercise
// castling, en passant, promotion, pins and checks.
const PerftCase kPerft[] = {
    {"initial_d4", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
    {"kiwipete_d3", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97862},
    {"endgame_pins_d4", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43238},
    {"promotions_d3", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"mirrored_black_d3", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 3,
     9467},
    {"discovered_d3", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
};

class Perft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(Perft, GivenStandardPositionThenLeafCountMatches) {
  const PerftCase& c = GetParam();
  Position p = from_fen(c.fen);
  // Kept so the checks below can show that perft restored everything it changed.
  const Position before = p;
  LineContext line;
  line.rootSide = p.SideToMove;
  EXPECT_EQ(perft(p, line, c.depth), c.nodes);
  // Every move perft pushes onto the line must be popped again.
  EXPECT_TRUE(line.moves.empty());
  // Layer 1 is the live board; only it is compared, not the other layers.
  EXPECT_TRUE(p.layers[1] == before.layers[1]);
  EXPECT_EQ(p.SideToMove, before.SideToMove);
  EXPECT_EQ(p.PlyCount, before.PlyCount);
  EXPECT_EQ(p.EnPassantX, before.EnPassantX);
}

// Each instance is named after its case, e.g.
// Standard/Perft.GivenStandardPositionThenLeafCountMatches/initial_d4.
INSTANTIATE_TEST_SUITE_P(Standard, Perft, ::testing::ValuesIn(kPerft),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Perft, GivenTheRecordLineThenCastlingFollowsItsHistory) {
  // Flags allow castling, but the line says the king has walked: no castling.
  Position p = from_fen("4k3/8/8/8/8/8/8/R3K2R w KQ -");
  LineContext fresh;
  // The king goes e1 to e2 and back while the black king goes e8 to d8 and back, so the board
  // matches the FEN but both castling moves drop out of the count.
  LineContext walked{{"5152", "5848", "5251", "4858"}, kWhite};
  EXPECT_EQ(perft(p, fresh, 1), perft(p, walked, 1) + 2);
  // At depth 0 the position itself is the one leaf.
  EXPECT_EQ(perft(p, fresh, 0), 1u);
}

}  // namespace
