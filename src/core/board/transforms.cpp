/*
 * Maps squares between the board and the screen for the view transforms, turns the nine menu
 * entries into a geometric mode plus a colour swap, and decides which entries are refused or
 * warned about. BoardTransforms ties these to the menu: show_qpbh_menu checks the refusal first,
 * then stores the mode and swap in d.board, ticks exactly one entry, warns, and redraws either the
 * live board or the current record node. The constructor resets through -1, so the view starts
 * untransformed with entry 0 ticked.
 */
#include "board/transforms.h"

#include "shell/daro.h"

#include <utility>

namespace pawnkin {

// Squares run 1..8, so 9 - v stays in range: mode 3 turns (1, 2) into (8, 7), and a second call
// gives (1, 2) back.
void bbb_HHH(int mode, int& x, int& y) {
  switch (mode) {
    case 1:
      y = 9 - y;
      break;
    case 2:
      x = 9 - x;
      break;
    case 3:
      x = 9 - x;
      y = 9 - y;
      break;
    case 4:
      std::swap(x, y);
      break;
    default:
      break;
  }
}

MappedSquare shown_square(int mode, int x, int y) {
  bbb_HHH(mode, x, y);
  return {x, y};
}

MappedSquare board_square(int mode, int x, int y) {
  // Every mapping undoes itself.
  bbb_HHH(mode, x, y);
  return {x, y};
}

TransformChoice transform_choice(int index) {
  if (index < 0 || index >= kTransformEntries) return {};
  // Entry 5 is colours only, and 6..8 pair the swap with modes 2..4; for example, entry 7 gives
  // mode 3 with colours swapped.
  if (index <= 4) return {i16(index), false};
  if (index == 5) return {0, true};
  return {i16(index - 4), true};
}

std::string transform_caption(int index) {
  static const char* const kCaptions[kTransformEntries] = {
      "0 不变",     "1 上下变换",     "2 左右变换",       "3 主对角变换",    "4 次对角变换",
      "5 黑白变换", "6 黑白左右变换", "7 黑白主对角变换", "8 黑白次对角变换"};
  if (index < 0 || index >= kTransformEntries) return {};
  return kCaptions[index];
}

bool board_has_pawn(const Position& p) {
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (p.live(x, y).piece == kPawn) return true;
  return false;
}

std::string transform_refusal(int index, const Position& p) {
  if (index < 0 || index >= kTransformEntries) return {};
  // Only the geometric part is tested, so entry 8 (mode 4 with the swap) is refused too while any
  // pawn stands on the live board.
  if (transform_choice(index).mode == 4 && board_has_pawn(p)) return "局面有兵，不支持此变换模式！";
  return {};
}

std::string transform_warning(int index) {
  // Entry 5 is tested before the range check; the other warnings follow the geometric part, so
  // entries 6 and 7 warn like 2 and 3.
  if (index == 5) return "此变换模式下，将导致评论黑白颠倒！";
  if (index < 0 || index >= kTransformEntries) return {};
  const i16 mode = transform_choice(index).mode;
  if (mode == 2 || mode == 3) return "此变换模式下，可能导致王车易位异常！";
  return {};
}

// ---------------------------------------------------------------------------
// BoardTransforms

BoardTransforms::BoardTransforms(Daro& dd) : d(dd) {
  d.ctl.MENU_888.text = " 8 ";
  show_qpbh_menu(-1);
}

void BoardTransforms::show_qpbh_menu(int index) {
  Controls& c = d.ctl;
  if (index == -1) {
    for (int i = 0; i < kTransformEntries; ++i) {
      c.pop_menu_dcbh0[i].text = transform_caption(i);
      c.pop_menu_dcbh0[i].checked = i == 0;
    }
    d.board.TransformMode = 0;
    d.board.ColourSwap = false;
    return;
  }
  if (index < 0 || index >= kTransformEntries) return;

  // A refused entry returns before anything changes, so the previous mode, swap and tick stay as
  // they were.
  const std::string refusal = transform_refusal(index, d.pos);
  if (!refusal.empty()) {
    d.ui.message(refusal, MsgButtons::Ok);
    return;
  }
  const TransformChoice t = transform_choice(index);
  d.board.TransformMode = t.mode;
  d.board.ColourSwap = t.colourSwap;
  for (int i = 0; i < kTransformEntries; ++i) c.pop_menu_dcbh0[i].checked = i == index;

  const std::string warning = transform_warning(index);
  // The warning comes after the mode is stored and ticked, so the choice stands whatever the user
  // answers.
  if (!warning.empty()) d.ui.message(warning, MsgButtons::Ok);

  // Without a record the live board (pieces being placed) is what is shown.
  if (d.rec.NodeCount < 1)
    d.board.redraw();
  else
    d.nav.show_nod(d.rec.CurrentNode);
}

void BoardTransforms::CMD_BH_Click() {
  if (d.rec.NodeCount < 1) {
    d.setup.pop_menu_bfqiedit_Click(0);
    return;
  }
  d.ctl.PopupMenu = d.menus.pop_menu_dcbh.name;
}

void BoardTransforms::add_board_menu_entries() {
  Controls& c = d.ctl;
  std::vector<MenuEntry> entries;
  for (int i = 0; i < kTransformEntries; ++i) {
    // Each action captures its own index, so choosing entry i calls show_qpbh_menu(i).
    MenuEntry e{"pop_menu_dcbh0(" + std::to_string(i) + ")", &c.pop_menu_dcbh0[i]};
    e.action = [this, i] { pop_menu_dcbh0_Click(i); };
    e.checkable = true;
    entries.push_back(std::move(e));
  }
  // The entries are copied into the stand-alone menu before they are moved into the submenu;
  // swapping these two steps would leave the stand-alone menu with moved-from entries.
  d.menus.pop_menu_dcbh.entries = entries;
  MenuEntry sub{"pop_menu_dcbh", &c.pop_menu_dcbh};
  sub.children = std::move(entries);
  d.menus.pop_menu.entries.push_back(std::move(sub));
}

}  // namespace pawnkin
