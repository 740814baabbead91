// Record files: what a record becomes on disk and what comes back (deleted
// slots, any row order, header rows, names), damaged and foreign files, the
// save and open commands with their questions and dialogs, a save that fails
// half way, and the rotating backups.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "fake_ui.h"
#include "record/record_file.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes so a test can compare a file before and after a command, or
// cut and corrupt a copy of it; a file that cannot be opened gives an empty string, because the
// failed stream makes the iterator range empty.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the bytes in binary mode, replacing any file already there; the stream is a temporary, so
// it is flushed and closed at the end of this statement and the file is complete before the
// caller's next line reads or opens it.
void spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The key after playing plain moves ("5254") from the initial position.
std::string key_after(std::initializer_list<const char*> moves) {
  Position p;
  baizi_ALL(p, 1);
  // Each move text is read digit by digit as from-file, from-rank, to-file, to-rank, so "5254"
  // moves from (5,2) to (5,4); no move kind or promotion is passed, which is why only plain moves
  // may be given here.
  for (const char* m : moves) apply_move_basic(p, m[0] - '0', m[1] - '0', m[2] - '0', m[3] - '0');
  // The key of the final position is what the sample rows store as QIP, so the keys in the record
  // agree with the positions its moves lead to.
  return jlbz_XX(p);
}

// A small record with a variation, names with and without "（", rich and plain
// comments and marks; slots 5 to 7 (a line and its continuation) deleted.
//
//   1 ─ 2 e4 ─ 3 e5 ─ 4 Nf3 ─ (5 Nc6 ─ 6 Bb5 ─ 7 a6: deleted)
//             └ 8 d5 ─ 9 exd5
GameRecord sample_record() {
  GameRecord r;
  // The root starts from the key of the untouched initial position, with White to move.
  new_record(r, key_after({}), kWhite);
  const int n2 = add_child_node(r, 1, "5254", key_after({"5254"}));
  const int n3 = add_child_node(r, n2, "5755", key_after({"5254", "5755"}));
  const int n4 = add_child_node(r, n3, "7163", key_after({"5254", "5755", "7163"}));
  const int n5 = add_child_node(r, n4, "2836", key_after({"5254", "5755", "7163", "2836"}));
  const int n6 = add_child_node(r, n5, "6125", key_after({"5254", "5755", "7163", "2836", "6125"}));
  add_child_node(r, n6, "1716", key_after({"5254", "5755", "7163", "2836", "6125", "1716"}));
  const int n8 = add_child_node(r, n2, "4745", key_after({"5254", "4745"}));
  add_child_node(r, n8, "5445", key_after({"5254", "4745", "5445"}));
  // The names differ in whether they contain "（"; the round trip below expects the ones with it to
  // come back and the plain one to be dropped.
  r.node(2).MC = "（王翼开局）";
  r.node(2).SM = "<p>中心<b>兵</b></p>";
  r.node(2).BJ = "<PDF>44⊙55☆<PDE>";
  r.node(3).MC = "plain name";
  // A tab and a CRLF inside a plain comment check that control characters survive the file
  // unchanged.
  r.node(3).SM = "tab\there\r\nnext line";
  r.node(8).MC = "斯堪的纳维亚防御（中心反击）";
  // Deleting node 5 also frees 6 and 7 below it, so slots 5 to 7 become holes while 8 and 9 keep
  // their numbers; the file tests rely on these holes being skipped on save and read back as free
  // slots.
  delete_NODE(r, n5);
  return r;
}

// Slots, links and texts of every slot 1..NodeCount.
void expect_same_nodes(const GameRecord& got, const GameRecord& want) {
  // The counts are asserted first so the loop never indexes a slot that one of the records lacks.
  ASSERT_EQ(got.NodeCount, want.NodeCount);
  for (int s = 1; s <= want.NodeCount; ++s) {
    const RecordNode& a = got.node(s);
    const RecordNode& b = want.node(s);
    EXPECT_EQ(a.is_free(), b.is_free()) << "slot " << s;
    // A free slot is compared only for being free; whatever its fields still hold is not part of
    // the record.
    if (b.is_free()) continue;
    EXPECT_EQ(a.MOV, b.MOV) << s;
    EXPECT_EQ(a.MOV2, b.MOV2) << s;
    EXPECT_EQ(a.ZZ, b.ZZ) << s;
    EXPECT_EQ(a.FF, b.FF) << s;
    EXPECT_EQ(a.QIP, b.QIP) << s;
    EXPECT_EQ(a.SM, b.SM) << s;
    EXPECT_EQ(a.BJ, b.BJ) << s;
    // Level is compared too, so an expected record built in memory must go through rebuild_levels
    // before it is compared with one read from a file.
    EXPECT_EQ(a.Level, b.Level) << s;
  }
}

class RecordFileTest : public ::testing::Test {
 protected:
  RecordFileTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    // Each test gets its own program folder under a temporary directory; the copied template
    // database is the file that file_with_rows and the saves begin from.
    QDir().mkpath(tmp.path() + "/系统数据");
    QDir().mkpath(tmp.path() + "/内部棋谱");
    QFile::copy(PAWNKIN_BINARY_DIR "/系统数据/KQP.ppgo", QString::fromStdString(templ()));
    d.sound.enabled = false;
    d.pic.CellSize = 60;
  }

  std::string templ() const { return d.paths.sys("KQP.ppgo"); }
  std::string rec(const std::string& name) const { return d.paths.rec(name); }

  // A file of the template's kind holding exactly these rows, in this order.
  std::string file_with_rows(const std::string& name, const std::vector<Row>& rows) {
    // The row writer is begun, filled and committed in that order; each failing step is reported
    // with its error, but the path is returned anyway, so a write that failed also shows up later
    // as a wrong read in the calling test.
    const std::string path = rec(name);
    SafeFileWriter w(path, templ());
    EXPECT_TRUE(w.begin()) << w.error();
    EXPECT_TRUE(w.store().append_all("TP", rows)) << w.store().last_error();
    EXPECT_TRUE(w.commit()) << w.error();
    return path;
  }

  // Rows of a record file: the root at the initial position with `side` in its
  // FF, and a node in `slot` below `parent` after e2-e4; each with the child
  // list `zz` when one is given.
  static Row root_row(const char* zz = nullptr, int side = 1) {
    // The root row has slot 1, MOV "00", MOV2 "1111" and the initial key; its FF holds the side to
    // move rather than a parent.
    Row r = Row()
                .set("II", 1)
                .set("MOV", "00")
                .set("MOV2", "1111")
                .set("QIP", key_after({}))
                .set("FF", side);
    // With no list given the ZZ field is not set at all, so a case can build a root row that has
    // no child list.
    if (zz) r.set("ZZ", zz);
    return r;
  }
  // The move and key are fixed to e2-e4; only the slot, the parent and the child list vary, which
  // is what the damaged-file cases need to build bad links.
  static Row node_row(int slot, int parent, const char* zz) {
    return Row()
        .set("II", slot)
        .set("MOV", "5254")
        .set("QIP", key_after({"5254"}))
        .set("FF", parent)
        .set("ZZ", zz);
  }

  // The record of sample_record() in the window, modified and unsaved.
  void load_sample() {
    d.rec = sample_record();
    // Marking the record modified makes the save command and the unsaved-changes question act on
    // it as on a record the user has edited.
    d.rec.Modified = true;
    d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  }

  std::vector<int> slots_in_file(const std::string& path) {
    TableStore s;
    EXPECT_TRUE(s.open(path)) << s.last_error();
    std::vector<int> out;
    // Reads field II of every TP row in stored order; a row whose II is missing or not an integer
    // shows up as -99, which no expected list contains.
    for (auto c = s.read("TP"); c.next();) out.push_back(int(c.int64("II").value_or(-99)));
    return out;
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

// ---- round trips ----

TEST_F(RecordFileTest, GivenDeletedSlotsWhenSavedAndOpenedThenSlotsNamesCommentsAndLevelsComeBack) {
  load_sample();
  const std::string path = rec("sample.pcgo");
  ASSERT_TRUE(d.file.pcgo_save(path, 0));
  EXPECT_FALSE(d.rec.Modified);
  EXPECT_TRUE(ui.messages.empty());
  // Ascending rows, deleted slots left out.
  EXPECT_EQ(slots_in_file(path), (std::vector<int>{1, 2, 3, 4, 8, 9}));

  // The expected record gets its levels rebuilt, because the reader fills Level, and loses node
  // 3's plain name, because only names with "（" are stored.
  GameRecord want = sample_record();
  rebuild_levels(want);
  want.node(3).MC.clear();  // a name without "（" is not kept
  // Emptying the window's record first makes sure that everything compared below comes from the
  // file.
  d.rec = GameRecord{};
  ASSERT_TRUE(d.file.open_pcgo(path));
  expect_same_nodes(d.rec, want);
  EXPECT_EQ(d.rec.node(2).MC, "（王翼开局）");
  EXPECT_EQ(d.rec.node(8).MC, "斯堪的纳维亚防御（中心反击）");
  // Node 4 is three moves below the root, and its Level of 4 counts the root as level 1.
  EXPECT_EQ(d.rec.node(4).Level, 4);
  // Node 3's label carries the piece name, because its parent's row comes first in the ascending
  // file and its position is already known when node 3 is read.
  EXPECT_EQ(d.rec.node(3).Label, "兵e7-e5");
  EXPECT_EQ(d.rec.RecordFileName, path);
  EXPECT_FALSE(d.rec.Modified);
  EXPECT_EQ(d.rec.CurrentNode, 1);
  EXPECT_TRUE(ui.messages.empty());
  // The record tree is rebuilt for the record read, titled by its file.
  EXPECT_EQ(d.record.st.TreeItems.count(), 6);
  // Item 1 of the rebuilt tree carries the file's name without its folder or extension.
  EXPECT_EQ(d.record.st.TreeItems.items[1].text, "sample");
}

TEST_F(RecordFileTest,
       GivenRowsInDescendingOrderAndAHeaderRowThenTheSameRecordWithLabelsWithoutPieces) {
  GameRecord want = sample_record();
  rebuild_levels(want);
  want.node(3).MC.clear();
  std::vector<Row> rows = record_rows(want);
  // The same rows are written in reverse, so every child comes before its parent and the root
  // comes last.
  std::reverse(rows.begin(), rows.end());
  // A header row read before the root gives the root's side to move.
  rows.insert(rows.begin(), Row().set("II", -1).set("MOV", "2"));
  const std::string path = file_with_rows("desc.pcgo", rows);

  GameRecord got;
  ASSERT_TRUE(read_record_file(path, got).ok());
  // The root's FF in the expected record is changed to match that header.
  want.node(1).FF = 2;
  expect_same_nodes(got, want);
  // A child read before its parent gets no piece name; a root not read yet
  // counts as the initial position.
  EXPECT_EQ(got.node(3).Label, "e7-e5");
  EXPECT_EQ(got.node(2).Label, "兵e2-e4");
}

TEST_F(RecordFileTest, GivenTheRootsSideThenHeaderRowsCountOnlyBeforeTheRootAndZeroMeansWhite) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    i16 side;
  };
  // The root's FF is 0 here, so each case shows where the side to move comes from when the root
  // row itself gives none.
  const Row root = root_row(nullptr, 0);
  const Case cases[] = {
      {"FF 0, no header", {root}, kWhite},
      {"header 2 first", {Row().set("II", -1).set("MOV", "2"), root}, kBlack},
      {"header 2 after the root", {root, Row().set("II", -1).set("MOV", "2")}, kWhite},
      {"header without a number", {Row().set("II", -1).set("MOV", "x"), root}, kWhite},
  };
  for (const Case& c : cases) {
    GameRecord got;
    ASSERT_TRUE(read_record_file(file_with_rows("root.pcgo", c.rows), got).ok()) << c.what;
    EXPECT_EQ(got.NodeCount, 1) << c.what;
    EXPECT_EQ(got.node(1).FF, c.side) << c.what;
  }
}

TEST_F(RecordFileTest, GivenATableWithoutNodeRowsThenAnEmptyRecordWithoutMessage) {
  load_sample();
  // A table holding only a slot-0 row has no node rows, so opening it fails without a message and
  // the window is left with no record, not the sample loaded before.
  const std::string path = file_with_rows("empty.pcgo", {Row().set("II", 0).set("MOV", "5254")});
  EXPECT_FALSE(d.file.open_pcgo(path));
  EXPECT_EQ(d.rec.NodeCount, kNoRecord);
  EXPECT_TRUE(ui.messages.empty());

  // A name that does not exist fails with a single not-found message and likewise leaves no
  // record.
  EXPECT_FALSE(d.file.open_pcgo(rec("nothing here.pcgo")));
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"文件不存在！"});
  EXPECT_EQ(d.rec.NodeCount, kNoRecord);
}

// ---- damaged and foreign files ----

TEST_F(RecordFileTest, GivenDamagedOrForeignFilesThenEmptyRecordAndTheMessageWithoutCrash) {
  struct Case {
    const char* what;
    std::function<std::string()> make;  // writes the file, returns its path
  };
  // A valid two-node file used as the source for the cut and smashed copies below.
  const std::string good = file_with_rows("good.pcgo", {root_row("2,"), node_row(2, 1, "")});
  const Case cases[] = {
      {"text file",
       [&] {
         spit(rec("t.pcgo"), "这不是棋谱\n");
         return rec("t.pcgo");
       }},
      {"empty file",
       [&] {
         spit(rec("e.pcgo"), "");
         return rec("e.pcgo");
       }},
      {"cut in half",
       [&] {
         const std::string b = slurp(good);
         spit(rec("h.pcgo"), b.substr(0, b.size() / 2));
         return rec("h.pcgo");
       }},
      {"header smashed",
       [&] {
         std::string b = slurp(good);
         // Bytes 20 to 99 lie inside the 100-byte SQLite header, so the leading magic string still
         // matches while the rest of the header is garbage.
         for (int i = 20; i < 100; ++i) b[std::size_t(i)] = char(0xA5);
         spit(rec("s.pcgo"), b);
         return rec("s.pcgo");
       }},
      {"someone else's SQLite file",
       [&] {
         // A valid SQLite file whose TP table has only two of the fields a record file has.
         sqlite3* db = nullptr;
         sqlite3_open(rec("o.pcgo").c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE TP(II INTEGER, MC TEXT); INSERT INTO TP VALUES(1, 'x');",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
         return rec("o.pcgo");
       }},
      {"no table TP",
       [&] {
         TableStore s;
         s.create_empty(rec("n.pcgo"));
         s.create_table("QP", fields_ii_int({"II", "QP"}));
         return rec("n.pcgo");
       }},
      {"TP without BJ",
       [&] {
         // Every field but BJ is present and a root row is stored, so this case is refused only
         // for the missing field.
         TableStore s;
         s.create_empty(rec("f.pcgo"));
         s.create_table("TP", fields_ii_int({"II", "MC", "ZZ", "SM", "MOV", "MOV2", "QIP", "FF"}));
         s.append("TP", Row().set("II", 1).set("MOV", "00"));
         return rec("f.pcgo");
       }},
      {"slot above 32767",
       [&] {
         // 40000 does not fit in a signed 16-bit slot number, whose largest value is 32767.
         return file_with_rows("a.pcgo", {root_row("2,"), node_row(40000, 1, "")});
       }},
      {"slot -2",
       [&] {
         return file_with_rows("b.pcgo", {root_row(""), node_row(-2, 1, "")});
       }},
      {"slot not a number",
       [&] {
         return file_with_rows("c.pcgo",
                               {root_row(""), Row().set("II", "zwei").set("MOV", "5254")});
       }},
      {"parent beyond 16 bits",
       [&] {
         // 70000 does not fit in 16 bits either way, so the parent cannot be stored.
         return file_with_rows("d.pcgo", {root_row("2,"), node_row(2, 70000, "")});
       }},
      {"parent outside the record",
       [&] {
         return file_with_rows("g.pcgo", {root_row("2,"), node_row(2, 9, "")});
       }},
      {"parent 0",
       [&] {
         return file_with_rows("i.pcgo", {root_row("2,"), node_row(2, 0, "")});
       }},
      {"parent a slot without a node",
       [&] {
         // Slot 2 is stored with an empty MOV, so node 3 names as its parent a slot that holds no
         // node.
         return file_with_rows(
             "pf.pcgo", {root_row("3,"), node_row(2, 1, "").set("MOV", ""), node_row(3, 2, "")});
       }},
      {"node its own parent",
       [&] {
         return file_with_rows("j.pcgo", {root_row("2,"), node_row(2, 2, "")});
       }},
      {"key of 7 characters",
       [&] {
         return file_with_rows("k.pcgo",
                               {root_row("2,"), node_row(2, 1, "").set("QIP", "51161,5")});
       }},
      {"root key too long",
       [&] { return file_with_rows("l.pcgo", {root_row("").set("QIP", std::string(325, '1'))}); }},
      {"child list loops",
       [&] {
         return file_with_rows("m.pcgo",
                               {root_row("2,"), node_row(2, 1, "3,"), node_row(3, 2, "2,")});
       }},
      {"node its own child",
       [&] {
         return file_with_rows("p.pcgo", {root_row("2,"), node_row(2, 1, "2,")});
       }},
      {"child list names the root",
       [&] {
         return file_with_rows("q.pcgo", {root_row("2,"), node_row(2, 1, "1,")});
       }},
      {"no root row", [&] { return file_with_rows("r.pcgo", {node_row(2, 1, "")}); }},
  };
  // Each case reloads the sample first, so the window always has a record to lose; a refused file
  // must leave no record, not modified, with exactly one message, and the lower-level reader must
  // refuse the same file too.
  for (const Case& c : cases) {
    load_sample();
    ui.clear();
    const std::string path = c.make();
    EXPECT_FALSE(d.file.open_pcgo(path)) << c.what;
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"棋谱文件已损坏，无法打开！"}) << c.what;
    EXPECT_EQ(d.rec.NodeCount, kNoRecord) << c.what;
    EXPECT_FALSE(d.rec.Modified) << c.what;
    GameRecord r;
    EXPECT_FALSE(read_record_file(path, r).ok()) << c.what;
  }
}

TEST_F(RecordFileTest, GivenOddButHarmlessRowsThenTheRecordOpens) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
  };
  // These files break no link rule: a slot-0 row, a child list naming a hole, a node shared by two
  // parents, junk entries in a child list and an empty key are all passed over, so each file opens
  // with at least its root and node 2.
  const Case cases[] = {
      {"a row with slot 0", {root_row("2,"), node_row(0, 1, ""), node_row(2, 1, "")}},
      {"a child list naming a slot without a node",
       {root_row("2,5,"), node_row(2, 1, ""), node_row(6, 2, "")}},
      {"a node listed by two parents",
       {root_row("2,3,"), node_row(2, 1, "4,"), node_row(3, 1, "4,"), node_row(4, 2, "")}},
      {"a child list with garbage", {root_row("2,x,,99999,"), node_row(2, 1, "")}},
      {"an empty position key", {root_row("2,"), node_row(2, 1, "").set("QIP", "")}},
  };
  for (const Case& c : cases) {
    ui.clear();
    EXPECT_TRUE(d.file.open_pcgo(file_with_rows("odd.pcgo", c.rows))) << c.what;
    EXPECT_TRUE(ui.messages.empty()) << c.what;
    EXPECT_GE(d.rec.NodeCount, 2) << c.what;
  }
}

TEST_F(RecordFileTest, OpeningAFileResetsTheWindowsRecordState) {
  load_sample();
  // Every piece of window state set here belongs to the previous record; opening a file must put
  // each one back to its starting value.
  d.edit.BookmarkCount = 2;
  d.mode.RecordSource = kSourcePgn;
  d.ctl.Frame_BJPD.visible = d.ctl.Frame_bfqz.visible = true;
  d.ctl.Command_pzbajs.enabled = d.ctl.Command_TT[3].enabled = false;
  d.record.st.RefTarget = {4, kBlack};
  d.samePos.ResultCount = 2;
  d.samePos.menu_poptxtx000[0].text = "earlier search";
  // The file is written from the sample so that the open below has a valid record to read.
  d.file.pcgo_save(rec("a.pcgo"), 0);
  ASSERT_TRUE(d.file.open_pcgo(rec("a.pcgo")));
  EXPECT_EQ(d.edit.BookmarkCount, 0);
  EXPECT_EQ(d.mode.RecordSource, kSourceOwn);
  EXPECT_FALSE(d.ctl.Frame_BJPD.visible);
  EXPECT_FALSE(d.ctl.Frame_bfqz.visible);
  EXPECT_TRUE(d.ctl.Command_pzbajs.enabled);
  EXPECT_TRUE(d.ctl.Command_TT[3].enabled);
  EXPECT_EQ(d.record.st.RefTarget.node, 0);
  EXPECT_EQ(d.samePos.ResultCount, 0);
  // The first entry of the same-position menu no longer holds the old search and matches the text
  // of entry 1.
  EXPECT_EQ(d.samePos.menu_poptxtx000[0].text, d.samePos.menu_poptxtx000[1].text);

  // The library's course node always reads its own file.
  d.course.tree.current = 1112;
  // The library's own file is written first, so the open below has a file to read when it goes
  // there instead of a.pcgo.
  d.file.pcgo_save(d.paths.sys("ppbjk.ppgo"), 0);
  ASSERT_TRUE(d.file.open_pcgo(rec("a.pcgo")));
  EXPECT_EQ(d.rec.RecordFileName, d.paths.sys("ppbjk.ppgo"));
}

// ---- the save command ----

TEST_F(RecordFileTest, GivenRecordsThatCannotBeSavedThenTheSaveCommandSaysWhyAndAsksNothing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* message;
  };
  const Case cases[] = {
      {"PGN game", [&] { d.mode.RecordSource = kSourcePgn; }, "PGN棋谱不支持编辑操作！"},
      {"opening library", [&] { d.mode.RecordSource = kSourceLibrary; }, "布局库不支持编辑操作！"},
      {"no record", [&] { d.record.cls_qp(); }, "请打开或者编辑棋谱！或者点摆子结束"},
      {"set-up", [&] { d.mode.SetupActive = true; }, "点摆子结束"},
  };
  for (const Case& c : cases) {
    load_sample();
    // The mode is reset after loading, so in each case only the change made by arrange is in
    // effect.
    d.mode = EditMode{};
    c.arrange();
    ui.clear();
    EXPECT_FALSE(d.file.MENU_FILE_save_Click()) << c.what;
    EXPECT_EQ(ui.texts(), std::vector<std::string>{c.message}) << c.what;
    // No file dialog opens in any of these cases: the command stops at its first check.
    EXPECT_TRUE(ui.dialogs.empty()) << c.what;
  }
}

TEST_F(RecordFileTest, GivenANewRecordWhenSavedThenTheDialogProposesANewNameAndTheFileIsWritten) {
  load_sample();
  d.rec.RecordFileName.clear();
  // An empty answer from the file dialog stands for Cancel; nothing is written and the record
  // stays modified.
  ui.fileAnswers = {""};  // cancelled first
  EXPECT_FALSE(d.file.MENU_FILE_save_Click());
  ASSERT_EQ(ui.dialogs.size(), 1u);
  const FileDialogRequest& req = ui.dialogs[0];
  EXPECT_EQ(req.title, "保存的棋谱名称");
  EXPECT_EQ(req.initialDir, d.paths.ProgramDir + "/内部棋谱");
  // A record without a file name gets the default new name in the record folder as its proposal.
  EXPECT_EQ(req.fileName, rec("新棋谱.pcgo"));
  EXPECT_EQ(req.filter, "pcgo|*.pcgo");
  EXPECT_EQ(req.defaultExt, "pcgo");
  EXPECT_TRUE(d.rec.Modified);
  EXPECT_TRUE(ui.messages.empty());

  const std::string path = rec("第一课.pcgo");
  ui.fileAnswers = {path};
  EXPECT_TRUE(d.file.MENU_FILE_save_Click());
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"ok saved  棋谱"});
  EXPECT_FALSE(d.rec.Modified);
  EXPECT_EQ(d.rec.RecordFileName, path);
  // The previous file name stays empty, because the record had none before this save.
  EXPECT_EQ(d.file.PrevRecordFileName, "");
  EXPECT_EQ(slots_in_file(path), (std::vector<int>{1, 2, 3, 4, 8, 9}));
}

TEST_F(RecordFileTest, GivenAnExistingFileThenReplacingIsAskedAndNoKeepsIt) {
  load_sample();
  // A one-row file that the save below must either leave alone or replace.
  const std::string other =
      file_with_rows("other.pcgo", {Row().set("II", 1).set("MOV", "00").set("FF", 1)});
  const std::string before = slurp(other);
  d.rec.RecordFileName = rec("Mine.pcgo");

  ui.fileAnswers = {other};
  ui.answers = {MsgAnswer::No};
  EXPECT_FALSE(d.file.MENU_FILE_save_Click());
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"文件已经存在，是否替换？"});
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
  // Answering No leaves the existing file byte for byte as it was.
  EXPECT_EQ(slurp(other), before);
  EXPECT_TRUE(d.rec.Modified);
  // The proposal keeps the name's own case and its folder.
  EXPECT_EQ(ui.dialogs[0].fileName, "Mine");
  EXPECT_EQ(ui.dialogs[0].initialDir, d.paths.ProgramDir + "/内部棋谱");

  ui.clear();
  ui.fileAnswers = {other};
  ui.answers = {MsgAnswer::Yes};
  EXPECT_TRUE(d.file.MENU_FILE_save_Click());
  EXPECT_EQ(slots_in_file(other), (std::vector<int>{1, 2, 3, 4, 8, 9}));
  // Replacing the other file keeps the name the record had before it, Mine.pcgo, as the previous
  // file name.
  EXPECT_EQ(d.file.PrevRecordFileName, rec("Mine.pcgo"));
  EXPECT_EQ(d.rec.RecordFileName, other);
}

TEST_F(RecordFileTest, SaveAsProposesANewNameAndACancelKeepsTheOldOne) {
  load_sample();
  d.rec.RecordFileName = rec("old.pcgo");
  ui.fileAnswers = {""};
  EXPECT_FALSE(d.file.MENU_FILE_saveAS_Click());
  EXPECT_EQ(ui.dialogs[0].fileName, rec("新棋谱.pcgo"));
  // A cancelled Save As leaves the record's file name as it was.
  EXPECT_EQ(d.rec.RecordFileName, rec("old.pcgo"));
}

TEST_F(RecordFileTest, GivenACourseNodeThenItsNameIsProposedUnlessUnsafeOrTaken) {
  load_sample();
  d.course.tree.current = 7;
  struct Case {
    std::string name, proposed;
  };
  // A file with the course node's name already exists, so that name cannot be proposed.
  spit(rec("taken.pcgo"), "x");
  const Case cases[] = {{"开局原则", "开局原则"},
                        {"../../escape", rec("新棋谱.pcgo")},
                        {"taken", rec("新棋谱.pcgo")}};
  for (const Case& c : cases) {
    d.course.tree.at(7).MC = c.name;
    d.rec.RecordFileName.clear();
    ui.dialogs.clear();
    ui.fileAnswers = {""};
    d.file.MENU_FILE_save_Click();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].fileName, c.proposed) << c.name;
  }
}

TEST_F(RecordFileTest, GivenAUserCourseTreeThenTheThreeWayQuestionDecides) {
  load_sample();
  d.course.tree.kind = CourseKind::User;
  d.course.tree.current = 7;
  d.course.tree.at(7).MC = "第七课";
  const std::string q =
      "是：保存为独立棋谱，\r\n否：保存为PGNgx格式的关联棋谱\r\n取消：想想再说\r\n\r\n课程树上点右"
      "键\r\nPGNgx格式的关联棋谱的话\r\n就不会这样烦你了";

  // Cancel at the three-way question stops the save before any dialog.
  ui.answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(d.file.MENU_FILE_save_Click());
  // No goes on to storing it as the node's linked record (here declined).
  ui.answers = {MsgAnswer::No, MsgAnswer::No};
  EXPECT_FALSE(d.file.MENU_FILE_save_Click());
  EXPECT_EQ(ui.last(), "第七课\r\n\r\n你确认是上面这个节点么？");
  EXPECT_TRUE(ui.dialogs.empty());
  ui.answers = {MsgAnswer::Yes};
  ui.fileAnswers = {rec("x.pcgo")};
  EXPECT_TRUE(d.file.MENU_FILE_save_Click());
  // The three-way question is asked each of the three times, at 0, 1 and 3, with the node
  // confirmation at 2 between them; one more message follows the save chosen by Yes.
  ASSERT_EQ(ui.messages.size(), 5u);
  for (int i : {0, 1, 3}) {
    EXPECT_EQ(ui.messages[std::size_t(i)].text, q);
    EXPECT_EQ(ui.messages[std::size_t(i)].buttons, MsgButtons::YesNoCancel);
  }

  // The library's course node saves to its file without a dialog or question.
  ui.clear();
  d.course.tree.current = 1112;
  d.rec.RecordFileName = d.paths.sys("ppbjk.ppgo");
  d.rec.Modified = true;
  EXPECT_TRUE(d.file.MENU_FILE_save_Click());
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"ok saved  棋谱"});
  // The one dialog is the one from the Yes save above: ui.clear() leaves the dialog list alone, so
  // the library save opened no new dialog.
  EXPECT_EQ(ui.dialogs.size(), 1u);
}

// ---- a save that fails ----

TEST_F(RecordFileTest, GivenASaveThatFailsThenTheOldFileStaysWholeAndTheUserIsTold) {
  load_sample();
  const std::string path = rec("keep.pcgo");
  ASSERT_TRUE(d.file.pcgo_save(path, 0));
  const std::string before = slurp(path);
  d.rec.RecordFileName = path;
  d.rec.node(2).SM = "changed";
  d.rec.Modified = true;

  struct Case {
    const char* what;
    bool renameFails;
    std::string target;
  };
  // A folder with a record file's name cannot be replaced by a file, so a save to it has to fail.
  fs::create_directory(rec("a folder.pcgo"));
  const Case cases[] = {
      {"the rename fails", true, path},
      {"a folder in the way", false, rec("a folder.pcgo")},
  };
  for (const Case& c : cases) {
    // The always-failing rename is held in an optional, so it is set up only in the case that
    // wants it and goes away at the end of that iteration.
    std::optional<RenameForTests> failing;
    if (c.renameFails)
      failing.emplace([](const std::string&, const std::string&) { return false; });
    ui.clear();
    ui.fileAnswers = {c.target};
    ui.answers = {MsgAnswer::Yes};  // replace it
    EXPECT_FALSE(d.file.MENU_FILE_save_Click()) << c.what;
    EXPECT_EQ(ui.last(), "棋谱保存失败！\r\n" + c.target) << c.what;
    // In both cases the earlier saved file keeps its bytes, the record stays modified and its file
    // name does not change.
    EXPECT_EQ(slurp(path), before) << c.what;
    EXPECT_TRUE(d.rec.Modified) << c.what;
    EXPECT_EQ(d.rec.RecordFileName, path) << c.what;
  }
  // No temporary file is left behind.
  std::vector<std::string> names;
  // Only the folder and the earlier saved file are left in the record folder afterwards.
  for (const auto& e : fs::directory_iterator(d.paths.RecordDir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a folder.pcgo", "keep.pcgo"}));
}

// ---- opening, with the prompt before unsaved changes are lost ----

TEST_F(RecordFileTest, GivenUnsavedChangesThenOpeningAsksFirstAndYesSavesInstead) {
  load_sample();
  const std::string path = rec("b.pcgo");
  d.file.pcgo_save(path, 0);
  d.rec.Modified = true;

  // Yes to the question goes on to the save dialog, whose Cancel then stops the open as well.
  ui.answers = {MsgAnswer::Yes};
  ui.fileAnswers = {""};  // the save dialog, cancelled
  d.file.menu_file_open_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"当前棋谱有修改，是否保存？"});
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].title, "保存的棋谱名称");

  ui.clear();
  ui.dialogs.clear();
  // No drops the changes: the chosen file is read over the record in memory, so node 2's comment
  // is back to the saved text.
  ui.answers = {MsgAnswer::No};
  ui.fileAnswers = {path};
  d.rec.node(2).SM = "lost on purpose";
  d.file.menu_file_open_Click();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].title, "选择要打开的棋谱文件");
  EXPECT_EQ(ui.dialogs[0].filter, "pcgo |*.pcgo");
  EXPECT_EQ(d.rec.node(2).SM, "<p>中心<b>兵</b></p>");

  // With the prompt switched off nothing is asked.
  ui.clear();
  d.set.SavePrompt = 1;
  d.rec.Modified = true;
  ui.fileAnswers = {""};
  d.file.Cmd_open_Click();
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecordFileTest, OpenFileGoesByTheExtension) {
  load_sample();
  d.file.pcgo_save(rec("c.pcgo"), 0);
  spit(rec("games.PGN"), "[White \"A\"]\n\n1. e4 e5 *\n\n[White \"B\"]\n\n1. d4 *\n");
  struct Case {
    std::string path;
    std::vector<std::string> messages;
    int gamesListed;
    bool recordShown;
    i16 source;
  };
  // A game database that is not there is refused by the game list's reader.
  const Case cases[] = {
      {rec("c.pcgo"), {}, 0, true, kSourceOwn},
      {rec("games.PGN"), {}, 2, true, kSourcePgn},
      {rec("db.pcbu"), {"文件不存在！"}, 2, false, kSourceOwn},
      {rec("notes.txt"), {}, 2, false, kSourceOwn},
  };
  for (const Case& c : cases) {
    d.rec = GameRecord{};
    d.mode.RecordSource = kSourceOwn;
    ui.clear();
    ui.fileAnswers = {c.path};
    d.file.pop_menu_open_Click();
    // The pop-up menu's filter begins with a space that the open button's filter, checked at the
    // end, lacks.
    EXPECT_EQ(ui.dialogs.back().filter, " pcgo pcbu pgn |*.pcgo;*.pcbu;*.pgn");
    EXPECT_EQ(ui.texts(), c.messages) << c.path;
    EXPECT_EQ(d.games.GameCount, c.gamesListed) << c.path;
    EXPECT_EQ(d.mode.RecordSource, c.source) << c.path;
    // The game count stays at 2 after the PGN file, since opening a record or a file of another
    // kind does not clear the game list.
    EXPECT_EQ(d.rec.NodeCount >= 1, c.recordShown) << c.path;
  }
  ui.fileAnswers = {rec("c.pcgo")};
  d.file.Cmd_open_Click();
  EXPECT_EQ(ui.dialogs.back().filter, "pcgo pcbu pgn |*.pcgo;*.pcbu;*.pgn");
}

TEST_F(RecordFileTest, TheDiscardQuestionStopsTheCallerOnlyWhenTheUserSaves) {
  load_sample();
  ui.answers = {MsgAnswer::No};
  // No answers the question without saving, so the caller goes on and the function returns false.
  EXPECT_FALSE(d.file.ask_save_if_modified());
  ui.answers = {MsgAnswer::Yes};
  ui.fileAnswers = {rec("d.pcgo")};
  // Yes saves through the dialog and returns true, telling the caller to stop.
  EXPECT_TRUE(d.file.ask_save_if_modified());
  EXPECT_FALSE(d.rec.Modified);
  ui.clear();
  EXPECT_FALSE(d.file.ask_save_if_modified());  // nothing to save: nothing asked
  EXPECT_TRUE(ui.messages.empty());
}

// ---- backups ----

TEST_F(RecordFileTest, BackupsRotateOnceAMinuteAndLeaveModifiedAndTheFileNameAlone) {
  load_sample();
  d.rec.RecordFileName = rec("lesson.pcgo");
  // Each call is one tick of the backup timer; sixty ticks give one backup.
  const auto tick = [&](int n) {
    for (int i = 0; i < n; ++i) d.file.Timer_autosave_Timer();
  };
  // After 59 ticks no backup exists yet; the 60th tick writes 0000.
  tick(59);
  EXPECT_FALSE(fs::exists(rec("0000.pcgo")));
  tick(1);
  EXPECT_TRUE(fs::exists(rec("0000.pcgo")));
  EXPECT_TRUE(d.rec.Modified);
  EXPECT_EQ(d.rec.RecordFileName, rec("lesson.pcgo"));
  // Two more minutes write 0001 and 0002, so there are three backup files in turn.
  tick(120);
  EXPECT_TRUE(fs::exists(rec("0001.pcgo")));
  EXPECT_TRUE(fs::exists(rec("0002.pcgo")));

  // The fourth backup replaces the first.
  d.rec.node(2).SM = "newest";
  // The fourth minute writes 0000 again, over the oldest backup, while 0001 still holds the
  // earlier comment.
  tick(60);
  GameRecord r;
  ASSERT_TRUE(read_record_file(rec("0000.pcgo"), r).ok());
  EXPECT_EQ(r.node(2).SM, "newest");
  ASSERT_TRUE(read_record_file(rec("0001.pcgo"), r).ok());
  EXPECT_EQ(r.node(2).SM, "<p>中心<b>兵</b></p>");
  EXPECT_TRUE(ui.messages.empty());

  // The backup counter starts again at 1000.
  d.file.BackupCounter = 999;
  d.rec.node(2).SM = "after the wrap";
  tick(60);
  EXPECT_EQ(d.file.BackupCounter, 0);
  ASSERT_TRUE(read_record_file(rec("0000.pcgo"), r).ok());
  EXPECT_EQ(r.node(2).SM, "after the wrap");
  // Closing now still finds the changes unsaved.
  EXPECT_TRUE(d.rec.Modified);
}

TEST(CommentText, RichTextLosesItsFormattingAndPlainTextStays) {
  // Paragraph tags become line breaks and inline tags are dropped, so two paragraphs read as two
  // lines of plain text.
  EXPECT_EQ(comment_plain_text("<p>中心<b>兵</b></p><p>第二段</p>"), "中心兵\n第二段");
  // Angle brackets that form no tags are kept as they are, so plain comments pass through
  // untouched.
  EXPECT_EQ(comment_plain_text("a < b and c > d"), "a < b and c > d");
  EXPECT_EQ(comment_plain_text("<!DOCTYPE HTML><html><body><p>e4!</p></body></html>"), "e4!");
  EXPECT_EQ(comment_plain_text(""), "");
}

}  // namespace
}  // namespace pawnkin
