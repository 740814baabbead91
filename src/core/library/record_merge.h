// Merging one record tree into another. A teacher gathers games and exercises
// into one big record, the mother record (母谱): the merge adds every move
// sequence of the current record that the mother lacks, walking both trees
// together breadth first and matching children by their move text only. The
// record clipboard merges a copied branch into the current record the same
// way.
//
// The pure part works on plain GameRecords and serves the tool as well; the
// destination changes only when the whole merge succeeded, so a merge that
// meets one of the limits below leaves it exactly as it was. Child lists that
// loop (a damaged record) are walked once: a slot already met is not entered
// again. RecordMerge (d.merge) holds the mother record and the menu
// "棋谱合并".
#pragma once

#include <string>

#include "library/library_texts.h"
#include "record/game_record.h"
#include "shell/controls.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

// The walk queues at most this many (source, destination) pairs.
constexpr int kMaxMergePairs = 10000;
// The mother record holds at most this many slots.
constexpr int kMaxMotherSlot = 10000;

enum class MergeRefusal {
  None,
  NoMother,        // no mother set, or its file is gone
  DifferentStart,  // the roots' positions differ
  EmptyRecord,     // the record has no move
  SameRecord,      // the record is the mother's own file
  TooManyPairs,    // the walk would queue more than kMaxMergePairs pairs
  MotherFull,      // the mother would grow beyond slot kMaxMotherSlot
  RecordFull       // the record has no free slot left
};

// The message for a refusal ("" for None).
std::string merge_refusal_text(MergeRefusal r);

struct MergeResult {
  MergeRefusal refusal = MergeRefusal::None;
  int added = 0;  // new nodes in the destination
  bool ok() const { return refusal == MergeRefusal::None; }
};

// Where the destination takes the slots of new nodes.
enum class NewSlots {
  AtEnd,     // NodeCount + 1, up to kMaxMotherSlot (the mother record)
  ReuseFree  // allocate_node: freed slots first (the current record)
};

// heBJDfz: copy the record's subtree at `r` as a new last child of `m` in the
// mother, new slots at the end. heBJDfz2: copy the buffer's subtree at `s` as
// a new last child of `d` in the record, freed slots reused. Nodes are copied
// whole (name, comment, marks, position key) with their level set below the
// new parent; `added` grows by the nodes made. False when the destination
// ran out of slots (it is then partly written: callers work on a copy).
bool heBJDfz(const GameRecord& rec, int r, GameRecord& mother, int m, int& added);
bool heBJDfz2(const GameRecord& buffer, int s, GameRecord& rec, int d, int& added);

// The walk: the subtree of `src` at `a` merged into `dst` at `b`. Every child
// of a source node whose move text no child of the matching destination node
// carries is copied there with its subtree; matching pairs are walked on. On
// a refusal `dst` is unchanged.
MergeResult merge_tree(const GameRecord& src, int a, GameRecord& dst, int b, NewSlots how);

// The whole merge of the menu and the tool: the four refusals in order (the
// mother file must exist; same start position; a record with a move; not the
// mother's own file), then merge_tree from root to root into the mother.
MergeResult merge_into_mother(const GameRecord& rec, const std::string& recPath, GameRecord& mother,
                              const std::string& motherPath);

// Whether a merge's result is written to the mother file (and shown): new
// nodes were added and the mother now holds more slots than the record.
bool mother_needs_saving(const MergeResult& m, const GameRecord& mother, const GameRecord& rec);

// A copy of the record's nodes 1..NodeCount in a record of its own (the
// slot array cut to size plus room to grow); CurrentNode and the file name
// are kept.
GameRecord copy_nodes(const GameRecord& r);

class RecordMerge {
 public:
  explicit RecordMerge(Daro& d);

  GameRecord Mother;       // the mother record; NodeCount -3 while none is set
  std::string MotherPath;  // the file it belongs to; "" when none is set

  // The menu "棋谱合并" and its entries.
  Control menu_kifu_hebing{.text = "棋谱合并"};
  Control menu_kifu_hebing_open{.text = "打开为母谱"};
  Control menu_kifu_hebing_set{.text = "设置为母谱"};
  Control menu_kifu_hebing_HB{.text = "合并到母谱"};
  PopupMenu menu{"menu_kifu_hebing"};

  // "打开为母谱": open a record file as "打开棋谱" does, then make it the mother.
  void menu_kifu_hebing_open_Click();
  // "设置为母谱": the current record becomes the mother; the merge entry's
  // caption names its file.
  void menu_kifu_hebing_set_Click();
  // "合并到母谱": merge the current record into the mother and report the new
  // nodes; when the mother has grown beyond the record, it is written to its
  // file (safely: the old file stays until the new one is complete) and shown.
  // A merge that meets a limit says so and changes nothing.
  void menu_kifu_hebing_HB_Click();

 private:
  Daro& d;
};

}  // namespace pawnkin
