// Small helpers for the rules tests: positions from FEN, moves from "e2e4".
#pragma once

#include <string>

#include "fen_start.h"
#include "rules/position.h"

namespace pawnkin::testing_rules {

using testing_support::from_fen;

// "e2e4" as board coordinates.
using Sq4 = SquarePair;
inline Sq4 squares(const std::string& m) {
  return square_pair(m);
}

}  // namespace pawnkin::testing_rules
