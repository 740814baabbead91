#include <gtest/gtest.h>

#include "pgn/fen.h"
#include "pgn/san.h"

using namespace pawnkin;

namespace {

const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// White knights on b1 and f3, both able to reach d2.
const char* kTwoKnights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
// The same with the f3 knight pinned against the king on h1.
const char* kPinnedKnight = "4k3/8/8/3b4/8/5N2/8/1N5K w - - 0 1";
// White pawns on c4 and e4, a Black pawn on d5.
const char* kPawnCaptures = "4k3/8/8/3p4/2P1P3/8/8/4K3 w - - 0 1";
const char* kPromotion = "3r4/4P3/8/8/8/8/8/k3K3 w - - 0 1";
const char* kBlackCastles = "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1";
// After 1. e4 e5: Black's pawn stands on e5, Black's knight on g8.
const char* kAfterE4E5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2";
// A White queen on e1 where the king would stand, rooks in both corners.
const char* kQueenOnE1 = "4k3/8/8/8/8/8/8/R3Q1KR w - - 0 1";
// Pawns one step from promotion: White on b7, d7 and e7, a Black pawn on b2, pieces to capture.
const char* kPromotions = "r1n2b1k/1P1PP3/8/8/8/8/1p6/R5K1 b - - 0 1";

struct Case {
  const char* name;
  const char* fen;
  const char* san;
  const char* move;  // "" = not resolved
};

const Case kCases[] = {
    // Pawn advances and piece moves from the initial position.
    {"e4", kStart, "e4", "5254"},
    {"e3", kStart, "e3", "5253"},
    {"knight_f3", kStart, "Nf3", "7163"},
    {"knight_c3", kStart, "Nc3", "2133"},
    {"no_pawn_reaches_e5", kStart, "e5", ""},
    {"queen_blocked", kStart, "Qh5", ""},
    {"onto_own_piece", kStart, "Ke2", ""},
    {"black_reply", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "e5", "5755"},
    {"double_step_blocked", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e4", ""},
    // Disambiguation.
    {"knight_by_file_b", kTwoKnights, "Nbd2", "2142"},
    {"knight_by_file_f", kTwoKnights, "Nfd2", "6342"},
    {"knight_by_rank", kTwoKnights, "N1d2", "2142"},
    {"knight_by_square", kTwoKnights, "Nf3d2", "6342"},
    {"knight_ambiguous", kTwoKnights, "Nd2", ""},
    {"knight_capture_mark", kTwoKnights, "Nbxd2", "2142"},
    {"pinned_one_left", kPinnedKnight, "Nd2", "2142"},
    {"wrong_letter_ignored", kPinnedKnight, "Nfd2", "2142"},
    // Pawn captures, written out and abbreviated.
    {"exd5", kPawnCaptures, "exd5", "5445"},
    {"cxd5", kPawnCaptures, "cxd5", "3445"},
    {"ed", kPawnCaptures, "ed", "5445"},
    {"cd", kPawnCaptures, "cd", "3445"},
    {"exd", kPawnCaptures, "exd", "5445"},
    {"no_pawn_on_file", kPawnCaptures, "de", ""},
    {"capture_without_file", kPawnCaptures, "xd5", ""},
    // Promotion.
    {"promote_queen", kPromotion, "e8=Q", "57582"},
    {"promote_rook", kPromotion, "e8=R", "57583"},
    {"promote_knight", kPromotion, "e8=N", "57584"},
    {"promote_bishop", kPromotion, "e8=B", "57585"},
    {"promote_other_letter", kPromotion, "e8=K", "57582"},
    {"promote_nothing_after", kPromotion, "e8=", "57582"},
    {"promote_capturing", kPromotion, "exd8=N", "57484"},
    {"promote_without_equals", kPromotion, "e8Q", "57582"},
    {"promote_lower_case", kPromotion, "e8q", "57582"},
    {"promote_capturing_without_equals", kPromotion, "exd8N", "57484"},
    {"black_promotes_capturing", kPromotions, "bxa1Q", "22112"},
    {"black_promotes_lower_case_knight", kPromotions, "b1n", "22214"},
    // A named from-square must hold a piece of the side to move of the kind named.
    {"long_pawn", kStart, "e2e4", "5254"},
    {"long_knight", kStart, "Ng1f3", "7163"},
    {"long_opponents_pawn", kAfterE4E5, "d7d5", ""},
    {"long_opponents_knight", kAfterE4E5, "Ng8f6", ""},
    {"long_wrong_kind", kStart, "Bg1f3", ""},
    {"long_pawn_letter_missing_for_knight", kStart, "g1f3", ""},
    {"long_empty_square", kAfterE4E5, "e2e4", ""},
    // Castling.
    {"black_short", kBlackCastles, "OO", "5878"},
    {"black_long", kBlackCastles, "OOO", "5838"},
    {"rights_gone", "r3k2r/8/8/8/8/8/8/4K3 b - - 0 1", "OO", ""},
    {"through_attack", "4k3/8/8/8/8/8/5r2/4K2R w K - 0 1", "OO", ""},
    {"queen_on_kings_square_never_castles", kQueenOnE1, "OOO", ""},
    // Texts that resolve to nothing, without harm.
    {"empty", kStart, "", ""},
    {"one_char", kStart, "e", ""},
    {"only_equals", kStart, "=Q", ""},
    {"no_square", kStart, "Nxx", ""},
    {"off_board_rank", kStart, "e9", ""},
    {"utf8_noise", kStart, "兵e4", "5254"},
};

class SanToMove : public ::testing::TestWithParam<Case> {};

TEST_P(SanToMove, GivenSanInPositionThenMoveTextOrEmpty) {
  const Case& c = GetParam();
  Position p;
  RootState root;
  ASSERT_TRUE(load_fen(p, c.fen, &root));
  const BoardLayer before = p.layers[1];
  LineContext line;
  line.rootSide = root.FF;
  EXPECT_EQ(san_to_move(p, line, c.san), c.move);
  EXPECT_EQ(p.layers[1], before) << "the live board must not change";
}

INSTANTIATE_TEST_SUITE_P(Cases, SanToMove, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SanToMove, GivenTheLineShowsTheKingMovedThenCastlingIsNotResolved) {
  Position p;
  ASSERT_TRUE(load_fen(p, kBlackCastles));
  // Black began the line and went Ke8-d8 and back.
  LineContext line{{"5848", "5152", "4858", "5251"}, kBlack};
  EXPECT_EQ(san_to_move(p, line, "OO"), "");
  EXPECT_EQ(san_to_move(p, LineContext{{}, kBlack}, "OO"), "5878");
}

TEST(StripSanMarks, GivenPgnMarksThenTheyAreRemoved) {
  EXPECT_EQ(strip_san_marks("O-O-O+"), "OOO");
  EXPECT_EQ(strip_san_marks("Qxf7#"), "Qxf7");
  EXPECT_EQ(strip_san_marks("e8=Q*"), "e8=Q");
}

}  // namespace
