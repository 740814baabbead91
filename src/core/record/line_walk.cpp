/*
 * Rebuilds the position at a node by resetting to the root and replaying every move on the node's
 * parent chain in order. reset_to_root builds the root state from slot 1. path_from_root climbs FF
 * links to node 1 and reverses the list. walk_to_node then plays each step through play_reference,
 * play_move_text or play_child_move. Along the way it writes the move text it resolved and any
 * missing position key back into the nodes, so walking also edits the record.
 */
#include "record/line_walk.h"

#include <algorithm>

#include "pgn/pgn_resolve.h"

namespace pawnkin {

void reset_to_root(const GameRecord& r, Position& p) {
  // With fewer than two slots there is no slot 1, so a default RecordNode is read; its key is
  // empty and baizi_ALL sets up the board.
  const bool haveRoot = r.slots.size() >= 2;
  const RecordNode empty;
  const RecordNode& root = haveRoot ? r.node(1) : empty;
  if (root.QIP.empty())
    baizi_ALL(p, 1);
  else
    apply_position_key(p, root.QIP);
  set_root_state(p, root.FF, root.MOV, root.MOV2);
  // En passant, plies and histories from an earlier walk must not carry over into the replay.
  p.PreviousEnPassantX = p.PreviousEnPassantY = 0;
  p.PlyCount = 0;
  p.CapturedHistory.clear();
  p.MovedHistory.clear();
  p.CastleBlockReason = 0;
}

NodePath path_from_root(const GameRecord& r, int node) {
  NodePath path;
  if (!r.valid_slot(node)) {
    path.ok = false;
    return path;
  }
  int n = node;
  while (n != 1) {
    // A chain longer than the record has slots loops.
    if (!r.valid_slot(n) || int(path.nodes.size()) >= r.NodeCount) {
      path.nodes.clear();
      path.ok = false;
      return path;
    }
    path.nodes.push_back(n);
    n = r.node(n).FF;
  }
  // Nodes were collected child first; playing needs the root's child first.
  std::reverse(path.nodes.begin(), path.nodes.end());
  return path;
}

namespace {

// A reference or a position set-up node: the board is not moved by a move.
bool play_reference(const GameRecord& r, int slot, Position& p) {
  const RecordNode& n = r.node(slot);
  // A node whose reference points at itself and has a key is a set-up; any other reference leaves
  // the board as it is.
  if (reference_target(n.MOV) == slot && !n.QIP.empty()) {
    apply_position_key(p, n.QIP);
    jlts_XX(p, kNoPiece, 0, 0, 0, 0);
  }
  const char side = n.MOV[2];
  // Only the digits for kWhite or kBlack change the side; any other character keeps it.
  if (side == '0' + kWhite || side == '0' + kBlack) p.SideToMove = i16(side - '0');
  return true;
}

}  // namespace

WalkResult walk_to_node(GameRecord& r, int node, Position& p, LineContext& line) {
  WalkResult w;
  reset_to_root(r, p);
  line.moves.clear();
  // The reset comes before the path check, so a broken path still leaves the root state, reached =
  // 1, and an empty line.
  line.rootSide = root_side(r);
  const NodePath path = path_from_root(r, node);
  if (!path.ok) {
    w.stuck = node;
    return w;
  }
  std::string mov;
  for (int slot : path.nodes) {
    RecordNode& n = r.node(slot);
    bool played = false;
    if (classify_move(n.MOV) == MoveKind::Reference) {
      played = play_reference(r, slot, p);
    } else if (!n.MOV.empty()) {
      played = play_move_text(p, line, n.MOV);
    } else if (!n.MOV2.empty()) {
      played = play_child_move(p, line, n, mov);
      if (played) n.MOV = mov;
    }
    if (!played) {
      w.stuck = slot;
      return w;
    }
    // The key is taken after the move, so it matches this node's board.
    if (n.QIP.empty()) n.QIP = jlbz_XX(p);
    line.moves.push_back(n.MOV);
    w.reached = slot;
  }
  return w;
}

std::string node_move_name(const RecordNode& n) {
  return n.MOV2.empty() ? n.MOV : n.MOV2;
}

}  // namespace pawnkin
