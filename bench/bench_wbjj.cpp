// The after-move sequence (check, mate, stalemate, repetition, fifty moves and
// the announcement) on a middlegame position with a 20-ply record line.
#include "shell/daro.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "rules/apply.h"

using namespace pawnkin;

namespace {

// Ruy Lopez, closed: 1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.O-O Be7 6.Re1 b5
// 7.Bb3 d6 8.c3 O-O 9.h3 Nb8 10.d4 Nbd7.
const char* kLine[] = {"5254", "5755", "7163", "2836", "6125", "1716", "2514",
                       "7866", "5171", "6857", "6151", "2725", "1423", "4746",
                       "3233", "5878", "8283", "3628", "4244", "2847"};

struct Game {
  QuietUi ui;
  Daro d{ui, Paths::under("/nonexistent-pawnkin-bench")};
  i16 lastMover = 0;

  Game() {
    d.sound.enabled = false;
    baizi_ALL(d.pos, 1);
    d.rec.NodeCount = 1;
    d.rec.CurrentNode = 1;
    d.rec.node(1).FF = kWhite;
    d.rec.node(1).MOV = "00";
    d.rec.node(1).MOV2 = "1111";
    for (const char* m : kLine) {
      const int x1 = m[0] - '0', y1 = m[1] - '0', x2 = m[2] - '0', y2 = m[3] - '0';
      const i16 kind = test_move_silent(d.pos, d.rules.current_line(), x1, y1, x2, y2);
      if (kind == 0) {
        std::fprintf(stderr, "bench line: illegal move %s\n", m);
        std::abort();
      }
      apply_move(d.pos, x1, y1, x2, y2, kind);
      const int slot = d.rec.NodeCount + 1;
      d.rec.NodeCount = i16(slot);
      d.rec.node(slot).FF = d.rec.CurrentNode;
      d.rec.node(slot).MOV = m;
      d.rec.node(slot).QIP = jlbz_XX(d.pos);
      d.rec.node(d.rec.CurrentNode).ZZ += std::to_string(slot) + ",";
      d.rec.CurrentNode = i16(slot);
      lastMover = d.pos.SideToMove;
      switch_side(d.pos);
    }
  }
};

void BM_wbjj_PD_middlegame(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    g.d.outcome.wbjj_PD(g.lastMover);
    g.d.sound.played.clear();
  }
}
BENCHMARK(BM_wbjj_PD_middlegame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
