// Opening a PGN collection without the window: the time until the first 100
// games are cut (what the game list shows at once) and until the whole file
// is cut into games. One pair of benchmarks per *.pgn file in the corpus
// folder ($PAWNKIN_CORPUS, by default ../shared/corpus beside the source tree).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pgn/pgn_cut.h"

namespace fs = std::filesystem;
using namespace pawnkin;

namespace {

void first_100(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    PgnFileRead r =
        read_pgn_file(path, [&](const PgnReadProgress&, const std::vector<std::string>& games) {
          return games.size() < 100;
        });
    benchmark::DoNotOptimize(r.games.data());
    state.counters["games"] = double(std::min<std::size_t>(r.games.size(), 100));
  }
}

void whole_cut(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    PgnFileRead r = read_pgn_file(path);
    benchmark::DoNotOptimize(r.games.data());
    state.counters["games"] = double(r.games.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* env = std::getenv("PAWNKIN_CORPUS");
  const fs::path corpus =
      env ? fs::path(env) : fs::path(PAWNKIN_BINARY_DIR) / ".." / ".." / "shared" / "corpus";
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(corpus, ec))
    if (e.path().extension() == ".pgn") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    const std::string name = f.filename().string();
    benchmark::RegisterBenchmark(("first100/" + name).c_str(), first_100, f.string())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("whole/" + name).c_str(), whole_cut, f.string())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
