/*
 * Tests turning a game record back into PGN text and the pieces around it. Fixture games are cut
 * apart with cut_pgn_games, read with import_game, written with export_pgn_game and read again,
 * and the two trees are compared through tree_dump. Other tests check three things: where comment
 * names, marks and clocks land in a node's MC, SM and BJ; how move_san writes moves and
 * san_to_move reads them back; and what export does with reference nodes, set-up nodes and illegal
 * moves, counting what it drops in leftOut. A last test checks that write_text_file keeps the old
 * file when its final rename fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pgn/fen.h"
#include "pgn/pgn_comment.h"
#include "pgn/pgn_cut.h"
#include "pgn/pgn_export.h"
#include "pgn/pgn_load.h"
#include "pgn/pgn_resolve.h"
#include "pgn/san.h"
#include "pgn_round_trip.h"
#include "record/record_edit.h"
#include "shell/safe_file.h"

using namespace pawnkin;

namespace {

// Reads in binary mode so CR LF pairs and multi-byte text reach the code unchanged; a file that
// cannot be opened gives an empty string, not an error.
std::string read_fixture(const std::string& name) {
  std::ifstream in(std::string(PAWNKIN_FIXTURES) + "/pgn/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PgnExport,
     GivenFixtureGames_WhenExportedAndReadAgain_ThenTheTreeIsTheSameAndTheTextAFixedPoint) {
  // Two checks per game: the tree survives one export and import with nothing left out, and a
  // second export gives the same text byte for byte.
  for (const std::string& game : cut_pgn_games(read_fixture("export_round_trip.pgn"))) {
    const GameRecord first = import_game(game);
    const PgnExport out = export_pgn_game(first, "t");
    EXPECT_EQ(out.leftOut, 0);
    const GameRecord second = import_game(out.text);
    EXPECT_EQ(tree_dump(second), tree_dump(first)) << out.text;
    EXPECT_EQ(export_pgn_game(second, "t").text, out.text);
  }
}

TEST(PgnExport, GivenCommentsWithNamesMarksAndClocks_WhenRead_ThenTheyLandInTheNodes) {
  const GameRecord r = import_game(cut_pgn_games(read_fixture("export_round_trip.pgn")).front());
  EXPECT_EQ(r.node(1).MC, "（开局）");
  EXPECT_EQ(r.node(1).SM, "双方走中心兵");
  // Node 1 is the root, so its comment is the one before the first move; e4 is the root's first
  // child.
  const int e4 = children_of(r, 1).front();
  EXPECT_EQ(r.node(e4).SM, "");  // the clock is dropped
  // First child of e4's first child, which is White's second main-line move.
  const int nf3 = children_of(r, children_of(r, e4).front()).front();
  EXPECT_EQ(r.node(nf3).MC, "（王翼马）");
  EXPECT_EQ(r.node(nf3).SM, "攻击e5\n兵");
  // d5 green; e5 red, then the green arrow's head; the arrow of the move itself is no mark.
  EXPECT_EQ(r.node(nf3).BJ, "<PDF>45⊙55⊙<PDE>");
}

TEST(PgnExport, GivenAnExportedGame_ThenTagsMovesAndCommentsAreWrittenAsPgn) {
  // The last game in the fixture, with a FEN start, promotions, castling and variations.
  const GameRecord r = import_game(cut_pgn_games(read_fixture("export_round_trip.pgn")).back());
  const std::string text = export_pgn_game(r, "残局 \"1\"").text;
  // The quotes in the event name come out backslash-escaped inside the tag value.
  EXPECT_NE(text.find("[Event \"残局 \\\"1\\\"\"]\n"), std::string::npos);
  EXPECT_NE(text.find("[SetUp \"1\"]\n[FEN \"4k3/1P6/8/8/5p2/8/4P3/R3K2R w KQ - 0 1\"]\n"),
            std::string::npos);
  std::string flat = text;
  // Line breaks become spaces so the matches below do not depend on where the exporter wraps
  // lines.
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  EXPECT_NE(
      flat.find("1. e4 {[%cal Re2e4]} 1... fxe3 {[%cal Rf4e3]} 2. b8=N {[%cal Rb7b8]} ( 2. b8=Q+ "
                "{[%csl Bd7][%cal Rb7b8]} 2... Kd7 {[%cal Re8d7]} ) 2... Kf7"),
      std::string::npos)
      << text;
  EXPECT_NE(flat.find("3. O-O-O {[%cal Re1c1]}"), std::string::npos) << text;
  EXPECT_NE(flat.find("4. Rhe1 {[%cal Rh1e1]} ( 4. Rde1"), std::string::npos) << text;
  // The game ends with the unknown result "*" and a blank line before any next game.
  EXPECT_EQ(text.substr(text.size() - 3), "*\n\n");
}

// mov is the record's move text: file and rank digits of the from-square, then of the to-square;
// "7163" runs g1 to f3, which is Nf3 from the start.
struct SanCase {
  const char* fen;
  const char* mov;
  const char* san;  // "" = not a legal move
};

TEST(PgnExport, GivenMoveTexts_WhenWrittenAsSan_ThenDisambiguatedMarkedAndReadBack) {
  const SanCase cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "7163", "Nf3"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "5255", ""},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "2142", "Nbd2"},
      {"4k3/8/8/3b4/8/5N2/8/1N5K w - - 0 1", "2142", "Nd2"},  // the other knight is pinned
      {"4k3/8/8/8/R7/8/8/R3K3 w - - 0 1", "1113", "R1a3"},
      {"4k3/8/8/8/Q6Q/8/8/4K2Q w - - 0 1", "8154", "Q1e4+"},
      {"6k1/8/8/8/Q7/8/8/Q2Q3K w - - 0 1", "1144", "Qa1d4"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "5546", "exd6"},
      {"3r4/4P3/8/8/8/8/8/k3K3 w - - 0 1", "57584", "e8=N"},
      {"3r4/4P3/8/8/8/8/8/k3K3 w - - 0 1", "5748", "exd8=Q"},
      {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "5838", "O-O-O"},
      {"rnbqkbnr/ppppp2p/8/5pp1/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1", "4185", "Qh5#"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "1111", "--"},
  };
  for (const SanCase& c : cases) {
    Position p;
    ASSERT_TRUE(load_fen(p, c.fen)) << c.fen;
    const LineContext line{{}, p.SideToMove};
    // The position key is taken before and after writing the move, to show move_san leaves the
    // position as it was.
    const std::string key = jlbz_XX(p);
    const std::string san = move_san(p, line, c.mov);
    EXPECT_EQ(san, c.san) << c.fen << " " << c.mov;
    EXPECT_EQ(jlbz_XX(p), key);
    // A promotion to a queen may be written without its piece.
    if (!san.empty() && san != "--") {
      // Marks are stripped before reading back, and only the first strlen(mov) characters are
      // compared, so characters that san_to_move adds beyond mov do not matter.
      EXPECT_EQ(san_to_move(p, line, strip_san_marks(san)).substr(0, std::strlen(c.mov)), c.mov)
          << san;
    }
  }
}

TEST(PgnExport, GivenReferencesAndASetUpNode_ThenTheyAreCommentsAndWhatHangsBelowIsCounted) {
  GameRecord r;
  Position start;
  // baizi_ALL(start, 1) gives the position whose key the load tests use as the root of a game with
  // no tags, i.e. the usual start.
  baizi_ALL(start, 1);
  new_record(r, jlbz_XX(start), kWhite);
  const int e4 = add_child_node(r, 1, "5254", "");
  r.node(e4).MC = "（王兵）";
  const int e5 = add_child_node(r, e4, "5755", "");
  // A node whose move text points at e4 is a reference: it is written as a comment quoting e4's
  // MC, not as a move.
  add_child_node(r, e5, record_move_text(1, 1, kWhite, kWhite, 0, e4), "");
  // A set-up node carries a position key in QIP; it is written as a comment with that key, and the
  // move below it is not written.
  const int setUp = add_child_node(r, e5, record_move_text(1, 1, kWhite, kWhite, 0, 0), "");
  r.node(setUp).MOV = record_move_text(1, 1, kWhite, kWhite, 0, setUp);
  r.node(setUp).QIP = "KEY";
  add_child_node(r, setUp, "5254", "");
  add_child_node(r, e5, "5154", "");  // not a legal move
  const PgnExport out = export_pgn_game(r, "");
  std::string flat = out.text;
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  // Both comments follow e5 in child order, just before the result.
  EXPECT_NE(flat.find("1... e5 {[%cal Re7e5]} {参见 （王兵）} {局面设置 KEY} *"), std::string::npos)
      << out.text;
  EXPECT_NE(flat.find("1. e4 {（王兵） [%cal Re2e4]}"), std::string::npos) << out.text;
  // Two nodes are dropped from the text: the move below the set-up node and the illegal move.
  EXPECT_EQ(out.leftOut, 2);
}

TEST(PgnExport, GivenAWriteThatFailsAtTheEnd_ThenTheOldFileStaysAndNothingIsLeftBeside) {
  const std::string dir = ::testing::TempDir() + "/export_keep";
  // Clearing the folder first makes the file count at the end depend only on this run.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/game.pgn";
  ASSERT_TRUE(write_text_file(path, "old"));
  std::string error;
  {
    // The replaced rename always reports failure; the braces end this object's life before the
    // next writes.
    const RenameForTests failing([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(write_text_file(path, "new", &error));
  }
  // The error text names the target path.
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(write_text_file(dir + "/no such folder/x.pgn", "new"));
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "old");
  int files = 0;
  // Exactly one entry, the original file, so no temporary file is left beside it.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);
}

}  // namespace
