// Editing a record from the board's pop-up menu: deleting nodes, comments,
// the first choice, marks on squares, bookmarks and the move number.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fake_ui.h"
#include "record/record_edit.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

TEST(PromoteChild, TakesTheWholeEntryToTheFront) {
  struct Case {
    const char* zz;
    int node;
    const char* want;
  };
  const Case cases[] = {
      {"13,5,3,", 3, "3,13,5,"},  // "3," inside "13," is not the entry
      {"13,5,3,", 5, "5,13,3,"},
      {"13,5,3,", 13, "13,5,3,"},  // already first
      {"13,5,3,", 4, "13,5,3,"},   // not a child
      {"13,5,3", 3, "3,13,5,"},    // last entry without its comma
      {"", 3, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(promote_child(c.zz, c.node), c.want) << c.zz << " / " << c.node;
}

TEST(MarksText, ReadAndWrittenSquareBySquare) {
  SquareTextGrid g{};
  g[1][1] = "⊙";
  g[1][8] = "☆";
  g[8][2] = "△";
  const std::string bj = format_marks(g);
  EXPECT_EQ(bj, "<PDF>11⊙18☆82△<PDE>");
  EXPECT_EQ(parse_marks(bj), g);
  EXPECT_EQ(format_marks(SquareTextGrid{}), "");

  // Entries off the board and text after "<PDE>" are passed over; a missing
  // "<PDE>" ends at the text's end; a cut entry is dropped.
  const SquareTextGrid odd = parse_marks("<PDF>90x 3y55●<PDE>66□");
  SquareTextGrid want{};
  want[5][5] = "●";
  EXPECT_EQ(odd, want);
  EXPECT_EQ(parse_marks("<PDF>23□4"), [] {
    SquareTextGrid w{};
    w[2][3] = "□";
    return w;
  }());
  EXPECT_EQ(parse_marks("no marks"), SquareTextGrid{});
}

class RecordEditTest : public ::testing::Test {
 protected:
  // 1 ─ 2 e4 ─ 3 e5 ─ 4 Nf3 ─ 5 Nc6
  //          ├ 6 c5 ─ 7 Nf3
  //          └ 8 d5
  RecordEditTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    d.sound.enabled = false;
    d.pic.CellSize = 60;
    new_record(d.rec, "", kWhite);
    add_child_node(d.rec, 1, "5254", "");
    add_child_node(d.rec, 2, "5755", "");
    add_child_node(d.rec, 3, "7163", "");
    add_child_node(d.rec, 4, "2836", "");
    add_child_node(d.rec, 2, "3735", "");
    add_child_node(d.rec, 6, "7163", "");
    add_child_node(d.rec, 2, "4745", "");
    d.rec.Modified = false;
    d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  }

  void go(int node) {
    d.nav.show_nod(node);
    ASSERT_EQ(d.rec.CurrentNode, node);
  }
  // Dots with a label drawn on a square, in drawing order.
  std::vector<std::string> labels_at(int x, int y) const {
    std::vector<std::string> out;
    for (const DrawItem& it : d.pic.items)
      if (it.kind == DrawItem::Dot && it.x == 60 * x && it.y == 60 * (9 - y) && !it.text.empty())
        out.push_back(it.text);
    return out;
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

TEST_F(RecordEditTest, DeletingANodeFreesItsSubtreeAndShowsItsParent) {
  go(3);
  ui.answers = {MsgAnswer::No};
  d.edit.pop_menu_del_node_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"真的要删除么？\r\n"});
  EXPECT_TRUE(d.rec.in_use(3));
  EXPECT_FALSE(d.rec.Modified);

  ui.answers = {MsgAnswer::Yes};
  d.edit.pop_menu_del_node_Click();
  for (int s : {3, 4, 5}) EXPECT_FALSE(d.rec.in_use(s)) << s;
  EXPECT_EQ(d.rec.node(2).ZZ, "6,8,");
  EXPECT_EQ(d.rec.CurrentNode, 2);
  EXPECT_TRUE(d.rec.Modified);

  // A node no child list names, hanging below the deleted one, goes with it.
  go(6);
  const int orphan = allocate_node(d.rec);
  d.rec.node(orphan).MOV = "2836";
  d.rec.node(orphan).FF = 7;
  ui.answers = {MsgAnswer::Yes};
  d.edit.pop_menu_del_node_Click();
  EXPECT_FALSE(d.rec.in_use(7));
  EXPECT_FALSE(d.rec.in_use(orphan));
  EXPECT_TRUE(d.rec.in_use(8));

  // The root cannot go; the gate says why.
  ui.clear();
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.edit.pop_menu_del_node_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"无法删除根节点！"});
  EXPECT_TRUE(d.rec.in_use(2));
}

TEST_F(RecordEditTest, CommentsAndFirstChoiceAskTheGateAndMarkTheRecordModified) {
  go(8);
  d.ctl.txt_sm.text = "<p>斯堪的纳维亚</p>";
  d.edit.pop_menu_xig_node_Click();
  EXPECT_EQ(d.rec.node(8).SM, "<p>斯堪的纳维亚</p>");
  EXPECT_TRUE(d.rec.Modified);

  d.edit.pop_menu_tcjdwsx_Click();
  EXPECT_EQ(d.rec.node(2).ZZ, "8,3,6,");
  d.rec.Modified = false;
  d.edit.pop_menu_tcjdwsx_Click();  // already first: nothing moves
  EXPECT_EQ(d.rec.node(2).ZZ, "8,3,6,");
  EXPECT_TRUE(d.rec.Modified);
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.edit.pop_menu_tcjdwsx_Click();  // the root has no parent list to change
  EXPECT_EQ(d.rec.node(1).ZZ, "2,");

  // A PGN game is not edited.
  go(8);
  d.mode.RecordSource = kSourcePgn;
  d.ctl.txt_sm.text = "no";
  d.edit.pop_menu_xig_node_Click();
  d.edit.pop_menu_tcjdwsx_Click();
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{"PGN棋谱不支持编辑操作！", "PGN棋谱不支持编辑操作！"}));
  EXPECT_EQ(d.rec.node(8).SM, "<p>斯堪的纳维亚</p>");
}

TEST_F(RecordEditTest, MarksArePlacedSavedAndShownWithTheNode) {
  go(4);
  d.ctl.Frame_BJPD.visible = true;
  d.edit.Option_bjpd_Click(1);
  EXPECT_EQ(d.ctl.Text_pjpd.text, "☆");
  d.edit.bj_PANDIAN(4, 4);
  EXPECT_EQ(labels_at(4, 4), std::vector<std::string>{"☆"});
  d.ctl.Text_pjpd.text = "△△ long";  // one character a square
  d.edit.bj_PANDIAN(8, 1);
  EXPECT_TRUE(d.rec.Modified);
  EXPECT_EQ(d.rec.node(4).BJ, "");  // only saving stores them
  d.edit.Command_bjpd_save_Click();
  EXPECT_EQ(d.rec.node(4).BJ, "<PDF>44☆81△<PDE>");

  // "取消" clears a square; with no mark left the node stores none.
  d.edit.Option_bjpd_Click(5);
  EXPECT_EQ(d.ctl.Text_pjpd.text, "");
  d.edit.bj_PANDIAN(4, 4);
  d.edit.bj_PANDIAN(8, 1);
  d.edit.Command_bjpd_save_Click();
  EXPECT_EQ(d.rec.node(4).BJ, "");

  // Shown again when the node is shown, with the panel shut.
  d.rec.node(4).BJ = "<PDF>36●<PDE>";
  d.edit.Command_pdbj_close_Click();
  EXPECT_FALSE(d.ctl.Frame_BJPD.visible);
  go(3);
  go(4);
  EXPECT_EQ(labels_at(3, 6), std::vector<std::string>{"●"});
  EXPECT_EQ(d.edit.SquareText[3][6], "");  // drawn only, not kept for editing
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecordEditTest, MarkingASquareWithAHintAsksFirst) {
  go(2);  // Black's three replies start on e7, c7 and d7: hint letters there
  d.ctl.Frame_BJPD.visible = true;
  d.edit.Option_bjpd_Click(0);
  ASSERT_TRUE(d.record.st.SquareMarks[5][7].hint);
  ui.answers = {MsgAnswer::Yes};
  d.edit.bj_PANDIAN(5, 7);
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{"已经有字符的地方！\r\n是：确实有字符\r\n否：没有字符"});
  EXPECT_EQ(d.edit.SquareText[5][7], "");
  ui.answers = {MsgAnswer::No};
  d.edit.bj_PANDIAN(5, 7);
  EXPECT_EQ(d.edit.SquareText[5][7], "⊙");
}

TEST_F(RecordEditTest, TheMarkKeysMarkAndStoreAtOnce) {
  go(3);
  d.rec.node(3).BJ = "<PDF>11□<PDE>";
  d.edit.mark_with_key("⊙", 2, 2);
  EXPECT_EQ(d.rec.node(3).BJ, "<PDF>11□22⊙<PDE>");
  d.edit.mark_with_key("", 1, 1);
  EXPECT_EQ(d.rec.node(3).BJ, "<PDF>22⊙<PDE>");
}

TEST_F(RecordEditTest, BookmarksAreVisitedFromTheNewestRoundAgain) {
  d.edit.pop_menu_bjjd_zd_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"没有做标记啊，大哥！"});
  for (int n : {3, 5, 7}) {
    go(n);
    d.edit.pop_menu_bjjd_bj_Click();
  }
  go(1);
  std::vector<int> visited;
  for (int i = 0; i < 4; ++i) {
    d.edit.pop_menu_bjjd_zd_Click();
    visited.push_back(d.rec.CurrentNode);
  }
  EXPECT_EQ(visited, (std::vector<int>{7, 5, 3, 7}));
  EXPECT_EQ(d.pos.SideToMove, kBlack);  // Black replies to 2.Nf3

  // No more than ten; a deleted node's bookmark goes with it.
  for (int i = 0; i < 12; ++i) d.edit.pop_menu_bjjd_bj_Click();
  EXPECT_EQ(d.edit.BookmarkCount, 10);
  go(6);
  ui.answers = {MsgAnswer::Yes};
  d.edit.pop_menu_del_node_Click();  // takes 7 with it
  for (int i = 0; i < d.edit.BookmarkCount; ++i)
    EXPECT_NE(d.edit.BookmarkList[std::size_t(i)].node, 7);
  EXPECT_EQ(d.edit.BookmarkCount, 2);
}

TEST_F(RecordEditTest, TheMoveNumberIsHalfTheLevelRoundedDown) {
  const std::pair<int, const char*> cases[] = {{1, "当前节点回合数=0"},
                                               {2, "当前节点回合数=1"},
                                               {3, "当前节点回合数=1"},
                                               {4, "当前节点回合数=2"}};
  for (const auto& [node, text] : cases) {
    go(node);
    ui.clear();
    d.edit.pop_menu_pdhhe_Click();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{text});
  }
  d.rec.node(5).Level = 7;
  go(5);
  ui.clear();
  d.edit.pop_menu_pdhhe_Click();
  EXPECT_EQ(ui.last(), "当前节点回合数=3");
}

TEST_F(RecordEditTest, TheBoardPopUpRunsTheEditingEntries) {
  go(8);
  ui.answers = {MsgAnswer::Yes};
  EXPECT_TRUE(d.menus.pop_menu.trigger("pop_menu_del_node"));
  EXPECT_FALSE(d.rec.in_use(8));
  EXPECT_EQ(d.ctl.pop_menu_bjjd_zd.text, "转到标记");
  EXPECT_TRUE(d.menus.pop_menu.trigger("pop_menu_bjpd"));
  EXPECT_TRUE(d.ctl.Frame_BJPD.visible);
}

}  // namespace
}  // namespace pawnkin
