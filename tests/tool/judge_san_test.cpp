/*
 * Runs the tool's judge and san subcommands as a child process and compares exact stdout, stderr
 * and exit status. Each subcommand takes its input either as arguments or as lines on standard
 * input. On standard input a refused line prints "error" and the run goes on with status 0. As
 * arguments a refused FEN exits with status 2 and prints nothing on stdout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_run.h"

namespace pawnkin {
namespace {

using testing_support::run_tool_args;
using testing_support::ToolRun;

const char* kMate = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
const char* kStalemate = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";
const char* kCheck = "rnbqkbnr/ppp2ppp/3p4/1B2p3/4P3/8/PPPP1PPP/RNBQK1NR b KQkq - 1 3";
const char* kOpening = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Rank 7 holds nine pawns, so the placement has nine squares on one rank and the FEN is refused.
const char* kOverflow = "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(ToolJudge, GivenAFenArgumentThenOneVerdictWord) {
  const std::pair<const char*, const char*> rows[] = {{kMate, "checkmate\n"},
                                                      {kStalemate, "stalemate\n"},
                                                      {kCheck, "check\n"},
                                                      {kOpening, "none\n"}};
  for (const auto& [fen, word] : rows) {
    const ToolRun r = run_tool_args({"judge", fen});
    EXPECT_EQ(r.status, 0) << fen;
    EXPECT_EQ(r.out, word) << fen;
  }
}

// The overflow line ends in "\r\n", so a carriage return before the newline must not change how
// the line is read.
TEST(ToolJudge, GivenFensOnStandardInputThenOneLineEachInOrderWithErrorForRefused) {
  const ToolRun r =
      run_tool_args({"judge"}, std::string(kMate) + "\n" + kOverflow + "\r\n" + kOpening + "\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "checkmate\nerror\nnone\n");
}

TEST(ToolSan, GivenFenAndSanArgumentsThenTheMoveTextOrAnEmptyLine) {
  const std::pair<const char*, const char*> rows[] = {
      {"e4", "5254\n"}, {"Nf3+", "7163\n"}, {"e5", "\n"}, {"Qh5#", "\n"}};
  for (const auto& [san, line] : rows) {
    const ToolRun r = run_tool_args({"san", kStart, san});
    EXPECT_EQ(r.status, 0) << san;
    EXPECT_EQ(r.out, line) << san;
  }
  EXPECT_EQ(run_tool_args({"san", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "O-O-O"}).out, "5838\n");
}

TEST(ToolSan, GivenLinesOnStandardInputThenOneResultEach) {
  // Ke2 is not possible from the start, so it gives an empty line; a line without a tab and a
  // refused FEN each give "error".
  const std::string input = std::string(kStart) + "\te4\n" + kStart + "\tNc3\n" + kStart +
                            "\tKe2\n" + "no tab here\n" + kOverflow + "\te4\n";
  const ToolRun r = run_tool_args({"san"}, input);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "5254\n2133\n\nerror\nerror\n");
}

TEST(ToolJudgeSan, GivenARefusedFenArgumentThenOneErrorLineAndStatus2) {
  for (const ToolRun& r :
       {run_tool_args({"judge", kOverflow}), run_tool_args({"san", kOverflow, "e4"})}) {
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // One line of our own (the platform may add its own notes before it).
    EXPECT_NE(r.err.find("not a valid FEN"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
  }
  // A FEN with no SAN after it is a usage error and also exits with status 2.
  EXPECT_EQ(run_tool_args({"san", kStart}).status, 2);  // the SAN is missing
}

}  // namespace
}  // namespace pawnkin
