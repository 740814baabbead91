// A fresh program folder for a test: its system data and record folders, with
// templates copied from the ones the build generated.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <string>

namespace pawnkin::testing_support {

// The system data folder the build generated ("/" at the end).
inline const std::string kBuildSys = PAWNKIN_BINARY_DIR "/系统数据/";

// Makes "系统数据" and "内部棋谱" under `programDir` and copies the named
// templates from the build's system data folder into the first.
inline void make_program_dir(const std::string& programDir,
                             std::initializer_list<const char*> templates) {
  const QString pd = QString::fromStdString(programDir);
  QDir().mkpath(pd + "/系统数据");
  QDir().mkpath(pd + "/内部棋谱");
  for (const char* t : templates)
    QFile::copy(QString::fromStdString(kBuildSys + t), pd + "/系统数据/" + QString::fromUtf8(t));
}

}  // namespace pawnkin::testing_support
