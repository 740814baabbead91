// The record library tools on large records: the same-position search over a
// 10,000-node record from a node whose position occurs nowhere else (the
// whole record is walked), and merging one 10,000-node record into another that shares its
// first half.
//
//   bench_library [benchmark flags]
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "library/record_merge.h"
#include "library/same_position.h"
#include "rules/apply.h"

using namespace pawnkin;

namespace {

constexpr int kNodes = 10000;

// About `nodes` nodes of random legal lines, each branching off a random node
// already in the record, with position keys as recorded moves carry them.
GameRecord random_record(unsigned seed, int nodes) {
  GameRecord r;
  Position start;
  baizi_ALL(start, 1);
  start.SideToMove = kWhite;
  new_record(r, jlbz_XX(start), kWhite);
  std::vector<Position> at(1 + kNodes + 100);
  at[1] = start;
  std::mt19937 rng(seed);
  while (r.NodeCount < nodes) {
    int from = 1 + int(rng() % unsigned(r.NodeCount));
    for (int ply = 0; ply < 20 && r.NodeCount < nodes; ++ply) {
      LineContext line;
      line.moves = moves_from_root(r, from);
      Position p = at[std::size_t(from)];
      const std::vector<Move> moves = legal_moves(p, line);
      if (moves.empty()) break;
      const Move m = moves[rng() % moves.size()];
      apply_move(p, m.x1, m.y1, m.x2, m.y2, m.kind, m.promo ? m.promo : i16(kQueen));
      switch_side(p);
      const std::string text = move_text(m);
      int child = is_INfjd(r, from, text);
      if (child == 0) {
        child = add_child_node(r, from, text, jlbz_XX(p));
        at[std::size_t(child)] = p;
      }
      from = child;
    }
  }
  rebuild_levels(r);
  return r;
}

const GameRecord& big(unsigned seed) {
  static std::vector<GameRecord*> made(2);
  GameRecord*& r = made[seed % 2];
  if (!r) r = new GameRecord(random_record(seed, kNodes));
  return *r;
}

// The query's position occurs nowhere else: the walk visits every node.
void BM_SamePositionSearch(benchmark::State& state) {
  const GameRecord& r = big(1);
  int q = r.NodeCount;
  while (q > 1 && !find_same_position(r, q, false).empty()) --q;
  for (auto _ : state) benchmark::DoNotOptimize(find_same_position(r, q, false));
}
BENCHMARK(BM_SamePositionSearch)->Unit(benchmark::kMillisecond);

void BM_MergeTwoRecords(benchmark::State& state) {
  const GameRecord& src = big(0);
  // The mother: its own 5,000 nodes, then the source's first 5,000 merged in,
  // so the merge walks shared lines and copies the rest (about 5,000 nodes
  // into a mother of about 10,000).
  GameRecord half = src;
  for (int s = kNodes / 2 + 1; s <= half.NodeCount; ++s) delete_NODE(half, s);
  GameRecord mother = random_record(7, kNodes / 2);
  merge_tree(half, 1, mother, 1, NewSlots::ReuseFree);
  for (auto _ : state) {
    GameRecord m = mother;
    benchmark::DoNotOptimize(merge_tree(src, 1, m, 1, NewSlots::ReuseFree).added);
  }
}
BENCHMARK(BM_MergeTwoRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
