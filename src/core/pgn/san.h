// Standard algebraic notation (SAN) of a PGN move, resolved against the live
// board into the program's move text.
#pragma once

#include <string>
#include <string_view>

#include "rules/legality.h"
#include "rules/position.h"

namespace pawnkin {

// san_to_move: the move text ("5254", "57582" for a promotion) of a SAN move
// for the side to move on layer 1, or "" when it cannot be resolved. The SAN
// comes without "+", "#", "-" and "*" (castling is "OO" / "OOO"); "x" and "="
// may stay. Every resolution is confirmed by test_move_silent, which reads the
// record's line (`line`) for castling. A wrong disambiguation letter on a move
// that only one piece can make is ignored, but a full from-square ("Ng1f3",
// "e2e4") must hold a piece of the side to move of the kind named (a pawn when
// no piece is named), and castling must move the side's king. A promotion may
// be written without "=" ("e8Q", "bxa1Q", "e8q"). A move onto a square held by
// the side's own piece is not resolved (only a damaged PGN has one). Changes
// layer 2 and the attack map, never layer 1.
std::string san_to_move(Position& p, const LineContext& line, const std::string& san);

// A SAN move resolved on the board: its squares, the kind test_move_silent
// gave it (kMoveIllegal when it could not be resolved) and the promotion
// piece written after "=" (0 when none was written).
struct SanMove {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  i16 kind = kMoveIllegal;
  i16 promo = 0;
};

// san_resolve: san_to_move's work, giving the move and its kind so that the
// caller can play it without testing it again.
SanMove san_resolve(Position& p, const LineContext& line, std::string_view san);

// The move text of a resolved move ("" when it was not resolved).
std::string san_move_text(const SanMove& m);

// The SAN as a PGN gives it, with "+", "#", "-" and "*" removed.
std::string strip_san_marks(const std::string& san);

}  // namespace pawnkin
