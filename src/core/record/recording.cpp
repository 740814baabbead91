/*
 * Carries a move from the board into the record and keeps the board's continuation markers in step
 * with it. show_nod_ADD is the central step: it makes a node current, draws the made move through
 * show_made_move, then either redraws the node (nothing pending, or only a from-square) or passes
 * a complete pending move to record_pending_move. record_pending_move follows an existing child
 * with the same text or adds a new child. pass_move and BBB_yyjd_yy place a pending move on a free
 * empty square and then call show_nod_ADD, so Pass and reference nodes are recorded along the same
 * path as ordinary moves.
 */
#include "record/recording.h"

#include <algorithm>

#include "board/palette.h"
#include "record/record_nav.h"
#include "rules/apply.h"
#include "shell/daro.h"

namespace pawnkin {

ChildKind child_kind(const std::string& mov) {
  // Pass and Reference come from classify_move; any other text is a Move unless it is empty.
  switch (classify_move(mov)) {
    case MoveKind::Pass:
      return ChildKind::Pass;
    case MoveKind::Reference:
      return ChildKind::Reference;
    default:
      return mov.empty() ? ChildKind::NoMove : ChildKind::Move;
  }
}

std::array<int, 2> first_free_marker_square(const Position& p, const SquareMarkGrid& marks,
                                            const std::vector<ContinuationMarker>& markers) {
  // x is the outer loop, so squares are tried (1,1), (1,2) ... (1,8), then (2,1); if (1,1) and
  // (1,2) are taken the result is (1,3).
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      if (p.live(x, y).piece != 0 || marks[x][y].marker != 0) continue;
      const bool taken =
          std::any_of(markers.begin(), markers.end(),
                      [&](const ContinuationMarker& m) { return m.x == x && m.y == y; });
      if (!taken) return {x, y};
    }
  return {0, 0};
}

std::vector<ContinuationMarker> continuation_markers(const std::vector<ChildEntry>& children) {
  std::vector<ContinuationMarker> out;
  for (const ChildEntry& c : children) {
    // Children after the kMaxContinuationMarkers-th marker get none.
    if (int(out.size()) >= kMaxContinuationMarkers) break;
    const MoveSquares s = move_squares(c.move);
    // Children whose from-square is off the board are skipped, and ordinary moves give no marker
    // at all.
    if (!on_board(s.x1, s.y1)) continue;
    if (c.kind == ChildKind::Reference)
      out.push_back({i16(s.x1), i16(s.y1), MarkerKind::Reference, i16(reference_target(c.move))});
    else if (c.kind == ChildKind::Pass)
      out.push_back({i16(s.x1), i16(s.y1), MarkerKind::Pass, i16(c.node)});
  }
  return out;
}

bool Record::course_tree_editing() const {
  return d.mode.CourseTreeEdit == 1;
}

void Record::show_comment(const std::string& rich) {
  d.ctl.txt_sm.text = rich;
}

void Record::clear_markers() {
  st.ContinuationMarkers.clear();
  st.SquareMarks = {};
}

void Record::show_nod_ADD(int node) {
  GameRecord& r = d.rec;
  if (r.NodeCount < 1 || !r.valid_slot(node)) return;
  r.CurrentNode = i16(node);
  // While the course tree is being edited, the text pane is left to the course.
  if (!course_tree_editing()) show_comment(r.node(node).SM);

  const auto& pm = st.PendingMove;
  // This runs before the branches below, so it draws the dots and switches the side to move before
  // record_pending_move reads the side.
  if (st.pending_move_complete()) show_made_move();

  // The three cases by PendingMove: nothing picked up, only a from-square, or a complete move.
  if (pm[0] == 0 && pm[2] == 0) {
    // Navigation: the board is drawn anew, so its markers go too.
    clear_markers();
    d.board.SHOW_JB(node, Layer1::FromNode);
    d.nav.SHOW_ts_xq(node);
    d.edit.show_BJPD(node, MarksView::Draw);
    d.ctl.Text_wbjj.back = kNoCheckColour;
  } else if (pm[0] != 0 && pm[2] == 0) {
    clear_markers();
    d.board.SHOW_JB(node, Layer1::FromNode);
    if (on_board(pm[0], pm[1])) d.entry.SHOW_ts_xb(pm[0], pm[1]);
    d.edit.show_BJPD(node, MarksView::Draw);
    d.ctl.Text_wbjj.back = kNoCheckColour;
  } else if (st.pending_move_complete() && on_board(pm[0], pm[1])) {
    record_pending_move();
  }

  // Any Pass is finished once it has been shown or recorded.
  st.PassPending = false;
  // The root is never marked as visited; the tree colours the items of visited nodes.
  if (r.CurrentNode > 1) r.node(r.CurrentNode).Visited = 1;
  d.nav.select_TREE_NOD(r.CurrentNode);
}

void Record::show_made_move() {
  const auto& pm = st.PendingMove;
  // Pass and reference moves get no dots and no side switch here, because pass_move has already
  // switched sides.
  if (st.PassPending || st.RefPending != 0) {
    d.board.show_ts_hb(d.pos.SideToMove);
    // From equal to on an empty square is how pass_move encodes a Pass.
    if (on_board(pm[0], pm[1]) && pm[0] == pm[2] && pm[1] == pm[3] &&
        d.pos.live(pm[0], pm[1]).piece == 0)
      d.ui.message("Pass");
    return;
  }
  // Dots are not drawn over a square that holds a marker.
  if (on_board(pm[2], pm[3]) && st.SquareMarks[pm[2]][pm[3]].marker == 0)
    d.board.print_yuan_font(pm[2], pm[3], kLastMoveToColour, "", LabelAt::Above);
  const int sx = st.SelectedSquare[0], sy = st.SelectedSquare[1];
  if (on_board(sx, sy) && st.SquareMarks[sx][sy].marker == 0)
    d.board.print_yuan_font(sx, sy, kLastMoveFromColour, "", LabelAt::Above);
  st.LastAction = BoardAction::MoveRecorded;
  st.SelectedSquare = {0, 0};
  switch_side(d.pos);
  d.board.show_ts_hb(d.pos.SideToMove);
}

void Record::record_pending_move() {
  GameRecord& r = d.rec;
  const auto& pm = st.PendingMove;
  const bool plain = !st.PassPending && st.RefPending == 0;
  const bool fromEmpty = d.pos.live(pm[0], pm[1]).piece == 0;
  // A reference is recorded only when the from-square is empty and both to values match, as
  // BBB_yyjd_yy fills PendingMove; otherwise ref is 0.
  const int ref = (st.RefPending != 0 && fromEmpty && pm[2] == pm[3]) ? st.RefPending : 0;
  const std::string text = record_move_text(pm[0], pm[1], pm[2], pm[3], st.PromotionChoice, ref);
  const int parent = r.CurrentNode;

  // A child with the same move text is followed rather than duplicated; its position key is filled
  // in if it is still empty.
  if (const int child = is_INfjd(r, parent, text); child != 0) {
    r.CurrentNode = i16(child);
    if (r.node(child).QIP.empty()) r.node(child).QIP = jlbz_XX(d.pos);
    d.nav.SHOW_ts_xq(child);
  } else {
    const int slot = add_child_node(r, parent, text, jlbz_XX(d.pos));
    // A result of 0 means no slot is free: the pending Pass is dropped and the parent is shown
    // again.
    if (slot == 0) {
      d.ui.message("棋谱节点太多，不能再记录新的棋步！");
      st.PassPending = false;
      d.nav.show_nod(parent);
      return;
    }
    r.CurrentNode = i16(slot);
    st.ChildList.clear();
    // A new node has no continuations: the parent's markers are gone.
    clear_markers();
    show_comment("");
  }
  // BackSteps counts from the last recorded move, so every recording resets it.
  st.BackSteps = 0;
  if (plain) {
    // Only ordinary moves are judged here. show_made_move has already switched sides, so
    // opponent() is the side that just moved.
    d.outcome.wbjj_PD(opponent(d.pos.SideToMove));
    d.edit.show_BJPD(r.CurrentNode, MarksView::Draw);
  }
}

void Record::show_PASS(int node) {
  // A node not in use is ignored, so a stale marker leads nowhere.
  if (!d.rec.in_use(node)) return;
  d.rec.CurrentNode = i16(node);
  d.ui.message("Pass 交换先后手");
  st.LastAction = BoardAction::Navigated;
  d.nav.show_nod(node);
}

void Record::show_YYNOD(int node) {
  // A reference to a node that has since been deleted leads nowhere.
  if (!d.rec.in_use(node)) return;
  d.rec.CurrentNode = i16(node);
  st.LastAction = BoardAction::Navigated;
  d.nav.show_nod(node);
}

void Record::BBB_yyjd_sz() {
  if (!d.gate.allows(kGateRefTarget)) return;
  st.RefTarget.node = d.rec.CurrentNode;
  st.RefTarget.side = d.pos.SideToMove;
}

void Record::BBB_yyjd_yy() {
  // RefPending is set first so the in_use check below tests it; every early return clears it
  // again.
  st.RefPending = st.RefTarget.node;
  // A refused or impossible reference must not stay pending: the next move
  // would be taken for a reference and keep the side to move.
  if (!d.gate.allows(kGateReference) || d.rec.NodeCount < 1 || !d.rec.in_use(st.RefPending) ||
      !d.rec.valid_slot(d.rec.CurrentNode)) {
    st.RefPending = 0;
    return;
  }
  const auto sq = first_free_marker_square(d.pos, st.SquareMarks, st.ContinuationMarkers);
  if (sq[0] == 0) {
    st.RefPending = 0;
    return;
  }
  const i16 side = d.pos.SideToMove;
  // Both to values hold the side to move, so they are equal, as record_pending_move requires for a
  // reference.
  st.PendingMove = {i16(sq[0]), i16(sq[1]), side, side};
  st.ContinuationMarkers.push_back({i16(sq[0]), i16(sq[1]), MarkerKind::Reference, st.RefPending});
  // Marker numbers are 1-based: the vector's size right after the push.
  st.SquareMarks[sq[0]][sq[1]].marker = i16(st.ContinuationMarkers.size());
  d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
  show_nod_ADD(d.rec.CurrentNode);
  // Cleared only after show_nod_ADD, which records the reference while RefPending is still set.
  st.RefPending = 0;
  d.rec.Modified = true;
}

void Record::pass_move() {
  GameRecord& r = d.rec;
  if (r.NodeCount < 1 || d.mode.SetupActive || !r.valid_slot(r.CurrentNode)) return;
  // An existing Pass marker means the node already has a Pass child; it is followed rather than
  // recorded twice.
  for (const ContinuationMarker& m : st.ContinuationMarkers)
    if (m.kind == MarkerKind::Pass) {
      show_PASS(m.node);
      return;
    }
  if (!d.gate.allows(kGateClipboard)) return;
  const auto sq = first_free_marker_square(d.pos, st.SquareMarks, st.ContinuationMarkers);
  // A new Pass needs a free empty square for its marker; without one nothing changes.
  if (sq[0] == 0) return;
  // The same Pass a replay plays (a PGN null move too): one empty ply, no en passant.
  apply_pass(d.pos);
  switch_side(d.pos);
  d.ui.message(d.pos.SideToMove == kWhite ? "接下棋步设置为白先！" : "接下棋步设置为黑先！");
  d.board.show_ts_hb(d.pos.SideToMove);
  st.PassPending = true;
  // From and to are the same free square, which show_made_move and record_pending_move read as a
  // Pass.
  st.PendingMove = {i16(sq[0]), i16(sq[1]), i16(sq[0]), i16(sq[1])};
  // Node 0 here: no Pass child exists yet when the marker is placed.
  st.ContinuationMarkers.push_back({i16(sq[0]), i16(sq[1]), MarkerKind::Pass, 0});
  st.SquareMarks[sq[0]][sq[1]].marker = i16(st.ContinuationMarkers.size());
  d.board.SHOW_JB(r.CurrentNode, Layer1::Keep);
  show_nod_ADD(r.CurrentNode);
  r.Modified = true;
}

bool Record::is_kong_qp() const {
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const SquareContent& s = d.pos.live(x, y);
      // A square counts as holding a piece only when both its colour and its piece are nonzero.
      if (s.colour != 0 && s.piece != 0) return false;
    }
  return true;
}

void Record::record_replaced(i16 source) {
  st.RefPending = 0;
  st.RefTarget = {};
  d.mode.RecordSource = source;
}

void Record::cls_qp() {
  // The board, the record, the move state and the markers are all cleared before the empty board
  // is drawn.
  cls_BDsj(d.pos, 1);
  clear_record(d.rec);
  st.reset();
  st.RefTarget = {};
  st.ChildList.clear();
  clear_markers();
  d.board.show_newboard();
}

}  // namespace pawnkin
