// pawnkin-tool fen FILE.pcgo NODE: the FEN of a record's node (its slot
// number), reached as the window reaches it when it shows the node.
#include <cstdio>
#include <string>

#include "command.h"
#include "pgn/fen_clipboard.h"
#include "record/record_file.h"

namespace pawnkin::tool {
namespace {

int run_fen(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: pawnkin-tool fen FILE.pcgo NODE\n");
    return 2;
  }
  GameRecord rec;
  const RecordReadResult read = read_record_file(args[0], rec);
  if (!read.ok()) {
    std::fprintf(stderr, "fen: cannot read %s: %s\n", args[0].c_str(), read.detail.c_str());
    return 1;
  }
  int node = 0;
  try {
    std::size_t used = 0;
    node = std::stoi(args[1], &used);
    if (used != args[1].size()) node = 0;
  } catch (...) {
    node = 0;
  }
  if (!rec.in_use(node)) {
    std::fprintf(stderr, "fen: %s has no node %s\n", args[0].c_str(), args[1].c_str());
    return 1;
  }
  std::string why;
  const std::string fen = node_fen(rec, node, &why);
  if (fen.empty()) {
    std::fprintf(stderr, "fen: %s\n", why.c_str());
    return 1;
  }
  std::printf("%s\n", fen.c_str());
  return 0;
}

const Registrar reg{{"fen",
                     "fen FILE.pcgo NODE        the FEN of a node of the record (its slot number)",
                     run_fen}};

}  // namespace
}  // namespace pawnkin::tool
