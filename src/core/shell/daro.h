// The context: all state the program keeps for its one main window, and the
// subsystems' procedures grouped in small classes that hold a reference back
// to it (d.rules, d.board, ...). The app's main window makes one; so does
// every test and every tool command.
#pragma once

#include "board/board_picture.h"
#include "record/game_record.h"
#include "rules/position.h"
#include "shell/controls.h"
#include "shell/paths.h"
#include "shell/settings.h"
#include "shell/ui.h"

namespace pawnkin {

class Daro {
 public:
  Daro(Ui& ui, Paths paths);
  Daro(const Daro&) = delete;
  Daro& operator=(const Daro&) = delete;
  ~Daro();

  Ui& ui;
  Paths paths;

  Position pos;     // board layers, attack map, position state
  GameRecord rec;   // the one game record
  Settings set;     // the twelve settings
  Controls ctl;     // control states of the main window
  BoardPicture pic; // what the board shows now

  // Subsystem procedures are added below as their classes land, each declared
  // in its folder's public header and constructed with *this.
};

}  // namespace pawnkin
