/*
 * Joins the legality test to the window: current_line gives judge_move the record's line, and
 * CAN_move_ts turns the verdict into message boxes, speech or the promotion panel.
 */
#include "rules/rules.h"

#include "record/game_record.h"
#include "record/line_walk.h"
#include "shell/daro.h"

namespace pawnkin {

LineContext Rules::current_line() const {
  LineContext line;
  // An empty record gives no moves and white as the root side.
  if (d.rec.NodeCount >= 1) {
    line.moves = moves_from_root(d.rec, d.rec.CurrentNode);
    line.rootSide = d.rec.node(1).FF == kBlack ? kBlack : kWhite;
  }
  return line;
}

i16 Rules::CAN_move_ts(int x1, int y1, int x2, int y2) {
  const MoveVerdict v = judge_move(d.pos, current_line(), x1, y1, x2, y2);
  if (v.code == kMoveIllegal) {
    if (v.reason == Refusal::None || v.reason == Refusal::Silent) return 0;
    const std::string text = refusal_text(v.reason, v.castleResult, v.castleBlockReason);
    if (refusal_spoken(v.reason)) c_speak(text);
    d.ui.message(text, MsgButtons::Ok, MsgIcon::None);
    return 0;
  }
  switch (v.code) {
    case kMovePromotion:
      d.ctl.Frame_bsb.visible = true;
      break;
    case kMoveEnPassant:
      d.ui.message("capture of pawn en passant 吃过路兵！", MsgButtons::Ok, MsgIcon::Exclamation);
      break;
    case kMoveCastling:
      d.ui.message("Castling 王车易位！", MsgButtons::Ok, MsgIcon::Exclamation);
      break;
    default:
      break;
  }
  // The caller receives the kind and applies castling's rook, the en-passant removal or the
  // promotion itself.
  return v.code;
}

void Rules::c_speak(const std::string& text) {
  spoken.push_back(text);
  d.voices.c_speak(text);
}

void Rules::csh_JBXX() {
  d.rec.CurrentNode = 1;
  reset_to_root(d.rec, d.pos);
  d.board.show_ts_hb(d.pos.SideToMove);
}

}  // namespace pawnkin
