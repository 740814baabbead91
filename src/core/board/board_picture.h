// The board picture as a display list: what is drawn now (squares, piece
// pictures, dots with labels, coordinate texts), rendered to a QImage on demand
// by the board painter (board_painter.h).
#pragma once

#include <string>
#include <vector>

#include "shell/controls.h"

namespace pawnkin {

struct DrawItem {
  // Clear: fill the whole picture with `fill`.
  // Box: rectangle (x, y, w, h) filled with `fill` when `filled`, outlined with `line`.
  // Image: the picture file `image` stretched to (x, y, w, h); a missing file draws nothing.
  // Dot: filled circle, centre (x, y), radius w, in `fill` with outline `line`;
  //      an optional black label `text` with its top-left corner at (textX, textY).
  // Text: `text` in colour `line`; centred in the box (x, y, w, h) when `centred`,
  //       else with its top-left corner at (textX, textY).
  enum Kind { Clear, Box, Image, Dot, Text } kind = Box;
  int x = 0, y = 0, w = 0, h = 0;
  ColorRef fill = 0;
  ColorRef line = 0;
  bool filled = true;
  std::string image;  // file path of a piece picture
  std::string text;   // label or coordinate text
  int textX = 0, textY = 0;
  int fontPx = 0;  // text height in pixels; 0 = the picture's default for its cell size
  bool bold = false;
  bool centred = false;
};

struct BoardPicture {
  int CellSize = 60;
  std::vector<DrawItem> items;
  int size() const { return CellSize * 9; }
  // Bumped on every change, so a viewer can tell when to repaint.
  unsigned revision = 0;
};

}  // namespace pawnkin
