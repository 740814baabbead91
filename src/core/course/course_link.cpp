// Linked records: linking a record file to a system course node, and storing
// and opening the records kept inside a user course file.
#include <filesystem>

#include "course/course.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin {

void Course::menu_pop_kcs_glqp_Click() {
  // The LinkFile gate first requires a system tree, then edit mode, no full screen and the current
  // node selected.
  if (!allows(CourseCommand::LinkFile)) return;
  CourseNode& node = tree.at(tree.current);
  const std::optional<std::string> old = resolve_link(d.paths.ProgramDir, node.DZ);
  // The replace question appears only when the existing link resolves inside the program folder to
  // a file that exists. A dangling or outside link is overwritten without asking.
  if (old && file_exists(*old) == 1 &&
      d.ui.message(kLinkExists, MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  FileDialogRequest req;
  req.title = "选择要打开的棋谱文件";
  std::error_code ec;
  // If the working folder cannot be read, the error is ignored and the dialog opens with an empty
  // initial folder.
  req.initialDir = std::filesystem::current_path(ec).string();
  req.filter = "pcgo pcbu pgn pcBJK|*.pcgo;*.pcbu;*.pgn;*.pcBJK";
  req.defaultExt = "pcgo";
  const std::string chosen = d.ui.open_file(req);
  if (chosen.empty()) return;
  if (file_exists(chosen) != 1) {
    d.ui.message(kMissingFileMessage, MsgButtons::Ok);
    return;
  }
  // Only files inside ProgramDir can be linked; the stored link is relative, like "\sub\a.pcgo".
  const std::optional<std::string> link = link_for_file(d.paths.ProgramDir, chosen);
  if (!link) {
    d.ui.message(kLinkOutside, MsgButtons::Ok);
    return;
  }
  tree.clickedLink = *link;
  node.DZ = *link;
  tree.modified = -1;
}

void Course::menu_pop_kcs_glqp_PGNgx_Click() {
  if (tree.kind == CourseKind::System) {
    d.ui.message("你搞错了吧，现在是系统课程树模式！", MsgButtons::Ok);
    return;
  }
  // Storing needs a user tree and a record with at least one move. The user then confirms by the
  // current node's name.
  if (d.rec.NodeCount < 1) {
    d.ui.message("你搞错了吧，空棋盘！", MsgButtons::Ok);
    return;
  }
  if (!tree.valid(tree.current)) return;
  const std::string q = tree.at(tree.current).MC + "\r\n\r\n" + "你确认是上面这个节点么？";
  if (d.ui.message(q, MsgButtons::YesNo) == MsgAnswer::Yes) AAA_save_PGNgxQP(tree.current);
}

bool Course::AAA_save_PGNgxQP(int n) {
  if (d.rec.NodeCount < 1) return false;
  // The record is written into the course file itself (tree.path) under node n. An existing record
  // there is replaced only after a Yes.
  if (has_linked_record(tree.path, n) &&
      d.ui.message(kLinkExists, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  std::string error;
  if (!write_linked_record(tree.path, n, d.rec, &error)) {
    d.ui.message(kCourseErrorMessage, MsgButtons::Ok);
    return false;
  }
  d.ui.message(kLinkedSaved, MsgButtons::Ok);
  return true;
}

void Course::AAA_open_PGNgxQP(int n) {
  GameRecord r;
  RecordReadOptions o;
  o.shortLabels = d.ctl.Check_gptr_jymc.checked;
  o.pump = [this] { d.ui.process_events(); };
  const LinkedRead got = read_linked_record(tree.path, n, r, o);
  // A damaged record shows a message and then, like a missing or empty one, clears the board and
  // marks the record as absent with kNoRecord.
  if (got == LinkedRead::Failed) d.ui.message(kDamagedRecordMessage, MsgButtons::Ok);
  if (got != LinkedRead::Read || r.NodeCount < 1) {
    d.record.cls_qp();
    d.rec.NodeCount = kNoRecord;
    d.rec.RecordFileName.clear();
    return;
  }
  d.rec = std::move(r);
  d.ctl.Frame_bfqz.visible = false;
  d.ctl.Frame_BJPD.visible = false;
  // The record is marked unmodified before record_replaced, so opening a lesson does not count as
  // a change.
  d.rec.Modified = false;
  d.record.record_replaced(kSourceOwn);
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.ctl.Command_pzbajs.enabled = true;
  d.ctl.Command_TT[3].enabled = true;
  d.nav.cmdTP_PALY_tree(0);
  d.samePos.reset();
  // The record belongs to the course file, not to a record file of its own.
  d.rec.RecordFileName.clear();
}

}  // namespace pawnkin
