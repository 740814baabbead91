/*
 * Holds the course tree as numbered entries (index 1 is the root, each entry's ZZ lists its
 * children as "3,7,"), reads and writes it as rows of a table store, and builds the TreeModel
 * views whose item keys are "T" plus a view number. build_course_view numbers the entries breadth
 * first and fills viewMap (view number to entry) together with each entry's view, parent and
 * depth, which the editing commands then keep up to date by hand. gcTP_new hands out free entries
 * for new nodes, and the link helpers turn a record file into a link relative to the program
 * folder and back again.
 */
#include "course/course_tree.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <random>

#include "shell/file_helpers.h"

namespace pawnkin {

namespace fs = std::filesystem;

void CourseTree::reset() {
  *this = CourseTree{};
}

// Grows capacity to the larger of highest and index plus kCourseCapacityMargin, capped at
// kMaxCourseIndex plus that margin, and never shrinks it. For example, highest 10, index 12 and
// margin M give 12 + M. nodes gets capacity + 1 slots so that entry numbers can index it directly.
void CourseTree::make_room(int index) {
  const int want = std::min(std::max(highest, index) + kCourseCapacityMargin,
                            kMaxCourseIndex + kCourseCapacityMargin);
  if (want <= capacity) return;
  capacity = want;
  nodes.resize(std::size_t(capacity) + 1);
}

std::string course_key(int view) {
  return "T" + std::to_string(view);
}

int course_view_of_key(const std::string& key) {
  // Only "T" followed by one to six digits is accepted, so v cannot overflow: "T12" gives 12,
  // while "T", "X5" or "T1a" give 0.
  if (key.size() < 2 || key.size() > 7 || key[0] != 'T') return 0;
  int v = 0;
  for (std::size_t i = 1; i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return 0;
    v = v * 10 + (key[i] - '0');
  }
  return v;
}

std::vector<int> course_children(const std::string& zz) {
  std::vector<int> out;
  std::size_t start = 0;
  // A piece counts only once its comma ends it, so a trailing piece without a comma is dropped:
  // "3,7" gives {3}.
  for (std::size_t i = 0; i < zz.size(); ++i) {
    if (zz[i] != ',') continue;
    const std::string piece = zz.substr(start, i - start);
    start = i + 1;
    // At most five digits keeps stoi from throwing or overflowing. Pieces outside
    // 1..kMaxCourseIndex are dropped, while duplicates are kept.
    if (piece.empty() || piece.size() > 5 ||
        !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const int n = std::stoi(piece);
    if (n >= 1 && n <= kMaxCourseIndex) out.push_back(n);
  }
  return out;
}

std::string course_child_list(const std::vector<int>& children) {
  std::string s;
  for (int c : children) s += std::to_string(c) + ",";
  return s;
}

// ---- files ----

namespace {

const char* table_of(CourseKind k) {
  return k == CourseKind::System ? kSystemCourseTable : kUserCourseTable;
}

}  // namespace

CourseReadResult read_course_file(const std::string& path, CourseKind kind, CourseTree& t) {
  // The tree is emptied before reading and, through refuse, again on any failure, so a failed read
  // never leaves part of a file in t.
  t.reset();
  CourseReadResult res;
  const auto refuse = [&](std::string why) {
    t.reset();
    res.error = std::move(why);
    return res;
  };
  TableStore s;
  if (!s.open(native_path(path))) return refuse(s.last_error());
  const char* table = table_of(kind);
  if (!s.has_table(table)) return refuse(std::string("no table ") + table);
  const bool system = kind == CourseKind::System;
  Cursor c = s.read(table);
  for (const char* f : {"II", "MC", "ZZ", "SM"})
    if (!c.has_field(f)) return refuse(std::string("table ") + table + " has no field " + f);
  const bool hasDz = c.has_field("DZ"), hasTzm = c.has_field("TZM");
  while (c.next()) {
    const std::optional<int64_t> ii = c.int64("II");
    // Rows with a missing or out-of-range II are counted in res.skipped and leave no entry. A
    // later row with the same II overwrites the earlier one.
    if (!ii || *ii < 1 || *ii > kMaxCourseIndex) {
      ++res.skipped;
      continue;
    }
    const int i = int(*ii);
    if (i > t.highest) t.highest = i;
    t.make_room(i);
    CourseNode& n = t.at(i);
    n.MC = c.text("MC");
    n.ZZ = c.text("ZZ");
    n.SM = c.text("SM");
    // DZ and TZM are read only for a system tree and only when the table has those fields; user
    // entries keep them empty.
    if (system && hasDz) n.DZ = c.text("DZ");
    if (system && hasTzm) n.TZM = c.text("TZM");
    ++res.rows;
  }
  if (!c.ok()) return refuse(c.error());
  t.at(1).parent = -1;
  t.kind = kind;
  t.path = path;
  t.modified = 0;
  res.ok = true;
  return res;
}

std::vector<Row> course_rows(const CourseTree& t) {
  std::vector<Row> rows;
  const bool system = t.kind == CourseKind::System;
  // The walk stops at the first index that is not valid. A system tree writes every entry up to
  // highest, free ones included, so its numbering is kept. A user tree writes only the entries in
  // use.
  for (int i = 1; i <= t.highest && t.valid(i); ++i) {
    const CourseNode& n = t.at(i);
    if (!system && n.is_free()) continue;
    Row r;
    r.set("II", i).set("MC", n.MC).set("ZZ", n.ZZ).set("SM", n.SM);
    if (system) r.set("DZ", n.DZ).set("TZM", n.TZM);
    rows.push_back(std::move(r));
  }
  return rows;
}

bool write_course_file(const CourseTree& t, const std::string& systemTemplate, std::string* error) {
  const auto failed = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (t.path.empty()) return failed("the course tree has no file");
  const std::string target = native_path(t.path);
  const bool system = t.kind == CourseKind::System;
  // A system tree is written from the systemTemplate file, a user tree from its own file. The
  // table is then emptied and refilled with course_rows, and any failure before commit returns
  // false with its reason in error.
  SafeFileWriter w(target, system ? native_path(systemTemplate) : target);
  if (!w.begin()) return failed(w.error());
  const char* table = table_of(t.kind);
  if (!w.store().has_table(table)) return failed(std::string("no table ") + table);
  if (!w.store().delete_all(table)) return failed(w.store().last_error());
  if (!w.store().append_all(table, course_rows(t))) return failed(w.store().last_error());
  if (!w.commit()) return failed(w.error());
  return true;
}

// ---- the displayed tree ----

namespace {

// The breadth-first walk shared by the course tree and the toolbox: calls
// `place(child, parent, view)` for every node reached below `root` (each at
// most once), in display order of keys; stops when `place` returns false.
template <class Place>
void walk_breadth_first(const CourseTree& t, int root, std::vector<char>& seen, Place place) {
  // Children are numbered in the order they come off the queue, so view numbers rise level by
  // level. The seen flags make an entry listed twice, or reached again through a loop, appear only
  // once. Returning false from place ends the whole walk, not just the current parent.
  std::deque<int> queue{root};
  seen[std::size_t(root)] = 1;
  while (!queue.empty()) {
    const int p = queue.front();
    queue.pop_front();
    for (int c : course_children(t.at(p).ZZ)) {
      if (!t.valid(c) || seen[std::size_t(c)]) continue;
      seen[std::size_t(c)] = 1;
      if (!place(c, p)) return;
      queue.push_back(c);
    }
  }
}

const char* image_below(int parentDepth) {
  // Images alternate by depth: children of an odd-depth parent get "2", children of an even-depth
  // parent get "1", and the root gets "1".
  return parentDepth % 2 == 1 ? "2" : "1";
}

}  // namespace

int build_course_view(CourseTree& t, TreeModel& view) {
  view.begin_batch();
  view.clear();
  // Every entry's view (and every parent except the root's) is reset first, so an entry the walk
  // does not reach keeps view 0 and parent 0.
  for (int i = 1; i <= t.capacity && t.valid(i); ++i) {
    t.at(i).view = 0;
    if (i > 1) t.at(i).parent = 0;
  }
  // viewMap[0] stays 0 and viewMap[v] is the entry shown as "Tv". The walk appends each child in
  // the same order that it takes view numbers.
  t.viewMap.assign(2, 0);
  CourseNode& root = t.at(1);
  root.parent = -1;
  root.view = 1;
  root.depth = 1;
  t.viewMap[1] = 1;
  t.viewCount = 1;
  view.add_child("", course_key(1), root.MC, "1");
  std::vector<char> seen(t.nodes.size(), 0);
  walk_breadth_first(t, 1, seen, [&](int c, int p) {
    CourseNode& child = t.at(c);
    const CourseNode& parent = t.at(p);
    ++t.viewCount;
    child.view = i16(t.viewCount);
    child.parent = i16(p);
    child.depth = i16(parent.depth + 1);
    t.viewMap.push_back(c);
    view.add_child(course_key(parent.view), course_key(t.viewCount), child.MC,
                   image_below(parent.depth));
    return true;
  });
  // Only the root's item stays open. current returns to the root and the view count is returned.
  view.collapse_all();
  view.set_expanded(view.find(course_key(1)), true);
  view.end_batch();
  t.current = 1;
  return t.viewCount;
}

void build_toolbox_view(const CourseTree& t, int root, TreeModel& view,
                        std::vector<std::string>& commands) {
  view.begin_batch();
  view.clear();
  // commands[0] is left empty so that commands[k] is the TZM of the item keyed "Tk". The root is
  // always "T1", whatever its entry number.
  commands.assign(1, std::string());
  if (t.valid(root)) {
    // Depth and view number of each reached node, for this walk only.
    std::vector<int> depth(t.nodes.size(), 0), number(t.nodes.size(), 0);
    depth[std::size_t(root)] = 1;
    number[std::size_t(root)] = 1;
    view.add_child("", course_key(1), t.at(root).MC, "1");
    commands.push_back(t.at(root).TZM);
    std::vector<char> seen(t.nodes.size(), 0);
    int count = 1;
    walk_breadth_first(t, root, seen, [&](int c, int p) {
      // The toolbox holds at most kToolboxEntries items counting the root; the first child past
      // that limit stops the walk.
      if (count >= kToolboxEntries) return false;
      ++count;
      depth[std::size_t(c)] = depth[std::size_t(p)] + 1;
      number[std::size_t(c)] = count;
      view.add_child(course_key(number[std::size_t(p)]), course_key(count), t.at(c).MC,
                     image_below(depth[std::size_t(p)]));
      commands.push_back(t.at(c).TZM);
      return true;
    });
    view.collapse_all();
    view.set_expanded(view.find(course_key(1)), true);
  }
  view.end_batch();
}

// ---- entries and tags ----

std::string SET_TZM(int index) {
  static std::mt19937 gen{std::random_device{}()};
  std::uniform_int_distribution<int> letter(1, 25);
  std::string tag;
  // 64 plus a value from 1 to 25 gives letters 'A' to 'Y'. Six of them are followed by the index,
  // so index 17 might give "QWERTY17".
  for (int i = 0; i < 6; ++i) tag += char(64 + letter(gen));
  return tag + std::to_string(index);
}

int gcTP_new(CourseTree& t) {
  int found = 0;
  // Takes the lowest free or not-yet-allocated entry from 1 up to highest + 1, but not above
  // kMaxCourseIndex. With entries 1..40 all in use it returns 41, and with 40 = kMaxCourseIndex
  // all in use it returns 0.
  for (int i = 1; i <= t.highest + 1 && i <= kMaxCourseIndex; ++i) {
    if (!t.valid(i) || t.at(i).is_free()) {
      found = i;
      break;
    }
  }
  if (found == 0) return 0;
  if (found > t.highest) t.highest = found;
  t.make_room(found);
  CourseNode& n = t.at(found);
  // MC is left as found (empty for a free entry) and depth is not set here. Callers set the name,
  // parent and depth themselves.
  n.DZ.clear();
  n.SM.clear();
  n.ZZ.clear();
  n.parent = 0;
  n.view = 0;
  n.TZM = SET_TZM(found);
  return found;
}

// ---- links ----

namespace {

// The canonical form of a path (".." and symbolic links resolved as far as
// the path exists); nullopt on an error.
std::optional<fs::path> canonical_form(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  if (ec) return std::nullopt;
  return c.lexically_normal();
}

// Whether `p` lies strictly inside the folder `dir` (both canonical).
bool inside(const fs::path& dir, const fs::path& p) {
  const std::string d = dir.string(), s = p.string();
  // The separator added to dir keeps "/a/bc" from matching "/a/b", and the strict length test
  // rejects dir itself.
  const std::string prefix = d.ends_with('/') ? d : d + "/";
  return s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::optional<std::string> resolve_link(const std::string& programDir, const std::string& link) {
  std::string rel = native_path(link);
  while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
  if (rel.empty() || programDir.empty() || rel.find('\0') != std::string::npos) return std::nullopt;
  const auto dir = canonical_form(fs::path(programDir));
  const auto file = canonical_form(fs::path(programDir) / rel);
  if (!dir || !file || !inside(*dir, *file)) return std::nullopt;
  return file->string();
}

std::optional<std::string> link_for_file(const std::string& programDir, const std::string& file) {
  if (programDir.empty() || file.empty()) return std::nullopt;
  const auto dir = canonical_form(fs::path(programDir));
  const auto f = canonical_form(fs::path(native_path(file)));
  if (!dir || !f || !inside(*dir, *f)) return std::nullopt;
  // The inverse of resolve_link: a file at programDir/sub/a.pcgo becomes "\sub\a.pcgo".
  std::string rel = f->lexically_relative(*dir).string();
  std::replace(rel.begin(), rel.end(), '/', '\\');
  return "\\" + rel;
}

LessonRecord find_lesson_record(const std::string& programDir, const CourseTree& t, int n) {
  LessonRecord r;
  if (!t.valid(n)) return r;
  const CourseNode& node = t.at(n);
  // A DZ link that resolves outside the folder is reported as Outside. One that resolves to a
  // missing file falls through to the fallbacks: first "\内部棋谱\" + name + n + ".pcgo", then the
  // same without n. When none exists, the first fallback's path is returned with kind None.
  if (node.DZ.size() >= 2) {
    const std::optional<std::string> file = resolve_link(programDir, node.DZ);
    if (!file) return {LessonRecord::Kind::Outside, {}, node.DZ};
    if (file_exists(*file) == 1) return {LessonRecord::Kind::File, *file, node.DZ};
  }
  const std::string p1 = "\\内部棋谱\\" + node.MC + std::to_string(n) + ".pcgo";
  const std::string p2 = "\\内部棋谱\\" + node.MC + ".pcgo";
  for (const std::string& p : {p1, p2}) {
    const std::optional<std::string> file = resolve_link(programDir, p);
    if (file && file_exists(*file) == 1) return {LessonRecord::Kind::File, *file, p};
  }
  return {LessonRecord::Kind::None, programDir + native_path(p1), p1};
}

}  // namespace pawnkin
