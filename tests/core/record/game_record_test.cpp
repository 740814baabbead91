// The raw record operations: slots, children, move texts, deleting, depths.
#include <gtest/gtest.h>

#include "record/game_record.h"

namespace pawnkin {
namespace {

// A record holding only its root (initial position, White to move).
GameRecord fresh_record() {
  GameRecord r;
  new_record(r, "", kWhite);
  return r;
}

// Appends a chain of `length` moves below `from`; returns the last node.
int add_chain(GameRecord& r, int from, int length, const std::string& move = "5254") {
  // Each new node becomes the parent of the next, so the chain is a single line of equal move
  // texts; with from = 1 and length 3 on a fresh record it fills slots 2, 3 and 4.
  int n = from;
  for (int i = 0; i < length; ++i) n = add_child_node(r, n, move, "");
  return n;
}

TEST(GameRecordTest, PlayingAMoveTwiceAddsOneChildAndFollowsItTheSecondTime) {
  GameRecord r = fresh_record();
  r.Modified = false;
  // is_INfjd gives the slot of the child whose move text matches, or 0 when none does, so playing
  // the same move again reuses slot 2 instead of adding a second child.
  ASSERT_EQ(is_INfjd(r, 1, "5254"), 0);  // empty child list
  const int e4 = add_child_node(r, 1, "5254", "key-e4");
  EXPECT_EQ(e4, 2);
  EXPECT_EQ(r.node(2).MOV, "5254");
  EXPECT_EQ(r.node(2).FF, 1);
  EXPECT_EQ(r.node(2).Level, 2);
  EXPECT_EQ(r.node(2).QIP, "key-e4");
  EXPECT_EQ(r.node(1).ZZ, "2,");
  EXPECT_TRUE(r.Modified);
  EXPECT_EQ(r.NodeCount, 2);

  EXPECT_EQ(is_INfjd(r, 1, "5254"), 2);  // the same move follows slot 2
  EXPECT_EQ(is_INfjd(r, 1, "5253"), 0);
  const int d4 = add_child_node(r, 1, "4244", "");
  // Children keep the order they were added in: slot 2 first, then the d4 node.
  EXPECT_EQ(r.node(1).ZZ, "2," + std::to_string(d4) + ",");
  EXPECT_EQ(is_INfjd(r, 1, "4244"), d4);
}

TEST(GameRecordTest, PromotionsToDifferentPiecesAreDifferentChildren) {
  GameRecord r = fresh_record();
  // The promotion piece is the fifth digit, 4 for the knight and 2 for the queen, so a queen
  // promotion on the same squares finds no matching child.
  const int knight = add_child_node(r, 1, record_move_text(5, 7, 5, 8, kKnight, 0), "");
  EXPECT_EQ(r.node(knight).MOV, "57584");
  EXPECT_EQ(is_INfjd(r, 1, record_move_text(5, 7, 5, 8, kQueen, 0)), 0);
  EXPECT_EQ(is_INfjd(r, 1, "57584"), knight);
}

TEST(GameRecordTest, DeletedSlotsAreReusedLowestFirst) {
  GameRecord r = fresh_record();
  const int a = add_chain(r, 1, 3);                // 2 -> 3 -> 4
  const int b = add_child_node(r, 1, "4244", "");  // 5
  ASSERT_EQ(a, 4);
  ASSERT_EQ(b, 5);
  // Deleting slot 2 frees its whole line, slots 2 to 4, returns that count of 3 and leaves only
  // slot 5 under the root.
  EXPECT_EQ(delete_NODE(r, 2), 3);
  EXPECT_EQ(r.node(1).ZZ, "5,");
  EXPECT_EQ(r.NodeCount, 5);  // freed slots stay counted
  // The next node, a child of slot 5, takes slot 2: smaller than its parent.
  const int c = add_child_node(r, b, "4745", "");
  EXPECT_EQ(c, 2);
  EXPECT_EQ(r.node(2).FF, 5);
  EXPECT_EQ(r.node(2).ZZ, "");  // nothing of the deleted node survives
  EXPECT_EQ(add_child_node(r, c, "3133", ""), 3);
}

TEST(GameRecordTest, TheSlotArrayGrowsAheadOfTheNodeCount) {
  GameRecord r = fresh_record();
  add_chain(r, 1, 499);  // slots 2..500
  EXPECT_EQ(r.NodeCount, 500);
  // At 500 nodes the capacity is 1000, and after the 600-node chain, at 1100 nodes, it is 1600;
  // slot numbers start at 1, so the vector holds at least one entry more than the capacity.
  EXPECT_EQ(r.NodeCapacity, 1000);
  EXPECT_GE(r.slots.size(), 1001u);
  const int n = add_chain(r, 500, 600);
  EXPECT_EQ(n, 1100);
  EXPECT_EQ(r.NodeCapacity, 1600);
  EXPECT_EQ(r.node(1100).FF, 1099);
}

TEST(GameRecordTest, AFullRecordRefusesANewNodeInsteadOfWrapping) {
  GameRecord r = fresh_record();
  // Every slot up to kMaxSlot gets a move text so that none counts as free; the next allocation
  // must then return 0 and leave the root's children untouched.
  r.slots.resize(std::size_t(kMaxSlot) + 1);
  r.NodeCapacity = i16(kMaxSlot);
  for (int s = 2; s <= kMaxSlot; ++s) r.node(s).MOV = "5254";
  r.NodeCount = i16(kMaxSlot);
  EXPECT_EQ(allocate_node(r), 0);
  EXPECT_EQ(add_child_node(r, 1, "4244", ""), 0);
  EXPECT_EQ(r.node(1).ZZ, "");

  GameRecord none;  // no record at all
  EXPECT_EQ(allocate_node(none), 0);
}

struct MoveTextCase {
  const char* text;
  MoveKind kind;
  int x1, y1, x2, y2;
  int target;
};

TEST(GameRecordTest, MoveTextsAreClassifiedInOrder) {
  // Four digits make an ordinary move, a fifth digit names a promotion piece, and "=" followed by
  // a number makes a reference. "57589" keeps its squares but is None, because 9 names no piece;
  // targets "x" and 99999 read as 0 but the text stays a Reference; "525456" is None, yet its
  // first four digits still give squares.
  const MoveTextCase cases[] = {
      {"5254", MoveKind::Ordinary, 5, 2, 5, 4, 0},
      {"5171", MoveKind::Ordinary, 5, 1, 7, 1, 0},  // castling is the king's move
      {"57582", MoveKind::Promotion, 5, 7, 5, 8, 0},
      {"27184", MoveKind::Promotion, 2, 7, 1, 8, 0},
      {"1313", MoveKind::Pass, 1, 3, 1, 3, 0},
      {"1311=25", MoveKind::Reference, 1, 3, 1, 1, 25},
      {"1111=7", MoveKind::Reference, 1, 1, 1, 1, 7},  // square digits equal to side digits
      {"3422=1200", MoveKind::Reference, 3, 4, 2, 2, 1200},
      {"1311=x", MoveKind::Reference, 1, 3, 1, 1, 0},  // a target that is not a number
      {"1311=99999", MoveKind::Reference, 1, 3, 1, 1, 0},
      {"1311=", MoveKind::None, 1, 3, 1, 1, 0},  // five characters, no piece
      {"57589", MoveKind::None, 5, 7, 5, 8, 0},
      {"525", MoveKind::None, 0, 0, 0, 0, 0},
      {"", MoveKind::None, 0, 0, 0, 0, 0},
      {"e2e4", MoveKind::None, 0, 0, 0, 0, 0},
      {"525456", MoveKind::None, 5, 2, 5, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(classify_move(c.text), c.kind);
    const MoveSquares s = move_squares(c.text);
    EXPECT_EQ(s.x1, c.x1);
    EXPECT_EQ(s.y1, c.y1);
    EXPECT_EQ(s.x2, c.x2);
    EXPECT_EQ(s.y2, c.y2);
    EXPECT_EQ(reference_target(c.text), c.target);
  }
}

TEST(GameRecordTest, RecordedMoveTextsCarryPromotionOrReference) {
  EXPECT_EQ(record_move_text(5, 2, 5, 4, 0, 0), "5254");
  EXPECT_EQ(record_move_text(5, 7, 5, 8, kQueen, 0), "57582");
  EXPECT_EQ(record_move_text(5, 7, 5, 8, kBishop, 0), "57585");
  EXPECT_EQ(record_move_text(1, 3, 1, 3, 0, 0), "1313");
  EXPECT_EQ(record_move_text(1, 3, 1, 1, 0, 25), "1311=25");
  // With a reference, the "=" takes the place of the piece digit, so the queen is not kept in the
  // text.
  EXPECT_EQ(record_move_text(1, 3, 2, 2, kQueen, 25), "1322=25");  // "=" instead of the digit
}

TEST(GameRecordTest, DeletingOneOfManyChildrenKeepsEveryOtherInOrder) {
  GameRecord r = fresh_record();
  std::vector<int> kids;
  // The texts 5210 to 5254 are all different, so each call adds a new child and the root ends up
  // with 45 two-digit entries.
  for (int i = 0; i < 45; ++i)
    kids.push_back(add_child_node(r, 1, "52" + std::to_string(10 + i), ""));
  delete_NODE(r, kids[17]);
  std::vector<int> expected = kids;
  expected.erase(expected.begin() + 17);
  EXPECT_EQ(parse_child_list(r.node(1).ZZ), expected);
  EXPECT_TRUE(r.node(kids[17]).is_free());
  EXPECT_FALSE(r.node(kids[44]).is_free());
}

TEST(GameRecordTest, ALargeSubtreeIsFreedWhole) {
  GameRecord r = fresh_record();
  const int top = add_child_node(r, 1, "5254", "");
  const int keep = add_child_node(r, 1, "4244", "");
  // A wide and deep subtree of several thousand nodes below `top`.
  int n = top;
  // Each round adds three children to n and descends into the third, so the subtree below top
  // holds 4500 nodes. With the root, top and keep, NodeCount reaches 4503, and deleting top frees
  // 4501, which is total - 2.
  for (int i = 0; i < 1500; ++i) {
    add_child_node(r, n, "1213", "");
    add_child_node(r, n, "2223", "");
    n = add_child_node(r, n, "3233", "");
  }
  const int total = r.NodeCount;
  EXPECT_EQ(delete_NODE(r, top), total - 2);
  for (int s = 2; s <= total; ++s) {
    if (s == keep) continue;
    ASSERT_TRUE(r.node(s).is_free()) << s;
  }
  EXPECT_FALSE(r.node(keep).is_free());
  EXPECT_FALSE(r.node(1).is_free());
  EXPECT_EQ(r.node(1).ZZ, std::to_string(keep) + ",");
}

TEST(GameRecordTest, DeletingSurvivesChildListsThatLoopOrPointOutside) {
  GameRecord r = fresh_record();
  const int a = add_child_node(r, 1, "5254", "");
  const int b = add_child_node(r, a, "5755", "");
  const int c = add_child_node(r, b, "7163", "");
  // c names its own ancestors, the root and slots outside the record.
  r.node(c).ZZ = "1," + std::to_string(a) + "," + std::to_string(b) + ",0,-4,999,";
  // Only b and c are freed: the entries naming 1, a and b, and the slots 0, -4 and 999, are not
  // deleted, and a loses its only child.
  EXPECT_EQ(delete_NODE(r, b), 2);
  EXPECT_TRUE(r.node(b).is_free());
  EXPECT_TRUE(r.node(c).is_free());
  EXPECT_FALSE(r.node(a).is_free());
  EXPECT_FALSE(r.node(1).is_free());
  EXPECT_EQ(r.node(a).ZZ, "");
  EXPECT_EQ(delete_NODE(r, 1), 0);  // the root stays
  EXPECT_EQ(delete_NODE(r, 5000), 0);
}

TEST(GameRecordTest, SideToMoveComesFromDepthAndRootSide) {
  struct Case {
    i16 rootFF;
    int depth;
    i16 side;
  } cases[] = {{0, 0, kWhite}, {1, 0, kWhite}, {2, 0, kBlack}, {1, 1, kBlack},
               {1, 2, kWhite}, {2, 1, kWhite}, {2, 3, kWhite}, {0, 5, kBlack}};
  // A root value of 0 behaves like 1, giving White at depth 0 and Black at depth 5, while 2 starts
  // with Black; each step down flips the side, so root 2 at depth 3 gives White.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "root " << c.rootFF << " depth " << c.depth);
    GameRecord r = fresh_record();
    r.node(1).FF = c.rootFF;
    const int n = c.depth == 0 ? 1 : add_chain(r, 1, c.depth);
    EXPECT_EQ(node_depth(r, n), c.depth);
    EXPECT_EQ(side_at_node(r, n), c.side);
  }
}

TEST(GameRecordTest, DepthStopsAtBrokenOrLoopingParents) {
  GameRecord r = fresh_record();
  const int a = add_chain(r, 1, 3);  // 2, 3, 4
  // From slot 4 the walk takes one step to slot 3 and stops at its parent 0, which gives depth 1.
  r.node(3).FF = 0;                  // broken above slot 3
  EXPECT_EQ(node_depth(r, a), 1);
  r.node(3).FF = 4;  // 3 and 4 point at each other
  // With 3 and 4 pointing at each other the walk must still end, and its result is bounded by
  // NodeCount.
  EXPECT_LE(node_depth(r, a), r.NodeCount);
  r.node(3).FF = 3;
  EXPECT_EQ(node_depth(r, 3), 0);
}

TEST(GameRecordTest, LevelsAreRebuiltParentsFirstAndSafelyOnBadParents) {
  GameRecord r = fresh_record();
  // Slot 2 is a child of slot 4: parents may have larger slot numbers.
  r.NodeCount = 6;
  auto set = [&](int s, int ff) {
    r.node(s).MOV = "5254";
    r.node(s).FF = i16(ff);
    r.node(s).Level = 99;
  };
  set(3, 1);
  set(4, 3);
  set(2, 4);
  set(5, 6);  // 5 and 6 form a loop
  set(6, 5);
  r.node(1).Level = 7;
  // Levels follow parents, not slot order: the root gets 1, slot 3 gets 2, slot 4 gets 3 and slot
  // 2 gets 4, even though 2 is the lowest slot; the 5-6 loop only has to end with levels of 2 or
  // more.
  rebuild_levels(r);
  EXPECT_EQ(r.node(1).Level, 1);
  EXPECT_EQ(r.node(3).Level, 2);
  EXPECT_EQ(r.node(4).Level, 3);
  EXPECT_EQ(r.node(2).Level, 4);
  EXPECT_GE(r.node(5).Level, 2);
  EXPECT_LE(r.node(5).Level, 3);
  EXPECT_GE(r.node(6).Level, 2);
}

TEST(GameRecordTest, IsFZTellsBranchSingleChildAndLeaf) {
  GameRecord r = fresh_record();
  // A leaf gives minus its own slot, which is -1 for the root; one child gives minus that child's
  // slot; two or more children give 1.
  EXPECT_EQ(is_FZ(r, 1), -1);
  const int a = add_child_node(r, 1, "5254", "");
  EXPECT_EQ(is_FZ(r, 1), -a);
  add_child_node(r, 1, "4244", "");
  EXPECT_EQ(is_FZ(r, 1), 1);
  // A child list without a comma is cleared, which turns node a back into a leaf.
  r.node(a).ZZ = "12";  // no comma: malformed, cleared
  EXPECT_EQ(is_FZ(r, a), -a);
  EXPECT_EQ(r.node(a).ZZ, "");
}

TEST(GameRecordTest, ClearingAndNewRecords) {
  GameRecord r = fresh_record();
  add_chain(r, 1, 4);
  // Clearing sets NodeCount to kNoRecord and frees the old slots; new_record then builds a root in
  // slot 1 from the given key and side and marks the record as modified.
  clear_record(r);
  EXPECT_EQ(r.NodeCount, kNoRecord);
  EXPECT_TRUE(r.node(2).is_free());
  new_record(r, "5111,", kBlack);
  EXPECT_EQ(r.NodeCount, 1);
  EXPECT_EQ(r.CurrentNode, 1);
  EXPECT_EQ(r.node(1).FF, kBlack);
  EXPECT_EQ(r.node(1).MOV, "00");
  EXPECT_EQ(r.node(1).MOV2, "1111");
  EXPECT_EQ(r.node(1).QIP, "5111,");
  EXPECT_TRUE(r.Modified);
}

}  // namespace
}  // namespace pawnkin
