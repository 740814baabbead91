// Helpers the file-reader fuzz targets share: a folder of the process's own,
// writing the input as a file, removing a database's side files, reading a
// field as an integer, stopping on a broken promise, turning text into table
// rows, and the input as a data file either way.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/table_store.h"

namespace pawnkin::fuzz {

// A folder of this process's own under the temporary folder
// ("pawnkin-fuzz-NAME-PID"), made on first use and removed when the fuzzer
// ends. Targets keep one in a function-local static.
class Workspace {
 public:
  explicit Workspace(const std::string& name)
      : dir(std::filesystem::temp_directory_path() /
            ("pawnkin-fuzz-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
  }
  ~Workspace() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // A path in the folder.
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // Makes the template database `name` in the folder: one table with these
  // fields. Stops the fuzzer when that fails.
  std::string make_template(const std::string& name, const char* table,
                            const std::vector<FieldDef>& fields) const {
    const std::string p = path(name);
    std::filesystem::remove(p);
    TableStore s;
    if (!s.create_empty(p) || !s.create_table(table, fields)) std::abort();
    return p;
  }

  const std::filesystem::path dir;
};

inline void remove_side_files(const std::string& path) {
  for (const char* side : {"", "-journal", "-wal", "-shm"}) std::remove((path + side).c_str());
}

inline bool write_bytes(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  return true;
}

// A field that reads as a whole number (at most 18 digits, optional "-").
inline bool as_integer(std::string_view s, int64_t& v) {
  if (s.empty() || s.size() > 18) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  if (s[0] == '-') v = -v;
  return true;
}

// Rows from text: one a line (at most 4,000), fields separated by "|" in the
// order of `names`; a field whose position is in `integers` is stored as an
// integer when it reads as one, every other non-empty field as text.
inline std::vector<Row> rows_from_text(std::string_view text, const std::vector<const char*>& names,
                                       const std::vector<std::size_t>& integers) {
  std::vector<Row> rows;
  while (!text.empty() && rows.size() < 4000) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    Row row;
    for (std::size_t f = 0; f < names.size() && !line.empty(); ++f) {
      const std::size_t bar = line.find('|');
      const std::string_view v = line.substr(0, bar);
      int64_t n = 0;
      bool integer = false;
      for (std::size_t i : integers) integer = integer || i == f;
      if (integer && as_integer(v, n))
        row.set(names[f], n);
      else if (!v.empty())
        row.set(names[f], v);
      line = bar == std::string_view::npos ? std::string_view() : line.substr(bar + 1);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The fuzzer's input as the file `path`, its old side files removed first:
// bytes starting with SQLite's header are the file itself; anything else is
// text that `writeRows(path, text)` turns into a file. Returns whether the
// file was written.
template <class WriteRows>
bool write_input_file(const std::string& path, const uint8_t* data, size_t size,
                      WriteRows&& writeRows) {
  remove_side_files(path);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.starts_with(std::string_view("SQLite format 3\0", 16)))
    return write_bytes(path, data, size);
  return writeRows(path, bytes);
}

// The same where the text is rows of `table` (rows_from_text with `names` and
// `integers`) written into a copy of the template `templ`.
inline bool write_input_file(const std::string& path, const uint8_t* data, size_t size,
                             const std::string& templ, const char* table,
                             const std::vector<const char*>& names,
                             const std::vector<std::size_t>& integers) {
  return write_input_file(path, data, size, [&](const std::string& p, std::string_view text) {
    SafeFileWriter w(p, templ);
    return w.begin() && w.store().append_all(table, rows_from_text(text, names, integers)) &&
           w.commit();
  });
}

inline void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace pawnkin::fuzz
