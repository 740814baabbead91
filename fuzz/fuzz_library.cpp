// The opening library's file reader on any input: it must load the library or
// refuse it, never crash, hang or grow without bound; a library it loads must
// survive what the program does next: opening it on the board as a record,
// extracting more games into it, and a save and reload unchanged.
//
// Input: bytes starting with SQLite's header are the file itself. Anything
// else is rows of table "QP", one a line, fields separated by "|" in the
// order II|ZZ|MOV2|FF|LV; "II", "FF" and "LV" are stored as integers when
// they read as one and as text otherwise.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "library/opening_library.h"
#include "shell/table_store.h"
#include "fuzz_files.h"

using namespace pawnkin;
using namespace pawnkin::fuzz;

namespace {

struct Files {
  Workspace dir{"library"};
  std::string input = dir.path("input.pcBJK"), again = dir.path("again.pcBJK"), templ;
  Files() {
    std::vector<FieldDef> f = fields_ii_int({"II", "ZZ", "MOV2"});
    f.push_back({"FF", FieldKind::Integer});
    f.push_back({"LV", FieldKind::Integer});
    templ = dir.make_template("BJKK.pcb", "QP", f);
  }
};

Files& ws() {
  static Files w;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Files& w = ws();
  if (!write_input_file(w.input, data, size, w.templ, "QP", {"II", "ZZ", "MOV2", "FF", "LV"},
                        {0, 3, 4}))
    return 0;

  OpeningLibrary lib;
  int skipped = 0;
  if (!read_library_file(w.input, lib, &skipped)) return 0;
  check(lib.count >= 0 && lib.count <= 4000 + int(size));

  GameRecord r;
  if (library_as_record(lib, r)) check(r.NodeCount == lib.count);

  // More games extracted into what was loaded.
  ExtractionRun counts;
  const int before = lib.count;
  extract_game(lib, "[Event \"f\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *\n", kLibraryPlies, counts);
  extract_game(lib, "[Event \"g\"]\n\n1. d4 Nf6 2. c4 *\n", kLibraryPlies, counts);
  check(lib.count <= std::max(before, 1) + 9);

  // Saved and loaded again: the same entries.
  remove_side_files(w.again);
  check(write_library_file(w.again, w.templ, lib));
  OpeningLibrary back;
  check(read_library_file(w.again, back));
  check(back.count == lib.count);
  for (int i = 1; i <= lib.count; ++i) {
    const LibraryNode& a = lib.entries[std::size_t(i)];
    const LibraryNode& b = back.entries[std::size_t(i)];
    check(a.children == b.children && a.move == b.move && a.parent == b.parent &&
          a.depth == b.depth);
  }
  return 0;
}
