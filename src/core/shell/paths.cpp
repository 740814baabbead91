/*
 * Locates and names the program's data folders. Paths::under trims trailing separators and derives
 * both data folder paths; find_program_dir tries the executable's folder, share/pawnkin beside it,
 * then its parent, and falls back to a per-user copy when the found folder cannot be written.
 */
#include "shell/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace pawnkin {

Paths Paths::under(const std::string& programDir) {
  Paths p;
  p.ProgramDir = programDir;
  // size() > 1 keeps a lone "/" as it is; "/opt/p//" becomes "/opt/p".
  while (p.ProgramDir.size() > 1 && (p.ProgramDir.back() == '/' || p.ProgramDir.back() == '\\'))
    p.ProgramDir.pop_back();
  p.SystemDataDir = p.ProgramDir + "/系统数据/";
  p.RecordDir = p.ProgramDir + "/内部棋谱/";
  return p;
}

namespace {

bool holds_data(const QString& dir) {
  // A folder qualifies only when both data folders exist under it.
  return QFileInfo(dir + "/系统数据").isDir() && QFileInfo(dir + "/内部棋谱").isDir();
}

bool writable(const QString& dir) {
  return QFileInfo(dir + "/系统数据").isWritable() && QFileInfo(dir + "/内部棋谱").isWritable();
}

bool copy_tree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  bool ok = true;
  while (it.hasNext()) {
    const QString src = it.next();
    const QString rel = QDir(from).relativeFilePath(src);
    const QString dst = to + "/" + rel;
    // Files already at the destination are left as they are; each new copy gets owner write
    // permission so the per-user copy can be changed. The walk goes on after a failure, and ok is
    // false if any folder or file failed.
    if (it.fileInfo().isDir())
      ok &= QDir().mkpath(dst);
    else if (!QFileInfo::exists(dst)) {
      ok &= QFile::copy(src, dst);
      QFile::setPermissions(dst, QFile::permissions(dst) | QFile::WriteOwner);
    }
  }
  return ok;
}

}  // namespace

std::string find_program_dir(const std::string& exeDir) {
  const QString exe = QString::fromStdString(exeDir);
  QString found;
  // The first candidate holding both data folders wins.
  for (const QString& c : {exe, exe + "/../share/pawnkin", exe + "/.."}) {
    if (holds_data(c)) {
      found = QDir(c).absolutePath();
      break;
    }
  }
  if (found.isEmpty()) return {};
  if (writable(found)) return found.toStdString();
  // Installed read-only: use (and make once) a per-user copy.
  const QString user =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/pawnkin";
  // The copy is made only when the user folder lacks the data folders; when copying fails, the
  // read-only folder is returned instead.
  if (!holds_data(user) && !copy_tree(found, user)) return found.toStdString();
  return user.toStdString();
}

}  // namespace pawnkin
