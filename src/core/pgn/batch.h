// The batch window Form_pcl (d.batch): every .pcgo file in a folder and its
// subfolders rewritten in the current layout, with "开始" and "结束" (the work
// itself is in pgn/batch_rewrite.h).
#pragma once

#include <string>

#include "pgn/batch_rewrite.h"
#include "rules/position.h"

namespace pawnkin {

class Daro;

// The template's own file name: listed in the window, never rewritten.
inline constexpr const char* kBatchSkipTitle = "kqp";

// The window Form_pcl.
class BatchWindow {
 public:
  explicit BatchWindow(Daro& d) : d(d) {}

  i16 StopFlag = 0;   // 1 = stop requested
  i16 FileCount = 0;  // files handled in this run
  bool Running = false;

  // Command_st_Click: "开始": clear the log, then rewrite every record file
  // below the folder of Dir1.
  void Command_st_Click();
  // Command_end_Click: "结束": the walk ends before its next file or folder.
  void Command_end_Click() { StopFlag = 1; }
  // file_chuli: handle one file: show its title; unless it is the template's
  // own, log it and rewrite it (a file left untouched is logged as such).
  void file_chuli(const std::string& path);

 private:
  Daro& d;
};

}  // namespace pawnkin
