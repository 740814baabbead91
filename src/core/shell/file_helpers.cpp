#include "shell/file_helpers.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

namespace pawnkin {

namespace {

bool is_sep(QChar c) { return c == u'\\' || c == u'/'; }

std::string to_native(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// "*" any run of characters, "?" exactly one; everything else literal.
bool wildcard_match(std::u32string_view pat, std::u32string_view name) {
  size_t p = 0, n = 0, star = std::u32string_view::npos, mark = 0;
  while (n < name.size()) {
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

bool has_wildcard(const QString& s) { return s.contains(u'*') || s.contains(u'?'); }

// Files the desktop would run rather than show.
bool launches_something(const QString& ext) {
  static const QStringList kinds = {
      "desktop", "sh",  "bash", "zsh", "csh",      "ksh", "fish", "py",  "pl",  "rb",
      "php",     "jar", "exe",  "com", "bat",      "cmd", "msi",  "ps1", "vbs", "vbe",
      "js",      "jse", "wsf",  "wsh", "lnk",      "scr", "pif",  "cpl", "run", "bin",
      "deb",     "rpm", "snap", "apk", "appimage", "flatpakref",  "command", "elf"};
  return kinds.contains(ext.toLower());
}

ShellOpener& opener_hook() {
  static ShellOpener fn;
  return fn;
}

void hand_to_desktop(const QUrl& url) {
  if (opener_hook()) {
    opener_hook()(url.toString(QUrl::FullyEncoded).toStdString());
    return;
  }
  // The desktop services need a GUI application; without one (the tool)
  // there is no desktop to hand anything to.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QDesktopServices::openUrl(url);
}

}  // namespace

int16_t copy_file(std::string source, std::string destination) {
  if (source.empty() || destination.empty()) return 0;
  std::error_code ec;
  const bool ok = std::filesystem::copy_file(to_native(std::move(source)),
                                             to_native(std::move(destination)),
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
  return p.mid(p.lastIndexOf(u'.') + 1).toStdString();
}

int16_t file_exists(const std::string& path) {
  const std::string native = to_native(path);
  if (native.empty()) return 0;
  const size_t cut = native.rfind('/');
  const std::string folder = cut == std::string::npos ? "." : native.substr(0, cut ? cut : 1);
  const QString name = QString::fromStdString(cut == std::string::npos ? native
                                                                       : native.substr(cut + 1));
  if (name.isEmpty() || name.startsWith(u'.')) return 0;

  if (!has_wildcard(name)) {
    struct stat st {};
    return ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
  }
  const QString qfolder = QString::fromStdString(folder);
  if (has_wildcard(qfolder)) return 0;
  // QDir lists neither folders nor hidden files with these filters.
  const QDir dir(qfolder);
  const std::u32string pat = name.toStdU32String();
  for (const QString& entry : dir.entryList(QDir::Files | QDir::NoDotAndDotDot))
    if (!entry.startsWith(u'.') && wildcard_match(pat, entry.toStdU32String())) return 1;
  return 0;
}

void shell_open(const std::string& target) {
  const QString t = QString::fromStdString(target).trimmed();
  if (t.isEmpty()) return;

  const QString lower = t.toLower();
  if (lower.startsWith("http://") || lower.startsWith("https://")) {
    const QUrl url(t, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty())
      hand_to_desktop(url);
    return;
  }

  // Anything else must be an existing document or folder on this machine;
  // other address schemes ("file:", "mailto:", ...) name no such path.
  const QFileInfo fi(QString::fromStdString(to_native(target)).trimmed());
  const QString real = fi.canonicalFilePath();  // "" when it does not exist
  if (real.isEmpty()) return;
  const QFileInfo info(real);
  struct stat st {};
  if (::stat(real.toStdString().c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    hand_to_desktop(QUrl::fromLocalFile(real));
    return;
  }
  if (!S_ISREG(st.st_mode)) return;
  if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return;
  if (launches_something(info.suffix())) return;
  hand_to_desktop(QUrl::fromLocalFile(real));
}

ShellOpener set_shell_opener(ShellOpener opener) {
  return std::exchange(opener_hook(), std::move(opener));
}

}  // namespace pawnkin
