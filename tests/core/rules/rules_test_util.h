// Small helpers for the rules tests: positions from FEN, moves from "e2e4".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "pgn/fen.h"
#include "rules/position.h"

namespace pawnkin::testing_rules {

inline Position from_fen(const std::string& fen) {
  Position p;
  if (!load_fen(p, fen)) ADD_FAILURE() << "fixture FEN refused: " << fen;
  return p;
}

// "e2e4" as board coordinates.
struct Sq4 {
  int x1, y1, x2, y2;
};
inline Sq4 squares(const std::string& m) {
  return {m[0] - 'a' + 1, m[1] - '0', m[2] - 'a' + 1, m[3] - '0'};
}

}  // namespace pawnkin::testing_rules
