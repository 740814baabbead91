// The settings file reader on any input: it must read what it can or keep
// the defaults, never crash, and every setting it leaves must be one the
// program can use (the clamped ranges, the offered switch values).
//
// Input: bytes starting with SQLite's header are the file itself. Anything
// else is rows of table "QP", one a line, as "II|SET"; a part that reads as a
// whole number is stored as an integer, anything else as text, and an empty
// SET stays NULL.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "shell/settings.h"
#include "shell/settings_file.h"
#include "shell/table_store.h"

using namespace pawnkin;

namespace {

const std::string& input_path() {
  static const fuzz::Workspace dir("settings");
  static const std::string path = dir.path("input.pset");
  return path;
}

void set_value(Row& row, const char* field, std::string_view text) {
  if (text.empty()) return;
  char* end = nullptr;
  const std::string s(text);
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (*end == 0)
    row.set(field, int64_t(v));
  else
    row.set(field, s);
}

bool write_rows(const std::string& path, std::string_view text) {
  TableStore s;
  if (!s.create_empty(path) ||
      !s.create_table(
          "QP", {{"II", FieldKind::Integer}, {"MC", FieldKind::Text}, {"SET", FieldKind::Integer}}))
    return false;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    const std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    const std::size_t bar = line.find('|');
    Row row;
    set_value(row, "II", line.substr(0, bar));
    if (bar != std::string_view::npos) set_value(row, "SET", line.substr(bar + 1));
    s.append("QP", row);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = input_path();
  if (!fuzz::write_input_file(path, data, size, write_rows)) return 0;
  Settings s;
  read_settings_file(path, s);
  clamp_settings(s);
  for (int row = 1; row <= kSettingRows; ++row) {
    // Every value left must be one the reader itself would accept as it is.
    const i16 v = *setting_value(s, row);
    const std::optional<i16> again = accept_setting(row, v);
    if (!again || *again != v) std::abort();
  }
  fuzz::remove_side_files(path);
  return 0;
}
