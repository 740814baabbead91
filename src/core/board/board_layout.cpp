#include "board/board_layout.h"

#include <algorithm>
#include <cmath>

namespace pawnkin {

namespace {

// Where the panels go around a board already placed in c.Picturego.
void place_panels(Controls& c, int size) {
  const int winW = c.Form_main.width, winH = c.Form_main.height;
  const Control& board = c.Picturego;
  const auto nonneg = [](int v) { return std::max(0, v); };

  Control& kcs = c.Frame_kcs;
  kcs.left = board.width + twips(300);
  kcs.top = board.top;
  kcs.width = nonneg(winW - board.width - twips(500));
  // The large board has no play panel below it: the course tree takes the upper
  // part of the right-hand column and the text pane the rest.
  kcs.height =
      nonneg(size == 0 ? board.height - twips(2000) : int(std::lround(board.height * 0.55)));

  c.TV_SGF.width = nonneg(kcs.width - twips(250));
  c.TV_SGF.height = nonneg(kcs.height - twips(400));
  for (Control* tv : {&c.TV_CMD, &c.Tv_goputree}) {
    tv->left = c.TV_SGF.left;
    tv->width = c.TV_SGF.width;
    tv->height = c.TV_SGF.height;
  }

  Control& txt = c.txt_sm;
  txt.left = kcs.left;
  txt.width = kcs.width;
  if (size == 0) {
    Control& play = c.Frame_play;
    play.top = board.height + twips(200);
    play.width = board.width;
    // The panel's three rows of boxes and buttons stay whole where the window
    // has room for them below the board (1280x720 screens and up).
    play.height = std::max(nonneg(winH - play.top - twips(700)),
                           std::min(kPlayPanelMinHeight, nonneg(winH - play.top)));
    txt.top = play.top - twips(2000);
    txt.height = play.height + twips(2000);
  } else {
    txt.top = kcs.top + kcs.height + twips(200);
    txt.height = nonneg(winH - txt.top - twips(700));
  }

  for (Control* f : {&c.Frame_bfqz, &c.Frame_BJPD}) {
    f->left = txt.left;
    f->top = txt.top;
    f->width = txt.width;
    f->height = txt.height;
  }
  c.Frame_bsb.left = board.left;
  c.Frame_bsb.top = board.top;
  c.Frame_bsb.width = board.width;
  c.Frame_tree.top = c.Tv_goputree.height + twips(300);
}

}  // namespace

int cell_for(int height) {
  return std::max(1, int(std::lround(height / 9.0)));
}

int layout_main_window(Controls& c, int screenWidth, int screenHeight, int size) {
  c.Frame_kcs.visible = true;
  c.txt_sm.visible = true;
  c.Frame_play.visible = size == 0;

  c.Form_main.width = std::max(0, screenWidth);
  c.Form_main.height = std::max(0, screenHeight - twips(500));
  c.Picturego.top = 0;
  c.Picturego.left = twips(120);
  const int bh = int(std::lround(c.Form_main.height * (size == 0 ? 0.82 : 0.93)));
  c.Picturego.height = c.Picturego.width = bh;
  place_panels(c, size);
  return cell_for(bh);
}

int layout_full_screen(Controls& c, int screenWidth, int screenHeight) {
  c.Form_main.left = 0;
  c.Form_main.top = 0;
  c.Form_main.width = std::max(0, screenWidth);
  c.Form_main.height = std::max(0, screenHeight);
  c.Frame_kcs.visible = false;
  c.txt_sm.visible = false;
  c.Frame_play.visible = false;

  // The board in the middle of the screen, the tool panel to its right.
  const int bh = int(std::lround(c.Form_main.height * 0.9));
  c.Picturego.height = c.Picturego.width = bh;
  c.Picturego.top = std::max(0, (c.Form_main.height - bh) / 2);
  c.Picturego.left = std::max(0, (c.Form_main.width - bh) / 2);
  c.Frame_bsb.left = c.Picturego.left;
  c.Frame_bsb.top = c.Picturego.top;
  c.Frame_bsb.width = c.Picturego.width;

  c.Frame_tool.visible = true;
  c.Frame_tool.left = c.Picturego.left + c.Picturego.width + twips(300);
  c.Frame_tool.top = c.Picturego.top;
  return cell_for(bh);
}

void show_menu_bar(Controls& c, bool visible) {
  for (Control* m : {&c.MENU_FILE, &c.menu_set, &c.menu_help, &c.MENU_FIRST, &c.MENU_syfck,
                     &c.MENU_PRI, &c.MENU_PASS, &c.MENU_sss, &c.MENU_888})
    m->visible = visible;
}

void set_size_checks(Controls& c, int size) {
  c.menu_set_qpdx_xiao.checked = size == 0;
  c.menu_set_qpdx_da.checked = size == 1;
  c.menu_set_qpdx_all.checked = size == 2;
}

}  // namespace pawnkin
