// Control maps: the squares a side or one piece controls, the king's safe
// squares, the territory map and its counts, and their displays on the board
// (circles in their colours, the messages, the refusal while the course tree
// is being edited, the board pop-up and the demonstration toolbox entries).
#include "rules/control_maps.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fake_ui.h"
#include "fen_start.h"
#include "rules/apply.h"
#include "rules/legality.h"
#include "rules_test_util.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

using testing_rules::from_fen;

// The full FEN with both move counters, used by the computation tests and the display tests alike.
const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Takes two characters on trust, "e4" giving (5,4); only well-formed labels are passed in.
BoardSquare sq(const std::string& s) {
  return {s[0] - 'a' + 1, s[1] - '0'};
}

// Keeps the list's order, for results where the order is checked.
std::string names(const SquareList& list) {
  std::string out;
  for (const BoardSquare& s : list) {
    if (!out.empty()) out += ' ';
    out += char('a' + s.x - 1);
    out += char('0' + s.y);
  }
  return out;
}

// Drops the order, for results where only the set of squares matters.
std::set<std::string> name_set(const SquareList& list) {
  std::set<std::string> out;
  for (const BoardSquare& s : list) out.insert(std::string{char('a' + s.x - 1), char('0' + s.y)});
  return out;
}

// ---- the computations ----

TEST(TerritoryMap, InitialPositionIsSplitEvenlyWithTheCornerRooksUncovered) {
  Position p = from_fen(kStart);
  const Territory t = territory_map(p);
  // White's 22 are the eight squares of rank 3, the eight of rank 2 and the six inner squares of
  // rank 1; a1 and h1 have no piece covering them.
  EXPECT_EQ(t.white, 22);
  EXPECT_EQ(t.black, 22);
  EXPECT_EQ(t.common, 0);
  // lead() is white minus black, as the next test checks.
  EXPECT_EQ(t.lead(), 0);
  for (int x = 1; x <= 8; ++x) {
    EXPECT_EQ(t.owner[x][3], kTerritoryWhite) << x;
    EXPECT_EQ(t.owner[x][6], kTerritoryBlack) << x;
    EXPECT_EQ(t.owner[x][2], kTerritoryWhite) << x;
    EXPECT_EQ(t.owner[x][7], kTerritoryBlack) << x;
    EXPECT_EQ(t.owner[x][4], kTerritoryNone) << x;
    const bool corner = x == 1 || x == 8;
    EXPECT_EQ(t.owner[x][1], corner ? kTerritoryNone : kTerritoryWhite) << x;
    EXPECT_EQ(t.owner[x][8], corner ? kTerritoryNone : kTerritoryBlack) << x;
  }
  EXPECT_EQ(territory_text(t), "白控制了22\r\n黑控制了22\r\n公共控了0\r\n白比黑多0\r\n");
}

// Kings alone on a1 and h1 cover three squares each, e.g. a2, b1 and b2 for the king on a1.
TEST(TerritoryMap, CountsOnlyBothAndLeadInOtherPositions) {
  const struct {
    const char* fen;
    int white, black, common;
  } cases[] = {
      {"8/8/8/8/8/8/8/K6k w - - 0 1", 3, 3, 0},
      // The rook's file and rank up to the king, the king's ring.
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 15, 5, 0},
      // The queen's file reaches d7 and d8 beside the black king.
      {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", 19, 3, 2},
      // Black ahead: the lead is negative.
      {"r3k3/8/8/8/8/8/8/4K3 b - - 0 1", 5, 15, 0},
  };
  for (const auto& c : cases) {
    Position p = from_fen(c.fen);
    const Territory t = territory_map(p);
    EXPECT_EQ(t.white, c.white) << c.fen;
    EXPECT_EQ(t.black, c.black) << c.fen;
    EXPECT_EQ(t.common, c.common) << c.fen;
    EXPECT_EQ(t.lead(), c.white - c.black) << c.fen;
  }
  // Black ahead by 15 to 5 gives a lead of -10, printed with its sign.
  Position p = from_fen("r3k3/8/8/8/8/8/8/4K3 b - - 0 1");
  EXPECT_EQ(territory_text(territory_map(p)),
            "白控制了5\r\n黑控制了15\r\n公共控了0\r\n白比黑多-10\r\n");
}

// Squares held by own pieces count when another own piece covers them, so e1 and b1 are in and the
// uncovered corner rooks are not.
TEST(SideControl, IncludesDefendedOwnPiecesAndLeavesTheLiveBoardAlone) {
  Position p = from_fen(kStart);
  const Position before = p;
  const SquareList white = side_control(p, kWhite);
  EXPECT_EQ(white.size(), 22u);
  const std::set<std::string> s = name_set(white);
  EXPECT_TRUE(s.count("e1") && s.count("d1") && s.count("b1") && s.count("a2"));
  EXPECT_FALSE(s.count("a1") || s.count("h1") || s.count("e4"));
  EXPECT_EQ(p.layers[1], before.layers[1]);
  EXPECT_EQ(side_control(p, kBlack).size(), 22u);
}

// Each case holds the squares of one piece: own pieces it covers count, and a line stops on the
// first piece met, as the bishop on b3 stops on d5.
TEST(PieceControl, MarksOnlyThatPieceWithBlockingFromTheLiveBoard) {
  const struct {
    const char* fen;
    const char* square;
    std::set<std::string> expected;
  } cases[] = {
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "e4", {"d5", "f5"}},
      {kStart, "a1", {"a2", "b1"}},
      {kStart, "g1", {"e2", "f3", "h3"}},
      {kStart, "e8", {"d8", "d7", "e7", "f7", "f8"}},
      {"7k/8/8/3p4/8/1B6/8/K7 w - - 0 1", "b3", {"a2", "c2", "d1", "a4", "c4", "d5"}},
      {kStart, "e4", {}},  // empty square
  };
  for (const auto& c : cases) {
    Position p = from_fen(c.fen);
    const BoardSquare at = sq(c.square);
    EXPECT_EQ(name_set(piece_control(p, at.x, at.y)), c.expected) << c.fen << " " << c.square;
  }
  Position p = from_fen(kStart);
  // Squares off the playing board give an empty list.
  EXPECT_TRUE(piece_control(p, 0, 0).empty());
  EXPECT_TRUE(piece_control(p, 9, 1).empty());
}

// The expected squares come file by file from h towards a, and within a file from the higher rank
// down.
TEST(KingSafeSquares, TrialMovesTheKingAndReportsTheNeighboursInOrder) {
  const struct {
    const char* fen;
    i16 side;
    const char* expected;
  } cases[] = {
      {"k7/8/1Q6/8/8/8/8/7K b - - 0 1", kBlack, ""},  // cornered: no safe square
      // In check along the rank: f1 lies behind the king on the rook's line.
      {"7k/8/8/8/8/8/8/r3K3 w - - 0 1", kWhite, "f2 e2 d2"},
      // An undefended piece may be taken; a defended one may not.
      {"7k/8/8/8/8/8/3p4/4K3 w - - 0 1", kWhite, "f2 f1 e2 d2 d1"},
      {"3r3k/8/8/8/8/8/3p4/4K3 w - - 0 1", kWhite, "f2 f1 e2 d1"},
      // Kings keep their distance.
      {"8/8/8/8/8/3k4/8/3K4 w - - 0 1", kWhite, "e1 c1"},
      {"8/8/8/8/8/3k4/8/3K4 w - - 0 1", kBlack, "e4 e3 d4 c4 c3"},
      {kStart, kWhite, ""},
      {"8/8/8/8/8/8/8/8 w - - 0 1", kWhite, ""},  // no king at all
  };
  for (const auto& c : cases) {
    Position p;
    load_fen(p, c.fen);  // the kingless board is refused as a game but still laid out
    const auto before = p.layers[1];
    EXPECT_EQ(names(king_safe_squares(p, c.side)), c.expected) << c.fen;
    EXPECT_EQ(p.layers[1], before) << c.fen;
  }
}

// Only a lowercase file a to h followed by one digit 1 to 8 is a square; anything else gives
// (0,0).
TEST(SquareLabels, NameOnlyPlayingSquares) {
  const struct {
    const char* text;
    int x, y;
  } cases[] = {{"e4", 5, 4}, {"a1", 1, 1},  {"h8", 8, 8},  {"", 0, 0},
               {"e", 0, 0},  {"i1", 0, 0},  {"a9", 0, 0},  {"a0", 0, 0},
               {"E4", 0, 0}, {"e4x", 0, 0}, {"e10", 0, 0}, {"`1", 0, 0}};
  for (const auto& c : cases) {
    const BoardSquare s = square_from_label(c.text);
    EXPECT_EQ(s.x, c.x) << c.text;
    EXPECT_EQ(s.y, c.y) << c.text;
  }
}

// ---- the displays ----

class ControlDisplayTest : public ::testing::Test {
 protected:
  ControlDisplayTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    d.sound.enabled = false;
    // dots() turns pixel positions back into squares with this 60-pixel cell.
    d.pic.CellSize = 60;
  }

  void start(const std::string& fen = "") {
    testing_support::start_from_fen(d, fen);
    // Clears the messages from setting up, so tests see only those caused by the display.
    ui.clear();
  }
  // Plays a move as the move entry does and records it.
  void play(const std::string& m) {
    const auto s = testing_rules::squares(m);
    d.record.st.SelectedSquare = {i16(s.x1), i16(s.y1)};
    const i16 kind = test_move_silent(d.pos, d.rules.current_line(), s.x1, s.y1, s.x2, s.y2);
    ASSERT_NE(kind, 0) << m;
    apply_move(d.pos, s.x1, s.y1, s.x2, s.y2, kind, kQueen);
    d.record.st.PendingMove = {i16(s.x1), i16(s.y1), i16(s.x2), i16(s.y2)};
    d.record.show_nod_ADD(d.rec.CurrentNode);
  }
  // The dots on the board, as square name -> colour (the last drawn counts).
  std::map<std::string, ColorRef> dots() const {
    std::map<std::string, ColorRef> out;
    for (const DrawItem& it : d.pic.items)
      if (it.kind == DrawItem::Dot) {
        // Rank 8 lies at y from 60 to 119, hence 9 minus the row; for example a dot at (270, 330)
        // gives file 4 and rank 9 - 5 = 4, which is d4.
        const int x = it.x / 60, y = 9 - it.y / 60;
        out[std::string{char('a' + x - 1), char('0' + y)}] = it.fill;
      }
    return out;
  }
  std::map<ColorRef, int> dot_colours() const {
    std::map<ColorRef, int> out;
    // Counts squares, not dots: a square drawn twice counts once, in its last colour.
    for (const auto& [name, colour] : dots()) ++out[colour];
    return out;
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

TEST_F(ControlDisplayTest, SideDisplaysCircleEveryControlledSquareInCyan) {
  start();
  d.maps.pop_menu_zcxs0_Click(1);
  // Display 1 is white's and display 2 black's; each gives the same 22 squares as side_control.
  EXPECT_EQ(dot_colours(), (std::map<ColorRef, int>{{rgb(0, 255, 255), 22}}));
  EXPECT_TRUE(dots().count("d1") && dots().count("h3"));
  d.maps.pop_menu_zcxs0_Click(2);
  EXPECT_EQ(dot_colours(), (std::map<ColorRef, int>{{rgb(0, 255, 255), 22}}));
  EXPECT_TRUE(dots().count("e8") && dots().count("a6"));
  EXPECT_TRUE(ui.messages.empty());
  // Display 0 shows the node again without the circles.
  d.maps.pop_menu_zcxs0_Click(0);
  EXPECT_TRUE(dots().empty());
}

TEST_F(ControlDisplayTest, PieceDisplaysDrawThePieceRedAndItsSquaresCyan) {
  start();
  play("e2e4");
  const std::map<std::string, ColorRef> pawn{
      {"e4", rgb(255, 0, 0)}, {"d5", rgb(0, 255, 255)}, {"f5", rgb(0, 255, 255)}};
  // Display 3: the piece that just moved.
  d.maps.pop_menu_zcxs0_Click(3);
  EXPECT_EQ(dots(), pawn);
  // A picked-up piece takes over the selection.
  d.record.st.SelectedSquare = {7, 8};
  d.maps.pop_menu_zcxs0_Click(3);
  EXPECT_EQ(dots(), (std::map<std::string, ColorRef>{{"g8", rgb(255, 0, 0)},
                                                     {"e7", rgb(0, 255, 255)},
                                                     {"f6", rgb(0, 255, 255)},
                                                     {"h6", rgb(0, 255, 255)}}));
  // Display 6: the square last clicked.
  d.ctl.Text_selxy.text = "e4";
  d.maps.pop_menu_zcxs0_Click(6);
  EXPECT_EQ(dots(), pawn);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ControlDisplayTest, PieceDisplaysDoNothingWithoutAPieceToShow) {
  start();
  // An empty or unreadable label, an empty square, or display 3 at the root: each is expected to
  // add nothing to the drawing from display 1 and to show no message.
  const auto cases = {std::make_pair(6, ""), std::make_pair(6, "e4"), std::make_pair(6, "zz"),
                      std::make_pair(3, "")};  // at the root nothing is selected
  for (const auto& [index, label] : cases) {
    d.ctl.Text_selxy.text = label;
    d.maps.pop_menu_zcxs0_Click(1);
    const auto before = d.pic.items;
    d.maps.pop_menu_zcxs0_Click(index);
    EXPECT_EQ(d.pic.items.size(), before.size()) << index << " " << label;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ControlDisplayTest, KingSpaceCirclesSafeSquaresOrSaysZero) {
  start("7k/8/8/8/8/8/8/r3K3 w - - 0 1");
  d.maps.pop_menu_zcxs0_Click(4);
  // The same three squares king_safe_squares gives for this position.
  EXPECT_EQ(dots(),
            (std::map<std::string, ColorRef>{
                {"d2", rgb(0, 255, 255)}, {"e2", rgb(0, 255, 255)}, {"f2", rgb(0, 255, 255)}}));
  EXPECT_TRUE(ui.messages.empty());

  start("k7/8/1Q6/8/8/8/8/7K b - - 0 1");
  // With no safe square nothing is drawn, and a single OK message shows 0.
  d.maps.wdhd_KJ(kBlack);
  EXPECT_TRUE(dots().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "0");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
}

TEST_F(ControlDisplayTest, TerritoryMapColoursSquaresAndReportsTheCounts) {
  start("4k3/8/8/8/8/8/8/3QK3 w - - 0 1");
  d.maps.kzd_2gslhft();
  // White's squares are red, black's blue and squares both sides cover yellow, in the 19, 3 and 2
  // counted for this position.
  EXPECT_EQ(dot_colours(), (std::map<ColorRef, int>{
                               {rgb(255, 0, 0), 19}, {rgb(0, 0, 255), 3}, {rgb(255, 255, 0), 2}}));
  EXPECT_EQ(dots()["d8"], rgb(255, 255, 0));
  EXPECT_EQ(dots()["e7"], rgb(0, 0, 255));
  EXPECT_EQ(dots()["a1"], rgb(255, 0, 0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "白控制了19\r\n黑控制了3\r\n公共控了2\r\n白比黑多16\r\n");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
  // The live board and the record are untouched.
  EXPECT_EQ(jlbz_XX(d.pos), d.rec.node(1).QIP);
  EXPECT_FALSE(d.rec.Modified);
}

TEST_F(ControlDisplayTest, CourseTreeEditingRefusesAllButTheTerritoryMap) {
  start();
  // In this mode displays 0 to 6 and the king-space call each show the same single message and
  // draw nothing, while display 7 still shows the territory counts.
  d.mode.CourseTreeEdit = 1;
  for (int index = 0; index <= 6; ++index) {
    ui.clear();
    const auto before = d.pic.items.size();
    d.maps.pop_menu_zcxs0_Click(index);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"请设置[   设置为（编辑播放棋谱）状态  ]"})
        << index;
    EXPECT_EQ(d.pic.items.size(), before) << index;
  }
  ui.clear();
  d.maps.wdhd_KJ(kWhite);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"请设置[   设置为（编辑播放棋谱）状态  ]"});
  ui.clear();
  d.maps.pop_menu_zcxs0_Click(7);
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{"白控制了22\r\n黑控制了22\r\n公共控了0\r\n白比黑多0\r\n"});
}

TEST_F(ControlDisplayTest, BoardPopupAndToolboxReachTheDisplays) {
  start();
  PopupMenu& menu = d.menus.pop_menu;
  const MenuEntry* sub = menu.find("pop_menu_xskzd");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->control->text, "1 显示控制点");
  std::vector<std::string> captions;
  for (const MenuEntry& e : sub->children) captions.push_back(e.control->text);
  // The captions follow the display numbers 0 to 7.
  EXPECT_EQ(captions, (std::vector<std::string>{"0 恢复正常显示", "1 显示白的全部控制点",
                                                "2 显示黑的全部控制点", "3 显示当前棋子控制点",
                                                "4 显示白王的活动空间", "5 显示黑王的活动空间",
                                                "6 显示当前选子控制点", "7 两国势力划分图"}));
  // The argument in brackets picks display 2, black's 22 squares.
  ASSERT_TRUE(menu.trigger("pop_menu_zcxs0(2)"));
  EXPECT_EQ(dots().size(), 22u);
  EXPECT_TRUE(dots().count("e8"));

  // Toolbox rows: the text and the code must both match.
  d.ctl.Frame_fzys.visible = true;
  EXPECT_FALSE(d.maps.toolbox_entry("白棋全部控制点", "OKMMCX2773"));
  EXPECT_FALSE(d.maps.toolbox_entry("两国势力划分图", ""));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(d.maps.toolbox_entry("白棋全部控制点", "RQUBLG6885"));
  EXPECT_TRUE(dots().count("h3"));
  EXPECT_TRUE(d.maps.toolbox_entry("恢复正常显示", "BKDAJM3522"));
  EXPECT_TRUE(dots().empty());
  // The current-piece rows prefer the square last clicked.
  d.ctl.Text_selxy.text = "g1";
  // With g1 clicked, the knight there is drawn in red.
  EXPECT_TRUE(d.maps.toolbox_entry("当前选子控制点", "XOXOBN0597"));
  EXPECT_EQ(dots()["g1"], rgb(255, 0, 0));
  EXPECT_TRUE(d.maps.toolbox_entry("黑王的活动空间", "MUBUVW5736"));
  // The black king at the start has no safe square, so the message 0 appears.
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"0"});
  EXPECT_TRUE(d.maps.toolbox_entry("两国势力划分图", "LQQDQV7634"));
  // The territory row adds its counts as a second message.
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_TRUE(d.maps.toolbox_entry("关闭工具箱", "DGGIPE2791"));
  // The closing row hides the toolbox frame.
  EXPECT_FALSE(d.ctl.Frame_fzys.visible);
}

}  // namespace
}  // namespace pawnkin
