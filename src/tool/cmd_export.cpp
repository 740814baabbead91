// pawnkin-tool export-pgn IN.pcgo OUT.pgn: an own record as one PGN game (see
// pgn/pgn_export.h), its Event the record file's name. The file is written
// whole or not at all. Runs in pawnkin-tool-gui: rich-text comments are made
// plain with a text document, which needs the GUI libraries.
#include <cstdio>
#include <filesystem>
#include <string>

#include "command.h"
#include "pgn/pgn_export.h"
#include "record/record_file.h"

namespace pawnkin::tool {
namespace {

int run_export(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: pawnkin-tool export-pgn IN.pcgo OUT.pgn\n");
    return 2;
  }
  GameRecord rec;
  const RecordReadResult read = read_record_file(args[0], rec);
  if (!read.ok()) {
    std::fprintf(stderr, "export-pgn: cannot read %s: %s\n", args[0].c_str(), read.detail.c_str());
    return 1;
  }
  if (rec.NodeCount < 1) {
    std::fprintf(stderr, "export-pgn: %s holds no record\n", args[0].c_str());
    return 1;
  }
  const PgnExport pgn = export_pgn_game(rec, std::filesystem::path(args[0]).stem().string());
  if (pgn.leftOut > 0)
    std::fprintf(stderr,
                 "export-pgn: %d nodes left out (below a set-up, a reference or a move that cannot "
                 "be played)\n",
                 pgn.leftOut);
  std::string error;
  if (!write_text_file(args[1], pgn.text, &error)) {
    std::fprintf(stderr, "export-pgn: cannot write %s: %s\n", args[1].c_str(), error.c_str());
    return 1;
  }
  return 0;
}

const Registrar reg{{"export-pgn", kExportPgnUsage, run_export}};

}  // namespace
}  // namespace pawnkin::tool
