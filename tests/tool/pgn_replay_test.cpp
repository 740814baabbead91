// pawnkin-tool replay: the exact lines the team's checks read, and damaged or
// refused games reported on stderr without stopping the run.
#include <gtest/gtest.h>

#include "tool_run.h"

#include <cstdio>
#include <string>

namespace {

using pawnkin::testing_support::run_tool;
using pawnkin::testing_support::ToolRun;

std::string fixture(const char* name) { return std::string(PAWNKIN_FIXTURES) + "/pgn/" + name; }

TEST(ReplayCommand, GivenGameFromSetUpPositionThenPliesAndPlacements) {
  const ToolRun r = run_tool("replay " + fixture("fen_move23.pgn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1\t4\t8/8/3k4/8/8/4K3/4P3/8 8/8/3k4/8/3K4/8/4P3/8 8/8/4k3/8/3K4/8/4P3/8 8/8/4k3/8/3KP3/8/8/8\n");
}

TEST(ReplayCommand, GivenMixedCollectionThenUnresolvedMarkedAndRefusedGameSkipped) {
  const ToolRun r = run_tool("replay " + fixture("replay_mix.pgn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1\t2\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR"
            "\tunresolved Ke3\n"
            "3\t0\t\n"
            "4\t3\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR "
            "rnbqkbnr/pppppppp/8/8/3PP3/8/PPP2PPP/RNBQKBNR\n");
  EXPECT_NE(r.err.find("game 2 skipped: 这盘棋是Chess960"), std::string::npos) << r.err;
}

TEST(ReplayCommand, GivenMissingFileOrWrongArgumentsThenErrorStatus) {
  EXPECT_EQ(run_tool("replay " + fixture("does_not_exist.pgn")).status, 1);
  EXPECT_EQ(run_tool("replay").status, 2);
}

}  // namespace
