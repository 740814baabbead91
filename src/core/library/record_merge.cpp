/*
 * Merges one game-record tree into another. merge_tree walks the source and a working copy of the
 * destination breadth first, in pairs matched by MOV. Each unmatched source child goes to
 * copy_subtree, which copies its subtree depth first using slots from new_slot. One `seen` vector
 * and one `freeFrom` cursor serve every call within a merge, so each source slot is entered once.
 * The destination takes the working copy only at the end.
 */
#include "library/record_merge.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "shell/file_helpers.h"

namespace pawnkin {

namespace {

// A slot for a new node of `dst`, reset to an empty node; 0 when none is
// left. `freeFrom`: no free slot lies below it (nothing is freed while nodes
// are copied), so the search for one starts there.
int new_slot(GameRecord& dst, NewSlots how, int& freeFrom) {
  // ReuseFree: freeFrom moves past a slot once it is taken, so the next search starts above it.
  if (how == NewSlots::ReuseFree) {
    const int k = allocate_node(dst, freeFrom);
    if (k != 0) freeFrom = k + 1;
    return k;
  }
  // AtEnd: the slot after NodeCount, with a NodeCount below 1 counted as 1. NodeCount 5 gives slot
  // 6; NodeCount -3 gives slot 2.
  const int k = std::max<int>(dst.NodeCount, 1) + 1;
  if (k > kMaxMotherSlot) return 0;
  // The vector grows by kSlotGrowth extra slots at once, and NodeCapacity follows as its highest
  // index.
  if (std::size_t(k) >= dst.slots.size()) {
    dst.slots.resize(std::size_t(k) + kSlotGrowth);
    dst.NodeCapacity = i16(dst.slots.size() - 1);
  }
  dst.node(k) = RecordNode{};
  dst.NodeCount = i16(k);
  return k;
}

// The subtree of `src` at `s` copied below `parent` of `dst` in the order a
// recursive copy would take (each node before its children, children in list
// order), with an explicit stack. Slots marked in `seen` are not entered
// again; `s` itself must be marked by the caller.
bool copy_subtree(const GameRecord& src, int s, GameRecord& dst, int parent, NewSlots how,
                  int& added, std::vector<char>& seen, int& freeFrom) {
  struct Item {
    int from, parent;
  };
  // Children are pushed in reverse. With kids 4, 7, 9, slot 4 pops first and its whole subtree is
  // copied before 7.
  std::vector<Item> stack{{s, parent}};
  while (!stack.empty()) {
    const Item it = stack.back();
    stack.pop_back();
    const int k = new_slot(dst, how, freeFrom);
    // When slots run out, the nodes already written stay in dst.
    if (k == 0) return false;
    // The node is copied whole, then relinked: FF points to the new parent, ZZ is emptied to be
    // refilled as children are copied, and Level is set one below the parent.
    RecordNode n = src.node(it.from);
    n.FF = i16(it.parent);
    n.ZZ.clear();
    n.Level = i16(dst.node(it.parent).Level + 1);
    n.TreeSlot = 0;
    dst.node(k) = std::move(n);
    dst.node(it.parent).ZZ += std::to_string(k) + ",";
    dst.Modified = true;
    ++added;
    const std::vector<int> kids = children_of(src, it.from);
    for (auto c = kids.rbegin(); c != kids.rend(); ++c) {
      // A child is marked when pushed, not when popped, so a child listed twice is copied only
      // once.
      if (seen[std::size_t(*c)]) continue;
      seen[std::size_t(*c)] = 1;
      stack.push_back({*c, k});
    }
  }
  return true;
}

bool copy_fresh(const GameRecord& src, int s, GameRecord& dst, int parent, NewSlots how,
                int& added) {
  // Invalid slots copy nothing and still return true.
  if (!src.valid_slot(s) || !dst.valid_slot(parent)) return true;
  std::vector<char> seen(src.slots.size());
  seen[std::size_t(s)] = 1;
  int freeFrom = 2;
  return copy_subtree(src, s, dst, parent, how, added, seen, freeFrom);
}

}  // namespace

std::string merge_refusal_text(MergeRefusal r) {
  switch (r) {
    case MergeRefusal::None:
      return {};
    case MergeRefusal::NoMother:
      return library_text(LibraryText::NoMother);
    case MergeRefusal::DifferentStart:
      return library_text(LibraryText::DifferentStart);
    case MergeRefusal::EmptyRecord:
      return library_text(LibraryText::EmptyRecord);
    case MergeRefusal::SameRecord:
      return library_text(LibraryText::SameRecord);
    case MergeRefusal::TooManyPairs:
      return library_text(LibraryText::TooManyPairs);
    case MergeRefusal::MotherFull:
      return library_text(LibraryText::MotherFull);
    case MergeRefusal::RecordFull:
      return library_text(LibraryText::RecordFull);
  }
  return {};
}

bool heBJDfz(const GameRecord& rec, int r, GameRecord& mother, int m, int& added) {
  return copy_fresh(rec, r, mother, m, NewSlots::AtEnd, added);
}

bool heBJDfz2(const GameRecord& buffer, int s, GameRecord& rec, int d, int& added) {
  return copy_fresh(buffer, s, rec, d, NewSlots::ReuseFree, added);
}

MergeResult merge_tree(const GameRecord& src, int a, GameRecord& dst, int b, NewSlots how) {
  MergeResult res;
  if (!src.valid_slot(a) || !dst.valid_slot(b)) return res;
  const MergeRefusal full =
      how == NewSlots::AtEnd ? MergeRefusal::MotherFull : MergeRefusal::RecordFull;
  // All changes go to `work`, so on a refusal `dst` is untouched.
  GameRecord work = dst;
  std::vector<char> seen(src.slots.size());
  seen[std::size_t(a)] = 1;
  std::vector<std::pair<int, int>> queue{{a, b}};
  int freeFrom = 2;
  // The queue is read by index, not popped, so its size counts every pair ever queued, which is
  // what kMaxMergePairs bounds.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const auto [r, m] = queue[head];
    const std::vector<int> mine = children_of(work, m);
    for (int c : children_of(src, r)) {
      if (seen[std::size_t(c)]) continue;  // a loop in a damaged record
      seen[std::size_t(c)] = 1;
      const std::string& mov = src.node(c).MOV;
      // This takes the first destination child with the same move text. Example: source children
      // with moves A and B, destination child with A: the A pair is queued, and B is copied with
      // its subtree.
      const auto match =
          std::find_if(mine.begin(), mine.end(), [&](int x) { return work.node(x).MOV == mov; });
      if (match != mine.end()) {
        // The limit is checked before queueing, and the refusal reports 0 added.
        if (queue.size() >= std::size_t(kMaxMergePairs)) return {MergeRefusal::TooManyPairs, 0};
        queue.emplace_back(c, *match);
      } else if (!copy_subtree(src, c, work, m, how, res.added, seen, freeFrom)) {
        return {full, 0};
      }
    }
  }
  if (res.added > 0) dst = std::move(work);
  return res;
}

MergeResult merge_into_mother(const GameRecord& rec, const std::string& recPath, GameRecord& mother,
                              const std::string& motherPath) {
  if (motherPath.empty() || file_exists(motherPath) != 1 || mother.NodeCount < 1)
    return {MergeRefusal::NoMother, 0};
  // A record with NodeCount below 1 is reported as DifferentStart, not EmptyRecord. NodeCount 1
  // means the root alone.
  if (rec.NodeCount < 1 || rec.node(1).QIP != mother.node(1).QIP)
    return {MergeRefusal::DifferentStart, 0};
  if (rec.NodeCount <= 1) return {MergeRefusal::EmptyRecord, 0};
  if (recPath == motherPath) return {MergeRefusal::SameRecord, 0};
  return merge_tree(rec, 1, mother, 1, NewSlots::AtEnd);
}

bool mother_needs_saving(const MergeResult& m, const GameRecord& mother, const GameRecord& rec) {
  return m.ok() && m.added > 0 && mother.NodeCount > rec.NodeCount;
}

GameRecord copy_nodes(const GameRecord& r) {
  // Keeps slots 0..NodeCount, with a negative NodeCount counted as 0. NodeCount 40 in 100 slots
  // keeps 41, then grows by kSlotGrowth, to at most kMaxSlot + 1 slots.
  const std::size_t used = std::min(r.slots.size(), std::size_t(std::max<int>(r.NodeCount, 0)) + 1);
  GameRecord out(used);
  std::copy(r.slots.begin(), r.slots.begin() + std::ptrdiff_t(used), out.slots.begin());
  out.slots.resize(std::min<std::size_t>(used + kSlotGrowth, std::size_t(kMaxSlot) + 1));
  out.NodeCapacity = i16(out.slots.size() - 1);
  out.NodeCount = r.NodeCount;
  out.CurrentNode = r.CurrentNode;
  out.Modified = r.Modified;
  out.RecordFileName = r.RecordFileName;
  return out;
}

}  // namespace pawnkin
