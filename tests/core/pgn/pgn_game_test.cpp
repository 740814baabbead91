// One game's text taken apart: the tag section, and the movetext as the reader
// sees it after comments, marks and results are gone and moves are made into
// the SAN the resolver reads.
#include <gtest/gtest.h>

#include "pgn/pgn_game.h"

namespace pawnkin {
namespace {

// Covers escaped quotes and backslashes, brackets inside a value, two tags on one line, and a
// bracketed text inside a comment that must not be read as a tag.
TEST(PgnTags, GivenTagSectionWhenReadThenValuesWithEscapesUndone) {
  const std::string game =
      "[Event \"Rapid [blitz] \\\"final\\\"\"]\n[Site \"C:\\\\games\"]\n[White \"Zhang\"] [Black "
      "\"Li\"]\n"
      "[Result \"1-0\"]\n[FEN \"8/8/8/8/8/8/8/K6k w - - 0 1\"]\n[SetUp \"1\"]\n[Variant "
      "\"Standard\"]\n"
      "\n{ [White \"not a tag\"] } 1. e4 1-0\n";
  const PgnTags t = pgn_read_tags(game);
  EXPECT_EQ(t.Event, "Rapid [blitz] \"final\"");
  EXPECT_EQ(t.Site, "C:\\games");
  EXPECT_EQ(t.White, "Zhang");
  EXPECT_EQ(t.Black, "Li");
  EXPECT_EQ(t.Result, "1-0");
  EXPECT_EQ(t.FEN, "8/8/8/8/8/8/8/K6k w - - 0 1");
  EXPECT_EQ(t.SetUp, "1");
  EXPECT_EQ(t.Variant, "Standard");
  // A tag the game does not have reads as an empty string.
  EXPECT_EQ(t.Date, "");
  // Movetext starts right after the last tag's closing bracket, so it begins with the line breaks
  // that follow it.
  EXPECT_EQ(game.substr(pgn_movetext_start(game)), "\n\n{ [White \"not a tag\"] } 1. e4 1-0\n");
  std::size_t start = 0;
  // The optional out-parameter gives the same start offset as pgn_movetext_start.
  pgn_read_tags(game, &start);
  EXPECT_EQ(start, pgn_movetext_start(game));
  EXPECT_EQ(pgn_tag_value(game, "White"), "Zhang");
  EXPECT_EQ(pgn_tag_value(game, "ECO"), "");
}

// Malformed tags end reading without throwing: an unclosed quote runs to the end of the text, and
// a missing bracket ends the value at its closing quote.
TEST(PgnTags, GivenBrokenTagsThenReadingStopsWithoutHarm) {
  EXPECT_EQ(pgn_tag_value("[White \"open to the end", "White"), "open to the end");
  EXPECT_EQ(pgn_tag_value("[White \"A\"\n1. e4", "White"), "A");
  EXPECT_EQ(pgn_tag_value("[\"no name\"]", "White"), "");
  // With no tag section the movetext starts at offset 0.
  EXPECT_EQ(pgn_movetext_start("1. e4 e5"), 0u);
}

struct CleanCase {
  // Used as the test name by the lambda at the end of the instantiation, so it must be a valid
  // gtest name: letters, digits and underscores.
  const char* name;
  std::string game;
  std::string clean;
};

class CleanTextTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanTextTest, GivenMovetextWhenCleanedThenOnlyNumbersMovesAndBracketsRemain) {
  EXPECT_EQ(pgn_clean_text(GetParam().game), GetParam().clean);
}

// Cleaned text keeps only move numbers, written as "N." or "N...", moves and spaced parentheses;
// castling becomes OO or OOO, promotions get "=" and an upper-case piece, and null moves become
// "--".
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanTextTest,
    ::testing::Values(
        CleanCase{"plain", "[Event \"x\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n", "1. e4 e5 2. Nf3 Nc6"},
        // The last move keeps every character, with or without a line break after it.
        CleanCase{"last_move_without_result_or_break", "1. e4 e5 2. Nf3 Nc6",
                  "1. e4 e5 2. Nf3 Nc6"},
        CleanCase{"comments_of_both_kinds",
                  "1. e4 {best by test} e5 ; a remark\n2. Nf3 {a\nlong\ncomment} Nc6 *",
                  "1. e4 e5 2. Nf3 Nc6"},
        CleanCase{"result_inside_comment_ends_nothing", "1. e4 {1-0 would be premature} e5 0-1",
                  "1. e4 e5"},
        CleanCase{"nags_and_marks", "1. e4! $1 e5?! 2. Nf3!! Nc6?? $14 3. Bb5 !? a6",
                  "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6"},
        CleanCase{"checks_and_mates", "1. f3 e5 2. g4 Qh4# 3. Kf2++ Qxe1+",
                  "1. f3 e5 2. g4 Qh4 3. Kf2 Qxe1"},
        CleanCase{"castling_letters_and_zeros", "1. O-O O-O-O 2. 0-0 0-0-0+ 3. o-o",
                  "1. OO OOO 2. OO OOO 3. OO"},
        CleanCase{"en_passant_suffix", "1. exd6e.p. exf3 e.p. 2. dxc6ep", "1. exd6 exf3 2. dxc6"},
        CleanCase{"long_algebraic", "1. e2-e4 e7e5 2. Ng1-f3 Nb8c6 3. e7e8q",
                  "1. e2e4 e7e5 2. Ng1f3 Nb8c6 3. e7e8=Q"},
        CleanCase{"promotion_letter_case", "1. e8=q+ exd1=N#", "1. e8=Q exd1=N"},
        CleanCase{"null_move", "1. e4 -- 2. d4 Z0", "1. e4 -- 2. d4 --"},
        // Evaluation and novelty marks written as words between the moves.
        CleanCase{"evaluation_words",
                  "1. e4 += e5 =+ 2. Nf3 = Nc6 N 3. Bb5 +- a6 -+ 4. Ba4 ∞ Nf6 ± 5. OO =/∞ TN",
                  "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. OO"},
        CleanCase{"numbers_glued_and_ellipsis", "1.e4 1...e5 2.Nf3 2\u2026Nc6 3. ... a6",
                  "1. e4 1... e5 2. Nf3 2... Nc6 3... a6"},
        CleanCase{"half_point_result", "1. e4 e5 1/2", "1. e4 e5"},
        CleanCase{"star_result_then_garbage", "1. e4 * 2. garbage", "1. e4"},
        // The movetext starts at its first move-number marker, whatever the number.
        CleanCase{"set_up_game_from_move_23", "[FEN \"x\"]\n\n{Black to move} 23... Kd6 24. Kd4 *",
                  "23... Kd6 24. Kd4"},
        CleanCase{"words_before_first_number_dropped", "Round 3 notes: 1. e4", "1. e4"},
        CleanCase{"variations", "1. e4 (1. d4 d5) e5 (1... c5 {Sicilian} 2. Nf3) 2. Nf3 1-0",
                  "1. e4 ( 1. d4 d5 ) e5 ( 1... c5 2. Nf3 ) 2. Nf3"},
        CleanCase{"results_inside_variations_dropped", "1. e4 (1. f3 e5 2. g4 Qh4# 0-1) e5 1-0",
                  "1. e4 ( 1. f3 e5 2. g4 Qh4 ) e5"},
        CleanCase{"unclosed_comment_is_comment_to_the_end", "1. e4 e5 {never closed 2. Nf3 Nc6",
                  "1. e4 e5"},
        CleanCase{"unbalanced_closing_parenthesis_ignored", "1. e4 ) e5 ) 2. Nf3",
                  "1. e4 e5 2. Nf3"},
        CleanCase{"next_games_tags_end_the_movetext", "1. e4 e5\n\n[White \"X\"]\n\n1. c4 *",
                  "1. e4 e5"},
        CleanCase{"figurines", "1. e4 e5 2. \u2658f3 \u265Ec6", "1. e4 e5 2. Nf3 Nc6"},
        CleanCase{"absurd_move_number_capped", "99999999999999999999. e4", "1000000000. e4"},
        CleanCase{"no_move_number_no_movetext", "e4 e5 Nf3", ""},
        CleanCase{"escape_line", "% a line for software\n1. e4", "1. e4"}),
    [](const auto& info) { return std::string(info.param.name); });

// Single tokens: disambiguation letters stay, a lone "e.p." or "+" becomes empty, and a promotion
// without "=" is left as written.
TEST(CleanMove, GivenOddTokensThenNothingOfAMoveIsLostAndNothingInvented) {
  EXPECT_EQ(pgn_clean_move("Nge7"), "Nge7");
  EXPECT_EQ(pgn_clean_move("e.p."), "");
  EXPECT_EQ(pgn_clean_move("+"), "");
  EXPECT_EQ(pgn_clean_move("e8Q"), "e8Q");  // the resolver reads the promotion
  // Spaces, tab, DEL and every non-ASCII byte are dropped, so the three bytes of 中 go and "abc"
  // remains.
  EXPECT_EQ(pgn_keep_printable(" a\tb\x7f"
                               "c\xE4\xB8\xAD"),
            "abc");
  EXPECT_EQ(trim_spaces("  e4 e5  "), "e4 e5");
}

// Tokens up to a main-line move, the rest counted only where it could hold
// `tooMany` moves: a rest that does is always counted, and counted exactly.
TEST(TokenizeMain, GivenRestThatCouldMakeTooManyMovesThenCountedElseLeft) {
  // The texts cover a first move without a number, variations, comments, null moves, lone marks
  // and moves after the result.
  for (const std::string text :
       {"1. e4 e5 2. Nf3 Nc6 3. Bb5", "1.a b c d e f g h i j", "e4 1. d4 (1. c4 c5 2. Nc3) d5 Nf3",
        "1. e4 {a b c d e f} e5 (1... c5 {x y z} 2. Nf3) 2. -- e.p. Nf3 + 0-1 Nc3"}) {
    std::size_t total = 0;
    // The full token list gives the true number of moves each text holds.
    for (const PgnToken& t : pgn_tokenize(text)) total += t.kind == PgnTokenKind::Move;
    for (std::size_t main = 1; main <= 3; ++main)
      for (const std::size_t tooMany : {total, total + 1, total + 1000}) {
        PgnTokenTail tail;
        const std::vector<PgnToken> kept = pgn_tokenize_main(text, main, tooMany, tail);
        std::size_t made = 0;
        for (const PgnToken& t : kept) made += t.kind == PgnTokenKind::Move;
        const std::string at =
            text + " / " + std::to_string(main) + " / " + std::to_string(tooMany);
        // An uncut read must hold every move of the text.
        if (!tail.cut) {
          EXPECT_EQ(made, total) << at;
          continue;
        }
        // When tooMany equals the total the rest could reach it, so it must be counted; with 1000
        // more it cannot, so it must not be.
        if (tooMany == total) EXPECT_TRUE(tail.counted) << at;
        if (tooMany == total + 1000) EXPECT_FALSE(tail.counted) << at;
        // For example, "1. e4 e5 2. Nf3 Nc6 3. Bb5" holds 5 moves; with main 1 and tooMany 5, the
        // kept moves and the counted rest add up to 5.
        if (tail.counted) EXPECT_EQ(made + tail.moves, total) << at;
      }
  }
}

TEST(Refusal, GivenVariantTagThenOnlyNonStandardChessIsRefused) {
  // Only Variant is set, so the refusal depends on that tag alone.
  auto refusal = [](const char* variant) {
    PgnTags t;
    t.Variant = variant;
    return pgn_refusal(t);
  };
  // Chess960 is matched across its spellings, letter case and spaces, and gets its own message.
  EXPECT_EQ(refusal("Chess960"), std::string(kChess960Message));
  EXPECT_EQ(refusal("chess 960"), std::string(kChess960Message));
  EXPECT_EQ(refusal("Fischerandom"), std::string(kChess960Message));
  // Any other named variant gets the general variant message.
  EXPECT_EQ(refusal("Crazyhouse"), std::string(kVariantMessage));
  EXPECT_EQ(refusal("King of the Hill"), std::string(kVariantMessage));
  // "Standard", "From Position" and an empty tag are all accepted.
  EXPECT_EQ(refusal("Standard"), std::nullopt);
  EXPECT_EQ(refusal("From Position"), std::nullopt);
  EXPECT_EQ(refusal(""), std::nullopt);
  // Pins the exact wording the user sees when a Chess960 game is refused.
  EXPECT_EQ(std::string(kChess960Message),
            "这盘棋是Chess960（菲舍尔任意制象棋），开局摆法和王车易位都和标准国际象棋不同，本程序不"
            "能打开它。");
}

}  // namespace
}  // namespace pawnkin
