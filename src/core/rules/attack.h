// Attack maps and the king-safety test. The attack maps are built from layer 2,
// the trial board (callers copy layer 1 onto it first); js_dbkzd and the
// king-safety test read the live board, layer 1.
#pragma once

#include "rules/position.h"

namespace pawnkin {

// Clear the whole attack map and mark every square that `side` attacks on
// layer 2; with includeKings false that side's king marks nothing.
void build_attack_map(Position& p, i16 side, bool includeKings);

// js_dbkzd: clear the attack map and mark only the attacks of one piece
// standing on (x, y), reading blocking pieces from layer 1.
void js_dbkzd(Position& p, i16 colour, i16 piece, int x, int y);

// waqx_BJJ: whether `side` gives check on the live board. Copies layer 1
// to layer 2 and leaves that side's attack map (kings included) behind.
bool waqx_BJJ(Position& p, i16 side);

// Whether the mover's king survives a move, and if not, which of the two
// reasons applies (a piece moved off a line, or the king stepped into it).
enum class KingSafety { Safe, PieceExposesKing, KingWalksIntoCheck };

// Try the move (kind = the move's result code: 1 ordinary, 2 promotion,
// 3 en passant, 4 castling) on layer 1 and tell whether the mover's king is
// attacked afterwards. The move is taken back before returning: every layer
// and the attack map are left as they were.
KingSafety check_king_safety(Position& p, int x1, int y1, int x2, int y2, i16 kind);

// Whether (x, y) is attacked by `side` on the given layer, with the same marks
// as build_attack_map (margin squares count for leaping pieces only).
bool square_attacked(const Position& p, int layer, int x, int y, i16 side, bool includeKings);

}  // namespace pawnkin
