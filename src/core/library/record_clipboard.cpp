/*
 * Implements the record clipboard and the parking list on top of the window's current record
 * d.rec. A copy fills Buffer (a whole-record copy, or a one-node record holding just the position)
 * and records Kind, CopyNode and CopySide; paste switches on Kind to either replace d.rec or merge
 * part of Buffer into it through qip_HEB and merge_tree. branch_as_record renumbers a subtree into
 * a record of its own, and keep_line_to trims a record to one line above a node; both serve paste
 * and save-as. Parking stores a copy of the record with its current node, and file or course link,
 * per place, and reopen restores that copy.
 */
#include "library/record_clipboard.h"

#include <deque>
#include <utility>
#include <vector>

#include "library/library_texts.h"
#include "library/record_merge.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin {

namespace {

// Indexed like MENU_FILE_copy_paste000_Click: caption 0 pastes, caption 2 saves as, and the rest
// copy.
const char* const kClipboardCaptions[kClipboardEntries] = {
    " [粘贴]  前提条件先下面操作",
    "（发送） 全谱复制",
    "（分裂） 当前局面和分支另存为棋谱",
    "（新建） 复制当前局面",
    "（新建） 复制当前局面和当前节点分支",
    "（变化） 复制当前节点和分支变化",
    "（合并） 复制当前节点和分支（含直系祖先）",
};

}  // namespace

// Walks breadth first with a queue of (source slot, target slot) pairs. Each child gets its target
// slot, its FF and its place in the parent's ZZ when it is discovered. Example: node 5 with
// children 8 and 9 gives out slots 1, 2 and 3, and slot 1 gets ZZ "2,3,".
GameRecord branch_as_record(const GameRecord& r, int node, i16 side) {
  GameRecord out;
  if (!r.valid_slot(node)) return out;
  out.NodeCount = 1;
  // One mark per source slot, set when a node is queued, so a child list that loops cannot copy a
  // node twice.
  std::vector<char> seen(r.slots.size());
  seen[std::size_t(node)] = 1;
  std::deque<std::pair<int, int>> queue{{node, 1}};
  while (!queue.empty()) {
    const auto [from, to] = queue.front();
    queue.pop_front();
    RecordNode n = r.node(from);
    n.ZZ.clear();
    n.TreeSlot = 0;
    // The source FF is a source slot number, so the FF written when the target slot was taken is
    // kept instead.
    if (to != 1) n.FF = out.node(to).FF;  // the parent, set when the slot was taken
    out.node(to) = std::move(n);
    for (int c : children_of(r, from)) {
      if (seen[std::size_t(c)]) continue;
      seen[std::size_t(c)] = 1;
      const int k = out.NodeCount + 1;
      // Once kMaxSlot slots are used, the rest of this child list is dropped, and every later list
      // stops here too.
      if (k > kMaxSlot) break;
      // The slots grow by kSlotGrowth at a time, capped at kMaxSlot + 1 entries.
      if (std::size_t(k) >= out.slots.size()) {
        out.slots.resize(
            std::min<std::size_t>(std::size_t(k) + kSlotGrowth, std::size_t(kMaxSlot) + 1));
        out.NodeCapacity = i16(out.slots.size() - 1);
      }
      out.NodeCount = i16(k);
      out.node(k).FF = i16(to);
      out.node(to).ZZ += std::to_string(k) + ",";
      queue.emplace_back(c, k);
    }
  }
  RecordNode& root = out.node(1);
  // The root's FF holds the side to move, as copy() also does for a lone position, and the root
  // keeps no move.
  root.FF = side;
  root.MOV.clear();
  root.MOV2.clear();
  out.CurrentNode = 1;
  rebuild_levels(out);
  return out;
}

void keep_line_to(GameRecord& r, int node) {
  int child = node;
  for (int steps = 0; steps <= r.NodeCount && child != 1 && r.valid_slot(child); ++steps) {
    const int parent = r.node(child).FF;
    if (!r.valid_slot(parent) || parent == child) return;
    r.node(parent).ZZ = std::to_string(child) + ",";
    child = parent;
  }
}

RecordClipboard::RecordClipboard(Daro& d) : d(d) {
  for (int i = 0; i < kClipboardEntries; ++i) {
    MENU_FILE_copy_paste000[std::size_t(i)].text = kClipboardCaptions[i];
    menu.entries.push_back({"MENU_FILE_copy_paste000(" + std::to_string(i) + ")",
                            &MENU_FILE_copy_paste000[std::size_t(i)],
                            [this, i] { MENU_FILE_copy_paste000_Click(i); }});
  }
  for (int i = 0; i < kParkingPlaces; ++i) {
    menu_popselqp_000[std::size_t(i)].text = parking_caption_empty();
    parking.entries.push_back({"menu_popselqp_000(" + std::to_string(i) + ")",
                               &menu_popselqp_000[std::size_t(i)],
                               [this, i] { menu_popselqp_000_Click(i); }});
  }
  d.menus.add(menu);
  d.menus.add(parking);
}

// Paste (0) and save-as (2) skip the edit gate; only the copy entries need it.
void RecordClipboard::MENU_FILE_copy_paste000_Click(int index) {
  if (index == 0) {
    paste();
  } else if (index == 2) {
    FILE_saveas2();
  } else if (index > 0 && index < kClipboardEntries && d.gate.allows(kGateClipboard)) {
    copy(index);
  }
}

void RecordClipboard::copy(int index) {
  const GameRecord& r = d.rec;
  // A position copy holds one node: the placement as encoded by jlbz_XX, and the side to move in
  // FF.
  if (index == 3) {
    Buffer = GameRecord{};
    Buffer.NodeCount = 1;
    Buffer.node(1).QIP = jlbz_XX(d.pos);
    Buffer.node(1).FF = d.pos.SideToMove;
    Kind = kClipPosition;
    return;
  }
  Buffer = copy_nodes(r);
  CopyNode = r.CurrentNode;
  switch (index) {
    case 1:
      Kind = kClipWholeRecord;
      break;
    case 4:
      Kind = kClipPositionBranch;
      break;
    case 5:
      Kind = kClipVariation;
      break;
    case 6:
      Kind = kClipWithAncestors;
      break;
    default:
      return;
  }
  // The side is kept for the two branch kinds. kClipPositionBranch uses it for the new root, and
  // kClipVariation checks it when pasting.
  if (Kind == kClipPositionBranch || Kind == kClipVariation) CopySide = d.pos.SideToMove;
}

void RecordClipboard::paste() {
  if (Kind == kClipEmpty) {
    d.ui.message(library_text(LibraryText::ClipboardEmpty), MsgButtons::Ok);
    return;
  }
  // The answer changes nothing yet: nodes both records hold keep their own texts.
  d.ui.message(library_text(LibraryText::PasteQuestion), MsgButtons::YesNo);
  d.ctl.Frame_bfqz.visible = false;
  GameRecord& r = d.rec;
  // Each replacement keeps the file name, starts at node 1, is marked modified, gets its levels
  // rebuilt, and is announced as the program's own record.
  const auto replace = [&](GameRecord fresh) {
    fresh.RecordFileName = r.RecordFileName;
    fresh.CurrentNode = 1;
    fresh.Modified = true;
    rebuild_levels(fresh);
    r = std::move(fresh);
    d.record.record_replaced(kSourceOwn);
    d.nav.SHOW_QIPU_ks(r.NodeCount);
  };
  switch (Kind) {
    case kClipWholeRecord:
      replace(copy_nodes(Buffer));
      break;
    case kClipPosition: {
      GameRecord one;
      one.NodeCount = 1;
      one.node(1) = Buffer.node(1);
      replace(std::move(one));
      break;
    }
    case kClipPositionBranch:
      replace(branch_as_record(Buffer, CopyNode, CopySide));
      break;
    case kClipVariation: {
      // A variation is merged only when the sides to move match and the parents of the copied node
      // and of the current node hold the same position.
      if (d.pos.SideToMove != CopySide) {
        d.ui.message(library_text(LibraryText::SideDiffers), MsgButtons::Ok);
        return;
      }
      const int copiedParent = Buffer.valid_slot(CopyNode) ? Buffer.node(CopyNode).FF : 0;
      const int currentParent = r.valid_slot(r.CurrentNode) ? r.node(r.CurrentNode).FF : 0;
      if (!Buffer.valid_slot(copiedParent) || !r.valid_slot(currentParent) ||
          Buffer.node(copiedParent).QIP != r.node(currentParent).QIP) {
        d.ui.message(library_text(LibraryText::PositionDiffers), MsgButtons::Ok);
        return;
      }
      qip_HEB(CopyNode, r.CurrentNode);
      break;
    }
    case kClipWithAncestors:
      if (r.NodeCount < 1 || Buffer.node(1).QIP != r.node(1).QIP) {
        d.ui.message(library_text(LibraryText::StartDiffers), MsgButtons::Ok);
        return;
      }
      // This trims Buffer itself, so later pastes see only the line to CopyNode.
      keep_line_to(Buffer, CopyNode);
      qip_HEB(1, 1);
      d.nav.SHOW_QIPU_ks(r.NodeCount);
      break;
    default:
      return;
  }
  d.nav.cmdTP_PALY_tree(0);
}

// NewSlots::ReuseFree lets the merged nodes take free slots of d.rec. A refused merge leaves a
// message naming the refusal.
void RecordClipboard::qip_HEB(int a, int b) {
  const MergeResult m = merge_tree(Buffer, a, d.rec, b, NewSlots::ReuseFree);
  if (!m.ok()) {
    d.ui.message(merge_refusal_text(m.refusal), MsgButtons::Ok);
    return;
  }
  d.ui.message(nodes_added_text(m.added), MsgButtons::Ok);
}

// The whole record is copied first. If "save as" is cancelled or refused, it is restored; on
// success d.rec stays the branch.
void RecordClipboard::FILE_saveas2() {
  GameRecord& r = d.rec;
  GameRecord original = r;
  if (r.valid_slot(r.CurrentNode)) {
    GameRecord branch = branch_as_record(r, r.CurrentNode, d.pos.SideToMove);
    branch.RecordFileName = r.RecordFileName;
    r = std::move(branch);
  }
  if (!d.file.MENU_FILE_saveAS_Click()) {
    r = std::move(original);
    return;
  }
  d.nav.SHOW_QIPU_ks(r.NodeCount);
  d.nav.cmdTP_PALY_tree(0);
}

// Yes parks, No reopens, and any other answer does nothing.
void RecordClipboard::menu_popselqp_000_Click(int index) {
  if (index < 0 || index >= kParkingPlaces) return;
  switch (d.ui.message(library_text(LibraryText::ParkQuestion), MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
      park(index);
      break;
    case MsgAnswer::No:
      reopen(index);
      break;
    default:
      break;
  }
}

void RecordClipboard::park(int index) {
  const GameRecord& r = d.rec;
  if (d.mode.SetupActive || r.NodeCount < 1) {
    d.ui.message(library_text(LibraryText::ParkDuringSetup), MsgButtons::Ok);
    return;
  }
  ParkingPlace p;
  p.courseNode = d.course.tree.current;
  const std::string nodeName = d.course.tree.current_name();
  std::string labelA, labelB;
  // A record with no file name, in a user course tree, is parked by its course file. Otherwise the
  // record needs a file with the extension "pcgo". The two labels swap order between the two
  // cases.
  if (r.RecordFileName.empty() && d.course.tree.kind == CourseKind::User) {
    p.courseFile = d.course.tree.path;
    labelA = get_file_title(p.courseFile);
    labelB = nodeName;
  } else {
    if (r.RecordFileName.empty()) {
      d.ui.message(library_text(LibraryText::ParkNoFile), MsgButtons::Ok);
      return;
    }
    if (get_file_ext(r.RecordFileName) != "pcgo") {
      d.ui.message(library_text(LibraryText::ParkForeign), MsgButtons::Ok);
      return;
    }
    p.recordFile = r.RecordFileName;
    labelA = nodeName;
    labelB = get_file_title(r.RecordFileName);
  }
  p.node = r.CurrentNode;
  // The record is stored as a copy, so later edits in the window do not change the parked one.
  p.record = copy_nodes(r);
  places[std::size_t(index)] = std::move(p);
  menu_popselqp_000[std::size_t(index)].text = parking_caption(labelA, labelB);
}

void RecordClipboard::reopen(int index) {
  const ParkingPlace& p = places[std::size_t(index)];
  // A place counts as empty without a node, without nodes in its record, or with neither a record
  // file nor a course node.
  if (p.node == 0 || p.record.NodeCount < 1 || (p.recordFile.empty() && p.courseNode == 0)) {
    d.ui.message(library_text(LibraryText::ParkEmptyPlace), MsgButtons::Ok);
    return;
  }
  d.rec = copy_nodes(p.record);
  d.rec.RecordFileName = p.recordFile;
  d.record.record_replaced(kSourceOwn);
  // The tree is played from node 0 before the parked node is shown.
  d.nav.cmdTP_PALY_tree(0);
  d.nav.show_nod(p.node);
}

}  // namespace pawnkin
