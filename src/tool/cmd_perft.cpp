// pawnkin-tool perft "<FEN>" <depth>: count the leaf positions `depth` plies
// below a position, moving by the program's own legality test.
#include <cstdio>
#include <string>

#include "command.h"
#include "pgn/fen.h"
#include "rules/apply.h"

namespace pawnkin::tool {
namespace {

constexpr int kMaxPerftDepth = 20;

// Accepts one to three digits only, so "007" gives 7 while "-1", "+3" and "" are refused; the
// length cap keeps the sum from overflowing before the range test, and `depth` is left untouched
// on failure.
bool parse_depth(const std::string& s, int& depth) {
  if (s.empty() || s.size() > 3) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  // Zero is allowed: the count at depth 0 is that of the position itself.
  if (v > kMaxPerftDepth) return false;
  depth = v;
  return true;
}

int run_perft(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: pawnkin-tool perft \"<FEN>\" <depth>\n");
    return 2;
  }
  int depth = 0;
  if (!parse_depth(args[1], depth)) {
    std::fprintf(stderr, "perft: depth must be a whole number from 0 to %d: '%s'\n", kMaxPerftDepth,
                 args[1].c_str());
    return 2;
  }
  Position p;
  RootState root;
  if (!load_fen(p, args[0], &root)) {
    std::fprintf(stderr, "perft: not a valid FEN: '%s'\n", args[0].c_str());
    return 2;
  }
  LineContext line;
  // The side the FEN puts to move at the root, taken from its root state as the other commands do.
  line.rootSide = root.FF;
  line.moves.reserve(std::size_t(depth) + 1);
  // The count is cast to unsigned long long so that it matches %llu whatever integer type perft
  // returns.
  std::printf("%llu\n", static_cast<unsigned long long>(perft(p, line, depth)));
  return 0;
}

const Registrar reg{{"perft",
                     "perft \"<FEN>\" <depth>   count leaf positions (legal moves) to a depth",
                     run_perft}};

}  // namespace
}  // namespace pawnkin::tool
