// A record for file tests: one line of `moves` nodes below the root, each
// with a comment of `commentBytes` bytes, so that its file spans many pages.
#pragma once

#include <string>

#include "record/game_record.h"

namespace pawnkin::testing_support {

inline GameRecord line_record(int moves, std::size_t commentBytes) {
  GameRecord r(std::size_t(moves) + 2);
  r.NodeCount = i16(moves + 1);
  r.node(1).FF = 1;
  r.node(1).QIP = "11111";
  for (int s = 2; s <= moves + 1; ++s) {
    RecordNode& n = r.node(s);
    n.FF = i16(s - 1);
    n.MOV = "5254";
    n.QIP = "1234512345";
    n.SM = "comment " + std::to_string(s) + std::string(commentBytes, 'x');
  }
  for (int s = 1; s <= moves; ++s) r.node(s).ZZ = std::to_string(s + 1) + ",";
  return r;
}

}  // namespace pawnkin::testing_support
