// Same-position search: transpositions found from either end, the side to
// move, nodes without continuations, the nine-result limit in breadth-first
// order, loops in damaged records, and the search and jump commands with
// their texts and captions.
#include "library/same_position.h"
#include "library_test_util.h"

namespace pawnkin {
namespace {

// A synthetic record: root (level 1) with children 2..13 that all carry key
// "K" (level 2); node 2 has a child 14 with key "K" one ply later (level 3)
// and node 5 one child 15 with another key. Node 13 names 3 and itself as children.
GameRecord keyed_record() {
  GameRecord r = initial_record();
  for (int i = 2; i <= 13; ++i) add_child_node(r, 1, "1121", "K");
  add_child_node(r, 2, "8171", "K");
  add_child_node(r, 5, "8171", "L");
  r.node(13).ZZ = "3,13,";
  rebuild_levels(r);
  return r;
}

TEST(FindSamePosition, CasesOverASyntheticRecord) {
  const GameRecord r = keyed_record();
  struct Case {
    int query;
    bool withChildren;
    std::vector<int> found;
  };
  const Case cases[] = {
      {3,
       false,
       {2, 4, 5, 6, 7, 8, 9, 10, 11}},  // nine at most, breadth first, not the query itself
      {3, true, {2, 5, 13}},            // only those with a continuation
      {14, false, {}},                  // the same key one ply later is the other side
      {15, false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(find_same_position(r, c.query, c.withChildren), c.found) << c.query;
}

class SamePositionTest : public LibraryTest {};

TEST_F(SamePositionTest, GivenNf3Nf6Ng1Ng8ThenTheRootAndTheNodeFindEachOtherAndTheMenuJumps) {
  GameRecord r = initial_record();
  const int back = add_line(r, 1, {"7163", "7866", "6371", "6678"});
  const int nf3 = 2;
  show(r);

  // Before any search every entry only gives the hint.
  d.samePos.menu_poptxtx000_Click(3);
  EXPECT_EQ(ui.last(),
            "没有查询结果\r\n先在棋盘上点右键盘点查找同形同先\r\n提醒：大部分棋谱用不到此功能\r\n");

  d.nav.show_nod(back);
  ui.answers = {MsgAnswer::No};
  d.samePos.pop_menu_cztxtx_Click();
  EXPECT_EQ(ui.messages.at(ui.messages.size() - 2).text, "是：只查有变化的\r\n否：包括没变化的");
  EXPECT_EQ(ui.last(), "发现这样的节点共（1）个\r\n请点棋盘上方e上侧\r\n");
  EXPECT_EQ(d.samePos.menu_poptxtx000[0].text, "同形同先= （返回查询节点）");
  EXPECT_EQ(d.samePos.menu_poptxtx000[1].text, "同形同先= （1）");
  EXPECT_EQ(d.samePos.menu_poptxtx000[2].text, "同形同先= （）");

  ASSERT_TRUE(d.menus.find("menu_poptxtx")->trigger("menu_poptxtx000(1)"));
  EXPECT_EQ(d.rec.CurrentNode, 1);
  d.samePos.menu_poptxtx000_Click(0);
  EXPECT_EQ(d.rec.CurrentNode, back);
  d.samePos.menu_poptxtx000_Click(2);
  EXPECT_EQ(ui.last(), "一片空白");

  // From the root the node after 2...Ng8 is found; with "是" it is not (no continuation).
  d.nav.show_nod(1);
  ui.answers = {MsgAnswer::No};
  d.samePos.pop_menu_cztxtx_Click();
  EXPECT_EQ(d.samePos.Results[1], back);
  ui.answers = {MsgAnswer::Yes};
  d.samePos.pop_menu_cztxtx_Click();
  EXPECT_EQ(ui.last(), "没有这样的节点");
  EXPECT_EQ(d.samePos.ResultCount, 1);

  // After 1.Nf3 (Black to move) nothing matches.
  d.nav.show_nod(nf3);
  ui.answers = {MsgAnswer::No};
  d.samePos.pop_menu_cztxtx_Click();
  EXPECT_EQ(ui.last(), "没有这样的节点");
}

TEST_F(SamePositionTest, GivenNoRecordOrNoKeysThenTheSearchSaysWhyAndAsksNothing) {
  d.rec.NodeCount = kNoRecord;
  d.samePos.pop_menu_cztxtx_Click();
  EXPECT_EQ(ui.last(), "没有棋谱");
  GameRecord r = initial_record();
  add_line(r, 1, {"5254"});
  r.node(2).QIP.clear();  // a PGN node not shown yet
  d.rec = r;
  d.rec.CurrentNode = 2;
  d.samePos.pop_menu_cztxtx_Click();
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"没有棋谱", "外部棋谱如PGN格式不支持该操作"}));
}

}  // namespace
}  // namespace pawnkin
