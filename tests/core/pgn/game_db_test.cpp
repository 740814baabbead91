// The game list: grid rows from the tags, what opening a collection shows
// (one game at once, the list window, or the main window alone), choosing a
// row, stepping with wrap-around, and game databases written and read back
// in order.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fake_ui.h"
#include "pgn/game_db.h"
#include "pgn/pgn_game.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Game i of a test collection: its number in White's name and PlyCount.
std::string game(int i) {
  // Only the tags differ between games: Event "Cup i", White "Wi" and PlyCount i. Every game has
  // the same moves and ends with a blank line, so the games can be concatenated into one file.
  return "[Event \"Cup " + std::to_string(i) +
         "\"]\n[Site \"Town\"]\n[Date \"2020.01.01\"]\n[White \"W" + std::to_string(i) +
         "\"]\n[Black \"B\"]\n[Result \"*\"]\n[PlyCount \"" + std::to_string(i) +
         "\"]\n\n1. e4 e5 *\n\n";
}

// The vector is zero-based here, while GameTexts keeps an empty slot 0, as the save test shows by
// inserting "" at the front.
std::vector<std::string> games(int n) {
  std::vector<std::string> g;
  for (int i = 1; i <= n; ++i) g.push_back(game(i));
  return g;
}

TEST(GameGridRow, GivenTagsThenColumnsInGridOrderAndMissingTagsLeaveTheCell) {
  GridRow row;
  // Cells 0 and 4 are set beforehand: no tag fills column 0, and the text has no Site tag, so both
  // cells keep their values.
  row[0] = "1";
  row[4] = "kept";
  GET_XXpgn(
      "[Event \"Open\"]\n[White \"Tal, M\"]\n[Black \"Koblents\"]\n[Date \"1957.??.??\"]\n"
      "[Result \"1-0\"]\n[PlyCount \"41\"]\n\n1. e4 1-0\n",
      row);
  EXPECT_EQ(row, (GridRow{"1", "Tal, M", "Koblents", "Open", "kept", "1957.??.??", "1-0", "41"}));

  GridRow none;
  // Move text with no tags leaves a default row unchanged.
  GET_XXpgn("1. e4 e5 *", none);
  EXPECT_EQ(none, GridRow{});
  EXPECT_EQ(game_grid_headers()[7], "交战回合");
}

class GameDbTest : public ::testing::Test {
 protected:
  GameDbTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    QDir().mkpath(tmp.path() + "/内部棋谱");
    // The copied ppbk.ppgo in the system folder also serves as the template for SafeFileWriter in
    // the shuffled-rows test.
    QFile::copy(PAWNKIN_BINARY_DIR "/系统数据/ppbk.ppgo",
                QString::fromStdString(d.paths.sys("ppbk.ppgo")));
    d.sound.enabled = false;
    d.pic.CellSize = 60;
  }

  std::string pgn_file(const std::string& name, int n) {
    const std::string path = tmp.path().toStdString() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    for (const std::string& g : games(n)) out << g;
    return path;
  }
  // The text of the game the main window shows.
  std::string shown() const { return d.rec.node(0).QIP; }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

TEST_F(GameDbTest, GivenListWindowOnWhenFiveGamesOpenedThenFiveRowsFilledAndEmptyRowsDoNothing) {
  d.set.GameListWindow = 1;
  d.games.open_pgn(pgn_file("Five.pgn", 5));
  EXPECT_EQ(d.games.GameCount, 5);
  EXPECT_TRUE(d.ctl.Form_pgn.visible);
  ASSERT_FALSE(ui.windowsShown.empty());
  EXPECT_EQ(ui.windowsShown.back(), "Form_pgn");
  // 101 rows are a header row plus 100 game rows. Rows past GameCount hold only their number, as
  // row 6 shows.
  ASSERT_EQ(d.games.mg.rows.size(), 101u);
  EXPECT_EQ(d.games.mg.rows[0][1], "白方");
  EXPECT_EQ(d.games.mg.rows[5], (GridRow{"5", "W5", "B", "Cup 5", "Town", "2020.01.01", "*", "5"}));
  EXPECT_EQ(d.games.mg.rows[6], (GridRow{"6"}));
  // The title is the file's base name in lower case, "Five.pgn" giving "five".
  EXPECT_EQ(d.ctl.text_ffff.text, "five");

  // Row 7 has no game, so the click does nothing and the first game stays current.
  d.games.mg_RowClick(7);
  EXPECT_EQ(d.games.CurrentGame, 1);
  d.games.mg_RowClick(3);
  EXPECT_EQ(d.games.CurrentGame, 3);
  EXPECT_EQ(shown(), game(3));
  EXPECT_EQ(d.ctl.text_ffff.text, "five_第3题");
  EXPECT_EQ(d.mode.RecordSource, kSourcePgn);
  EXPECT_GE(d.rec.NodeCount, 3);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GameDbTest, GivenOneGameThenItOpensAtOnceWithoutTheList) {
  d.set.GameListWindow = 1;
  d.games.open_pgn(pgn_file("one.pgn", 1));
  EXPECT_EQ(d.games.GameCount, 1);
  EXPECT_EQ(shown(), game(1));
  EXPECT_FALSE(d.ctl.Form_pgn.visible);
  EXPECT_TRUE(ui.windowsShown.empty());
}

TEST_F(GameDbTest, Given250GamesThenGridListsFirst100AndSteppingWrapsAround) {
  d.set.GameListWindow = 1;
  d.games.open_pgn(pgn_file("many.pgn", 250));
  EXPECT_EQ(d.games.GameCount, 250);
  // The grid stops at 100 game rows even though 250 games were read.
  EXPECT_EQ(d.games.mg.rows[100][1], "W100");
  EXPECT_EQ(d.ctl.Text_dqks.text, "250");

  struct Step {
    void (GameDb::*click)();
    int want;
  };
  // Stepping wraps at both ends: next after 250 gives 1, and previous from 1 gives 250.
  const Step steps[] = {{&GameDb::menu_dplast_Click, 250}, {&GameDb::menu_dpnext_Click, 1},
                        {&GameDb::menu_dppri_Click, 250},  {&GameDb::menu_dppri_Click, 249},
                        {&GameDb::menu_dpfirst_Click, 1},  {&GameDb::menu_dpnext_Click, 2}};
  for (const Step& s : steps) {
    (d.games.*s.click)();
    EXPECT_EQ(d.games.CurrentGame, s.want);
    EXPECT_EQ(shown(), game(s.want));
  }
  EXPECT_EQ(d.ctl.text_ffff.text, "many_第2题");
}

TEST_F(GameDbTest, GivenMainWindowSettingThenFirstGameShownWithoutTheList) {
  d.set.GameListWindow = 0;
  d.games.open_pgn(pgn_file("main.pgn", 3));
  EXPECT_FALSE(d.ctl.Form_pgn.visible);
  EXPECT_TRUE(ui.windowsShown.empty());
  EXPECT_EQ(d.games.CurrentGame, 1);
  EXPECT_EQ(shown(), game(1));
}

TEST_F(GameDbTest, GivenNoCollectionThenSteppingShowsTheTwoLineMessageAndChangesNothing) {
  d.games.menu_dpnext_Click();
  d.games.menu_dplast_Click();
  // Each step without a collection shows the same message, and nothing else changes.
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"请先打开总谱\r\n如：学残局-星河习题集",
                                                  "请先打开总谱\r\n如：学残局-星河习题集"}));
  EXPECT_EQ(d.games.CurrentGame, 0);
  EXPECT_EQ(d.rec.NodeCount, kNoRecord);
}

// A UTF-16 file is not taken for one game: the program says why and the
// record shown stays.
TEST_F(GameDbTest, GivenUtf16FileThenMessageAndNoGames) {
  d.set.GameListWindow = 1;
  // A one-game collection is opened first so there is a list and a record to keep.
  d.games.open_pgn(pgn_file("one.pgn", 1));
  const std::string path = tmp.path().toStdString() + "/wide.pgn";
  // The length constructor is needed because of the NUL bytes: 2 BOM bytes plus 12 bytes of UTF-16
  // "[Event".
  std::ofstream(path, std::ios::binary) << std::string("\xFF\xFE[\0E\0v\0e\0n\0t\0", 14);
  d.games.open_pgn(path);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(
      ui.last(),
      "这个文件是UTF-16编码的文本，本程序只能读UTF-8或GBK编码的PGN文件，请先把它另存为UTF-8编码。");
  EXPECT_EQ(d.games.GameCount, 1);  // the earlier collection's list stays
  EXPECT_EQ(shown(), game(1));
}

TEST_F(GameDbTest, GivenChess960GameThenRefusedWithItsReasonAndRecordKept) {
  // GameTexts is indexed from 1, so slot 0 is empty and game 2 is the Chess960 one.
  d.games.GameTexts = {"", game(1), "[Event \"x\"]\n[Variant \"Chess960\"]\n\n1. e4 *\n"};
  d.games.GameCount = 2;
  d.games.menu_dpfirst_Click();
  const GameRecord before = d.rec;
  d.games.menu_dpnext_Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.last(), kChess960Message);
  EXPECT_EQ(shown(), game(1));
  EXPECT_EQ(d.rec.NodeCount, before.NodeCount);
}

TEST_F(GameDbTest, GivenListSavedThenReopenedDatabaseHoldsTheSameGamesInOrder) {
  d.games.GameTexts = games(45);
  // The empty text at the front keeps the games at indexes 1 to 45, the numbers written to II.
  d.games.GameTexts.insert(d.games.GameTexts.begin(), "");
  d.games.GameCount = 45;
  const std::string path = tmp.path().toStdString() + "/list.pcbu";
  ASSERT_TRUE(d.games.save_pcbu(path));
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"ok saved  棋谱"});
  EXPECT_EQ(d.ctl.Text_dqks.text, "30");

  TableStore s;
  ASSERT_TRUE(s.open(path));
  std::vector<int> numbers;
  // Reads II from every QP row in stored order, so the check proves the games are numbered 1 to 45
  // in sequence.
  for (auto c = s.read("QP"); c.next();) numbers.push_back(int(*c.int64("II")));
  ASSERT_EQ(numbers.size(), 45u);
  for (int i = 0; i < 45; ++i) EXPECT_EQ(numbers[std::size_t(i)], i + 1);
  s.close();

  const std::vector<std::string> want = d.games.GameTexts;
  d.games.GameTexts.clear();
  d.games.GameCount = 0;
  d.set.GameListWindow = 1;
  d.games.open_pcbu(path);
  EXPECT_EQ(d.games.GameCount, 45);
  EXPECT_EQ(d.games.GameTexts, want);
  EXPECT_EQ(d.games.mg.rows[45][1], "W45");

  // Replacing is asked first; No writes nothing.
  const std::string bytes = slurp(path);
  // The queued No answers the replace question, so save_pcbu returns false and the file's bytes
  // stay as they were.
  ui.answers.push_back(MsgAnswer::No);
  d.games.GameCount = 2;
  EXPECT_FALSE(d.games.save_pcbu(path));
  EXPECT_EQ(ui.messages.back().text, "文件已经存在，是否替换？");
  EXPECT_EQ(slurp(path), bytes);
}

TEST_F(GameDbTest, GivenRowsInAnyOrderThenCountIsTheHighestNumberAndBadNumbersSkipped) {
  const std::string path = tmp.path().toStdString() + "/shuffled.pcbu";
  {
    SafeFileWriter w(path, d.paths.sys("ppbk.ppgo"));
    ASSERT_TRUE(w.begin());
    // Numbers 0 and -5 are not valid game numbers. They are skipped and counted, and the largest
    // number, 40, sets the count.
    for (int n : {40, 3, 0, -5, 17, 1})
      ASSERT_TRUE(w.store().append("QP", Row().set("II", n).set("QP", game(n))));
    ASSERT_TRUE(w.commit());
  }
  std::vector<std::string> texts;
  int count = 0;
  const PcbuRead r = read_pcbu_file(path, texts, count);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.skippedRows, 2);
  EXPECT_EQ(count, 40);
  // The texts vector has 41 entries so it can be indexed up to 40. Numbers that were never stored,
  // such as 2, are left empty.
  ASSERT_EQ(texts.size(), 41u);
  EXPECT_EQ(texts[40], game(40));
  EXPECT_EQ(texts[17], game(17));
  EXPECT_EQ(texts[2], "");

  // A missing file gives its message and leaves the count at 0.
  d.games.open_pcbu(tmp.path().toStdString() + "/missing.pcbu");
  EXPECT_EQ(ui.last(), "文件不存在！");
  EXPECT_EQ(d.games.GameCount, 0);
}

TEST_F(GameDbTest, GivenMenuChoiceThenFileKindDecidesAndCancelDoesNothing) {
  // The first answer is empty, which acts as Cancel and opens nothing. The second picks the
  // two-game PGN file, and the record takes its path.
  ui.fileAnswers = {"", pgn_file("menu.pgn", 2)};
  d.games.MENU_FILE_open_png_Click();
  EXPECT_EQ(d.games.GameCount, 0);
  d.games.MENU_FILE_open_png_Click();
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[0].title, "选择要打开的棋谱文件");
  EXPECT_EQ(ui.dialogs[0].filter, " pcbu pgn |*.pcbu;*.pgn");
  EXPECT_EQ(d.games.GameCount, 2);
  EXPECT_EQ(d.rec.RecordFileName, tmp.path().toStdString() + "/menu.pgn");
}

}  // namespace
}  // namespace pawnkin
