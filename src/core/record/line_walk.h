// The position state at any node of a record, found the one way it is right:
// by playing the moves on the node's path from the root's own position. Every
// way of showing a node (a tree click, the navigation buttons, a reference,
// the named-node box, stepping through a game, opening a file at a node) gets
// its board, side to move, castling, en passant, ply count and ply history
// from here, so two paths to one node can never leave two states.
#pragma once

#include <string>
#include <vector>

#include "record/game_record.h"
#include "rules/legality.h"
#include "rules/position.h"

namespace pawnkin {

// reset_to_root: layer 1 from the root's key (the initial position when the
// key is empty), the side to move, en passant and castling from the root
// (FF, MOV, MOV2), no plies and an empty ply history. The other layers stay.
void reset_to_root(const GameRecord& r, Position& p);

// The nodes from the root (exclusive) down to `node`, in playing order. Empty
// for the root, and for a node whose parent chain breaks or loops before it
// reaches the root (`ok` then false).
struct NodePath {
  std::vector<int> nodes;
  bool ok = true;
};
NodePath path_from_root(const GameRecord& r, int node);

// What walk_to_node reached.
struct WalkResult {
  int reached = 1;  // the node whose state the position now holds
  int stuck = 0;    // the node whose move could not be played; 0 when none
  bool ok() const { return stuck == 0; }
};

// walk_to_node: reset to the root, then play the move of every node on the
// path, each from the board its parent leaves:
// - an ordinary move, a promotion or a Pass by its move text, tested by the
//   legality rules (castling's rook, en passant and promotion as in play);
// - a PGN move with no move text yet by its SAN (a null move "--" is a Pass);
//   the move text found is stored in the node, and so is the position key of
//   a node that has none: both come from the right board;
// - a position set-up node (a reference to itself) puts its own placement on
//   the board, with its side to move and no en passant; a reference to
//   another node changes nothing but the side to move it names.
// The walk stops at the first node that cannot be played (an illegal or
// unresolvable move, a free slot, a broken parent chain); the position then
// holds the state of the last node reached. `line` receives the move texts
// from the root to the node reached (what the castling test reads).
WalkResult walk_to_node(GameRecord& r, int node, Position& p, LineContext& line);

// The text that names a node's move in messages: its SAN when it came from a
// PGN, else its move text.
std::string node_move_name(const RecordNode& n);

}  // namespace pawnkin
