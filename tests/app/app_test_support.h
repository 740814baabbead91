// Helpers for the widget tests: a fresh program folder and answering the
// message boxes a command opens.
#pragma once

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace pawnkin::app::testing {

// A temporary program folder holding copies of the generated data folders
// (empty folders when the build has not made them).
class TempProgramDir {
 public:
  TempProgramDir() {
    for (const char* sub : {"系统数据", "内部棋谱"}) {
      const QString from = QString(PAWNKIN_BINARY_DIR "/") + sub;
      const QString to = dir_.path() + "/" + sub;
      QDir().mkpath(to);
      QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + "/" + QDir(from).relativeFilePath(src);
        if (it.fileInfo().isDir())
          QDir().mkpath(dst);
        else
          QFile::copy(src, dst);
      }
    }
  }
  std::string path() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};

// Waits (in the event loop of whatever dialog opens) for the next message box,
// hands it to `act` (which presses a button), and gives up after ~5 s.
inline void on_next_message_box(std::function<void(QMessageBox*)> act, int triesLeft = 500) {
  QTimer::singleShot(10, [act, triesLeft] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      act(box);
      return;
    }
    if (triesLeft > 0) on_next_message_box(act, triesLeft - 1);
  });
}

}  // namespace pawnkin::app::testing
