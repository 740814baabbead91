// A record to play into from the first moment: when the program has no record
// loaded (the start-up records are missing or could not be read), the initial
// position is laid out as a new record so that a child can play at once.
#pragma once

#include <string>

#include "record/game_record.h"

namespace pawnkin {

class Daro;

// A new record from the initial position, White to move, shown from its start
// with its record tree; it counts as unchanged until the first move.
void start_new_game(Daro& d);

// start_new_game when no record is loaded; returns whether it laid one out.
bool start_new_game_if_empty(Daro& d);

// The record as plain text for tests and debugging: a header line
// "record NodeCount CurrentNode Modified FileName", then one line per slot in
// use, "node SLOT PARENT MOV QIP" (the root's parent is 0, an empty MOV is
// written "-"). Free slots are left out.
std::string record_dump(const GameRecord& r);

}  // namespace pawnkin
