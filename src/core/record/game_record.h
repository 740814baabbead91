// The one game record of the main window: an array of node slots addressed by
// stable slot numbers (slot 1 is the root, slot 0 a scratch slot for readers).
//
// The functions here are the raw operations on a record: allocating a slot,
// finding or adding a child, deleting a subtree, depths and levels, and the
// move texts stored in the nodes. They never talk to the user; the commands
// that use them live in record_nav.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/position.h"

namespace pawnkin {

constexpr i16 kNoRecord = -3;
constexpr int kSlotGrowth = 500;  // a new record's slots, and the step they grow by
constexpr int kMaxSlot = 32767;   // slot numbers are 16-bit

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
  GameRecord() = default;
  // A record with only slots 0..slotCount-1, for records built node by node
  // that grow as they go (a PGN game); allocate_node grows it as usual.
  explicit GameRecord(std::size_t slotCount) : slots(slotCount), NodeCapacity(i16(slotCount - 1)) {}

  std::vector<RecordNode> slots = std::vector<RecordNode>(kSlotGrowth + 1);  // 0..NodeCapacity
  i16 NodeCount = kNoRecord;
  i16 NodeCapacity = kSlotGrowth;
  i16 CurrentNode = 0;
  bool Modified = false;
  std::string RecordFileName;

  RecordNode& node(int slot) { return slots[std::size_t(slot)]; }
  const RecordNode& node(int slot) const { return slots[std::size_t(slot)]; }
  bool valid_slot(int slot) const {
    return slot >= 1 && slot <= NodeCount && slot < int(slots.size());
  }
  // A slot that holds a node (in range and not free). The root always holds
  // one, whatever its move texts say.
  bool in_use(int slot) const { return valid_slot(slot) && (slot == 1 || !node(slot).is_free()); }
};

// The children of a child-list text ("2,7,12,") in order; non-numbers are skipped.
std::vector<int> parse_child_list(const std::string& zz);

// The same numbers handed one by one to `f` (a bool(int)) without making a
// list, until `f` returns true; returns whether it did.
template <class F>
bool find_in_child_list(std::string_view zz, F f) {
  long v = 0;
  bool have = false;
  for (char c : zz) {
    if (c >= '0' && c <= '9') {
      if (v < 1000000) v = v * 10 + (c - '0');
      have = true;
      continue;
    }
    if (c == ',' && have && f(int(v))) return true;
    v = 0;
    have = false;
  }
  return have && f(int(v));
}

// The move texts on the path from the root (exclusive) down to `node`, in order
// from the root. Stops safely on a loop or a bad parent.
std::vector<std::string> moves_from_root(const GameRecord& r, int node);

// ---- move texts ----

// What a node's move text is, judged in this order: "=" at position 5 of a text
// longer than 5: a reference; five characters: a promotion; from-square equal
// to to-square: a Pass; else an ordinary move. Texts that are too short or do
// not start with four digits are None.
enum class MoveKind { None, Ordinary, Promotion, Pass, Reference };
MoveKind classify_move(const std::string& mov);

// The squares of a move text: (x1, y1) is the from-square (the marker's square
// of a Pass or a reference); (x2, y2) the to-square, for a reference the side to
// move written twice. All 0 when the text does not start with four digits.
struct MoveSquares {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
MoveSquares move_squares(const std::string& mov);

// The slot named after "=" in a reference's text; 0 for any other text.
int reference_target(const std::string& mov);

// The text of a move to record: the four coordinates as digits, then the
// promotion piece's digit (2..5) when `promotion` is not 0, or instead "=" and
// `refTarget` when that is not 0.
std::string record_move_text(int x1, int y1, int x2, int y2, int promotion, int refTarget);

// ---- slots, children, subtrees ----

// The child slots named in `node`'s child list that lie within the record
// (2..NodeCount, not the node itself), in list order.
std::vector<int> children_of(const GameRecord& r, int node);
// The first of them (the main line's next move), or 0 when there is none.
int first_child(const GameRecord& r, int node);

// allocate_node: the first free slot from 2 to NodeCount + 1, reset to an empty
// node; NodeCount grows to it when it is new, and the slot array grows in steps
// of 500 ahead of NodeCount. Returns 0 (changing nothing) when there is no
// record or the record already holds the most slots a 16-bit number can name.
// `from` starts the search later, for callers that know the slots before it
// are taken (many nodes added in a row).
int allocate_node(GameRecord& r, int from = 2);

// is_INfjd: the first child of `node` whose move text equals `move` exactly;
// 0 when there is none.
int is_INfjd(const GameRecord& r, int node, const std::string& move);

// A new child of `parent` with the given move text and position key, appended
// at the end of the parent's child list; Modified is set. Returns the child's
// slot, or 0 when no slot is left or the parent is not a node of the record.
int add_child_node(GameRecord& r, int parent, const std::string& move, const std::string& key);

// delete_NODE: take `node` out of its parent's child list (every other child
// keeps its place) and free the node and its whole subtree. The root, slots
// outside the record and loops in the child lists are left alone. Returns the
// number of slots freed.
int delete_NODE(GameRecord& r, int node);

// The number of parent steps from `node` up to the root (0 for the root). A
// walk that meets a bad parent or a loop stops there.
int node_depth(const GameRecord& r, int node);

// The side to move at the root: its FF, with 0 (or anything but 2) meaning White.
i16 root_side(const GameRecord& r);

// The side to move at a node from its depth: the root's side at even depths,
// the other side at odd ones.
i16 side_at_node(const GameRecord& r, int node);

// Levels after a record is read: the root 1, every other node in use its
// parent's level + 1. Nodes whose parent chain is broken or loops are counted
// from the break as if it hung from the root.
void rebuild_levels(GameRecord& r);

// is_FZ: `node` when its child list names two or more children, -child when it
// names exactly one, -node when it is empty. A non-empty list without any ","
// is malformed: it is cleared and counts as empty.
int is_FZ(GameRecord& r, int node);

// Reset every slot to an empty node and set NodeCount to -3 (no record).
void clear_record(GameRecord& r);

// A new record holding only its root: `key` the placement, `side` the side to
// move, no en passant ("00"), every castling allowed ("1111"). CurrentNode is
// the root, Modified is set and the file name is emptied.
void new_record(GameRecord& r, const std::string& key, i16 side);

}  // namespace pawnkin
