/*
 * Raw operations on a GameRecord's slot array. Nodes are linked both ways: FF names a node's
 * parent and the ZZ text lists its children. Most functions walk one of these links and check
 * every slot with valid_slot, so a damaged or looping record cannot take them out of range or keep
 * them running forever. A slot is free when both MOV and MOV2 are empty, and allocate_node,
 * delete_NODE and rebuild_levels all depend on that test. Move texts are digit strings built by
 * record_move_text and read back by classify_move, move_squares and reference_target.
 */
#include "record/game_record.h"

#include <algorithm>

namespace pawnkin {

std::vector<int> parse_child_list(const std::string& zz) {
  std::vector<int> out;
  find_in_child_list(zz, [&](int c) {
    out.push_back(c);
    return false;
  });
  return out;
}

std::vector<std::string> moves_from_root(const GameRecord& r, int node) {
  std::vector<std::string> path;
  int n = node;
  int guard = 0;
  // guard stops the walk after NodeCount + 1 steps, so a loop of parents yields a path of at most
  // that length. The root's MOV is never included.
  while (n > 1 && r.valid_slot(n) && guard++ <= r.NodeCount) {
    path.push_back(r.node(n).MOV);
    n = r.node(n).FF;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// ---- move texts ----

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool four_digits(const std::string& m) {
  return m.size() >= 4 && is_digit(m[0]) && is_digit(m[1]) && is_digit(m[2]) && is_digit(m[3]);
}

}  // namespace

MoveKind classify_move(const std::string& mov) {
  if (!four_digits(mov)) return MoveKind::None;
  // "1234=7" is a reference. "12345" is a promotion, but "12349" is None because only 2 to 5 name
  // a piece.
  if (mov.size() > 5 && mov[4] == '=') return MoveKind::Reference;
  if (mov.size() == 5) return mov[4] >= '2' && mov[4] <= '5' ? MoveKind::Promotion : MoveKind::None;
  if (mov.size() != 4) return MoveKind::None;
  // "5555" has the same from-square and to-square, so it is a Pass.
  if (mov[0] == mov[2] && mov[1] == mov[3]) return MoveKind::Pass;
  return MoveKind::Ordinary;
}

MoveSquares move_squares(const std::string& mov) {
  if (!four_digits(mov)) return {};
  return {mov[0] - '0', mov[1] - '0', mov[2] - '0', mov[3] - '0'};
}

int reference_target(const std::string& mov) {
  if (classify_move(mov) != MoveKind::Reference) return 0;
  long v = 0;
  for (std::size_t i = 5; i < mov.size(); ++i) {
    if (!is_digit(mov[i])) return 0;
    v = v * 10 + (mov[i] - '0');
    // Stopping at kMaxSlot keeps the result a slot number: "1234=40000" gives 0.
    if (v > kMaxSlot) return 0;
  }
  return int(v);
}

std::string record_move_text(int x1, int y1, int x2, int y2, int promotion, int refTarget) {
  // Each coordinate stays a single character only from 0 to 9. When refTarget is set, the
  // promotion is ignored.
  std::string t{char('0' + x1), char('0' + y1), char('0' + x2), char('0' + y2)};
  if (refTarget != 0)
    t += "=" + std::to_string(refTarget);
  else if (promotion != 0)
    t += char('0' + promotion);
  return t;
}

// ---- slots, children, subtrees ----

std::vector<int> children_of(const GameRecord& r, int node) {
  std::vector<int> out;
  if (!r.valid_slot(node)) return out;
  for (int c : parse_child_list(r.node(node).ZZ))
    if (c >= 2 && c != node && r.valid_slot(c)) out.push_back(c);
  return out;
}

int first_child(const GameRecord& r, int node) {
  int found = 0;
  if (r.valid_slot(node))
    find_in_child_list(r.node(node).ZZ, [&](int c) {
      // Returning true at the first acceptable child stops find_in_child_list; rejected numbers
      // are passed over.
      if (c >= 2 && c != node && r.valid_slot(c)) found = c;
      return found != 0;
    });
  return found;
}

int allocate_node(GameRecord& r, int from) {
  if (r.NodeCount < 1) return 0;
  int slot = std::max(from, 2);
  const int last = std::min<int>(r.NodeCount, int(r.slots.size()) - 1);
  while (slot <= last && !r.node(slot).is_free()) ++slot;
  if (slot > kMaxSlot) return 0;
  if (slot > r.NodeCount) r.NodeCount = i16(slot);
  // Keeps the capacity 500 ahead of NodeCount: with NodeCount 2 and capacity 500, the capacity
  // becomes 502 and the array holds 503 slots. At kMaxSlot the std::max still makes room for
  // `slot`.
  if (r.NodeCount + kSlotGrowth > r.NodeCapacity || int(r.slots.size()) <= slot) {
    r.NodeCapacity = i16(std::min(r.NodeCount + kSlotGrowth, kMaxSlot));
    r.slots.resize(std::size_t(std::max<int>(r.NodeCapacity, slot) + 1));
  }
  // The reset matters because delete_NODE clears only MOV and MOV2, so a freed slot may still hold
  // a comment, a child list or a key.
  r.node(slot) = RecordNode{};
  return slot;
}

int is_INfjd(const GameRecord& r, int node, const std::string& move) {
  for (int c : children_of(r, node))
    if (r.node(c).MOV == move) return c;
  return 0;
}

int add_child_node(GameRecord& r, int parent, const std::string& move, const std::string& key) {
  // in_use, not valid_slot, so a child never hangs from a freed slot.
  if (!r.in_use(parent)) return 0;
  const int slot = allocate_node(r);
  if (slot == 0) return 0;
  RecordNode& n = r.node(slot);
  n.MOV = move;
  n.FF = i16(parent);
  n.Level = i16(std::min(r.node(parent).Level + 1, int(kMaxSlot)));
  n.QIP = key;
  // Appending keeps the earlier children in place, so the first child stays the main line.
  r.node(parent).ZZ += std::to_string(slot) + ",";
  r.Modified = true;
  return slot;
}

int delete_NODE(GameRecord& r, int node) {
  if (node < 2 || !r.valid_slot(node)) return 0;
  const int count = r.NodeCount;
  std::vector<char> seen(std::size_t(count) + 1, 0);
  // The node's ancestors (and the root) are never freed, whatever the child
  // lists below say.
  seen[1] = 1;
  int parent = r.node(node).FF;
  // steps bounds the walk when the parent chain loops. Ancestors marked seen are never queued,
  // even when a child list below names one of them.
  for (int a = parent, steps = 0; r.valid_slot(a) && !seen[std::size_t(a)] && steps <= count;
       ++steps) {
    seen[std::size_t(a)] = 1;
    a = r.node(a).FF;
  }
  if (r.valid_slot(parent)) {
    std::string kept;
    // Every entry naming `node` is removed.
    for (int c : parse_child_list(r.node(parent).ZZ))
      if (c != node) kept += std::to_string(c) + ",";
    r.node(parent).ZZ = kept;
  }
  // Breadth first over the whole subtree: the queue is as long as it needs to be.
  std::vector<int> queue{node};
  seen[std::size_t(node)] = 1;
  int freed = 0;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    // Only MOV and MOV2 are cleared. ZZ stays, so children_of on the next line still finds the
    // node's children.
    RecordNode& n = r.node(queue[i]);
    n.MOV.clear();
    n.MOV2.clear();
    ++freed;
    for (int c : children_of(r, queue[i]))
      if (!seen[std::size_t(c)]) {
        seen[std::size_t(c)] = 1;
        queue.push_back(c);
      }
  }
  r.Modified = true;
  return freed;
}

int node_depth(const GameRecord& r, int node) {
  int d = 0;
  int n = node;
  while (n > 1 && r.valid_slot(n) && d <= r.NodeCount) {
    const int p = r.node(n).FF;
    if (!r.valid_slot(p) || p == n) break;
    ++d;
    n = p;
  }
  // A parent chain that loops back on itself never reaches the root: count it
  // no further than the number of slots.
  return std::min<int>(d, std::max<int>(r.NodeCount, 0));
}

i16 root_side(const GameRecord& r) {
  if (r.slots.size() < 2) return kWhite;
  // The root's FF holds the side to move, not a parent.
  return r.node(1).FF == kBlack ? kBlack : kWhite;
}

i16 side_at_node(const GameRecord& r, int node) {
  const i16 root = root_side(r);
  // With White at the root, a node at depth 3 gets Black.
  return node_depth(r, node) % 2 == 0 ? root : opponent(root);
}

void rebuild_levels(GameRecord& r) {
  if (r.NodeCount < 1) return;
  const int count = std::min<int>(r.NodeCount, int(r.slots.size()) - 1);
  // 0 = not yet known; levels are filled walking up each node's parent chain
  // until a known level, the root or a break.
  std::vector<int> level(std::size_t(count) + 1, 0);
  std::vector<int> mark(std::size_t(count) + 1, 0);
  level[1] = 1;
  r.node(1).Level = 1;
  std::vector<int> chain;
  for (int s = 2; s <= count; ++s) {
    if (level[std::size_t(s)] != 0 || r.node(s).is_free()) continue;
    chain.clear();
    int n = s;
    // mark[n] == s detects a loop within the current walk without clearing mark between walks.
    while (n >= 2 && n <= count && level[std::size_t(n)] == 0 && mark[std::size_t(n)] != s &&
           !r.node(n).is_free()) {
      mark[std::size_t(n)] = s;
      chain.push_back(n);
      n = r.node(n).FF;
    }
    // A walk from slot 7 through 5 and 3 to the root gives the chain [7,5,3] and base 1; they get
    // levels 2, 3 and 4 in reverse order.
    int base = (n >= 1 && n <= count && level[std::size_t(n)] != 0) ? level[std::size_t(n)] : 1;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      base = std::min(base + 1, int(kMaxSlot));
      level[std::size_t(*it)] = base;
      r.node(*it).Level = i16(base);
    }
  }
}

int is_FZ(GameRecord& r, int node) {
  if (!r.valid_slot(node)) return -node;
  std::string& zz = r.node(node).ZZ;
  // "7" has no comma and is cleared, so the node counts as having no children.
  if (!zz.empty() && zz.find(',') == std::string::npos) zz.clear();
  const std::vector<int> kids = children_of(r, node);
  if (kids.size() >= 2) return node;
  if (kids.size() == 1) return -kids[0];
  return -node;
}

void clear_record(GameRecord& r) {
  // Slot 0, the readers' scratch slot, is left as it is.
  for (std::size_t i = 1; i < r.slots.size(); ++i) r.slots[i] = RecordNode{};
  r.NodeCount = kNoRecord;
  r.CurrentNode = 0;
}

void new_record(GameRecord& r, const std::string& key, i16 side) {
  for (std::size_t i = 1; i < r.slots.size(); ++i) r.slots[i] = RecordNode{};
  r.NodeCount = 1;
  r.CurrentNode = 1;
  RecordNode& root = r.node(1);
  root.QIP = key;
  root.FF = side;
  root.MOV = "00";
  root.MOV2 = "1111";
  root.Level = 1;
  r.Modified = true;
  r.RecordFileName.clear();
}

}  // namespace pawnkin
