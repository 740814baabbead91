// The game database reader on any input: it must read the games or refuse
// the file, never crash, hang or read out of bounds; a refused file leaves
// the game list untouched, and a file read completely lists exactly the
// numbers it holds.
//
// Input: bytes starting with SQLite's header are the file itself. Anything
// else is rows of table "QP", one a line, as "II|QP"; an "II" that reads as a
// whole number is stored as an integer, anything else as text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "pgn/game_db.h"
#include "shell/table_store.h"

using namespace pawnkin;

namespace {

const std::string& input_path() {
  static const fuzz::Workspace dir("gamedb");
  static const std::string path = dir.path("input.pcbu");
  return path;
}

bool write_rows(const std::string& path, std::string_view text) {
  TableStore s;
  if (!s.create_empty(path) ||
      !s.create_table(kGameDbTable, {{"II", FieldKind::Integer}, {"QP", FieldKind::Text}}))
    return false;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    const std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    const std::size_t bar = line.find('|');
    const std::string ii(line.substr(0, bar));
    Row row;
    char* end = nullptr;
    const long long v = std::strtoll(ii.c_str(), &end, 10);
    if (!ii.empty() && *end == 0)
      row.set("II", int64_t(v));
    else if (!ii.empty())
      row.set("II", ii);
    if (bar != std::string_view::npos) row.set("QP", line.substr(bar + 1));
    s.append(kGameDbTable, row);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = input_path();
  if (!fuzz::write_input_file(path, data, size, write_rows)) return 0;

  std::vector<std::string> texts = {"", "kept"};
  int count = 1;
  const PcbuRead r = read_pcbu_file(path, texts, count);
  if (!r.opened && (count != 1 || texts.size() != 2 || texts[1] != "kept")) std::abort();
  if (r.opened && r.complete && texts.size() != std::size_t(count) + 1) std::abort();
  if (r.opened) {
    for (std::size_t i = 1; i < texts.size() && i <= std::size_t(kGridRows); ++i) {
      GridRow row;
      GET_XXpgn(texts[i], row);
    }
  }
  (void)read_collection(path);
  return 0;
}
