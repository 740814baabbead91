// pawnkin-tool replay: the exact lines the team's checks read, and damaged or
// refused games reported on stderr without stopping the run.
#include <gtest/gtest.h>

#include "temp_file.h"
#include "tool_run.h"

#include <cstdio>
#include <string>

namespace {

using pawnkin::testing_support::run_tool;
using pawnkin::testing_support::ToolRun;

std::string fixture(const char* name) {
  return std::string(PAWNKIN_FIXTURES) + "/pgn/" + name;
}

TEST(ReplayCommand, GivenGameFromSetUpPositionThenPliesAndPlacements) {
  const ToolRun r = run_tool("replay " + fixture("fen_move23.pgn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1\t4\t8/8/3k4/8/8/4K3/4P3/8 8/8/3k4/8/3K4/8/4P3/8 8/8/4k3/8/3K4/8/4P3/8 "
            "8/8/4k3/8/3KP3/8/8/8\n");
}

TEST(ReplayCommand, GivenMixedCollectionThenUnresolvedMarkedAndRefusedGameSkipped) {
  const ToolRun r = run_tool("replay " + fixture("replay_mix.pgn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1\t2\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR "
            "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR"
            "\tunresolved Ke3\n"
            "3\t0\t\n"
            "4\t3\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR "
            "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR "
            "rnbqkbnr/pppppppp/8/8/3PP3/8/PPP2PPP/RNBQKBNR\n");
  EXPECT_NE(r.err.find("game 2 skipped: 这盘棋是Chess960"), std::string::npos) << r.err;
}

// Each game's number, plies and the move it stopped at, without the placements.
std::string summary(const std::string& out) {
  std::string s;
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = out.find('\n', at);
    const std::string line = out.substr(at, end - at);
    const std::size_t plies = line.find('\t'), placements = line.find('\t', plies + 1);
    s += line.substr(0, placements);
    if (const std::size_t u = line.find("\tunresolved "); u != std::string::npos)
      s += line.substr(u);
    s += '\n';
    at = end + 1;
  }
  return s;
}

// Forms of real files: long algebraic, promotions without "=", evaluation
// marks between moves, a doubled Event line; from-squares that hold no piece
// of the side to move, and castling with no king, stop the line.
TEST(ReplayCommand, GivenRealFileFormsThenLinesRunOnOrStopWhereTheMoveIsWrong) {
  const ToolRun r = run_tool("replay " + fixture("real_forms.pgn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(summary(r.out),
            "1\t8\n2\t5\n3\t2\tunresolved d7d5\n4\t0\tunresolved Ng8f6\n5\t0\tunresolved OOO\n");
  EXPECT_NE(r.out.find(" r1nQ1N2/1P4k1/8/8/8/8/7K/q7\n"), std::string::npos)
      << "exf8N promotes to a knight";
}

using pawnkin::testing_support::temp_file;

// A GBK file whose first pieces pass as UTF-8 is read again once a later byte
// proves otherwise: every game is replayed and written once, in order.
TEST(ReplayCommand, GivenGbkFileThatStartsLikeUtf8ThenEveryGameWrittenOnce) {
  std::string bytes =
      "[Event \"a\"]\n[White \"\xD2\xB6\xD4\xAA\"]\n\n1. e4 *\n\n";  // 叶元, valid UTF-8 too
  std::string expected = "1\t1\n";
  for (int i = 2; i <= 4000; ++i) {
    bytes += "[Event \"x\"]\n\n1. d4 *\n\n";
    expected += std::to_string(i) + "\t1\n";
  }
  bytes += "[Event \"z\"]\n[White \"\xD5\xC5\xC8\xFD\"]\n\n1. c4 Ke3 *\n";  // 张三, not UTF-8
  expected += "4001\t1\tunresolved Ke3\n";
  const ToolRun r = run_tool("replay " + temp_file("late_gbk.pgn", bytes));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(summary(r.out), expected);
}

TEST(ReplayCommand, GivenBytesThatAreNoTextThenRefusedWithMessage) {
  std::string random;
  for (int i = 0; i < 4096; ++i) random += char((i * 7919 + 13) % 256);
  const ToolRun r = run_tool("replay " + temp_file("random.pgn", random));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("这个文件不是PGN文本文件"), std::string::npos) << r.err;
}

TEST(ReplayCommand, GivenMissingFileOrWrongArgumentsThenErrorStatus) {
  EXPECT_EQ(run_tool("replay " + fixture("does_not_exist.pgn")).status, 1);
  EXPECT_EQ(run_tool("replay").status, 2);
}

}  // namespace
