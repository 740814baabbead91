// The game-list window and the batch window, offscreen: the grid shows the
// core's rows and a click opens the game; the batch window runs the rewrite
// from the folder chosen in its drive list, folder tree or path box, lists the
// folder's record files and shows the log.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
#include <QTreeView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <fstream>

#include "app_test_support.h"
#include "main_window.h"

namespace pawnkin::app {
namespace {

using testing::TempProgramDir;

class GameWindowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setup_application(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void SetUp() override {
    w = std::make_unique<MainWindow>(dir.path());
    w->start();
    w->show();
  }
  Daro& d() { return w->context(); }

  TempProgramDir dir;
  std::unique_ptr<MainWindow> w;
};

TEST_F(GameWindowsTest, GridShowsTheListAndARowClickOpensItsGame) {
  ASSERT_NE(w->findChild<QAction*>("MENU_FILE_open_png"), nullptr);
  const std::string path = dir.path() + "/five.pgn";
  {
    std::ofstream out(path);
    for (int i = 1; i <= 5; ++i)
      out << "[Event \"E" << i << "\"]\n[White \"W" << i << "\"]\n[Black \"B\"]\n\n1. e4 e5 *\n\n";
  }
  d().set.GameListWindow = 1;
  d().games.open_pgn(path);
  w->sync_from_context();

  auto* grid = w->findChild<QTableView*>("mg");
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->window()->isVisible());
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QString("白方"));
  EXPECT_EQ(grid->model()->index(4, 1).data().toString(), QString("W5"));
  EXPECT_EQ(grid->model()->index(5, 0).data().toString(), QString("6"));
  EXPECT_EQ(grid->model()->index(5, 1).data().toString(), QString());

  const QRect cell = grid->visualRect(grid->model()->index(2, 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(d().games.CurrentGame, 3);
  EXPECT_EQ(d().ctl.text_ffff.text, "five_第3题");
}

TEST_F(GameWindowsTest, BatchWindowRewritesTheChosenFolderAndShowsTheLog) {
  const std::string folder = dir.path() + "/batch";
  QDir().mkpath(QString::fromStdString(folder + "/sub"));
  // A record the program itself saved, and a file that is not a record.
  new_record(d().rec, "5111,5821,", kWhite);
  ASSERT_TRUE(d().file.pcgo_save(folder + "/mine.pcgo", 0));
  std::ofstream(folder + "/notes.txt") << "not a record";

  w->findChild<QAction*>("menu_edit_pcl")->trigger();
  auto* pathBox = w->findChild<QLineEdit*>("Text_dir");
  auto* drives = w->findChild<QComboBox*>("Drive1");
  auto* tree = w->findChild<QTreeView*>("Dir1");
  auto* files = w->findChild<QListView*>("File1");
  ASSERT_TRUE(pathBox && drives && tree && files);
  EXPECT_TRUE(tree->window()->isVisible());
  EXPECT_GT(drives->count(), 0);

  // A typed path that is no folder is refused and the box shows the folder again.
  pathBox->setText(QString::fromStdString(folder + "/missing"));
  Q_EMIT pathBox->editingFinished();
  EXPECT_NE(pathBox->text(), QString::fromStdString(folder + "/missing"));

  pathBox->setText(QString::fromStdString(folder));
  Q_EMIT pathBox->editingFinished();
  const QString canonical = QFileInfo(QString::fromStdString(folder)).absoluteFilePath();
  EXPECT_TRUE(canonical.startsWith(drives->currentData().toString()));
  auto* dirs = qobject_cast<QFileSystemModel*>(tree->model());
  EXPECT_EQ(dirs->filePath(tree->currentIndex()), canonical);
  // The file list shows the folder's record files only (it fills in the background).
  // The folders are read on another thread: under the sanitizers on a busy
  // machine that takes seconds, so the waits are long and end early.
  QStringList listed;
  for (int tries = 0; tries < 3000 && listed.isEmpty(); ++tries) {
    QTest::qWait(10);
    const QModelIndex root = files->rootIndex();
    for (int r = 0; r < files->model()->rowCount(root); ++r)
      listed << files->model()->index(r, 0, root).data().toString();
  }
  EXPECT_EQ(listed, QStringList{"mine.pcgo"});
  // The folder tree opens down to the chosen folder and brings it into view
  // once the folders on the way have been read.
  bool shown = false;
  for (int tries = 0; tries < 3000 && !shown; ++tries) {
    QTest::qWait(10);
    shown = tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex()).center());
  }
  EXPECT_TRUE(shown);

  QTest::mouseClick(w->findChild<QPushButton*>("Command_st"), Qt::LeftButton);
  EXPECT_EQ(w->findChild<QPlainTextEdit*>("Text_jg")->toPlainText(), QString("mine\n"));
  EXPECT_EQ(d().ctl.Text_fname.text, "mine");
  EXPECT_EQ(d().ctl.Dir1.text, canonical.toStdString());
}

}  // namespace
}  // namespace pawnkin::app
