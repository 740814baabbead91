#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "mkdata.h"

namespace pawnkin::mkdata {

bool Output::put(const QString& path, const QByteArray& bytes, QString* err) {
  QFile old(path);
  if (old.exists() && old.size() == bytes.size() && old.open(QIODevice::ReadOnly)) {
    if (old.readAll() == bytes) {
      ++unchanged;
      return true;
    }
  }
  QSaveFile f(path);  // writes beside the target, renames on commit
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    *err = "cannot write " + path + ": " + f.errorString();
    return false;
  }
  ++written;
  return true;
}

}  // namespace pawnkin::mkdata
