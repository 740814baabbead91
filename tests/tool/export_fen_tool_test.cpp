// pawnkin-tool export-pgn and fen on a record imported from PGN: the exported
// game reads back to the same export, and the FEN of a node is the one the
// walk from the root gives; bad arguments get a message and a non-zero exit.
#include <gtest/gtest.h>

#include "tool_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace pawnkin {
namespace {

namespace fs = std::filesystem;

using testing_support::run_tool;
using testing_support::ToolRun;

std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ExportFenTool,
     GivenAnImportedGame_WhenExportedAndImportedAgain_ThenTheExportsMatchAndFenFollowsTheLine) {
  const fs::path dir = fs::path(testing::TempDir()) / ("export_tool_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "g.pgn", std::ios::binary)
      << "[Event \"x\"]\n\n{（开局）} 1. e4 {中心 [%csl Gd5]} e5 (1... c5 2. Nf3 --) 2. Nf3 d5 3. "
         "exd5 *\n";
  const std::string d = dir.string();
  ASSERT_EQ(run_tool("import " + d + "/g.pgn 1 " + d + "/a.pcgo").status, 0);
  const ToolRun ex = run_tool("export-pgn " + d + "/a.pcgo " + d + "/a.pgn");
  ASSERT_EQ(ex.status, 0) << ex.err;
  const std::string a = read_text(dir / "a.pgn");
  EXPECT_NE(a.find("[Event \"a\"]"), std::string::npos);
  EXPECT_NE(a.find("{（开局）} 1. e4 {中心 [%csl Gd5][%cal Re2e4]}"), std::string::npos) << a;
  EXPECT_NE(a.find("2. Nf3 {[%cal Rg1f3]} 2... --"), std::string::npos) << a;
  ASSERT_EQ(run_tool("import " + d + "/a.pgn 1 " + d + "/b.pcgo").status, 0);
  ASSERT_EQ(run_tool("export-pgn " + d + "/b.pcgo " + d + "/a.pgn").status, 0);
  const std::string again = read_text(dir / "a.pgn");
  EXPECT_EQ(again.substr(again.find('\n')),
            a.substr(a.find('\n')));  // all but the Event, the file's name

  // Slots: 1 root, 2 e4, 3 e5, 4 Nf3, 5 d5 (main line first).
  EXPECT_EQ(run_tool("fen " + d + "/a.pcgo 1").out,
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n");
  EXPECT_EQ(run_tool("fen " + d + "/a.pcgo 5").out,
            "rnbqkbnr/ppp2ppp/8/3pp3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 3\n");

  const struct {
    std::string args;
    int status;
    const char* err;
  } bad[] = {
      {"fen " + d + "/a.pcgo 99", 1, "/a.pcgo has no node 99\n"},
      {"fen " + d + "/a.pcgo x", 1, "/a.pcgo has no node x\n"},
      {"fen " + d + "/a.pcgo", 2, "usage: pawnkin-tool fen FILE.pcgo NODE\n"},
      {"export-pgn " + d + "/a.pcgo", 2,
       "usage: pawnkin-tool export-pgn IN.pcgo|COURSE.PGNgx OUT.pgn\n"},
      {"export-pgn " + d + "/none.pcgo " + d + "/o.pgn", 1, "export-pgn: cannot read "},
      {"export-pgn " + d + "/a.pcgo " + d + "/no/o.pgn", 1, "export-pgn: cannot write "},
  };
  for (const auto& b : bad) {
    const ToolRun r = run_tool(b.args);
    EXPECT_EQ(r.status, b.status) << b.args;
    EXPECT_NE(r.err.find(b.err), std::string::npos) << b.args << ": " << r.err;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pawnkin
