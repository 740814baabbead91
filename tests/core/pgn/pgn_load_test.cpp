// Building the record of one game: nodes, their order (main line first), where
// variations branch off, the root from SetUp/FEN, refusals, and damaged input.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "pgn/pgn_load.h"

namespace pawnkin {
namespace {

std::string read_fixture(const std::string& name) {
  std::ifstream in(std::string(PAWNKIN_FIXTURES) + "/pgn/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The record written back as PGN-like text: the main move, then the
// alternatives to it in parentheses, then the main line goes on.
std::string line_text(const GameRecord& r, int node) {
  std::string s;
  for (int guard = 0; guard < 100000; ++guard) {
    const std::vector<int> kids = parse_child_list(r.node(node).ZZ);
    if (kids.empty()) break;
    s += (s.empty() ? "" : " ") + r.node(kids[0]).MOV2;
    for (std::size_t i = 1; i < kids.size(); ++i) {
      const std::string rest = line_text(r, kids[i]);
      s += " (" + r.node(kids[i]).MOV2 + (rest.empty() ? "" : " " + rest) + ")";
    }
    node = kids[0];
  }
  return s;
}

std::string tree_of(const std::string& gameText) {
  PgnGame g = pgn_load_game(gameText);
  EXPECT_TRUE(g.ok) << g.message;
  return line_text(g.record, 1);
}

struct TreeCase {
  const char* name;
  std::string movetext;
  std::string tree;
};

class TreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreeTest, GivenMovetextWhenLoadedThenRecordTreeMatches) {
  EXPECT_EQ(tree_of("[Event \"t\"]\n\n" + GetParam().movetext), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeTest,
    ::testing::Values(
        TreeCase{"chain", "1. e4 e5 2. Nf3 Nc6 1-0", "e4 e5 Nf3 Nc6"},
        TreeCase{"comment_between_moves", "1. e4 {a fine move} e5 2. Nf3", "e4 e5 Nf3"},
        TreeCase{"variation_after_white", "1. e4 (1. d4 d5) e5", "e4 (d4 d5) e5"},
        TreeCase{"variation_after_black", "1. e4 e5 (1... c5 2. Nf3) 2. Nf3", "e4 e5 (c5 Nf3) Nf3"},
        TreeCase{"white_alternative_written_after_blacks_move", "1. e4 e5 (1. d4 d5) 2. Nf3",
                 "e4 (d4 d5) e5 Nf3"},
        TreeCase{"two_variations_in_a_row", "1. e4 (1. d4) (1. c4) e5", "e4 (d4) (c4) e5"},
        TreeCase{"nested", "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5) 2... d6) 2. Nf3",
                 "e4 e5 (c5 Nf3 (c3 d5) d6) Nf3"},
        // A variation numbered beyond the move before it continues from there.
        TreeCase{"variation_with_later_number", "1. e4 e5 2. Nf3 (3. Bb5 a6) 2... Nc6 3. Bc4",
                 "e4 e5 Nf3 Nc6 Bc4 (Bb5 a6)"},
        TreeCase{"variation_numbered_beyond_the_line", "1. e4 e5 (7. Bb5) 2. Nf3", "e4 e5 Nf3"},
        TreeCase{"variation_starting_at_next_move", "1. e4 e5 (2. Nf3 Nc6) 2. Bc4",
                 "e4 e5 Bc4 (Nf3 Nc6)"},
        TreeCase{"variation_without_number", "1. e4 e5 2. Nf3 (Bc4 Nf6) Nc6",
                 "e4 e5 Nf3 (Bc4 Nf6) Nc6"},
        TreeCase{"variation_before_first_move_number", "(1. d4) 1. e4 e5", "e4 e5"},
        // More than two moves between numbers are still one node each.
        TreeCase{"missing_numbers", "1. e4 e5 Nf3 Nc6 3. Bb5", "e4 e5 Nf3 Nc6 Bb5"},
        TreeCase{"null_move_and_odd_forms", "1. e2-e4 -- 2. 0-0 exd6e.p. 3. Ng1f3++",
                 "e2e4 -- OO exd6 Ng1f3"},
        TreeCase{"no_movetext", "*", ""},
        TreeCase{"lone_marks_and_dots", "1. e4 e5 2. Nf3 e.p. Nc6 3. Bb5 + (3. Bc4) a6 4. ... Ba4",
                 "e4 e5 Nf3 Nc6 Bb5 (Bc4) a6 Ba4"}),
    [](const auto& info) { return std::string(info.param.name); });

// The main line read alone is the record's: the first child of each node.
std::vector<std::string> record_main_line(const std::string& gameText) {
  const PgnGame g = pgn_load_game(gameText);
  std::vector<std::string> out;
  for (int n = first_child(g.record, 1); n != 0; n = first_child(g.record, n))
    out.push_back(g.record.node(n).MOV2);
  return out;
}

TEST_P(TreeTest, GivenMovetextWhenMainLineReadAloneThenItIsTheRecordsMainLine) {
  const std::string text = "[Event \"t\"]\n\n" + GetParam().movetext;
  const PgnMainLine m = pgn_main_line(text);
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(m.moves, record_main_line(text));
  EXPECT_EQ(m.variations, GetParam().movetext.find('(') != std::string::npos);
  // Read up to its first moves: the same line, as far as it was kept, and
  // the same counts when it was not cut.
  for (std::size_t enough = 1; enough <= 3; ++enough) {
    const PgnMainLine cut = pgn_main_line(text, enough);
    ASSERT_TRUE(cut.ok);
    const std::size_t kept = std::min(enough, m.moves.size());
    EXPECT_EQ(cut.moves, std::vector<std::string>(m.moves.begin(), m.moves.begin() + kept))
        << enough;
    EXPECT_EQ(cut.cut, m.moves.size() >= enough) << enough;
    if (cut.cut) continue;
    EXPECT_EQ(cut.allMoves, m.allMoves) << enough;
    EXPECT_EQ(cut.variations, m.variations) << enough;
    EXPECT_EQ(cut.continued, m.continued) << enough;
  }
}

// A variation below the last move written goes on from there in the record:
// the main line as written is only the start of the record's.
TEST(LoadMainLine, GivenVariationBelowTheLastMoveThenTheRecordsLineGoesOn) {
  for (const char* movetext : {"1. e4 (1... e5 2. Nf3)", "1.(e4 e5 2. Nf3"}) {
    const std::string text = std::string("[Event \"x\"]\n\n") + movetext;
    const PgnMainLine m = pgn_main_line(text);
    ASSERT_TRUE(m.ok);
    const std::vector<std::string> rec = record_main_line(text);
    ASSERT_LE(m.moves.size(), rec.size()) << movetext;
    EXPECT_TRUE(std::equal(m.moves.begin(), m.moves.end(), rec.begin())) << movetext;
    EXPECT_EQ(rec.back(), "Nf3") << movetext;
  }
}

// Whether a variation may continue the line is told exactly enough: where it
// says no, the record's main line is the one written.
TEST(LoadMainLine, GivenVariationsThenContinuedOnlyWhereOneHangsBelowTheLastMove) {
  struct Case {
    const char* movetext;
    bool continued;
  };
  for (const Case& c : {
           Case{"1. e4 e5 2. Nf3 (2. Bc4) 2... Nc6 (2... d6) 1-0", false},
           Case{"1. e4 e5 2. Nf3 (2... Nc6 3. Bb5)", true},  // Black's reply to the last move
           Case{"1. e4 (3. Nf3) e5 2. Nf3", false},          // numbered past the line: skipped
           Case{"1. e4 (2... Nc6) e5 2. Nf3", true},         // found further along the line
           Case{"1. e4 e5 2. Nf3 ((2. Bc4 Nc6 3. Qh5) 2. d4)", false},
           Case{"1. e4 e5 2. Nf3 ({note} 2... Nc6)", true},  // a comment before the number
           Case{"1. e4 e5 2. Nf3 (Nc3)", false},             // no number: beside the last move
           Case{"1. (d4 d5) *", true},                       // no move of its own before it
       }) {
    const std::string text = std::string("[Event \"x\"]\n\n") + c.movetext;
    const PgnMainLine m = pgn_main_line(text);
    ASSERT_TRUE(m.ok) << c.movetext;
    EXPECT_EQ(m.continued, c.continued) << c.movetext;
    const std::vector<std::string> rec = record_main_line(text);
    if (c.continued)
      EXPECT_GT(rec.size(), m.moves.size()) << c.movetext;
    else
      EXPECT_EQ(rec, m.moves) << c.movetext;
  }
}

TEST(LoadMainLine, GivenDamagedOrRefusedGamesThenAsTheRecordOrLeftToIt) {
  for (const std::string& text :
       {read_fixture("broken_braces.pgn"), std::string("[Event \"x\"]\n\n1. e4 (1. d4 d5 2. c4"),
        std::string("[Event \"x\"]\n\n1. e4 e5 (2. Nf3 1-0) 2. Bc4 0-1 3. Qh5")}) {
    const PgnMainLine m = pgn_main_line(text);
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.moves, record_main_line(text)) << text;
  }
  // Left to the record: set-up positions, other variants, games that may be too large.
  std::string huge = "[Event \"x\"]\n\n1. Nf3";
  for (int k = 0; k < kMaxPgnNodes; ++k) huge += " Nc3";
  for (const std::string& text :
       {std::string(
            "[Event \"x\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n\n1. e3"),
        std::string("[Event \"x\"]\n[Variant \"Chess960\"]\n\n1. e4"), huge}) {
    EXPECT_FALSE(pgn_main_line(text).ok) << text.substr(0, 60);
    EXPECT_FALSE(pgn_main_line(text, 2).ok) << text.substr(0, 60);  // the rest counted
  }
}

TEST(LoadMoves, GivenSimpleGameThenNodesCarryParentChildrenLabelsAndLevels) {
  PgnGame g = pgn_load_game("[Event \"x\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n");
  ASSERT_TRUE(g.ok);
  const GameRecord& r = g.record;
  ASSERT_EQ(r.NodeCount, 5);
  const char* san[] = {"", "", "e4", "e5", "Nf3", "Nc6"};
  const char* label[] = {"", "", "1", "1", "2", "2"};
  for (int s = 2; s <= 5; ++s) {
    EXPECT_EQ(r.node(s).MOV2, san[s]);
    EXPECT_EQ(r.node(s).Label, label[s]);
    EXPECT_EQ(r.node(s).FF, s - 1);
    EXPECT_EQ(r.node(s).Level, s);
    EXPECT_EQ(r.node(s).ZZ, s < 5 ? std::to_string(s + 1) + "," : "");
    EXPECT_TRUE(r.node(s).MOV.empty() && r.node(s).QIP.empty() && r.node(s).ImportText.empty());
  }
  EXPECT_EQ(r.node(1).ZZ, "2,");
  EXPECT_EQ(r.node(0).MOV2, "PGN");
  EXPECT_EQ(r.node(0).QIP, "[Event \"x\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n");
}

TEST(LoadMoves, GivenVariationsFixtureThenMainLinesComeFirstAtEveryNode) {
  EXPECT_EQ(tree_of(read_fixture("variations.pgn")),
            "e4 (d4 d5 (Nf6 c4 (Nf3 g6) e6) c4) e5 (c5 Nf3 (Nc3 Nc6) d6) Nf3 Nc6 Bb5");
}

TEST(LoadMoves, GivenAsIsTextThenWholeTextIsMovetext) {
  GameRecord r;
  r.NodeCount = 1;
  r.node(1).Level = 1;
  const PgnMovesRead read = pgn_load_moves(r, "1. d4 Nf6 2. c4", true);
  EXPECT_EQ(read.moves, 3);
  EXPECT_EQ(line_text(r, 1), "d4 Nf6 c4");
}

struct RootCase {
  const char* name;
  std::string tags;
  std::string qip;  // root position key
  i16 ff;
  std::string mov, mov2;
};

TEST(LoadGame, GivenSetUpAndFenTagsThenRootIsThatPosition) {
  Position initial;
  baizi_ALL(initial, 1);
  const std::string initialKey = jlbz_XX(initial);
  const RootCase cases[] = {
      {"no_tags", "", initialKey, 1, "00", "1111"},
      // Black pawn d5, White pawn e5, kings e1 and e8; en passant on d6 is kept as the pawn's
      // square d5.
      {"setup_and_fen", "[SetUp \"1\"]\n[FEN \"4k3/8/8/3pP3/8/8/8/4K3 w k d6 0 40\"]\n",
       "4526,5111,5516,5821,", 1, "45", "0010"},
      {"fen_without_setup", "[FEN \"4k3/8/8/8/8/8/8/4K3 b - - 0 1\"]\n", "5111,5821,", 2, "00",
       "0000"},
      {"setup_zero_without_fen", "[SetUp \"0\"]\n", initialKey, 1, "00", "1111"},
  };
  for (const RootCase& c : cases) {
    PgnGame g = pgn_load_game("[Event \"x\"]\n" + c.tags + "\n*\n");
    ASSERT_TRUE(g.ok) << c.name;
    const RecordNode& root = g.record.node(1);
    EXPECT_EQ(root.QIP, c.qip) << c.name;
    EXPECT_EQ(root.FF, c.ff) << c.name;
    EXPECT_EQ(root.MOV, c.mov) << c.name;
    EXPECT_EQ(root.MOV2, c.mov2) << c.name;
    EXPECT_EQ(root.Level, 1) << c.name;
    EXPECT_EQ(g.record.NodeCount, 1) << c.name;
    EXPECT_EQ(jlbz_XX(g.start), c.qip) << c.name;
  }
}

TEST(LoadGame, GivenGameFromMove23ThenMovesReadWithTheirNumbers) {
  PgnGame g = pgn_load_game(read_fixture("fen_move23.pgn"));
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(line_text(g.record, 1), "Kd6 Kd4 (Kf4 Ke6) Ke6 e4");
  EXPECT_EQ(g.record.node(1).FF, 2);
  const GameRecord& r = g.record;
  std::vector<std::string> labels;
  for (int s = 2; s <= r.NodeCount; ++s) labels.push_back(r.node(s).MOV2 + "@" + r.node(s).Label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Kd6@23", "Kd4@24", "Ke6@24", "e4@25", "Kf4@24", "Ke6@24"}));
}

TEST(LoadGame, GivenOtherVariantsOrBadFenThenRefusedWithMessage) {
  PgnGame g = pgn_load_game(read_fixture("chess960.pgn"));
  EXPECT_FALSE(g.ok);
  EXPECT_EQ(g.message, kChess960Message);
  EXPECT_EQ(g.record.NodeCount, kNoRecord);

  g = pgn_load_game(
      "[Event \"x\"]\n[FEN \"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]\n\n1. e4 "
      "*");
  EXPECT_FALSE(g.ok);
  EXPECT_EQ(g.message, kBadFenMessage);

  // Positions a set-up refuses are refused with the set-up's reasons.
  g = pgn_load_game("[SetUp \"1\"]\n[FEN \"8/8/8/8/8/8/PPPP4/8 w - - 0 1\"]\n\n1. a4 *");
  EXPECT_FALSE(g.ok);
  EXPECT_EQ(g.message, std::string(kBadFenMessage) + "\r\n国不可一日无王！\r\n国不可一日无王！");
  g = pgn_load_game(
      "[SetUp \"1\"]\n[FEN \"KKKKKKKK/KKKKKKKK/8/8/8/8/8/7k w - - 0 1\"]\n\n1. Ka7 *");
  EXPECT_FALSE(g.ok);
  EXPECT_EQ(g.message, std::string(kBadFenMessage) + "\r\n一国两王天下乱！");
}

// Damaged input gives a partial record and a note, never a crash or a hang.
TEST(LoadGame, GivenBrokenBracesThenMovesBeforeTheDamageAreRead) {
  PgnGame g = pgn_load_game(read_fixture("broken_braces.pgn"));
  ASSERT_TRUE(g.ok);
  EXPECT_TRUE(g.read.unclosedComment);
  EXPECT_EQ(line_text(g.record, 1), "e4 e5 (c5) (e6 d4 Nf3)");
}

TEST(LoadGame, GivenLimitsExceededThenLongLinesWholeVariationsSkippedHugeGamesRefused) {
  // A line longer than 200 moves is read whole.
  std::string longGame = "[Event \"x\"]\n\n";
  for (int m = 1; m <= 230; ++m)
    longGame += std::to_string(m) + ". Nf3 Nf6 " + std::to_string(m) + "... Ng1 ";
  PgnGame g = pgn_load_game(longGame);
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.record.NodeCount, 1 + 230 * 3);

  // At most 20 variations branch off at one node.
  std::string wide = "[Event \"x\"]\n\n1. e4";
  for (int i = 0; i < 25; ++i) wide += " (1. d4)";
  g = pgn_load_game(wide);
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(parse_child_list(g.record.node(1).ZZ).size(), 1u + kMaxVariationsAtNode);
  EXPECT_EQ(g.read.skippedVariations, 5);

  // Slot numbers are 16-bit: a game with more nodes than the limit is refused.
  std::string huge = "[Event \"x\"]\n\n";
  for (int m = 1; m <= 200; ++m) {
    huge += std::to_string(m) + ". Nf3 (" + std::to_string(m) + ".";
    for (int k = 0; k < 300; ++k) huge += " Nc3";
    huge += ") " + std::to_string(m) + "... Ng1 ";
  }
  g = pgn_load_game(huge);
  EXPECT_FALSE(g.ok);
  EXPECT_EQ(g.message, kTooLargeMessage);
}

// A game's record holds only the slots it uses; opened in the window it grows
// like any other record when the user adds a move.
TEST(LoadGame, GivenLoadedGameWhenNodesAreAddedThenTheRecordGrows) {
  PgnGame g = pgn_load_game("[Event \"x\"]\n\n1. e4 e5 2. Nf3 *");
  ASSERT_TRUE(g.ok);
  GameRecord& r = g.record;
  ASSERT_EQ(r.NodeCount, 4);
  EXPECT_EQ(r.node(0).MOV2, "PGN");
  for (int want = 5; want <= 600; ++want) {
    const int slot = allocate_node(r);
    ASSERT_EQ(slot, want);
    r.node(slot).MOV = "5254";
  }
  EXPECT_GE(int(r.slots.size()), r.NodeCapacity + 1);
  EXPECT_GE(r.NodeCapacity, r.NodeCount);
  EXPECT_EQ(r.node(4).MOV2, "Nf3");
}

TEST(LoadGame, GivenAbsurdNumbersAndNestingThenNoCrash) {
  PgnGame g = pgn_load_game(
      "[Event \"x\"]\n\n99999999999999999999. e4 (1. d4) (99999999999999999999... c5) e5");
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(line_text(g.record, 1), "e4 (d4) e5 (c5)");
  EXPECT_EQ(g.record.node(2).Label, "1000000000");

  std::string deep = "[Event \"x\"]\n\n1. e4 ";
  for (int i = 0; i < 100000; ++i) deep += "(";
  deep += "1. d4";
  g = pgn_load_game(deep);
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.record.node(2).MOV2, "e4");

  // One line of 10 MB: noise that is read as one unresolvable move, or a
  // comment that never closes.
  std::string noise(10 << 20, 'x');
  g = pgn_load_game("[Event \"x\"]\n\n1. e4 " + noise);
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.record.NodeCount, 3);
  noise[0] = '{';
  g = pgn_load_game("[Event \"x\"]\n\n1. e4 " + noise);
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.record.NodeCount, 2);
}

}  // namespace
}  // namespace pawnkin
