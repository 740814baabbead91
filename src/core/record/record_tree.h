// The record tree view's contents as plain data: the display name of a node,
// the items of the tree (keys "T1", "T2", ..., texts, images, colours), the
// grouping of a node's children by the square their moves start on, the
// compression of runs without branches, and the list of named nodes.
#pragma once

#include <string>
#include <vector>

#include "record/game_record.h"
#include "board/palette.h"

namespace pawnkin {

// Item colours of the record tree.
constexpr int kMaxNamedNodes = 99;  // lines of the named-node box

// The piece code on square (x, y) of a position key; 0 when the square is empty
// or the key does not name it.
i16 piece_in_key(const std::string& key, int x, int y);

// GET_mc_gopu: the display text of a node's move. The stored Label when there
// is one and short names are not asked for; otherwise built from the move text
// and the piece on the from-square in the parent's position: "兵e7-e8升变=后"
// for a promotion, "引用到" for a reference, "Pass", and "马g1-f3" (long) or
// "马f3" (short). Mode 1 appends the node's name (MC).
std::string GET_mc_gopu(const GameRecord& r, int node, int mode, bool shortNames);

// A record-tree text as the interface language shows it. In English the
// move's piece name becomes its letter ("马g1-f3" reads "Ng1-f3", a pawn move
// only its squares), a promotion's "升变=后" reads "=Q" and a reference node
// "Reference"; the node's name after the move stays as written.
std::string shown_move_text(const std::string& text);

// The children of a node in display order: those whose moves start on the same
// square stand together, the groups in the order of their first member, the
// members of a group in child-list order.
std::vector<int> grouped_children(const GameRecord& r, const std::vector<int>& children);

// One item of the record tree view. Item n has the key "T" + n.
struct RecordTreeItem {
  std::string key;
  std::string text;
  int image = 1;        // 1 or 2
  ColorRef colour = 0;  // 0 = normal, else kTreeCurrentColour / kTreeVisitedColour
  int parent = 0;       // item number of the parent item; 0 for the root item
  int node = 0;         // the record node shown by the item
  bool expanded = false;
};

struct RecordTreeOptions {
  bool shortNames = false;  // "简易名称"
  bool compress = false;    // "直线压缩"
  std::string title;        // text of the root item
};

// The tree view's items and the named nodes of a record.
struct RecordTree {
  std::vector<RecordTreeItem> items = std::vector<RecordTreeItem>(1);  // [0] unused
  std::vector<int> namedNodes;  // nodes with a name, in slot order (at most 99)
  int count() const { return int(items.size()) - 1; }
};

// The item for `node` under item `parentItem`, appended to the tree: its key,
// its text (GET_mc_gopu mode 1) and its image (2 when the parent node's level is
// odd or when compressing, else 1). The node's TreeSlot is set to the new item
// number. Returns that number.
int append_tree_item(RecordTree& t, GameRecord& r, int parentItem, int node, int parentNode,
                     const RecordTreeOptions& o);

// cmdTP_PALY_tree's rebuild: every node reachable from the root gets an item
// (breadth first, each node at most once whatever the child lists say), its
// TreeSlot, its Level and its parent slot FF set to the node whose child list
// names it (which repairs a stray FF);
// nodes without an item get TreeSlot 0. Visited nodes are coloured. With
// compression, a run of single children below a listed node is skipped down to
// the first node with no child or with several, whose children are then listed
// under the run's first node; the root's own children are always listed, so a
// line without variations still shows its first move. Also lists the named
// nodes.
RecordTree build_record_tree(GameRecord& r, const RecordTreeOptions& o);

}  // namespace pawnkin
