// Control maps for teaching: which squares a side or a single piece controls,
// where a king may safely step, and how the board is divided between the two
// sides. The computations are free functions over a position; ControlMaps
// (d.maps) draws them as coloured circles on the board and reports the
// territory counts. None of them changes the live board or the record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/position.h"

namespace pawnkin {

class Daro;

struct BoardSquare {
  int x = 0, y = 0;
  bool operator==(const BoardSquare&) const = default;
};
using SquareList = std::vector<BoardSquare>;

// The playing squares marked in an attack map, x outer and y inner.
SquareList marked_squares(const AttackMap& a);

// The squares `side` controls on the live board: layer 1 is copied to layer 2
// and the side's attack map (kings included) is left behind. Squares held by
// the side's own pieces count when another of its pieces defends them.
SquareList side_control(Position& p, i16 side);

// The squares controlled by the piece standing on (x, y) of the live board
// (js_dbkzd, the king's neighbours included). Empty, with the attack map left
// untouched, when the square is off the board or holds no piece.
SquareList piece_control(Position& p, int x, int y);

// Where `side`'s king may step without being attacked: each neighbour that is
// on the board, not held by one of its own pieces and not attacked now, tried
// by moving the king there on layer 2 (its own square emptied, so a checking
// slider's line through it counts). With two kings the last one found (x
// outer, y inner) counts; with none there is no safe square. Uses layer 2 and
// the attack map as scratch.
SquareList king_safe_squares(Position& p, i16 side);

// Who controls each square in the territory map.
enum : i16 { kTerritoryNone = 0, kTerritoryWhite = 1, kTerritoryBlack = 2, kTerritoryCommon = 3 };

struct Territory {
  std::array<std::array<i16, 9>, 9> owner{};  // [x][y], 1..8
  int white = 0, black = 0, common = 0;
  int lead() const { return white - black; }
};

// The territory map ("两国势力划分图"): each square attacked by White only, by
// Black only, or by both (kings included on both sides). Leaves Black's attack
// map and layer 2 behind.
Territory territory_map(Position& p);

// The four lines of the territory report, each ended by a line break.
std::string territory_text(const Territory& t);

// The square a "e4"-style label names (file letter, rank digits); (0, 0) when
// the text names no playing square.
BoardSquare square_from_label(const std::string& text);

class ControlMaps {
 public:
  explicit ControlMaps(Daro& d) : d(d) {}

  // pop_menu_zcxs0_Click: the board pop-up's "1 显示控制点" entries: 0 shows
  // the current node normally, 1 and 2 all squares White / Black controls, 3
  // the piece on the selection, 4 and 5 the kings' space, 6 the piece on the
  // square last clicked; refused while the course tree is being edited. 7 is
  // the territory map, which is never refused.
  void pop_menu_zcxs0_Click(int index);

  // wdhd_KJ: circle the safe squares of side 1's or 2's king; "0" when there
  // is none.
  void wdhd_KJ(int side);

  // kzd_2gslhft: draw the territory map and report its counts.
  void kzd_2gslhft();

  // The demonstration toolbox's entries for these displays, matched by entry
  // text and code together. Returns false when no row matches (nothing done).
  bool toolbox_entry(const std::string& text, const std::string& code);

  // The square display 3 uses: the picked-up piece's square, else the square
  // the move leading to the current node went to; (0, 0) when neither.
  BoardSquare selection() const;

  // The board pop-up's submenu "1 显示控制点".
  void add_board_menu_entries();

 private:
  bool refused_in_course_editing();
  void show_current_node();
  void show_side(i16 side);
  void show_piece(BoardSquare s);
  Daro& d;
};

}  // namespace pawnkin
