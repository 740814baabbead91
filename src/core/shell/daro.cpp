/*
 * Builds the main-window context, filling the pop-up menus from several subsystems in a fixed
 * order, and records each board press before move entry handles it.
 */
#include "shell/daro.h"

namespace pawnkin {

Daro::Daro(Ui& u, Paths p) : ui(u), paths(std::move(p)) {
  menus.add(nav.popQPTREE);
  menus.add(nav.pop_TSMOVE);
  maps.add_board_menu_entries();
  transforms.add_board_menu_entries();
  entry.add_board_menu_entries();
  edit.add_board_menu_entries();
  menus.add(paneMenu.menu_poptxt);
  fenClip.add_board_menu_entries();
}

Daro::~Daro() = default;

void Daro::Picturego_MouseDown(int button, int shift, double x, double y) {
  // count grows by one with every press while the other fields are replaced, so readers can tell a
  // new press from an old one.
  lastBoardPress = {button, shift, x, y, lastBoardPress.count + 1};
  entry.Picturego_MouseDown(button, shift, x, y);
}

}  // namespace pawnkin
