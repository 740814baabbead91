// FEN through the clipboard: the board pop-up's "复制局面(FEN)" puts the
// shown position on the clipboard, "粘贴局面(FEN)" starts a new record from a
// FEN on the clipboard after the checks that end a set-up. node_fen is the
// one way a node's FEN is found (the tool's fen command uses it too).
#pragma once

#include <string>

#include "pgn/fen_state.h"
#include "record/game_record.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kNotFenMessage = "剪贴板里没有可用的FEN局面！";

class FenClipboard {
 public:
  explicit FenClipboard(Daro& d) : d(d) {}

  // The two entries at the end of the board's pop-up menu.
  void add_board_menu_entries();

  // pop_menu_copy_fen_Click: "复制局面(FEN)": the FEN of the node shown (of
  // the board itself while a set-up is under way or there is no record).
  void pop_menu_copy_fen_Click();

  // pop_menu_paste_fen_Click: "粘贴局面(FEN)": after the edit gate and the
  // save prompt, the clipboard's FEN is read (a text that is no FEN:
  // kNotFenMessage) and judged as the end of a set-up judges a board, with the
  // same messages; a side in check that the FEN does not give the move to gets
  // it, with "被将军方必须先走! ". Then a new record starts from the position,
  // keeping the FEN's castling rights and en-passant square. A refused
  // position leaves the board and the record as they were.
  void pop_menu_paste_fen_Click();

 private:
  Daro& d;
};

}  // namespace pawnkin
