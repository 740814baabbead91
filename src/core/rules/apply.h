// Applying moves to the live board (castling's rook, the pawn taken en passant,
// promotion), listing the legal moves, and perft over them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/legality.h"
#include "rules/position.h"

namespace pawnkin {

struct Move {
  i16 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  i16 kind = 0;   // result code of the legality test (1..4)
  i16 promo = 0;  // promotion piece 2..5 for kind 2, else 0
  bool operator==(const Move&) const = default;
};

// Apply a move of the given kind to layer 1 and the history: the piece's step
// and en-passant update, then castling's rook (kind 4), the removal of the
// pawn taken en passant (kind 3, recorded as a captured pawn) or the promotion
// piece (kind 2). The side to move is not switched.
void apply_move(Position& p, int x1, int y1, int x2, int y2, i16 kind, i16 promotionPiece = kQueen);

// A Pass on the history: one ply in which nothing moved and nothing was
// taken, and no en passant after it. The side to move is not switched.
void apply_pass(Position& p);

// Hand the move to the other side.
void switch_side(Position& p);

// Every legal move of the side to move, as the silent legality test finds them:
// from each square of that side to each square not holding its own piece;
// a promotion appears once for each of queen, rook, knight and bishop.
std::vector<Move> legal_moves(Position& p, const LineContext& line);

// The move text: "5254", and a fifth digit for the promotion piece ("57582").
std::string move_text(const Move& m);

// The number of leaf positions `depth` plies below the position; the line
// grows with each move while descending and is back as it was on return.
std::uint64_t perft(Position& p, LineContext& line, int depth);

}  // namespace pawnkin
