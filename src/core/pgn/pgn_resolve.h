// Resolving the SAN of PGN nodes into move texts by replaying them with the
// rules: for one child at a time (the lazy replay) or for a whole game with
// all its variations at once (turning a game into an own record).
#pragma once

#include <string>

#include "record/game_record.h"
#include "rules/legality.h"
#include "rules/position.h"

namespace pawnkin {

// The move text of a PGN node for the position it is played from (the board
// showing its parent): its MOV when already filled, else its MOV2 resolved
// with san_to_move (check marks removed); a null move ("--") becomes a Pass,
// the first empty square written twice. "" when the move cannot be resolved (ambiguous or
// illegal moves are never guessed). Changes layer 2 and the attack map only.
std::string resolve_child_move(Position& p, const LineContext& line, const RecordNode& child);

// Plays a move text on the live board as the replay does: the legality test
// gives its kind (castling's rook, en passant, promotion), then the side to
// move switches; a Pass only switches the side and clears en passant.
// Returns false, changing nothing, for an illegal or malformed move text.
bool play_move_text(Position& p, const LineContext& line, const std::string& mov);

// resolve_child_move and play_move_text in one step, the SAN tested once:
// plays the child's move from the board showing its parent and gives its move
// text in `mov`. False, changing nothing on layer 1, when it cannot be
// resolved or played (`mov` is then empty).
bool play_child_move(Position& p, const LineContext& line, const RecordNode& child,
                     std::string& mov);

// The Pass move text for the position: the first empty square (files a..h,
// then ranks 1..8 within each file) written twice.
std::string pass_move_text(const Position& p);

// The root position of a record: layer 1 from the root's QIP and the state
// from its FF, MOV and MOV2. False when the root has no position.
bool root_position(const GameRecord& rec, Position& p);

struct ResolveStats {
  int resolved = 0;    // nodes whose MOV and QIP are filled
  int unresolved = 0;  // nodes that could not be resolved
  int unreached = 0;   // nodes below an unresolved one (their position is unknown)
};

// resolve_game: fill MOV and QIP of every node of every line by replaying the
// record from its root. A line stops at a move that cannot be resolved; the
// nodes after it keep empty MOV and QIP.
ResolveStats resolve_game(GameRecord& rec);

}  // namespace pawnkin
