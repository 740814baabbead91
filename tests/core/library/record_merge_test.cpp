// Merging into the mother record: what is added and where, the refusals, the
// limits that leave the mother untouched in memory and on disk, wide nodes,
// and damaged records whose child lists loop.
#include <fstream>
#include <iterator>

#include "library/record_merge.h"
#include "library_test_util.h"
#include "record/record_file.h"

namespace pawnkin {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The moves of a node's children, in list order.
std::vector<std::string> child_moves(const GameRecord& r, int node) {
  std::vector<std::string> out;
  for (int c : children_of(r, node)) out.push_back(r.node(c).MOV);
  return out;
}

class MergeTest : public LibraryTest {
 protected:
  // Mother 1.e4 c5 in its file, set as the mother; the window then holds
  // 1.e4 e5 from another file.
  void e4_c5_mother_and_e4_e5_record() {
    GameRecord mother = initial_record();
    add_line(mother, 1, {"5254", "3735"});
    show(mother, motherPath);
    d.merge.menu_kifu_hebing_set_Click();
    GameRecord rec = initial_record();
    add_line(rec, 1, {"5254", "5755"});
    show(rec, d.paths.rec("e5.pcgo"));
  }
  const std::string motherPath = d.paths.rec("mother.pcgo");
};

TEST_F(MergeTest, GivenE4E5IntoE4C5ThenOneNodeUnderE4TheCountShownTheMotherSavedAndShown) {
  e4_c5_mother_and_e4_e5_record();
  EXPECT_EQ(d.merge.menu_kifu_hebing_HB.text, "合并到母谱（mother）");
  ui.clear();
  d.merge.menu_kifu_hebing_HB_Click();
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"1个新节点加入了。", "ok saved  棋谱"}));

  // The mother (4 slots) outgrew the record (3): saved and shown under its name.
  EXPECT_EQ(d.rec.RecordFileName, motherPath);
  GameRecord onDisk;
  ASSERT_TRUE(read_record_file(motherPath, onDisk).ok());
  for (const GameRecord* r : {&d.rec, &d.merge.Mother, &onDisk}) {
    ASSERT_EQ(r->NodeCount, 4);
    EXPECT_EQ(child_moves(*r, 2), (std::vector<std::string>{"3735", "5755"}));
    EXPECT_EQ(r->node(4).QIP, key_after({"5254", "5755"}));
    EXPECT_EQ(r->node(4).FF, 2);
  }

  // A second merge of the same record adds nothing and writes nothing.
  GameRecord rec = initial_record();
  add_line(rec, 1, {"5254", "5755"});
  show(rec, d.paths.rec("e5.pcgo"));
  const std::string before = slurp(motherPath);
  d.merge.menu_kifu_hebing_HB_Click();
  EXPECT_EQ(ui.last(), "0个新节点加入了。");
  EXPECT_EQ(slurp(motherPath), before);
  EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("e5.pcgo"));
}

TEST_F(MergeTest, GivenAMotherNoLargerThanTheRecordThenItIsNeitherShownNorSaved) {
  GameRecord mother = initial_record();
  add_line(mother, 1, {"5254"});
  show(mother, motherPath);
  d.merge.menu_kifu_hebing_set_Click();
  // The record holds 1.e4 as well: the merged mother has as many slots as it.
  GameRecord rec = initial_record();
  add_line(rec, 1, {"5254"});
  add_line(rec, 1, {"4244", "4745", "3234"});
  show(rec, d.paths.rec("d4.pcgo"));
  const std::string before = slurp(motherPath);
  d.merge.menu_kifu_hebing_HB_Click();
  EXPECT_EQ(ui.last(), "3个新节点加入了。");
  EXPECT_EQ(d.merge.Mother.NodeCount, 5);
  EXPECT_EQ(slurp(motherPath), before);
  EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("d4.pcgo"));
}

TEST_F(MergeTest, RefusalsComeInTheirOrderAndChangeNothing) {
  e4_c5_mother_and_e4_e5_record();
  const GameRecord mother = d.merge.Mother;
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* message;
  };
  const Case cases[] = {
      {"mother file gone, record empty too",
       [&] {
         std::remove(motherPath.c_str());
         d.rec.NodeCount = 1;
       },
       "没有设置母谱合并个屁啊？"},
      {"other start, record empty too",
       [&] {
         d.rec.node(1).QIP = key_after({"5254"});
         d.rec.NodeCount = 1;
       },
       "开始局面不相同，怎么合并？"},
      {"empty record, same file too",
       [&] {
         d.rec.NodeCount = 1;
         d.rec.RecordFileName = motherPath;
       },
       "空谱合并个屁啊？"},
      {"the mother's own file", [&] { d.rec.RecordFileName = motherPath; }, "同一个谱合并个屁啊？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e4_c5_mother_and_e4_e5_record();
    ui.clear();
    c.arrange();
    d.merge.menu_kifu_hebing_HB_Click();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(d.merge.Mother.NodeCount, mother.NodeCount);
  }
}

TEST_F(MergeTest,
       GivenAMergeThatWouldPassTheMothersLimitThenItSaysSoAndTheMotherStaysInMemoryAndOnDisk) {
  // A mother of 9,998 slots: one long line; the record adds three moves.
  GameRecord mother = initial_record();
  mother.slots.resize(10100);
  mother.NodeCapacity = 10099;
  for (int i = 2; i <= 9998; ++i) {
    mother.node(i).MOV = "1121";
    mother.node(i).FF = i16(i - 1);
    mother.node(i - 1).ZZ = std::to_string(i) + ",";
  }
  mother.NodeCount = 9998;
  rebuild_levels(mother);
  show(mother, motherPath);
  d.merge.menu_kifu_hebing_set_Click();
  const std::string before = slurp(motherPath);
  GameRecord rec = initial_record();
  add_line(rec, 1, {"5254", "5755", "7163"});
  show(rec, d.paths.rec("three.pcgo"));

  d.merge.menu_kifu_hebing_HB_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"母谱节点会超过10000个，没有合并。"});
  EXPECT_EQ(d.merge.Mother.NodeCount, 9998);
  EXPECT_EQ(d.merge.Mother.node(1).ZZ, "2,");
  EXPECT_EQ(slurp(motherPath), before);
  EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("three.pcgo"));
}

// A root with `width` children, each with one child: 2 * width + 1 nodes.
GameRecord wide_record(int width) {
  GameRecord r = initial_record();
  r.slots.resize(std::size_t(2 * width + 600));
  r.NodeCapacity = i16(r.slots.size() - 1);
  for (int i = 0; i < width; ++i) {
    const int c = add_child_node(r, 1, "1121" + std::to_string(i), "");
    add_child_node(r, c, "8171", "");
  }
  rebuild_levels(r);
  return r;
}

TEST(MergeWalk, GivenTooManyPairsThenRefusedAndTheDestinationUnchanged) {
  // Identical records: every node is a matching pair; 10,001 pairs.
  const GameRecord src = wide_record(5000);
  GameRecord dst = src;
  add_child_node(dst, 1, "4244", "");  // a node of its own, to see that it stays
  const GameRecord before = dst;
  const MergeResult m = merge_tree(src, 1, dst, 1, NewSlots::ReuseFree);
  EXPECT_EQ(m.refusal, MergeRefusal::TooManyPairs);
  EXPECT_EQ(merge_refusal_text(m.refusal), "棋谱太大，合并要走的节点超过10000个，没有合并。");
  EXPECT_EQ(dst.NodeCount, before.NodeCount);
  EXPECT_EQ(dst.node(1).ZZ, before.node(1).ZZ);
}

TEST(MergeWalk, GivenANodeWithFortyChildrenThenEveryChildIsMergedInOrder) {
  const GameRecord src = wide_record(40);
  GameRecord dst = initial_record();
  const MergeResult m = merge_tree(src, 1, dst, 1, NewSlots::AtEnd);
  ASSERT_TRUE(m.ok());
  EXPECT_EQ(m.added, 80);
  EXPECT_EQ(child_moves(dst, 1), child_moves(src, 1));
  // Copied in the order a recursive copy takes: each child, then its child.
  EXPECT_EQ(dst.node(2).MOV, "11210");
  EXPECT_EQ(dst.node(3).MOV, "8171");
  EXPECT_EQ(dst.node(3).FF, 2);
  EXPECT_EQ(dst.node(3).Level, 3);
}

TEST(MergeWalk, GivenChildListsThatLoopThenMergeAndCopyEndWithEachNodeOnce) {
  // 1 ─ 2 ─ 3, and 3 names 2 and the root as its children again.
  GameRecord looped = initial_record();
  add_line(looped, 1, {"5254", "5755"});
  looped.node(3).ZZ = "2,1,3,";

  GameRecord mother = initial_record();
  MergeResult m = merge_tree(looped, 1, mother, 1, NewSlots::AtEnd);
  EXPECT_TRUE(m.ok());
  EXPECT_EQ(m.added, 2);
  EXPECT_EQ(mother.NodeCount, 3);
  EXPECT_EQ(mother.node(3).ZZ, "");

  GameRecord rec = initial_record();
  int added = 0;
  EXPECT_TRUE(heBJDfz2(looped, 2, rec, 1, added));
  EXPECT_EQ(added, 2);
  EXPECT_TRUE(heBJDfz(looped, 2, rec, 1, added));
  EXPECT_EQ(added, 4);
  EXPECT_EQ(rec.node(1).ZZ, "2,4,");
}

}  // namespace
}  // namespace pawnkin
