// Replaying a read game with the rules: every node of every line gets its
// move text and position; a move that cannot be resolved stops its line and
// is never guessed; the non-standard forms of real files resolve.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pgn/fen.h"
#include "pgn/pgn_load.h"
#include "pgn/pgn_resolve.h"

namespace pawnkin {
namespace {

std::string read_fixture(const std::string& name) {
  std::ifstream in(std::string(PAWNKIN_FIXTURES) + "/pgn/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string placement_of_key(const std::string& key) {
  Position p;
  apply_position_key(p, key);
  return fen_placement(p);
}

// The MOV texts along the main line.
std::vector<std::string> main_line_moves(const GameRecord& r) {
  std::vector<std::string> out;
  int n = 1;
  for (;;) {
    const std::vector<int> kids = parse_child_list(r.node(n).ZZ);
    if (kids.empty()) break;
    n = kids.front();
    out.push_back(r.node(n).MOV);
  }
  return out;
}

struct ResolveCase {
  const char* name;
  std::string game;
  std::vector<std::string> moves;  // MOV along the main line; "" = not resolved
  std::string lastPlacement;       // of the last resolved main-line node
};

class ResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveTest, GivenGameWhenResolvedThenMainLineMovesAndPositionAreRight) {
  PgnGame g = pgn_load_game(GetParam().game);
  ASSERT_TRUE(g.ok) << g.message;
  resolve_game(g.record);
  EXPECT_EQ(main_line_moves(g.record), GetParam().moves);
  int last = 1;
  for (int n = 1;;) {
    const std::vector<int> kids = parse_child_list(g.record.node(n).ZZ);
    if (kids.empty() || g.record.node(kids.front()).QIP.empty()) break;
    n = last = kids.front();
  }
  EXPECT_EQ(placement_of_key(g.record.node(last).QIP), GetParam().lastPlacement);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveTest,
    ::testing::Values(
        ResolveCase{"real_file_forms",
                    "[Event \"x\"]\n\n1. e4 d5 2. e5 f5 3. exf6e.p. Nxf6 4. Ng1f3 e7-e6 5. Bb5++ "
                    "c6 6. 0-0 *",
                    {"5254", "4745", "5455", "6765", "5566", "7866", "7163", "5756", "6125", "3736",
                     "5171"},
                    "rnbqkb1r/pp4pp/2p1pn2/1B1p4/8/5N2/PPPP1PPP/RNBQ1RK1"},
        ResolveCase{"long_algebraic_and_over_disambiguated",
                    "[Event \"x\"]\n\n1. e2e4 e7e5 2. Ngf3 Nb8c6 *",
                    {"5254", "5755", "7163", "2836"},
                    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R"},
        // Two knights can go to d2: "Nd2" is ambiguous and is not guessed.
        ResolveCase{"ambiguous_move_stops_the_line",
                    "[Event \"x\"]\n\n1. d4 d5 2. Nf3 Nf6 3. Nd2 e6 *",
                    {"4244", "4745", "7163", "7866", "", ""},
                    "rnbqkb1r/ppp1pppp/5n2/3p4/3P4/5N2/PPP1PPPP/RNBQKB1R"},
        ResolveCase{"illegal_move_stops_the_line",
                    "[Event \"x\"]\n\n1. e4 e5 2. Ke3 Nc6 *",
                    {"5254", "5755", "", ""},
                    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR"},
        ResolveCase{"null_move_is_a_pass",
                    "[Event \"x\"]\n\n1. e4 -- 2. d4 *",
                    {"5254", "1313", "4244"},
                    "rnbqkbnr/pppppppp/8/8/3PP3/8/PPP2PPP/RNBQKBNR"},
        ResolveCase{"promotion_to_knight",
                    "[Event \"x\"]\n[FEN \"8/4P3/8/8/8/8/8/k6K w - - 0 1\"]\n\n1. e8=N+ *",
                    {"57584"},
                    "4N3/8/8/8/8/8/8/k6K"},
        // Without a piece the pawn becomes a queen; a promotion written on a
        // move that is none is not guessed away.
        ResolveCase{"promotion_without_piece_is_a_queen",
                    "[Event \"x\"]\n[FEN \"8/4P3/8/8/8/8/8/k6K w - - 0 1\"]\n\n1. e8 *",
                    {"5758"},
                    "4Q3/8/8/8/8/8/8/k6K"},
        ResolveCase{"promotion_on_an_ordinary_move_stops_the_line",
                    "[Event \"x\"]\n\n1. e4=Q e5 *",
                    {"", ""},
                    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"},
        // A first move for the side that is not to move is refused.
        ResolveCase{"wrong_side_first_move",
                    "[Event \"x\"]\n[FEN \"2q3k1/8/8/5N2/6P1/7K/8/8 w - - 0 1\"]\n\n1... Nxg5 *",
                    {""},
                    "2q3k1/8/8/5N2/6P1/7K/8/8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResolveGame, GivenVariationsThenEveryNodeOfEveryLineIsResolved) {
  PgnGame g = pgn_load_game(read_fixture("variations.pgn"));
  ASSERT_TRUE(g.ok);
  const ResolveStats st = resolve_game(g.record);
  EXPECT_EQ(st.resolved, g.record.NodeCount - 1);
  EXPECT_EQ(st.unresolved + st.unreached, 0);
  // 1. d4 Nf6 2. Nf3 g6, deep in the nested variations.
  for (int s = 2; s <= g.record.NodeCount; ++s) {
    if (g.record.node(s).MOV2 != "g6") continue;
    EXPECT_EQ(g.record.node(s).MOV, "7776");
    EXPECT_EQ(placement_of_key(g.record.node(s).QIP),
              "rnbqkb1r/pppppp1p/5np1/8/3P4/5N2/PPP1PPPP/RNBQKB1R");
  }
}

TEST(ResolveGame, GivenBadMoveInVariationThenOnlyThatLineStops) {
  PgnGame g = pgn_load_game("[Event \"x\"]\n\n1. e4 e5 2. Qh5 (2. Ke3 Nc6 3. d4) 2... Nc6 *");
  ASSERT_TRUE(g.ok);
  const ResolveStats st = resolve_game(g.record);
  EXPECT_EQ(st.resolved, 4);
  EXPECT_EQ(st.unresolved, 1);
  EXPECT_EQ(st.unreached, 2);
}

TEST(ResolveGame, GivenGameFromMove23ThenResolvedFromTheFenPosition) {
  PgnGame g = pgn_load_game(read_fixture("fen_move23.pgn"));
  ASSERT_TRUE(g.ok);
  const ResolveStats st = resolve_game(g.record);
  EXPECT_EQ(st.resolved, g.record.NodeCount - 1);
  EXPECT_EQ(main_line_moves(g.record), (std::vector<std::string>{"5646", "5344", "4656", "5254"}));
}

TEST(PlayMoveText, GivenMalformedOrIllegalTextThenNothingChanges) {
  Position p;
  baizi_ALL(p, 1);
  LineContext line;
  const std::string before = jlbz_XX(p);
  for (const char* bad : {"", "52", "5255", "525x", "9254", "1111", "52545", "5254567"})
    EXPECT_FALSE(play_move_text(p, line, bad)) << bad;
  EXPECT_EQ(jlbz_XX(p), before);
  EXPECT_EQ(p.SideToMove, kWhite);
}

TEST(ResolveGame, GivenRecordWithoutRootPositionThenNothingHappens) {
  GameRecord r;
  EXPECT_EQ(resolve_game(r).resolved, 0);
  r.NodeCount = 1;
  EXPECT_EQ(resolve_game(r).resolved, 0);
}

}  // namespace
}  // namespace pawnkin
