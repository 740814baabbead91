/*
 * Moves through the open record and keeps the board and the record tree view in step with it. The
 * navigation commands first check navigation_blocked, then end in SHOW_QIPU_ks or show_nod, which
 * replay the line from the root through walk_to and redraw the current node.
 * show_continuation_marks lists the children through fenj_HXQB and marks their squares.
 * cmdTP_PALY_tree builds the tree items, while select_TREE_NOD and Tv_goputree_NodeClick keep
 * selection and colours in sync. SkipTreeSync, set around a click's show_nod, makes the next
 * select_TREE_NOD call return without touching the tree.
 */
#include "record/record_nav.h"

#include <algorithm>
#include <memory>

#include "board/palette.h"
#include "pgn/pgn_resolve.h"
#include "record/line_walk.h"
#include "rules/apply.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"
#include "shell/language.h"

namespace pawnkin {

Nav::Nav(Daro& dd) : d(dd) {
  Controls& c = d.ctl;
  popQPTREE.entries = {
      {"popQPTREE_ssqb", &c.popQPTREE_ssqb, [this] { popQPTREE_ssqb_Click(); }, {}, false},
      {"popQPTREE_sszjd", &c.popQPTREE_sszjd, [this] { popQPTREE_sszjd_Click(); }, {}, false},
      {"popQPTREE_sszjd_fxz",
       &c.popQPTREE_sszjd_fxz,
       [this] { popQPTREE_sszjd_fxz_Click(); },
       {},
       false},
  };
  for (int i = 0; i < 3; ++i)
    pop_TSMOVE.entries.push_back({"pop_TSMOVE0(" + std::to_string(i) + ")",
                                  &c.pop_TSMOVE0[i],
                                  [this, i] { pop_TSMOVE0_Click(i); },
                                  {},
                                  true});
  // The stored MoveHints setting is clamped to 0..2 and picks the entry that starts checked. A
  // stored 5 checks entry 2.
  c.pop_TSMOVE0[std::clamp<int>(d.set.MoveHints, 0, 2)].checked = true;
}

void Nav::SHOW_QIPU_ks(int count) {
  // A count at or below kNoRecord returns with nothing reset.
  if (count <= kNoRecord) return;
  RecordWindowState& st = d.record.st;
  d.rec.CurrentNode = 1;
  d.rules.csh_JBXX();
  // The start forgets the last move and any piece picked up.
  st.reset();
  d.record.clear_markers();
  d.record.show_nod_ADD(1);
  d.mode.SetupActive = false;
}

void Nav::show_nod(int node) {
  GameRecord& r = d.rec;
  // An empty record or a slot out of range shows a fresh board instead.
  if (r.NodeCount < 1 || !r.valid_slot(node)) {
    d.board.show_newboard();
    return;
  }
  // A slot freed since it was listed (a deleted named node, say) shows nothing.
  if (node > 1 && r.node(node).is_free()) return;
  RecordWindowState& st = d.record.st;
  // walk_to can stop early at a move that cannot be played. node then becomes the last node
  // reached, and that node is made current.
  node = walk_to(node);
  r.CurrentNode = i16(node);
  st.SelectedSquare = {};
  st.PendingMove = {};
  d.board.show_ts_hb(d.pos.SideToMove);
  st.LastAction = BoardAction::Navigated;
  d.record.show_nod_ADD(node);

  const std::string& m = r.node(node).MOV;
  const MoveKind kind = classify_move(m);
  // A reference's second pair of digits is a side, not a square: no dots.
  if (node > 1 && kind != MoveKind::None && kind != MoveKind::Reference) {
    const MoveSquares s = move_squares(m);
    if (on_board(s.x2, s.y2) && st.SquareMarks[s.x2][s.y2].marker == 0)
      d.board.print_yuan_font(s.x2, s.y2, kLastMoveToColour, "", LabelAt::Above);
    if (on_board(s.x1, s.y1) && st.SquareMarks[s.x1][s.y1].marker == 0)
      d.board.print_yuan_font(s.x1, s.y1, kLastMoveFromColour, "", LabelAt::Above);
  }
}

int Nav::walk_to(int node) {
  LineContext line;
  // Replays the line from the root into d.pos. If a move cannot be played, the user is told which
  // node's move stuck, and the deepest node reached is returned.
  const WalkResult w = walk_to_node(d.rec, node, d.pos, line);
  if (w.ok()) return node;
  d.ui.message(tr_args(kUnplayableMoveMessage, {node_move_name(d.rec.node(w.stuck))}),
               MsgButtons::Ok);
  return w.reached;
}

void Nav::fenj_HXQB(int node) {
  GameRecord& r = d.rec;
  std::vector<ChildEntry>& list = d.record.st.ChildList;
  list.clear();
  // The list is cleared first, so an invalid node leaves it empty.
  if (!r.valid_slot(node)) return;
  // PGN moves are resolved on the node's own position, walked from the root
  // on a board of their own: the live board may already show a move being
  // made (a pawn waiting for its promotion piece).
  std::unique_ptr<Position> board;
  LineContext line;
  bool reached = true;
  for (int c : children_of(r, node)) {
    RecordNode& n = r.node(c);
    // Only children with an empty MOV but a MOV2 are resolved, and the result is stored in the
    // node's MOV, so later calls skip them. The board copy and walk happen once, at the first such
    // child. If that walk fails, no later child is resolved.
    if (n.MOV.empty() && !n.MOV2.empty() && reached) {
      if (!board) {
        board = std::make_unique<Position>(d.pos);
        reached = walk_to_node(r, node, *board, line).ok();
      }
      if (reached) n.MOV = resolve_child_move(*board, line, n);
    }
    list.push_back({c, n.MOV, n.Label, child_kind(n.MOV)});
  }
}

void Nav::SHOW_ts_xq(int node) {
  if (d.rec.valid_slot(node) && !d.record.course_tree_editing())
    d.record.show_comment(d.rec.node(node).SM);
  show_continuation_marks(node);
}

void Nav::show_continuation_marks(int node) {
  GameRecord& r = d.rec;
  RecordWindowState& st = d.record.st;
  // Marks are cleared before the early return, so a node without children leaves no marks.
  st.SquareMarks = {};
  st.ContinuationMarkers.clear();
  if (!r.valid_slot(node) || r.node(node).ZZ.empty()) return;

  fenj_HXQB(node);
  st.ContinuationMarkers = continuation_markers(st.ChildList);
  for (std::size_t i = 0; i < st.ContinuationMarkers.size(); ++i) {
    const ContinuationMarker& m = st.ContinuationMarkers[i];
    // Marker numbers start at 1 so that 0 means no marker; the i-th continuation's square gets
    // i+1.
    st.SquareMarks[m.x][m.y].marker = i16(i + 1);
  }

  // Each from-square is labelled once, for its first child. Children from (5,2), (5,2) and (7,1)
  // give A on (5,2) and B on (7,1).
  std::array<std::array<bool, 9>, 9> fromSeen{};
  char letter = 'A';
  for (const ChildEntry& c : st.ChildList) {
    const MoveSquares s = move_squares(c.move);
    if (c.kind == ChildKind::NoMove || !on_board(s.x1, s.y1) || fromSeen[s.x1][s.y1]) continue;
    fromSeen[s.x1][s.y1] = true;
    SquareMark& mark = st.SquareMarks[s.x1][s.y1];
    if (c.kind == ChildKind::Pass || c.kind == ChildKind::Reference) {
      if (mark.marker == 0) continue;  // beyond the twenty markers
      d.board.print_yuan_font(s.x1, s.y1, kMarkerColour, c.kind == ChildKind::Pass ? "P" : "Y",
                              LabelAt::Above);
      mark.hint = true;
    } else if (d.set.ShowHints != 0) {
      const SquareContent& piece = d.pos.live(s.x1, s.y1);
      // Only squares holding a piece of the side to move get letters. A skipped child does not use
      // up a letter.
      if (piece.piece == 0 || piece.colour != d.pos.SideToMove) continue;
      d.board.print_yuan_font(s.x1, s.y1, kHintLetterColour, std::string(1, letter),
                              LabelAt::Above);
      ++letter;
      mark.hint = true;
    }
  }
}

std::string Nav::GET_mc_gopu(int node, int mode) const {
  return pawnkin::GET_mc_gopu(d.rec, node, mode, d.ctl.Check_gptr_jymc.checked);
}

void Nav::cmdTP_PALY_tree(int mode) {
  d.ctl.Frame_tree.visible = true;
  d.ctl.Frame_kcs.text = "棋谱树";
  d.ctl.TV_SGF.visible = false;
  d.ctl.Tv_goputree.visible = true;
  // Mode 1 only switches the panes. With no node, the tree view keeps its old items.
  if (mode == 1 || d.rec.NodeCount < 1) return;

  RecordWindowState& st = d.record.st;
  RecordTreeOptions o;
  o.shortNames = d.ctl.Check_gptr_jymc.checked;
  o.compress = d.ctl.Check_gpzzys.checked;
  o.title = get_file_title(d.rec.RecordFileName);
  st.TreeItems = build_record_tree(d.rec, o);

  TreeModel& m = d.trees.Tv_goputree;
  m.begin_batch();
  m.clear();
  const auto& items = st.TreeItems.items;
  // Item 0 is not added. An item whose parent is 0 or less goes in at top level with an empty
  // parent key.
  for (std::size_t n = 1; n < items.size(); ++n) {
    const RecordTreeItem& it = items[n];
    const std::string parentKey = it.parent > 0 ? items[std::size_t(it.parent)].key : std::string();
    const int id = m.add_child(parentKey, it.key, it.text, std::to_string(it.image));
    if (it.colour != 0) m.set_colour(id, it.colour);
    if (it.expanded) m.set_expanded(id, true);
  }
  m.end_batch();

  ListControl& combo = d.ctl.Combo_ymjd;
  // Entry 0 is the heading, so entry k names NamedNodes[k-1], which Combo_ymjd_Click relies on.
  combo.list.assign(1, "有名节点");
  st.NamedNodes = st.TreeItems.namedNodes;
  for (int n : st.NamedNodes) combo.list.push_back(d.rec.node(n).MC);
  combo.listIndex = 0;
  combo.text = "有名节点";

  // PrevCurrent is reset so that no stale item is recoloured. A current node past the root is then
  // selected and its line opened.
  st.PrevCurrent = 0;
  if (d.rec.CurrentNode > 1) select_TREE_NOD(d.rec.CurrentNode);
}

namespace {

// The item number of a node's item in the record tree view, 0 when it has none.
int item_of(const RecordWindowState& st, const GameRecord& r, int node) {
  if (!r.valid_slot(node)) return 0;
  const int n = r.node(node).TreeSlot;
  const auto& items = st.TreeItems.items;
  // TreeSlot is used only when the item at that index points back to the node; a stale TreeSlot
  // gives 0.
  return (n >= 1 && std::size_t(n) < items.size() && items[std::size_t(n)].node == node) ? n : 0;
}

}  // namespace

void Nav::colour_item(int node, ColorRef colour) {
  const int n = item_of(d.record.st, d.rec, node);
  if (n == 0) return;
  TreeModel& m = d.trees.Tv_goputree;
  m.set_colour(m.find(d.record.st.TreeItems.items[std::size_t(n)].key), colour);
}

void Nav::expand_line(int node) {
  TreeModel& m = d.trees.Tv_goputree;
  const auto& items = d.record.st.TreeItems.items;
  // Climbs by FF from node to the root, expanding each item on the way. The step limit of
  // NodeCount ends the climb even if parents lead round in a circle.
  for (int n = node, steps = 0; d.rec.valid_slot(n) && steps <= d.rec.NodeCount; ++steps) {
    if (const int it = item_of(d.record.st, d.rec, n))
      m.set_expanded(m.find(items[std::size_t(it)].key), true);
    if (n == 1) break;
    n = d.rec.node(n).FF;
  }
  m.set_expanded(m.find("T1"), true);
}

void Nav::select_TREE_NOD(int node) {
  RecordWindowState& st = d.record.st;
  GameRecord& r = d.rec;
  // A set flag means a tree click is already showing this node. The flag is consumed and nothing
  // else happens.
  if (st.SkipTreeSync) {
    st.SkipTreeSync = false;
    return;
  }
  if (r.NodeCount < 1 || node < 2 || !r.valid_slot(node)) return;
  const int parent = r.node(node).FF;
  if (!r.valid_slot(parent) || parent == node) return;

  TreeModel& m = d.trees.Tv_goputree;
  int item = item_of(st, r, node);
  // A node without an item is appended under its parent's item, one level deeper and capped at
  // kMaxSlot. This is not done when Check_gpzzys (the compress option) is on or the parent has no
  // item.
  if (item == 0 && !d.ctl.Check_gpzzys.checked) {
    if (const int parentItem = item_of(st, r, parent)) {
      RecordTreeOptions o;
      o.shortNames = d.ctl.Check_gptr_jymc.checked;
      r.node(node).Level = i16(std::min(r.node(parent).Level + 1, int(kMaxSlot)));
      item = append_tree_item(st.TreeItems, r, parentItem, node, parent, o);
      const RecordTreeItem& it = st.TreeItems.items[std::size_t(item)];
      m.add_child(st.TreeItems.items[std::size_t(parentItem)].key, it.key, it.text,
                  std::to_string(it.image));
    }
  }
  if (item != 0) {
    const int id = m.find(st.TreeItems.items[std::size_t(item)].key);
    m.set_colour(id, kTreeCurrentColour);
    m.set_expanded(id, true);
    m.select(id);
    if (st.PrevCurrent != node) colour_item(st.PrevCurrent, kTreeVisitedColour);
  }
  st.PrevCurrent = i16(node);
  // With Check_gptrfxss on, everything is collapsed first, so only the current line is left open.
  if (d.ctl.Check_gptrfxss.checked) m.collapse_all();
  expand_line(node);
}

bool Nav::navigation_blocked() {
  // When SetupActive or Frame_bfqz is visible, navigation is blocked. An empty record runs
  // pop_menu_bfqiedit_Click(0) instead.
  if (d.mode.SetupActive || d.ctl.Frame_bfqz.visible) return true;
  if (d.rec.NodeCount < 1) {
    d.setup.pop_menu_bfqiedit_Click(0);
    return true;
  }
  return false;
}

void Nav::Cmd_first_Click() {
  if (navigation_blocked()) return;
  SHOW_QIPU_ks(d.rec.NodeCount);
}

void Nav::Cmd_first2_Click() {
  // Unlike Cmd_first_Click, this skips the navigation_blocked check.
  SHOW_QIPU_ks(d.rec.NodeCount);
}

void Nav::Cmd_pri_Click() {
  if (navigation_blocked()) return;
  GameRecord& r = d.rec;
  RecordWindowState& st = d.record.st;
  const int cur = r.CurrentNode;
  const int parent = r.valid_slot(cur) ? r.node(cur).FF : 0;
  // Stepping back onto the root after a first step back is the start itself
  // (its en passant and castling come from the root).
  if (cur <= 1 || !r.valid_slot(parent) || parent == cur || (st.BackSteps >= 1 && parent == 1)) {
    SHOW_QIPU_ks(r.NodeCount);
    return;
  }
  st.BackSteps++;
  // The first back step keeps a just-recorded move half undone. PendingMove entries 2 and 3 are
  // zeroed while entries 0 and 1 stay. Later steps use show_nod.
  if (st.BackSteps == 1) {
    // The parent is an ancestor of the node shown, so the walk reaches it.
    r.CurrentNode = i16(walk_to(parent));
    d.board.show_ts_hb(d.pos.SideToMove);
    st.SelectedSquare = {};
    if (st.LastAction == BoardAction::MoveRecorded) {
      // The piece that made the move is picked up again for another try.
      st.PendingMove[2] = st.PendingMove[3] = 0;
    } else {
      st.PendingMove = {};
    }
    d.record.show_nod_ADD(r.CurrentNode);
  } else {
    show_nod(parent);
  }
}

void Nav::Cmd_syfz_Click() {
  if (navigation_blocked()) return;
  GameRecord& r = d.rec;
  const int cur = r.CurrentNode;
  if (cur > 1 && r.valid_slot(cur)) {
    // Starting from the parent, climbs toward the root and shows the first ancestor with two or
    // more children. The start is shown when there is none, or when the root is current.
    int n = r.node(cur).FF;
    for (int steps = 0; n > 1 && r.valid_slot(n) && steps <= r.NodeCount; ++steps) {
      if (children_of(r, n).size() >= 2) {
        show_nod(n);
        return;
      }
      n = r.node(n).FF;
    }
  }
  SHOW_QIPU_ks(r.NodeCount);
}

void Nav::Cmd_pass_Click() {
  if (navigation_blocked()) return;
  d.record.pass_move();
}

void Nav::CMD_TS_Click() {
  // Any non-zero value turns the hints off; 0 turns them on as 1.
  d.set.ShowHints = d.set.ShowHints != 0 ? 0 : 1;
  // The board follows at once: letters drawn now, or their squares drawn anew without them.
  if (d.rec.NodeCount < 1 || !d.rec.valid_slot(d.rec.CurrentNode) || d.mode.SetupActive) return;
  RecordWindowState& st = d.record.st;
  if (d.set.ShowHints != 0) {
    show_continuation_marks(d.rec.CurrentNode);
    return;
  }
  // Turning hints off redraws each hinted square that has no marker with its live piece, erasing
  // the letter. P and Y squares have markers, so they keep their labels.
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      SquareMark& mark = st.SquareMarks[x][y];
      if (!mark.hint || mark.marker != 0) continue;
      const SquareContent& s = d.pos.live(x, y);
      d.board.PLAY_bb(x, y, s.colour, s.piece);
      mark.hint = false;
    }
}

void Nav::Command_ts_Click() {
  d.ctl.PopupMenu = "pop_TSMOVE";
}

void Nav::pop_TSMOVE0_Click(int index) {
  // An index outside 0..2 is ignored. Otherwise exactly one of the three entries ends up checked.
  if (index < 0 || index > 2) return;
  d.set.MoveHints = i16(index);
  for (int i = 0; i < 3; ++i) d.ctl.pop_TSMOVE0[i].checked = i == index;
}

void Nav::Tv_goputree_NodeClick(const std::string& key) {
  RecordWindowState& st = d.record.st;
  if (st.SkipTreeSync) {
    st.SkipTreeSync = false;
    return;
  }
  GameRecord& r = d.rec;
  if (r.NodeCount < 1 || key.size() < 2 || key[0] != 'T') return;
  int n = 0;
  for (std::size_t i = 1; i < key.size(); ++i) {
    // The key is "T" followed by the item number; "T12" is item 12. Any other character rejects
    // the key. Stopping once n passes kMaxSlot keeps n * 10 from overflowing int.
    if (key[i] < '0' || key[i] > '9' || n > kMaxSlot) return;
    n = n * 10 + (key[i] - '0');
  }
  if (n < 1 || n > st.TreeItems.count()) return;
  const int node = st.TreeItems.items[std::size_t(n)].node;
  if (!r.in_use(node)) return;
  TreeModel& m = d.trees.Tv_goputree;
  const int id = m.find(key);
  m.set_colour(id, kTreeCurrentColour);
  m.set_expanded(id, true);
  // The flag is set around show_nod, so a select_TREE_NOD call made from inside it is skipped.
  st.SkipTreeSync = true;
  const int previous = st.PrevCurrent;
  show_nod(node);
  st.SkipTreeSync = false;
  // The previous item gets the visited colour, unless it is the node just shown.
  if (previous != node) colour_item(previous, kTreeVisitedColour);
  st.PrevCurrent = i16(node);
}

void Nav::Tv_goputree_MouseUp(int button) {
  if (button == 2) d.ctl.PopupMenu = "popQPTREE";
}

void Nav::popQPTREE_ssqb_Click() {
  TreeModel& m = d.trees.Tv_goputree;
  m.collapse_all();
  m.set_expanded(m.find("T1"), true);
}

void Nav::popQPTREE_sszjd_Click() {
  GameRecord& r = d.rec;
  if (!r.valid_slot(r.CurrentNode)) return;
  TreeModel& m = d.trees.Tv_goputree;
  const auto& items = d.record.st.TreeItems.items;
  // A breadth-first walk over the current node's subtree collapses each item. seen keeps a node
  // that two child lists name from being queued twice.
  std::vector<char> seen(std::size_t(r.NodeCount) + 1, 0);
  std::vector<int> queue{r.CurrentNode};
  seen[std::size_t(r.CurrentNode)] = 1;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (const int it = item_of(d.record.st, r, queue[i]))
      m.set_expanded(m.find(items[std::size_t(it)].key), false);
    for (int c : children_of(r, queue[i]))
      if (!seen[std::size_t(c)]) {
        seen[std::size_t(c)] = 1;
        queue.push_back(c);
      }
  }
}

void Nav::popQPTREE_sszjd_fxz_Click() {
  GameRecord& r = d.rec;
  TreeModel& m = d.trees.Tv_goputree;
  m.collapse_all();
  // Only the current node's ancestors are expanded, so its own item stays collapsed.
  if (r.valid_slot(r.CurrentNode) && r.CurrentNode > 1) expand_line(r.node(r.CurrentNode).FF);
  m.set_expanded(m.find("T1"), true);
}

void Nav::Cmd_close_tree_Click() {
  d.ctl.Frame_tree.visible = false;
  d.ctl.Tv_goputree.visible = false;
  d.ctl.TV_SGF.visible = true;
  d.ctl.Frame_kcs.text = "课程树";
}

void Nav::Combo_ymjd_Click(int index) {
  const std::vector<int>& named = d.record.st.NamedNodes;
  // Index 0 is the heading entry. It, an empty list, or an index past the list shows a message
  // instead; entry k shows NamedNodes[k-1].
  if (index <= 0 || named.empty() || std::size_t(index) > named.size()) {
    d.ui.message(
        "什么叫有名节点，不知道了是吧！\n课程树上阅读《本软件使用方法》\n教师怎样使用\n"
        "显示棋谱树\n修改节点名称\n当学生的不需要知道的。");
    return;
  }
  show_nod(named[std::size_t(index) - 1]);
}

}  // namespace pawnkin
