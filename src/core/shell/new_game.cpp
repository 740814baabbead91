/*
 * Lays out the initial position as a fresh record and shows it, and writes a record as text for
 * tests. start_new_game sets up the board, builds the record from it, marks it unchanged, tells
 * d.record it is an own record and hands it to the navigator.
 */
#include "shell/new_game.h"

#include "shell/daro.h"

namespace pawnkin {

void start_new_game(Daro& d) {
  baizi_ALL(d.pos, 1);
  d.pos.SideToMove = kWhite;
  d.pos.EnPassantX = d.pos.EnPassantY = 0;
  d.pos.CastleFlags = {1, 1, 1, 1};
  // The position is complete, side, en passant and castling included, before jlbz_XX reads it for
  // the record's root.
  new_record(d.rec, jlbz_XX(d.pos), kWhite);
  // Nothing has been played yet: closing the program asks nothing.
  d.rec.Modified = false;
  d.record.record_replaced(kSourceOwn);
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.nav.cmdTP_PALY_tree(0);
}

bool start_new_game_if_empty(Daro& d) {
  // Any node at all counts as a loaded record; only a NodeCount of 0 lays out a new one.
  if (d.rec.NodeCount >= 1) return false;
  start_new_game(d);
  return true;
}

std::string record_dump(const GameRecord& r) {
  std::string out = "record " + std::to_string(r.NodeCount) + " " + std::to_string(r.CurrentNode) +
                    " " + (r.Modified ? "1" : "0") + " " +
                    (r.RecordFileName.empty() ? "-" : r.RecordFileName) + "\n";
  // Bounded by both NodeCount and the slot storage; slot 1 is the root and is written even when
  // marked free, with parent 0.
  for (int slot = 1; slot <= r.NodeCount && slot < int(r.slots.size()); ++slot) {
    const RecordNode& n = r.node(slot);
    if (slot > 1 && n.is_free()) continue;
    out += "node " + std::to_string(slot) + " " + std::to_string(slot == 1 ? 0 : n.FF) + " " +
           (n.MOV.empty() ? std::string("-") : n.MOV) + " " +
           (n.QIP.empty() ? std::string("-") : n.QIP) + "\n";
  }
  return out;
}

}  // namespace pawnkin
