// The pure reader and writer of record files (.pcgo): one game record in a
// table store file whose table "TP" holds one row per node; a GameRecord as
// table rows and back.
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

inline constexpr const char* kRecordTable = "TP";
// A position key holds at most one five-character step per square.
constexpr int kMaxKeyLength = 64 * 5;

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

}  // namespace pawnkin
