// The course tree (课程树) as plain data, and the pure work on it: reading and
// writing its two file layouts, building the displayed tree, allocating
// entries and node tags, and turning a stored link into a file inside the
// program folder. Nothing here talks to the user; the window's commands are
// in course.h.
//
// Files (table store databases):
//   system course tree "\系统数据\Kcs.ppgg": table "TP" with "II" (index),
//     "MC", "ZZ", "DZ", "SM", "TZM"; a row for every index 1..highest, free
//     entries included; written through a copy of the template "KTP.ppgg".
//   user course tree FILE.PGNgx: table "KCS" with "II", "MC", "ZZ", "SM"; a
//     row for every used index; the file also holds the linked records
//     (table n + "QP", linked_record.h), so it is rewritten as a whole through
//     a copy of itself. A new one is a copy of the template "pkn.ppgo".
//
// Reading takes rows in any order: each row goes to the entry its "II" names.
// Rows whose "II" is not a number in 1..32767 are passed over. A file that is
// not one of ours, damaged, or without its table is refused as a whole and the
// tree is left empty.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/position.h"
#include "shell/table_store.h"
#include "shell/tree_model.h"

namespace pawnkin {

// Node indices are 16-bit; the table keeps this many free entries above the
// highest index in use.
constexpr int kMaxCourseIndex = 32767;
constexpr int kCourseInitialCapacity = 1000;
constexpr int kCourseCapacityMargin = 500;

// Nodes of the system course tree that the program treats specially.
constexpr int kSchemeToggleNode = 481;    // switches between the two piece schemes
constexpr int kToolboxNode = 1233;        // root of the demonstration toolbox TV_CMD
constexpr int kDefaultSchemeNode = 1255;  // "默认方案"
constexpr int kSecondSchemeNode = 1256;   // "第2方案"
constexpr int kTitleNode = 1295;          // its name is the window title's

inline constexpr const char* kSystemCourseFile = "Kcs.ppgg";      // in SystemDataDir
inline constexpr const char* kSystemCourseTemplate = "KTP.ppgg";  // in SystemDataDir
inline constexpr const char* kUserCourseTemplate = "pkn.ppgo";    // in SystemDataDir
inline constexpr const char* kSystemCourseTable = "TP";
inline constexpr const char* kUserCourseTable = "KCS";

enum class CourseKind : i16 { System = 0, User = 1 };

struct CourseNode {
  std::string MC;  // name; an entry with an empty name is free
  std::string DZ;  // linked record, relative to ProgramDir ("\内部棋谱\x.pcgo"); system tree only
  std::string ZZ;   // children in display order, "2,5,3,"
  std::string SM;   // description, rich text
  std::string TZM;  // node tag: six capital letters and the index; system tree only
  i16 parent = 0;   // -1 for the root, 0 for a free or unreached entry
  i16 view = 0;     // position in the displayed tree (key "T" + view); 0 = not shown
  i16 depth = 0;    // 1 for the root

  bool is_free() const { return MC.empty(); }
};

struct CourseTree {
  std::vector<CourseNode> nodes =
      std::vector<CourseNode>(kCourseInitialCapacity + 1);  // [0] unused
  int highest = 0;                                          // largest index read or allocated
  int capacity = kCourseInitialCapacity;
  std::vector<int> viewMap = std::vector<int>(1);  // view number -> node index ([0] unused)
  int viewCount = 0;
  int current = 0;  // the node last clicked; 1 after the displayed tree is built
  int cutNode = 0;  // the node held by "剪切节点"; 0 none
  CourseKind kind = CourseKind::System;
  std::string path;         // the file the tree came from
  i16 modified = 0;         // -1 after a change not yet saved
  std::string clickedLink;  // DZ of the system node last clicked

  bool valid(int i) const { return i >= 1 && i <= capacity && std::size_t(i) < nodes.size(); }
  CourseNode& at(int i) { return nodes[std::size_t(i)]; }
  const CourseNode& at(int i) const { return nodes[std::size_t(i)]; }
  // The current node's name, "" when there is none.
  std::string current_name() const { return valid(current) ? at(current).MC : std::string(); }
  // The node shown at a view number, 0 when none.
  int node_at_view(int view) const {
    return view >= 1 && std::size_t(view) < viewMap.size() ? viewMap[std::size_t(view)] : 0;
  }
  // Empties the whole tree (capacity back to its start, no cut node).
  void reset();
  // The capacity rule: keeps at least kCourseCapacityMargin entries above the
  // highest index (and room for `index`), growing the table with its contents.
  void make_room(int index);
};

// "T" + view number.
std::string course_key(int view);
// The view number of a key "T12" (0 when it is not one).
int course_view_of_key(const std::string& key);

// The indices of a child list "2,5,3," in order. Text after the last "," is
// ignored, as is any piece that is not an index in 1..32767.
std::vector<int> course_children(const std::string& zz);
// The list again from indices.
std::string course_child_list(const std::vector<int>& children);

// ---- files ----

struct CourseReadResult {
  bool ok = false;
  std::string error;  // why not, in plain English
  int rows = 0;       // rows taken
  int skipped = 0;    // rows passed over (bad index)
};

// Reads a course file of `kind` into `t` (reset first). On success the path,
// kind and modified flag are set; otherwise `t` is empty.
CourseReadResult read_course_file(const std::string& path, CourseKind kind, CourseTree& t);

// The rows a tree is written as: system layout, every index 1..highest; user
// layout, every used index.
std::vector<Row> course_rows(const CourseTree& t);

// Writes `t` to t.path: the system layout through a copy of
// `systemTemplate`, the user layout through a copy of the file itself (its
// linked records stay). The old file stays as it was on any failure.
bool write_course_file(const CourseTree& t, const std::string& systemTemplate,
                       std::string* error = nullptr);

// ---- the displayed tree ----

// sgf_PALY_root: the displayed tree from the model, breadth first from node
// 1: keys "T1", "T2", ... in that order, a child's image "2" below a parent
// of odd depth and "1" below one of even depth; every node's parent, depth
// and view number are set, the view map filled, every item but the root
// collapsed, the current node 1. A node already shown (a child list that
// loops or names a node twice) is not shown again. Returns the view count.
int build_course_view(CourseTree& t, TreeModel& view);

// The toolbox tree from the subtree of `root`: the same walk, into `view`;
// `commands` receives, for each toolbox key, the TZM of its course node (the
// command the entry runs). At most kToolboxEntries entries.
constexpr int kToolboxEntries = 100;
void build_toolbox_view(const CourseTree& t, int root, TreeModel& view,
                        std::vector<std::string>& commands);

// ---- entries and tags ----

// gcTP_new: the first free entry in 1..highest+1, made ready (links, text,
// children and parent cleared, a new tag); highest and capacity follow.
// 0 when the tree already uses every index up to 32767.
int gcTP_new(CourseTree& t);

// SET_TZM: six random capital letters "A".."Y" and the index in decimal.
std::string SET_TZM(int index);

// ---- links ----

// The file a stored link names, when it lies inside `programDir` after ".."
// and symbolic links are resolved ("\" and "/" both separate folders);
// nullopt when it does not (or is empty).
std::optional<std::string> resolve_link(const std::string& programDir, const std::string& link);

// The link text for a chosen file ("\内部棋谱\x.pcgo"), when the file lies
// inside `programDir` after resolving; nullopt when it does not.
std::optional<std::string> link_for_file(const std::string& programDir, const std::string& file);

// What a click on system course node n opens: its link DZ when that names
// an existing file, else "\内部棋谱\" + name + n + ".pcgo", else
// "\内部棋谱\" + name + ".pcgo". Outside: the link leaves the program
// folder. None: no file; `file` is then where the lesson's record would be
// saved (the first of the two names).
struct LessonRecord {
  enum class Kind { File, Outside, None } kind = Kind::None;
  std::string file;  // the full path
  std::string link;  // the link that found it (DZ or one of the two names)
};
LessonRecord find_lesson_record(const std::string& programDir, const CourseTree& t, int n);

}  // namespace pawnkin
