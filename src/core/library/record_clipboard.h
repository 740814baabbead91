// Moving record material around inside the program, without files: the
// record clipboard (menu "棋谱复制粘贴") copies the whole record, the current
// position, or the current node with its branch, and pastes it as a new
// record, as a variation merged under the current node, or merged into the
// whole record; one of its entries saves the current position and branch as
// a record file of its own. The parking list (menu_popselqp, opened from the
// margin left of the board) keeps four records for the session, each with the
// node that was current, to be reopened later.
//
// The copy buffer is a record of its own: copying never touches the mother
// record of "棋谱合并", nor setting a mother the copied material.
#pragma once

#include <array>
#include <string>

#include "record/game_record.h"
#include "shell/controls.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

// What the clipboard holds.
enum : i16 {
  kClipEmpty = 0,
  kClipPosition = 1,        // the board's placement and side to move
  kClipPositionBranch = 2,  // a new record from the copied node on
  kClipWithAncestors = 3,   // the node's branch with the line leading to it
  kClipWholeRecord = 4,
  kClipVariation = 5  // the node's branch, to merge under a matching node
};

constexpr int kClipboardEntries = 7;
constexpr int kParkingPlaces = 4;

// The subtree of `r` at `node` as a record of its own: the node becomes the
// root (its position, with `side` to move, no en passant, castling as the
// placement allows), its descendants follow in slots numbered breadth first.
// Each node is taken once even when child lists loop.
GameRecord branch_as_record(const GameRecord& r, int node, i16 side);

// Cuts every ancestor of `node` down to the one child on the line to it; the
// node keeps its whole subtree.
void keep_line_to(GameRecord& r, int node);

struct ParkingPlace {
  int courseNode = 0;
  std::string courseFile;  // the user course tree of a linked record, else ""
  int node = 0;            // the current node when parked; 0 = empty place
  std::string recordFile;  // "" for a linked record
  GameRecord record;
};

class RecordClipboard {
 public:
  explicit RecordClipboard(Daro& d);

  GameRecord Buffer;
  i16 Kind = kClipEmpty;
  int CopyNode = 0;
  i16 CopySide = 0;

  std::array<ParkingPlace, kParkingPlaces> places;

  Control MENU_FILE_copy_paste{.text = "棋谱复制粘贴"};
  std::array<Control, kClipboardEntries> MENU_FILE_copy_paste000;
  PopupMenu menu{"MENU_FILE_copy_paste"};
  std::array<Control, kParkingPlaces> menu_popselqp_000;
  PopupMenu parking{"menu_popselqp"};

  // MENU_FILE_copy_paste000_Click: entry 0 pastes, 1 and 3..6 copy (when the
  // edit gate allows), 2 saves the position and branch as a new record.
  void MENU_FILE_copy_paste000_Click(int index);
  // FILE_saveas2: the current node and its branch become a record of their
  // own, saved through "棋谱另存为"; the window then shows it. Cancelled or
  // refused, the record stays as it was.
  void FILE_saveas2();
  // qip_HEB: merge the buffer's subtree at `a` into the record at `b` and
  // report the new nodes. Nothing is saved.
  void qip_HEB(int a, int b);
  // menu_popselqp_000_Click: park the current record at place `index`, or
  // reopen the record parked there at its node.
  void menu_popselqp_000_Click(int index);

 private:
  void paste();
  void copy(int index);
  void park(int index);
  void reopen(int index);
  Daro& d;
};

}  // namespace pawnkin
