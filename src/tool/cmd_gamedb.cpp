// Game databases and record folders from the command line:
//   convert IN.pgn OUT.pcbu   the game database of a PGN collection (OUT is
//                             replaced); prints the number of games. Nothing
//                             is written unless IN was read to its end (or to
//                             the game limit, with a warning)
//   list FILE.pgn|FILE.pcbu   the number of games, then the grid rows of the
//                             first 100 games: eight tab-separated columns
//                             (number, White, Black, event, site, date,
//                             result, PlyCount)
//   import FILE N OUT.pcgo    game N as an own record: every move of every
//                             variation resolved; lines that cannot be
//                             resolved end at their last resolved move.
//                             Prints the number of nodes written
//   rewrite FOLDER            every record file below FOLDER rewritten in the
//                             current layout; prints the log lines (each
//                             handled file's title, with the reason when the
//                             file was left untouched)
// Problems go to stderr; the exit status is 1 when something was not done.
// An output file must have its kind's extension, must not be the input, and
// may replace only a file of its own kind (a game database, a record file).
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "command.h"
#include "pgn/batch.h"
#include "pgn/game_db.h"
#include "pgn/pgn_load.h"
#include "pgn/pgn_resolve.h"
#include "record/record_file.h"
#include "shell/file_helpers.h"
#include "shell/paths.h"

namespace pawnkin::tool {
namespace {

// Reads a whole collection; false (after saying why) when it cannot be read
// or reading stopped before its end.
bool load(const char* cmd, const std::string& path, CollectionRead& c) {
  c = read_collection(path);
  if (!c.ok) {
    std::fprintf(stderr, "%s: cannot read %s: %s\n", cmd, path.c_str(), c.error.c_str());
    return false;
  }
  if (!c.error.empty()) std::fprintf(stderr, "%s: %s: %s\n", cmd, path.c_str(), c.error.c_str());
  return !c.partial;
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat x {
  }, y{};
  if (::stat(a.c_str(), &x) != 0 || ::stat(b.c_str(), &y) != 0) return a == b;
  return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

bool starts_like_database(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  char head[16] = {};
  return f.read(head, sizeof head) && std::memcmp(head, "SQLite format 3", 16) == 0;
}

// An output path that may be written: its extension is `ext`, it is not the
// input, and an existing file there is a data file of ours holding `table`
// (so a collection or any other file is never overwritten by mistake).
bool output_ok(const char* cmd, const std::string& in, const std::string& out, const char* ext,
               const char* table) {
  if (get_file_ext(out) != ext) {
    std::fprintf(stderr, "%s: the output must be a .%s file: %s\n", cmd, ext, out.c_str());
    return false;
  }
  if (same_file(in, out)) {
    std::fprintf(stderr, "%s: the output %s is the input file\n", cmd, out.c_str());
    return false;
  }
  struct stat st {};
  if (::lstat(out.c_str(), &st) != 0) return true;
  TableStore s;
  if (!s.open(out) || !s.has_table(table)) {
    std::fprintf(stderr, "%s: %s exists and is not a .%s file of this program; not replaced\n", cmd,
                 out.c_str(), ext);
    return false;
  }
  return true;
}

int run_convert(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: pawnkin-tool convert IN.pgn OUT.pcbu\n");
    return 2;
  }
  Paths paths;
  if (!data_paths(paths)) return 1;
  if (!output_ok("convert", args[0], args[1], "pcbu", kGameDbTable)) return 1;
  if (starts_like_database(args[0])) {
    std::fprintf(stderr, "convert: %s is a database, not a PGN file\n", args[0].c_str());
    return 1;
  }
  PgnFileRead f = read_pgn_file(args[0]);
  if (!f.opened || !f.refusal.empty()) {
    std::fprintf(stderr, "convert: cannot read %s: %s\n", args[0].c_str(), f.error.c_str());
    return 1;
  }
  // A collection read only in part would replace a good database by less.
  if (!f.complete && !f.limitReached) {
    std::fprintf(stderr, "convert: reading %s stopped early: %s; %s not written\n", args[0].c_str(),
                 f.error.c_str(), args[1].c_str());
    return 1;
  }
  if (f.limitReached)
    std::fprintf(stderr, "convert: %s: only the first %zu games are read\n", args[0].c_str(),
                 kMaxPgnGames);
  std::string error;
  if (!write_pcbu_file(args[1], paths.sys(kGameDbTemplate), f.games, &error)) {
    std::fprintf(stderr, "convert: cannot write %s: %s\n", args[1].c_str(), error.c_str());
    return 1;
  }
  std::printf("%zu\n", f.games.size());
  return 0;
}

int run_list(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: pawnkin-tool list FILE.pgn|FILE.pcbu\n");
    return 2;
  }
  CollectionRead c;
  const bool whole = load("list", args[0], c);
  if (!c.ok) return 1;
  std::string out = std::to_string(c.games.size()) + '\n';
  const std::size_t n = std::min(c.games.size(), std::size_t(kGridRows));
  for (std::size_t i = 0; i < n; ++i) {
    GridRow row;
    row[0] = std::to_string(i + 1);
    GET_XXpgn(c.games[i], row);
    for (std::size_t col = 0; col < row.size(); ++col) {
      // A tab or line break inside a tag would shift the columns.
      for (char& ch : row[col])
        if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
      out += row[col];
      out += col + 1 < row.size() ? '\t' : '\n';
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return whole ? 0 : 1;
}

int run_import(const std::vector<std::string>& args) {
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: pawnkin-tool import FILE.pgn N OUT.pcgo\n");
    return 2;
  }
  Paths paths;
  if (!data_paths(paths)) return 1;
  if (!output_ok("import", args[0], args[2], "pcgo", kRecordTable)) return 1;
  CollectionRead c;
  if (!load("import", args[0], c)) return 1;
  long n = 0;
  try {
    std::size_t used = 0;
    n = std::stol(args[1], &used);
    if (used != args[1].size()) n = 0;
  } catch (...) {
    n = 0;
  }
  if (n < 1 || std::size_t(n) > c.games.size()) {
    std::fprintf(stderr, "import: %s holds games 1 to %zu, not %s\n", args[0].c_str(),
                 c.games.size(), args[1].c_str());
    return 1;
  }
  PgnGame g = pgn_load_game(c.games[std::size_t(n - 1)], true);
  if (!g.ok) {
    std::fprintf(stderr, "import: game %ld cannot be opened: %s\n", n, g.message.c_str());
    return 1;
  }
  if (g.read.skippedVariations > 0)
    std::fprintf(
        stderr,
        "import: %d variations left out (more than %d at one move, or numbered past their line)\n",
        g.read.skippedVariations, kMaxVariationsAtNode);
  GameRecord& rec = g.record;
  const ResolveStats st = resolve_game(rec);
  // An own record holds only moves it can replay: a line ends at its last
  // resolved move.
  for (int s = 2; s <= rec.NodeCount; ++s) {
    if (rec.in_use(s) && rec.node(s).MOV.empty() && rec.in_use(rec.node(s).FF) &&
        (rec.node(s).FF == 1 || !rec.node(rec.node(s).FF).MOV.empty()))
      delete_NODE(rec, s);
  }
  for (int s = 0; s < int(rec.slots.size()); ++s) rec.node(s).ImportText.clear();
  rec.node(0) = RecordNode{};
  if (st.unresolved > 0)
    std::fprintf(stderr,
                 "import: %d moves could not be resolved; %d moves after them are left out\n",
                 st.unresolved, st.unreached);
  std::string error;
  if (!write_record_file(args[2], paths.sys(kRecordTemplate), rec, &error)) {
    std::fprintf(stderr, "import: cannot write %s: %s\n", args[2].c_str(), error.c_str());
    return 1;
  }
  int nodes = 0;
  for (int s = 1; s <= rec.NodeCount; ++s)
    if (s == 1 || rec.in_use(s)) ++nodes;
  std::printf("%d\n", nodes);
  return 0;
}

int run_rewrite(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: pawnkin-tool rewrite FOLDER\n");
    return 2;
  }
  Paths paths;
  if (!data_paths(paths)) return 1;
  const std::string templ = paths.rec(kRecordTemplate);
  int failed = 0;
  const bool listed = walk_record_folder(args[0], {}, [&](const std::string& path) {
    const std::string title = get_file_title(path);
    if (title == kBatchSkipTitle) return;
    std::string why;
    const RewriteResult r = rewrite_record_file(path, templ, &why);
    if (r != RewriteResult::Rewritten) {
      ++failed;
      std::fprintf(stderr, "rewrite: %s left untouched: %s\n", path.c_str(), why.c_str());
    }
    std::printf("%s\n", batch_log_line(title, r).c_str());
  });
  if (!listed) {
    std::fprintf(stderr, "rewrite: %s is not a folder that can be read\n", args[0].c_str());
    return 1;
  }
  return failed > 0 ? 1 : 0;
}

const Registrar reg1{
    {"convert", "convert IN.pgn OUT.pcbu  a PGN collection as a game database", run_convert}};
const Registrar reg2{{"list",
                      "list FILE.pgn|FILE.pcbu  the number of games and the list of the first 100",
                      run_list}};
const Registrar reg3{
    {"import", "import FILE.pgn N OUT.pcgo  game N as an own record file", run_import}};
const Registrar reg4{
    {"rewrite", "rewrite FOLDER           every record file below FOLDER in the current layout",
     run_rewrite}};

}  // namespace
}  // namespace pawnkin::tool
