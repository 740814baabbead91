// The main window's layout around the board: the board's size for the small,
// large and full-screen boards, and where the panels beside and below it go.
// Pure arithmetic over the control states and the screen size; BoardView's
// size commands (d.board.set_QPdx and the "棋盘大小" menu) call it.
#pragma once

#include "shell/controls.h"

namespace pawnkin {

// Window units: the layout's fixed numbers are given in twips. At 96 dpi a
// pixel is 15 twips, and the screen measures screen_width() x 15 by
// screen_height() x 15 twips, so every fixed offset becomes round(twips / 15)
// pixels and every fraction of the screen is taken of its pixel size.
constexpr int kTwipsPerPixel = 15;
constexpr int twips(int tw) {
  return (tw + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
// The play panel's height for its three rows, in pixels.
constexpr int kPlayPanelMinHeight = 110;

// Cell size for a board picture of `height` pixels: round(height / 9), at least 1.
int cell_for(int height);

// Lays out the main window on a screen of the given pixel size for the small
// (0) or large (1) board: the window, the board picture, the course-tree
// frame, the text pane, the play panel (small board only) and the panels that
// share their places. Returns the board's cell size.
int layout_main_window(Controls& c, int screenWidth, int screenHeight, int size);

// Lays out the full-screen board: the window covers the screen, the board sits
// in its middle with the tool panel to its right, the other panels hidden.
// Returns the board's cell size.
int layout_full_screen(Controls& c, int screenWidth, int screenHeight);

// Shows or hides the menu bar's entries and the one-key menus.
void show_menu_bar(Controls& c, bool visible);

// Ticks the size menu's entry of size 0 (small), 1 (large) or 2 (full screen).
void set_size_checks(Controls& c, int size);

}  // namespace pawnkin
