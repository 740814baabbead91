// pawnkin: the program. Finds its data folders, opens the main window full
// screen and draws the empty board.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>

#include "main_window.h"
#include "shell/paths.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pawnkin::app::setup_application(app);
  // The icon: the installed one from the icon theme, else the one the build
  // draws beside the program.
  app.setWindowIcon(
      QIcon::fromTheme("pawnkin", QIcon(QCoreApplication::applicationDirPath() + "/pawnkin.png")));

  const std::string dir =
      pawnkin::find_program_dir(QCoreApplication::applicationDirPath().toStdString());
  if (dir.empty()) {
    QMessageBox::critical(nullptr, pawnkin::app::kProgramTitle,
                          QStringLiteral("找不到程序的数据文件夹“系统数据”和“内部棋谱”。\n"
                                         "它们应在程序所在的文件夹（%1）或其上一级文件夹中。\n"
                                         "请重新构建或安装本程序。\n\n"
                                         "The data folders were not found beside the program.")
                              .arg(QCoreApplication::applicationDirPath()));
    return 1;
  }

  pawnkin::app::MainWindow w(dir);
  w.start_up();
  // Without a window manager a full-screen request is not honoured: take the
  // screen's size ourselves as well.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) w.setGeometry(screen->geometry());
  w.showFullScreen();
  return app.exec();
}
