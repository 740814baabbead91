/*
 * Path and file helpers. Path splitting looks for either kind of separator, and the file tests
 * first rewrite "\" as "/". file_exists stats a plain name directly, but with "*" or "?" in the
 * last part it lists the folder's files and checks them with a small backtracking matcher. Every
 * result is plain data or a 1/0 flag, never a message box.
 */
#include "shell/file_helpers.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <string_view>

namespace pawnkin {

namespace {

bool is_sep(QChar c) {
  return c == u'\\' || c == u'/';
}

// "*" any run of characters, "?" exactly one; everything else literal.
bool wildcard_match(std::u32string_view pat, std::u32string_view name) {
  // star remembers the last "*" and mark the name position it covers up to. For "a*c" against
  // "abbc", each mismatch on "b" widens the "*" by one until "c" meets "c" and both ends are
  // reached.
  size_t p = 0, n = 0, star = std::u32string_view::npos, mark = 0;
  while (n < name.size()) {
    // Characters compare exactly, so matching is case-sensitive.
    if (p < pat.size() && (pat[p] == U'?' || pat[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pat.size() && pat[p] == U'*') {
      star = p++;
      mark = n;
    } else if (star != std::u32string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == U'*') ++p;
  return p == pat.size();
}

bool has_wildcard(const QString& s) {
  return s.contains(u'*') || s.contains(u'?');
}

}  // namespace

std::string native_path(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

int16_t copy_file(std::string source, std::string destination) {
  // An empty source or destination fails at once with 0.
  if (source.empty() || destination.empty()) return 0;
  std::error_code ec;
  const bool ok = std::filesystem::copy_file(native_path(std::move(source)),
                                             native_path(std::move(destination)),
                                             std::filesystem::copy_options::overwrite_existing, ec);
  return ok && !ec ? 1 : 0;
}

std::string get_file_title(const std::string& path) {
  const QString p = QString::fromStdString(path);
  if (p.isEmpty()) return {};
  const qsizetype dot = p.lastIndexOf(u'.');  // -1 when none
  qsizetype sep = -1;
  for (qsizetype i = p.size() - 1; i >= 0; --i)
    if (is_sep(p[i])) {
      sep = i;
      break;
    }
  if (sep < 0) return {};
  // For "D:\Games\Match1.PGN", sep is 8 and dot is 15, so len is 6 and gives "Match1". A dot
  // before the separator makes len negative, which gives "".
  const qsizetype len = dot - sep - 1;
  if (len <= 0) return {};
  return p.mid(sep + 1, len).toLower().toStdString();
}

std::string get_file_dir(const std::string& path) {
  const QString p = QString::fromStdString(path);
  for (qsizetype i = p.size() - 1; i >= 0; --i)
    if (is_sep(p[i])) return p.left(i).toLower().toStdString();
  return {};
}

std::string get_file_ext(const std::string& path) {
  const QString p = QString::fromStdString(path).toLower();
  // With no dot, lastIndexOf gives -1, and -1 + 1 starts the result at 0, so the whole lower-cased
  // path comes back.
  return p.mid(p.lastIndexOf(u'.') + 1).toStdString();
}

int16_t file_exists(const std::string& path) {
  const std::string native = native_path(path);
  if (native.empty()) return 0;
  const size_t cut = native.rfind('/');
  // With no "/" the current folder "." is listed. A path like "/x" keeps "/" as its folder instead
  // of an empty string.
  const std::string folder = cut == std::string::npos ? "." : native.substr(0, cut ? cut : 1);
  const QString name =
      QString::fromStdString(cut == std::string::npos ? native : native.substr(cut + 1));
  if (name.isEmpty() || name.startsWith(u'.')) return 0;

  if (!has_wildcard(name)) {
    struct stat st {};
    // stat follows links, and S_ISREG turns away folders, pipes and devices.
    return ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
  }
  const QString qfolder = QString::fromStdString(folder);
  // A wildcard in the folder part is never expanded, so it counts as no match.
  if (has_wildcard(qfolder)) return 0;
  // QDir lists neither folders nor hidden files with these filters.
  const QDir dir(qfolder);
  const std::u32string pat = name.toStdU32String();
  for (const QString& entry : dir.entryList(QDir::Files | QDir::NoDotAndDotDot))
    if (!entry.startsWith(u'.') && wildcard_match(pat, entry.toStdU32String())) return 1;
  return 0;
}

std::string not_a_file_message(const std::string& path) {
  struct stat st {};
  const std::string native = native_path(path);
  // Any stat failure is reported as a missing file.
  if (native.empty() || ::stat(native.c_str(), &st) != 0) return "文件不存在！";
  if (S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return "这是一个文件夹，不是文件，无法打开！";
  return "这不是普通文件（是管道或设备），无法打开！";
}

}  // namespace pawnkin
