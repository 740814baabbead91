// The record library tools from the command line:
//   openings IN.pgn|IN.pcbu OUT.pcBJK [--plies 40|160]   the collection's games
//                             extracted into a new opening library (40 plies
//                             by default) and saved; prints "entries N" (the
//                             root included) and "short M" (the short-game
//                             count); games cut short go to stderr
//   merge MOTHER.pcgo RECORD.pcgo   RECORD merged into MOTHER as the menu
//                             "合并到母谱" does (MOTHER rewritten when it has
//                             outgrown RECORD); prints "added N" or the
//                             refusal, which exits with status 1
//   same-position FILE.pcgo NODE [--with-children]   the nodes with NODE's
//                             position and side to move, one slot a line, in
//                             the order the menu lists them
// Problems go to stderr.
#include <cstdio>
#include <string>

#include "command.h"
#include "library/opening_library.h"
#include "library/record_merge.h"
#include "pgn/collection_file.h"
#include "library/same_position.h"
#include "record/record_file.h"

namespace pawnkin::tool {
namespace {

bool read_record(const char* cmd, const std::string& path, GameRecord& r) {
  const RecordReadResult res = read_record_file(path, r);
  if (res.ok() && r.NodeCount >= 1) return true;
  std::fprintf(stderr, "%s: cannot read %s: %s\n", cmd, path.c_str(),
               res.ok() ? "the record has no node" : res.detail.c_str());
  return false;
}

int run_openings(const std::vector<std::string>& args) {
  int plies = kLibraryPlies;
  if (args.size() == 4 && args[2] == "--plies" && (args[3] == "40" || args[3] == "160"))
    plies = std::stoi(args[3]);
  else if (args.size() != 2) {
    std::fprintf(stderr,
                 "usage: pawnkin-tool openings IN.pgn|IN.pcbu OUT.pcBJK [--plies 40|160]\n");
    return 2;
  }
  Paths paths;
  if (!data_paths(paths)) return 1;
  const CollectionRead c = read_collection(args[0]);
  if (!c.ok) {
    std::fprintf(stderr, "openings: cannot read %s: %s\n", args[0].c_str(), c.error.c_str());
    return 1;
  }
  if (!c.error.empty())
    std::fprintf(stderr, "openings: %s: %s\n", args[0].c_str(), c.error.c_str());
  OpeningLibrary lib;
  ExtractionRun counts;
  for (const std::string& g : c.games) extract_game(lib, g, plies, counts);
  std::string error;
  if (!write_library_file(args[1], paths.sys(kLibraryTemplate), lib, &error)) {
    std::fprintf(stderr, "openings: cannot write %s: %s\n", args[1].c_str(), error.c_str());
    return 1;
  }
  if (counts.cutShort > 0)
    std::fprintf(stderr,
                 "openings: %d games stop at a move that cannot be played; their moves before it "
                 "were taken\n",
                 counts.cutShort);
  std::printf("entries %d\nshort %d\n", lib.count, counts.shortGames);
  return 0;
}

int run_merge(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: pawnkin-tool merge MOTHER.pcgo RECORD.pcgo\n");
    return 2;
  }
  Paths paths;
  if (!data_paths(paths)) return 1;
  GameRecord mother, rec;
  if (!read_record("merge", args[0], mother) || !read_record("merge", args[1], rec)) return 1;
  const MergeResult m = merge_into_mother(rec, args[1], mother, args[0]);
  if (!m.ok()) {
    std::printf("%s\n", merge_refusal_text(m.refusal).c_str());
    return 1;
  }
  if (mother_needs_saving(m, mother, rec)) {
    std::string error;
    if (!write_record_file(args[0], paths.sys(kRecordTemplate), mother, &error)) {
      std::fprintf(stderr, "merge: cannot write %s: %s\n", args[0].c_str(), error.c_str());
      return 1;
    }
  }
  std::printf("added %d\n", m.added);
  return 0;
}

int run_same_position(const std::vector<std::string>& args) {
  const bool withChildren = args.size() == 3 && args[2] == "--with-children";
  if (args.size() != 2 && !withChildren) {
    std::fprintf(stderr, "usage: pawnkin-tool same-position FILE.pcgo NODE [--with-children]\n");
    return 2;
  }
  GameRecord r;
  if (!read_record("same-position", args[0], r)) return 1;
  int node = 0;
  try {
    std::size_t used = 0;
    node = std::stoi(args[1], &used);
    if (used != args[1].size()) node = 0;
  } catch (...) {
    node = 0;
  }
  if (node != 1 && !r.in_use(node)) {
    std::fprintf(stderr, "same-position: %s has no node %s\n", args[0].c_str(), args[1].c_str());
    return 1;
  }
  std::string out;
  for (int s : find_same_position(r, node, withChildren)) out += std::to_string(s) + '\n';
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

const Registrar reg0{
    {"openings",
     "openings IN.pgn|IN.pcbu OUT.pcBJK [--plies 40|160]  an opening library of the games",
     run_openings}};
const Registrar reg1{{"merge",
                      "merge MOTHER.pcgo RECORD.pcgo  RECORD merged into the mother record MOTHER",
                      run_merge}};
const Registrar reg2{{"same-position",
                      "same-position FILE.pcgo NODE [--with-children]  the nodes with NODE's "
                      "position and side to move",
                      run_same_position}};

}  // namespace
}  // namespace pawnkin::tool
