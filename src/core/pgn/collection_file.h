// Collections as files, without the window: the grid row of a game, the game
// database (.pcbu: table "QP", one row per game with its number "II" and its
// whole text "QP") read and written, and a whole collection read from either
// kind of file. The tool uses these directly; GameDb (pgn/game_db.h) holds the
// window's commands.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pgn/pgn_cut.h"

namespace pawnkin {

inline constexpr const char* kGameDbTable = "QP";
inline constexpr const char* kGameDbTemplate = "ppbk.ppgo";  // in SystemDataDir
constexpr int kGridColumns = 8;

// The grid's header texts, column 0 first.
const std::array<std::string, kGridColumns>& game_grid_headers();

using GridRow = std::array<std::string, kGridColumns>;

// GET_XXpgn: fill columns 1..7 of a grid row from the game's tags: White,
// Black, Event, Site, Date, Result, PlyCount. A missing tag leaves its cell
// as it was. Column 0 (the row number) is not touched.
void GET_XXpgn(std::string_view gameText, GridRow& row);

// ---- game database files ----

struct PcbuRead {
  bool opened = false;    // the file is a data file of ours with table "QP"
  bool complete = false;  // every row read without an error
  int skippedRows = 0;    // rows whose "II" is not a game number 1..kMaxPgnGames
  std::string error;      // why reading failed or ended early
};

// Reads a game database into `texts` (1-based: texts[n] is game n; texts[0]
// stays empty) and `count` (the largest game number read). A file that does
// not open as a game database (`opened` false) leaves both untouched. Rows may come in
// any order; a number that is missing in between leaves an empty text.
// `onRow` is called after every row with the count so far. On an error half-way
// the rows read so far stay.
PcbuRead read_pcbu_file(const std::string& path, std::vector<std::string>& texts, int& count,
                        const std::function<void(int count)>& onRow = {});

// Writes games (0-based: games[i] is game i + 1) into a new game database at
// `path` made from `templatePath`, rows numbered 1..n in order. The file is
// written beside the target and renamed over it only when complete, so a
// failure leaves `path` as it was. `onRow` is called after every row.
bool write_pcbu_file(const std::string& path, const std::string& templatePath,
                     const std::vector<std::string>& games, std::string* error = nullptr,
                     const std::function<void(int row)>& onRow = {});

// A whole collection, from a .pgn or a .pcbu file chosen by the extension.
struct CollectionRead {
  bool ok = false;                 // the file was read (possibly with warnings)
  bool partial = false;            // reading stopped early: games may be missing
  std::vector<std::string> games;  // 0-based
  std::string error;               // why it failed, or a warning when ok
};
// For a .pgn file `progress` is passed to read_pgn_file (a caller may take
// settled games while the file is read; their places stay as empty texts).
CollectionRead read_collection(const std::string& path, const PgnReadCallback& progress = {});

}  // namespace pawnkin
