// Position set-up: the keyboard tool codes, the quick and the full
// validation, placing with the panel, the toolbox, keys and Ctrl+Alt, ending
// the set-up as a new record (side-to-move question, the root) or as a
// mid-game node, and the commands that clear or fill the board.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fake_ui.h"
#include "fen_start.h"
#include "pgn/fen.h"
#include "rules/setup.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

// Letters are matched regardless of case, and when several are held the table's order picks one.
// Ctrl gives kKeyDelete ahead of any letter. Alt gives kKeyInvert only when no letter is held.
// Shift alone, or an unlisted letter such as Q, gives 0.
TEST(SetupKeysTest, HeldKeysGiveToolCodesInTheirOrder) {
  const struct {
    int shift;
    std::set<char> keys;
    i16 code;
  } cases[] = {
      {0, {}, 0},
      {0, {'A'}, 1},
      {0, {'H'}, 6},
      {0, {'a'}, 1},  // lower case too
      {0, {'Z'}, -1},
      {0, {'N'}, -6},
      {0, {'X', 'A'}, 1},  // the table's order decides
      {0, {'O'}, kKeyMark},
      {0, {'L'}, kKeyUnmark},
      {0, {'Q'}, 0},
      {kCtrlKey, {'A'}, kKeyDelete},  // Ctrl before any letter
      {kAltKey, {}, kKeyInvert},
      {kAltKey, {'D'}, 3},  // Alt counts only without a letter
      {kShiftKey, {}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(setup_key_code(c.shift, c.keys), c.code) << c.shift;
}

TEST(SetupChecksTest, QuickTestOfATrialPlacement) {
  const struct {
    const char* fen;
    const char* refusal;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K3", ""},
      {"8/8/8/8/8/8/8/8", ""},  // the quick test does not ask for kings
      {"4k3/8/8/8/8/8/8/K3K3", "一个国家不能有2个国王！"},
      {"4k3/8/8/8/8/PPPPPPPP/P7/4K3", "一个国家不能超过8个士兵！"},
      {"k3k3/pppppppp/p7/8/8/8/8/K3K3",
       "一个国家不能有2个国王！一个国家不能有2个国王！一个国家不能超过8个士兵！"},
      {"4k3/8/8/8/8/8/8/p3K3", "\r\n一路有兵天下乱！"},
      {"P3k3/8/8/8/8/8/8/p3K3", "\r\n一路有兵天下乱！\r\n八路兵的死拉死拉的有！"},
  };
  // The quick test reads layer 2, so the FEN board is copied there first. Each fault appends its
  // own text, which is why the k3k3/K3K3 row repeats its first text before the pawn text.
  for (const auto& c : cases) {
    Position p = testing_support::from_fen(c.fen);
    copy_board_layer(p, 1, 2);
    EXPECT_EQ(setup_quick_refusal(p, 2), c.refusal) << c.fen;
  }
}

TEST(SetupChecksTest, FullValidationAtTheEnd) {
  const struct {
    const char* fen;
    bool ok;
    const char* refusal;
    i16 checked;
    const char* reminder;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K3", true, "", 0, ""},
      {"8/8/8/8/8/8/8/8", false, "\r\n国不可一日无王！\r\n国不可一日无王！", 0, ""},
      {"4k3/8/8/8/8/8/8/K3K3", false, "\r\n一国两王天下乱！", 0, ""},
      {"P3k3/8/8/8/8/8/8/4K3", false, "\r\n八路兵的死拉死拉的有！", 0, ""},
      {"4k3/8/8/8/8/8/8/p3K3", false, "\r\n一路有兵天下乱！", 0, ""},
      // Sixteen White pieces pass, seventeen do not.
      {"4k3/8/8/8/8/NNNNNNNN/PPPPPPP1/4K3", true, "", 0, ""},
      {"4k3/8/8/8/8/NNNNNNNN/PPPPPPPP/4K3", false, "\r\n白子数可以超过16个么！", 0, ""},
      {"4k3/8/8/8/nnnnnnnn/pppppppp/8/4K3", false, "\r\n黑子数可以超过16个么！", 0, ""},
      {"4k3/4R3/8/8/8/8/4r3/4K3", false, "\r\n双方的王都被将军，合理么！", 3, ""},
      {"4k3/4R3/8/8/8/8/8/4K3", true, "", 2, ""},
      {"4k3/8/8/8/8/8/4r3/4K3", true, "", 1, ""},
      {"4k3/8/8/8/8/8/8/BBBBK3", true, "", 0,
       "提醒消息：\r\n\r\n白有（2）个黑格象\r\n白有（2）个白格象"},
      {"b3k1b1/8/8/8/8/8/8/B1B1K3", true, "", 0,
       "提醒消息：\r\n\r\n白有（2）个黑格象\r\n黑有（2）个白格象"},
      {"4k3/8/8/8/8/8/8/2B1K2B", true, "", 0, ""},
  };
  // Worked case: BBBBK3 puts bishops on a1, b1, c1 and d1, two on dark squares and two on light,
  // so the reminder lists both. Bishops on c1 and h1 stand on different colours and give no
  // reminder. A reminder never makes ok false. CheckedSide is 1 for White in check, 2 for Black
  // and 3 for both, and only 3 refuses. An empty board yields the same refusal text once per side.
  for (const auto& c : cases) {
    Position p = testing_support::from_fen(c.fen);
    const SetupVerdict v = setup_full_check(p);
    EXPECT_EQ(v.ok, c.ok) << c.fen;
    EXPECT_EQ(v.refusal, c.refusal) << c.fen;
    EXPECT_EQ(v.CheckedSide, c.checked) << c.fen;
    EXPECT_EQ(v.reminder, c.reminder) << c.fen;
  }
}

class SetupTest : public ::testing::Test {
 protected:
  // tmp, ui and d are declared in that order, so the temporary directory and FakeUi exist before d
  // is built on them, and s binds to d.setup afterwards. The 系统数据 folder is made under the
  // directory, sound is off and cells are 60 pixels wide.
  SetupTest() : d(ui, Paths::under(tmp.path().toStdString())), s(d.setup) {
    QDir().mkpath(tmp.path() + "/系统数据");
    d.sound.enabled = false;
    d.pic.CellSize = 60;
  }
  void start_record() {
    new_record(d.rec, "", kWhite);
    // Modified and the ui log are cleared, so each test sees only the changes and messages it
    // causes itself.
    d.rec.Modified = false;
    d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
    ui.clear();
  }
  void set_board(const std::string& fen) {
    ASSERT_TRUE(load_fen(d.pos, fen));
    d.board.redraw();
  }
  void press(const std::string& sq, int shift = 0) {
    // A square maps to 60 × file and 60 × (9 − rank). For example, e2 gives x 300 and y 420, the
    // values used for raw clicks further down.
    d.Picturego_MouseDown(1, shift, 60.0 * (sq[0] - 'a' + 1), 60.0 * (9 - (sq[1] - '0')));
  }
  SquareContent at(const std::string& sq) const { return d.pos.live(sq[0] - 'a' + 1, sq[1] - '0'); }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
  pawnkin::Setup& s;
};

// The chosen tool decides what a press does. The black queen is placed, and a ninth White pawn is
// refused with the quick-test text. Button 6 inverts from the black row but deletes from the white
// row, and its caption follows.
TEST_F(SetupTest, ThePanelPlacesTheChosenPieceAfterTheQuickTest) {
  start_record();
  s.SHOW_tool(SetupTool::SetupPanel);
  ASSERT_TRUE(d.ctl.Frame_bfqz.visible);
  press("d4");  // no tool chosen yet: nothing
  EXPECT_EQ(at("d4").piece, kNoPiece);

  s.Picture_qzh_Click(1);  // black queen
  press("d4");
  EXPECT_EQ(at("d4"), (SquareContent{kBlack, kQueen}));
  s.Picture_qz_Click(5);  // white pawn: a ninth one is refused at once
  press("d3");
  EXPECT_EQ(at("d3").piece, kNoPiece);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"一个国家不能超过8个士兵！"});

  s.Picture_qzh_Click(6);  // the black row's tool inverts
  EXPECT_EQ(d.ctl.Option_bzbf[6].text, "反色");
  press("d4");
  EXPECT_EQ(at("d4"), (SquareContent{kWhite, kQueen}));
  s.Picture_qz_Click(6);  // the white row's tool deletes
  EXPECT_EQ(d.ctl.Option_bzbf[6].text, "删除");
  press("d4");
  EXPECT_EQ(at("d4"), (SquareContent{}));
}

TEST_F(SetupTest, TheToolboxAsksBeforeReplacingAPiece) {
  start_record();
  s.SHOW_tool(SetupTool::SmallToolbox);
  ASSERT_TRUE(d.ctl.Frame_tsmall.visible);
  s.Text_WHh_Click(3);  // black knight
  EXPECT_EQ(d.ctl.Text_WHh[3].back, rgb(255, 0, 0));
  // Clicking the matching Text_HHb entry clears the red highlight, so the knight is chosen again
  // before placing.
  s.Text_HHb_Click(3);
  EXPECT_EQ(d.ctl.Text_WHh[3].back, kSystemWindowColour);
  s.Text_WHh_Click(3);
  press("e4");
  EXPECT_EQ(at("e4"), (SquareContent{kBlack, kKnight}));
  EXPECT_TRUE(ui.messages.empty());

  // An occupied square asks first. No keeps the White pawn; Yes on the second press replaces it.
  ui.answers = {MsgAnswer::No, MsgAnswer::Yes};
  press("e2");
  EXPECT_EQ(ui.last(), "该处已经有兵把守，\r\n是否调兵换将？");
  EXPECT_EQ(at("e2"), (SquareContent{kWhite, kPawn}));
  press("e2");
  EXPECT_EQ(at("e2"), (SquareContent{kBlack, kKnight}));
}

TEST_F(SetupTest, KeysHeldWhileClickingPlaceAndStartTheSetUp) {
  start_record();
  d.heldKeys = {'X'};
  // A held 'X' places a Black queen and starts the set-up by itself, shown by text_ffff turning
  // red.
  press("d4");
  EXPECT_EQ(at("d4"), (SquareContent{kBlack, kQueen}));
  EXPECT_TRUE(d.mode.SetupActive);
  EXPECT_EQ(d.ctl.text_ffff.back, rgb(255, 0, 0));

  press("e2", kCtrlKey);  // Ctrl deletes
  EXPECT_EQ(at("e2").piece, kNoPiece);
  d.heldKeys.clear();
  press("d4", kAltKey);  // Alt inverts
  EXPECT_EQ(at("d4"), (SquareContent{kWhite, kQueen}));

  // Switched off in the settings, and while the board is transformed.
  d.set.KeyboardSetup = 1;
  d.heldKeys = {'A'};
  ui.answers = {MsgAnswer::Cancel, MsgAnswer::No};  // err_tscz: keep setting up
  // With KeyboardSetup at 1, the held 'A' places nothing and c4 stays empty.
  press("c4");
  EXPECT_EQ(at("c4").piece, kNoPiece);
}

TEST_F(SetupTest, CtrlAltCarriesAPieceToTheNextPressWhateverStandsThere) {
  start_record();
  // Ctrl+Alt lifts the White queen off d1. The next press drops it even onto the Black king, with
  // no quick test and no question.
  press("d1", kCtrlKey | kAltKey);
  EXPECT_EQ(at("d1").piece, kNoPiece);
  EXPECT_TRUE(s.st.Carrying);
  press("e8");  // onto the black king, no test
  EXPECT_EQ(at("e8"), (SquareContent{kWhite, kQueen}));
  EXPECT_FALSE(s.st.Carrying);
  EXPECT_TRUE(d.mode.SetupActive);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SetupTest, APressWithTheSetUpUnfinishedOffersToEndIt) {
  start_record();
  d.heldKeys = {'D'};
  press("d4");
  d.heldKeys.clear();
  // Cancel on the three-way box leads to a second Yes/No box, where Yes leaves set-up mode without
  // making a new record.
  ui.answers = {MsgAnswer::Cancel, MsgAnswer::Yes};
  press("e2");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text,
            "请点<摆子结束>或者<非常编辑-盘中摆子结束>\r\n是  ：摆子结束 新的独立棋谱\r\n否  "
            "：盘中摆子结束 Y 特殊节点\r\n"
            "取消：继续摆子 或者 取消摆子状态\r\n");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(ui.messages[1].text, "是：取消摆子状态 正常下棋\r\n否：继续摆子");
  EXPECT_FALSE(d.mode.SetupActive);
  EXPECT_EQ(at("d4"), (SquareContent{kWhite, kRook}));  // the board stays as edited
  EXPECT_EQ(d.rec.NodeCount, 1);

  // Nothing changed: the set-up simply ends.
  d.heldKeys = {'D'};
  press("d4");  // the same rook again
  d.heldKeys.clear();
  // Layer 4 holds the board as it was when the set-up began. Copying layer 1 over it makes the two
  // equal, so ending reports the position as unchanged.
  copy_board_layer(d.pos, 1, 4);
  ui.clear();
  press("e2");
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"局面没有修改！"});
  EXPECT_FALSE(d.mode.SetupActive);
}

TEST_F(SetupTest, EndingTheSetUpAsksTheSideAndMakesANewRecord) {
  start_record();
  d.rec.Modified = false;
  s.SHOW_tool(SetupTool::SetupPanel);
  set_board("4k3/8/8/8/3Q4/8/8/4K3");
  // Cancel on the side question changes nothing and keeps the panel open. No then chooses Black,
  // and the single root is rewritten from the board.
  ui.answers = {MsgAnswer::Cancel};
  s.Cmd_bzjs_Click();
  EXPECT_TRUE(d.mode.SetupActive);  // cancelled: nothing changed
  EXPECT_TRUE(d.ctl.Frame_bfqz.visible);

  ui.clear();
  ui.answers = {MsgAnswer::No};
  s.Cmd_bzjs_Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(
      ui.messages[0].text,
      "  是：接下白走\r\n  否：接下黑走\r\n取消：想想再说\r\n发现错误，回到局面，重点本按钮！\r\n");
  EXPECT_EQ(d.rec.NodeCount, 1);
  EXPECT_EQ(d.rec.CurrentNode, 1);
  const RecordNode& root = d.rec.node(1);
  EXPECT_EQ(root.QIP, jlbz_XX(d.pos));
  EXPECT_EQ(root.FF, kBlack);
  EXPECT_EQ(root.MOV, "00");
  EXPECT_EQ(root.MOV2, "1111");
  EXPECT_EQ(root.ZZ, "");
  EXPECT_TRUE(d.rec.Modified);
  EXPECT_EQ(d.rec.RecordFileName, "");
  EXPECT_EQ(d.pos.SideToMove, kBlack);
  // The indicator turns black for Black to move, and the tree view shows the new record's T1 item.
  EXPECT_EQ(d.ctl.text_xhs.back, 0x000000u);
  EXPECT_FALSE(d.mode.SetupActive);
  EXPECT_FALSE(d.ctl.Frame_bfqz.visible);
  EXPECT_NE(d.ctl.text_ffff.back, rgb(255, 0, 0));
  EXPECT_EQ(at("d4"), (SquareContent{kWhite, kQueen}));
  EXPECT_TRUE(d.ctl.Tv_goputree.visible);
  EXPECT_NE(d.trees.Tv_goputree.find("T1"), 0);
}

TEST_F(SetupTest, TheSideInCheckMovesWithoutBeingAsked) {
  start_record();
  s.SHOW_tool(SetupTool::SetupPanel);
  set_board("4k3/4R3/8/8/8/8/8/4K3");
  // With the Black king checked from e7, no side question is asked: only the notice appears, and
  // Black moves first.
  s.Cmd_bzjs_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"被将军方必须先走! "});
  EXPECT_EQ(d.pos.SideToMove, kBlack);
  EXPECT_EQ(d.rec.node(1).FF, kBlack);
}

TEST_F(SetupTest, ARefusedPositionKeepsTheSetUpOpen) {
  start_record();
  s.SHOW_tool(SetupTool::SetupPanel);
  set_board("P3k3/8/8/8/8/8/8/4K3");
  // A refusal keeps the set-up and panel open and leaves the record unmodified.
  s.Cmd_bzjs_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"\r\n八路兵的死拉死拉的有！"});
  EXPECT_TRUE(d.mode.SetupActive);
  EXPECT_TRUE(d.ctl.Frame_bfqz.visible);
  EXPECT_FALSE(d.rec.Modified);

  // The bishop reminder does not refuse.
  ui.clear();
  set_board("4k3/8/8/8/8/8/8/B1B1K3");
  // The bishop reminder is shown but does not refuse, and the one queued Yes then ends the set-up
  // with White to move.
  ui.answers = {MsgAnswer::Yes};
  s.Cmd_bzjs_Click();
  EXPECT_EQ(ui.messages[0].text, "提醒消息：\r\n\r\n白有（2）个黑格象");
  EXPECT_FALSE(d.mode.SetupActive);
  EXPECT_EQ(d.rec.node(1).FF, kWhite);
}

TEST_F(SetupTest, AMidGameSetUpAddsANodeThatRefersToItself) {
  start_record();
  // Raw clicks at (300, 420) and (300, 300) play e2-e4, making node 2 current with Black to move.
  d.Picturego_MouseDown(1, 0, 300, 420);  // e2
  d.Picturego_MouseDown(1, 0, 300, 300);  // e4
  ASSERT_EQ(d.rec.CurrentNode, 2);
  ui.clear();

  // Nothing changed: no node.
  ui.answers = {MsgAnswer::Yes};
  // Starting a mid-game set-up with Black to move warns about a PASS node, and Yes continues into
  // the set-up.
  s.pop_menu_bcy_help_jpbz000_Click(0);
  EXPECT_EQ(ui.messages[0].text,
            "提醒！！！！当前为黑走\r\n如果想在摆子结束后也黑走\r\n应该前面有个PASS节点\r\n"
            "是：谢谢提醒，我要继续操作！\r\n否：想清楚了再来！\r\n");
  EXPECT_TRUE(d.ctl.Frame_bfqz.visible);
  EXPECT_TRUE(d.mode.SetupActive && s.st.MidGame);
  // Ending with no change adds no node and clears both SetupActive and MidGame.
  s.Command_pzbajs_Click();
  EXPECT_EQ(ui.last(), "局面没有修改！");
  EXPECT_EQ(d.rec.NodeCount, 2);
  EXPECT_FALSE(d.mode.SetupActive || s.st.MidGame);

  ui.answers = {MsgAnswer::Yes};
  // Ticking Check_pzpz is the other way in, and the queued Yes answers its side warning.
  d.ctl.Check_pzpz.checked = true;
  s.Check_pzpz_Click();
  s.Picture_qz_Click(6);  // take Black's queen off
  // (240, 60) is d8, where the white row's delete tool removes the Black queen.
  d.Picturego_MouseDown(1, 0, 240, 60);
  ASSERT_EQ(at("d8"), (SquareContent{}));
  ui.clear();
  s.Cmd_bzjs_Click();  // the wrong button for a mid-game set-up
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"点盘中摆子结束吧，大哥！"});
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);

  const std::string key = jlbz_XX(d.pos);
  // The new node gets the key of the edited board and is listed in node 2's ZZ as "3,". The set-up
  // flags, the checkbox and the panel are all cleared.
  s.Command_pzbajs_Click();
  ASSERT_EQ(d.rec.NodeCount, 3);
  const RecordNode& n = d.rec.node(3);
  EXPECT_EQ(n.MOV, "1322=3");  // a3, Black twice, a reference to itself
  EXPECT_EQ(n.FF, 2);
  EXPECT_EQ(n.QIP, key);
  EXPECT_EQ(d.rec.node(2).ZZ, "3,");
  EXPECT_TRUE(d.rec.Modified);
  EXPECT_FALSE(d.mode.SetupActive || s.st.MidGame || d.ctl.Check_pzpz.checked);
  EXPECT_FALSE(d.ctl.Frame_bfqz.visible);

  // Its "Y" leads to the edited position.
  d.nav.show_nod(2);
  ASSERT_EQ(d.record.st.ContinuationMarkers.size(), 1u);
  d.Picturego_MouseDown(1, 0, 60, 360);  // a3
  EXPECT_EQ(d.rec.CurrentNode, 3);
  EXPECT_EQ(at("d8"), (SquareContent{}));
  EXPECT_EQ(at("e4"), (SquareContent{kWhite, kPawn}));
}

TEST_F(SetupTest, AMidGameSetUpNeedsARecordAndThePermission) {
  // With no record at all, the command is refused and the checkbox stays unticked.
  s.pop_menu_bcy_help_jpbz000_Click(0);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"空棋谱不支持该操作！\r\n"});
  EXPECT_FALSE(d.ctl.Check_pzpz.checked);

  start_record();
  d.mode.RecordSource = kSourcePgn;
  d.ctl.Check_pzpz.checked = true;
  // A PGN-sourced record refuses editing and unticks the box again.
  s.Check_pzpz_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"PGN棋谱不支持编辑操作！"});
  EXPECT_FALSE(d.ctl.Check_pzpz.checked);
  EXPECT_FALSE(d.mode.SetupActive);

  d.mode.RecordSource = kSourceOwn;
  ui.clear();
  // For an own record the side warning appears, and No backs out and unticks the box.
  ui.answers = {MsgAnswer::No};
  d.ctl.Check_pzpz.checked = true;
  s.Check_pzpz_Click();
  EXPECT_NE(ui.last().find("当前为白走"), std::string::npos);
  EXPECT_FALSE(d.ctl.Check_pzpz.checked);
  EXPECT_FALSE(d.mode.SetupActive);
}

TEST_F(SetupTest, ClearingTheBoardLeavesNoRecord) {
  start_record();
  d.rec.Modified = true;
  ui.answers = {MsgAnswer::Yes};
  ui.fileAnswers = {""};
  s.Cmd_qkqp_Click();  // Yes goes to saving (here its file dialog is cancelled) and stops there
  EXPECT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(d.rec.NodeCount, 1);

  ui.answers = {MsgAnswer::No};
  // No skips saving. The record becomes kNoRecord and unmodified, with the commands greyed and the
  // tree's T1 item showing the empty-record text.
  s.Cmd_qkqp_Click();
  EXPECT_EQ(d.rec.NodeCount, kNoRecord);
  EXPECT_TRUE(d.record.is_kong_qp());
  EXPECT_FALSE(d.rec.Modified);
  EXPECT_FALSE(d.ctl.Command_pzbajs.enabled);
  EXPECT_FALSE(d.ctl.Command_TT[3].enabled);
  const TreeModel& t = d.trees.Tv_goputree;
  const int item = t.find("T1");
  ASSERT_NE(item, 0);
  EXPECT_EQ(t.item(item).text, "空棋谱");
}

TEST_F(SetupTest, PlacingTheFullBoardStartsANewRecordFromTheInitialPosition) {
  start_record();
  d.Picturego_MouseDown(1, 0, 300, 420);
  d.Picturego_MouseDown(1, 0, 300, 300);
  d.rec.Modified = false;
  s.SHOW_tool(SetupTool::SetupPanel);  // layer 4 holds the board as it was
  ui.clear();
  ui.answers = {MsgAnswer::Yes};
  // Item 3 with Yes refills the initial position as a new one-node record with White to move,
  // undoing e2-e4.
  s.pop_menu_bfqiedit_Click(3);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(d.rec.NodeCount, 1);
  EXPECT_EQ(d.rec.node(1).FF, kWhite);
  Position initial;
  baizi_ALL(initial, 1);
  EXPECT_EQ(d.rec.node(1).QIP, jlbz_XX(initial));
  EXPECT_EQ(at("e2"), (SquareContent{kWhite, kPawn}));
  EXPECT_FALSE(d.mode.SetupActive);
}

TEST_F(SetupTest, SetUpFromThePopUpOnlyOnTheSmallBoard) {
  d.set.BoardSize = 1;
  // BoardSize 1 is refused with a notice, and the panel stays hidden.
  s.pop_menu_bfqiedit_Click(0);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"小盘才能编辑局面！"});
  EXPECT_FALSE(d.ctl.Frame_bfqz.visible);
}

TEST_F(SetupTest, OpeningAToolOffersToSaveAModifiedRecord) {
  start_record();
  d.rec.Modified = true;
  // Opening a tool on a modified record asks about saving. No goes on, opens the toolbox, starts
  // the set-up and clears Modified.
  ui.answers = {MsgAnswer::No};
  s.SHOW_tool(SetupTool::SmallToolbox);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"当前棋谱有修改，是否保存？"});
  EXPECT_TRUE(d.ctl.Frame_tsmall.visible);
  EXPECT_TRUE(d.mode.SetupActive);
  EXPECT_FALSE(d.rec.Modified);

  // The marks panel asks the gate, which refuses during set-up.
  ui.clear();
  s.SHOW_tool(SetupTool::MarksPanel);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"摆子结束本命令才能使用！"});
  EXPECT_FALSE(d.ctl.Frame_BJPD.visible);
}

TEST_F(SetupTest, GivenMarkerKeysThenTheNodesMarksChangeOnlyOutsideSetUp) {
  start_record();
  const auto mark_at = [&](int x, int y) { return parse_marks(d.rec.node(1).BJ)[x][y]; };
  // Outside the set-up, 'O' writes ⊙ into node 1's marks at e4 and 'L' clears it. Once the panel
  // is open, the marker press is refused and nothing is marked.
  d.heldKeys = {'O'};
  press("e4");
  EXPECT_EQ(mark_at(5, 4), "⊙");
  d.heldKeys = {'L'};
  press("e4");
  EXPECT_EQ(mark_at(5, 4), "");
  d.rec.Modified = false;  // the marks were stored: no question about saving
  s.SHOW_tool(SetupTool::SetupPanel);
  d.heldKeys = {'O'};
  press("e5");
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"摆子结束，才能标记盘点"});
  EXPECT_EQ(mark_at(5, 5), "");
}

}  // namespace
}  // namespace pawnkin
