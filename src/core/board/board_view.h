// The board view: drawing the board into the display list (d.pic), the piece
// pictures and their schemes, the view transform's square mapping, the board
// size commands (their layout arithmetic is in board/board_layout.h), and
// saving the board as a picture.
//
// Pure helpers (square mapping, square colour, picture choice, point to
// square) are free functions; the procedures that change the main window's
// state live in BoardView (d.board).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "board/board_picture.h"
#include "board/palette.h"
#include "board/transforms.h"
#include "rules/position.h"
#include "shell/controls.h"

// Qt's headers stay out of this header: the context includes it, and Qt's
// keyword macros would clash with plain names there.
class QImage;

namespace pawnkin {

class Daro;
class BoardPainter;

// Where print_yuan_font puts a dot's label, r being the dot's radius: its
// top-left corner at the centre moved left and up by the given parts of r.
enum class LabelAt {
  Centre = 0,     // the dot's centre itself
  Above = 1,      // 0.3r left, 0.8r up
  UpperLeft = 2,  // 0.7r left, 0.7r up
};

// What SHOW_JB draws the board from.
enum class Layer1 {
  Keep = 0,      // layer 1 as it is
  FromNode = 1,  // layer 1 rebuilt from the node's position key first
};

// Piece schemes.
constexpr int kSchemeDefault = 0;  // "默认方案": square-coloured bitmaps for every piece
constexpr int kSchemeSecond = 1;   // "第2方案": friendly pictures for kings and queens

// The view transform's square mapping, bbb_HHH, is in board/transforms.h.

// The file name (below SystemDataDir) of the picture for a piece of `colour`
// (1 White, 2 Black) on a light or dark square in the given scheme; "" when
// colour or piece is not a real one.
std::string piece_picture_name(int colour, int piece, bool squareLight, int scheme);

// The screen square under a point of the board picture with the given cell
// size: x := floor((px - c/2)/c) + 1, y := 9 - (floor((py - c/2)/c) + 1), where a
// point exactly on a grid line belongs to the cell above or left of it. Values
// 0 or 9 are the margin; points outside the picture give -1 or 10.
struct ScreenSquare {
  int x = 0, y = 0;
  bool on_board() const { return pawnkin::on_board(x, y); }
};
ScreenSquare square_at(int cellSize, double px, double py);

// The pictures of the set-up panel (filled at start-up by bfqz_xsqz): full
// paths, indexed [colour 1..2][piece 1..6], and the two tool pictures.
struct SetupPanelPictures {
  std::array<std::array<std::string, 7>, 3> piece{};
  std::string remove;  // "删除棋子.bmp"
  std::string invert;  // "棋子反色.bmp"
};

class BoardView {
 public:
  explicit BoardView(Daro& d);
  ~BoardView();
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // View state.
  i16 TransformMode = 0;    // 0..4, see bbb_HHH
  bool ColourSwap = false;  // draw White's pieces with Black's pictures and back
  i16 PieceScheme = kSchemeDefault;
  i16 FullScreenPlay = 0;          // 1 while the board plays full screen
  bool IndicatorInverted = false;  // side-to-move indicator shows the two colours swapped
  SetupPanelPictures setupPictures;

  // The current cell size (d.pic.CellSize).
  int CellSize() const;

  // --- drawing into the display list ---
  // show_newboard: clear the picture and draw the empty board with its coordinates.
  void show_newboard();
  // PLAY_bb: draw one board square (x, y in 1..8): empty when colour and piece are
  // 0, else the chosen piece picture; honours the colour swap and the transform.
  void PLAY_bb(int x, int y, int colour, int piece);
  // print_yuan_font: a dot of `colour` at the square's centre, radius
  // round(CellSize * 0.15), with an optional black label placed at `at`.
  // Squares outside 1..8 are skipped.
  void print_yuan_font(int x, int y, ColorRef colour, const std::string& text, LabelAt at);
  // SHOW_JB: show a record node's position: with Layer1::FromNode, rebuild layer 1
  // from the node's key (the root with an empty key shows the initial position;
  // another node with an empty key leaves the board); then redraw the whole board.
  void SHOW_JB(int node, Layer1 from);
  // Redraw the whole board from layer 1 (empty board, then every piece).
  void redraw();
  // show_ts_hb: paint the side-to-move indicator text_xhs for side 1 or 2.
  void show_ts_hb(int side);
  // bfqz_xsqz: choose the pictures of the set-up panel (light-square pictures
  // of the twelve pieces, the delete and invert tools).
  void bfqz_xsqz();

  // --- sizes and layout ---
  // set_QPdx: lay out the main window for the small (0) or large (1) board.
  void set_QPdx(int size);
  // show_menu: show or hide the menu bar entries and the one-key menus.
  void show_menu(bool visible);
  // Menu "小盘", "大盘", "全屏", "全屏播放"/"退出全屏".
  void menu_set_qpdx_xiao_Click();
  void menu_set_qpdx_da_Click();
  void menu_set_qpdx_all_Click();
  void menu_set_qpdx_alltuic_Click();
  // Menu "默认方案" and "第2方案": choose the piece scheme and redraw.
  void menu_set_qzfa_mr_Click();
  void menu_set_qzfa_2t_Click();
  void set_piece_scheme(int scheme);
  // Menu "另存为BMP图片": ask for a file name and write the board picture as BMP.
  void MENU_FILE_saveasbmp_Click();

  // --- for the board widget ---
  // The board picture rendered now (cached until the display list changes).
  QImage image();
  // Screen square under a point of the picture, at the current cell size.
  ScreenSquare square_at(double px, double py) const;

  // Hooks that later subsystems take over:
  // Shows the current record node again after a size or scheme change
  // (show_nod); without a record or during set-up it redraws the live position.
  void redisplay_current_node();
  // Enters the record editing state after "全屏播放"/"退出全屏"; the edit-mode
  // subsystem fills this in.
  void enter_record_editing();

 private:
  void push(DrawItem item);
  // Drop what lies wholly inside a square about to be painted over.
  void cover_square(int left, int top, int size);
  void set_cell_size(int cell);

  Daro& d;
  std::unique_ptr<BoardPainter> painter_;
  std::unique_ptr<QImage> image_;
  unsigned imageRevision_ = ~0u;
  int imageCell_ = -1;
};

}  // namespace pawnkin
