// pawnkin-tool course and course-record: the displayed tree as text, and the
// record a node opens, the same one the window's click opens.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "course/linked_record.h"
#include "fake_ui.h"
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

GameRecord two_moves() {
  GameRecord r;
  Position p;
  baizi_ALL(p, 1);
  new_record(r, jlbz_XX(p), kWhite);
  apply_move_basic(p, 5, 2, 5, 4);
  const int a = add_child_node(r, 1, "5254", jlbz_XX(p));
  apply_move_basic(p, 5, 7, 5, 5);
  add_child_node(r, a, "5755", jlbz_XX(p));
  return r;
}

// Each test gets its own QTemporaryDir as the program folder, with the three templates copied in
// so that SafeFileWriter has a base to start each file from. pd is built from tmp.path(), which
// works only because tmp is declared before pd and members are set up in declaration order.
class CourseToolTest : public ::testing::Test {
 protected:
  CourseToolTest() : pd(tmp.path().toStdString()) {
    make_program_dir(pd, {"KTP.ppgg", "pkn.ppgo", "KQP.ppgo"});
  }

  // Replaces every row of `table` in the file at `path` with `rows`, starting from the template
  // `base`. ASSERT_TRUE in a void helper leaves only the helper, so the calling test goes on after
  // a failure here.
  void write(const std::string& path, const std::string& base, const char* table,
             const std::vector<Row>& rows) {
    SafeFileWriter w(path, base);
    ASSERT_TRUE(w.begin()) << w.error();
    ASSERT_TRUE(w.store().delete_all(table));
    ASSERT_TRUE(w.store().append_all(table, rows)) << w.store().last_error();
    ASSERT_TRUE(w.commit()) << w.error();
  }

  QTemporaryDir tmp;
  std::string pd;
};

// The rows are given out of order (3, 1, 2, 4). ZZ lists a node's children as comma-terminated
// node numbers, so the tree is 1 over 2 and 3, and 2 over 4.
TEST_F(CourseToolTest, CourseListsTheDisplayedTreeAndCourseRecordWritesWhatTheClickOpens) {
  ASSERT_TRUE(write_record_file(pd + "/内部棋谱/兵.pcgo", kBuildSys + "KQP.ppgo", two_moves()));
  const std::string kcs = pd + "/系统数据/Kcs.ppgg";
  write(kcs, pd + "/系统数据/KTP.ppgg", "TP",
        {Row()
             .set("II", 3)
             .set("MC", "兵")
             .set("SM", "<p>兵只能<b>向前</b>走</p>")
             .set("TZM", "ABCDEF3"),
         Row().set("II", 1).set("MC", "课程").set("ZZ", "2,3,"),
         Row()
             .set("II", 2)
             .set("MC", "王")
             .set("ZZ", "4,")
             .set("DZ", "\\内部棋谱\\王.pcgo")
             .set("SM", "走一格"),
         Row().set("II", 4).set("MC", "王车易位")});
  const ToolRun list = run_tool("course " + q(kcs));
  ASSERT_EQ(list.status, 0) << list.err;
  // Children follow their ZZ order depth first, so node 2 and its child 4 come before 3, indented
  // two spaces a level. Each line holds the number, name, DZ or "-", TZM or "-", and a last field
  // that is 0 for the nodes without SM and 3 and 6 for the two that have one.
  EXPECT_EQ(list.out,
            "1\t课程\t-\t-\t0\n"
            "  2\t王\t\\内部棋谱\\王.pcgo\t-\t3\n"
            "    4\t王车易位\t-\t-\t0\n"
            "  3\t兵\t-\tABCDEF3\t6\n");

  const std::string out = pd + "/out.pcgo";
  // course-record prints the node count of the record it writes; the comparison below checks that
  // count against what the window opens.
  const ToolRun rec = run_tool("course-record " + q(kcs) + " 3 " + q(out));
  ASSERT_EQ(rec.status, 0) << rec.err;
  EXPECT_EQ(rec.out, "3\n");
  GameRecord fromTool;
  ASSERT_TRUE(read_record_file(out, fromTool).ok());

  // The window's click opens the same record.
  FakeUi ui;
  // A window on the same program folder reads the same Kcs.ppgg at startup; the click's "T3" names
  // the node that the tool got as 3, and the records are compared QIP by QIP.
  Daro d(ui, Paths::under(pd));
  d.sound.enabled = false;
  d.course.load_at_startup();
  d.course.TV_SGF_NodeClick("T3");
  ASSERT_EQ(d.rec.NodeCount, fromTool.NodeCount);
  for (int i = 1; i <= fromTool.NodeCount; ++i)
    EXPECT_EQ(d.rec.node(i).QIP, fromTool.node(i).QIP) << i;

  // Node 4 has neither DZ nor TZM, so the tool exits 1 and names the reason on its error output.
  const ToolRun none = run_tool("course-record " + q(kcs) + " 4 " + q(out));
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("opens no record"), std::string::npos);
}

TEST_F(CourseToolTest, CourseRecordReadsAUserCoursesOwnRecordAndRefusesBadInput) {
  const std::string course = pd + "/课.PGNgx";
  // A user course keeps its lessons in a KCS table built on pkn.ppgo, and node 5's record is
  // linked with write_linked_record rather than by a DZ path.
  write(course, pd + "/系统数据/pkn.ppgo", "KCS",
        {Row().set("II", 1).set("MC", "根").set("ZZ", "5,"), Row().set("II", 5).set("MC", "五")});
  ASSERT_TRUE(write_linked_record(course, 5, two_moves()));
  EXPECT_EQ(run_tool("course " + q(course)).out, "1\t根\t-\t-\t0\n  5\t五\t-\t-\t0\n");
  const ToolRun rec = run_tool("course-record " + q(course) + " 5 " + q(pd + "/o.pcgo"));
  EXPECT_EQ(rec.status, 0) << rec.err;
  EXPECT_EQ(rec.out, "3\n");

  // Exit 1 is for a file that cannot be read; exit 2 is for bad usage, such as a node that is not
  // a number or no arguments at all.
  EXPECT_EQ(run_tool("course " + q(pd + "/missing.ppgg")).status, 1);
  EXPECT_EQ(run_tool("course-record " + q(course) + " x " + q(pd + "/o.pcgo")).status, 2);
  EXPECT_EQ(run_tool("course").status, 2);
}

// The built curriculum's opening lesson (node 1112) writes the library's own
// record, a .ppgo record file.
TEST(CourseToolBuilt, OpeningLessonWritesTheLibraryRecord) {
  QTemporaryDir tmp;
  const std::string out = tmp.path().toStdString() + "/o.pcgo";
  // Runs on the build's own Kcs.ppgg with no program folder; the printed count must equal the
  // NodeCount of the record read back.
  const ToolRun rec = run_tool("course-record " + q(kBuildSys + "Kcs.ppgg") + " 1112 " + q(out));
  ASSERT_EQ(rec.status, 0) << rec.err;
  GameRecord r;
  ASSERT_TRUE(read_record_file(out, r).ok());
  EXPECT_GT(r.NodeCount, 1);
  EXPECT_EQ(rec.out, std::to_string(r.NodeCount) + "\n");
}

}  // namespace
}  // namespace pawnkin
