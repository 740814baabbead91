/*
 * Turns a course tree's linked records into a single PGN text, one game per record, with the nodes
 * visited depth first from the root. course_nodes_in_order supplies the visiting order, and
 * export_course_pgn_file reads each node's record and writes the file only when at least one game
 * was produced.
 */
#include "course/course_export.h"

#include <set>

#include "course/linked_record.h"

namespace pawnkin {

std::vector<int> course_nodes_in_order(const CourseTree& t) {
  std::vector<int> order;
  if (!t.valid(1) || t.at(1).is_free()) return order;
  std::set<int> seen;
  std::vector<int> todo{1};
  while (!todo.empty()) {
    const int n = todo.back();
    todo.pop_back();
    if (!t.valid(n) || t.at(n).is_free() || !seen.insert(n).second) continue;
    order.push_back(n);
    const std::vector<int> kids = course_children(t.at(n).ZZ);
    // Children are pushed in reverse so that the stack pops them in list order, which gives the
    // same order the tree displays.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back(*it);
  }
  return order;
}

PgnFileExport export_course_pgn_file(const CourseTree& t, const std::string& coursePath,
                                     const std::string& out) {
  PgnFileExport result;
  std::string text;
  for (int n : course_nodes_in_order(t)) {
    GameRecord rec;
    std::string why;
    switch (read_linked_record(coursePath, n, rec, {}, &why)) {
      // Nodes without a linked record are passed over quietly, while unreadable records are named
      // in skipped. Records with no moves are also left out.
      case LinkedRead::Missing:
        continue;
      case LinkedRead::Failed:
        result.skipped.push_back("node " + std::to_string(n) + " (" + t.at(n).MC + "): " + why);
        continue;
      case LinkedRead::Read:
        break;
    }
    if (rec.NodeCount < 1) continue;
    const PgnExport game = export_pgn_game(rec, t.at(n).MC);
    text += game.text;
    result.leftOut += game.leftOut;
    ++result.games;
  }
  // With no game at all, out is never touched and the error is set instead.
  if (result.games == 0) {
    result.error = "no linked records";
    return result;
  }
  result.ok = write_text_file(out, text, &result.error);
  return result;
}

}  // namespace pawnkin
