// The batch rewrite: the walk order over a folder tree, the template's own
// file and other extensions passed over, "结束" pressed during a run, and a
// rewrite that keeps every field (marks and SAN texts included) while a file
// that cannot be read completely is left as it was and logged.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "fake_ui.h"
#include "pgn/batch.h"
#include "record/record_file.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

namespace fs = std::filesystem;

// Reads the file as raw bytes in binary mode, so comparing the result before and after a run
// catches any change to a file, line endings included.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A Ui whose event pump can press a button of the window.
class PumpUi : public FakeUi {
 public:
  // Called after every event pump, so a test can act in the middle of a run, for example pressing
  // a button once a counter reaches a value; left empty, the pump behaves as the plain fake one.
  std::function<void()> onPump;
  void process_events() override {
    // The base pump runs first, so the fake's own handling of events is kept before the test's
    // hook runs.
    FakeUi::process_events();
    if (onPump) onPump();
  }
};

class BatchTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so tmp and ui exist before d is given the temporary
  // paths; the folders and the template copy are made after Daro is constructed.
  BatchTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    QDir().mkpath(tmp.path() + "/内部棋谱");
    // The template record file goes into the internal record folder. templ() returns that same
    // path, and both the rewrite and the walk's skipping of the template's name depend on it.
    QFile::copy(PAWNKIN_BINARY_DIR "/内部棋谱/KQP.ppgo", QString::fromStdString(templ()));
    root = tmp.path().toStdString() + "/tree";
    d.sound.enabled = false;
  }

  std::string templ() const { return d.paths.rec("KQP.ppgo"); }

  // A record file in an old layout (the fields in another order, without
  // "BJ") or in the current one, holding a root and one move with its SAN,
  // a name, a comment and (current layout only) marks.
  std::string record(const std::string& rel, bool oldLayout = false) {
    const std::string path = root + "/" + rel;
    fs::create_directories(fs::path(path).parent_path());
    TableStore s;
    EXPECT_TRUE(s.create_empty(path)) << s.last_error();
    // The two layouts name the same fields in different orders, and only the current one has BJ,
    // so a rewrite has to map the fields by name.
    std::vector<FieldDef> f =
        oldLayout ? fields_ii_int({"II", "FF", "MC", "ZZ", "SM", "MOV", "QIP", "MOV2"})
                  : fields_ii_int({"II", "MC", "ZZ", "SM", "MOV", "MOV2", "QIP", "FF", "BJ"});
    // FF becomes an integer column in both layouts, so the side is stored as the number 1 and not
    // as text.
    for (FieldDef& fd : f)
      if (fd.name == "FF") fd.kind = FieldKind::Integer;
    EXPECT_TRUE(s.create_table("TP", f)) << s.last_error();
    // Both rows get the same QIP, which lets the rewrite test compare the move's QIP with the
    // root's.
    const std::string start = "5111,5821,1113,";
    Row root;
    root.set("II", 1)
        .set("FF", 1)
        .set("ZZ", "2,")
        .set("MOV", "00")
        .set("MOV2", "1111")
        .set("QIP", start);
    Row move;
    move.set("II", 2)
        .set("FF", 1)
        .set("MC", "（开局）")
        .set("SM", "<p>好棋</p>")
        .set("MOV", "5254");
    move.set("MOV2", "e4").set("QIP", start);
    if (!oldLayout) move.set("BJ", "<PDF>44⊙55☆<PDE>");
    // The move row is stored before the root, so whatever reads the file must place the nodes by
    // II and not by row order.
    EXPECT_TRUE(s.append_all("TP", {move, root}));  // rows out of order
    s.close();
    return path;
  }

  QTemporaryDir tmp;
  PumpUi ui;
  Daro d;
  std::string root;
};

// Expected log: b/deep/c first, then b/b, then c/d (the upper-case extension still counts), then a
// in the tree's root. kqp shares the template's base name in another case. It is counted but not
// logged or changed, and the .txt and .pcgo.bak files are not counted at all.
TEST_F(BatchTest, GivenTreeThenDeepestFoldersFirstTemplateNotListedOtherFilesSkipped) {
  record("b/deep/c.pcgo");
  record("b/b.pcgo");
  record("c/d.PCGO");
  record("a.pcgo");
  const std::string skipped = record("kqp.pcgo");
  const std::string bytes = slurp(skipped);
  // The extra files use other extensions, one of them only ending in ".pcgo.bak", and they must
  // not be picked up.
  std::ofstream(root + "/notes.txt") << "x";
  std::ofstream(root + "/b/deep/e.pcgo.bak") << "x";

  d.ctl.Dir1.text = root;
  d.batch.Command_st_Click();
  EXPECT_EQ(d.ctl.Text_jg.text, "c\r\nb\r\nd\r\na\r\n");
  EXPECT_EQ(d.ctl.Text_fname.text, "kqp");
  // Five means the four logged files plus the skipped kqp.
  EXPECT_EQ(d.batch.FileCount, 5);
  EXPECT_EQ(slurp(skipped), bytes);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BatchTest, GivenStopPressedDuringRunThenWalkEndsBeforeTheNextFile) {
  for (const char* f : {"a/1.pcgo", "a/2.pcgo", "b/3.pcgo", "4.pcgo"}) record(f);
  // Stop is pressed from inside the pump once two files have been counted, so only 1 and 2 reach
  // the log and StopFlag is left at 1.
  ui.onPump = [this] {
    if (d.batch.FileCount == 2) d.batch.Command_end_Click();
  };
  d.ctl.Dir1.text = root;
  d.batch.Command_st_Click();
  EXPECT_EQ(d.ctl.Text_jg.text, "1\r\n2\r\n");
  EXPECT_EQ(d.batch.StopFlag, 1);

  // The next start runs again from a cleared log.
  ui.onPump = nullptr;
  // A new start clears the stop and the log. Folders a and b are both walked before the file 4 in
  // the tree's root.
  d.batch.Command_st_Click();
  EXPECT_EQ(d.ctl.Text_jg.text, "1\r\n2\r\n3\r\n4\r\n");
}

TEST_F(BatchTest, GivenOldAndCurrentLayoutsThenRewriteKeepsEveryFieldInTheTemplateLayout) {
  // Both layouts go through the same checks, and SCOPED_TRACE names which one failed.
  for (bool oldLayout : {false, true}) {
    SCOPED_TRACE(oldLayout ? "old layout" : "current layout");
    const std::string path = record(oldLayout ? "old.pcgo" : "new.pcgo", oldLayout);
    std::string why;
    ASSERT_EQ(rewrite_record_file(path, templ(), &why), RewriteResult::Rewritten) << why;
    TableStore s;
    ASSERT_TRUE(s.open(path));
    // Whatever the input's field order, the rewritten table has exactly the field list of
    // record_fields().
    EXPECT_EQ(*s.fields("TP"), record_fields());
    s.close();

    GameRecord after;
    ASSERT_TRUE(read_record_file(path, after).ok());
    // Although the rows were stored move first, node 1 reads back as the root and node 2 as the
    // move.
    ASSERT_EQ(after.NodeCount, 2);
    const RecordNode& r = after.node(1);
    EXPECT_EQ(r.ZZ, "2,");
    EXPECT_EQ(r.MOV, "00");
    EXPECT_EQ(r.MOV2, "1111");
    const RecordNode& m = after.node(2);
    EXPECT_EQ(m.FF, 1);
    EXPECT_EQ(m.MC, "（开局）");
    EXPECT_EQ(m.SM, "<p>好棋</p>");
    EXPECT_EQ(m.MOV, "5254");
    EXPECT_EQ(m.MOV2, "e4");
    EXPECT_EQ(m.QIP, r.QIP);
    // The old layout had no BJ field, so the rewrite leaves it empty and does not invent marks.
    EXPECT_EQ(m.BJ, oldLayout ? "" : "<PDF>44⊙55☆<PDE>");
  }
}

TEST_F(BatchTest, GivenFilesThatCannotBeReadCompletelyThenLeftUntouchedAndLogged) {
  fs::create_directories(root);
  const std::string garbage = root + "/broken.pcgo";
  // operator<< on a char pointer stops at the embedded NUL, so only the bytes before it reach the
  // file and the file holds no valid table data.
  std::ofstream(garbage, std::ios::binary) << "SQLite format 3\0 but not really";
  const std::string noTable = root + "/empty.pcgo";
  {
    TableStore s;
    ASSERT_TRUE(s.create_empty(noTable));
    // This database has a QP table but no TP table.
    ASSERT_TRUE(s.create_table("QP", fields_ii_int({"II", "QP"})));
  }
  const std::string badNumber = root + "/number.pcgo";
  {
    TableStore s;
    ASSERT_TRUE(s.create_empty(badNumber));
    ASSERT_TRUE(s.create_table(
        "TP", fields_ii_int({"II", "MC", "ZZ", "SM", "MOV", "MOV2", "QIP", "FF", "BJ"})));
    // FF holds text in place of a number.
    ASSERT_TRUE(s.append("TP", Row().set("II", 1).set("FF", "not a number")));
  }
  const std::string good = record("good.pcgo");
  std::map<std::string, std::string> bytes;
  // The three unreadable files are captured before the run so that any write to them shows up.
  for (const std::string& p : {garbage, noTable, badNumber}) bytes[p] = slurp(p);

  d.ctl.Dir1.text = root;
  d.batch.Command_st_Click();
  // Files are logged in name order. Each one that cannot be read completely gets the suffix and is
  // left as it was, while good is rewritten.
  EXPECT_EQ(d.ctl.Text_jg.text,
            "broken  (文件无法完整读出，未改写)\r\nempty  (文件无法完整读出，未改写)\r\ngood\r\n"
            "number  (文件无法完整读出，未改写)\r\n");
  for (const auto& [p, b] : bytes) EXPECT_EQ(slurp(p), b) << p;
  // Every entry left in the folder still ends in .pcgo, so no other file is left beside the
  // records after the run.
  for (const auto& e : fs::directory_iterator(root))
    EXPECT_EQ(e.path().extension(), ".pcgo") << e.path();
}

TEST_F(BatchTest, GivenRecordsTheProgramReadsOneWayThenTheRewriteReadsTheSameAndRefusedOnesStay) {
  fs::create_directories(root);
  const auto make = [&](const std::string& name, const std::vector<Row>& rows) {
    const std::string path = root + "/" + name;
    TableStore s;
    EXPECT_TRUE(s.create_empty(path));
    EXPECT_TRUE(s.create_table(
        "TP", fields_ii_int({"II", "MC", "ZZ", "SM", "MOV", "MOV2", "QIP", "FF", "BJ"})));
    EXPECT_TRUE(s.append_all("TP", rows));
    return path;
  };
  const std::string key = "5111,5821,1113,";
  const Row root1 = Row().set("II", 1).set("FF", 1).set("ZZ", "2,").set("QIP", key);
  const Row move = Row().set("II", 2).set("FF", 1).set("MOV", "5254").set("QIP", key);
  // A row with II -1 and MOV "2" acts as a header row. Placed before the root, it sets the side to
  // move to 2.
  const Row header = Row().set("II", -1).set("MOV", "2");
  // A header row counts only before the root: after it, White still moves first.
  const std::string late = make("late.pcgo", {root1, header, move});
  const std::string early = make("early.pcgo", {header, root1, move});
  // The move lists itself in ZZ, which forms a loop. The rewrite refuses this file as damaged and
  // leaves its bytes alone.
  const std::string loop = make("loop.pcgo", {root1, Row(move).set("ZZ", "2,")});
  GameRecord before;
  // First confirms that the program reads late.pcgo with White to move, so the rewrite can be
  // checked against that reading.
  ASSERT_TRUE(read_record_file(late, before).ok());
  ASSERT_EQ(before.node(1).FF, 1);
  const std::string loopBytes = slurp(loop);

  d.ctl.Dir1.text = root;
  d.batch.Command_st_Click();
  EXPECT_EQ(d.ctl.Text_jg.text, "early\r\nlate\r\nloop  (棋谱文件已损坏，未改写)\r\n");
  // After the rewrite, late keeps side 1 and early keeps side 2, as the program read them before.
  for (const auto& [path, side] : {std::pair{late, 1}, std::pair{early, 2}}) {
    GameRecord after;
    ASSERT_TRUE(read_record_file(path, after).ok()) << path;
    EXPECT_EQ(after.node(1).FF, side) << path;
    EXPECT_EQ(after.node(2).MOV, "5254") << path;
  }
  EXPECT_EQ(slurp(loop), loopBytes);
}

}  // namespace
}  // namespace pawnkin
