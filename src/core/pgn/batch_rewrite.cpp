// Rewriting record files in the current layout and walking a folder tree of
// them: the work of the batch window without the window.
#include "pgn/batch_rewrite.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "record/record_file.h"
#include "shell/file_helpers.h"
#include "shell/table_store.h"
#include "shell/language.h"

namespace fs = std::filesystem;

namespace pawnkin {

namespace {

bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 32);
    if (y >= 'a' && y <= 'z') y = char(y - 32);
    if (x != y) return false;
  }
  return true;
}

bool is_integer_field(const std::string& name) {
  return same_name(name, "II") || same_name(name, "FF");
}

}  // namespace

RewriteResult rewrite_record_file(const std::string& path, const std::string& templatePath,
                                  std::string* error) {
  auto fail = [&](RewriteResult r, const std::string& why) {
    if (error) *error = why;
    return r;
  };

  // Read everything first: nothing is written unless the whole table was read.
  // The sort key of a row is its slot number, except that a header row
  // ("II" = -1) stored after the root keeps that place: it speaks for the
  // root only when it comes first, and the rewrite must not change that.
  std::vector<std::pair<int64_t, Row>> rows;
  bool rootSeen = false;
  {
    TableStore old;
    if (!old.open(path)) return fail(RewriteResult::Unreadable, old.last_error());
    const auto oldFields = old.fields(kRecordTable);
    if (!oldFields) return fail(RewriteResult::Unreadable, "no table TP");
    for (const char* need : {"II", "MC", "ZZ", "SM", "FF", "MOV", "QIP"}) {
      if (std::none_of(oldFields->begin(), oldFields->end(),
                       [&](const std::string& f) { return same_name(f, need); }))
        return fail(RewriteResult::Unreadable, std::string("table TP has no field ") + need);
    }
    Cursor c = old.read(kRecordTable);
    while (c.next()) {
      Row row;
      int64_t slot = 0;
      for (const std::string& f : *oldFields) {
        if (c.is_null(f)) continue;
        if (is_integer_field(f)) {
          const std::optional<int64_t> v = c.int64(f);
          if (!v) return fail(RewriteResult::Unreadable, "field " + f + " holds no number");
          if (same_name(f, "II")) slot = *v == -1 && rootSeen ? 1 : *v;
          row.set(f, *v);
        } else {
          row.set(f, c.text(f));
        }
      }
      if (slot == 1) rootSeen = true;
      rows.emplace_back(slot, std::move(row));
    }
    if (!c.ok()) return fail(RewriteResult::Unreadable, c.error());
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  SafeFileWriter w(path, templatePath);
  if (!w.begin()) return fail(RewriteResult::WriteFailed, w.error());
  TableStore& s = w.store();
  const auto newFields = s.fields(kRecordTable);
  if (!newFields) return fail(RewriteResult::WriteFailed, "the template has no table TP");
  for (auto& [slot, row] : rows) {
    // Every field the old file had must have a place in the new layout.
    Row out;
    for (const auto& cell : row.cells()) {
      const std::string& name = cell.first;
      const auto& value = cell.second;
      auto it = std::find_if(newFields->begin(), newFields->end(),
                             [&](const std::string& f) { return same_name(f, name); });
      if (it == newFields->end()) {
        if (std::holds_alternative<std::string>(value) && std::get<std::string>(value).empty())
          continue;
        return fail(RewriteResult::WriteFailed, "the template has no field " + name);
      }
      if (const auto* i = std::get_if<int64_t>(&value))
        out.set(*it, *i);
      else if (const auto* t = std::get_if<std::string>(&value))
        out.set(*it, *t);
    }
    if (!s.append(kRecordTable, out)) return fail(RewriteResult::WriteFailed, s.last_error());
  }
  // The new file is read as the program would open it: a record it refuses
  // is never rewritten, since a clean-looking copy would hide the damage.
  GameRecord check;
  if (const RecordReadResult rr = read_record_rows(s, check); !rr.ok())
    return fail(RewriteResult::Damaged, rr.detail);
  if (!w.commit()) return fail(RewriteResult::WriteFailed, w.error());
  return RewriteResult::Rewritten;
}

namespace {

// Names in a folder: subfolders and files, each in name order.
bool list_folder(const fs::path& folder, std::vector<fs::path>& dirs,
                 std::vector<fs::path>& files) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::directory_entry& e = *it;
    const std::string name = e.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code ec2;
    if (e.is_symlink(ec2)) {
      // A linked file is handled; a linked folder is not entered (it could loop).
      if (e.is_regular_file(ec2)) files.push_back(e.path());
      continue;
    }
    if (e.is_directory(ec2))
      dirs.push_back(e.path());
    else if (e.is_regular_file(ec2))
      files.push_back(e.path());
  }
  std::sort(dirs.begin(), dirs.end());
  std::sort(files.begin(), files.end());
  return true;
}

bool walk(const fs::path& folder, int depth, const std::function<bool()>& stop,
          const std::function<void(const std::string&)>& handle) {
  std::vector<fs::path> dirs, files;
  if (!list_folder(folder, dirs, files)) return false;
  if (depth < kMaxBatchDepth) {
    for (const fs::path& sub : dirs) {
      if (stop && stop()) return true;
      walk(sub, depth + 1, stop, handle);
    }
  }
  for (const fs::path& f : files) {
    if (stop && stop()) return true;
    const std::string p = f.string();
    if (get_file_ext(p) == "pcgo") handle(p);
  }
  return true;
}

}  // namespace

bool walk_record_folder(const std::string& folder, const std::function<bool()>& stop,
                        const std::function<void(const std::string&)>& handle) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  return walk(fs::path(folder), 0, stop, handle);
}

std::string batch_log_line(const std::string& title, RewriteResult r) {
  switch (r) {
    case RewriteResult::Rewritten:
      return title;
    case RewriteResult::Unreadable:
      return tr_args("%1  (文件无法完整读出，未改写)", {title});
    case RewriteResult::Damaged:
      return tr_args("%1  (棋谱文件已损坏，未改写)", {title});
    case RewriteResult::WriteFailed:
      return tr_args("%1  (无法写入，未改写)", {title});
  }
  return title;
}

}  // namespace pawnkin
