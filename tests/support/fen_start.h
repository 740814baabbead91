// Positions and records that start from a FEN, for tests of the rules and of
// the main window's state. A FEN the reader refuses fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "pgn/fen.h"
#include "record/game_record.h"
#include "rules/position.h"
#include "shell/daro.h"

namespace pawnkin::testing_support {

// The position of `fen`, with its side to move, castling rights and en passant.
inline Position from_fen(const std::string& fen, RootState* root = nullptr) {
  Position p;
  if (!load_fen(p, fen, root)) ADD_FAILURE() << "fixture FEN refused: " << fen;
  return p;
}

// A new one-node record in `d` whose root is the FEN's position, its side to
// move, castling rights and en-passant square (the initial position when `fen`
// is empty), shown from its start and not modified.
inline void start_from_fen(Daro& d, const std::string& fen = "") {
  if (fen.empty()) {
    new_record(d.rec, "", kWhite);
  } else {
    RootState root;
    const Position p = from_fen(fen, &root);
    new_record(d.rec, position_key(p, 1), root.FF);
    d.rec.node(1).MOV = root.MOV;
    d.rec.node(1).MOV2 = root.MOV2;
  }
  d.rec.Modified = false;
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
}

}  // namespace pawnkin::testing_support
