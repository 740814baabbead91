// The after-move announcements on the main window's state (d.outcome): the
// outcome of a move (rules/game_end.h) said, shown and sounded, and the
// destination hints of a picked-up piece.
#pragma once

#include "rules/game_end.h"

namespace pawnkin {

class Daro;

class GameEnd {
 public:
  explicit GameEnd(Daro& d) : d(d) {}

  // wbjj_PD: after a move by `mover` (1 or 2; anything else does nothing),
  // announce every outcome of outcome_after_move in its order. Paints Text_wbjj
  // red on check.
  void wbjj_PD(i16 mover);

  // play_out: announce an outcome, spoken when the speech switch is on and both
  // voices are usable, else (and once right after a spoken capture comment)
  // through play_out2.
  void play_out(Outcome outcome);
  // play_out2: the announcement by sound effects and message boxes only.
  void play_out2(Outcome outcome);

  // Cfjm_3Cpd and BCZ_50bpd on the main window's record and history.
  bool Cfjm_3Cpd(int node) const;
  bool BCZ_50bpd(int plyCount) const;

  // jshf_QB: fill `hints` with the destinations of the piece on (x, y).
  void jshf_QB(int x, int y);

  HintList hints;  // what jshf_QB found, drawn by the move entry

 private:
  Daro& d;
};

}  // namespace pawnkin
