// Where the program's data folders are: ProgramDir holds "系统数据"
// (SystemDataDir) and "内部棋谱" (RecordDir).
#pragma once

#include <string>

namespace pawnkin {

struct Paths {
  std::string ProgramDir;     // no trailing separator
  std::string SystemDataDir;  // ProgramDir + "/系统数据/"
  std::string RecordDir;      // ProgramDir + "/内部棋谱/"

  static Paths under(const std::string& programDir);
  // A path written "\系统数据\X": ProgramDir / "系统数据" / X.
  std::string sys(const std::string& name) const { return SystemDataDir + name; }
  std::string rec(const std::string& name) const { return RecordDir + name; }
};

// Finds ProgramDir for a program whose executable lies in `exeDir`: the folder
// beside the executable when it holds the data folders and is writable; when it
// is not writable, a per-user copy under the user's data folder (made once).
// Returns "" when no data folder can be found.
std::string find_program_dir(const std::string& exeDir);

}  // namespace pawnkin
