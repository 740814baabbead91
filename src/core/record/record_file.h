// Record files (.pcgo): RecordFile (d.file) holds the window's commands:
// save, save as, open, the combined open, the prompt before unsaved changes
// are thrown away, and the once-a-minute backups "0000.pcgo".."0002.pcgo".
// The file format's reader and writer are in record_io.h.
#pragma once

#include <string>
#include <vector>

#include "record/game_record.h"
#include "record/record_io.h"
#include "shell/table_store.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kRecordTemplate = "KQP.ppgo";  // in SystemDataDir
inline constexpr const char* kDamagedRecordMessage = "棋谱文件已损坏，无法打开！";
inline constexpr const char* kMissingFileMessage = "文件不存在！";
inline constexpr const char* kSavePromptMessage = "当前棋谱有修改，是否保存？";
// The course node whose record is always read from and saved to one fixed file.
constexpr int kLibraryCourseNode = 1112;
inline constexpr const char* kLibraryRecordFile = "ppbjk.ppgo";  // in SystemDataDir
constexpr int kAutosaveIntervalMs = 1000;
constexpr int kAutosaveTicks = 60;  // a backup every 60 ticks
constexpr int kBackupFiles = 3;

// A comment's text without its formatting: rich text (HTML, a text that
// starts with a tag) becomes plain text with line breaks, plain text stays
// as it is.
std::string comment_plain_text(const std::string& sm);

// ---- the window's commands ----

class RecordFile {
 public:
  explicit RecordFile(Daro& d) : d(d) {}

  // The file name the record had before the last save command (read by the
  // save entries of the course tree's pop-up and of the text pane).
  std::string PrevRecordFileName;
  // Backup timer state: ticks since the last backup, backups written.
  int AutosaveTicks = 0;
  int BackupCounter = 0;

  // pcgo_save: write the record to `path`; announce 1 shows "ok saved  棋谱".
  // Clears Modified when written. Nothing happens without a node. A failed
  // write leaves the file as it was; with announce 1 the user is told.
  // Returns whether the file was written.
  bool pcgo_save(const std::string& path, int announce);

  // open_pcgo: replace the record by the one in `path` and show it from the
  // start. A missing file: "文件不存在！"; a damaged one or one that is not a
  // record: "棋谱文件已损坏，无法打开！"; both leave an empty record.
  // Returns whether a record was read.
  bool open_pcgo(const std::string& path);

  // MENU_FILE_save_Click: "保存棋谱 " (and every other save entry): checks,
  // the save dialog, the question before replacing a file, pcgo_save.
  // Returns whether the record was written.
  bool MENU_FILE_save_Click() { return save_command(false); }
  // MENU_FILE_saveAS_Click: "棋谱另存为": the same, proposing "新棋谱".
  bool MENU_FILE_saveAS_Click() { return save_command(true); }
  // pop_menu_save_Click: the board pop-up's "保存文件".
  bool pop_menu_save_Click() { return save_command(false); }

  // menu_file_open_Click: "打开棋谱": the save prompt, then a .pcgo file.
  // Returns whether a record was opened.
  bool menu_file_open_Click();
  // Cmd_open_Click / pop_menu_open_Click: "打开文件": the save prompt, then a
  // .pcgo, .pcbu or .pgn file, opened by its extension.
  void Cmd_open_Click() { open_any("pcgo pcbu pgn |*.pcgo;*.pcbu;*.pgn"); }
  void pop_menu_open_Click() { open_any(" pcgo pcbu pgn |*.pcgo;*.pcbu;*.pgn"); }

  // Timer_autosave_Timer: one tick of the 1000 ms backup timer; every 60th
  // tick writes the record to the next of "0000.pcgo".."0002.pcgo" in
  // RecordDir. A backup leaves Modified and RecordFileName as they were.
  void Timer_autosave_Timer();

  // The question before a command throws the current record away: with the
  // save prompt setting on and the record modified, "当前棋谱有修改，是否保存？";
  // Yes runs the save command. Returns true when the asking command must stop
  // (the user chose to save).
  bool ask_save_if_modified();

  // Whether there is a whole record to write out: none open, or a set-up in
  // progress, says so and returns false (the save and export commands).
  bool record_ready_to_write();

 private:
  bool save_command(bool saveAs);
  void open_any(const std::string& filter);
  std::string dialog_folder() const;
  Daro& d;
};

}  // namespace pawnkin
