// The twelve persistent settings (16-bit values, rows 1..12 of the settings file).
#pragma once

#include "rules/position.h"

namespace pawnkin {

struct Settings {
  i16 BoardSize = 0;       // 1 "bbig": 1 big board, 0 small
  i16 ShowHints = 1;       // 2 "sda": endgame hints
  i16 GameListWindow = 0;  // 3 "spgn": 0 main window, 1 list window
  i16 EditMenus = 0;       // 4 edit menus shown
  i16 Speech = 0;          // 5 speech switch 0/1/2
  i16 KeyboardSetup = 0;   // 6 keyboard set-up: 0 on, 1 off
  i16 StartAnimation = 0;  // 7 start-up animation
  i16 SavePrompt = 0;      // 8 0 ask before discarding, 1 do not ask
  i16 RemarkInterval = 3;  // 9 3..8
  i16 SpeechRate = -1;     // 10 -4..2
  i16 FontSize = 0;        // 11 text font size
  i16 MoveHints = 0;       // 12 move hints
};

}  // namespace pawnkin
