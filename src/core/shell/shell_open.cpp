#include "shell/shell_open.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QUrl>

#include "shell/file_helpers.h"

namespace pawnkin {

namespace {

// Files the desktop would run rather than show.
bool launches_something(const QString& ext) {
  static const QStringList kinds = {
      "desktop", "sh",  "bash", "zsh", "csh",      "ksh",        "fish",    "py",  "pl",  "rb",
      "php",     "jar", "exe",  "com", "bat",      "cmd",        "msi",     "ps1", "vbs", "vbe",
      "js",      "jse", "wsf",  "wsh", "lnk",      "scr",        "pif",     "cpl", "run", "bin",
      "deb",     "rpm", "snap", "apk", "appimage", "flatpakref", "command", "elf"};
  return kinds.contains(ext.toLower());
}

void hand_to_desktop(const QUrl& url, const ShellOpener& opener) {
  if (opener) {
    opener(url.toString(QUrl::FullyEncoded).toStdString());
    return;
  }
  // The desktop services need a GUI application; without one (the tool)
  // there is no desktop to hand anything to.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QDesktopServices::openUrl(url);
}

}  // namespace

bool shell_open(const std::string& target, const ShellOpener& opener) {
  const QString t = QString::fromStdString(target).trimmed();
  if (t.isEmpty()) return false;

  const QString lower = t.toLower();
  if (lower.startsWith("http://") || lower.startsWith("https://")) {
    const QUrl url(t, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
      return false;
    hand_to_desktop(url, opener);
    return true;
  }

  // Anything else must be an existing document or folder on this machine;
  // other address schemes ("file:", "mailto:", ...) name no such path.
  const QFileInfo fi(QString::fromStdString(native_path(target)).trimmed());
  const QString real = fi.canonicalFilePath();  // "" when it does not exist
  if (real.isEmpty()) return false;
  const QFileInfo info(real);
  struct stat st {};
  if (::stat(real.toStdString().c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) {
    hand_to_desktop(QUrl::fromLocalFile(real), opener);
    return true;
  }
  if (!S_ISREG(st.st_mode)) return false;
  if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return false;
  if (launches_something(info.suffix())) return false;
  hand_to_desktop(QUrl::fromLocalFile(real), opener);
  return true;
}

}  // namespace pawnkin
