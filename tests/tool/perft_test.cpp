/*
 * Runs the tool's perft subcommand on a FEN and a depth and checks the single line holding the
 * node count. A FEN may leave out the move counters, and depth 0 counts 1. A malformed FEN, or a
 * depth that is negative, not a number or missing, must give status 2, empty stdout and exactly
 * one stderr line of the tool's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_run.h"

namespace pawnkin {
namespace {

using testing_support::run_tool_args;
using testing_support::ToolRun;

// Lines of a text that are not Qt's own start-up chatter.
int own_lines(const std::string& text) {
  int n = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // Lines beginning with "QStandardPaths" come from Qt, not the tool, so they are not counted;
    // empty lines are skipped too.
    if (!line.empty() && line.rfind("QStandardPaths", 0) != 0) ++n;
    start = end + 1;
  }
  return n;
}

TEST(ToolPerft, GivenFenAndDepthThenOneLineWithTheCount) {
  struct Row {
    const char* fen;
    const char* depth;
    const char* out;
  } rows[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "3", "8902\n"},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", "2", "2039\n"},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", "0", "1\n"},
  };
  for (const Row& row : rows) {
    const ToolRun r = run_tool_args({"perft", row.fen, row.depth});
    EXPECT_EQ(r.status, 0) << row.fen;
    EXPECT_EQ(r.out, row.out) << row.fen;
  }
}

TEST(ToolPerft, GivenBadInputThenOneLineErrorAndExitTwo) {
  const std::vector<std::string> cases[] = {
      {"perft", "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "2"},  // nine squares
      {"perft", "8/8/8/8/8/8/8/8/8 w - -", "1"},                                // nine ranks
      {"perft", "8/8/8/8/8/8/8/K6k w - -", "-1"},
      {"perft", "8/8/8/8/8/8/8/K6k w - -", "x"},
      {"perft", "8/8/8/8/8/8/8/K6k w - -"},
  };
  for (const std::vector<std::string>& args : cases) {
    const ToolRun r = run_tool_args(args);
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_EQ(r.out, "") << args[1];
    EXPECT_EQ(own_lines(r.err), 1) << r.err;
  }
}

}  // namespace
}  // namespace pawnkin
