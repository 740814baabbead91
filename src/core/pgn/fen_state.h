// The whole position state as one FEN line, as checks and the tool print it.
#pragma once

#include <string>

#include "record/game_record.h"
#include "rules/legality.h"
#include "rules/position.h"

namespace pawnkin {

// state_fen: the six FEN fields of layer 1 and its state:
// - placement and side to move;
// - castling: a right is written while its flag is set, the king and that rook
//   stand on their squares and the line (`line`) shows neither has moved;
// - the en-passant square passed over, only when a pawn of the side to move
//   can legally take there, else "-";
// - the half-move clock: plies since the last capture or pawn move (or since
//   the root);
// - the full-move number, counted from 1 at the root.
// Uses layer 2 and the attack map as scratch; layer 1 and the state are left
// as they were.
std::string state_fen(Position& p, const LineContext& line);

// The full FEN of a record's node, reached by walking its path from the root
// as showing it does. "" when the node is not in the record or a move on its
// path cannot be played (`why` then says which).
std::string node_fen(GameRecord& r, int node, std::string* why = nullptr);

}  // namespace pawnkin
