// The File menu's "导出PGN" and pawnkin-tool export-pgn write the same file,
// for an own record and for a whole user course; a course's export reads
// back to the same trees, one game per linked record named after its lesson.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "course/linked_record.h"
#include "fake_ui.h"
#include "pgn/pgn_export_menu.h"
#include "pgn/pgn_cut.h"
#include "pgn_round_trip.h"
#include "shell/daro.h"
#include "program_dir.h"
#include "tool_run.h"

namespace pawnkin {
namespace {

using testing_support::kBuildSys;
using testing_support::make_program_dir;
using testing_support::q;
using testing_support::run_tool;
using testing_support::ToolRun;

std::string read_text(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ExportMenuTest : public ::testing::Test {
 protected:
  ExportMenuTest() : pd(tmp.path().toStdString()) {
    make_program_dir(pd, {"KTP.ppgg", "pkn.ppgo", "KQP.ppgo"});
    d.sound.enabled = false;
    // A game with names, comments, marks, a Pass and variations; one from a set-up.
    games = cut_pgn_games(read_text(PAWNKIN_FIXTURES "/pgn/export_round_trip.pgn"));
  }

  // Chooses the entry of "导出PGN" and the file `path` in its dialog.
  void export_from_menu(const std::string& entry, const std::string& path) {
    ui.fileAnswers.push_back(path);
    ASSERT_TRUE(exporter.menu.trigger(entry));
  }

  QTemporaryDir tmp;
  std::string pd;
  FakeUi ui;
  Daro d{ui, Paths::under(pd)};
  PgnExportMenu exporter{d};
  std::vector<std::string> games;
};

TEST_F(ExportMenuTest, GivenAnOpenRecord_WhenExportedFromTheMenu_ThenTheFileIsTheToolsFile) {
  const std::string rec = pd + "/内部棋谱/开局.pcgo";
  ASSERT_TRUE(write_record_file(rec, kBuildSys + "KQP.ppgo", import_game(games.at(0))));
  const ToolRun tool = run_tool("export-pgn " + q(rec) + " " + q(pd + "/tool.pgn"));
  ASSERT_EQ(tool.status, 0) << tool.err;

  // Nothing open yet: the save command's message, no dialog.
  EXPECT_FALSE(exporter.MENU_FILE_export_pgn_record_Click());
  EXPECT_EQ(ui.last(), "请打开或者编辑棋谱！或者点摆子结束");
  EXPECT_TRUE(ui.dialogs.empty());

  ASSERT_TRUE(d.file.open_pcgo(rec));
  const std::string out = pd + "/menu.pgn";
  export_from_menu("MENU_FILE_export_pgn_record", out);
  EXPECT_EQ(ui.dialogs.back().fileName, pd + "/内部棋谱/开局.pgn");
  EXPECT_EQ(ui.last(), "已导出PGN文件：" + out);
  EXPECT_EQ(read_text(out), read_text(pd + "/tool.pgn"));

  // A game of a PGN collection: the collection itself is not proposed.
  d.rec.RecordFileName = pd + "/games.pgn";
  ui.answers.push_back(MsgAnswer::Yes);  // menu.pgn is there already
  export_from_menu("MENU_FILE_export_pgn_record", out);
  EXPECT_EQ(ui.dialogs.back().fileName, pd + "/games_导出.pgn");

  // An existing file is replaced only when the user says so.
  std::ofstream(out, std::ios::trunc) << "old";
  ui.answers.push_back(MsgAnswer::No);
  export_from_menu("MENU_FILE_export_pgn_record", out);
  EXPECT_EQ(ui.last(), "文件已经存在，是否替换？");
  EXPECT_EQ(read_text(out), "old");
}

TEST_F(ExportMenuTest, GivenAUserCourse_WhenExported_ThenEachLinkedRecordIsAGameOfTheSameTree) {
  const std::string course = pd + "/课.PGNgx";
  {
    SafeFileWriter w(course, pd + "/系统数据/pkn.ppgo");
    ASSERT_TRUE(w.begin()) << w.error();
    ASSERT_TRUE(w.store().append_all("KCS", {Row().set("II", 1).set("MC", "课程").set("ZZ", "2,3,"),
                                             Row().set("II", 2).set("MC", "残局").set("ZZ", "4,"),
                                             Row().set("II", 3).set("MC", "开局 \"意大利\""),
                                             Row().set("II", 4).set("MC", "升变")}));
    ASSERT_TRUE(w.commit()) << w.error();
  }
  const GameRecord opening = import_game(games.at(0)), ending = import_game(games.at(1));
  ASSERT_TRUE(write_linked_record(course, 3, opening));
  ASSERT_TRUE(write_linked_record(course, 4, ending));

  const ToolRun tool = run_tool("export-pgn " + q(course) + " " + q(pd + "/tool.pgn"));
  ASSERT_EQ(tool.status, 0) << tool.err;
  const std::vector<std::string> exported = cut_pgn_games(read_text(pd + "/tool.pgn"));
  ASSERT_EQ(exported.size(), 2u);  // display order: node 2's child 4 before node 3
  EXPECT_EQ(exported[0].substr(0, exported[0].find('\n')), "[Event \"升变\"]");
  EXPECT_EQ(exported[1].substr(0, exported[1].find('\n')), "[Event \"开局 \\\"意大利\\\"\"]");
  EXPECT_EQ(tree_dump(import_game(exported[0])), tree_dump(ending));
  EXPECT_EQ(tree_dump(import_game(exported[1])), tree_dump(opening));

  // The window: without a user course a message; with it, the tool's file.
  EXPECT_FALSE(exporter.MENU_FILE_export_pgn_course_Click());
  EXPECT_EQ(ui.last(), kExportNoCourseMessage);
  d.course.open_PGNgx(course);
  export_from_menu("MENU_FILE_export_pgn_course", pd + "/menu.pgn");
  EXPECT_EQ(ui.last(), "已导出PGN文件：" + pd + "/menu.pgn（2盘）");
  EXPECT_EQ(read_text(pd + "/menu.pgn"), read_text(pd + "/tool.pgn"));
}

TEST_F(ExportMenuTest, GivenACourseWithoutLinkedRecords_ThenNothingIsWritten) {
  const std::string course = pd + "/空.PGNgx";
  {
    SafeFileWriter w(course, pd + "/系统数据/pkn.ppgo");
    ASSERT_TRUE(w.begin());
    ASSERT_TRUE(w.store().append_all("KCS", {Row().set("II", 1).set("MC", "课程")}));
    ASSERT_TRUE(w.commit());
  }
  const ToolRun tool = run_tool("export-pgn " + q(course) + " " + q(pd + "/o.pgn"));
  EXPECT_EQ(tool.status, 1);
  EXPECT_NE(tool.err.find("no linked records"), std::string::npos) << tool.err;
  d.course.open_PGNgx(course);
  export_from_menu("MENU_FILE_export_pgn_course", pd + "/o.pgn");
  EXPECT_EQ(ui.last(), kExportNoLinkedMessage);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pd + "/o.pgn")));
}

}  // namespace
}  // namespace pawnkin
