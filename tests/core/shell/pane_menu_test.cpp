// The text pane's menu: links made in two steps and followed (the link under
// the caret, only safe targets), the comment list file and its editor, the
// menu's entries, importing a record from the pane's text, and the
// demonstration toolbox's rows.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fake_ui.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"
#include "shell/table_store.h"

namespace pawnkin {
namespace {

// The built system data files are copied from here into each test's folder.
const std::string kBuild = PAWNKIN_BINARY_DIR;

// Text of six or more characters is wrapped in brackets, and a leading bracket is reused. Text
// already in brackets moves on to colouring. Length counts characters, so six Chinese characters
// are enough.
TEST(Links, MakingALinkTakesTwoSteps) {
  const struct {
    const char* selected;
    LinkStep::Kind kind;
    const char* text;
  } cases[] = {
      {"abcde", LinkStep::Kind::Nothing, ""},  // 5 characters are not enough
      {"abcdef", LinkStep::Kind::Bracket, "[abcdef]"},
      {"[abcdef", LinkStep::Kind::Bracket, "[abcdef]"},
      {"课程说明文档", LinkStep::Kind::Bracket, "[课程说明文档]"},
      {"[abcdef]", LinkStep::Kind::Colour, "[abcdef]"},
  };
  for (const auto& c : cases) {
    const LinkStep s = link_step(c.selected);
    EXPECT_EQ(s.kind, c.kind) << c.selected;
    if (c.kind != LinkStep::Kind::Nothing) EXPECT_EQ(s.text, c.text) << c.selected;
  }
}

// Carets count characters: 见 is one. The first link fills positions 3 to 21, with its closing
// bracket at 22. So caret 23 still finds it, and caret 26, just before the second '[', finds
// nothing.
TEST(Links, TheLinkUnderTheCaretOpensEvenWithTwoInOneComment) {
  const std::string text = "见 [https://a.example/x] 和 [doc/rules.pdf] 两处";
  const struct {
    int caret;
    const char* want;  // nullptr: no link
  } cases[] = {
      {5, "https://a.example/x"},
      {23, "https://a.example/x"},  // right after the closing bracket
      {30, "doc/rules.pdf"},        // the second link: not "from the first [ to the last ]"
      {26, nullptr},                // between the links
      {0, nullptr},
  };
  for (const auto& c : cases) {
    const auto got = link_at(text, c.caret);
    if (c.want)
      EXPECT_EQ(got.value_or("<none>"), c.want) << c.caret;
    else
      EXPECT_FALSE(got) << c.caret << " gave " << *got;
  }
  // A link needs at least four characters inside its brackets.
  EXPECT_FALSE(link_at("[abc]", 2)) << "fewer than 4 characters";
  EXPECT_EQ(link_at("[abcd]", 2).value_or(""), "abcd");
}

class PaneTest : public ::testing::Test {
 protected:
  // Works on copies of three built files, so the list tests read real data and never change the
  // build's own copies. The desktop opener is replaced by a collector.
  PaneTest() {
    const QString sys = tmp.path() + "/系统数据";
    QDir().mkpath(sys);
    QDir().mkpath(tmp.path() + "/内部棋谱");
    for (const char* name : {"ppbk.ppgo", "PLLIST.ppLST", "KQP.ppgo"})
      QFile::copy(QString::fromStdString(kBuild + "/系统数据/") + name, sys + "/" + name);
    d.sound.enabled = false;
    d.voices.engineEnabled = false;
    d.desktopOpener = [this](const std::string& url) { opened.push_back(url); };
  }

  // Selects the first occurrence of `what` in the pane.
  void select(const std::string& what) {
    // indexOf runs on a QString, so the start and length given to select are UTF-16 positions, not
    // bytes.
    const int at =
        QString::fromStdString(d.pane.plain_text()).indexOf(QString::fromStdString(what));
    ASSERT_GE(at, 0) << what;
    d.pane.select(at, int(QString::fromStdString(what).size()));
  }
  // Puts the caret two characters into the found text, which is inside the link, and clicks the
  // pane to follow it.
  void click_at(const std::string& what) {
    select(what);
    d.pane.select(d.pane.SelStart + 2, 0);
    d.paneMenu.txt_sm_Click();
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d{ui, Paths::under(tmp.path().toStdString())};
  std::vector<std::string> opened;
};

// The first poptxt_link only brackets the selection, and clicking it opens nothing. The second,
// run by name on the bracketed text, colours it. A click then opens the address and shows it as
// the one message.
TEST_F(PaneTest, ALinkIsMadeInTwoStepsAndFollowedOnlyWhenBlue) {
  d.ctl.txt_sm.text = "看 https://example.org/a 和 https://example.org/b";
  select("https://example.org/b");
  d.paneMenu.poptxt_link_Click();
  EXPECT_EQ(d.pane.plain_text(), "看 https://example.org/a 和 [https://example.org/b]");
  click_at("example.org/b");
  EXPECT_TRUE(opened.empty()) << "bracketed but not blue yet";

  select("[https://example.org/b]");
  ASSERT_TRUE(d.menus.find("menu_poptxt")->trigger("poptxt_link"));
  click_at("example.org/b");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/b"}));
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"https://example.org/b"}));
}

// rules.txt lies at the top of the temporary program folder, where the relative link must be
// found. A script, a missing file and a file: URL are refused.
TEST_F(PaneTest, LinksToProgramsOrMissingFilesAreRefusedWithAMessage) {
  QFile script(tmp.path() + "/run.sh");
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\n");
  script.close();
  QFile doc(tmp.path() + "/rules.txt");
  ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
  doc.close();
  const struct {
    const char* link;
    bool opens;
  } cases[] = {{"run.sh", false},
               {"missing.pdf", false},
               {"file:///etc/passwd", false},
               {"rules.txt", true}};
  for (const auto& c : cases) {
    opened.clear();
    ui.clear();
    d.ctl.txt_sm.text = std::string("[") + c.link + "]";
    // Selects the link's characters plus its two brackets, so the second step can colour it.
    d.pane.select(0, int(QString::fromUtf8(c.link).size()) + 2);
    d.paneMenu.poptxt_link_Click();
    d.pane.select(2, 0);
    d.paneMenu.txt_sm_Click();
    EXPECT_EQ(!opened.empty(), c.opens) << c.link;
    ASSERT_FALSE(ui.messages.empty()) << c.link;
    // Every click first shows the link's text. A refusal then ends with kLinkRefused.
    EXPECT_EQ(ui.messages[0].text, c.link);
    if (!c.opens) EXPECT_EQ(ui.last(), kLinkRefused) << c.link;
  }
}

// The built list holds 30 phrases, so entries 0 to 29 are visible and entry 30 is hidden.
// poptxt_pl(1) inserts phrases[0] at the caret, here before "。".
TEST_F(PaneTest, TheBuiltCommentListHoldsThirtyPhrasesAndItsEntriesInsertThem) {
  d.comments.load_pllist();
  ASSERT_EQ(d.comments.phrases.size(), 30u);
  EXPECT_TRUE(d.comments.entries[29].visible);
  EXPECT_FALSE(d.comments.entries[30].visible);
  d.ctl.txt_sm.text = "e4 。";
  d.pane.select(3, 0);
  ASSERT_TRUE(d.menus.find("menu_poptxt")->trigger("poptxt_pl(1)"));
  EXPECT_EQ(d.pane.plain_text(), "e4 " + d.comments.phrases[0] + "。");
}

// Rows are 1-based. From 一 二 三, the first three clicks are refused at the edges, and moving row 3
// up gives 一 三 二. Inserting at row 2 puts the default 评论 there, deleting row 4 drops 二, and
// modifying row 1 gives 第一.
TEST_F(PaneTest, TheEditorKeepsItsLimitsAndSaysWhyItRefuses) {
  d.comments.phrases = {"一", "二", "三"};
  d.comments.Form_edit_Load();
  auto& ed = d.comments.ed;
  ed.Row = 1;
  d.comments.Command_insert_Click();
  d.comments.Command_up_Click();
  ed.Row = 3;
  d.comments.Command_down_Click();
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{kCannotInsertFirst, kCannotMoveFirstUp,
                                                  kCannotMoveLastDown}));
  d.comments.Command_up_Click();  // 三 moves above 二
  ed.Row = 2;
  d.comments.Command_insert_Click();
  d.comments.Grid_Click(4);
  d.comments.Command_del_Click();
  d.comments.Grid_Click(1);
  ed.Text_pl.text = "第一";
  d.comments.Command_modify_Click();
  EXPECT_EQ(ed.rows, (std::vector<std::string>{"第一", "评论", "三"}));

  while (ed.rows.size() < 50) d.comments.Command_add_Click();
  ui.clear();
  d.comments.Command_add_Click();
  EXPECT_EQ(ed.rows.size(), 50u);
  EXPECT_EQ(ui.last(), kListFull);

  // After a save the file reads back as the rows, and the menu entries follow the new list, entry
  // 49 showing the default phrase.
  d.comments.Command_save_Click();
  EXPECT_EQ(ed.Label_state.text, kCommentListSaved);
  const auto back = read_comment_list(d.paths.sys(kCommentListFile));
  EXPECT_EQ(back, ed.rows);
  EXPECT_EQ(d.comments.entries[49].text, "评论");
}

TEST_F(PaneTest, AFailedSaveSaysWhyAndKeepsTheOldList) {
  d.comments.load_pllist();
  const std::vector<std::string> before = d.comments.phrases;
  // Removing this file makes the save fail. The message must start with the prefix and carry a
  // reason, the state label stays empty and the list file is unchanged.
  ASSERT_TRUE(QFile::remove(tmp.path() + "/系统数据/ppbk.ppgo"));
  d.comments.Form_edit_Load();
  d.comments.ed.rows = {"新的一句"};
  EXPECT_FALSE(d.comments.save_PL_LIST());
  EXPECT_EQ(ui.last().rfind("评论语句没有保存：", 0), 0u) << ui.last();
  EXPECT_GT(ui.last().size(), std::string("评论语句没有保存：").size()) << "the reason is missing";
  EXPECT_TRUE(d.comments.ed.Label_state.text.empty());
  EXPECT_EQ(read_comment_list(d.paths.sys(kCommentListFile)), before);
}

// Rows come back ordered by II. Numbers 0 and 51 are dropped, and of the two rows numbered 3 only
// the first, c, is kept. A missing file gives an empty list.
TEST_F(PaneTest, AFileWithBadNumbersGivesTheGoodPhrasesInOrder) {
  const std::string path = d.paths.sys("bad.ppLST");
  TableStore s;
  ASSERT_TRUE(s.create_empty(path));
  ASSERT_TRUE(s.create_table("QP", {{"II", FieldKind::Integer}, {"QP", FieldKind::Text}}));
  for (auto [n, t] :
       std::vector<std::pair<int, const char*>>{{3, "c"}, {0, "x"}, {1, "a"}, {51, "y"}, {3, "z"}})
    ASSERT_TRUE(s.append("QP", Row().set("II", n).set("QP", t)));
  s.close();
  EXPECT_EQ(read_comment_list(path), (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(read_comment_list(d.paths.sys("none.ppLST")).empty());
}

TEST_F(PaneTest, TheMenuHasEveryEntryInItsOrder) {
  std::vector<std::string> captions;
  for (const MenuEntry& e : d.menus.find("menu_poptxt")->entries)
    captions.push_back(e.control->text);
  EXPECT_EQ(captions, (std::vector<std::string>{"从文字导入棋谱",
                                                "插入符号",
                                                "评论语句",
                                                "复制",
                                                "剪切",
                                                "粘贴",
                                                "全选",
                                                "清空",
                                                "红粗",
                                                "恢复字色",
                                                "字体++",
                                                "设置为超级连接",
                                                "粘贴并且自动修改",
                                                "修改节点",
                                                "保存文件",
                                                "显示摆子窗",
                                                "显示标记盘点窗",
                                                "显示辅助分析工具箱",
                                                "显示棋谱树",
                                                "语音"}));
  // A right click (button 2) on the pane pops up menu_poptxt.
  d.paneMenu.txt_sm_MouseUp(2);
  EXPECT_EQ(d.ctl.PopupMenu, "menu_poptxt");
}

TEST_F(PaneTest, ClipboardEntriesAndFontSize) {
  d.ctl.txt_sm.text = "abcdef";
  d.pane.select(1, 3);
  // Cut copies the three selected characters to the clipboard, and paste puts them back at the
  // caret.
  d.paneMenu.poptxt_cut_Click();
  EXPECT_EQ(ui.clip, "bcd");
  EXPECT_EQ(d.pane.plain_text(), "aef");
  d.paneMenu.poptxt_paste_Click();
  EXPECT_EQ(d.pane.plain_text(), "abcdef");
  // With FontSize 16, one font step gives 18pt.
  d.set.FontSize = 16;
  d.paneMenu.poptxt_font_Click();
  const std::string once = d.ctl.txt_sm.text;
  d.paneMenu.poptxt_font_Click();
  EXPECT_EQ(d.ctl.txt_sm.text, once) << "字体++ twice gives the size of once";
  EXPECT_NE(once.find("18pt"), std::string::npos);
  d.paneMenu.poptxt_clear_Click();
  EXPECT_TRUE(d.pane.empty());
}

// The main line and the one-move variation give eight moves. The record is marked as coming from
// PGN, and its root holds the initial position.
TEST_F(PaneTest, ImportingTheTextGivesAnUneditablePgnRecord) {
  baizi_ALL(d.pos, 1);
  d.ctl.txt_sm.text = "1. e4 e5 2. Nf3 (2. Bc4 Nf6) 2... Nc6 3. Bb5 a6 *";
  d.paneMenu.pop_sm_drqp_Click();
  EXPECT_EQ(d.rec.NodeCount, 9);  // the root and eight moves
  EXPECT_EQ(d.mode.RecordSource, kSourcePgn);
  EXPECT_EQ(d.rec.node(1).QIP, jlbz_XX(Position([] {
              Position p;
              baizi_ALL(p, 1);
              return p;
            }())));
  d.paneMenu.show_tree();
  // show_tree refuses a PGN record and says kOwnRecordsOnly.
  EXPECT_EQ(ui.last(), kOwnRecordsOnly);
}

// Opening the toolbox fills nine rows. An entry runs by its row key or by name and code, and a
// wrong code gives kNotImplemented. Cmd_run_cmd_Click reruns the current entry, adding the third
// message, and row T1 hides the toolbox.
TEST_F(PaneTest, ToolboxRowsRunByNameAndCodeAndUnknownOnesSaySo) {
  d.ctl.Frame_fzys.visible = false;
  d.paneMenu.toggle_toolbox();
  ASSERT_TRUE(d.ctl.Frame_fzys.visible);
  EXPECT_EQ(d.trees.TV_CMD.count(), 9u);
  baizi_ALL(d.pos, 1);
  d.paneMenu.TV_CMD_NodeClick("T9");  // the territory map
  EXPECT_EQ(d.ctl.Text_CMD.text, "两国势力划分图");
  EXPECT_EQ(ui.last().rfind("白控制了22", 0), 0u) << ui.last();
  d.paneMenu.run_toolbox_entry("两国势力划分图", "WRONG00000");
  EXPECT_EQ(ui.last(), kNotImplemented);
  d.paneMenu.Cmd_run_cmd_Click();  // the current entry again
  EXPECT_EQ(ui.messages.size(), 3u);
  d.paneMenu.TV_CMD_NodeClick("T1");  // "关闭工具箱"
  EXPECT_FALSE(d.ctl.Frame_fzys.visible);
}

}  // namespace
}  // namespace pawnkin
