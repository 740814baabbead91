// The board pop-up's FEN entries: pasting judges the clipboard's position as
// the end of a set-up does and starts a new record; copying gives the FEN of
// the node shown, the same as the tool's node_fen.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fake_ui.h"
#include "pgn/fen.h"
#include "pgn/fen_clipboard.h"
#include "pgn/fen_state.h"
#include "pgn/pgn_load.h"
#include "pgn/pgn_resolve.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

class FenClipboardTest : public ::testing::Test {
 protected:
  // tmp and ui are declared before d, so both exist when Daro is built with the temporary paths.
  FenClipboardTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    d.sound.enabled = false;
    fresh();
  }
  // Starts each case from a new record of the initial position with White to move, marked
  // unmodified, with its nodes shown and the fake Ui's log cleared.
  void fresh() {
    Position start;
    baizi_ALL(start, 1);
    new_record(d.rec, jlbz_XX(start), kWhite);
    d.rec.Modified = false;
    d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
    ui.clear();
  }
  // Puts the text on the fake clipboard and fires the pop-up's paste entry, returning what trigger
  // returns.
  bool paste(const std::string& text) {
    ui.clip = text;
    return d.menus.pop_menu.trigger("pop_menu_paste_fen");
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

// Each case lists the messages expected. When newRecord is false, the old record must stay. side
// and castling are the root's FF and MOV2, for example "Kq" giving "1001".
TEST_F(FenClipboardTest, PastingJudgesThePositionAsTheEndOfASetUpDoes) {
  const struct {
    const char* clip;
    std::vector<std::string> messages;
    bool newRecord;
    i16 side;
    const char* castling;
  } cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1", {}, true, kBlack, "1001"},
      {"4k3/8/8/8/8/8/8/4K3", {}, true, kWhite, "0000"},
      {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", {"被将军方必须先走! "}, true, kBlack, "0000"},
      {"4k3/8/8/8/8/8/8/BBBBK3 w - - 0 1",
       {"提醒消息：\r\n\r\n白有（2）个黑格象\r\n白有（2）个白格象"},
       true,
       kWhite,
       "0000"},
      {"4k3/8/8/8/8/8/8/K3K3 w - - 0 1", {"\r\n一国两王天下乱！"}, false, 0, ""},
      {"4k3/4R3/8/8/8/8/4r3/4K3 w - - 0 1", {"\r\n双方的王都被将军，合理么！"}, false, 0, ""},
      {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {kNotFenMessage}, false, 0, ""},
      {"hello", {kNotFenMessage}, false, 0, ""},
      {"", {kNotFenMessage}, false, 0, ""},
  };
  for (const auto& c : cases) {
    fresh();
    const std::string oldRoot = d.rec.node(1).QIP;
    ui.clear();
    ASSERT_TRUE(paste(c.clip));
    EXPECT_EQ(ui.texts(), c.messages) << c.clip;
    // For a refused paste, the root's QIP and the node count must be unchanged.
    if (!c.newRecord) {
      EXPECT_EQ(d.rec.node(1).QIP, oldRoot) << c.clip;
      EXPECT_EQ(d.rec.NodeCount, 1) << c.clip;
      continue;
    }
    EXPECT_EQ(d.rec.node(1).FF, c.side) << c.clip;
    EXPECT_EQ(d.rec.node(1).MOV2, c.castling) << c.clip;
    EXPECT_EQ(d.pos.SideToMove, c.side) << c.clip;
    EXPECT_EQ(d.rec.CurrentNode, 1) << c.clip;
    // The placement is compared with the clip up to its first space. For the bare placement there
    // is no space, so find gives npos and substr takes the whole text.
    EXPECT_EQ(fen_placement(d.pos), std::string(c.clip).substr(0, std::string(c.clip).find(' ')))
        << c.clip;
  }
}

TEST_F(FenClipboardTest, CopyGivesWhatWasPastedAndEveryShownNodeAsTheToolFindsIt) {
  // With Black to move and castling Kq, copying right after the paste must give back the same six
  // fields.
  ASSERT_TRUE(paste("r3k2r/8/8/4p3/3P4/8/8/R3K2R b Kq - 0 1"));
  ASSERT_TRUE(d.menus.pop_menu.trigger("pop_menu_copy_fen"));
  EXPECT_EQ(ui.clip, "r3k2r/8/8/4p3/3P4/8/8/R3K2R b Kq - 0 1");

  PgnGame g = pgn_load_game(
      "[Event \"x\"]\n\n1. e4 c5 (1... d5 2. exd5) 2. e5 d5 3. exd6 Nf6 4. Nf3 g6 5. Be2 Bg7 6. "
      "O-O *",
      true);
  ASSERT_TRUE(g.ok);
  // The loaded game includes a variation, so stepping through every node also covers nodes off the
  // main line.
  resolve_game(g.record);
  d.rec = std::move(g.record);
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  for (int n = 1; n <= d.rec.NodeCount; ++n) {
    d.nav.show_nod(n);
    ASSERT_EQ(d.rec.CurrentNode, n);
    ASSERT_TRUE(d.menus.pop_menu.trigger("pop_menu_copy_fen"));
    Position shown = d.pos;
    // The copied text must match both state_fen over the rules' current line and node_fen on the
    // record.
    EXPECT_EQ(ui.clip, state_fen(shown, d.rules.current_line())) << n;
    EXPECT_EQ(ui.clip, node_fen(d.rec, n)) << n;
  }
  // After 2... d5 White may take en passant; after 3. exd6 nobody may castle but Black.
  d.nav.show_nod(5);
  d.menus.pop_menu.trigger("pop_menu_copy_fen");
  EXPECT_EQ(ui.clip, "rnbqkbnr/pp2pppp/8/2ppP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3");
}

}  // namespace
}  // namespace pawnkin
