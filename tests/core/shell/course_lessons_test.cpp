// Lessons of the generated course that tell the child to play the last move
// of the record on the board and promise what the program will say: opened
// as the program opens them, the line walked to its last but one move, and
// the last move played with two presses.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "fake_ui.h"
#include "record/game_record.h"
#include "rules/game_end.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

constexpr int kCell = 60;

TEST(CourseLessons, GivenDrawLessonsWhenTheLastMoveIsPlayedOnTheBoardThenTheDrawIsAnnounced) {
  const struct {
    const char* record;  // in the build's 内部棋谱
    const char* from;
    const char* to;
    const char* message;
  } lessons[] = {
      {"三次重复局面.pcgo", "d8", "e8", kRepetitionText},
      {"五十回合规则.pcgo", "h8", "g8", kFiftyMovesText},
      {"逼和.pcgo", "b2", "b6", kStalemateText},
  };
  for (const auto& l : lessons) {
    SCOPED_TRACE(l.record);
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/系统数据"));
    FakeUi ui;
    Daro d(ui, Paths::under(tmp.path().toStdString()));
    d.sound.enabled = false;
    d.pic.CellSize = kCell;
    ASSERT_TRUE(d.file.open_pcgo(std::string(PAWNKIN_BINARY_DIR) + "/内部棋谱/" + l.record));

    // the main line: first children down to the leaf; stop one move short
    int node = 1;
    for (std::vector<int> c = children_of(d.rec, node); !c.empty();
         c = children_of(d.rec, c.front()))
      if (!children_of(d.rec, c.front()).empty()) node = c.front();
    d.nav.show_nod(node);
    ui.clear();

    for (const std::string sq : {l.from, l.to})
      d.Picturego_MouseDown(1, 0, double(kCell * (sq[0] - 'a' + 1)),
                            double(kCell * (9 - (sq[1] - '0'))));
    EXPECT_NE(d.rec.CurrentNode, node);  // the move was taken
    EXPECT_EQ(ui.last(), l.message);
  }
}

}  // namespace
}  // namespace pawnkin
