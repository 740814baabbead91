// The comment-list file reader on any input: it reads what it can, never
// more than 50 phrases, and never crashes; what it read survives a save and a
// second reading unchanged.
//
// Input: bytes starting with SQLite's header are the file itself. Anything
// else is rows of table "QP", one a line, fields separated by "|" in the
// order II|QP; "II" is stored as an integer when it reads as one and as text
// otherwise.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_files.h"
#include "shell/comment_list.h"

using namespace pawnkin;
using namespace pawnkin::fuzz;

namespace {

struct Files {
  Workspace dir{"pllist"};
  std::string input = dir.path("input.ppLST"), again = dir.path("again.ppLST"),
              templ = dir.make_template("ppbk.ppgo", kCommentListTable,
                                        {{"II", FieldKind::Integer}, {"QP", FieldKind::Text}});
};

Files& ws() {
  static Files w;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Files& w = ws();
  if (!write_input_file(w.input, data, size, w.templ, kCommentListTable, {"II", "QP"}, {0}))
    return 0;
  const std::vector<std::string> phrases = read_comment_list(w.input);
  check(phrases.size() <= std::size_t(kMaxPhrases));

  // Saved and read again: the same phrases.
  remove_side_files(w.again);
  check(write_comment_list(w.again, w.templ, phrases));
  check(read_comment_list(w.again) == phrases);
  return 0;
}
