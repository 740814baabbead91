// pawnkin-mkdata SOURCE_DATA_DIR OUTPUT_PROGRAM_DIR: generates the program's
// data folders from the sources under data/.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: pawnkin-mkdata SOURCE_DATA_DIR OUTPUT_PROGRAM_DIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(out + "/系统数据");
  QDir().mkpath(out + "/内部棋谱");
  return 0;
}
