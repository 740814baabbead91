// The opening library's menu commands: extracting the open collection,
// saving, loading, and opening a library on the board.
#include <filesystem>

#include "library/library_texts.h"
#include "library/opening_library.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin {

namespace {
// Joins the short-game count and the cut-short line in the report that ends an extraction.
constexpr const char* kBreak = "\r\n";
// Window events run after every so many rows while a library is saved.
constexpr int kSavePumpRows = 100;
}  // namespace

// Registers both menus with the shell. The file menu's extraction entry points at the control
// d.ctl.MENU_FILE_tqdbjk rather than at a member of this class.
Openings::Openings(Daro& d) : d(d) {
  menu.entries = {
      {"MENU_BJK_open", &MENU_BJK_open, [this] { MENU_BJK_open_Click(); }},
      {"MENU_BJK_save", &MENU_BJK_save, [this] { MENU_BJK_save_Click(); }},
  };
  fileEntries.entries = {
      {"MENU_FILE_open_bujuku", &MENU_FILE_open_bujuku, [this] { MENU_FILE_open_bujuku_Click(); }},
      {"MENU_FILE_tqdbjk", &d.ctl.MENU_FILE_tqdbjk, [this] { MENU_FILE_tqdbjk_Click(); }},
  };
  d.menus.add(menu);
  d.menus.add(fileEntries);
}

void Openings::MENU_FILE_tqdbjk_Click() {
  GameDb& games = d.games;
  if (games.GameCount < 1) {
    d.ui.message(library_text(LibraryText::NoCollection), MsgButtons::Ok);
    return;
  }
  // The counters are zeroed before the ply-limit question, so a cancelled run also clears the
  // previous run's counts.
  counts = {};
  // Yes picks the main library (40 plies) and No a sub-library (160 plies). Cancel, or any other
  // answer, returns before anything is extracted.
  switch (d.ui.message(library_text(LibraryText::PlyLimitQuestion), MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
      PlyLimit = kLibraryPlies;
      break;
    case MsgAnswer::No:
      PlyLimit = kSubLibraryPlies;
      break;
    default:
      return;
  }
  // This branch runs only when nothing is in memory. A library that already has entries is
  // extended by the run, whichever ply limit was chosen.
  if (lib.count <= 0) {
    // The main library grows over many runs: it is loaded before more is extracted.
    if (PlyLimit == kLibraryPlies && d.ui.message(library_text(LibraryText::LoadFirstQuestion),
                                                  MsgButtons::YesNo) == MsgAnswer::Yes) {
      d.ui.message(library_text(LibraryText::LoadFirstHint), MsgButtons::Ok);
      return;
    }
    // The library starts empty; extract_game creates the root on the first game.
    lib = OpeningLibrary{};
  }
  for (int g = 1; g <= games.GameCount; ++g) {
    // Window events run before every game. On every kProgressEveryGames-th game, text_ffff shows
    // the game number and the entry count, e.g. "30==412" after game 30 with 412 entries.
    d.ui.process_events();
    if (g % kProgressEveryGames == 0) {
      d.ctl.text_ffff.text = std::to_string(g) + "==" + std::to_string(lib.count);
      d.ui.process_events();
    }
    extract_game(lib, games.game_text(g), PlyLimit, counts);
  }
  std::string report = std::to_string(counts.shortGames);
  if (counts.cutShort > 0) report += kBreak + cut_short_games_text(counts.cutShort);
  d.ui.message(report, MsgButtons::Ok);
}

bool Openings::MENU_BJK_save_Click() {
  FileDialogRequest req;
  req.title = library_text(LibraryText::SaveTitle);
  req.initialDir = d.paths.rec("学布局");
  req.filter = "pcBJK|*.pcBJK";
  req.defaultExt = "pcBJK";
  req.fileName = get_file_title(d.rec.RecordFileName);
  const std::string path = d.ui.save_file(req);
  if (path.empty()) return false;
  std::error_code ec;
  // A failed existence check (an error in ec) counts as no file, so no replace question is asked.
  if (std::filesystem::exists(path, ec) &&
      d.ui.message(kReplaceFileQuestion, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  std::string error;
  const bool ok =
      write_library_file(path, d.paths.sys(kLibraryTemplate), lib, &error, [&](int row) {
        if (row % kSavePumpRows == 0) d.ui.process_events();
      });
  if (!ok) {
    d.ui.message(library_save_failed_text(error), MsgButtons::Ok);
    return false;
  }
  // The reported count never goes below 0.
  d.ui.message(library_saved_text(std::max(lib.count, 0)), MsgButtons::Ok);
  return true;
}

// Returns "" when the dialog is cancelled or the chosen file is missing; both callers treat "" as
// nothing to do.
std::string Openings::ask_library_path() {
  std::error_code ec;
  FileDialogRequest req;
  req.title = library_text(LibraryText::OpenTitle);
  req.initialDir = std::filesystem::current_path(ec).string();
  req.filter = "pcBJK |*.pcBJK";
  req.defaultExt = "pcBJK";
  const std::string path = d.ui.open_file(req);
  if (path.empty()) return {};
  // Only a file_exists result of exactly 1 is accepted.
  if (file_exists(path) != 1) {
    d.ui.message(library_text(LibraryText::MissingFile), MsgButtons::Ok);
    return {};
  }
  return path;
}

void Openings::MENU_BJK_open_Click() {
  const std::string path = ask_library_path();
  if (!path.empty()) open_pcbjk2(path);
}

bool Openings::open_pcbjk2(const std::string& path) {
  // The title is shown before reading, so it stays even when the load then fails.
  if (d.mode.CourseTreeEdit != 1) d.ctl.text_ffff.text = get_file_title(path);
  // The file is read into a copy, so lib is untouched on failure. On success, entries above the
  // file's largest index keep the old library's content, as read_library_file leaves them.
  OpeningLibrary loaded = lib;
  if (!read_library_file(path, loaded, nullptr, nullptr, [this] { d.ui.process_events(); })) {
    d.ui.message(library_text(LibraryText::DamagedLibrary), MsgButtons::Ok);
    return false;
  }
  lib = std::move(loaded);
  return true;
}

void Openings::MENU_FILE_open_bujuku_Click() {
  // A true result from ask_save_if_modified stops the command before any file is asked for.
  if (d.file.ask_save_if_modified()) return;
  const std::string path = ask_library_path();
  if (!path.empty()) open_pcbjk(path);
}

bool Openings::open_pcbjk(const std::string& path) {
  // This starts from an empty library so no old entries mix in. The board record is replaced only
  // when both the read and the conversion succeed.
  OpeningLibrary file;
  GameRecord r;
  if (!read_library_file(path, file, nullptr, nullptr, [this] { d.ui.process_events(); }) ||
      !library_as_record(file, r)) {
    d.ui.message(library_text(LibraryText::DamagedLibrary), MsgButtons::Ok);
    return false;
  }
  if (d.mode.CourseTreeEdit != 1) d.ctl.text_ffff.text = get_file_title(path);
  // The browsed record takes the library's path as its file name. Modified is cleared last, after
  // the calls that rebuild the board and tree view.
  d.rec = std::move(r);
  d.rec.RecordFileName = path;
  d.ctl.Frame_bfqz.visible = false;
  d.ctl.Frame_BJPD.visible = false;
  d.record.record_replaced(kSourceLibrary);
  d.edit.clear_bookmarks();
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.nav.cmdTP_PALY_tree(0);
  d.samePos.reset();
  d.rec.Modified = false;
  return true;
}

}  // namespace pawnkin
