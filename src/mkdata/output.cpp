/*
 * Writes each product only when its bytes differ and walks the line-based source lists;
 * put_scratch hands a writer's scratch file on to put, which keeps the written and unchanged
 * counts that main prints.
 */
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "mkdata.h"

namespace pawnkin::mkdata {

bool Output::put(const QString& path, const QByteArray& bytes, QString* err) {
  QFile old(path);
  // A file of another size, or one that cannot be opened, is rewritten without reading it.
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

bool Output::put_scratch(const QString& scratch, const QString& path, QString* err) {
  QFile f(scratch);
  const bool read = f.open(QIODevice::ReadOnly);
  const QByteArray bytes = read ? f.readAll() : QByteArray();
  f.close();
  QFile::remove(scratch);
  // An empty scratch file fails just as an unreadable one does, and the scratch is already removed
  // either way.
  if (!read || bytes.isEmpty()) {
    *err = "cannot read back " + scratch;
    return false;
  }
  return put(path, bytes, err);
}

bool read_source(const QString& path, QString* text, QString* err) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    *err = "cannot read " + path;
    return false;
  }
  *text = QString::fromUtf8(f.readAll());
  return true;
}

bool for_each_source_line(
    const QString& text, const QString& name, QString* err,
    const std::function<bool(const QStringList& t, int ln, const LineFail& fail)>& each) {
  const QStringList lines = text.split('\n');
  for (int ln = 1; ln <= lines.size(); ++ln) {
    const QString line = lines[ln - 1].trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    // The lambda holds ln by reference, so it is valid only while each runs for this line.
    const LineFail fail = [&](const QString& why) {
      *err = QString("%1 line %2: %3").arg(name).arg(ln).arg(why);
      return false;
    };
    if (!each(line.split(QChar(' '), Qt::SkipEmptyParts), ln, fail)) return false;
  }
  return true;
}

}  // namespace pawnkin::mkdata
