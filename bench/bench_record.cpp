// The record tree on a large record: rebuilding the record tree view of a
// 10,000-node record with many variations, and recording one move there
// (show_nod_ADD with the game-end tests and the tree view kept in line).
//
//   bench_record [benchmark flags]
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <random>

#include "record/record_nav.h"
#include "rules/apply.h"
#include "shell/daro.h"

using namespace pawnkin;

namespace {

constexpr int kNodes = 10000;

// Plays `move` from the current node as the move entry does.
void play(Daro& d, const Move& m) {
  RecordWindowState& st = d.record.st;
  st.SelectedSquare = {m.x1, m.y1};
  apply_move(d.pos, m.x1, m.y1, m.x2, m.y2, m.kind, m.promo ? m.promo : i16(kQueen));
  st.PendingMove = {m.x1, m.y1, m.x2, m.y2};
  st.PromotionChoice = m.promo;
  d.record.show_nod_ADD(d.rec.CurrentNode);
  st.PromotionChoice = 0;
}

// A record of about 10,000 nodes: lines of random legal moves, each starting
// from a random node already in the record, so that variations branch off
// everywhere.
struct BigRecord {
  QuietUi ui;
  QTemporaryDir tmp;
  Daro d{ui, Paths::under(tmp.path().toStdString())};

  BigRecord() {
    d.sound.enabled = false;
    new_record(d.rec, "", kWhite);
    d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
    std::mt19937 rng(20240611);
    while (d.rec.NodeCount < kNodes) {
      const int from = 1 + int(rng() % unsigned(d.rec.NodeCount));
      if (!d.rec.in_use(from) || node_depth(d.rec, from) > 80) continue;
      if (from == 1)
        d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
      else
        d.nav.show_nod(from);
      for (int ply = 0; ply < 24 && d.rec.NodeCount < kNodes; ++ply) {
        const std::vector<Move> moves = legal_moves(d.pos, d.rules.current_line());
        if (moves.empty()) break;
        play(d, moves[rng() % moves.size()]);
      }
    }
  }
};

BigRecord& big() {
  static BigRecord* r = new BigRecord;  // built once, shared by the benchmarks
  return *r;
}

void BM_RebuildRecordTree(benchmark::State& state) {
  Daro& d = big().d;
  for (auto _ : state) {
    d.nav.cmdTP_PALY_tree(0);
    benchmark::DoNotOptimize(d.trees.Tv_goputree.count());
  }
  state.counters["nodes"] = d.rec.NodeCount;
  state.counters["items"] = double(d.trees.Tv_goputree.count());
}
BENCHMARK(BM_RebuildRecordTree)->Unit(benchmark::kMillisecond);

// One new move at a node deep in the record, with the tree view shown; the
// new node is deleted again in the same iteration so every round records a
// new branch (the free slot is the highest, so allocation scans the record).
void BM_RecordMove(benchmark::State& state) {
  Daro& d = big().d;
  d.nav.cmdTP_PALY_tree(0);
  int at = 0;
  for (int n = d.rec.NodeCount; n > 1 && at == 0; --n)
    if (d.rec.in_use(n) && node_depth(d.rec, n) >= 30) at = n;
  d.nav.show_nod(at);
  Move chosen{};
  for (const Move& m : legal_moves(d.pos, d.rules.current_line()))
    if (is_INfjd(d.rec, at, move_text(m)) == 0) {
      chosen = m;
      break;
    }
  const Position base = d.pos;
  for (auto _ : state) {
    d.pos = base;
    d.rec.CurrentNode = i16(at);
    play(d, chosen);
    delete_NODE(d.rec, d.rec.CurrentNode);
  }
  state.counters["nodes"] = d.rec.NodeCount;
}
BENCHMARK(BM_RecordMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
