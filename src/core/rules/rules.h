// The rules' procedures on the main window's state: the legality test with its
// explanations to the child, and resetting the position state from the record.
#pragma once

#include <string>
#include <vector>

#include "rules/apply.h"
#include "rules/attack.h"
#include "rules/legality.h"

namespace pawnkin {

class Daro;

class Rules {
 public:
  explicit Rules(Daro& d) : d(d) {}

  // CAN_move_ts: whether the move is legal on the live board, as a result code
  // 0..4; a refusal is explained in a message box (and some are spoken), a
  // promotion opens the promotion panel, en passant and castling get a notice.
  i16 CAN_move_ts(int x1, int y1, int x2, int y2);

  // c_speak: hand a Chinese phrase to the voices (d.voices.c_speak).
  void c_speak(const std::string& text);

  // csh_JBXX: reset the position state for showing the record from its root
  // (current node, layer 1, side to move and its indicator, en passant and
  // castling from the root, history cleared), as reset_to_root does.
  void csh_JBXX();

  // The line from the record's root to its current node, as the castling
  // history test reads it.
  LineContext current_line() const;

  std::vector<std::string> spoken;  // every phrase handed to c_speak

 private:
  Daro& d;
};

}  // namespace pawnkin
