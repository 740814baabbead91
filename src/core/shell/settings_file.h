// The settings file "\系统数据\Sysset.pset": table "QP" with "II" (row
// 1..13), "MC" (a label, not read) and "SET" (the value). It is read by row
// number; rows may come in any order, a missing row keeps its default, a row
// outside 1..13 or a value that is not a whole number is ignored, and what a
// value may be is decided per row by accept_setting (settings.h). A missing,
// damaged or foreign settings file leaves every setting at its default
// without a message; the next "保存设置" writes a good one. The file is
// written whole through a temporary copy of the template "SETK.pset" that
// replaces it only when complete.
#pragma once

#include <string>
#include <vector>

#include "shell/settings.h"
#include "shell/table_store.h"

namespace pawnkin {

inline constexpr const char* kSettingsFile = "Sysset.pset";    // in SystemDataDir
inline constexpr const char* kSettingsTemplate = "SETK.pset";  // in SystemDataDir
inline constexpr const char* kSettingsTable = "QP";

struct SettingsFileRead {
  enum class Status { Missing, Unreadable, Read };
  Status status = Status::Missing;
  int rowsUsed = 0;     // rows whose value was taken (clamped or not)
  int rowsIgnored = 0;  // rows outside 1..13, or values refused
};

// Reads the settings file into `s` (which keeps its values where the file
// says nothing usable). Never fails loudly: a missing or unreadable file
// leaves `s` as it was.
SettingsFileRead read_settings_file(const std::string& path, Settings& s);

// The rows in order 1..13 ("II", "MC", "SET").
std::vector<Row> settings_rows(const Settings& s);

// Writes the rows to `path` through a copy of `templatePath`; the old
// file stays as it was on any failure (then `error` says why).
bool write_settings_file(const std::string& path, const std::string& templatePath,
                         const Settings& s, std::string* error = nullptr);

}  // namespace pawnkin
