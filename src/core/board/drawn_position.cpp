/*
 * Reads back, from the display list alone, which piece is drawn on each square and writes that as
 * a FEN placement in board terms. It replays the list in order, as the painter would, to find the
 * last cell-sized square or piece picture on each screen cell. It maps picture paths back to
 * pieces through every name piece_picture_name can give. The cell table is then read through the
 * view transform, and the colour swap is undone.
 */
#include "board/drawn_position.h"

#include <array>
#include <map>
#include <utility>

#include "shell/daro.h"

namespace pawnkin {

std::string drawn_placement(const Daro& d) {
  const BoardPicture& pic = d.pic;
  const int c = pic.CellSize;
  // Every picture file a piece can be drawn with, back to its colour and piece.
  std::map<std::string, std::pair<int, int>> pieces;
  // Square colour and scheme both vary here, so one piece has several files. The second scheme's
  // king and queen files repeat across square colours and only write the same pair again.
  for (int colour : {kWhite, kBlack})
    for (int piece = kKing; piece <= kPawn; ++piece)
      for (bool light : {false, true})
        for (int scheme : {kSchemeDefault, kSchemeSecond})
          pieces[d.paths.sys(piece_picture_name(colour, piece, light, scheme))] = {colour, piece};

  // Screen cells (1..8, rank 1 at the bottom) as drawn.
  std::array<std::array<std::pair<int, int>, 9>, 9> cell{};
  for (const DrawItem& it : pic.items) {
    if (it.kind == DrawItem::Clear) {
      cell = {};
      continue;
    }
    // Only boxes and pictures exactly one cell in size count; the frame, dots and texts cannot
    // change a cell.
    if ((it.kind != DrawItem::Box && it.kind != DrawItem::Image) || c <= 0 || it.w != c ||
        it.h != c)
      continue;
    // The item must lie on the grid: x - c/2 is a whole number of cells. At c = 60, an item at
    // (90, 30) passes and gives x = 2, y = 8 - 0 = 8, which is b8.
    if ((it.x - c / 2) % c != 0 || (it.y - c / 2) % c != 0) continue;
    const int x = (it.x - c / 2) / c + 1, y = 8 - (it.y - c / 2) / c;
    if (x < 1 || x > 8 || y < 1 || y > 8) continue;
    if (it.kind == DrawItem::Box) {
      // A filled square paints over any piece before it, so the cell becomes empty.
      if (it.filled) cell[x][y] = {};
    } else {
      const auto found = pieces.find(it.image);
      cell[x][y] = found == pieces.end() ? std::pair<int, int>{} : found->second;
    }
  }

  static const char kLetters[] = " kqrnbp";
  std::string out;
  for (int y = 8; y >= 1; --y) {
    int empty = 0;
    for (int x = 1; x <= 8; ++x) {
      int sx = x, sy = y;
      // Looks up the screen cell where this board square is drawn, the same mapping PLAY_bb uses.
      bbb_HHH(d.board.TransformMode, sx, sy);
      auto [colour, piece] = cell[sx][sy];
      if (colour != 0 && d.board.ColourSwap) colour = opponent(i16(colour));
      if (colour == 0) {
        ++empty;
        continue;
      }
      // Writes the run of empty squares before a piece as one digit and resets the count, so a
      // white pawn alone on e gives "4P3".
      if (empty) out += char('0' + std::exchange(empty, 0));
      const char ch = kLetters[piece];
      // The letters are lower case for Black; White's are shifted to upper case.
      out += colour == kWhite ? char(ch - 'a' + 'A') : ch;
    }
    if (empty) out += char('0' + empty);
    if (y > 1) out += '/';
  }
  return out;
}

}  // namespace pawnkin
