// pawnkin-tool course FILE.ppgg|FILE.PGNgx: the displayed course tree, one
// line per node in display order (depth first): two spaces per level below
// the root, the node index, a tab, the name, a tab, the link DZ ("-" when
// empty), a tab, the tag TZM ("-"), a tab, the number of characters of the
// description's plain text.
//
// pawnkin-tool course-record FILE.ppgg|FILE.PGNgx N OUT.pcgo: the record a
// click on node N opens, written as a record file; prints its NodeCount. A
// system course tree's links are relative to the folder above the file's own
// (the file lives in "系统数据"); a user course keeps the record inside.
//
// A file ending in ".PGNgx" (any case) is a user course tree, any other a
// system course tree. Exit 1 when the file cannot be read or node N opens no
// record, 2 on a usage error.
#include <QList>
#include <QString>

#include <cstdio>
#include <filesystem>

#include "command.h"
#include "course/course_tree.h"
#include "course/linked_record.h"
#include "record/record_file.h"
#include "shell/file_helpers.h"

namespace pawnkin::tool {
namespace {

CourseKind kind_of(const std::string& path) {
  return get_file_ext(path) == "pgngx" ? CourseKind::User : CourseKind::System;
}

bool load(const std::string& path, CourseTree& t) {
  const CourseReadResult r = read_course_file(path, kind_of(path), t);
  if (!r.ok) std::fprintf(stderr, "course: cannot read %s: %s\n", path.c_str(), r.error.c_str());
  return r.ok;
}

const char* or_dash(const std::string& s) {
  return s.empty() ? "-" : s.c_str();
}

int run_course(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: pawnkin-tool %s\n", kCourseUsage);
    return 2;
  }
  CourseTree t;
  if (!load(args[0], t)) return 1;
  TreeModel view;
  build_course_view(t, view);
  for (int id : view.all_ids()) {
    const int n = t.node_at_view(course_view_of_key(view.item(id).key));
    const CourseNode& node = t.at(n);
    const auto chars = QString::fromStdString(comment_plain_text(node.SM)).toUcs4().size();
    std::printf("%s%d\t%s\t%s\t%s\t%lld\n",
                std::string(std::size_t(2 * (node.depth - 1)), ' ').c_str(), n, node.MC.c_str(),
                or_dash(node.DZ), or_dash(node.TZM), static_cast<long long>(chars));
  }
  return 0;
}

int run_course_record(const std::vector<std::string>& args) {
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: pawnkin-tool %s\n", kCourseRecordUsage);
    return 2;
  }
  const std::string& path = args[0];
  char* end = nullptr;
  const long n = std::strtol(args[1].c_str(), &end, 10);
  if (!end || *end || n < 1 || n > kMaxCourseIndex) {
    std::fprintf(stderr, "course-record: not a node index: '%s'\n", args[1].c_str());
    return 2;
  }
  CourseTree t;
  if (!load(path, t)) return 1;
  GameRecord rec;
  if (t.kind == CourseKind::User) {
    std::string why;
    if (read_linked_record(path, int(n), rec, {}, &why) == LinkedRead::Failed) {
      std::fprintf(stderr, "course-record: node %ld: %s\n", n, why.c_str());
      return 1;
    }
  } else {
    const std::filesystem::path file = std::filesystem::absolute(native_path(path));
    const std::string programDir = file.parent_path().parent_path().string();
    LessonRecord found = find_lesson_record(programDir, t, int(n));
    // That lesson always opens the opening library's own record.
    if (n == kLibraryCourseNode)
      found = {LessonRecord::Kind::File, programDir + "/系统数据/" + kLibraryRecordFile, {}};
    if (found.kind == LessonRecord::Kind::Outside) {
      std::fprintf(stderr, "course-record: node %ld: the link %s lies outside the program folder\n",
                   n, found.link.c_str());
      return 1;
    }
    // Records are .pcgo files; the library lesson's own record is a .ppgo record file.
    const std::string ext =
        found.kind == LessonRecord::Kind::File ? get_file_ext(found.file) : std::string();
    if (ext == "pcgo" || ext == "ppgo") {
      const RecordReadResult r = read_record_file(found.file, rec);
      if (!r.ok()) {
        std::fprintf(stderr, "course-record: %s: %s\n", found.file.c_str(), r.detail.c_str());
        return 1;
      }
    }
  }
  if (rec.NodeCount < 1) {
    std::fprintf(stderr, "course-record: node %ld opens no record\n", n);
    return 1;
  }
  std::string error;
  if (!write_record_file(args[2], program_dir() + "/系统数据/" + kRecordTemplate, rec, &error)) {
    std::fprintf(stderr, "course-record: cannot write %s: %s\n", args[2].c_str(), error.c_str());
    return 1;
  }
  std::printf("%d\n", int(rec.NodeCount));
  return 0;
}

const Registrar regCourse{{"course", kCourseUsage, run_course}};
const Registrar regCourseRecord{{"course-record", kCourseRecordUsage, run_course_record}};

}  // namespace
}  // namespace pawnkin::tool
