// pawnkin-mkdata SOURCE_DATA_DIR OUTPUT_PROGRAM_DIR: generates the program's
// data folders "系统数据" and "内部棋谱" below OUTPUT_PROGRAM_DIR from the
// sources under data/. Run by the build whenever data/ or this generator
// changes; files of the data folders that it does not make are left alone.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "mkdata.h"

using namespace pawnkin::mkdata;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: pawnkin-mkdata SOURCE_DATA_DIR OUTPUT_PROGRAM_DIR\n");
    return 2;
  }
  const QString src = QString::fromLocal8Bit(argv[1]);
  Output out;
  out.programDir = QDir::cleanPath(QString::fromLocal8Bit(argv[2]));
  if (!QDir(src).exists()) {
    std::fprintf(stderr, "pawnkin-mkdata: no source folder %s\n", argv[1]);
    return 1;
  }
  for (const char* folder : {"系统数据", "内部棋谱"}) {
    if (!QDir().mkpath(out.programDir + "/" + QString::fromUtf8(folder))) {
      std::fprintf(stderr, "pawnkin-mkdata: cannot create %s/%s\n", argv[2], folder);
      return 1;
    }
  }

  using Step = bool (*)(const QString&, Output&, QString*);
  const struct {
    const char* name;
    Step run;
  } steps[] = {
      {"templates", make_templates}, {"pictures", make_pictures}, {"sounds", make_sounds},
      {"records", make_records},     {"course", make_course},     {"comments", make_comments},
      {"icon", make_icon},           {"help", make_help},
  };
  QString timings;
  for (const auto& s : steps) {
    QElapsedTimer clock;
    clock.start();
    QString err;
    if (!s.run(src, out, &err)) {
      std::fprintf(stderr, "pawnkin-mkdata: %s: %s\n", s.name, qPrintable(err));
      return 1;
    }
    timings += QString(" %1 %2 ms").arg(s.name).arg(clock.elapsed());
  }
  std::printf("pawnkin-mkdata: %d files written, %d up to date;%s\n", out.written, out.unchanged,
              qPrintable(timings));
  return 0;
}
