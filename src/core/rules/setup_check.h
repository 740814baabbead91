// The set-up's placement tests as free functions over a position: the quick
// test of a trial placement and the full validation at the end of a set-up.
// Readers of positions from files (a FEN tag) judge a position by the same
// rules without the main window.
#pragma once

#include <string>

#include "rules/position.h"

namespace pawnkin {

// The quick test of a trial placement on `layer`: "" when it passes, else the
// reasons joined as they are shown (too many kings or pawns of a colour,
// pawns on the first or last rank).
std::string setup_quick_refusal(const Position& p, int layer);

// The full validation at the end of a set-up.
struct SetupVerdict {
  bool ok = false;
  std::string refusal;   // the text shown when refused
  i16 CheckedSide = 0;   // 0 no king in check, 1 White in check, 2 Black in check, 3 both
  std::string reminder;  // the bishop reminder shown on success ("" for none)
};
// Copies layer 1 to layer 2 and judges it: kings, pawns on the edge ranks,
// piece counts, both kings in check; on success the side in check and the
// reminder about several bishops on squares of one colour.
SetupVerdict setup_full_check(Position& p);

}  // namespace pawnkin
