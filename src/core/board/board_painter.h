// The board painter: renders a display list (BoardPicture) into a QImage.
// Pure apart from reading the piece picture files, which it keeps in a small
// cache keyed by path (a changed or replaced file is read again).
#pragma once

#include <QImage>
#include <string>
#include <unordered_map>

#include "board/board_picture.h"

namespace pawnkin {

class BoardPainter {
 public:
  // The picture, 9 x CellSize pixels square, with every item of the list painted
  // in order. A piece picture that cannot be read paints nothing.
  QImage render(const BoardPicture& pic);
  // Render and write the picture as a Windows bitmap; the file is written
  // whole or not at all. False when it cannot be written.
  bool save_bmp(const BoardPicture& pic, const std::string& path);

 private:
  struct Cached {
    QImage image;
    qint64 stamp = 0;  // file's last change, to notice a replaced file
    qint64 bytes = 0;
  };
  const QImage* picture(const std::string& path);
  std::unordered_map<std::string, Cached> cache_;
};

// Default text height for labels and coordinates at a cell size.
int default_font_px(int cellSize);

}  // namespace pawnkin
