// Names of nodes and the record tree view's items as plain data.
#include <gtest/gtest.h>

#include <algorithm>

#include "record/record_tree.h"
#include "rules/position.h"
#include "shell/language.h"

namespace pawnkin {
namespace {

// The key of the initial position.
std::string initial_key() {
  Position p;
  baizi_ALL(p, 1);
  return jlbz_XX(p);
}

GameRecord fresh_record(const std::string& rootKey = "") {
  GameRecord r;
  new_record(r, rootKey, kWhite);
  return r;
}

TEST(RecordTreeTest, NodeNamesInLongAndShortForm) {
  struct Case {
    const char* move;
    bool rootKeyEmpty;
    const char* longName;
    const char* shortName;
    const char* english;  // the long name as the English interface shows it
  } cases[] = {
      {"5254", true, "兵e2-e4", "兵e4", "e2-e4"},
      {"7163", true, "马g1-f3", "马f3", "Ng1-f3"},
      {"7163", false, "马g1-f3", "马f3", "Ng1-f3"},  // same from a written-out key
      {"5171", true, "王e1-g1", "王g1", "Ke1-g1"},
      {"4454", true, "d4-e4", "e4", "d4-e4"},  // no piece on the from-square
      {"57582", true, "兵e7-e8升变=后", "兵e7-e8升变=后", "e7-e8=Q"},
      {"27184", true, "兵b7-a8升变=马", "兵b7-a8升变=马", "b7-a8=N"},
      {"1313", true, "Pass", "Pass", "Pass"},
      {"1311=25", true, "引用到", "引用到", "Reference"},
      {"1111=2", true, "引用到", "引用到", "Reference"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    GameRecord r = fresh_record(c.rootKeyEmpty ? "" : initial_key());
    const int n = add_child_node(r, 1, c.move, "");
    EXPECT_EQ(GET_mc_gopu(r, n, 0, false), c.longName);
    EXPECT_EQ(GET_mc_gopu(r, n, 0, true), c.shortName);
    EXPECT_EQ(shown_move_text(c.longName), c.longName);  // Chinese: as it is
    ASSERT_TRUE(set_interface_language(Language::English));
    EXPECT_EQ(shown_move_text(c.longName), c.english);
    set_interface_language(Language::Chinese);
  }
  // The node's name after the move stays as the record holds it.
  ASSERT_TRUE(set_interface_language(Language::English));
  EXPECT_EQ(shown_move_text("马g1-f3（开局）"), "Ng1-f3（开局）");
  EXPECT_EQ(shown_move_text("兵e2-e4 王兵开局"), "e2-e4 王兵开局");
  EXPECT_EQ(shown_move_text("Nf3"), "Nf3");
  set_interface_language(Language::Chinese);
}

TEST(RecordTreeTest, LabelAndNameOfANode) {
  GameRecord r = fresh_record();
  const int n = add_child_node(r, 1, "7163", "");
  r.node(n).Label = "Nf3";
  r.node(n).MC = "（开局）";
  EXPECT_EQ(GET_mc_gopu(r, n, 0, false), "Nf3");
  EXPECT_EQ(GET_mc_gopu(r, n, 1, false), "Nf3（开局）");
  EXPECT_EQ(GET_mc_gopu(r, n, 1, true), "马f3（开局）");  // short names ignore the label
  // A PGN move not yet worked out shows its SAN.
  const int pgn = add_child_node(r, 1, "", "");
  r.node(pgn).MOV2 = "d4";
  EXPECT_EQ(GET_mc_gopu(r, pgn, 0, true), "d4");
  // The piece is read from the parent's own key further down the line.
  Position p;
  baizi_ALL(p, 1);
  apply_move_basic(p, 7, 1, 6, 3);
  r.node(n).QIP = jlbz_XX(p);
  const int next = add_child_node(r, n, "6355", "");
  EXPECT_EQ(GET_mc_gopu(r, next, 0, false), "马f3-e5");
  EXPECT_EQ(GET_mc_gopu(r, 999, 1, false), "");
}

TEST(RecordTreeTest, ChildrenFromTheSameSquareStandTogether) {
  GameRecord r = fresh_record();
  const int e4 = add_child_node(r, 1, "5254", "");
  const int nf3 = add_child_node(r, 1, "7163", "");
  const int d4 = add_child_node(r, 1, "4244", "");
  const int e3 = add_child_node(r, 1, "5253", "");
  const int nc3 = add_child_node(r, 1, "2133", "");
  const int nh3 = add_child_node(r, 1, "7183", "");
  EXPECT_EQ(grouped_children(r, children_of(r, 1)), (std::vector<int>{e4, e3, nf3, nh3, d4, nc3}));
}

// Root with e4 (-> e5 -> Nf3) and d4; e5 has a Pass child as well.
struct SmallGame {
  GameRecord r = fresh_record();
  int e4, d4, e5, nf3, pass;
  SmallGame() {
    e4 = add_child_node(r, 1, "5254", "");
    d4 = add_child_node(r, 1, "4244", "");
    e5 = add_child_node(r, e4, "5755", "");
    nf3 = add_child_node(r, e5, "7163", "");
    pass = add_child_node(r, e5, "1313", "");
  }
};

TEST(RecordTreeTest, RebuildGivesEveryNodeAnItemBreadthFirst) {
  SmallGame g;
  g.r.node(g.e5).Visited = 1;
  g.r.node(g.d4).MC = "（后兵）";
  RecordTreeOptions o;
  o.title = "my game";
  RecordTree t = build_record_tree(g.r, o);
  ASSERT_EQ(t.count(), 6);
  const std::vector<int> order{1, g.e4, g.d4, g.e5, g.nf3, g.pass};
  const std::vector<int> parents{0, 1, 1, 2, 4, 4};
  const std::vector<int> images{1, 2, 2, 1, 2, 2};  // by the parent's level
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const RecordTreeItem& it = t.items[std::size_t(n)];
    EXPECT_EQ(it.key, "T" + std::to_string(n));
    EXPECT_EQ(it.node, order[std::size_t(n - 1)]);
    EXPECT_EQ(it.parent, parents[std::size_t(n - 1)]);
    EXPECT_EQ(it.image, images[std::size_t(n - 1)]);
    EXPECT_EQ(g.r.node(it.node).TreeSlot, n);
  }
  EXPECT_EQ(t.items[1].text, "my game");
  EXPECT_TRUE(t.items[1].expanded);
  EXPECT_EQ(t.items[3].text, "兵d2-d4（后兵）");
  EXPECT_EQ(t.items[4].colour, kTreeVisitedColour);
  EXPECT_EQ(t.items[2].colour, 0u);
  EXPECT_EQ(g.r.node(g.nf3).Level, 4);
  EXPECT_EQ(t.namedNodes, std::vector<int>{g.d4});

  EXPECT_EQ(build_record_tree(g.r, {}).items[1].text, "daro");
}

TEST(RecordTreeTest, CompressionHidesRunsWithoutBranches) {
  // A line without variations: only the root and its child.
  GameRecord line = fresh_record();
  int n = 1;
  for (int i = 0; i < 30; ++i) n = add_child_node(line, n, "5254", "");
  RecordTreeOptions o;
  o.compress = true;
  RecordTree t = build_record_tree(line, o);
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(t.items[2].node, 2);
  EXPECT_EQ(t.items[2].image, 2);
  EXPECT_EQ(line.node(n).TreeSlot, 0);
  EXPECT_EQ(line.node(n).Level, 31);  // levels stay right below hidden nodes

  // e4 e5 then a branch (Nf3 / Bc4): the branch hangs under e4 directly.
  GameRecord r = fresh_record();
  const int e4 = add_child_node(r, 1, "5254", "");
  const int e5 = add_child_node(r, e4, "5755", "");
  const int nf3 = add_child_node(r, e5, "7163", "");
  const int bc4 = add_child_node(r, e5, "6134", "");
  t = build_record_tree(r, o);
  ASSERT_EQ(t.count(), 4);
  EXPECT_EQ(t.items[3].node, nf3);
  EXPECT_EQ(t.items[3].parent, 2);
  EXPECT_EQ(t.items[4].node, bc4);
  EXPECT_EQ(r.node(e5).TreeSlot, 0);
}

TEST(RecordTreeTest, MalformedChildListsAndLoopsAreSafe) {
  SmallGame g;
  GameRecord& r = g.r;
  r.node(g.nf3).ZZ = "1," + std::to_string(g.e4) + ",5000,0,";  // back up the tree and outside
  r.node(g.d4).ZZ = "7";                                        // no comma
  r.node(g.pass).FF = 99;                                       // stray parent
  r.node(g.e4).ZZ += std::to_string(g.e5) + ",";                // listed twice
  for (bool compress : {false, true}) {
    SCOPED_TRACE(compress);
    RecordTreeOptions o;
    o.compress = compress;
    RecordTree t = build_record_tree(r, o);
    std::vector<int> seen;
    for (int n = 1; n <= t.count(); ++n) seen.push_back(t.items[std::size_t(n)].node);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());  // each node once
    EXPECT_EQ(r.node(g.d4).ZZ, "");
  }
  EXPECT_EQ(r.node(g.pass).FF, g.e5);  // repaired to the node that lists it
}

TEST(RecordTreeTest, FreedNodesAreNeitherShownNorNamedAndNamesStopAt99) {
  GameRecord r = fresh_record();
  for (int i = 0; i < 120; ++i) {
    const int n = add_child_node(r, 1, "52" + std::to_string(10 + i), "");
    r.node(n).MC = "（" + std::to_string(i) + "）";
  }
  delete_NODE(r, 2);
  r.node(1).ZZ += "2,";  // a stale entry for the freed slot
  RecordTree t = build_record_tree(r, {});
  EXPECT_EQ(t.count(), 120);
  ASSERT_EQ(t.namedNodes.size(), 99u);
  EXPECT_EQ(t.namedNodes.front(), 3);
}

}  // namespace
}  // namespace pawnkin
