// Record files (.pcgo): one game record in a table store file whose table
// "TP" holds one row per node. The pure reader and writer turn a GameRecord
// into rows and back; RecordFile (d.file) holds the window's commands: save,
// save as, open, the combined open, the prompt before unsaved changes are
// thrown away, and the once-a-minute backups "0000.pcgo".."0002.pcgo".
//
// Writing always goes through a temporary file beside the target that is
// renamed over it only when complete, so a failed or interrupted save leaves
// the old file as it was.
//
// Reading checks what it reads. A file that is not one of ours, is damaged,
// lacks the table or its fields, or holds rows that cannot belong to a record
// (a slot number above 32767 or below -1, a parent that is not a node of the
// record, a position key whose length is not a whole number of
// five-character steps, a child list that leads back to one of its own
// ancestors, no root row) is refused as a whole: the window then shows an
// empty record and "棋谱文件已损坏，无法打开！". Rows with slot number 0 are
// not nodes and are passed over, as are child-list entries naming slots
// without a node.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "shell/table_store.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kRecordTable = "TP";
inline constexpr const char* kRecordTemplate = "KQP.ppgo";  // in SystemDataDir
inline constexpr const char* kDamagedRecordMessage = "棋谱文件已损坏，无法打开！";
inline constexpr const char* kMissingFileMessage = "文件不存在！";
inline constexpr const char* kSavePromptMessage = "当前棋谱有修改，是否保存？";
// A position key holds at most one five-character step per square.
constexpr int kMaxKeyLength = 64 * 5;
// The course node whose record is always read from and saved to one fixed file.
constexpr int kLibraryCourseNode = 1112;
inline constexpr const char* kLibraryRecordFile = "ppbjk.ppgo";  // in SystemDataDir
constexpr int kAutosaveIntervalMs = 1000;
constexpr int kAutosaveTicks = 60;  // a backup every 60 ticks
constexpr int kBackupFiles = 3;

// The fields of table "TP", in the template's order.
const std::vector<std::string>& record_fields();

// ---- the pure reader and writer ----

// The rows a record is written as: slot 1 always, every other slot from 2 to
// NodeCount only while it is in use, in ascending slot order. Empty when the
// record has no node.
std::vector<Row> record_rows(const GameRecord& r);

// Writes the record to `path` through a copy of the template `templatePath`
// (temporary file, renamed over `path` when complete). Refuses a record
// without nodes. On failure `path` is untouched and `error` says why.
bool write_record_file(const std::string& path, const std::string& templatePath,
                       const GameRecord& r, std::string* error = nullptr);

enum class RecordFault {
  None,
  Unreadable,  // not a data file of ours, damaged, or the rows cannot be read
  NotRecord,   // no table "TP" or a field missing
  BadSlot,     // "II" not a number, above 32767 or below -1
  BadNumber,   // "FF" not a 16-bit number
  NoRoot,      // node rows but none for slot 1
  BadParent,   // a node's parent not a node of the record, or the node itself
  BadKey,      // a position key of the wrong length
  ChildLoop    // a child list names the root or one of the node's ancestors
};

struct RecordReadResult {
  RecordFault fault = RecordFault::None;
  std::string detail;  // what and where, in plain English (for the tool and logs)
  bool ok() const { return fault == RecordFault::None; }
};

struct RecordReadOptions {
  bool shortLabels = false;    // labels in the short form ("简易名称")
  std::function<void()> pump;  // called every few thousand rows (window events)
  // The table to read; a table without "MOV2" (a course's linked record)
  // reads it as empty.
  std::string table = kRecordTable;
};

// Reads table "TP" (or o.table) of an open store into `out`, as the open command does: rows
// in any order, a header row ("II" = -1) before the root giving the root's
// side to move, names without "（" dropped, labels made in row order (a node
// read before its parent gets its label without the parent's placement),
// levels rebuilt, the root's side forced to 1 or 2. A table without node rows
// gives NodeCount -3 and counts as read. On a fault `out` is an empty record
// (NodeCount -3).
RecordReadResult read_record_rows(TableStore& store, GameRecord& out,
                                  const RecordReadOptions& o = {});

// The same from a file: opens it read-only and closes it again.
RecordReadResult read_record_file(const std::string& path, GameRecord& out,
                                  const RecordReadOptions& o = {});

// The checks a record read from a file must pass (see the top of this file),
// on slots 1..NodeCount.
RecordReadResult check_record(const GameRecord& r);

// A comment's text without its formatting: rich text (HTML, a text that
// starts with a tag) becomes plain text with line breaks, plain text stays
// as it is.
std::string comment_plain_text(const std::string& sm);

// ---- the window's commands ----

// What the file commands call in parts of the program that are still to come.
// While one is unset the default in brackets holds.
struct RecordFileSeams {
  // The current course node's number. [0, none]
  std::function<int()> courseNode;
  // The current course node's name. [""]
  std::function<std::string()> courseNodeName;
  // A user course tree (.PGNgx) is loaded. [false]
  std::function<bool()> userCourseTreeLoaded;
  // menu_pop_kcs_glqp_PGNgx_Click: store the record as the current course
  // node's linked record. [nothing]
  std::function<void()> saveAsLinkedRecord;
  // open_pgn and open_pcbu. [a message that the kind cannot be opened yet]
  std::function<void(const std::string& path)> openPgn;
  std::function<void(const std::string& path)> openPcbu;
  // Reset the ten same-position menu entries. [nothing]
  std::function<void()> resetSamePositionMenu;
};

class RecordFile {
 public:
  explicit RecordFile(Daro& d) : d(d) {}

  RecordFileSeams seams;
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
