// The record clipboard and the parking list: each kind of copy pasted back,
// the refusals, a damaged record whose child lists loop, saving a branch as
// a record of its own, and parking records with their current node.
#include "library/record_clipboard.h"
#include "library_test_util.h"
#include "record/record_file.h"

namespace pawnkin {
namespace {

std::vector<std::string> child_moves(const GameRecord& r, int node) {
  std::vector<std::string> out;
  for (int c : children_of(r, node)) out.push_back(r.node(c).MOV);
  return out;
}

class ClipboardTest : public LibraryTest {
 protected:
  // 1.e4 e5 2.Nf3 with the variations 2.Bc4 and 1.d4; returns the node after 1...e5.
  int sample() {
    GameRecord r = initial_record();
    add_line(r, 1, {"5254", "5755", "7163"});
    add_line(r, 1, {"5254", "5755", "6134"});
    add_line(r, 1, {"4244"});
    show(r, d.paths.rec("sample.pcgo"));
    d.nav.show_nod(3);
    return 3;
  }
  void click(int index, std::initializer_list<MsgAnswer> answers = {}) {
    ui.answers = answers;
    ASSERT_TRUE(d.menus.find("MENU_FILE_copy_paste")
                    ->trigger("MENU_FILE_copy_paste000(" + std::to_string(index) + ")"));
  }
  const std::string pasteQuestion =
      "对已经有的共同节点信息怎么办\r\n是：覆盖\r\n否：保持\r\n本功能暂时没有完成！\r\n";
};

TEST_F(ClipboardTest, TheMenuHasSevenEntriesAndPastingNothingAsksNothing) {
  const PopupMenu* m = d.menus.find("MENU_FILE_copy_paste");
  ASSERT_EQ(m->entries.size(), 7u);
  EXPECT_EQ(m->entries[0].control->text, " [粘贴]  前提条件先下面操作");
  EXPECT_EQ(m->entries[2].control->text, "（分裂） 当前局面和分支另存为棋谱");
  EXPECT_EQ(m->entries[6].control->text, "（合并） 复制当前节点和分支（含直系祖先）");
  click(0);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"粘贴板没货啊，大哥！"});
}

TEST_F(ClipboardTest,
       GivenAPositionCopiedMidGameThenPastedItIsAOneNodeRecordWithThatPositionAndSide) {
  sample();
  click(3);
  // A reference target chosen in the old record (its node 3) means nothing in the pasted one.
  d.record.st.RefTarget = {.node = 3, .side = kWhite};
  d.record.st.RefPending = 3;
  click(0, {MsgAnswer::Yes});
  EXPECT_EQ(ui.texts(), std::vector<std::string>{pasteQuestion});
  EXPECT_EQ(d.record.st.RefTarget.node, 0);
  EXPECT_EQ(d.record.st.RefPending, 0);
  EXPECT_EQ(d.rec.NodeCount, 1);
  EXPECT_EQ(d.rec.node(1).QIP, key_after({"5254", "5755"}));
  EXPECT_EQ(d.rec.node(1).FF, kWhite);
  EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("sample.pcgo"));
}

TEST_F(ClipboardTest, GivenANodeWithTwoContinuationsThenPositionAndBranchMakeARecordRootedThere) {
  sample();
  click(4);
  click(0, {MsgAnswer::No});
  EXPECT_EQ(d.rec.NodeCount, 3);
  EXPECT_EQ(d.rec.node(1).QIP, key_after({"5254", "5755"}));
  EXPECT_EQ(d.rec.node(1).FF, kWhite);
  EXPECT_EQ(d.rec.node(1).MOV, "");
  EXPECT_EQ(child_moves(d.rec, 1), (std::vector<std::string>{"7163", "6134"}));
  EXPECT_EQ(d.rec.node(2).Level, 2);
  EXPECT_EQ(d.pos.SideToMove, kWhite);
}

TEST_F(ClipboardTest, VariationAndAncestorPastesMergeOrRefuse) {
  sample();
  d.nav.show_nod(4);  // 2.Nf3
  click(5);
  click(6);  // the later copy wins: Nf3 with its ancestors

  // Into 1.e4 c5: e5 and Nf3 come in, not 2.Bc4 nor 1.d4.
  GameRecord other = initial_record();
  add_line(other, 1, {"5254", "3735"});
  show(other);
  ui.clear();
  click(0, {MsgAnswer::Yes});
  EXPECT_EQ(ui.last(), "2个新节点加入了。");
  EXPECT_EQ(child_moves(d.rec, 2), (std::vector<std::string>{"3735", "5755"}));
  EXPECT_EQ(d.rec.NodeCount, 5);

  // Into a record from another start position: refused.
  GameRecord moved = initial_record();
  moved.node(1).QIP = key_after({"5254"});
  show(moved);
  ui.clear();
  click(0, {MsgAnswer::Yes});
  EXPECT_EQ(ui.last(), "开始摆子局面不相同，无法合并！");

  // A variation: pasted at a node whose parent has the copied node's parent's
  // position, with the same side to move.
  sample();
  d.nav.show_nod(3);  // 1...e5, with 2.Nf3 and 2.Bc4 below
  click(5);
  GameRecord e5 = initial_record();
  const int e5node = add_line(e5, 1, {"5254", "5755"});
  add_line(e5, 1, {"5254", "3735"});
  show(e5);
  d.nav.show_nod(e5node);
  ui.clear();
  click(0, {MsgAnswer::Yes});
  EXPECT_EQ(ui.last(), "2个新节点加入了。");
  EXPECT_EQ(child_moves(d.rec, e5node), (std::vector<std::string>{"7163", "6134"}));

  d.nav.show_nod(2);  // 1.e4: Black to move
  ui.clear();
  click(0, {MsgAnswer::Yes});
  EXPECT_EQ(ui.last(), "先后手不一样，大哥！");
  // White to move after 1.d4 d5, but the parent's position is not 1.e4's.
  GameRecord d4 = initial_record();
  const int afterD5 = add_line(d4, 1, {"4244", "4745"});
  show(d4);
  d.nav.show_nod(afterD5);
  ui.clear();
  click(0, {MsgAnswer::Yes});
  EXPECT_EQ(ui.last(), "局面不一样，大哥！");
}

TEST_F(ClipboardTest, GivenAWholeRecordWithALoopingChildListThenCopyAndPasteEnd) {
  sample();
  d.rec.node(4).ZZ = "2,3,";  // 2.Nf3 names 1.e4 and 1...e5 as its children
  click(1);
  GameRecord fresh = initial_record();
  show(fresh);
  click(0, {MsgAnswer::Yes});
  EXPECT_EQ(d.rec.NodeCount, 6);
  const GameRecord branch = branch_as_record(d.rec, 2, kBlack);
  EXPECT_EQ(branch.NodeCount, 4);  // e4 as the root, e5, Nf3 and Bc4, each once
}

TEST_F(ClipboardTest, SavingTheBranchAsARecordWritesItAndACancelledDialogLeavesTheRecord) {
  sample();
  ui.fileAnswers = {""};
  click(2);
  EXPECT_EQ(d.rec.NodeCount, 6);
  EXPECT_EQ(d.rec.CurrentNode, 3);

  const std::string path = d.paths.rec("branch.pcgo");
  ui.fileAnswers = {path};
  click(2);
  EXPECT_EQ(ui.dialogs.back().fileName, d.paths.rec("新棋谱.pcgo"));
  EXPECT_EQ(d.rec.RecordFileName, path);
  GameRecord saved;
  ASSERT_TRUE(read_record_file(path, saved).ok());
  EXPECT_EQ(saved.NodeCount, 3);
  EXPECT_EQ(saved.node(1).QIP, key_after({"5254", "5755"}));
  EXPECT_EQ(child_moves(saved, 1), (std::vector<std::string>{"7163", "6134"}));
}

TEST_F(ClipboardTest, CopyingAsksTheEditGate) {
  sample();
  d.mode.RecordSource = kSourceLibrary;
  click(1);
  EXPECT_EQ(ui.last(), "布局库不支持编辑操作！");
  EXPECT_EQ(d.clip.Kind, kClipEmpty);
}

class ParkingTest : public ClipboardTest {
 protected:
  void park(int place, MsgAnswer a) {
    ui.answers = {a};
    ASSERT_TRUE(
        d.menus.find("menu_popselqp")->trigger("menu_popselqp_000(" + std::to_string(place) + ")"));
  }
};

TEST_F(ParkingTest, AParkedRecordReopensAtItsNodeWithACaptionNamingLessonAndFile) {
  EXPECT_EQ(d.clip.menu_popselqp_000[2].text, "棋谱寄存列表  （点此寄存）（点此打开）");
  d.course.tree.current = 1;
  d.course.tree.at(1).MC = "第一课";
  sample();
  d.nav.show_nod(4);
  park(2, MsgAnswer::Yes);
  EXPECT_EQ(ui.messages.back().text, "是：寄存到此处\r\n否：打开棋谱\r\n取消：搞错了\r\n");
  EXPECT_EQ(d.clip.menu_popselqp_000[2].text, "棋谱寄存列表  （第一课） （sample）");

  show(initial_record(), d.paths.rec("other.pcgo"));
  park(2, MsgAnswer::No);
  EXPECT_EQ(d.rec.NodeCount, 6);
  EXPECT_EQ(d.rec.CurrentNode, 4);
  EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("sample.pcgo"));
  EXPECT_EQ(d.pos.SideToMove, kBlack);

  park(1, MsgAnswer::Cancel);
  ui.clear();
  park(1, MsgAnswer::No);
  EXPECT_EQ(ui.last(), "空空如也！");
  d.rec.RecordFileName = "/tmp/games.pgn";
  park(1, MsgAnswer::Yes);
  EXPECT_EQ(ui.last(), "外部棋谱如PGN不支持本功能！");
  d.rec.RecordFileName.clear();
  park(1, MsgAnswer::Yes);
  EXPECT_EQ(ui.last(), "请打开棋谱");

  // A record linked from a user course tree is parked under the tree's name.
  d.course.tree.kind = CourseKind::User;
  d.course.tree.path = "/tmp/我的课程.PGNgx";
  park(3, MsgAnswer::Yes);
  EXPECT_EQ(d.clip.menu_popselqp_000[3].text, "棋谱寄存列表  （我的课程） （第一课）");
}

}  // namespace
}  // namespace pawnkin
