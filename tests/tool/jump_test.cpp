// pawnkin-tool jump: the window's own navigation and move entry, step by
// step, with the full FEN of the state it holds after each step. The cases are
// the journeys in which a wrong state once showed: an en-passant capture after
// "上一步", a false fifty-move draw after a jump, PGN moves resolved on the
// wrong board, and one that is possible after a jump but was not offered.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tool_run.h"

namespace {

using pawnkin::testing_support::run_tool;
using pawnkin::testing_support::ToolRun;

std::string write_pgn(const std::string& name, const std::string& movetext) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << "[Event \"t\"]\n\n" << movetext << "\n";
  return path;
}

struct JumpCase {
  const char* name;
  std::string file;
  const char* steps;
  const char* expected;  // the lines printed, one per step
};

TEST(JumpCommand, GivenStepsThenTheStateAfterEachIsPrinted) {
  const std::string epAfterBack =
      write_pgn("jump_ep.pgn", "1. Nc3 (1. e4) 1... f5 2. Ne4 f4 3. h3 h6 *");
  const JumpCase cases[] = {
      // Back from 3...h6 to 3.h3: no pawn has just made a double step, so f4xe3
      // is refused and the knight on e4 stays.
      {"en_passant_after_back", epAfterBack, "6 back f4e3",
       "6\trnbqkbnr/ppppp1p1/7p/8/4Np2/7P/PPPPPPP1/R1BQKBNR w KQkq - 0 4\n"
       "back\trnbqkbnr/ppppp1pp/8/8/4Np2/7P/PPPPPPP1/R1BQKBNR b KQkq - 0 3\n"
       "f4e3\trefused\t兵只能前进，不能斜行平走后退的！\n"},
      // A jump to 2...d5 offers exd6 e.p., as playing the moves would.
      {"en_passant_after_jump", write_pgn("jump_ep2.pgn", "1. e4 a6 2. e5 d5 *"), "2 4 e5d6",
       "2\trnbqkbnr/1ppppppp/p7/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2\n"
       "4\trnbqkbnr/1pp1pppp/p7/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3\n"
       "e5d6\trnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3\n"},
      // 110 plies, the last pawn move at ply 61: a knight move after a jump to
      // the end is the 50th ply without one, not the 100th.
      {"fifty_moves_after_jump", std::string(PAWNKIN_FIXTURES) + "/pgn/fifty_110.pgn",
       "110 a1b3 61",
       "110\t6k1/8/8/8/8/7P/1K6/N7 w - - 49 56\n"
       "a1b3\t6k1/8/8/8/8/1N5P/1K6/8 b - - 50 56\n"
       "61\t7k/8/8/8/8/5K1P/8/N7 b - - 0 31\n"},
      // A click on a node not played yet resolves the moves on the right board;
      // playing them by hand afterwards follows the same nodes.
      {"pgn_click", write_pgn("jump_click.pgn", "1. e3 d5 2. e4 *"), "2 3 start e2e3 d7d5 e3e4",
       "2\trnbqkbnr/ppp1pppp/8/3p4/8/4P3/PPPP1PPP/RNBQKBNR w KQkq - 0 2\n"
       "3\trnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2\n"
       "start\trnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"
       "e2e3\trnbqkbnr/pppppppp/8/8/8/4P3/PPPP1PPP/RNBQKBNR b KQkq - 0 1\n"
       "d7d5\trnbqkbnr/ppp1pppp/8/3p4/8/4P3/PPPP1PPP/RNBQKBNR w KQkq - 0 2\n"
       "e3e4\trnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2\n"},
      // A null move is a Pass; "branch" goes back to where the line forks.
      {"null_move_and_branch", write_pgn("jump_null.pgn", "1. e4 (1. d4) 1... -- 2. Nf3 *"),
       "2 3 branch",
       "2\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 1 2\n"
       "3\trnbqkbnr/pppppppp/8/8/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 2 2\n"
       "branch\trnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"},
      // Castling moves king and rook; the promotion piece is the one asked for.
      {"castling_and_promotion",
       write_pgn("jump_castle.pgn",
                 "[SetUp \"1\"]\n[FEN \"r3k2r/6P1/8/8/8/8/8/R3K2R w KQkq - 0 1\"]\n*"),
       "e1g1 e8c8 g7g8n",
       "e1g1\tr3k2r/6P1/8/8/8/8/8/R4RK1 b kq - 1 1\n"
       "e8c8\t2kr3r/6P1/8/8/8/8/8/R4RK1 w - - 2 2\n"
       "g7g8n\t2kr2Nr/8/8/8/8/8/8/R4RK1 b - - 0 2\n"},
      // Bad steps are reported on their own line and the run goes on.
      {"bad_steps", epAfterBack, "9 zz e2e5 0",
       "9\terror\tno node 9 plies below the root\n"
       "zz\terror\tnot a step: zz\n"
       "e2e5\trefused\t兵只能前进1格的，原始出发位置可走2格！\n"
       "0\trnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun r = run_tool("jump '" + c.file + "' 1 " + c.steps);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.expected);
  }
}

TEST(JumpCommand, GivenARecordFileThenTheGameNumberIsIgnored) {
  const std::string pgn = write_pgn("jump_rec.pgn", "1. e4 a6 2. e5 d5 *");
  const std::string rec = ::testing::TempDir() + "jump_rec.pcgo";
  std::remove(rec.c_str());
  ASSERT_EQ(run_tool("import '" + pgn + "' 1 '" + rec + "'").status, 0);
  const ToolRun r = run_tool("jump '" + rec + "' 7 4 e5d6");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "4\trnbqkbnr/1pp1pppp/p7/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3\n"
            "e5d6\trnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3\n");
}

TEST(JumpCommand, GivenAMissingFileOrGameThenAnErrorStatus) {
  EXPECT_EQ(run_tool("jump '" + ::testing::TempDir() + "none.pgn' 1 0").status, 1);
  EXPECT_EQ(run_tool("jump '" + write_pgn("jump_one.pgn", "1. e4 *") + "' 2 0").status, 1);
  EXPECT_EQ(run_tool("jump").status, 2);
}

}  // namespace
