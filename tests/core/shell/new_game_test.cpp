// A record to play into when start-up left none, the record's test dump, and
// the pop-up menus of other subsystems found by name.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fake_ui.h"
#include "shell/daro.h"
#include "shell/new_game.h"

namespace pawnkin {
namespace {

// Members are built in declaration order (tmp, ui, d), so the folder and fake UI exist before d is
// made from them. The system data folder, silent sound and cell size 60 are set before each test.
class NewGameTest : public ::testing::Test {
 protected:
  NewGameTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    d.sound.enabled = false;
    d.pic.CellSize = 60;
  }
  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

// A node count below 1 means there is no record. The call then builds node 1 from the initial
// position, with White to move and move text "1111". It leaves the record unmodified, shows the
// tree with one item and returns true.
TEST_F(NewGameTest, NoRecordBecomesANewGameFromTheInitialPosition) {
  ASSERT_LT(d.rec.NodeCount, 1);
  EXPECT_TRUE(start_new_game_if_empty(d));
  EXPECT_EQ(d.rec.NodeCount, 1);
  EXPECT_EQ(d.rec.CurrentNode, 1);
  EXPECT_FALSE(d.rec.Modified);
  Position initial;
  baizi_ALL(initial, 1);
  EXPECT_EQ(d.rec.node(1).QIP, jlbz_XX(initial));
  EXPECT_EQ(d.rec.node(1).FF, kWhite);
  EXPECT_EQ(d.rec.node(1).MOV2, "1111");
  EXPECT_EQ(jlbz_XX(d.pos), jlbz_XX(initial));
  EXPECT_EQ(d.pos.SideToMove, kWhite);
  EXPECT_TRUE(d.ctl.Tv_goputree.visible);
  EXPECT_EQ(d.trees.Tv_goputree.count(), 1u);
  EXPECT_TRUE(ui.messages.empty());

  // A record that is there stays as it is.
  d.rec.node(1).MC = "（开局）";
  // The second call must return false and keep node 1's text.
  EXPECT_FALSE(start_new_game_if_empty(d));
  EXPECT_EQ(d.rec.node(1).MC, "（开局）");
}

// c is deleted, so the dump lists only the slots in use: 1, a and b. Each node line gives the
// slot, the parent slot, the move and the text. The root shows parent 0 and move 00 with its
// position string.
TEST_F(NewGameTest, DumpListsTheSlotsInUseWithTheirParents) {
  start_new_game(d);
  const int a = add_child_node(d.rec, 1, "5254", "k1");
  const int b = add_child_node(d.rec, a, "5755", "k2");
  const int c = add_child_node(d.rec, 1, "4244", "k3");
  delete_NODE(d.rec, c);
  d.rec.CurrentNode = i16(b);
  d.rec.RecordFileName = "/x/a b.pcgo";
  const std::string text = record_dump(d.rec);
  const std::string root = jlbz_XX(d.pos);
  EXPECT_EQ(text, "record " + std::to_string(d.rec.NodeCount) + " 3 1 /x/a b.pcgo\n" +
                      "node 1 0 00 " + root + "\n" + "node 2 1 5254 k1\nnode 3 2 5755 k2\n");
  // An empty GameRecord dumps a single line with "-" where the file name goes.
  EXPECT_EQ(record_dump(GameRecord{}), "record -3 0 0 -\n");
}

TEST_F(NewGameTest, MenusOfOtherSubsystemsAreFoundByName) {
  // find reaches menus owned by other subsystems, here nav, as well as its own, and gives nullptr
  // for an unknown name.
  EXPECT_EQ(d.menus.find("popQPTREE"), &d.nav.popQPTREE);
  EXPECT_EQ(d.menus.find("pop_TSMOVE"), &d.nav.pop_TSMOVE);
  EXPECT_EQ(d.menus.find("pop_menu"), &d.menus.pop_menu);
  EXPECT_EQ(d.menus.find("no_such_menu"), nullptr);
  // The move-hint menu chosen by name sets the level.
  ASSERT_TRUE(d.menus.find("pop_TSMOVE")->trigger("pop_TSMOVE0(2)"));
  EXPECT_EQ(d.set.MoveHints, 2);
}

}  // namespace
}  // namespace pawnkin
