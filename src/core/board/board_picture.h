// The board picture as a display list: what is drawn now (squares, piece
// pictures, dots with labels, coordinate texts), rendered to a QImage on demand.
#pragma once

#include <string>
#include <vector>

#include "shell/controls.h"

namespace pawnkin {

struct DrawItem {
  enum Kind { Clear, Box, Image, Dot, Text } kind = Box;
  int x = 0, y = 0, w = 0, h = 0;  // box / image rectangle; dot centre (x, y) and radius w
  ColorRef fill = 0;
  ColorRef line = 0;
  std::string image;  // file path of a piece picture
  std::string text;   // label or coordinate text
  int textX = 0, textY = 0;
};

struct BoardPicture {
  int CellSize = 60;
  std::vector<DrawItem> items;
  int size() const { return CellSize * 9; }
};

}  // namespace pawnkin
