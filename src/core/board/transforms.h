// The eight board transforms ("棋盘八变换"): the board can be shown mirrored,
// turned or with the colours exchanged. Only the drawing and the mapping of
// clicks change; the position, the record and every rule keep working on the
// untransformed board. A geometric transform (TransformMode other than 0)
// closes the edit gate; the colours-only transform does not.
//
// The transform state itself (d.board.TransformMode and d.board.ColourSwap)
// lives with the board view, which applies it when drawing.
#pragma once

#include <string>

#include "rules/position.h"

namespace pawnkin {

class Daro;

// bbb_HHH: map a square between screen and board for the view transform, in
// place. Mode 1 gives (x, 9 - y), 2 (9 - x, y), 3 (9 - x, 9 - y), 4 (y, x); any
// other mode leaves the square as it is. Each mapping is its own inverse, so the
// same call maps a clicked screen square back to its board square.
void bbb_HHH(int mode, int& x, int& y);

// Where board square (x, y) is shown under `mode`, and which board square the
// square shown at (x, y) is. The two are the same mapping, named for the
// direction the caller means.
struct MappedSquare {
  int x = 0, y = 0;
  bool operator==(const MappedSquare&) const = default;
};
MappedSquare shown_square(int mode, int x, int y);
MappedSquare board_square(int mode, int x, int y);

// The transform menu's entries 0..8.
constexpr int kTransformEntries = 9;

// What an entry selects: the geometric part (index for 0..4, 0 for 5, index - 4
// for 6..8) and whether the colours are swapped (5..8). Any other index gives
// the untransformed board.
struct TransformChoice {
  i16 mode = 0;
  bool colourSwap = false;
  bool operator==(const TransformChoice&) const = default;
};
TransformChoice transform_choice(int index);

// The entry's caption ("0 不变" .. "8 黑白次对角变换"); "" outside 0..8.
std::string transform_caption(int index);

// Whether any pawn stands on the live board.
bool board_has_pawn(const Position& p);

// Why an entry cannot be chosen on this position ("" when it can): the (y, x)
// transform turns pawns sideways and is refused while a pawn is on the board.
std::string transform_refusal(int index, const Position& p);

// The warning shown after choosing an entry ("" for none): colours only turns
// the comments' White and Black around; a left-right mirror or a half turn
// can make castling look wrong.
std::string transform_warning(int index);

class BoardTransforms {
 public:
  explicit BoardTransforms(Daro& d);

  // show_qpbh_menu: with -1 set up the menu (captions, entry 0 checked) and
  // reset to the untransformed board; with 0..8 select that transform: refuse
  // it with a message, or set it, tick its entry, warn where needed and show
  // the current node again through the new mapping. Other indexes do nothing.
  void show_qpbh_menu(int index);

  // pop_menu_dcbh0_Click: a transform menu entry was chosen.
  void pop_menu_dcbh0_Click(int index) { show_qpbh_menu(index); }

  // CMD_BH_Click: the button CMD_BH and the one-key menu " 8 " (MENU_888):
  // with a record loaded pop up the transform menu, else start placing pieces.
  void CMD_BH_Click();

  // The board pop-up's submenu "2 棋盘八变换" and the stand-alone transform menu
  // that CMD_BH pops up.
  void add_board_menu_entries();

 private:
  Daro& d;
};

}  // namespace pawnkin
