// Saving and opening a 10,000-node record with a comment on every node,
// through the window's own commands (pcgo_save, open_pcgo: reading, the
// checks, the levels, showing the start and rebuilding the record tree), and
// the pure reader alone. bench/record_file_vs_sqlite3.sh runs it beside the
// sqlite3 shell writing and reading the same rows.
//
//   bench_record_file [benchmark flags]
//   bench_record_file --emit DIR   writes DIR/template.ppgo (the record
//                                  template) and DIR/rows.sql (the record's
//                                  rows as INSERTs in one transaction)
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <random>

#include "record/record_file.h"
#include "shell/daro.h"

using namespace pawnkin;

namespace {

constexpr int kNodes = 10000;

// A 160-character position key (32 pieces) that differs from node to node.
std::string key_for(int i) {
  std::string k;
  k.reserve(160);
  for (int p = 0; p < 32; ++p) {
    k += char('1' + (p + i) % 8);
    k += char('1' + (p / 8 + i / 3) % 8);
    k += p < 16 ? '1' : '2';
    k += char('1' + p % 6);
    k += ',';
  }
  return k;
}

// Lines of moves that branch off from recent nodes now and then, a comment
// in rich text on every node, a name on every fiftieth, marks on some.
GameRecord make_record() {
  static const char* kComments[] = {
      "<p>白方出动王翼的马，准备短易位。注意中心的控制！</p>",
      "<p><b>控制中心！</b>这是开局的第一原则。</p><p>想一想：黑方怎么应对？</p>",
      "<p>Black keeps the pin and prepares ...d5 to strike at the centre.</p>",
      "<p>这步棋好吗？想一想。马在边上没有力量。</p>"};
  GameRecord r;
  new_record(r, key_for(0), kWhite);
  std::mt19937 rng(20240611);
  int parent = 1;
  while (r.NodeCount < kNodes) {
    if (rng() % 12 == 0) parent = 1 + int(rng() % unsigned(r.NodeCount));
    if (!r.in_use(parent) && parent != 1) continue;
    const int i = r.NodeCount + 1;
    const std::string mov{char('1' + i % 8), char('1' + (i / 8) % 8), char('1' + (i / 64) % 8),
                          char('1' + (i / 512 + 1) % 8)};
    const int slot = add_child_node(r, parent, mov, key_for(i));
    if (slot == 0) break;
    RecordNode& n = r.node(slot);
    n.SM = kComments[slot % 4];
    if (slot % 50 == 0) n.MC = "（意大利开局）";
    if (slot % 20 == 0) n.BJ = "<PDF>44⊙55☆<PDE>";
    parent = slot;
  }
  rebuild_levels(r);
  return r;
}

const GameRecord& record() {
  static const GameRecord r = make_record();
  return r;
}

// A window with the record template in its data folder.
struct Window {
  QuietUi ui;
  QTemporaryDir tmp;
  Daro d{ui, Paths::under(tmp.path().toStdString())};
  std::string path = d.paths.rec("big.pcgo");
  Window() {
    QDir().mkpath(tmp.path() + "/系统数据");
    QDir().mkpath(tmp.path() + "/内部棋谱");
    QFile::copy(PAWNKIN_BINARY_DIR "/系统数据/KQP.ppgo",
                QString::fromStdString(d.paths.sys("KQP.ppgo")));
    d.sound.enabled = false;
    d.rec = record();
  }
};

void BM_SaveRecord(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    w.d.rec.Modified = true;
    if (!w.d.file.pcgo_save(w.path, 0)) state.SkipWithError("save failed");
  }
  state.counters["nodes"] = w.d.rec.NodeCount;
}

void BM_OpenRecord(benchmark::State& state) {
  Window w;
  if (!w.d.file.pcgo_save(w.path, 0)) state.SkipWithError("save failed");
  for (auto _ : state)
    if (!w.d.file.open_pcgo(w.path)) state.SkipWithError("open failed");
  // Every node gets a tree item, or the open did less than it should.
  if (w.d.trees.Tv_goputree.count() != w.d.rec.NodeCount)
    state.SkipWithError("record tree incomplete");
  state.counters["nodes"] = w.d.rec.NodeCount;
}

void BM_ReadRecordFileOnly(benchmark::State& state) {
  Window w;
  if (!w.d.file.pcgo_save(w.path, 0)) state.SkipWithError("save failed");
  for (auto _ : state) {
    GameRecord r;
    if (!read_record_file(w.path, r).ok()) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(r.NodeCount);
  }
  state.counters["nodes"] = kNodes;
}

BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_OpenRecord)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ReadRecordFileOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

std::string sql_text(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

int emit_inputs(const std::string& dir) {
  if (!QFile::copy(PAWNKIN_BINARY_DIR "/系统数据/KQP.ppgo",
                   QString::fromStdString(dir + "/template.ppgo")))
    return 1;
  std::ofstream sql(dir + "/rows.sql");
  sql << "BEGIN;\n";
  for (const Row& row : record_rows(record())) {
    std::string names, values;
    for (const auto& [field, value] : row.cells()) {
      names += (names.empty() ? "" : ",") + field;
      values += values.empty() ? "" : ",";
      if (const auto* i = std::get_if<int64_t>(&value))
        values += std::to_string(*i);
      else if (const auto* t = std::get_if<std::string>(&value))
        values += sql_text(*t);
      else
        values += "NULL";
    }
    sql << "INSERT INTO TP (" << names << ") VALUES (" << values << ");\n";
  }
  sql << "COMMIT;\n";
  return sql ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--emit") == 0) return emit_inputs(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
