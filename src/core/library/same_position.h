// Same-position search (同形同先): the nodes of the record that reach the
// current node's position with the same side to move along another move
// order (a transposition). The board's pop-up "X 查找同形同先" searches; the
// ten-entry menu menu_poptxtx, opened from the margin above the board, jumps
// between the query node (entry 0) and the nodes found.
#pragma once

#include <array>
#include <vector>

#include "record/game_record.h"
#include "shell/controls.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

// The menu has this many entries: the query node and up to nine found.
constexpr int kSamePositionEntries = 10;

// The nodes other than `q` whose position key equals q's and whose level
// differs from q's by an even number (the same side to move), in breadth-first
// order from the root, at most nine. With `withChildren` only nodes that have
// a continuation count. A node is visited once even when child lists loop.
std::vector<int> find_same_position(const GameRecord& r, int q, bool withChildren);

class SamePosition {
 public:
  explicit SamePosition(Daro& d);

  // The results: position 0 the query node, then the nodes found; 0 unused.
  int ResultCount = 0;
  std::array<int, kSamePositionEntries> Results{};

  Control pop_menu_cztxtx{.text = "X 查找同形同先"};
  std::array<Control, kSamePositionEntries> menu_poptxtx000;
  PopupMenu menu{"menu_poptxtx"};

  // pop_menu_cztxtx_Click: ask whether only nodes with continuations count,
  // search from the current node, set the captions, report what was found.
  void pop_menu_cztxtx_Click();
  // menu_poptxtx000_Click: show the node of entry `index` (0 the query node).
  void menu_poptxtx000_Click(int index);
  // Forget the results; every caption back to its empty form (a new record).
  void reset();

 private:
  Daro& d;
};

}  // namespace pawnkin
