// The edit gate: every refusal in its order, read from the main window's
// state; entering and leaving course-tree editing; the board pop-up entries.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "fake_ui.h"
#include "shell/daro.h"
#include "shell/edit_gate.h"

namespace pawnkin {
namespace {

struct GateCase {
  const char* name;
  std::function<void(GateInput&)> change;
  // The command kind passed to gate_refusal; the same input can be refused for one kind and
  // allowed for another.
  int kind;
  const char* message;  // "" = allowed
};

// An own record of a few nodes, not at its root, nothing else going on.
GateInput plain() {
  // NodeCount 5 with every other field at its default.
  GateInput in;
  in.NodeCount = 5;
  return in;
}

TEST(EditGateRulesTest, EachRefusalInItsOrder) {
  // Cases run from the first check to the last, each pairing two conditions to show which refusal
  // wins, e.g. a library record is refused before full-screen play is looked at.
  const GateCase cases[] = {
      {"library before everything",
       [](GateInput& i) {
         i.RecordSource = kSourceLibrary;
         i.FullScreenPlay = 1;
       },
       0, "布局库不支持编辑操作！"},
      {"PGN even while placing pieces",
       [](GateInput& i) {
         i.RecordSource = kSourcePgn;
         i.SetupActive = true;
       },
       -1, "PGN棋谱不支持编辑操作！"},
      {"full screen before course tree",
       [](GateInput& i) {
         i.FullScreenPlay = 1;
         i.CourseTreeEdit = 1;
       },
       2, "全屏幕播放模式不支持该操作！"},
      {"course tree before transform",
       [](GateInput& i) {
         i.CourseTreeEdit = 1;
         i.TransformMode = 2;
       },
       0, "请设置[   设置为（编辑播放棋谱）状态  ]"},
      {"transform before set-up",
       [](GateInput& i) {
         i.TransformMode = 4;
         i.SetupActive = true;
       },
       0, "棋谱变换模式下不支持任何编辑命令！"},
      {"set-up refuses modify", [](GateInput& i) { i.SetupActive = true; }, -1,
       "摆子结束本命令才能使用！"},
      {"set-up before empty record",
       [](GateInput& i) {
         i.SetupActive = true;
         i.NodeCount = 0;
       },
       1, "摆子结束本命令才能使用！"},
      {"set-up allows board commands", [](GateInput& i) { i.SetupActive = true; }, 0, ""},
      {"set-up allows ending a mid-game set-up", [](GateInput& i) { i.SetupActive = true; }, 3, ""},
      {"empty record before root",
       [](GateInput& i) {
         // -3 is treated like 0: the record counts as empty, and that refusal comes before the
         // root check.
         i.NodeCount = -3;
         i.atRoot = true;
       },
       1, "空棋谱不支持该操作！\r\n"},
      {"empty record refuses Pass", [](GateInput& i) { i.NodeCount = 0; }, 2,
       "空棋谱不支持该操作！\r\n"},
      {"empty record allows board commands", [](GateInput& i) { i.NodeCount = -3; }, 0, ""},
      {"root cannot be deleted", [](GateInput& i) { i.atRoot = true; }, 1, "无法删除根节点！"},
      {"root may be modified", [](GateInput& i) { i.atRoot = true; }, -1, ""},
      {"a node may be deleted", [](GateInput&) {}, 1, ""},
      {"18 markers refuse a target", [](GateInput& i) { i.markersOnBoard = 18; }, 3,
       "棋谱已经记载引用数量太多,不能抄18个！"},
      {"17 markers allow a target", [](GateInput& i) { i.markersOnBoard = 17; }, 3, ""},
      {"18 markers before the missing target", [](GateInput& i) { i.markersOnBoard = 18; }, 4,
       "棋谱已经记载引用数量太多,不能抄18个！"},
      {"reference needs a target", [](GateInput&) {}, 4, "先设置引用目标节点（被引用）!"},
      {"reference to a target", [](GateInput& i) { i.refTargetChosen = true; }, 4, ""},
      {"many markers do not matter to Pass", [](GateInput& i) { i.markersOnBoard = 20; }, 2, ""},
  };
  // Each case starts again from plain(), so no change carries over to the next case.
  for (const GateCase& c : cases) {
    GateInput in = plain();
    c.change(in);
    EXPECT_EQ(gate_refusal_text(gate_refusal(in, c.kind)), c.message) << c.name;
  }
}

class EditGateTest : public ::testing::Test {
 protected:
  // tmp is declared first, so it exists when d is built from its path.
  EditGateTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    d.sound.enabled = false;
    d.pic.CellSize = 60;
  }
  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

TEST_F(EditGateTest, TheGateReadsTheWindowAndExplainsARefusal) {
  int refused = -1;
  // With no record, kind 2 is refused: refused becomes 1 and one message box with only an OK
  // button is shown.
  d.gate.cwts_OUT(2, refused);  // no record yet
  EXPECT_EQ(refused, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "空棋谱不支持该操作！\r\n");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);

  new_record(d.rec, "", kWhite);
  ui.clear();
  d.gate.cwts_OUT(1, refused);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"无法删除根节点！"});
  // Kind 2 at the root is allowed: refused becomes 0 and no message is added.
  d.gate.cwts_OUT(2, refused);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(ui.messages.size(), 1u);

  // 18 markers block kind 3 and 17 allow it; kind 4 stays refused until RefTarget names a node.
  d.record.st.ContinuationMarkers.assign(18, ContinuationMarker{});
  EXPECT_FALSE(d.gate.allows(3));
  d.record.st.ContinuationMarkers.resize(17);
  EXPECT_TRUE(d.gate.allows(3));
  EXPECT_FALSE(d.gate.allows(4));
  d.record.st.RefTarget.node = 1;
  EXPECT_TRUE(d.gate.allows(4));

  ui.clear();
  // Each condition added on top takes precedence, so the messages come out in the order transform,
  // full screen, PGN.
  d.board.TransformMode = 1;
  EXPECT_FALSE(d.gate.allows(0));
  d.board.FullScreenPlay = 1;
  EXPECT_FALSE(d.gate.allows(0));
  d.mode.RecordSource = kSourcePgn;
  EXPECT_FALSE(d.gate.allows(0));
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{"棋谱变换模式下不支持任何编辑命令！",
                                      "全屏幕播放模式不支持该操作！", "PGN棋谱不支持编辑操作！"}));
}

TEST_F(EditGateTest, RecordCommandsAskTheGate) {
  new_record(d.rec, "", kWhite);
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.mode.RecordSource = kSourcePgn;
  ui.clear();
  d.nav.Cmd_pass_Click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"PGN棋谱不支持编辑操作！"});
  // The refused command left the record at its single root node.
  EXPECT_EQ(d.rec.NodeCount, 1);
}

TEST_F(EditGateTest, CourseTreeEditingIsEnteredAndLeft) {
  const ColorRef lightGreen = rgb(0xC0, 0xFF, 0xC0);
  // set_QPdx(1) before entering, so the BoardSize check below shows that entering course-tree
  // editing sets it to 0.
  d.board.set_QPdx(1);
  d.gate.pop_menu_edit_kcs_Click();
  EXPECT_EQ(d.mode.CourseTreeEdit, 1);
  EXPECT_EQ(d.ctl.txt_sm.back, lightGreen);
  EXPECT_EQ(d.ctl.text_ffff.back, lightGreen);
  EXPECT_TRUE(d.ctl.pop_menu_edit_kcs.checked && d.ctl.menu_pop_kcs_bjkcs.checked);
  EXPECT_FALSE(d.ctl.pop_menu_edit_qipu.checked || d.ctl.menu_pop_kcs_bjqp.checked);
  EXPECT_EQ(d.set.BoardSize, 0);  // back on the small board

  // A modified course tree is offered for saving; Yes saves and stays.
  for (const char* name : {"Kcs.ppgg", "KTP.ppgg"})
    QFile::copy(QString::fromStdString(std::string(PAWNKIN_BINARY_DIR) + "/系统数据/") + name,
                QString::fromStdString(d.paths.sys(name)));
  // Loads the course tree from the copied files, then marks it modified without editing it.
  d.course.OPEN_SGF_TP();
  d.course.tree.modified = 1;
  // Yes saves the tree and keeps course-tree editing on; the two texts are the question and the
  // save notice.
  ui.answers = {MsgAnswer::Yes};
  d.gate.pop_menu_edit_qipu_Click();
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{"当前课程树有修改，是否保存？", "ok saved  课程树"}));
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_FALSE(d.course.modified());
  EXPECT_EQ(d.mode.CourseTreeEdit, 1);

  // With nothing left to save, leaving asks nothing and restores the system colours and
  // record-editing checks.
  d.gate.pop_menu_edit_qipu_Click();  // saved now: no question
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(d.mode.CourseTreeEdit, 0);
  EXPECT_EQ(d.ctl.txt_sm.back, kSystemWindowColour);
  EXPECT_EQ(d.ctl.text_ffff.back, kSystemWindowColour);
  EXPECT_TRUE(d.ctl.pop_menu_edit_qipu.checked && d.ctl.menu_pop_kcs_bjqp.checked);
  EXPECT_FALSE(d.ctl.pop_menu_edit_kcs.checked || d.ctl.menu_pop_kcs_bjkcs.checked);

  // No leaves without saving; with the prompt switched off nothing is asked.
  d.gate.pop_menu_edit_kcs_Click();
  d.course.tree.modified = 1;
  ui.answers = {MsgAnswer::No};
  // No leaves course-tree editing and keeps the tree marked modified.
  d.gate.pop_menu_edit_qipu_Click();
  EXPECT_EQ(d.mode.CourseTreeEdit, 0);
  EXPECT_TRUE(d.course.modified());
  d.gate.pop_menu_edit_kcs_Click();
  // SavePrompt 1 skips the question, so the message count stays at 3.
  d.set.SavePrompt = 1;
  d.gate.pop_menu_edit_qipu_Click();
  EXPECT_EQ(d.mode.CourseTreeEdit, 0);
  EXPECT_EQ(ui.messages.size(), 3u);

  // Full-screen play: course-tree editing cannot begin.
  d.board.FullScreenPlay = 1;
  d.gate.pop_menu_edit_kcs_Click();
  EXPECT_EQ(d.mode.CourseTreeEdit, 0);
}

TEST_F(EditGateTest, LeavingFullScreenPlayEntersRecordEditing) {
  // Course-tree editing is on before full-screen play is switched on and off.
  d.gate.pop_menu_edit_kcs_Click();
  d.board.menu_set_qpdx_alltuic_Click();  // on
  d.board.menu_set_qpdx_alltuic_Click();  // off again
  EXPECT_EQ(d.mode.CourseTreeEdit, 0);
  EXPECT_TRUE(d.ctl.pop_menu_edit_qipu.checked);
}

TEST_F(EditGateTest, TheBoardPopUpRunsOnlyVisibleEnabledEntries) {
  PopupMenu& m = d.menus.pop_menu;
  // A name with "(n)" picks entry n of a menu array, the bare name the entry or submenu itself.
  for (const char* name :
       {"pop_menu_bfqiedit", "pop_menu_bfqiedit(3)", "pop_menu_bcy", "pop_menu_bcy_help_jpbz000(2)",
        "pop_menu_edit_kcs", "pop_menu_edit_qipu"})
    EXPECT_NE(m.find(name), nullptr) << name;
  EXPECT_EQ(m.find("pop_menu_bfqiedit(0)")->control->text, "摆放棋子");
  EXPECT_EQ(m.find("pop_menu_bcy")->control->text, "非常编辑");
  EXPECT_EQ(d.menus.find("pop_menu"), &m);
  EXPECT_EQ(d.menus.find("no_such_menu"), nullptr);

  EXPECT_TRUE(m.trigger("pop_menu_edit_kcs"));
  EXPECT_EQ(d.mode.CourseTreeEdit, 1);
  d.ctl.pop_menu_edit_qipu.visible = false;  // edit menus hidden
  // A hidden entry does not run: trigger returns false and the mode stays as it was.
  EXPECT_FALSE(m.trigger("pop_menu_edit_qipu"));
  EXPECT_EQ(d.mode.CourseTreeEdit, 1);
  d.ctl.pop_menu_edit_qipu.visible = true;
  EXPECT_TRUE(m.trigger("pop_menu_edit_qipu"));
  EXPECT_EQ(d.mode.CourseTreeEdit, 0);

  // An entry of a hidden submenu does not run either.
  d.ctl.pop_menu_bfqiedit_menu.visible = false;
  // Hiding the submenu is enough to stop its entries, even though the entry itself stays visible.
  EXPECT_FALSE(m.trigger("pop_menu_bfqiedit(0)"));
  d.ctl.pop_menu_bfqiedit_menu.visible = true;
  EXPECT_TRUE(m.trigger("pop_menu_bfqiedit(0)"));
  EXPECT_TRUE(d.ctl.Frame_bfqz.visible);
  EXPECT_FALSE(m.trigger("pop_menu_bfqiedit(4)"));  // the separator line
}

}  // namespace
}  // namespace pawnkin
