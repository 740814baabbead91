// Helpers the file-reader fuzz targets share: writing the input as a file,
// removing a database's side files, reading a field as an integer, and
// stopping on a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace pawnkin::fuzz {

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

inline void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace pawnkin::fuzz
