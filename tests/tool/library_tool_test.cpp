// pawnkin-tool openings, merge and same-position: the exact output our
// checks read, and the same results as the window's commands.
#include <fstream>

#include "../core/library/library_test_util.h"
#include "record/record_file.h"
#include "shell/table_store.h"
#include "tool_run.h"

namespace pawnkin {
namespace {

using testing_support::run_tool;
using testing_support::ToolRun;

// Every row of a table as "II|field|field..." lines.
std::string rows_of(const std::string& path, const char* table,
                    std::initializer_list<const char*> fields) {
  TableStore s;
  // EXPECT_TRUE does not stop the test, so a file that fails to open yields an empty string and
  // the later comparison shows the failure.
  EXPECT_TRUE(s.open(path)) << path << ": " << s.last_error();
  std::string out;
  for (auto c = s.read(table); c.next();) {
    // Every field, including the last, is followed by "|", so each row ends in "|".
    for (const char* f : fields) out += c.text(f) + "|";
    out += "\n";
  }
  return out;
}

class LibraryTool : public LibraryTest {
 protected:
  std::string file(const std::string& name) const { return d.paths.rec(name); }

  // A record from the initial position with these lines, saved as `name`.
  std::string record(const std::string& name,
                     std::initializer_list<std::vector<std::string>> lines) {
    GameRecord r = initial_record();
    // Each line is added from node 1, the root, so lines that share first moves share nodes.
    for (const auto& line : lines) add_line(r, 1, line);
    const std::string path = file(name);
    EXPECT_TRUE(write_record_file(path, d.paths.sys("KQP.ppgo"), r));
    return path;
  }
};

TEST_F(LibraryTool, OpeningsPrintsEntriesAndShortGamesAndWritesWhatTheMenuWrites) {
  const std::string pgn = file("c.pgn");
  // Game c starts from a set-up position and game d stops at 2.Qxh7, which cannot be played. The
  // expected rows below hold only the moves of games a and b and 1.d4 d5 of game d.
  std::ofstream(pgn, std::ios::binary)
      << "[Event \"a\"]\n\n1. e4 e5 2. Nf3 *\n\n[Event \"b\"]\n\n1. e4 c5 *\n\n"
         "[Event \"c\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n\n"
         "1. e3 *\n\n[Event \"d\"]\n\n1. d4 d5 2. Qxh7 *\n";
  const std::string byTool = file("tool.pcBJK");
  const ToolRun t = run_tool("openings " + pgn + " " + byTool);
  EXPECT_EQ(t.status, 0) << t.err;
  EXPECT_EQ(t.out, "entries 7\nshort 5\n");
  EXPECT_NE(t.err.find("1 games stop at a move that cannot be played"), std::string::npos) << t.err;
  // A --plies limit of 160 leaves these short games unchanged, so the counts match the run without
  // it.
  EXPECT_EQ(run_tool("openings " + pgn + " " + file("sub.pcBJK") + " --plies 160").out,
            "entries 7\nshort 5\n");
  // Without an output path the command is a usage error with status 2.
  EXPECT_EQ(run_tool("openings " + pgn).status, 2);

  // The menu on the same games, saved through the menu.
  d.games.open_pgn(pgn);
  ui.answers = {MsgAnswer::Yes, MsgAnswer::No};
  d.openings.MENU_FILE_tqdbjk_Click();
  // The menu reports the same 5 and the same single stopped game as the tool's "short 5" and
  // stderr line.
  EXPECT_EQ(ui.last(), "5\r\n有走不通的棋步、只提取了前面部分的棋谱：1");
  const std::string byMenu = file("menu.pcBJK");
  ui.fileAnswers = {byMenu};
  ASSERT_TRUE(d.openings.MENU_BJK_save_Click());
  EXPECT_EQ(ui.last(), "ok saved  布局库7");
  const std::string want = rows_of(byMenu, "QP", {"II", "ZZ", "MOV2", "FF", "LV"});
  EXPECT_EQ(rows_of(byTool, "QP", {"II", "ZZ", "MOV2", "FF", "LV"}), want);
  // FF is the parent slot and LV the ply depth. For example, slot 7 (d5) has parent 6 (d4) at
  // depth 2, and the root lists its children 2 and 6.
  EXPECT_EQ(want,
            "1|2,6,||0|0|\n2|3,5,|e4|1|1|\n3|4,|e5|2|2|\n4||Nf3|3|3|\n5||c5|2|2|\n6|7,|d4|1|1|\n7||"
            "d5|6|2|\n");
}

TEST_F(LibraryTool, MergePrintsTheCountOrTheRefusalAndWritesWhatTheMenuWrites) {
  const std::string mother = record("mother.pcgo", {{"5254", "3735"}});
  // Against the mother (5254 3735), the record adds 5755 under the shared 5254 and the new first
  // move 4244, which makes "added 2". A second merge finds both already present and adds 0.
  const std::string rec = record("rec.pcgo", {{"5254", "5755"}, {"4244"}});
  const std::string copy = file("copy.pcgo");
  // The untouched copy is made before the tool merges, so the window can repeat the same merge on
  // the old mother and the TP tables can be compared.
  QFile::copy(QString::fromStdString(mother), QString::fromStdString(copy));

  ToolRun t = run_tool("merge " + mother + " " + rec);
  EXPECT_EQ(t.status, 0) << t.err;
  EXPECT_EQ(t.out, "added 2\n");
  EXPECT_EQ(run_tool("merge " + mother + " " + rec).out, "added 0\n");
  t = run_tool("merge " + mother + " " + mother);
  EXPECT_EQ(t.out, "同一个谱合并个屁啊？\n");
  EXPECT_EQ(t.status, 1);

  // The window: the copy of the old mother opened as the mother, the record merged.
  ui.fileAnswers = {copy, rec};
  d.merge.menu_kifu_hebing_open_Click();
  ASSERT_TRUE(d.file.menu_file_open_Click());
  d.merge.menu_kifu_hebing_HB_Click();
  EXPECT_EQ(ui.last(), "ok saved  棋谱");
  const std::initializer_list<const char*> fields = {"II", "ZZ", "MOV", "FF", "QIP"};
  EXPECT_EQ(rows_of(copy, "TP", fields), rows_of(mother, "TP", fields));
}

TEST_F(LibraryTool, SamePositionPrintsTheNodesInMenuOrder) {
  // 1.Nf3 Nf6 2.Ng1 Ng8 (slots 2..5) and 1.Nc3 Nc6 2.Nb1 Nb8 (6..9): both back home.
  const std::string path =
      record("t.pcgo", {{"7163", "7866", "6371", "6678"}, {"2133", "2836", "3321", "3628"}});
  // Nodes 5 and 9 both return to the initial position, so each of nodes 1, 5 and 9 lists the other
  // two in slot order.
  EXPECT_EQ(run_tool("same-position " + path + " 1").out, "5\n9\n");
  EXPECT_EQ(run_tool("same-position " + path + " 5").out, "1\n9\n");
  EXPECT_EQ(run_tool("same-position " + path + " 5 --with-children").out, "1\n");
  // Node 2, after 1.Nf3 alone, matches no other node, so nothing is printed.
  EXPECT_EQ(run_tool("same-position " + path + " 2").out, "");
  const ToolRun bad = run_tool("same-position " + path + " 99");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("has no node 99"), std::string::npos);
}

}  // namespace
}  // namespace pawnkin
