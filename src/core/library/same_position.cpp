/*
 * Finds transpositions by a breadth-first walk from root slot 1, queueing each slot once via
 * `seen`. It collects nodes whose QIP equals the query's at an even level distance.
 */
#include "library/same_position.h"

#include <deque>

namespace pawnkin {

std::vector<int> find_same_position(const GameRecord& r, int q, bool withChildren) {
  std::vector<int> found;
  if (!r.valid_slot(q) || r.NodeCount < 1) return found;
  const RecordNode& query = r.node(q);
  std::vector<char> seen(r.slots.size());
  std::deque<int> queue{1};
  seen[1] = 1;
  while (!queue.empty()) {
    const int x = queue.front();
    queue.pop_front();
    const RecordNode& n = r.node(x);
    if (x != q && (n.Level - query.Level) % 2 == 0 && n.QIP == query.QIP &&
        (!withChildren || !n.ZZ.empty())) {
      found.push_back(x);
      // Nine found nodes plus the query fill the ten menu entries.
      if (int(found.size()) == kSamePositionEntries - 1) break;
    }
    for (int c : children_of(r, x)) {
      if (seen[std::size_t(c)]) continue;
      seen[std::size_t(c)] = 1;
      queue.push_back(c);
    }
  }
  return found;
}

}  // namespace pawnkin
