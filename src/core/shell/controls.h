// Control states: every property of a window control that behaviour reads or
// changes, kept as plain data under the control's name. The program copies
// these to its widgets after each event (and text-box edits back); tests read
// them directly.
#pragma once

#include <cstdint>
#include <string>

namespace pawnkin {

// A colour as the system's colour number: red in the low byte (0x00BBGGRR).
using ColorRef = std::uint32_t;
constexpr ColorRef rgb(int r, int g, int b) { return ColorRef(r | (g << 8) | (b << 16)); }
constexpr int red_of(ColorRef c) { return int(c & 0xFF); }
constexpr int green_of(ColorRef c) { return int((c >> 8) & 0xFF); }
constexpr int blue_of(ColorRef c) { return int((c >> 16) & 0xFF); }
constexpr ColorRef kSystemWindowColour = 0xFFFFFF;  // stands for the system's window colour

struct Control {
  bool visible = true;
  bool enabled = true;
  bool checked = false;
  std::string text;     // text box text, or a menu's / button's caption
  ColorRef back = kSystemWindowColour;
  ColorRef fore = 0;
  // Geometry in pixels, in the parent's coordinates; -1 = as designed.
  int left = -1, top = -1, width = -1, height = -1;
};

struct Controls {
  // Main window
  Control Form_main;
  Control Picturego;      // the board picture
  Control txt_sm;         // text pane
  Control Frame_kcs;      // course-tree frame
  Control TV_SGF;         // course tree
  Control TV_CMD;         // toolbox tree
  Control Tv_goputree;    // record tree
  Control Frame_tree;     // record-tree options
  Control Frame_play;     // play panel below the board
  Control Frame_tool;     // tool panel beside the full-screen board
  Control Frame_bsb;      // promotion panel
  Control Frame_bfqz;     // set-up panel
  Control Frame_BJPD;     // marks panel
  Control text_xhs;       // side-to-move indicator
  Control Text_wbjj;      // check indicator "红色 王被将军"
  Control text_ffff;      // game-end box
  Control Text_selxy;     // selected square
  // Menus
  Control MENU_FILE;
  Control menu_set;
  Control menu_help;
  Control MENU_FIRST, MENU_syfck, MENU_PRI, MENU_PASS, MENU_sss, MENU_888;
  Control menu_set_qpdx_xiao, menu_set_qpdx_da, menu_set_qpdx_all, menu_set_qpdx_alltuic;
  Control menu_set_qzfa_mr, menu_set_qzfa_2t;
};

}  // namespace pawnkin
