// pawnkin-tool export-pgn IN.pcgo OUT.pgn: an own record as one PGN game (see
// pgn/pgn_export.h), its Event the record file's name.
// pawnkin-tool export-pgn COURSE.PGNgx OUT.pgn: a user course, one game per
// linked record, its Event the lesson's name (course/course_export.h).
// The file is written whole or not at all. Runs in pawnkin-tool-gui:
// rich-text comments are made plain with a text document, which needs the GUI
// libraries.
#include <cstdio>
#include <filesystem>
#include <string>

#include "command.h"
#include "course/course_export.h"
#include "pgn/pgn_export.h"
#include "record/record_file.h"
#include "shell/file_helpers.h"

namespace pawnkin::tool {
namespace {

bool read_input(const std::string& in, const std::string& out, PgnFileExport& result) {
  if (get_file_ext(in) == "pgngx") {
    CourseTree t;
    const CourseReadResult r = read_course_file(in, CourseKind::User, t);
    if (!r.ok) {
      std::fprintf(stderr, "export-pgn: cannot read %s: %s\n", in.c_str(), r.error.c_str());
      return false;
    }
    result = export_course_pgn_file(t, in, out);
    return true;
  }
  GameRecord rec;
  const RecordReadResult read = read_record_file(in, rec);
  if (!read.ok()) {
    std::fprintf(stderr, "export-pgn: cannot read %s: %s\n", in.c_str(), read.detail.c_str());
    return false;
  }
  if (rec.NodeCount < 1) {
    std::fprintf(stderr, "export-pgn: %s holds no record\n", in.c_str());
    return false;
  }
  result = export_record_pgn_file(rec, std::filesystem::path(in).stem().string(), out);
  return true;
}

int run_export(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: pawnkin-tool export-pgn IN.pcgo|COURSE.PGNgx OUT.pgn\n");
    return 2;
  }
  PgnFileExport result;
  if (!read_input(args[0], args[1], result)) return 1;
  for (const std::string& s : result.skipped)
    std::fprintf(stderr, "export-pgn: left out %s\n", s.c_str());
  if (result.leftOut > 0)
    std::fprintf(stderr,
                 "export-pgn: %d nodes left out (below a set-up, a reference or a move that cannot "
                 "be played)\n",
                 result.leftOut);
  if (!result.ok) {
    std::fprintf(stderr, "export-pgn: cannot write %s: %s\n", args[1].c_str(),
                 result.error.c_str());
    return 1;
  }
  return 0;
}

const Registrar reg{{"export-pgn", kExportPgnUsage, run_export}};

}  // namespace
}  // namespace pawnkin::tool
