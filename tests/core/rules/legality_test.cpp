/*
 * Checks move legality. One table case per rule goes through judge_move, test_move_silent,
 * refusal_text and refusal_spoken, comparing the result code and the exact refusal text and
 * confirming that the live board layer stays unchanged. Castling cases add the record's moves from
 * the root and the root's side, so that history can forbid castling, and check both the full
 * explanation and CastleBlockReason. Separate tests cover the corner-rook check, the order in
 * which castle_history_check scans the history, and the one-move window for en passant.
 */
#include <gtest/gtest.h>

#include "rules/apply.h"
#include "rules/legality.h"
#include "rules_test_util.h"

using namespace pawnkin;
using namespace pawnkin::testing_rules;

namespace {

const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct Case {
  const char* name;
  const char* fen;
  const char* move;
  // In the table, 0 is a refusal, 1 an ordinary move, 2 a promotion, 3 en passant and 4 castling.
  i16 code;          // expected result code
  const char* text;  // expected refusal text ("" for none)
  // Only the refusals for a pawn going backward, sideways or diagonally to an empty square,
  // including the refused en passant rows, are expected to be spoken.
  bool spoken;
};

// One row per rule; the texts are written out here so that a slip in the
// catalogue shows up.
const Case kCases[] = {
    // Pawns
    {"pawn_single_step", kStart, "e2e3", 1, "", false},
    {"pawn_double_step", kStart, "e2e4", 1, "", false},
    {"pawn_three_from_home", kStart, "e2e5", 0, "兵只能前进1格的，原始出发位置可走2格！", false},
    {"pawn_two_from_e3", "4k3/8/8/8/8/4P3/8/4K3 w - -", "e3e5", 0,
     "兵只能前进1格的，原始出发位置可走2格！", false},
    {"pawn_double_over_piece", "4k3/8/8/8/8/4n3/4P3/4K3 w - -", "e2e4", 0, "兵不能跳过棋子的！",
     false},
    {"pawn_double_onto_piece", "4k3/8/8/8/4n3/8/4P3/4K3 w - -", "e2e4", 0,
     "兵只能斜前1格吃子的，大哥！", false},
    {"pawn_straight_onto_piece", "4k3/8/8/4p3/4P3/8/8/4K3 w - -", "e4e5", 0,
     "兵只能斜前1格吃子的，大哥！", false},
    {"pawn_captures_diagonally", "4k3/8/8/3p4/4P3/8/8/4K3 w - -", "e4d5", 1, "", false},
    {"pawn_captures_backwards", "4k3/8/8/8/4P3/3p4/8/4K3 w - -", "e4d3", 0,
     "兵只能斜前1格吃子的，大哥！", false},
    {"pawn_captures_two_files", "4k3/8/8/2p5/4P3/8/8/4K3 w - -", "e4c5", 0,
     "兵只能斜前1格吃子的，大哥！", false},
    {"pawn_backward", "4k3/8/8/8/4P3/8/8/4K3 w - -", "e4e3", 0, "兵只能前进，不能后退的！", true},
    {"pawn_diagonal_to_empty", "4k3/8/8/8/4P3/8/8/4K3 w - -", "e4f5", 0,
     "兵只能前进，不能斜行平走后退的！", true},
    {"pawn_sideways", "4k3/8/8/8/4P3/8/8/4K3 w - -", "e4f4", 0, "兵只能前进，不能斜行平走后退的！",
     true},
    {"pawn_promotes", "8/4P3/8/8/8/8/8/k3K3 w - -", "e7e8", 2, "", false},
    {"pawn_promotes_capturing", "3r4/4P3/8/8/8/8/8/k3K3 w - -", "e7d8", 2, "", false},
    {"black_pawn_double", "4k3/3p4/8/8/8/8/8/4K3 b - -", "d7d5", 1, "", false},
    {"black_pawn_too_far", "4k3/3p4/8/8/8/8/8/4K3 b - -", "d7d4", 0,
     "兵只能前进1格的，原始出发位置可走2格！", false},
    {"black_pawn_backward", "4k3/8/3p4/8/8/8/8/4K3 b - -", "d6d7", 0, "兵只能前进，不能后退的！",
     true},
    {"black_pawn_promotes", "4k3/8/8/8/8/8/3p4/K7 b - -", "d2d1", 2, "", false},
    // Rooks
    {"rook_file", "4k3/8/8/8/8/8/8/R3K3 w - -", "a1a8", 1, "", false},
    {"rook_captures_blocker", "4k3/8/8/8/p7/8/8/R3K3 w - -", "a1a4", 1, "", false},
    {"rook_diagonal", "4k3/8/8/8/8/8/8/R3K3 w - -", "a1b2", 0, "车只能横冲直撞的，格格！", false},
    {"rook_jumps", "4k3/8/8/8/p7/8/8/R3K3 w - -", "a1a5", 0, "车不能跳过其他棋子的！", false},
    {"rook_jumps_on_rank", "4k3/8/8/8/8/8/8/R1n1K3 w - -", "a1d1", 0, "车不能跳过其他棋子的！",
     false},
    // Knights
    {"knight_jump", kStart, "g1f3", 1, "", false},
    {"knight_straight", kStart, "g1g3", 0, "马跳日子格的，小妹妹！", false},
    {"knight_diagonal", "4k3/8/8/8/8/8/8/4K1N1 w - -", "g1e3", 0, "马跳日子格的，小妹妹！", false},
    // Bishops
    {"bishop_diagonal", "4k3/8/8/8/8/8/8/2B1K3 w - -", "c1h6", 1, "", false},
    {"bishop_straight", "4k3/8/8/8/8/8/8/2B1K3 w - -", "c1c4", 0, "象只能斜冲的，啊哥！", false},
    {"bishop_jumps", kStart, "c1e3", 0, "象不能跳格的，小妹妹！", false},
    {"bishop_captures_first", "4k3/8/8/8/8/4p3/8/2B1K3 w - -", "c1e3", 1, "", false},
    // Queens
    {"queen_line", "4k3/8/8/8/8/8/8/3QK3 w - -", "d1d8", 1, "", false},
    {"queen_diagonal", "4k3/8/8/8/8/8/8/3QK3 w - -", "d1h5", 1, "", false},
    {"queen_knight_shape", "4k3/8/8/8/8/8/8/3QK3 w - -", "d1e3", 0, "后只能斜冲和直线冲的，啊哥！",
     false},
    {"queen_jumps_line", kStart, "d1d3", 0, "后不能跳过其他棋子的！", false},
    {"queen_jumps_diagonal", kStart, "d1f3", 0, "后不能跳格的，小妹妹！", false},
    // Kings
    {"king_step", "4k3/8/8/8/8/8/8/4K3 w - -", "e1d2", 1, "", false},
    {"king_two_squares", "4k3/8/8/8/8/8/8/4K3 w - -", "e1e3", 0,
     "王只能前后左右（包括斜走）一格的！王车易位除外", false},
    {"king_to_g1_without_rook", "4k3/8/8/8/8/8/8/4K3 w KQ -", "e1g1", 0,
     "王只能前后左右（包括斜走）一格的！王车易位除外", false},
    // King safety
    {"pinned_bishop", "4k3/8/8/8/4r3/8/4B3/4K3 w - -", "e2d3", 0, "王被攻击，赶快救驾啊，大哥！",
     false},
    {"pinned_bishop_off_diagonal", "4k3/8/8/6q1/8/8/3B4/2K5 w - -", "d2c3", 0,
     "王被攻击，赶快救驾啊，大哥！", false},
    {"pinned_bishop_along_diagonal", "4k3/8/8/6q1/8/8/3B4/2K5 w - -", "d2e3", 1, "", false},
    {"pinned_rook_along_pin", "4k3/8/8/8/4r3/8/4R3/4K3 w - -", "e2e4", 1, "", false},
    {"king_next_to_king", "8/8/8/8/8/4k3/8/4K3 w - -", "e1e2", 0, "王送给别人将军，卖国贼！",
     false},
    {"king_along_checking_line", "4k3/8/8/8/8/8/8/r3K3 w - -", "e1f1", 0,
     "王送给别人将军，卖国贼！", false},
    {"king_takes_defended", "3rk3/8/8/8/8/8/3q4/4K3 w - -", "e1d2", 0, "王送给别人将军，卖国贼！",
     false},
    {"king_takes_undefended", "4k3/8/8/8/8/8/3q4/4K3 w - -", "e1d2", 1, "", false},
    {"in_check_other_move", "4k3/4r3/8/8/8/8/8/R3K3 w - -", "a1a2", 0,
     "王被攻击，赶快救驾啊，大哥！", false},
    {"in_check_king_steps_aside", "4k3/4r3/8/8/8/8/8/4K3 w - -", "e1d2", 1, "", false},
    {"in_check_block", "4k3/4r3/8/8/8/8/R7/4K3 w - -", "a2e2", 1, "", false},
    // En passant
    {"en_passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", 3, "", false},
    {"en_passant_other_side_refused", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5f6", 0,
     "兵只能前进，不能斜行平走后退的！", true},
    {"en_passant_exposes_king_on_rank", "8/8/8/KPp4r/8/8/8/4k3 w - c6", "b5c6", 0,
     "王被攻击，赶快救驾啊，大哥！", false},
    {"black_en_passant", "4k3/8/8/8/4pP2/8/8/4K3 b - f3", "e4f3", 3, "", false},
    // The en-passant square must hold the opposing pawn: a knight there, or a
    // pawn of the mover's own colour, cannot be taken in passing.
    {"en_passant_square_holds_a_knight", "4k3/8/8/8/4Np2/8/8/4K3 b - e3", "f4e3", 0,
     "兵只能前进，不能斜行平走后退的！", true},
    {"en_passant_square_holds_own_pawn", "4k3/8/8/8/4pp2/8/8/4K3 b - e3", "f4e3", 0,
     "兵只能前进，不能斜行平走后退的！", true},
    // Nothing to move
    {"same_square", kStart, "e2e2", 0, "", false},
    {"empty_square", kStart, "e4e5", 0, "", false},
};

class Legality : public ::testing::TestWithParam<Case> {};

TEST_P(Legality, GivenPositionWhenMoveJudgedThenCodeAndRefusalTextMatch) {
  const Case& c = GetParam();
  Position p = from_fen(c.fen);
  const BoardLayer before = p.layers[1];
  // squares() reads a move such as "e2e4" into files and ranks from 1 to 8.
  const Sq4 s = squares(c.move);
  LineContext line;
  const MoveVerdict v = judge_move(p, line, s.x1, s.y1, s.x2, s.y2);
  EXPECT_EQ(v.code, c.code);
  // An allowed move must give an empty refusal text.
  EXPECT_EQ(refusal_text(v.reason, v.castleResult, v.castleBlockReason), c.text);
  EXPECT_EQ(refusal_spoken(v.reason), c.spoken);
  // The silent test must give the same code as the full judgement.
  EXPECT_EQ(test_move_silent(p, line, s.x1, s.y1, s.x2, s.y2), c.code);
  EXPECT_TRUE(p.layers[1] == before) << "the live board must not change";
}

INSTANTIATE_TEST_SUITE_P(Pieces, Legality, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Castling: the five reasons, each with the whole explanation.
std::string castling_text(const std::string& reason) {
  // Each castling refusal shows the same five conditions, followed by the reason for this case.
  return "王车易位条件：（当前不满足）\r\n\r\n"
         "1)王和车都没有动过\r\n"
         "2)王和车之间没有隔子\r\n"
         "3)王没有被攻击\r\n"
         "4)王路过的格子没有被攻击\r\n"
         "5)王到达目的格子没有被攻击\r\n"
         "理由是：\r\n\r\n" +
         reason;
}

struct CastleCase {
  const char* name;
  const char* fen;
  const char* move;
  // Moves are written as four digits, file then rank for each square, so "5161" is e1 to f1.
  std::vector<std::string> line;  // the record's moves from the root
  i16 rootSide;
  i16 code;
  const char* reason;  // "" when allowed
  // 1 when the king's own move forbids castling, 2 when the rook's does, and 0 otherwise.
  i16 blockReason;
};

// In black_moves_first the root side is 2, so moves 2 and 4 are White's: 5152 and 5251 walk the e1
// king out and back, which forbids castling; in black_king_walk_ignored White's moves touch
// neither e1 nor h1.
const CastleCase kCastleCases[] = {
    {"king_side", "4k3/8/8/8/8/8/8/4K2R w K -", "e1g1", {}, 1, 4, "", 0},
    {"queen_side", "4k3/8/8/8/8/8/8/R3K3 w Q -", "e1c1", {}, 1, 4, "", 0},
    {"black_king_side", "4k2r/8/8/8/8/8/8/4K3 b k -", "e8g8", {}, 2, 4, "", 0},
    {"flags_forbid", "4k3/8/8/8/8/8/8/4K2R w Q -", "e1g1", {}, 1, 0, "棋谱记载已经不能", 0},
    {"black_flags_forbid", "r3k3/8/8/8/8/8/8/4K3 b k -", "e8c8", {}, 2, 0, "棋谱记载已经不能", 0},
    {"piece_between", "4k3/8/8/8/8/8/8/4K1NR w K -", "e1g1", {}, 1, 0, "网和车间有隔子", 0},
    {"b1_occupied", "4k3/8/8/8/8/8/8/RN2K3 w Q -", "e1c1", {}, 1, 0, "网和车间有隔子", 0},
    {"passes_attacked_f1", "4kr2/8/8/8/8/8/8/4K2R w K -", "e1g1", {}, 1, 0, "移动线路被攻击", 0},
    {"queen_side_while_f1_attacked", "4kr2/8/8/8/8/8/8/R3K2R w KQ -", "e1c1", {}, 1, 4, "", 0},
    {"king_attacked", "4r1k1/8/8/8/8/8/8/R3K3 w Q -", "e1c1", {}, 1, 0, "移动线路被攻击", 0},
    {"reaches_attacked_g1", "4k1r1/8/8/8/8/8/8/4K2R w K -", "e1g1", {}, 1, 0, "移动线路被攻击", 0},
    {"only_b1_attacked", "1r2k3/8/8/8/8/8/8/R3K3 w Q -", "e1c1", {}, 1, 4, "", 0},
    {"king_went_f1_and_back",
     "4k3/8/8/8/8/8/8/4K2R w K -",
     "e1g1",
     {"5161", "5848", "6151", "4858"},
     1,
     0,
     "王被移动过",
     1},
    {"rook_moved_king_side",
     "4k3/8/8/8/8/8/8/R3K2R w KQ -",
     "e1g1",
     {"8182", "5848", "8281", "4858"},
     1,
     0,
     "车被移动过",
     2},
    {"rook_moved_queen_side_free",
     "4k3/8/8/8/8/8/8/R3K2R w KQ -",
     "e1c1",
     {"8182", "5848", "8281", "4858"},
     1,
     4,
     "",
     0},
    // The root's side decides which moves are White's: here the odd ones are
    // Black's, so the black king's walk does not stop White.
    {"black_moves_first",
     "4k3/8/8/8/8/8/8/4K2R w K -",
     "e1g1",
     {"5848", "5152", "4858", "5251"},
     2,
     0,
     "王被移动过",
     1},
    {"black_king_walk_ignored",
     "4k3/8/8/8/8/8/8/4K2R w K -",
     "e1g1",
     {"5848", "1112", "4858", "1211"},
     2,
     4,
     "",
     0},
};

class Castling : public ::testing::TestWithParam<CastleCase> {};

TEST_P(Castling, GivenRecordLineWhenKingGoesTwoSquaresThenCastlingAllowedOrExplained) {
  const CastleCase& c = GetParam();
  Position p = from_fen(c.fen);
  LineContext line{c.line, c.rootSide};
  const Sq4 s = squares(c.move);
  const MoveVerdict v = judge_move(p, line, s.x1, s.y1, s.x2, s.y2);
  EXPECT_EQ(v.code, c.code);
  if (c.code == 0) {
    EXPECT_EQ(v.reason, Refusal::Castling);
    EXPECT_EQ(refusal_text(v.reason, v.castleResult, v.castleBlockReason), castling_text(c.reason));
    EXPECT_FALSE(refusal_spoken(v.reason));
  }
  // CastleBlockReason is compared even for allowed moves, where it must be 0.
  EXPECT_EQ(p.CastleBlockReason, c.blockReason);
}

INSTANTIATE_TEST_SUITE_P(Reasons, Castling, ::testing::ValuesIn(kCastleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A bishop of the other colour, or a rook of the other colour, on h1 both count as no rook.
TEST(Castling, GivenNoRookOfTheKingsColourOnTheCornerThenCheckCastlingSaysRookLeft) {
  LineContext line;
  Position p = from_fen("4k3/8/8/8/8/8/8/4K2b w K -");
  EXPECT_EQ(check_castling(p, line, 5, 1, 7, 1), kCastleNoRook);
  p = from_fen("4k3/8/8/8/8/8/8/4K2r w K -");
  EXPECT_EQ(check_castling(p, line, 5, 1, 7, 1), kCastleNoRook);
  EXPECT_EQ(refusal_text(Refusal::Castling, kCastleNoRook), castling_text("车离位了大哥"));
}

TEST(Castling, GivenHistoryScanThenFirstHitDecidesAndShortTextsAreSkipped) {
  Position p = from_fen("4k3/8/8/8/8/8/8/R3K2R w KQ -");
  // A short text is skipped; then the rook's move comes before the king's.
  LineContext line{{"51", "5848", "1112", "4858", "5152", "5848"}, 1};
  // With 3 the a1 rook's 1112 comes before the king's 5152, so reason 2; with 7 the h1 rook never
  // moved, so the king's move gives reason 1.
  EXPECT_EQ(castle_history_check(p, line, 3), kCastleHistory);
  EXPECT_EQ(p.CastleBlockReason, 2);
  EXPECT_EQ(castle_history_check(p, line, 7), kCastleHistory);
  EXPECT_EQ(p.CastleBlockReason, 1);
  LineContext clean{{"1112", "5848"}, 1};
  // With neither e1 nor h1 moved, the result is 0 and the earlier reason is reset to 0.
  EXPECT_EQ(castle_history_check(p, clean, 7), 0);
  EXPECT_EQ(p.CastleBlockReason, 0);
}

TEST(EnPassant, GivenDoubleStepThenCaptureOnlyOnTheVeryNextMove) {
  Position p = from_fen("4k3/3p4/8/4P3/8/8/8/4K3 b - -");
  LineContext line;
  apply_move(p, 4, 7, 4, 5, kMoveOrdinary);  // d7-d5
  switch_side(p);
  // The stored square is d5, where the pawn stands, not d6, the square passed over.
  EXPECT_EQ(p.EnPassantX, 4);
  EXPECT_EQ(p.EnPassantY, 5);
  EXPECT_EQ(test_move_silent(p, line, 5, 5, 4, 6), kMoveEnPassant);

  Position later = p;
  apply_move(later, 5, 1, 5, 2, kMoveOrdinary);  // Ke1-e2
  switch_side(later);
  apply_move(later, 5, 8, 5, 7, kMoveOrdinary);  // Ke8-e7
  switch_side(later);
  // After one move by each king, the chance has passed and the capture is refused as an ordinary
  // diagonal pawn move to an empty square.
  const MoveVerdict v = judge_move(later, line, 5, 5, 4, 6);
  EXPECT_EQ(v.code, 0);
  EXPECT_EQ(refusal_text(v.reason), "兵只能前进，不能斜行平走后退的！");
}

TEST(EnPassant, GivenPawnBesideButNoDoubleStepThenNoCapture) {
  // The black pawn came to d5 in single steps: no en passant.
  Position p = from_fen("4k3/8/8/3pP3/8/8/8/4K3 w - -");
  LineContext line;
  EXPECT_EQ(test_move_silent(p, line, 5, 5, 4, 6), 0);
}

}  // namespace
