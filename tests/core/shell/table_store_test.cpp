/*
 * Tests TableStore, a typed table layer over SQLite files, and SafeFileWriter, which builds a new
 * file from a base file in a temporary beside the target and moves it into place on commit. SetUp
 * makes a fresh template for each test, holding an empty "TP" table with the nine record fields.
 * Writers use either that template or the target itself as their base. Rows go in through append,
 * append_all or append_rows inside the writer's single transaction, and come back through read
 * cursors in append order. Other cases check that bad names, read-only opens, foreign or damaged
 * files, and failed or interrupted writes are refused and leave the files on disk byte for byte
 * unchanged.
 */
#include "shell/table_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace pawnkin;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes so tests can compare files byte for byte. A file that cannot
// be opened yields an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or overwrites the file with exactly these bytes, in binary mode so no newline
// translation happens.
void spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The record table: "II" and "FF" integers, the rest text.
const std::vector<FieldDef> kRecordFields = {
    {"II", FieldKind::Integer}, {"MC", FieldKind::Text},    {"ZZ", FieldKind::Text},
    {"SM", FieldKind::Text},    {"MOV", FieldKind::Text},   {"MOV2", FieldKind::Text},
    {"QIP", FieldKind::Text},   {"FF", FieldKind::Integer}, {"BJ", FieldKind::Text}};

class TableStoreTest : public ::testing::Test {
 protected:
  // create_empty makes the new file and create_table adds "TP" to it. Every writer below uses
  // templ as its base unless it rewrites a file in place.
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    dir = tmp.path().toStdString();
    templ = dir + "/KQP.ppgo";
    TableStore s;
    ASSERT_TRUE(s.create_empty(templ)) << s.last_error();
    ASSERT_TRUE(s.create_table("TP", kRecordFields)) << s.last_error();
  }

  // A file made from the template holding rows with the given "MC" texts.
  std::string file_with(const std::string& name, const std::vector<std::string>& mcs) {
    const std::string path = dir + "/" + name;
    // With the template as base, the new file holds an empty "TP" plus only these rows. "II"
    // counts 1, 2, 3… alongside each "MC".
    SafeFileWriter w(path, templ);
    EXPECT_TRUE(w.begin()) << w.error();
    int i = 1;
    for (const auto& mc : mcs)
      EXPECT_TRUE(w.store().append("TP", Row().set("II", i++).set("MC", mc)));
    EXPECT_TRUE(w.commit()) << w.error();
    return path;
  }

  // Opens read-only and returns every row's "MC" in append order. A field never set reads as an
  // empty text.
  std::vector<std::string> mcs_of(const std::string& path) {
    TableStore s;
    EXPECT_TRUE(s.open(path)) << s.last_error();
    std::vector<std::string> out;
    for (auto c = s.read("TP"); c.next();) out.push_back(c.text("MC"));
    return out;
  }

  // Everything in the folder except the template: catches temporary files
  // left behind.
  std::vector<std::string> folder_listing() {
    // directory_iterator yields no fixed order, so the names are sorted before they are compared
    // with expected lists.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename() != "KQP.ppgo") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // QTemporaryDir deletes the folder and everything in it when the fixture is destroyed, so no
  // test sees another test's files.
  QTemporaryDir tmp;
  std::string dir, templ;
};

TEST_F(TableStoreTest, GivenRowsWhenReadBackThenTextsIntegersAndOrderAreExact) {
  const std::string key(160, 'x');
  // The cases cover an empty text, non-ASCII UTF-8, quotes and SQL syntax kept as plain data, and
  // both int32 limits. One text holds an embedded zero byte, whose full length of 3 must survive.
  struct Case {
    int64_t ii;
    std::string mc;
    int64_t ff;
  };
  // "II" deliberately out of order: rows come back in append order, not sorted.
  const std::vector<Case> cases = {
      {5, "", 0},
      {3, "（意大利开局）", -1},
      {9, "it's \"quoted\"; DROP TABLE TP; --", std::numeric_limits<int32_t>::max()},
      {1, "Ärger ÜBUNG", std::numeric_limits<int32_t>::min()},
      {-2, std::string("a\0b", 3), -32768},
  };
  const std::string path = dir + "/r.pcgo";
  {
    SafeFileWriter w(path, templ);
    ASSERT_TRUE(w.begin()) << w.error();
    for (const auto& c : cases)
      ASSERT_TRUE(w.store().append(
          "TP",
          Row().set("II", c.ii).set("MC", c.mc).set("QIP", key).set("FF", c.ff).set("SM", "")))
          << w.store().last_error();
    ASSERT_TRUE(w.store().append("TP", Row()));  // nothing set at all
    ASSERT_TRUE(w.commit()) << w.error();
  }
  TableStore s;
  ASSERT_TRUE(s.open(path)) << s.last_error();
  // The five cases plus the empty row give a count of 6.
  EXPECT_EQ(s.count("TP"), int64_t(cases.size() + 1));
  auto c = s.read("TP");
  for (const auto& want : cases) {
    ASSERT_TRUE(c.next()) << c.error();
    EXPECT_EQ(c.int64("II"), want.ii);
    EXPECT_EQ(c.text("MC"), want.mc);
    EXPECT_EQ(c.int32("FF"), want.ff);
    EXPECT_EQ(c.text("QIP"), key);
    EXPECT_EQ(c.text("SM"), "");
    EXPECT_FALSE(c.is_null("SM"));  // an empty text is stored as such
    EXPECT_TRUE(c.is_null("BJ"));   // a field never set stays empty
    EXPECT_EQ(c.text("BJ"), "");
  }
  // This is the row with nothing set: a null reads as the empty text and as integer 0 through
  // int16.
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.text("MC"), "");
  EXPECT_EQ(c.int16("II"), 0);
  EXPECT_FALSE(c.next());
  // ok stays true after next returns false at the end, so running off the end is not an error.
  EXPECT_TRUE(c.ok()) << c.error();
}

TEST_F(TableStoreTest, GivenValuesWhenReadAsIntegersThenOutOfRangeAndNonNumbersAreRefused) {
  struct Case {
    const char* field;
    Row::Value stored;
    std::optional<int16_t> as16;
    std::optional<int32_t> as32;
  };
  // int16 holds -32768..32767 and int32 holds -2147483648..2147483647. So 32768 and -32769 fit
  // only int32, and 2147483648 (2^31) fits neither, giving nullopt both times. Texts convert only
  // when they are an optional minus and digits: the empty text reads as 0, while "abc", "1.5" and
  // " 3" with its leading blank are refused.
  const std::vector<Case> cases = {
      {"II", int64_t{32767}, 32767, 32767},
      {"II", int64_t{32768}, std::nullopt, 32768},
      {"II", int64_t{-32769}, std::nullopt, -32769},
      {"II", int64_t{2147483648LL}, std::nullopt, std::nullopt},
      {"MC", std::string("12"), 12, 12},  // an integer kept in a text field
      {"MC", std::string("-7"), -7, -7},
      {"MC", std::string(""), 0, 0},
      {"MC", std::string("abc"), std::nullopt, std::nullopt},
      {"MC", std::string("1.5"), std::nullopt, std::nullopt},
      {"MC", std::string(" 3"), std::nullopt, std::nullopt},
  };
  const std::string path = dir + "/ints.pcgo";
  {
    SafeFileWriter w(path, templ);
    ASSERT_TRUE(w.begin());
    for (const auto& c : cases) {
      Row r;
      // Row::Value holds either an int64 or a text, and the set overload is chosen by which one is
      // stored.
      if (auto* n = std::get_if<int64_t>(&c.stored))
        r.set(c.field, *n);
      else
        r.set(c.field, std::get<std::string>(c.stored));
      ASSERT_TRUE(w.store().append("TP", r));
    }
    ASSERT_TRUE(w.commit());
  }
  TableStore s;
  ASSERT_TRUE(s.open(path));
  auto cur = s.read("TP");
  for (const auto& c : cases) {
    ASSERT_TRUE(cur.next());
    // Prints the stored value as text when an expectation fails, so the failing case can be
    // identified.
    SCOPED_TRACE(cur.text(c.field));
    EXPECT_EQ(cur.int16(c.field), c.as16);
    EXPECT_EQ(cur.int32(c.field), c.as32);
  }
  // Refused conversions return nullopt without marking the cursor failed.
  EXPECT_TRUE(cur.ok());
}

TEST_F(TableStoreTest, GivenEmptiedTableWhenRowsAppendedAgainThenOnlyTheNewRowsInAppendOrder) {
  const std::string path = file_with("a.pcgo", {"1", "2", "3", "4"});
  {
    // Because the base is the target, the writer starts from the four old rows. delete_all then
    // removes them inside the same transaction as the new appends.
    SafeFileWriter w(path, path);  // an update of the file itself
    ASSERT_TRUE(w.begin()) << w.error();
    ASSERT_TRUE(w.store().delete_all("TP")) << w.store().last_error();
    EXPECT_EQ(w.store().count("TP"), 0);
    for (const char* mc : {"z", "y", "x"}) ASSERT_TRUE(w.store().append("TP", Row().set("MC", mc)));
    ASSERT_TRUE(w.commit()) << w.error();
  }
  // z, y, x come back as appended, not sorted, and none of the old rows 1 to 4 remain.
  EXPECT_EQ(mcs_of(path), (std::vector<std::string>{"z", "y", "x"}));
}

TEST_F(TableStoreTest, GivenManyRowsWhenWrittenInOneTransactionThenAllOrNoneLand) {
  const std::string path = dir + "/many.pcgo";
  std::vector<Row> rows;
  // Row i gets "II" = i and "MC" = its decimal text, so the read-back can check each row by
  // position.
  for (int i = 0; i < 5000; ++i) rows.push_back(Row().set("II", i).set("MC", std::to_string(i)));
  {  // inside a writer, append_all joins the writer's one transaction
    SafeFileWriter w(path, templ);
    ASSERT_TRUE(w.begin());
    ASSERT_TRUE(w.store().append_all("TP", rows)) << w.store().last_error();
    // append_all does not commit on its own here; the writer's transaction stays open until
    // commit.
    EXPECT_TRUE(w.store().in_transaction());
    ASSERT_TRUE(w.commit()) << w.error();
  }
  TableStore s;
  // ReadWrite is needed for the writes below, since a plain open refuses them.
  ASSERT_TRUE(s.open(path, TableStore::Mode::ReadWrite));
  {
    Transaction t(s);
    ASSERT_TRUE(t.ok());
    ASSERT_TRUE(s.delete_all("TP"));
    ASSERT_TRUE(s.append_all("TP", {Row().set("MC", "lost")}));
    // dropped without commit: rolled back
  }
  EXPECT_FALSE(s.in_transaction());
  // Both the delete and the "lost" row were rolled back, so all 5000 original rows remain, in
  // order.
  EXPECT_EQ(s.count("TP"), 5000);
  int i = 0;
  auto c = s.read("TP");
  while (c.next()) {
    ASSERT_EQ(c.int32("II"), i);
    ASSERT_EQ(c.text("MC"), std::to_string(i));
    ++i;
  }
  EXPECT_EQ(i, 5000);
}

// append_all writes runs of rows with the same fields many to a statement:
// every row must still land with its own values, in order, whatever the runs.
TEST_F(TableStoreTest, GivenRowsOfChangingFieldsWhenAppendedTogetherThenEachRowKeepsItsValues) {
  struct Kind {
    int every;  // rows i with i % every == 0 (the first that fits) get these fields
    std::vector<std::string> fields;
  };
  // The first kind whose divisor fits wins. i = 0, 37, 74… get only "MC"; i = 29, 58, 87… get
  // "FF", "II", "MC"; every other i gets "II", "MC", "FF". So row 0 has "II" and "FF" null, while
  // row 1 has all three.
  const std::vector<Kind> kinds = {{37, {"MC"}},              // now and then a lone field
                                   {29, {"FF", "II", "MC"}},  // the same names, another order
                                   {1, {"II", "MC", "FF"}}};  // long runs, several batches
  std::vector<Row> rows;
  std::vector<std::vector<std::string>> fieldsOf;
  for (int i = 0; i < 300; ++i) {
    const Kind& k =
        *std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return i % k.every == 0; });
    Row r;
    for (const std::string& f : k.fields) {
      if (f == "MC")
        r.set(f, "m" + std::to_string(i));
      else
        r.set(f, f == "II" ? i : -i);
    }
    rows.push_back(std::move(r));
    fieldsOf.push_back(k.fields);
  }
  const std::string path = dir + "/runs.pcgo";
  {
    SafeFileWriter w(path, templ);
    ASSERT_TRUE(w.begin());
    ASSERT_TRUE(w.store().append_all("TP", rows)) << w.store().last_error();
    ASSERT_TRUE(w.commit()) << w.error();
  }
  TableStore s;
  ASSERT_TRUE(s.open(path));
  int i = 0;
  // i counts rows as they are read and indexes fieldsOf to find the kind each row was given.
  for (auto c = s.read("TP"); c.next(); ++i) {
    const auto has = [&](const char* f) {
      return std::find(fieldsOf[i].begin(), fieldsOf[i].end(), f) != fieldsOf[i].end();
    };
    ASSERT_EQ(c.text("MC"), "m" + std::to_string(i)) << i;
    EXPECT_EQ(c.is_null("II"), !has("II")) << i;
    EXPECT_EQ(c.is_null("FF"), !has("FF")) << i;
    if (has("II")) EXPECT_EQ(c.int32("II"), i);
    if (has("FF")) EXPECT_EQ(c.int32("FF"), -i);
  }
  EXPECT_EQ(i, 300);

  // A bad row in the middle of a run: nothing of the call lands.
  rows[150] = Row().set("II", 1).set("M C", "x");
  ASSERT_TRUE(s.open(path, TableStore::Mode::ReadWrite));
  EXPECT_FALSE(s.append_all("TP", rows));
  // These are still the 300 rows from the writer: the refused call added none of the 300 it was
  // given.
  EXPECT_EQ(s.count("TP"), 300);
}

// append_rows is append_all without a Row for each row: the same rows give
// the same file, byte for byte, across full statements and the rows left over.
TEST_F(TableStoreTest, GivenRowsWhenAppendedByCellsThenTheFileIsTheOneAppendAllWrites) {
  const std::vector<std::string_view> fields = {"II", "MC", "FF"};
  // Row i's cells: MC NULL on every fifth row and sometimes empty, FF unset on every third.
  const auto fill = [](std::size_t i, Cell* cells) {
    cells[0] = Cell(int64_t(i));
    if (i % 5) cells[1] = Cell(std::string_view(i % 7 ? "走" : ""));
    if (i % 3) cells[2] = Cell(-int64_t(i));
  };
  // Three row counts, so the two ways of appending are compared at several sizes, including a
  // single row.
  for (const std::size_t count : {1, 32, 70}) {
    std::vector<Row> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
      // Cells that fill leaves untouched keep a kind that neither branch below copies, so those
      // fields stay unset in the Row too.
      Cell cells[3];
      fill(i, cells);
      for (std::size_t k = 0; k < 3; ++k) {
        if (cells[k].kind == Cell::Kind::Integer) rows[i].set(fields[k], cells[k].integer);
        if (cells[k].kind == Cell::Kind::Text) rows[i].set(fields[k], cells[k].text);
      }
    }
    const std::string byRows = dir + "/rows.pcgo", byCells = dir + "/cells.pcgo";
    for (const std::string& path : {byRows, byCells}) {
      // Removes the file from the previous count before writing it again.
      std::filesystem::remove(path);
      SafeFileWriter w(path, templ);
      ASSERT_TRUE(w.begin());
      ASSERT_TRUE(path == byRows ? w.store().append_all("TP", rows)
                                 : w.store().append_rows("TP", fields, count, fill))
          << w.store().last_error();
      ASSERT_TRUE(w.commit()) << w.error();
    }
    // The same rows must give identical bytes, which covers values, nulls, order and storage
    // layout together.
    EXPECT_EQ(slurp(byRows), slurp(byCells)) << count;
    TableStore s;
    ASSERT_TRUE(s.open(byCells));
    int i = 0;
    for (auto c = s.read("TP"); c.next(); ++i) {
      // Unset cells read back as null; the empty text written on rows like i = 7 does not.
      EXPECT_EQ(c.is_null("MC"), i % 5 == 0) << i;
      EXPECT_EQ(c.is_null("FF"), i % 3 == 0) << i;
    }
    EXPECT_EQ(i, int(count));
  }
  // A field that is no plain name: refused, nothing written.
  TableStore s;
  const std::string path = file_with("bad.pcgo", {"kept"});
  ASSERT_TRUE(s.open(path, TableStore::Mode::ReadWrite));
  // The lambda fills one integer cell. The call must fail on the field name with none of the 3
  // rows landing, leaving only the "kept" row.
  EXPECT_FALSE(s.append_rows("TP", {"M C"}, 3, [](std::size_t, Cell* c) { c[0] = Cell(1); }));
  EXPECT_EQ(s.count("TP"), 1);
}

TEST_F(TableStoreTest, GivenRunTimeTableWhenCreatedThenListedWithItsFieldsAndUsable) {
  // A writer whose base is its own target adds a table to a file that already has rows, here under
  // another file extension.
  const std::string path = file_with("course.PGNgx", {"root"});
  {
    SafeFileWriter w(path, path);
    ASSERT_TRUE(w.begin());
    TableStore& s = w.store();
    ASSERT_TRUE(
        s.create_table("12QP", fields_ii_int({"II", "FF", "MC", "MOV", "QIP", "ZZ", "SM", "BJ"})))
        << s.last_error();
    EXPECT_FALSE(s.create_table("12QP", fields_ii_int({"II"})));  // exists already
    ASSERT_TRUE(s.append("12QP", Row().set("II", 1).set("FF", 1).set("MC", "")));
    ASSERT_TRUE(w.commit());
  }
  TableStore s;
  ASSERT_TRUE(s.open(path));
  // The template's "TP" is listed before the added "12QP".
  EXPECT_EQ(s.tables(), (std::vector<std::string>{"TP", "12QP"}));
  // fields keeps the order that was given to create_table.
  EXPECT_EQ(s.fields("12QP"),
            (std::vector<std::string>{"II", "FF", "MC", "MOV", "QIP", "ZZ", "SM", "BJ"}));
  EXPECT_TRUE(s.has_table("12QP"));
  EXPECT_FALSE(s.has_table("12qp"));  // table names compare exactly
  auto c = s.read("12QP");
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.int32("FF"), 1);
  EXPECT_EQ(c.text("MC"), "");
}

TEST_F(TableStoreTest, GivenNamesThatAreNotPlainIdentifiersWhenUsedThenRefusedAndFileUnchanged) {
  const std::string path = file_with("n.pcgo", {"keep"});
  const std::string before = slurp(path);
  TableStore s;
  ASSERT_TRUE(s.open(path, TableStore::Mode::ReadWrite));
  // Each bad name is tried both as a table name and as a field name: quotes with SQL, a blank, the
  // empty name, non-ASCII, a hyphen and a 65-character name.
  const std::vector<std::string> bads = {"TP\"; DROP TABLE \"TP", "T P", "", "表", "x-y",
                                         std::string(65, 'a')};
  for (const std::string& bad : bads) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(s.create_table(bad, fields_ii_int({"II"})));
    EXPECT_FALSE(s.create_table("OK", {{bad, FieldKind::Text}}));
    EXPECT_FALSE(s.append("TP", Row().set(bad, "v")));
    EXPECT_FALSE(s.append(bad, Row().set("MC", "v")));
    EXPECT_FALSE(s.read(bad).ok());
    // count and delete_all on a bad name give false values instead of touching the file.
    EXPECT_FALSE(s.count(bad));
    EXPECT_FALSE(s.delete_all(bad));
    // Every refusal leaves a message in last_error.
    EXPECT_FALSE(s.last_error().empty());
  }
  EXPECT_FALSE(s.append("TP", Row().set("NOSUCH", "v")));  // unknown field
  s.close();
  // After close the file is byte for byte as before, so none of the refused calls wrote anything.
  EXPECT_EQ(slurp(path), before);
  EXPECT_EQ(mcs_of(path), std::vector<std::string>{"keep"});
}

TEST_F(TableStoreTest, GivenFileOpenedForReadingWhenWrittenThenRefused) {
  const std::string path = file_with("ro.pcgo", {"keep"});
  TableStore s;
  // open without a mode is read-only, so the append and the delete below are refused and the row
  // stays.
  ASSERT_TRUE(s.open(path));
  EXPECT_FALSE(s.append("TP", Row().set("MC", "new")));
  EXPECT_FALSE(s.delete_all("TP"));
  s.close();
  EXPECT_EQ(mcs_of(path), std::vector<std::string>{"keep"});
}

TEST_F(TableStoreTest, GivenFilesThatAreNotOursWhenOpenedThenErrorAndFileUntouched) {
  // A real file of ours, used as the source of the header-only, WAL and damaged variants below.
  const std::string good = slurp(file_with("good.pcgo", {"a", "b"}));
  const std::string foreignDb = dir + "/foreign.db";
  {
    // A valid SQLite file with the same table and fields, made directly through sqlite3 rather
    // than through TableStore.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreignDb.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE TP (II INTEGER, MC TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: do not create the file
  };
  std::string wal = good;  // ours, but in write-ahead-log form
  // Bytes 18 and 19 of an SQLite header are its write and read format versions, and 2 in both
  // marks write-ahead-log mode.
  wal[18] = wal[19] = 2;
  std::string damaged = good;
  // Only the first page survives; every later byte is overwritten with one fixed value.
  for (size_t i = 4096; i < damaged.size(); ++i) damaged[i] = char(0xA5);  // page 2 onwards
  const std::vector<Case> cases = {
      {"missing.pcgo", std::nullopt},
      {"empty.pcgo", std::string()},
      {"text.pcgo", std::string("[Event \"x\"]\n1. e4 e5\n")},
      {"picture.pcgo", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"header-only.pcgo", good.substr(0, 100)},
      {"foreign.db", slurp(foreignDb)},  // SQLite, not ours
      {"wal.pcgo", wal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name;
    // For nullopt no file is made, so open must fail on a missing path without creating it.
    if (c.bytes) {
      spit(path, *c.bytes);
    }
    TableStore s;
    EXPECT_FALSE(s.open(path));
    // Both modes must refuse every case, and ReadWrite must not create or change the file either.
    EXPECT_FALSE(s.open(path, TableStore::Mode::ReadWrite));
    EXPECT_FALSE(s.is_open());
    EXPECT_FALSE(s.last_error().empty());
    // A missing file stays missing, and every other file keeps its exact bytes.
    EXPECT_EQ(fs::exists(path), c.bytes.has_value());
    if (c.bytes) {
      EXPECT_EQ(slurp(path), *c.bytes);
    }
  }
  // A damaged body is found when the file is opened, although the header is fine.
  const std::string path = dir + "/damaged.pcgo";
  spit(path, damaged);
  TableStore s;
  // open checks the body and not only the header, and says so in its error text.
  EXPECT_FALSE(s.open(path));
  EXPECT_NE(s.last_error().find("damaged data file"), std::string::npos) << s.last_error();
}

TEST_F(TableStoreTest, GivenOurFileWithoutTheTableWhenReadThenTheCallerGetsAnError) {
  // One of our files holding only "QP", to show that a missing table is an error rather than an
  // empty result.
  const std::string path = dir + "/bare.pcgo";
  {
    TableStore s;
    ASSERT_TRUE(s.create_empty(path));
    ASSERT_TRUE(s.create_table("QP", fields_ii_int({"II", "MC"})));
    EXPECT_FALSE(s.create_empty(path));  // never over an existing file
  }
  TableStore s;
  ASSERT_TRUE(s.open(path));
  EXPECT_FALSE(s.has_table("TP"));
  auto c = s.read("TP");
  // A cursor over a missing table yields no rows and reports failure.
  EXPECT_FALSE(c.next());
  EXPECT_FALSE(c.ok());
  EXPECT_FALSE(s.count("TP"));
  EXPECT_FALSE(s.fields("TP"));
  // last_error names the missing table.
  EXPECT_NE(s.last_error().find("TP"), std::string::npos);
  auto q = s.read("QP");
  EXPECT_FALSE(q.next());
  // "QP" exists but is empty: next returns false while ok stays true.
  EXPECT_TRUE(q.ok());
  q.text("NOSUCH");  // an unknown field marks the cursor failed
  EXPECT_FALSE(q.ok());
}

// ---- writing a whole file safely ----

TEST_F(TableStoreTest, GivenCommittedWriterThenTargetReplacedKeepingItsModeAndNoTempLeft) {
  // Mode 0640 set on the first version must carry over to the replacement written by the second
  // file_with.
  const std::string path = file_with("save.pcgo", {"old"});
  ::chmod(path.c_str(), 0640);
  file_with("save.pcgo", {"new1", "new2"});
  EXPECT_EQ(mcs_of(path), (std::vector<std::string>{"new1", "new2"}));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Only the target remains, because the temporary used for writing is gone after commit.
  EXPECT_EQ(folder_listing(), std::vector<std::string>{"save.pcgo"});
}

TEST_F(TableStoreTest, GivenFailedOrAbandonedWriteThenOldFileIntactAndTempRemoved) {
  const std::string path = file_with("keep.pcgo", {"old"});
  const std::string before = slurp(path);
  // These steps are shared by both cases below. The temporary exists from begin on and sits in the
  // target's folder, and it is filled with 100 new rows that replace "old".
  const auto write_new = [&](SafeFileWriter& w) {
    ASSERT_TRUE(w.begin()) << w.error();
    EXPECT_TRUE(fs::exists(w.temp_path()));
    EXPECT_EQ(fs::path(w.temp_path()).parent_path(), fs::path(path).parent_path());
    ASSERT_TRUE(w.store().delete_all("TP"));
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(w.store().append("TP", Row().set("MC", "new")));
  };

  {  // the final rename fails (a full disk, a vanished folder)
    // While this object lives, commit's final rename reports failure, so the temporary holding the
    // new rows is never moved into place.
    const RenameForTests failing([](const std::string&, const std::string&) { return false; });
    SafeFileWriter w(path, templ);
    write_new(w);
    EXPECT_FALSE(w.commit());
    // A failed commit returns false and leaves a message.
    EXPECT_FALSE(w.error().empty());
  }
  EXPECT_EQ(slurp(path), before);
  // The failed commit removed its temporary.
  EXPECT_EQ(folder_listing(), std::vector<std::string>{"keep.pcgo"});

  {  // abandoned midway: dropped without commit
    SafeFileWriter w(path, templ);
    write_new(w);
  }
  EXPECT_EQ(slurp(path), before);
  EXPECT_EQ(folder_listing(), std::vector<std::string>{"keep.pcgo"});

  // the writing process dies midway
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    SafeFileWriter w(path, templ);
    bool ok = w.begin() && w.store().delete_all("TP");
    for (int i = 0; ok && i < 1000; ++i) ok = w.store().append("TP", Row().set("MC", "new"));
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // Exit 0 means the child got through begin, the delete and every append, so the check below
  // follows a write that really ran.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(slurp(path), before);
  EXPECT_EQ(mcs_of(path), std::vector<std::string>{"old"});
}

TEST_F(TableStoreTest, GivenBadTemplateOrTargetWhenBegunThenRefusedAndNothingWritten) {
  const std::string path = file_with("t.pcgo", {"old"});
  const std::string before = slurp(path);
  spit(dir + "/notes.txt", "not a database");
  fs::create_directory(dir + "/sub");
  // The cases are bases that are missing or not a database, and targets that are a folder, sit in
  // a missing folder, or are empty.
  struct Case {
    std::string target, base;
  };
  const std::vector<Case> cases = {
      {path, dir + "/missing.ppgo"},
      {path, dir + "/notes.txt"},
      {dir + "/sub", templ},              // a folder in the way
      {dir + "/nofolder/x.pcgo", templ},  // no such folder
      {"", templ},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target + " from " + c.base);
    SafeFileWriter w(c.target, c.base);
    // begin fails at once; a commit after a failed begin also fails and writes nothing.
    EXPECT_FALSE(w.begin());
    EXPECT_FALSE(w.error().empty());
    EXPECT_FALSE(w.commit());
  }
  EXPECT_EQ(slurp(path), before);
  // No failed begin left a temporary behind, and notes.txt and sub are untouched.
  EXPECT_EQ(folder_listing(), (std::vector<std::string>{"notes.txt", "sub", "t.pcgo"}));
}

}  // namespace
