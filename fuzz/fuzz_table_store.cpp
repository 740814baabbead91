// Any bytes handed to the table store as a data file: opening it, listing its
// tables and fields, counting and reading every row must either work or fail
// with an error, never crash, hang or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_files.h"
#include "shell/table_store.h"

using namespace pawnkin;
using pawnkin::fuzz::Workspace;

namespace {

const std::string& input_path() {
  static const Workspace dir("table-store");
  static const std::string path = dir.path("input.pcgo");
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = input_path();
  // No journal left from the last input may change how this one reads.
  for (const char* side : {"-journal", "-wal", "-shm"}) std::remove((path + side).c_str());
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }

  TableStore s;
  if (!s.open(path)) return 0;
  auto tables = s.tables();
  if (!tables) return 0;
  int seen = 0;
  for (const std::string& t : *tables) {
    if (++seen > 16) break;
    s.fields(t);
    s.count(t);
    auto c = s.read(t);
    for (int row = 0; row < 2000 && c.next(); ++row) {
      for (const char* f :
           {"II", "MC", "ZZ", "SM", "MOV", "MOV2", "QIP", "FF", "BJ", "SET", "LV"}) {
        if (!c.has_field(f)) continue;
        c.text(f);
        c.int16(f);
        c.int32(f);
      }
    }
  }
  return 0;
}
