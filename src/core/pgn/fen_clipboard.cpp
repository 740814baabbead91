/*
 * Copies the shown position to the clipboard as FEN and starts a new record from a FEN pasted off
 * the clipboard. Two entries appended to the board's pop-up menu reach both. Copying prefers the
 * shown node's FEN and falls back to the board's own state. Pasting reads and judges a scratch
 * copy of the position, so d.pos, d.rec and the set-up change only after every check has passed.
 */
#include "pgn/fen_clipboard.h"

#include "pgn/fen.h"
#include "pgn/fen_state.h"
#include "record/line_walk.h"
#include "rules/setup_check.h"
#include "shell/daro.h"

namespace pawnkin {

void FenClipboard::add_board_menu_entries() {
  Controls& c = d.ctl;
  PopupMenu& menu = d.menus.pop_menu;
  menu.entries.push_back(MenuEntry{"pop_menu_fen_sep", nullptr});
  menu.entries.push_back(
      {"pop_menu_copy_fen", &c.pop_menu_copy_fen, [this] { pop_menu_copy_fen_Click(); }});
  menu.entries.push_back(
      {"pop_menu_paste_fen", &c.pop_menu_paste_fen, [this] { pop_menu_paste_fen_Click(); }});
}

void FenClipboard::pop_menu_copy_fen_Click() {
  std::string fen;
  if (!d.mode.SetupActive && d.rec.in_use(d.rec.CurrentNode))
    fen = node_fen(d.rec, d.rec.CurrentNode);
  // node_fen returns "" when a move on the node's path cannot be played, so that case also falls
  // back to the board's state.
  if (fen.empty()) {
    Position p = d.pos;
    fen = state_fen(p, d.rules.current_line());
  }
  d.ui.set_clipboard_text(fen);
}

void FenClipboard::pop_menu_paste_fen_Click() {
  if (!d.gate.allows(kGateBoard)) return;
  if (d.file.ask_save_if_modified()) return;
  // The position is judged on a copy; the board changes only when it passes.
  Position p = d.pos;
  cls_BDsj(p, 1);
  RootState rs;
  const std::string text = d.ui.clipboard_text();
  // load_fen turns a text with no placement characters into an empty board, so a text without any
  // '/' is refused before it is read.
  if (text.find('/') == std::string::npos || !load_fen(p, text, &rs)) {
    d.ui.message(kNotFenMessage, MsgButtons::Ok);
    return;
  }
  const SetupVerdict v = setup_full_check(p);
  if (!v.ok) {
    d.ui.message(v.refusal, MsgButtons::Ok);
    return;
  }
  if (!v.reminder.empty()) d.ui.message(v.reminder, MsgButtons::Ok);
  i16 side = rs.FF == kBlack ? kBlack : kWhite;
  // For example, a FEN that gives Black the move while White stands in check ends with White to
  // move, after the message.
  if ((v.CheckedSide == kWhite || v.CheckedSide == kBlack) && v.CheckedSide != side) {
    side = v.CheckedSide;
    d.ui.message("被将军方必须先走! ", MsgButtons::Ok);
  }
  d.setup.leave_setup();
  copy_board_layer(p, 1, 4);
  d.pos = p;
  d.pos.SideToMove = side;
  d.board.show_ts_hb(side);
  new_record(d.rec, jlbz_XX(d.pos), side);
  // En passant only for the side the FEN gave the move to.
  d.rec.node(1).MOV = side == rs.FF ? rs.MOV : "00";
  d.rec.node(1).MOV2 = rs.MOV2;
  d.record.record_replaced(kSourceOwn);
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.nav.cmdTP_PALY_tree(0);
}

}  // namespace pawnkin
