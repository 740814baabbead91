// The opening library (布局库): the opening moves of many games gathered into
// one tree of moves, so that a pupil can see which continuations occur after
// each opening position. It is built from the main lines of the games of an
// open collection up to a ply limit, kept in memory, saved to and loaded from
// .pcBJK files (table "QP": "II" index, "ZZ" children, "MOV2" move, "FF"
// parent, "LV" depth), and a .pcBJK file can be opened on the board like a
// record, where the continuation hints show the recorded moves.
//
// Moves are kept as the SAN texts the PGN reader makes. Extraction replays
// each game's main line with the rules and adds only the moves that resolve:
// a game whose line stops at a move that cannot be played adds the part
// before it and is counted as cut short.
//
// The pure part (the library, extracting one game, the file's rows) serves the
// tool as well; Openings (d.openings) holds the menu commands.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "record/game_record.h"
#include "rules/position.h"
#include "shell/controls.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kLibraryTable = "QP";
inline constexpr const char* kLibraryTemplate = "BJKK.pcb";  // in SystemDataDir
constexpr int kLibraryPlies = 40;                            // the main library: 20 moves each
constexpr int kSubLibraryPlies = 160;                        // a sub-library: 80 moves each
constexpr int kLibraryMinCapacity = 500;
constexpr int kLibraryGrowth = 3000;  // the capacity stays this far ahead
constexpr int kShortGameNodes = 10;   // a game with fewer nodes is short
// A library opened on the board becomes a record, whose slots are 16-bit.
constexpr int kMaxBrowsedEntries = kMaxSlot;

struct LibraryNode {
  int parent = 0;        // 0 at the root
  std::string children;  // "2,7," like a record's ZZ
  std::string move;      // SAN; empty at the root
  int depth = 0;         // plies from the initial position
};

struct OpeningLibrary {
  std::vector<LibraryNode> entries = std::vector<LibraryNode>(1);  // [0] unused
  int count = 0;     // entries in use; 0 = no library yet
  int capacity = 0;  // entries' reserved length, kept kLibraryGrowth ahead
};

// bjkz_new: append an empty entry and return its index.
int bjkz_new(OpeningLibrary& lib);

// The start of the line extracted last in a run, with the position before
// each of its moves: a game that begins with the same moves goes on from where
// they lead instead of playing them again (every line starts at the initial
// position).
struct ExtractedLine {
  std::size_t length = 0;        // moves held; the vectors keep their room beyond
  std::vector<std::string> san;  // the moves taken, as written
  std::vector<std::string> mov;  // their move texts: the line's history for the rules
  std::vector<Position> before;  // before[i]: the position before move i (and after the last)
};

// An extraction run: its counters, and the line extracted last.
struct ExtractionRun {
  int shortGames = 0;  // games with fewer than kShortGameNodes nodes, set-up games once more
  int cutShort = 0;    // games whose main line stopped at a move that cannot be played
  ExtractedLine last;
};

// BUJK_fxQP: one game's main line for the library: the SAN of each move from
// the initial position that the rules can play, up to `plyLimit` moves, and
// the game's node count (every move and variation read, the root included;
// 0 for a game from a set-up position, which gives no moves). A game whose
// main line alone reaches kShortGameNodes nodes counts only those: whether
// it is short is settled without reading its variations.
struct ExtractedGame {
  std::vector<std::string> moves;
  int nodes = 0;
  bool setUp = false;
  bool cut = false;  // a move within the limit could not be played
};
// With `last`, the moves shared with the line extracted last are taken from
// it, and `last` becomes this game's line.
ExtractedGame BUJK_fxQP(std::string_view gameText, int plyLimit, ExtractedLine* last = nullptr);

// BUJK_addQP: merge a main line into the library: follow the entries that
// hold its moves, then append the rest as one new branch, never deeper than
// `plyLimit`. A game of fewer than kShortGameNodes nodes counts as short.
void BUJK_addQP(OpeningLibrary& lib, const ExtractedGame& game, int plyLimit,
                ExtractionRun& counts);

// One game of an extraction: read, counted, merged. Starts the library's
// root when it has none.
void extract_game(OpeningLibrary& lib, std::string_view gameText, int plyLimit,
                  ExtractionRun& counts);

// Writes entries 1..count to a new library file made from the template
// (temporary file, renamed over `path` when complete; `path` stays as it was
// on failure). `onRow` runs after every row.
bool write_library_file(const std::string& path, const std::string& templatePath,
                        const OpeningLibrary& lib, std::string* error = nullptr,
                        const std::function<void(int row)>& onRow = {});

// Reads a library file's rows into `lib`, each at its index "II"; the count
// becomes the largest index read (entries above it keep their old content).
// Rows whose index is not between 1 and the number of rows are passed over
// (counted in `skipped`), so a damaged index cannot make the library huge.
// False when the file is not a library of ours or cannot be read.
bool read_library_file(const std::string& path, OpeningLibrary& lib, int* skipped = nullptr,
                       std::string* error = nullptr, const std::function<void()>& pump = {});

// A library as a record for browsing: the root the initial position, every
// entry a node whose MOV2 is the entry's move, with its move text and
// position worked out by replaying (left empty below a move that cannot be
// played). False when the library is empty, has
// more entries than a record can hold, or its lists cannot form a record
// (parents, loops): `out` is then an empty record.
bool library_as_record(const OpeningLibrary& lib, GameRecord& out);

class Openings {
 public:
  explicit Openings(Daro& d);

  OpeningLibrary lib;
  int PlyLimit = kLibraryPlies;
  ExtractionRun counts;

  // The menu "布局库" and the file menu's two entries.
  Control MENU_BJK{.text = "布局库"};
  Control MENU_BJK_open{.text = "打开布局库"};
  Control MENU_BJK_save{.text = "保存布局库"};
  Control MENU_FILE_open_bujuku{.text = "打开布局库"};
  PopupMenu menu{"MENU_BJK"};
  PopupMenu fileEntries{"MENU_FILE_bujuku"};

  // MENU_FILE_tqdbjk_Click: "提取棋谱到布局库": the games of the open
  // collection into the library (40 or 160 plies), the progress every 30
  // games in text_ffff, window events after every game; ends with the
  // short-game count (and the games cut short, when there are any).
  void MENU_FILE_tqdbjk_Click();
  // MENU_BJK_save_Click: "保存布局库": ask for a file, write the library.
  // Returns whether it was written.
  bool MENU_BJK_save_Click();
  // MENU_BJK_open_Click / open_pcbjk2: "打开布局库" of the library menu: load a
  // library file into memory.
  void MENU_BJK_open_Click();
  bool open_pcbjk2(const std::string& path);
  // MENU_FILE_open_bujuku_Click / open_pcbjk: "打开布局库" of the file menu:
  // open a library file on the board for browsing (no editing).
  void MENU_FILE_open_bujuku_Click();
  bool open_pcbjk(const std::string& path);

 private:
  std::string ask_library_path();
  Daro& d;
};

}  // namespace pawnkin
