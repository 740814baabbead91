// Reading a PGN game as the import does, and a record's tree as text, for
// tests that export records and read them back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pgn/pgn_load.h"
#include "pgn/pgn_resolve.h"
#include "record/game_record.h"

namespace pawnkin {

// A game read with its comments and every move resolved, as the import does.
inline GameRecord import_game(const std::string& text) {
  PgnGame g = pgn_load_game(text, true);
  EXPECT_TRUE(g.ok) << g.message;
  const ResolveStats st = resolve_game(g.record);
  EXPECT_EQ(st.unresolved, 0) << text;
  return std::move(g.record);
}

// The tree in playing order, one line a node: depth, move (a Pass as "pass",
// whichever square marks it), name, comment, marks.
inline std::string tree_dump(const GameRecord& r) {
  std::string out;
  std::vector<std::pair<int, int>> todo{{1, 0}};
  while (!todo.empty()) {
    const auto [n, depth] = todo.back();
    todo.pop_back();
    const RecordNode& node = r.node(n);
    out += std::to_string(depth) + " " +
           (classify_move(node.MOV) == MoveKind::Pass ? "pass" : node.MOV) + " " + node.MC + " |" +
           node.SM + "| " + node.BJ + "\n";
    const std::vector<int> kids = children_of(r, n);
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back({*it, depth + 1});
  }
  return out;
}

}  // namespace pawnkin
