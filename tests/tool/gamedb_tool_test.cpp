// pawnkin-tool convert, list, import, rewrite and replay of a game database:
// the exact output the team's checks read, and files the program opens.
#include <gtest/gtest.h>

#include "tool_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <iterator>

#include "record/record_file.h"

namespace pawnkin {
namespace {

namespace fs = std::filesystem;

using testing_support::run_tool;
using testing_support::ToolRun;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GameDbTool : public ::testing::Test {
 protected:
  // The folder is named by process id and cleared first, so a leftover from an earlier run with
  // the same id cannot leak in. The PGN holds two games: the first with all six tags, a PlyCount
  // of 5 and a variation; the second without Site or PlyCount, and with 2. Kd3, which cannot be
  // played.
  void SetUp() override {
    dir = fs::path(testing::TempDir()) / ("gamedb_tool_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    pgn = (dir / "c.pgn").string();
    std::ofstream(pgn, std::ios::binary)
        << "[Event \"Club\"]\n[Site \"Hall\"]\n[White \"An\"]\n[Black \"Bo\"]\n[Result "
           "\"1-0\"]\n[PlyCount \"5\"]\n\n"
           "1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6 3. Bb5 1-0\n\n"
           "[Event \"Cup\"]\n[White \"Cy\"]\n[Black \"Di\"]\n[Result \"*\"]\n\n1. d4 Nf6 2. Kd3 "
           "*\n";
  }
  // Runs even when a test fails, so the folder never outlives its test.
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  std::string pgn;
};

TEST_F(GameDbTool, GivenPgnWhenConvertedThenListAndReplayOfBothFilesAgree) {
  const std::string db = (dir / "c.pcbu").string();
  const ToolRun c = run_tool("convert " + pgn + " " + db);
  EXPECT_EQ(c.status, 0) << c.err;
  // convert prints the number of games it wrote.
  EXPECT_EQ(c.out, "2\n");

  // After the count line, one line per game: number, White, Black, Event, Site, an empty field,
  // Result and PlyCount. A missing tag gives an empty field, so the PGN and the database must give
  // the same text.
  const std::string want = "2\n1\tAn\tBo\tClub\tHall\t\t1-0\t5\n2\tCy\tDi\tCup\t\t\t*\t\n";
  EXPECT_EQ(run_tool("list " + pgn).out, want);
  EXPECT_EQ(run_tool("list " + db).out, want);

  const ToolRun a = run_tool("replay " + pgn), b = run_tool("replay " + db);
  EXPECT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(a.out, b.out);
  // The second field is 5 for game 1's five main-line moves and 2 for game 2, whose third move Kd3
  // is reported as unresolved.
  EXPECT_EQ(b.out.rfind("1\t5\t", 0), 0u) << b.out;
  EXPECT_NE(b.out.find("\n2\t2\t"), std::string::npos) << b.out;
  EXPECT_NE(b.out.find("\tunresolved Kd3\n"), std::string::npos) << b.out;

  // Converting again replaces the file.
  EXPECT_EQ(run_tool("convert " + pgn + " " + db).out, "2\n");
  // The second convert replaces the database, so the listing still shows two games, not four.
  EXPECT_EQ(run_tool("list " + db).out, want);
}

TEST_F(GameDbTool, GivenBadArgumentsThenErrorStatusAndNothingPrinted) {
  const struct {
    std::string args;
    int status;
  } cases[] = {{"list", 2},
               {"list " + (dir / "missing.pgn").string(), 1},
               {"list " + (dir / "x.txt").string(), 1},
               {"import " + pgn + " 3 " + (dir / "o.pcgo").string(), 1},
               {"import " + pgn + " x " + (dir / "o.pcgo").string(), 1},
               {"rewrite " + (dir / "nowhere").string(), 1}};
  // Every case must fail with its status, print nothing on standard output and explain itself on
  // error output. Exit 2 is for a missing argument; exit 1 is for a missing file, an unknown
  // extension, game 3 of a two-game file, a game number that is not a number, or a folder that
  // does not exist.
  for (const auto& c : cases) {
    const ToolRun r = run_tool(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_FALSE(r.err.empty()) << c.args;
  }
  // No failed import may leave an output file behind.
  EXPECT_FALSE(fs::exists(dir / "o.pcgo"));
}

TEST_F(GameDbTool, GivenGameWithVariationWhenImportedThenEveryNodeResolvedInARecordFile) {
  const std::string out = (dir / "g1.pcgo").string();
  const ToolRun r = run_tool("import " + pgn + " 1 " + out);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "8\n");  // root, five main-line moves, two in the variation
  GameRecord rec;
  ASSERT_TRUE(read_record_file(out, rec).ok());
  int moves = 0;
  // Slots not in use are skipped. Each move node must hold a four-character MOV and a QIP, and the
  // seven counted are the five main-line moves plus the two of the variation.
  for (int s = 2; s <= rec.NodeCount; ++s) {
    if (!rec.in_use(s)) continue;
    ++moves;
    EXPECT_EQ(rec.node(s).MOV.size(), 4u) << s;
    EXPECT_FALSE(rec.node(s).QIP.empty()) << s;
  }
  EXPECT_EQ(moves, 7);

  // An illegal move ends its line: the record keeps the moves before it.
  const std::string out2 = (dir / "g2.pcgo").string();
  // Game 2 keeps d4 and Nf6 below the root, so 3 nodes, and error output counts the move that was
  // dropped.
  const ToolRun r2 = run_tool("import " + pgn + " 2 " + out2);
  EXPECT_EQ(r2.status, 0) << r2.err;
  EXPECT_EQ(r2.out, "3\n");
  EXPECT_NE(r2.err.find("1 moves could not be resolved"), std::string::npos) << r2.err;

  // rewrite lists the titles and keeps the records as they were.
  GameRecord before;
  // g2 is moved into a subfolder, so rewrite must walk subfolders. bad.pcgo cannot be read, so
  // rewrite lists it with a note and exits 1. The MOV and MOV2 of every node of g1 must then be as
  // they were before the rewrite.
  ASSERT_TRUE(read_record_file(out, before).ok());
  fs::create_directories(dir / "sub");
  fs::rename(out2, dir / "sub" / "g2.pcgo");
  std::ofstream(dir / "bad.pcgo") << "not a record";
  const ToolRun w = run_tool("rewrite " + dir.string());
  EXPECT_EQ(w.status, 1);
  EXPECT_EQ(w.out, "g2\nbad  (文件无法完整读出，未改写)\ng1\n");
  GameRecord after;
  ASSERT_TRUE(read_record_file(out, after).ok());
  ASSERT_EQ(after.NodeCount, before.NodeCount);
  for (int s = 1; s <= after.NodeCount; ++s) {
    EXPECT_EQ(after.node(s).MOV, before.node(s).MOV);
    EXPECT_EQ(after.node(s).MOV2, before.node(s).MOV2);
  }
}

TEST_F(GameDbTool, GivenOutputsThatWouldLoseDataOrInputsNotReadWholeThenRefusedAndNothingReplaced) {
  const std::string db = (dir / "c.pcbu").string();
  ASSERT_EQ(run_tool("convert " + pgn + " " + db).status, 0);
  const std::string dbBytes = slurp(db);
  // Each input that cannot be read whole or output that would lose data is set up here: a folder
  // named like a PGN, a .pcbu that is not a database, a database cut short by 1000 bytes, and a
  // named pipe.
  fs::create_directories(dir / "folder.pgn");
  std::ofstream(dir / "notes.pcbu") << "my notes";
  std::ofstream(dir / "cut.pcbu", std::ios::binary) << dbBytes.substr(0, dbBytes.size() - 1000);
  ASSERT_EQ(::mkfifo((dir / "pipe.pgn").c_str(), 0600), 0);
  const struct {
    std::string args, says;
  } cases[] = {
      {"convert " + (dir / "folder.pgn").string() + " " + db, "a folder"},
      {"convert " + db + " " + db, "is the input"},
      {"convert " + pgn + " " + (dir / "notes.pcbu").string(), "not a .pcbu file of this program"},
      {"convert " + pgn + " " + (dir / "out.pgn").string(), "must be a .pcbu file"},
      {"import " + pgn + " 1 " + db, "must be a .pcgo file"},
      {"list " + (dir / "pipe.pgn").string(), "not a regular file"},
      {"list " + (dir / "cut.pcbu").string(), "damaged"},
      {"replay " + (dir / "cut.pcbu").string(), "damaged"},
      {"import " + (dir / "cut.pcbu").string() + " 1 " + (dir / "o.pcgo").string(), "damaged"},
  };
  for (const auto& c : cases) {
    const ToolRun r = run_tool(c.args);
    // Every refusal exits 1, prints nothing on standard output and names its reason on error
    // output.
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
  }
  // After all the refusals, the database (given as its own output once) and the notes keep their
  // bytes, and no refused output file was created.
  EXPECT_EQ(slurp(db), dbBytes);
  EXPECT_EQ(slurp((dir / "notes.pcbu").string()), "my notes");
  EXPECT_FALSE(fs::exists(dir / "out.pgn"));
  EXPECT_FALSE(fs::exists(dir / "o.pcgo"));
}

}  // namespace
}  // namespace pawnkin
