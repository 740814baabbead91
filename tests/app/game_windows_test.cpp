// The game-list window and the batch window, offscreen: the grid shows the
// core's rows and a click opens the game; the batch window runs the rewrite
// from its folder box and shows the log.
#include <gtest/gtest.h>

#include <QAction>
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
  static void SetUpTestSuite() { setup_application(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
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
  QDir().mkpath(QString::fromStdString(folder));
  // A record the program itself saved.
  new_record(d().rec, "5111,5821,", kWhite);
  ASSERT_TRUE(d().file.pcgo_save(folder + "/mine.pcgo", 0));

  w->findChild<QAction*>("menu_edit_pcl")->trigger();
  auto* box = w->findChild<QLineEdit*>("Dir1");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->window()->isVisible());
  box->setText(QString::fromStdString(folder));
  QTest::mouseClick(w->findChild<QPushButton*>("Command_st"), Qt::LeftButton);
  EXPECT_EQ(w->findChild<QPlainTextEdit*>("Text_jg")->toPlainText(), QString("mine\n"));
  EXPECT_EQ(d().ctl.Text_fname.text, "mine");
}

}  // namespace
}  // namespace pawnkin::app
