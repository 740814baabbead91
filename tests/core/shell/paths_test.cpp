/*
 * Checks that Paths::under drops the trailing slash and that sys() and rec() build paths in two
 * folders below it.
 */
#include <gtest/gtest.h>

#include "shell/paths.h"

using namespace pawnkin;

TEST(Paths, GivenProgramDirWhenSplitThenDataFoldersLieBelowIt) {
  Paths p = Paths::under("/opt/pk/");
  EXPECT_EQ(p.ProgramDir, "/opt/pk");
  EXPECT_EQ(p.sys("KQP.ppgo"), "/opt/pk/系统数据/KQP.ppgo");
  EXPECT_EQ(p.rec("0000.pcgo"), "/opt/pk/内部棋谱/0000.pcgo");
}
