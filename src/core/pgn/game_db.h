// The game list and game databases. A collection is opened from a PGN file
// (cut into game texts by pgn_cut.h) or from a game database (.pcbu: table
// "QP", one row per game with its number "II" and its whole text "QP"); its
// games are kept as texts in the game list and one game at a time is shown in
// the main window. The list window Form_pgn shows the first 100 games in its
// grid; the main window steps through all of them.
//
// The pure part (grid rows, reading and writing .pcbu files, reading either
// kind of collection: pgn/collection_file.h) serves the tool too; GameDb
// (d.games) holds the commands of the main window and of the list window.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pgn/collection_file.h"
#include "pgn/pgn_cut.h"
#include "rules/position.h"

namespace pawnkin {

class Daro;

// The grid lists at most this many games; a database is shown once it holds them.
constexpr int kGridRows = 100;
// Games are counted out to the user every so many games while saving or cutting.
constexpr int kProgressEveryGames = 30;
// The piece count is shown after every so many pieces of a PGN file.
constexpr int kProgressEveryPieces = 5;
// GameTextsCapacity starts here and stays this far ahead of GameCount.
constexpr int kGameTextsStep = 3000;

inline constexpr const char* kNoCollectionMessage = "请先打开总谱\r\n如：学残局-星河习题集";
inline constexpr const char* kGameDbSavedMessage = "ok saved  棋谱";
inline constexpr const char* kReplaceFileQuestion = "文件已经存在，是否替换？";
inline constexpr const char* kNoGameMessage = "文件中没有棋局，无法打开！";
inline constexpr const char* kPgnUnreadableMessage = "PGN文件无法读取！";
inline constexpr const char* kPgnTooLargeMessage = "PGN文件太大（超过1024 MB），无法打开！";

// ---- the commands ----

// The list window's grid: row 0 the headers, rows 1..100 the games.
struct GameGrid {
  std::vector<GridRow> rows;
};

class GameDb {
 public:
  explicit GameDb(Daro& d) : d(d) {}

  // The game list: GameTexts[n] is game n (1-based, [0] unused).
  std::vector<std::string> GameTexts;
  int GameCount = 0;    // 0 = no collection open
  int CurrentGame = 0;  // the game shown, 1..GameCount
  int GameTextsCapacity = kGameTextsStep;
  std::string OpenFileTitle;  // title of the collection file last opened

  GameGrid mg;  // the list window's grid

  // The game's text, "" for a number outside the list.
  const std::string& game_text(int n) const;

  // ---- main window ----
  // MENU_FILE_open_png_Click: "打开PGN": the save prompt, then choose a .pgn
  // or .pcbu file and open it.
  void MENU_FILE_open_png_Click();
  // open_pgn / open_pcbu: read the collection, remember the file's title and
  // list it. A file that cannot be read, a damaged or foreign game database
  // and a PGN file without a game are refused with a message; the list and
  // the record then stay as they were. Returns whether it was opened.
  bool open_pgn(const std::string& path);
  bool open_pcbu(const std::string& path);
  // open_pgn or, for a game database, open_pcbu under the collection's name:
  // the record's file name is `path` while it is read (the tree's root shows
  // it); a collection that cannot be opened leaves the record and its name as
  // they were. Returns whether it was opened.
  bool open_under_name(const std::string& path, bool database);
  // PGN_open: replace the record by one game of the collection and show it
  // from its start. A game that cannot be read as standard chess is refused
  // with its reason and the record stays as it was. Returns whether it opened.
  bool PGN_open(const std::string& gameText);
  // PGN_SHOW: show the collection in the main window without the list.
  void PGN_SHOW(bool flag);
  // Stepping through the games: "<第一谱>", "<最后谱>", "<上一谱>", "<下一谱>"
  // (wrapping around at both ends).
  void menu_dpfirst_Click();
  void menu_dplast_Click();
  void menu_dppri_Click();
  void menu_dpnext_Click();

  // ---- the list window Form_pgn ----
  // open_pgn2: read a PGN file into the game list, listing the first games
  // while the rest is read; progress in Text_zs (pieces) and Text_dqks (games).
  // Returns whether games were read (see open_pgn).
  bool open_pgn2(const std::string& path);
  // open_pcbu_SJK: read a game database into the game list; the first 100
  // games are listed as soon as they are read. Returns whether it was read.
  bool open_pcbu_SJK(const std::string& path);
  // save_pcbu: write the game list into a new game database. Returns whether
  // the file was written.
  bool save_pcbu(const std::string& path);
  // OUT_KIFU: show the collection: a single game at once, else the list
  // window (or the main window alone, as the settings say).
  void OUT_KIFU(int count, bool flag);
  // "转为pcbu格式", "存为pcbu格式", "打开" (the save prompt first).
  void cmd_pgn_to_pcbu_Click();
  // The open dialog for a PGN collection; "" when cancelled.
  std::string ask_pgn_path();
  void Cmd_saveaspcbu_Click();
  void menu_file_open_Click();
  // A click on grid row r: open game r when there is one.
  void mg_RowClick(int row);

 private:
  void step_to(int game);
  void set_games(std::vector<std::string>&& games0);
  void clear_grid();
  Daro& d;
};

}  // namespace pawnkin
