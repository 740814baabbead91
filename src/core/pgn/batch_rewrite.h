// Batch rewriting of record files: every .pcgo file in a folder and all its
// subfolders is read and written back from the current empty-record template
// ("\内部棋谱\KQP.ppgo"), so that files made by earlier versions get the
// current table layout. A rewrite changes the layout, never the content:
// every row and every stored field (MOV2 and BJ included) is written back as
// it was read. A file that cannot be read completely (not a data file,
// damaged, without table "TP" or one of its fields, an error half-way) is
// left untouched and reported.
//
// The walk goes depth first, subfolders before files, each in name order.
// The window Form_pcl (d.batch, pgn/batch.h) drives it with "开始" and "结束".
#pragma once

#include <functional>
#include <string>

namespace pawnkin {

// Folders deeper than this below the chosen one are not entered.
constexpr int kMaxBatchDepth = 64;

enum class RewriteResult { Rewritten, Unreadable, Damaged, WriteFailed };

// Reads table "TP" of the record file at `path` completely and writes it back
// through a copy of `templatePath` (temporary file, renamed over `path`).
// A file whose rewritten record the program would refuse to open
// (read_record_rows) is Damaged and left as it is. Rows go out in ascending "II" order, except that
// a header row stored after the root stays after it (it does not speak for the root there); a field
// the old file lacks stays empty. On any failure the file is untouched and `error` says why.
RewriteResult rewrite_record_file(const std::string& path, const std::string& templatePath,
                                  std::string* error = nullptr);

// walk_record_folder: call `handle` for every file with the extension "pcgo"
// below `folder` in the walk order (see the top of this file). `stop` is
// asked before every folder and every file; once it says yes the walk ends.
// Symbolic links to folders are not followed. Returns false when `folder`
// cannot be listed.
bool walk_record_folder(const std::string& folder, const std::function<bool()>& stop,
                        const std::function<void(const std::string& path)>& handle);

// The log line of a handled file: its title, and for a file left untouched
// the reason in brackets.
std::string batch_log_line(const std::string& title, RewriteResult r);

}  // namespace pawnkin
