// Collections as files: the grid row of a game, the game database (.pcbu)
// read and written, and a whole collection read from either kind of file.
#include "pgn/collection_file.h"

#include <utility>

#include "pgn/pgn_game.h"
#include "shell/file_helpers.h"
#include "shell/table_store.h"

namespace pawnkin {

// Built once on first call, in the grid's column order 0..7.
const std::array<std::string, kGridColumns>& game_grid_headers() {
  static const std::array<std::string, kGridColumns> h = {
      "序号", "白方", "黑方", "比赛名称", "比赛地点", "比赛日期", "比赛结果", "交战回合"};
  return h;
}

void GET_XXpgn(std::string_view gameText, GridRow& row) {
  PgnTags t = pgn_read_tags(gameText);
  // A tag that is missing reads as "": its cell keeps what it had.
  const std::pair<std::string*, int> cells[] = {{&t.Event, 3},   {&t.White, 1}, {&t.Black, 2},
                                                {&t.Site, 4},    {&t.Date, 5},  {&t.Result, 6},
                                                {&t.PlyCount, 7}};
  // Each tag goes to its fixed grid column; column 0 is never written here.
  for (const auto& [value, column] : cells)
    if (!value->empty()) row[std::size_t(column)] = std::move(*value);
}

// texts is indexed by game number with slot 0 unused, and count ends as the highest number met.
// Rows whose II is missing or outside 1..kMaxPgnGames are skipped and counted, and a repeated
// number keeps the later row. Example: rows numbered 3 then 1 give count 3, texts of size 4, and
// texts[2] left empty.
PcbuRead read_pcbu_file(const std::string& path, std::vector<std::string>& texts, int& count,
                        const std::function<void(int)>& onRow) {
  PcbuRead r;
  TableStore store;
  if (!store.open(path)) {
    r.error = store.last_error();
    return r;
  }
  if (!store.has_table(kGameDbTable)) {
    r.error = "no table QP";
    return r;
  }
  // From here on the file counts as opened; complete is set only once the cursor ends without
  // error.
  r.opened = true;
  texts.assign(1, std::string());
  count = 0;
  Cursor c = store.read(kGameDbTable);
  while (c.next()) {
    const std::optional<int64_t> n = c.int64("II");
    if (!n || *n < 1 || *n > int64_t(kMaxPgnGames)) {
      ++r.skippedRows;
      continue;
    }
    const int game = int(*n);
    if (game > count) {
      count = game;
      if (texts.size() < std::size_t(count) + 1) texts.resize(std::size_t(count) + 1);
    }
    texts[std::size_t(game)] = c.text("QP");
    // onRow gets the highest game number so far, not the number of rows read.
    if (onRow) onRow(count);
  }
  if (!c.ok()) {
    r.error = c.error();
    return r;
  }
  r.complete = true;
  return r;
}

bool write_pcbu_file(const std::string& path, const std::string& templatePath,
                     const std::vector<std::string>& games, std::string* error,
                     const std::function<void(int)>& onRow) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  SafeFileWriter w(path, templatePath);
  if (!w.begin()) return fail(w.error());
  TableStore& s = w.store();
  if (!s.has_table(kGameDbTable)) return fail("the template has no table QP");
  Row row;
  // Game i goes out with II = i + 1, the numbering read_pcbu_file expects.
  for (std::size_t i = 0; i < games.size(); ++i) {
    // One Row is reused and cleared for each game.
    row.clear();
    row.set("II", int64_t(i + 1)).set("QP", games[i]);
    if (!s.append(kGameDbTable, row)) return fail(s.last_error());
    if (onRow) onRow(int(i + 1));
  }
  if (!w.commit()) return fail(w.error());
  return true;
}

CollectionRead read_collection(const std::string& path, const PgnReadCallback& progress) {
  CollectionRead out;
  const std::string ext = get_file_ext(path);
  // The kind of file is chosen by extension alone.
  if (ext == "pcbu") {
    std::vector<std::string> texts;
    int count = 0;
    PcbuRead r = read_pcbu_file(path, texts, count);
    if (!r.opened) {
      out.error = r.error;
      return out;
    }
    out.ok = true;
    out.partial = !r.complete;
    if (!r.complete)
      out.error = "reading stopped early: " + r.error;
    else if (r.skippedRows > 0)
      out.error = std::to_string(r.skippedRows) + " rows without a game number skipped";
    // Dropping slot 0 makes games[0] game 1; numbers never met stay as empty strings.
    texts.erase(texts.begin());
    out.games = std::move(texts);
    return out;
  }
  if (ext != "pgn") {
    out.error = "not a .pgn or .pcbu file";
    return out;
  }
  PgnFileRead f = read_pgn_file(path, progress);
  // A refusal yields no games even when the file opened.
  if (!f.opened || !f.refusal.empty()) {
    out.error = f.error;
    return out;
  }
  out.ok = true;
  if (f.limitReached)
    out.error = "only the first " + std::to_string(kMaxPgnGames) + " games are read";
  else if (!f.complete)
    out.error = "reading stopped early: " + f.error;
  // Reaching the game limit still counts as a full read; partial is set only for other early
  // stops.
  out.partial = !f.complete && !f.limitReached;
  out.games = std::move(f.games);
  return out;
}

}  // namespace pawnkin
