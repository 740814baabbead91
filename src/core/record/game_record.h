// The one game record of the main window: an array of node slots addressed by
// stable slot numbers (slot 1 is the root, slot 0 a scratch slot for readers).
#pragma once

#include <string>
#include <vector>

#include "rules/position.h"

namespace pawnkin {

constexpr i16 kNoRecord = -3;

struct RecordNode {
  std::string Label;       // display text of the move; not stored in files
  std::string MC;          // node name, "（name）" or empty
  i16 FF = 0;              // parent slot; at the root the root's side to move
  std::string ZZ;          // children as "2,7,12,"
  std::string SM;          // comment (rich text)
  std::string MOV;         // move text; at the root the en-passant text
  std::string MOV2;        // SAN of a PGN move; at the root the castling text
  std::string QIP;         // position key after the move
  std::string BJ;          // marked squares
  std::string ImportText;  // working text while a PGN game is read
  i16 Level = 0;           // depth, root = 1
  i16 TreeSlot = 0;        // item number in the record tree view
  i16 Visited = 0;

  bool is_free() const { return MOV.empty() && MOV2.empty(); }
};

struct GameRecord {
  std::vector<RecordNode> slots = std::vector<RecordNode>(501);  // 0..NodeCapacity
  i16 NodeCount = kNoRecord;
  i16 NodeCapacity = 500;
  i16 CurrentNode = 0;
  bool Modified = false;
  std::string RecordFileName;

  RecordNode& node(int slot) { return slots[std::size_t(slot)]; }
  const RecordNode& node(int slot) const { return slots[std::size_t(slot)]; }
  bool valid_slot(int slot) const { return slot >= 1 && slot <= NodeCount && slot < int(slots.size()); }
};

// The children of a child-list text ("2,7,12,") in order; non-numbers are skipped.
std::vector<int> parse_child_list(const std::string& zz);

// The move texts on the path from the root (exclusive) down to `node`, in order
// from the root; at most `limit` of them. Stops safely on a loop or a bad parent.
std::vector<std::string> moves_from_root(const GameRecord& r, int node, int limit = 500);

}  // namespace pawnkin
