// What a node's PGN comment carries beside its text: the node's name (a
// leading "（name）"), its marked squares as "[%csl ...]" and arrows as
// "[%cal ...]". The exporter writes these and the reader takes them back, so
// a record written out and read in again keeps its names, comments and marks.
//
// Marks and square colours map one to one: "●" red (R), "⊙" green (G),
// "□" blue (B), "☆" yellow (Y), "△" cyan (C). Any other mark is written red.
#pragma once

#include <string>
#include <string_view>

#include "record/game_record.h"

namespace pawnkin {

// The colour letter a mark is written with.
char mark_colour(const std::string& mark);
// The mark a square colour letter is read as ("●" for a letter not listed).
std::string colour_mark(char colour);

// The "[%csl ...]" command for a node's marks (its BJ text); "" without marks.
std::string marks_command(const std::string& bj);

// What one PGN comment says about its node.
struct PgnComment {
  std::string name;   // "（name）" or ""
  std::string text;   // the comment without its commands, trimmed
  std::string marks;  // the squares of "[%csl]" and the arrow heads of "[%cal]" as a BJ text
};

// Reads one comment (without its braces). "[%csl Ra1,Gb2]" marks squares;
// "[%cal Re2e4]" marks the arrow's head square unless the arrow shows the
// node's own move, whose SAN is `san` (its last-move dots are drawn anyway);
// other "[%...]" commands (clocks, evaluations) are dropped.
PgnComment read_pgn_comment(std::string_view comment, std::string_view san = {});

// Adds what a comment says to a node: the name when the node has none, the
// text after any text the node's comment already has (on a new line), the
// marks over the node's marks.
void apply_pgn_comment(RecordNode& n, const PgnComment& c);

}  // namespace pawnkin
