// The course file reader on any input, as a system course tree and as a user
// course: it must load the tree or refuse it, never crash, hang or read out
// of bounds; a loaded tree must survive building the displayed tree and the
// toolbox, finding each shown lesson's record, and (up to a size) a save and
// reload with the same entries.
//
// Input: bytes starting with SQLite's header are the file itself. Anything
// else is rows of table "TP", one a line, fields separated by "|" in the
// order II|MC|ZZ|DZ|SM|TZM; "II" is stored as an integer when it reads as one.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "course/course_tree.h"
#include "fuzz_files.h"

using namespace pawnkin;
using namespace pawnkin::fuzz;

namespace {

// Trees up to this highest node number (beyond the system course's fixed
// nodes, 1295 the highest) are also saved and read back.
constexpr int kLargestSavedTree = 2000;

// The program folder: the template in its system data folder.
struct Files {
  Workspace dir{"course"};
  std::string input = dir.path("input.ppgg"), again = dir.path("again.ppgg"), templ;
  Files() {
    std::filesystem::create_directories(dir.dir / "内部棋谱");
    std::filesystem::create_directories(dir.dir / "系统数据");
    templ = dir.make_template("系统数据/KTP.ppgg", "TP",
                              fields_ii_int({"II", "MC", "ZZ", "DZ", "SM", "TZM"}));
  }
};

Files& ws() {
  static Files w;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Files& w = ws();
  if (!write_input_file(w.input, data, size, w.templ, "TP", {"II", "MC", "ZZ", "DZ", "SM", "TZM"},
                        {0}))
    return 0;

  CourseTree user;
  read_course_file(w.input, CourseKind::User, user);
  CourseTree t;
  if (!read_course_file(w.input, CourseKind::System, t).ok) return 0;

  TreeModel view;
  const int shown = build_course_view(t, view);
  check(shown >= 1 && std::size_t(shown) == view.count());
  for (int v = 1; v <= shown; ++v) {
    const int n = t.node_at_view(v);
    check(t.valid(n) && t.at(n).view == v);
    find_lesson_record(w.dir.dir.string(), t, n);
  }
  TreeModel toolbox;
  std::vector<std::string> commands;
  build_toolbox_view(t, kToolboxNode, toolbox, commands);
  check(toolbox.count() <= std::size_t(kToolboxEntries));

  // Saved and loaded again, every entry is the same. A system course is
  // written with every index up to its highest, so a tree made large by one
  // high node number is only loaded: writing thousands of empty rows under
  // the sanitizers would leave the fuzzer a few inputs a second.
  if (t.highest > kLargestSavedTree) return 0;
  remove_side_files(w.again);
  t.path = w.again;
  check(write_course_file(t, w.templ));
  CourseTree back;
  check(read_course_file(w.again, CourseKind::System, back).ok);
  check(back.highest == t.highest);
  for (int i = 1; i <= t.highest; ++i) {
    const CourseNode& a = t.at(i);
    const CourseNode& b = back.at(i);
    check(a.MC == b.MC && a.ZZ == b.ZZ && a.DZ == b.DZ && a.SM == b.SM && a.TZM == b.TZM);
  }
  return 0;
}
