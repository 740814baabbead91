#include "library/opening_library.h"

#include <algorithm>

#include "pgn/pgn_load.h"
#include "pgn/pgn_resolve.h"
#include "record/record_file.h"
#include "shell/table_store.h"

namespace pawnkin {

namespace {

// The first child of entry `e` (within the library, in list order) whose
// move is `move`; 0 when there is none.
int library_child(const OpeningLibrary& lib, int e, const std::string& move) {
  int found = 0;
  find_in_child_list(lib.entries[std::size_t(e)].children, [&](int c) {
    if (c >= 1 && c <= lib.count && c != e && lib.entries[std::size_t(c)].move == move) found = c;
    return found != 0;
  });
  return found;
}

// The capacity rule: at least kLibraryMinCapacity, and kLibraryGrowth ahead
// whenever fewer than 2000 entries are left.
void keep_capacity(OpeningLibrary& lib, int needed) {
  if (lib.capacity < kLibraryMinCapacity) lib.capacity = kLibraryMinCapacity;
  if (needed + 2000 > lib.capacity) lib.capacity = needed + kLibraryGrowth;
  if (lib.entries.size() < std::size_t(lib.capacity) + 1)
    lib.entries.resize(std::size_t(lib.capacity) + 1);
}

}  // namespace

int bjkz_new(OpeningLibrary& lib) {
  if (lib.count < 0) lib.count = 0;
  keep_capacity(lib, lib.count + 1);
  ++lib.count;
  lib.entries[std::size_t(lib.count)] = LibraryNode{};
  return lib.count;
}

// How far the line extracted last is kept at most. Games that follow one
// another share their first moves now and then, and deep down seldom:
// copying each position would then cost more than it saves. Each line keeps
// a few moves more than it shared with the one before it (a sorted
// collection shares many, a mixed one few).
constexpr std::size_t kResumedPlies = 16;
constexpr std::size_t kResumedBeyondShared = 3;

ExtractedGame BUJK_fxQP(std::string_view gameText, int plyLimit, ExtractedLine* last) {
  ExtractedGame g;
  // Most games are read without their record: the record's main line is the
  // one written unless a variation hangs below its last move (and becomes
  // its continuation). The main line alone also settles whether a game is
  // short when it has no variations or reaches kShortGameNodes nodes by
  // itself. The others (set up, refused, huge, continued below the last
  // move within the limit, short lines with variations) are read whole.
  // Past the ply limit (and the length that makes a game short) the text is
  // read only as far as telling whether the game is too large.
  PgnMainLine main = pgn_main_line(gameText, std::size_t(std::max(plyLimit, kShortGameNodes - 1)));
  if (main.tags.SetUp == "1" || !main.tags.FEN.empty()) {
    g.setUp = true;
    return g;
  }
  std::vector<std::string>& line = main.moves;
  Position p = std::move(main.start);
  const bool filled =
      int(line.size()) >= plyLimit && line.size() + 1 >= std::size_t(kShortGameNodes);
  const bool settled = !main.continued && line.size() + 1 >= std::size_t(kShortGameNodes);
  if (main.ok && (!main.variations || filled || settled)) {
    g.nodes = int(line.size()) + 1;
  } else {
    PgnGame game = pgn_load_game(std::string(gameText));
    if (!game.ok) return g;  // another variant, or too large: nothing to take
    const GameRecord& rec = game.record;
    g.nodes = rec.NodeCount;
    p = game.start;
    line.clear();
    for (int node = first_child(rec, 1); node != 0 && int(line.size()) < plyLimit;
         node = first_child(rec, node))
      line.push_back(rec.node(node).MOV2);
  }
  LineContext played;
  played.rootSide = kWhite;
  const std::size_t most = std::min(line.size(), std::size_t(std::max(plyLimit, 0)));
  played.moves.reserve(most);
  g.moves.reserve(most);
  // The moves shared with the line extracted last lead where they led then.
  std::size_t shared = 0;
  std::size_t kept = 0;  // how many of this line's moves `last` holds next
  if (last) {
    if (last->before.empty()) last->before.push_back(p);
    const std::size_t common = std::min(most, last->length);
    while (shared < common && line[shared] == last->san[shared]) ++shared;
    if (shared > 0) p = last->before[shared];
    played.moves.assign(last->mov.begin(), last->mov.begin() + std::ptrdiff_t(shared));
    g.moves.assign(last->san.begin(), last->san.begin() + std::ptrdiff_t(shared));
    last->length = shared;
    kept = std::min(kResumedPlies, shared + kResumedBeyondShared);
  }
  // Keeps move i of this line in `last`, over what was there (keeping its room).
  const auto keep = [&](std::size_t i, const std::string& san, const std::string& mov) {
    if (last->san.size() <= i) {
      last->san.resize(i + 1);
      last->mov.resize(i + 1);
    }
    if (last->before.size() <= i + 1) last->before.resize(i + 2);
    last->san[i] = san;
    last->mov[i] = mov;
    last->before[i + 1] = p;
    last->length = i + 1;
  };
  RecordNode child;
  for (std::size_t i = shared; i < most && !line[i].empty(); ++i) {
    child.MOV2 = std::move(line[i]);
    std::string mov;
    if (!play_child_move(p, played, child, mov)) {
      g.cut = true;
      break;
    }
    if (last && i < kept) keep(i, child.MOV2, mov);
    g.moves.push_back(std::move(child.MOV2));
    played.moves.push_back(std::move(mov));
  }
  return g;
}

void BUJK_addQP(OpeningLibrary& lib, const ExtractedGame& game, int plyLimit,
                ExtractionRun& counts) {
  if (game.nodes < kShortGameNodes) ++counts.shortGames;
  if (game.cut) ++counts.cutShort;
  if (game.nodes == 0 || lib.count < 1) return;
  int e = 1;
  std::size_t i = 0;
  // Follow the entries that hold the line's moves already.
  for (; i < game.moves.size(); ++i) {
    const int match = library_child(lib, e, game.moves[i]);
    if (lib.entries[std::size_t(e)].depth >= plyLimit) return;
    if (match == 0) break;
    e = match;
  }
  // The rest of the line as one new branch.
  for (; i < game.moves.size() && lib.entries[std::size_t(e)].depth < plyLimit; ++i) {
    const int k = bjkz_new(lib);
    LibraryNode& n = lib.entries[std::size_t(k)];
    n.parent = e;
    n.move = game.moves[i];
    n.depth = lib.entries[std::size_t(e)].depth + 1;
    lib.entries[std::size_t(e)].children += std::to_string(k) + ",";
    e = k;
  }
}

void extract_game(OpeningLibrary& lib, std::string_view gameText, int plyLimit,
                  ExtractionRun& counts) {
  if (lib.count < 1) {
    lib.count = 0;
    bjkz_new(lib);
  }
  ExtractedGame g = BUJK_fxQP(gameText, plyLimit, &counts.last);
  if (g.setUp) ++counts.shortGames;
  BUJK_addQP(lib, g, plyLimit, counts);
}

bool write_library_file(const std::string& path, const std::string& templatePath,
                        const OpeningLibrary& lib, std::string* error,
                        const std::function<void(int row)>& onRow) {
  SafeFileWriter w(path, templatePath);
  const auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!w.begin()) return fail(w.error());
  // The rows go in by the chunk, between which the caller hears of them.
  constexpr int kRowsPerChunk = 256;
  const std::vector<std::string_view> fields = {"II", "ZZ", "MOV2", "FF", "LV"};
  for (int first = 1; first <= lib.count; first += kRowsPerChunk) {
    const int rows = std::min(kRowsPerChunk, lib.count - first + 1);
    const auto fill = [&](std::size_t k, Cell* cells) {
      const LibraryNode& n = lib.entries[std::size_t(first) + k];
      cells[0] = Cell(first + int64_t(k));
      cells[1] = Cell(n.children);
      cells[2] = Cell(n.move);
      cells[3] = Cell(int64_t(n.parent));
      cells[4] = Cell(int64_t(n.depth));
    };
    if (!w.store().append_rows(kLibraryTable, fields, std::size_t(rows), fill))
      return fail(w.store().last_error());
    if (onRow)
      for (int k = 0; k < rows; ++k) onRow(first + k);
  }
  if (!w.commit()) return fail(w.error());
  return true;
}

bool read_library_file(const std::string& path, OpeningLibrary& lib, int* skipped,
                       std::string* error, const std::function<void()>& pump) {
  const auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  TableStore s;
  if (!s.open(path)) return fail(s.last_error());
  if (!s.has_table(kLibraryTable)) return fail("no table QP");
  const std::optional<int64_t> rows = s.count(kLibraryTable);
  if (!rows) return fail(s.last_error());
  int highest = 0, passed = 0, read = 0;
  for (auto c = s.read(kLibraryTable); c.next();) {
    const std::optional<int32_t> i = c.int32("II");
    if (!i || *i < 1 || *i > *rows) {
      ++passed;
      continue;
    }
    highest = std::max(highest, *i);
    keep_capacity(lib, highest);
    LibraryNode& n = lib.entries[std::size_t(*i)];
    n.children = c.text("ZZ");
    n.move = c.text("MOV2");
    n.parent = c.int32("FF").value_or(0);
    n.depth = c.int32("LV").value_or(0);
    if (pump && ++read % 1000 == 0) pump();
  }
  lib.count = highest;
  if (skipped) *skipped = passed;
  return true;
}

bool library_as_record(const OpeningLibrary& lib, GameRecord& out) {
  out = GameRecord{};
  if (lib.count < 1 || lib.count > kMaxBrowsedEntries) return false;
  GameRecord r(
      std::min<std::size_t>(std::size_t(lib.count) + 1 + kSlotGrowth, std::size_t(kMaxSlot) + 1));
  Position start;
  baizi_ALL(start, 1);
  for (int i = 1; i <= lib.count; ++i) {
    const LibraryNode& e = lib.entries[std::size_t(i)];
    RecordNode& n = r.node(i);
    n.ZZ = e.children;
    n.MOV2 = e.move;
    n.FF = i16(std::clamp(e.parent, -1, int(kMaxSlot)));
    if (i > 1) n.Label = std::to_string(i);
  }
  RecordNode& root = r.node(1);
  root.FF = kWhite;
  root.MOV = "00";
  root.MOV2 = "1111";
  root.QIP = jlbz_XX(start);
  r.NodeCount = i16(lib.count);
  r.CurrentNode = 1;
  if (!check_record(r).ok()) return false;
  rebuild_levels(r);
  // Every position worked out now, so that any node can be shown directly
  // (from the record tree, say); a move that cannot be played ends its line.
  resolve_game(r);
  out = std::move(r);
  return true;
}

}  // namespace pawnkin
