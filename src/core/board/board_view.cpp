/*
 * Turns the board state into a display list in d.pic and renders it on demand, and handles the
 * board-size, piece-scheme and save-as-BMP commands. Drawing calls add DrawItems through push,
 * which bumps the picture's revision. image() compares that revision and the cell size with those
 * of its cached QImage to decide when to render again. PLAY_bb and print_yuan_font first map board
 * squares to screen squares through bbb_HHH. Size and scheme changes end in
 * redisplay_current_node, so the board is drawn again at the new settings.
 */
#include "board/board_view.h"

// The context before any Qt header: Qt's keyword macros (slots, ...) clash
// with plain names in it.
#include "shell/daro.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "board/board_layout.h"
#include "board/board_painter.h"
#include "shell/file_helpers.h"
#include "shell/language.h"

namespace pawnkin {

// ---------------------------------------------------------------------------
// Pure helpers

std::string piece_picture_name(int colour, int piece, bool squareLight, int scheme) {
  // Indexed by piece code; slot 0 is unused, because the range check below only allows
  // kKing..kPawn.
  static const char* const kPieceNames[7] = {"", "王", "后", "车", "马", "象", "兵"};
  if ((colour != kWhite && colour != kBlack) || piece < kKing || piece > kPawn) return {};
  // In the second scheme, kings and queens use one picture per colour whatever the square colour,
  // so squareLight is ignored for them.
  if (scheme == kSchemeSecond && (piece == kKing || piece == kQueen)) {
    if (colour == kWhite) return piece == kKing ? "atm.JPG" : "myy.JPG";
    return piece == kKing ? "htl.JPG" : "htll.JPG";
  }
  // Other pictures are named colour part + square part + piece name + ".bmp", giving one file per
  // colour, square colour and piece.
  std::string name = colour == kWhite ? "白棋" : "黑棋";
  name += squareLight ? "白格" : "黑格";
  name += kPieceNames[piece];
  name += ".bmp";
  return name;
}

// Worked case at cell size 60: (91, 451) gives x = ceil(61/60) = 2 and y = 9 - ceil(421/60) = 9 -
// 8 = 1, which is b1. A zero or negative cell size, or a NaN or infinite coordinate, gives (-1,
// -1).
ScreenSquare square_at(int cellSize, double px, double py) {
  if (cellSize <= 0 || !std::isfinite(px) || !std::isfinite(py)) return {-1, -1};
  const double c = cellSize;
  // floor((v - c/2) / c) + 1 inside the cells; a point exactly on a grid line
  // counts to the cell above or left of it, so (30, 30) at cell size 60 is
  // margin and (60, 510) is a1. Far-away points are held just outside the
  // margin so they never overflow.
  const auto step = [c](double v) {
    // The clamp is done in double, before the conversion to int, so a huge coordinate cannot
    // overflow the int.
    return int(std::clamp(std::ceil((v - c / 2) / c), -1.0, 10.0));
  };
  ScreenSquare s;
  s.x = step(px);
  s.y = std::clamp(9 - step(py), -1, 10);
  return s;
}

// ---------------------------------------------------------------------------
// BoardView

BoardView::BoardView(Daro& dd)
    : d(dd), painter_(std::make_unique<BoardPainter>()), image_(std::make_unique<QImage>()) {
  // Sets the size and scheme menu captions and the starting scheme checks. It then fills the
  // set-up panel pictures, which needs d.paths to be ready.
  Controls& c = d.ctl;
  c.menu_set_qpdx.text = "棋盘大小";
  c.menu_set_qpdx_xiao.text = "小盘";
  c.menu_set_qpdx_da.text = "大盘";
  c.menu_set_qpdx_all.text = "全屏";
  c.menu_set_qpdx_alltuic.text = "全屏播放";
  c.menu_set_qzfa_mr.text = "默认方案";
  c.menu_set_qzfa_2t.text = "第2方案";
  c.menu_set_qzfa_mr.checked = true;
  c.menu_set_qzfa_2t.checked = false;
  c.MENU_FILE_saveasbmp.text = "另存为BMP图片";
  bfqz_xsqz();
}

BoardView::~BoardView() = default;

int BoardView::CellSize() const {
  return d.pic.CellSize;
}

// Every append bumps the revision, so the next image() call renders again.
void BoardView::push(DrawItem item) {
  d.pic.items.push_back(std::move(item));
  ++d.pic.revision;
}

// Keeps the list from growing when one square is painted over and over. Only items wholly inside
// the square are dropped, so the frame and centred coordinate texts stay. At cell 60, square a1
// spans 30..90 by 450..510, and its dot at (60, 480) with radius 9 lies inside and is removed.
void BoardView::cover_square(int left, int top, int size) {
  const int right = left + size, bottom = top + size;
  const auto inside = [&](int x0, int y0, int x1, int y1) {
    return x0 >= left && y0 >= top && x1 <= right && y1 <= bottom;
  };
  auto& items = d.pic.items;
  items.erase(
      std::remove_if(items.begin(), items.end(),
                     [&](const DrawItem& it) {
                       switch (it.kind) {
                         case DrawItem::Box:
                         case DrawItem::Image:
                           return inside(it.x, it.y, it.x + it.w, it.y + it.h);
                         case DrawItem::Dot:
                           return inside(it.x - it.w, it.y - it.w, it.x + it.w, it.y + it.w);
                         case DrawItem::Text:
                           // A positioned label is judged by its anchor point only; centred texts
                           // are never dropped.
                           return !it.centred && inside(it.textX, it.textY, it.textX, it.textY);
                         default:
                           return false;
                       }
                     }),
      items.end());
}

void BoardView::show_newboard() {
  const int c = CellSize();
  // The Clear item pushed next also resets whatever the painter has drawn so far.
  d.pic.items.clear();
  DrawItem clear;
  clear.kind = DrawItem::Clear;
  clear.fill = kMarginColour;
  push(clear);

  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      DrawItem box;
      box.kind = DrawItem::Box;
      box.x = (x - 1) * c + c / 2;
      // Rank 8 is drawn at the top: y = 8 gives a top edge of c/2.
      box.y = (8 - y) * c + c / 2;
      box.w = box.h = c;
      box.fill = box.line = square_is_light(x, y) ? kLightSquare : kDarkSquare;
      push(box);
    }
  }
  // A thin black frame just outside the 64 squares.
  DrawItem frame;
  frame.kind = DrawItem::Box;
  frame.filled = false;
  frame.line = kOutline;
  // Starts one pixel before the squares and is 8c + 2 wide, so it shows one pixel outside them on
  // every side.
  frame.x = frame.y = c / 2 - 1;
  frame.w = frame.h = 8 * c + 2;
  push(frame);

  // Coordinates, centred in the margin: letters above and below each column,
  // numbers beside each row. They are not turned with the view transform.
  const int half = c / 2;
  // The text is 30% of the cell and at least 8 px; cell 60 gives 18.
  const int fontPx = std::max(8, int(std::lround(c * 0.3)));
  const auto label = [&](int x, int y, int w, int h, std::string text) {
    DrawItem t;
    t.kind = DrawItem::Text;
    t.x = x, t.y = y, t.w = w, t.h = h;
    t.line = kOutline;
    t.text = std::move(text);
    t.fontPx = fontPx;
    t.bold = true;
    t.centred = true;
    push(t);
  };
  for (int col = 1; col <= 8; ++col) {
    // char(96 + col) gives 'a' to 'h'.
    const std::string letter(1, char(96 + col));
    const int left = (col - 1) * c + half;
    label(left, 0, c, half, letter);
    // The far margin is 9c - (8c + half) high, which is one pixel more than half when c is odd (c
    // = 61 gives 31).
    label(left, 8 * c + half, c, 9 * c - (8 * c + half), letter);
  }
  for (int row = 1; row <= 8; ++row) {
    // Screen row 1 is the top, so it is labelled "8".
    const std::string number = std::to_string(9 - row);
    const int top = (row - 1) * c + half;
    label(0, top, half, c, number);
    label(8 * c + half, top, 9 * c - (8 * c + half), c, number);
  }
}

void BoardView::PLAY_bb(int x, int y, int colour, int piece) {
  // The range is checked on board coordinates, before the transform turns them into screen
  // coordinates.
  if (x < 1 || x > 8 || y < 1 || y > 8) return;
  // Only real colours are swapped; 0 stays 0, so an empty square stays empty.
  if (ColourSwap && (colour == kWhite || colour == kBlack)) colour = opponent(i16(colour));
  bbb_HHH(TransformMode, x, y);
  const int c = CellSize();
  const int left = (x - 1) * c + c / 2, top = (8 - y) * c + c / 2;
  const bool light = square_is_light(x, y);
  // Removes what was drawn on this square before. The new box then goes under the piece picture,
  // because later items paint over earlier ones.
  cover_square(left, top, c);

  DrawItem box;
  box.kind = DrawItem::Box;
  box.x = left, box.y = top, box.w = box.h = c;
  box.fill = box.line = light ? kLightSquare : kDarkSquare;
  push(box);

  // An unknown colour or piece code shows as the empty square.
  const std::string name = piece_picture_name(colour, piece, light, PieceScheme);
  if (name.empty()) return;
  DrawItem img;
  img.kind = DrawItem::Image;
  img.x = left, img.y = top, img.w = img.h = c;
  img.image = d.paths.sys(name);
  push(img);
}

void BoardView::print_yuan_font(int x, int y, ColorRef colour, const std::string& text,
                                LabelAt at) {
  if (x < 1 || x > 8 || y < 1 || y > 8) return;
  bbb_HHH(TransformMode, x, y);
  const int c = CellSize();
  // The radius is 15% of the cell, so cell 60 gives 9.
  const int r = int(std::lround(c * 0.15));
  DrawItem dot;
  dot.kind = DrawItem::Dot;
  // c·x and (9 - y)·c are the centre of the screen square: left (x-1)c + c/2 plus half a cell.
  dot.x = c * x;
  dot.y = (9 - y) * c;
  dot.w = dot.h = r;
  dot.fill = dot.line = colour;
  if (!text.empty()) {
    double a = 0, b = 0;
    if (at == LabelAt::Above)
      a = 0.3, b = 0.8;
    else if (at == LabelAt::UpperLeft)
      a = 0.7, b = 0.7;
    dot.text = text;
    // With Above and r = 9 at (60, 480), the label corner is round(57.3) = 57 by round(472.8) =
    // 473. LabelAt::Centre keeps a = b = 0.
    dot.textX = int(std::lround(dot.x - r * a));
    dot.textY = int(std::lround(dot.y - r * b));
  }
  push(dot);
}

void BoardView::redraw() {
  // Starts from an empty list, so the dots and labels from before are gone after a redraw.
  show_newboard();
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const SquareContent& s = d.pos.live(x, y);
      if (s.colour != 0 && s.piece != 0) PLAY_bb(x, y, s.colour, s.piece);
    }
}

void BoardView::SHOW_JB(int node, Layer1 from) {
  if (from == Layer1::FromNode) {
    // A node that is not a valid slot is treated as having an empty key.
    const bool known = d.rec.valid_slot(node);
    const std::string key = known ? d.rec.node(node).QIP : std::string();
    if (node == 1 && key.empty())
      baizi_ALL(d.pos, 1);
    else if (!key.empty())
      apply_position_key(d.pos, key);
  }
  redraw();
}

void BoardView::show_ts_hb(int side) {
  ColorRef first = kSystemWindowColour, second = kColourBlack;
  // Normally White gets the window colour and Black gets black; inverted, the two are exchanged.
  // Any other side leaves the indicator as it was.
  if (IndicatorInverted) std::swap(first, second);
  if (side == kWhite)
    d.ctl.text_xhs.back = first;
  else if (side == kBlack)
    d.ctl.text_xhs.back = second;
}

void BoardView::bfqz_xsqz() {
  // The loops assume kWhite and kBlack are consecutive and index the array directly by colour and
  // piece code. They use the light-square pictures of the default scheme.
  for (int colour = kWhite; colour <= kBlack; ++colour)
    for (int piece = kKing; piece <= kPawn; ++piece)
      setupPictures.piece[colour][piece] =
          d.paths.sys(piece_picture_name(colour, piece, true, kSchemeDefault));
  setupPictures.remove = d.paths.sys("删除棋子.bmp");
  setupPictures.invert = d.paths.sys("棋子反色.bmp");
}

// ---------------------------------------------------------------------------
// Sizes (the layout itself is in board_layout.cpp)

void BoardView::show_menu(bool visible) {
  show_menu_bar(d.ctl, visible);
}

void BoardView::set_cell_size(int cell) {
  // The revision is bumped here as well, so a change in size alone makes the cached image stale.
  d.pic.CellSize = cell;
  ++d.pic.revision;
}

void BoardView::set_QPdx(int size) {
  size = size == 1 ? 1 : 0;  // a stored setting out of range means the small board
  Controls& c = d.ctl;
  show_menu(true);
  c.Frame_tool.visible = false;
  FullScreenPlay = 0;
  d.set.BoardSize = i16(size);
  // The layout function returns the cell size that fits the screen for this board size.
  set_cell_size(layout_main_window(c, d.ui.screen_width(), d.ui.screen_height(), size));
  set_size_checks(c, size);
  c.menu_set_qpdx_alltuic.text = "全屏播放";
  // Called last, so the board is drawn again at the new cell size.
  redisplay_current_node();
}

void BoardView::menu_set_qpdx_xiao_Click() {
  set_QPdx(0);
}

void BoardView::menu_set_qpdx_da_Click() {
  d.ui.message("大盘和全屏某些功能将不正常！");
  set_QPdx(1);
}

void BoardView::menu_set_qpdx_all_Click() {
  d.ui.message("大盘和全屏某些功能将不正常！");
  Controls& c = d.ctl;
  FullScreenPlay = 1;
  c.menu_set_qpdx_alltuic.text = "退出全屏";
  show_menu(false);
  // Full screen passes 2 to the size checks, next to 0 and 1 for the small and large boards.
  set_cell_size(layout_full_screen(c, d.ui.screen_width(), d.ui.screen_height()));
  set_size_checks(c, 2);

  redisplay_current_node();
  c.Frame_bfqz.visible = false;
  c.Frame_BJPD.visible = false;
}

void BoardView::menu_set_qpdx_alltuic_Click() {
  // Leaving full-screen play always goes back to the small board, not to the size used before.
  if (FullScreenPlay == 0)
    menu_set_qpdx_all_Click();
  else
    menu_set_qpdx_xiao_Click();
  // Runs after either branch.
  enter_record_editing();
}

void BoardView::set_piece_scheme(int scheme) {
  // Any value other than the second scheme falls back to the default, and the two menu checks
  // follow the stored value.
  PieceScheme = i16(scheme == kSchemeSecond ? kSchemeSecond : kSchemeDefault);
  d.ctl.menu_set_qzfa_mr.checked = PieceScheme == kSchemeDefault;
  d.ctl.menu_set_qzfa_2t.checked = PieceScheme == kSchemeSecond;
  redisplay_current_node();
}

void BoardView::menu_set_qzfa_mr_Click() {
  set_piece_scheme(kSchemeDefault);
}
void BoardView::menu_set_qzfa_2t_Click() {
  set_piece_scheme(kSchemeSecond);
}

void BoardView::MENU_FILE_saveasbmp_Click() {
  FileDialogRequest req;
  req.title = "保存为图片文件名称 ";
  req.initialDir = QDir::currentPath().toStdString();
  req.filter = "bmp*.bmp|*.bmp;";
  req.defaultExt = "bmp";
  req.filterIndex = 2;
  std::string path = d.ui.save_file(req);
  if (path.empty()) return;
  // The default extension, as the dialog would add it, for a bare name.
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) path += ".bmp";
  // The file dialog does not ask about replacing a file; the program asks, once.
  if (file_exists(path) == 1 &&
      d.ui.message(kReplaceFileQuestion, MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  // On failure the user is told the path, and nothing else changes.
  if (!painter_->save_bmp(d.pic, path))
    d.ui.message(tr_args("图片文件无法写入：%1", {path}), MsgButtons::Ok, MsgIcon::Exclamation);
}

// ---------------------------------------------------------------------------
// For the board widget, and the hooks

QImage BoardView::image() {
  // imageRevision_ starts at ~0u and imageCell_ at -1, so the first call renders. After that,
  // rendering happens only when the list or the cell size has changed.
  if (image_->isNull() || imageRevision_ != d.pic.revision || imageCell_ != d.pic.CellSize) {
    *image_ = painter_->render(d.pic);
    imageRevision_ = d.pic.revision;
    imageCell_ = d.pic.CellSize;
  }
  // Returned by value; QImage shares its pixel data implicitly, so the copy is cheap.
  return *image_;
}

ScreenSquare BoardView::square_at(double px, double py) const {
  return pawnkin::square_at(d.pic.CellSize, px, py);
}

void BoardView::redisplay_current_node() {
  // With a record the current node is shown again (markers, dots, hints);
  // without one, or while pieces are being placed, the live board is redrawn.
  if (d.rec.NodeCount >= 1 && !d.mode.SetupActive)
    d.nav.show_nod(d.rec.CurrentNode);
  else
    SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
}

void BoardView::enter_record_editing() {
  d.gate.pop_menu_edit_qipu_Click();
}

}  // namespace pawnkin
