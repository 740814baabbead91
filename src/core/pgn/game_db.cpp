/*
 * Holds the main window's collection commands. It reads a PGN file or a game database into a
 * 1-based list of game texts, lists the first games in the list window's grid or shows them in the
 * main window, steps between games and writes the list back as a game database. Opening runs
 * open_under_name, then open_pgn or open_pcbu, then open_pgn2 or open_pcbu_SJK, then OUT_KIFU, and
 * finally PGN_open, which replaces d.rec with one parsed game. GameTexts, GameCount and
 * CurrentGame are shared by all these steps. A refused file restores the title and the record's
 * file name.
 */
#include "pgn/game_db.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "pgn/pgn_game.h"
#include "pgn/pgn_load.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"
#include "shell/table_store.h"

namespace pawnkin {

namespace {

// A collection's title is in place while its first games are listed during
// reading; a collection that is refused leaves the old title.
class TitleWhileReading {
 public:
  // Saves both strings, then puts the new title into both. The destructor restores the saved
  // values unless keep() was called.
  TitleWhileReading(std::string& title, std::string& shown, std::string newTitle)
      : title_(title), shown_(shown), oldTitle_(title), oldShown_(shown) {
    title_ = std::move(newTitle);
    shown_ = title_;
  }
  // Copies are deleted because the guard holds references and must restore them exactly once.
  TitleWhileReading(const TitleWhileReading&) = delete;
  TitleWhileReading& operator=(const TitleWhileReading&) = delete;
  // Runs on every return from open_pgn and open_pcbu, including an early false.
  ~TitleWhileReading() {
    if (kept_) return;
    title_ = oldTitle_;
    shown_ = oldShown_;
  }
  void keep() { kept_ = true; }

 private:
  std::string& title_;
  std::string& shown_;
  const std::string oldTitle_, oldShown_;
  bool kept_ = false;
};

}  // namespace

// A static empty string is returned for out-of-range numbers, so callers can hand the result
// straight to PGN_open. For example, CurrentGame 0 with no collection gives "".
const std::string& GameDb::game_text(int n) const {
  static const std::string none;
  if (n < 1 || std::size_t(n) >= GameTexts.size()) return none;
  return GameTexts[std::size_t(n)];
}

// An empty text is put in front so that game n sits at index n. For example, 5 games give size 6,
// GameCount 5 and capacity max(3000, 3005) = 3005.
void GameDb::set_games(std::vector<std::string>&& games0) {
  GameTexts = std::move(games0);
  GameTexts.insert(GameTexts.begin(), std::string());
  GameCount = int(GameTexts.size()) - 1;
  GameTextsCapacity = std::max(kGameTextsStep, GameCount + kGameTextsStep);
}

void GameDb::MENU_FILE_open_png_Click() {
  // The collection's first game replaces the record: unsaved changes first.
  if (d.file.ask_save_if_modified()) return;
  std::error_code ec;
  FileDialogRequest req;
  req.title = "选择要打开的棋谱文件";
  req.initialDir = std::filesystem::current_path(ec).string();
  req.filter = " pcbu pgn |*.pcbu;*.pgn";
  req.defaultExt = "pgn";
  const std::string path = d.ui.open_file(req);
  if (path.empty()) return;
  const std::string ext = get_file_ext(path);
  // A path with any other extension returns without a message.
  if (ext != "pgn" && ext != "pcbu") return;
  open_under_name(path, ext == "pcbu");
}

bool GameDb::open_under_name(const std::string& path, bool database) {
  const std::string before = d.rec.RecordFileName;
  // The name is set before reading because PGN_open, reached through OUT_KIFU, copies
  // d.rec.RecordFileName into the new record.
  d.rec.RecordFileName = path;
  if (database ? open_pcbu(path) : open_pgn(path)) return true;
  d.rec.RecordFileName = before;
  return false;
}

bool GameDb::open_pgn(const std::string& path) {
  TitleWhileReading title(OpenFileTitle, d.ctl.text_ffff.text, get_file_title(path));
  if (!open_pgn2(path)) return false;
  title.keep();
  // flag is true only above 100 games. OUT_KIFU then keeps CurrentGame instead of resetting it to
  // 1.
  OUT_KIFU(GameCount, GameCount > kGridRows);
  return true;
}

bool GameDb::open_pcbu(const std::string& path) {
  TitleWhileReading title(OpenFileTitle, d.ctl.text_ffff.text, get_file_title(path));
  if (!open_pcbu_SJK(path)) return false;
  title.keep();
  OUT_KIFU(GameCount, GameCount > kGridRows);
  return true;
}

bool GameDb::PGN_open(const std::string& gameText) {
  PgnGame g = pgn_load_game(gameText, true);
  if (!g.ok) {
    d.ui.message(g.message, MsgButtons::Ok);
    return false;
  }
  d.ctl.text_ffff.text = OpenFileTitle + "_第" + std::to_string(CurrentGame) + "题";
  d.ctl.Frame_bfqz.visible = false;
  d.ctl.Frame_BJPD.visible = false;
  const std::string fileName = d.rec.RecordFileName;
  // The new record replaces d.rec whole, so the file name is carried across by hand.
  d.rec = std::move(g.record);
  d.rec.RecordFileName = fileName;
  d.record.record_replaced(kSourcePgn);
  d.edit.clear_bookmarks();
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.nav.cmdTP_PALY_tree(0);
  d.rec.Modified = false;
  // What the reader had to leave out is said, never dropped in silence.
  if (g.read.skippedVariations > 0)
    d.ui.message(skipped_variations_message(g.read.skippedVariations), MsgButtons::Ok);
  return true;
}

void GameDb::PGN_SHOW(bool flag) {
  d.ctl.Frame_bfqz.visible = false;
  d.ctl.Frame_BJPD.visible = false;
  // With flag false the current game is opened first. With any game in the list, game 1 is then
  // opened as well.
  if (!flag) PGN_open(game_text(CurrentGame));
  if (GameCount > 0) menu_dpfirst_Click();
}

void GameDb::step_to(int game) {
  // Without a collection, stepping shows a message instead of opening an empty text.
  if (GameCount <= 0) {
    d.ui.message(kNoCollectionMessage, MsgButtons::Ok);
    return;
  }
  CurrentGame = game;
  PGN_open(game_text(CurrentGame));
}

void GameDb::menu_dpfirst_Click() {
  step_to(1);
}
void GameDb::menu_dplast_Click() {
  step_to(GameCount);
}
void GameDb::menu_dppri_Click() {
  // For example, from game 1 of 10 this steps to 10; an out-of-range CurrentGame also goes to the
  // last game.
  step_to(CurrentGame <= 1 || CurrentGame > GameCount ? GameCount : CurrentGame - 1);
}
void GameDb::menu_dpnext_Click() {
  // For example, from game 10 of 10 this steps to 1.
  step_to(CurrentGame >= GameCount || CurrentGame < 1 ? 1 : CurrentGame + 1);
}

bool GameDb::open_pgn2(const std::string& path) {
  if (const std::string why = not_a_file_message(path); !why.empty()) {
    d.ui.message(why, MsgButtons::Ok);
    return false;
  }
  GameTextsCapacity = kGameTextsStep;
  // The first games are listed during reading only when the list-window setting is on and
  // full-screen play is off.
  const bool listWindow = d.set.GameListWindow != 0 && d.board.FullScreenPlay == 0;
  int listedCount = 0;
  std::size_t pieces = 0, lastGamesShown = 0;
  auto progress = [&](const PgnReadProgress& p, const std::vector<std::string>& games) {
    pieces = p.pieces;
    bool pump = false;
    if (p.pieces % kProgressEveryPieces == 0) {
      d.ctl.Text_zs.text = std::to_string(p.pieces);
      pump = true;
    }
    // The count shown is rounded down to a multiple of 30. For example, 65 games show 60, and
    // lastGamesShown moves only when the multiple changes.
    if (games.size() / kProgressEveryGames != lastGamesShown / kProgressEveryGames) {
      d.ctl.Text_dqks.text =
          std::to_string(games.size() / kProgressEveryGames * kProgressEveryGames);
      lastGamesShown = games.size();
    }
    // The first games are listed while the rest is read: as soon as there are
    // two, and again once the grid can be filled.
    const bool firstList = listedCount == 0 && games.size() >= 2;
    const bool fullList = listedCount < kGridRows && games.size() >= std::size_t(kGridRows);
    if (listWindow && (firstList || fullList)) {
      const std::size_t n = std::min(games.size(), std::size_t(kGridRows));
      // This partial list goes into GameTexts now; set_games replaces it with the full list once
      // reading ends.
      set_games(std::vector<std::string>(games.begin(), games.begin() + std::ptrdiff_t(n)));
      // OUT_KIFU with flag false resets CurrentGame to 1. With at least two games here, it fills
      // the grid from the partial list.
      OUT_KIFU(GameCount, false);
      listedCount = GameCount;
      pump = true;
    }
    if (pump) d.ui.process_events();
    return true;
  };
  PgnFileRead f = read_pgn_file(path, progress);
  // A file that is no PGN text at all: the list and the record stay.
  if (!f.refusal.empty()) {
    d.ui.message(f.refusal, MsgButtons::Ok);
    return false;
  }
  // The final piece count is written because the last progress step may have fallen between
  // multiples of 5.
  d.ctl.Text_zs.text = std::to_string(pieces);
  // Nothing listed yet when there is no game: the list and the record stay.
  if (!f.opened || f.games.empty()) {
    // A file that opened but held no game gets kNoGameMessage. A file that did not open gets the
    // size message when it is too large, else the unreadable message followed by the reader's
    // error.
    d.ui.message(f.opened     ? kNoGameMessage
                 : f.tooLarge ? kPgnTooLargeMessage
                              : kPgnUnreadableMessage + std::string("\r\n") + f.error,
                 MsgButtons::Ok);
    return false;
  }
  set_games(std::move(f.games));
  d.ctl.Text_dqks.text = std::to_string(GameCount);
  return true;
}

bool GameDb::open_pcbu_SJK(const std::string& path) {
  if (const std::string why = not_a_file_message(path); !why.empty()) {
    d.ui.message(why, MsgButtons::Ok);
    return false;
  }
  int shownAt = 0;
  // The reader fills GameTexts and GameCount directly, and the capacity is kept 3000 ahead of the
  // count as rows arrive.
  const PcbuRead r = read_pcbu_file(path, GameTexts, GameCount, [&](int count) {
    if (count + kGameTextsStep > GameTextsCapacity) GameTextsCapacity = count + kGameTextsStep;
    // Rows may come in any order, so the count can stay at 100 for several rows; shownAt lets the
    // grid be shown only once.
    if (count == kGridRows && shownAt != kGridRows) {
      shownAt = kGridRows;
      OUT_KIFU(kGridRows, false);
      d.ui.process_events();
    }
  });
  // A file that is not a game database of ours, or a damaged one, is refused
  // before anything is read: the list and the record stay as they were.
  if (!r.opened) {
    d.ui.message(kDamagedRecordMessage, MsgButtons::Ok);
    return false;
  }
  GameTextsCapacity = std::max(kGameTextsStep, GameCount + kGameTextsStep);
  // An incomplete file still opens with the rows read so far, after a warning that holds the
  // reader's error.
  if (!r.complete)
    d.ui.message(std::string(kDamagedRecordMessage) + "\r\n" + r.error, MsgButtons::Ok);
  return true;
}

bool GameDb::save_pcbu(const std::string& path) {
  if (file_exists(path) == 1 &&
      d.ui.message(kReplaceFileQuestion, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  // Slot 0 is left out. Resizing to GameCount pads with empty texts or trims, and max guards
  // against a negative count.
  std::vector<std::string> games(GameTexts.begin() + (GameTexts.empty() ? 0 : 1), GameTexts.end());
  games.resize(std::size_t(std::max(GameCount, 0)));
  std::string error;
  // write_pcbu_file writes beside the target and renames only when complete, so a failure leaves
  // the old file in place.
  const bool ok = write_pcbu_file(path, d.paths.sys(kGameDbTemplate), games, &error, [&](int row) {
    if (row % kProgressEveryGames == 0) {
      d.ctl.Text_dqks.text = std::to_string(row);
      d.ui.process_events();
    }
  });
  if (!ok) {
    d.ui.message("棋谱保存失败！\r\n" + path, MsgButtons::Ok);
    return false;
  }
  d.ui.message(kGameDbSavedMessage, MsgButtons::Ok);
  return true;
}

void GameDb::clear_grid() {
  // The grid gets 101 rows: headers in row 0, then rows 1..100 with their number in column 0 and
  // the other cells empty.
  mg.rows.assign(std::size_t(kGridRows) + 1, GridRow{});
  mg.rows[0] = game_grid_headers();
  for (int r = 1; r <= kGridRows; ++r) mg.rows[std::size_t(r)][0] = std::to_string(r);
}

void GameDb::OUT_KIFU(int count, bool flag) {
  (void)count;
  // With flag false the collection is shown from its first game.
  if (!flag) CurrentGame = 1;
  // A single game is opened at once and the list window is hidden.
  if (GameCount == 1) {
    CurrentGame = 1;
    PGN_open(game_text(1));
    d.ctl.Form_pgn.visible = false;
    return;
  }
  if (d.set.GameListWindow == 0 || d.board.FullScreenPlay != 0) {
    PGN_SHOW(flag);
    return;
  }
  clear_grid();
  const int n = std::min(GameCount, kGridRows);
  // GET_XXpgn leaves a cell empty when its tag is missing, because clear_grid has just emptied it.
  for (int i = 1; i <= n; ++i) GET_XXpgn(game_text(i), mg.rows[std::size_t(i)]);
  d.ctl.Form_pgn.visible = true;
  d.ui.show_window("Form_pgn");
}

std::string GameDb::ask_pgn_path() {
  FileDialogRequest req;
  req.title = "选择要打开的棋谱文件";
  req.filter = "pgn |*.pgn";
  req.defaultExt = "pgn";
  return d.ui.open_file(req);
}

void GameDb::cmd_pgn_to_pcbu_Click() {
  const std::string path = ask_pgn_path();
  if (path.empty()) return;
  // Unlike menu_file_open_Click, this asks for no save and calls no OUT_KIFU afterwards.
  open_pgn2(path);
}

void GameDb::Cmd_saveaspcbu_Click() {
  FileDialogRequest req;
  req.title = "选择要保存的棋谱文件";
  req.filter = "pcbu |*.pcbu";
  req.defaultExt = "pcbu";
  const std::string path = d.ui.save_file(req);
  if (path.empty()) return;
  save_pcbu(path);
}

void GameDb::menu_file_open_Click() {
  if (d.file.ask_save_if_modified()) return;
  const std::string path = ask_pgn_path();
  if (path.empty()) return;
  open_pgn(path);
}

void GameDb::mg_RowClick(int row) {
  // Grid rows match game numbers, because the grid lists games 1..100 in order.
  if (row < 1 || row > GameCount) return;
  CurrentGame = row;
  PGN_open(game_text(row));
}

}  // namespace pawnkin
