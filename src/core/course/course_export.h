// A user course as a PGN collection: one game per linked record, in the
// order the course tree shows its nodes (depth first from the root), each
// game's Event the name of the lesson it belongs to. The tool's export-pgn of
// a .PGNgx file and the File menu's course export both come here.
#pragma once

#include <string>
#include <vector>

#include "course/course_tree.h"
#include "pgn/pgn_export.h"

namespace pawnkin {

// The nodes of the tree in display order, depth first from node 1; a node
// that a child list names twice (or a loop reaches again) comes once.
std::vector<int> course_nodes_in_order(const CourseTree& t);

// Writes every linked record of `t` that the course file `coursePath` holds
// into the PGN file `out` (whole or not at all). A linked record that cannot
// be read is left out and named in `skipped`; a course without any linked
// record is refused ("no linked records") and `out` is not written.
PgnFileExport export_course_pgn_file(const CourseTree& t, const std::string& coursePath,
                                     const std::string& out);

}  // namespace pawnkin
