#include "record/game_record.h"

#include <algorithm>

namespace pawnkin {

std::vector<int> parse_child_list(const std::string& zz) {
  std::vector<int> out;
  long v = 0;
  bool have = false;
  for (char c : zz) {
    if (c >= '0' && c <= '9') {
      if (v < 1000000) v = v * 10 + (c - '0');
      have = true;
    } else if (c == ',') {
      if (have) out.push_back(int(v));
      v = 0;
      have = false;
    } else {
      v = 0;
      have = false;
    }
  }
  if (have) out.push_back(int(v));
  return out;
}

std::vector<std::string> moves_from_root(const GameRecord& r, int node, int limit) {
  std::vector<std::string> path;
  int n = node;
  int guard = 0;
  while (n > 1 && r.valid_slot(n) && guard++ <= r.NodeCount) {
    path.push_back(r.node(n).MOV);
    n = r.node(n).FF;
  }
  std::reverse(path.begin(), path.end());
  if (int(path.size()) > limit) path.resize(std::size_t(limit));
  return path;
}

}  // namespace pawnkin
