// Writes and reads back 100,000 rows of the record table ("TP") through the
// table store. bench/table_store_vs_sqlite3.sh runs it beside the sqlite3
// shell doing the same work on the same rows.
//
//   bench_table_store [benchmark flags]
//   bench_table_store --emit DIR   writes DIR/template.ppgo, DIR/rows.sql and
//                                  DIR/rows.csv (the same rows, for the shell)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "shell/table_store.h"

using namespace pawnkin;

namespace {

// The read benchmark counts on getting back exactly this many rows.
constexpr int kRows = 100000;

// One row of table TP; `ii` and `ff` go into the integer columns II and FF, and the other members
// into text columns with the same names.
struct RecordRow {
  int ii, ff;
  std::string mc, zz, sm, mov, mov2, qip, bj;
};

// Rows that look like a long record: a 160-character position key, a move
// such as "5254", a short comment on every tenth node, a name on some.
std::vector<RecordRow> make_rows() {
  static const char* kMoves2[] = {"e4", "e5",  "Nf3", "Nc6", "Bb5",
                                  "a6", "Ba4", "Nf6", "O-O", "Be7"};
  static const char* kComments[] = {"白方出动王翼的马，准备短易位。", "控制中心！",
                                    "Black keeps the pin.", "这步棋好吗？想一想。"};
  std::vector<RecordRow> rows;
  rows.reserve(kRows);
  for (int i = 1; i <= kRows; ++i) {
    RecordRow r;
    r.ii = i;
    // Each row's parent is the row before it, so row 1 has parent 0 and the rows form one long
    // line.
    r.ff = i - 1;
    r.mc = i % 50 == 0 ? "（意大利开局）" : "";
    // Every row but the last lists the next row as its child, and every seventh row also lists the
    // one after that: row 7 gets "8,9,".
    r.zz = i < kRows ? std::to_string(i + 1) + "," : "";
    if (i % 7 == 0) r.zz += std::to_string(i + 2) + ",";
    // Every tenth row takes a comment in turn: row 30 has (30/10)%4 = 3 and takes the fourth
    // comment.
    r.sm = i % 10 == 0 ? kComments[(i / 10) % 4] : "";
    // Four digits from '1' to '8', taken from `i` in base 8 with the lowest digit first: row 9
    // gives "2211".
    r.mov = {char('1' + i % 8), char('1' + (i / 8) % 8), char('1' + (i / 64) % 8),
             char('1' + (i / 512) % 8)};
    r.mov2 = kMoves2[i % 10];
    r.qip.reserve(160);
    for (int k = 0; k < 32; ++k) {  // x, y, colour, piece and a comma per piece
      r.qip += char('1' + (k + i) % 8);
      r.qip += char('1' + (k / 8 + i / 3) % 8);
      r.qip += k < 16 ? '1' : '2';
      r.qip += char('1' + (k % 6));
      r.qip += ',';
    }
    r.bj = i % 100 == 0 ? "52⊙" : "";
    rows.push_back(std::move(r));
  }
  return rows;
}

const std::vector<RecordRow>& rows() {
  // Built on first use and kept, so the benchmarks and --emit all see the same rows.
  static const std::vector<RecordRow> r = make_rows();
  return r;
}

const std::vector<FieldDef> kFields = {
    {"II", FieldKind::Integer}, {"MC", FieldKind::Text},    {"ZZ", FieldKind::Text},
    {"SM", FieldKind::Text},    {"MOV", FieldKind::Text},   {"MOV2", FieldKind::Text},
    {"QIP", FieldKind::Text},   {"FF", FieldKind::Integer}, {"BJ", FieldKind::Text}};

// Creates an empty database holding only table TP with kFields. It returns false if either step
// fails.
bool make_template(const std::string& path) {
  TableStore s;
  return s.create_empty(path) && s.create_table("TP", kFields);
}

// The rows are appended through the writer, and `commit` runs only when every append succeeded. A
// failed append returns at once without committing. One `Row` is cleared and reused for every
// record.
bool write_file(const std::string& target, const std::string& templ) {
  SafeFileWriter w(target, templ);
  if (!w.begin()) return false;
  Row row;
  for (const RecordRow& r : rows()) {
    row.clear();
    row.set("II", r.ii).set("MC", r.mc).set("ZZ", r.zz).set("SM", r.sm).set("MOV", r.mov);
    row.set("MOV2", r.mov2).set("QIP", r.qip).set("FF", r.ff).set("BJ", r.bj);
    if (!w.store().append("TP", row)) return false;
  }
  return w.commit();
}

// Adds up the integers and the text lengths so the reads can't be optimised away. It returns the
// row count, or -1 when the open fails or the cursor ends in error.
int64_t read_file(const std::string& path) {
  TableStore s;
  if (!s.open(path)) return -1;
  int64_t n = 0, bytes = 0;
  auto c = s.read("TP");
  while (c.next()) {
    bytes += c.int32("II").value_or(0) + c.int16("FF").value_or(0);
    for (const char* f : {"MC", "ZZ", "SM", "MOV", "MOV2", "QIP", "BJ"}) bytes += c.text(f).size();
    ++n;
  }
  benchmark::DoNotOptimize(bytes);
  return c.ok() ? n : -1;
}

struct Files {
  QTemporaryDir dir;
  std::string templ = dir.path().toStdString() + "/KQP.ppgo";
  std::string target = dir.path().toStdString() + "/big.pcgo";
  Files() { make_template(templ); }
};

void BM_WriteRecordTable(benchmark::State& state) {
  Files f;
  // Builds the rows before the timed loop, so generating them isn't measured.
  rows();
  for (auto _ : state)
    if (!write_file(f.target, f.templ)) state.SkipWithError("write failed");
  // Reports rows per second, counting 100,000 rows per iteration.
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadRecordTable(benchmark::State& state) {
  Files f;
  // The file is written once, and only the reads are timed.
  if (!write_file(f.target, f.templ)) state.SkipWithError("write failed");
  for (auto _ : state)
    if (read_file(f.target) != kRows) state.SkipWithError("read failed");
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_WriteRecordTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ReadRecordTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Quotes text as an SQL literal, doubling each single quote: it's becomes 'it''s'.
std::string sql_text(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

// Quotes only fields containing a comma, a double quote or a newline, doubling any double quotes.
// Every ZZ and QIP value ends in a comma, so those fields are always quoted.
std::string csv_text(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

int emit_inputs(const std::string& dir) {
  if (!make_template(dir + "/template.ppgo")) return 1;
  std::ofstream sql(dir + "/rows.sql"), csv(dir + "/rows.csv");
  sql << "BEGIN;\n";
  for (const RecordRow& r : rows()) {
    // Empty texts are written as '' rather than NULL, and the columns follow the same order as
    // kFields.
    sql << "INSERT INTO TP (II,MC,ZZ,SM,MOV,MOV2,QIP,FF,BJ) VALUES (" << r.ii << ','
        << sql_text(r.mc) << ',' << sql_text(r.zz) << ',' << sql_text(r.sm) << ','
        << sql_text(r.mov) << ',' << sql_text(r.mov2) << ',' << sql_text(r.qip) << ',' << r.ff
        << ',' << sql_text(r.bj) << ");\n";
    csv << r.ii << ',' << csv_text(r.mc) << ',' << csv_text(r.zz) << ',' << csv_text(r.sm) << ','
        << csv_text(r.mov) << ',' << csv_text(r.mov2) << ',' << csv_text(r.qip) << ',' << r.ff
        << ',' << csv_text(r.bj) << '\n';
  }
  sql << "COMMIT;\n";
  return sql && csv ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // --emit is taken only with exactly one folder after it; any other arguments go to the benchmark
  // library.
  if (argc == 3 && std::strcmp(argv[1], "--emit") == 0) return emit_inputs(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
