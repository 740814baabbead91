// pawnkin-tool replay: the exact lines the team's checks read, and damaged or
// refused games reported on stderr without stopping the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct ToolRun {
  std::string out, err;
  int status = -1;
};

ToolRun run_tool(const std::string& args) {
  const std::string errFile = testing::TempDir() + "pgn_replay_err.txt";
  const std::string cmd = std::string(PAWNKIN_TOOL) + " " + args + " 2>" + errFile;
  ToolRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  r.status = pclose(p);
  if (FILE* e = std::fopen(errFile.c_str(), "rb")) {
    while ((n = fread(buf, 1, sizeof buf, e)) > 0) r.err.append(buf, n);
    std::fclose(e);
  }
  return r;
}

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
  EXPECT_EQ(run_tool("replay " + fixture("does_not_exist.pgn")).status >> 8, 1);
  EXPECT_EQ(run_tool("replay").status >> 8, 2);
}

}  // namespace
