/*
 * Decides whether an editing command may change the current record, and switches course-tree
 * editing on and off. gate_refusal is a pure check over a GateInput snapshot; input() fills that
 * snapshot from the mode, board view, record and recording state. cwts_OUT joins the two and shows
 * the refusal text, and allows wraps it as a boolean. The two menu handlers change the edit mode,
 * the text pane colours and the paired menu checks together.
 */
#include "shell/edit_gate.h"

#include "shell/daro.h"

namespace pawnkin {

GateRefusal gate_refusal(const GateInput& in, int kind) {
  if (in.RecordSource == kSourceLibrary) return GateRefusal::Library;
  if (in.RecordSource == kSourcePgn) return GateRefusal::Pgn;
  if (in.FullScreenPlay == 1) return GateRefusal::FullScreen;
  if (in.CourseTreeEdit != 0) return GateRefusal::CourseTreeEditing;
  if (in.TransformMode != 0) return GateRefusal::Transformed;
  // Board and reference-target commands skip these two checks, so they still run while pieces are
  // being placed or the record is empty.
  if (kind != kGateBoard && kind != kGateRefTarget) {
    if (in.SetupActive) return GateRefusal::SetupActive;
    if (in.NodeCount < 1) return GateRefusal::EmptyRecord;
  }
  if (kind == kGateDelete && in.atRoot) return GateRefusal::DeleteRoot;
  if (kind != kGateRefTarget && kind != kGateReference) return GateRefusal::None;
  // Only reference kinds get here. With 18 markers a reference is refused before the target is
  // looked at; with 17 it goes on.
  if (in.markersOnBoard >= kMaxReferenceMarkers) return GateRefusal::TooManyReferences;
  if (kind == kGateReference && !in.refTargetChosen) return GateRefusal::NoRefTarget;
  return GateRefusal::None;
}

std::string gate_refusal_text(GateRefusal r) {
  switch (r) {
    case GateRefusal::None:
      return {};
    case GateRefusal::Library:
      return "布局库不支持编辑操作！";
    case GateRefusal::Pgn:
      return "PGN棋谱不支持编辑操作！";
    case GateRefusal::FullScreen:
      return "全屏幕播放模式不支持该操作！";
    case GateRefusal::CourseTreeEditing:
      return "请设置[   设置为（编辑播放棋谱）状态  ]";
    case GateRefusal::Transformed:
      return "棋谱变换模式下不支持任何编辑命令！";
    case GateRefusal::SetupActive:
      return "摆子结束本命令才能使用！";
    case GateRefusal::EmptyRecord:
      return "空棋谱不支持该操作！\r\n";
    case GateRefusal::DeleteRoot:
      return "无法删除根节点！";
    case GateRefusal::TooManyReferences:
      return "棋谱已经记载引用数量太多,不能抄18个！";
    case GateRefusal::NoRefTarget:
      return "先设置引用目标节点（被引用）!";
  }
  return {};
}

GateInput EditGate::input() const {
  GateInput in;
  in.RecordSource = d.mode.RecordSource;
  in.CourseTreeEdit = d.mode.CourseTreeEdit;
  in.TransformMode = d.board.TransformMode;
  in.SetupActive = d.mode.SetupActive;
  in.FullScreenPlay = d.board.FullScreenPlay;
  in.NodeCount = d.rec.NodeCount;
  // Node 1 is taken as the root.
  in.atRoot = d.rec.CurrentNode == 1;
  in.markersOnBoard = int(d.record.st.ContinuationMarkers.size());
  in.refTargetChosen = d.record.st.RefTarget.node != 0;
  return in;
}

void EditGate::cwts_OUT(int kind, int& refused) {
  const GateRefusal r = gate_refusal(input(), kind);
  // refused is always written, so a caller's earlier value never survives.
  refused = r == GateRefusal::None ? 0 : 1;
  if (refused) d.ui.message(gate_refusal_text(r), MsgButtons::Ok);
}

bool EditGate::allows(int kind) {
  int refused = 0;
  cwts_OUT(kind, refused);
  return refused == 0;
}

void EditGate::set_edit_checks(bool courseTree) {
  Controls& c = d.ctl;
  // Each menu pair is set together, so the course-tree pair and the record pair are always checked
  // opposite to each other.
  c.pop_menu_edit_kcs.checked = c.menu_pop_kcs_bjkcs.checked = courseTree;
  c.pop_menu_edit_qipu.checked = c.menu_pop_kcs_bjqp.checked = !courseTree;
}

void EditGate::pop_menu_edit_kcs_Click() {
  if (d.board.FullScreenPlay == 1) return;
  d.ctl.txt_sm.back = kCourseEditColour;
  d.ctl.text_ffff.back = kCourseEditColour;
  d.mode.CourseTreeEdit = 1;
  set_edit_checks(true);
  d.board.menu_set_qpdx_xiao_Click();
}

void EditGate::pop_menu_edit_qipu_Click() {
  // Answering Yes saves and returns with course-tree editing still on. No, or no prompt, falls
  // through and leaves editing without saving.
  if (d.set.SavePrompt == 0 && d.course.modified()) {
    if (d.ui.message(kCourseChangedQuestion, MsgButtons::YesNo) == MsgAnswer::Yes) {
      d.course.menu_pop_kcs_save_Click();
      return;
    }
  }
  d.ctl.txt_sm.back = kSystemWindowColour;
  d.ctl.text_ffff.back = kSystemWindowColour;
  d.mode.CourseTreeEdit = 0;
  set_edit_checks(false);
}

}  // namespace pawnkin
