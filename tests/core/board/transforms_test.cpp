// The eight board transforms: what each menu entry selects and where it shows
// the board's squares, the refusal with pawns and the warnings, drawing and
// clicks under a transform (moves stay in board coordinates), the edit gate,
// and the menus that reach them.
#include "board/transforms.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fake_ui.h"
#include "fen_start.h"
#include "pgn/fen.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

// Picture pixels per square, set into d.pic.CellSize by the fixture below.
constexpr int kCell = 60;

TEST(TransformTable, EachEntrySelectsItsPartsAndShowsTheCornersWhereItShould) {
  // Where a1, h8, a8, h1 and e2 of the board are shown.
  using S = MappedSquare;
  // Each entry's screen squares for a1, h8, a8, h1 and e2. Mode 1 flips the ranks, mode 2 the
  // files, mode 3 both, and mode 4 exchanges file and rank (e2 at (2, 5)). Entries 5 to 8 use
  // modes 0, 2, 3 and 4 with the colours swapped, so no entry pairs mode 1 with a colour swap.
  const struct {
    int index;
    const char* caption;
    TransformChoice choice;
    S a1, h8, a8, h1, e2;
  } cases[] = {
      {0, "0 不变", {0, false}, {1, 1}, {8, 8}, {1, 8}, {8, 1}, {5, 2}},
      {1, "1 上下变换", {1, false}, {1, 8}, {8, 1}, {1, 1}, {8, 8}, {5, 7}},
      {2, "2 左右变换", {2, false}, {8, 1}, {1, 8}, {8, 8}, {1, 1}, {4, 2}},
      {3, "3 主对角变换", {3, false}, {8, 8}, {1, 1}, {8, 1}, {1, 8}, {4, 7}},
      {4, "4 次对角变换", {4, false}, {1, 1}, {8, 8}, {8, 1}, {1, 8}, {2, 5}},
      {5, "5 黑白变换", {0, true}, {1, 1}, {8, 8}, {1, 8}, {8, 1}, {5, 2}},
      {6, "6 黑白左右变换", {2, true}, {8, 1}, {1, 8}, {8, 8}, {1, 1}, {4, 2}},
      {7, "7 黑白主对角变换", {3, true}, {8, 8}, {1, 1}, {8, 1}, {1, 8}, {4, 7}},
      {8, "8 黑白次对角变换", {4, true}, {1, 1}, {8, 8}, {8, 1}, {1, 8}, {2, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(transform_caption(c.index), c.caption);
    const TransformChoice t = transform_choice(c.index);
    EXPECT_EQ(t, c.choice);
    EXPECT_EQ(shown_square(t.mode, 1, 1), c.a1);
    EXPECT_EQ(shown_square(t.mode, 8, 8), c.h8);
    EXPECT_EQ(shown_square(t.mode, 1, 8), c.a8);
    EXPECT_EQ(shown_square(t.mode, 8, 1), c.h1);
    EXPECT_EQ(shown_square(t.mode, 5, 2), c.e2);
  }
  // Indices outside 0 to 8 give a default choice and an empty caption.
  for (int index : {-2, -1, 9, 100}) {
    EXPECT_EQ(transform_choice(index), TransformChoice{}) << index;
    EXPECT_EQ(transform_caption(index), "") << index;
  }
}

// board_square must undo shown_square for every square. Modes −1 and 5 lie outside the table, but
// they must still keep each square on the board and round-trip.
TEST(TransformTable, AClickOnTheShownSquareFindsTheBoardSquareInEveryMode) {
  for (int mode = -1; mode <= 5; ++mode)
    for (int x = 1; x <= 8; ++x)
      for (int y = 1; y <= 8; ++y) {
        const MappedSquare s = shown_square(mode, x, y);
        ASSERT_TRUE(s.x >= 1 && s.x <= 8 && s.y >= 1 && s.y <= 8) << mode;
        ASSERT_EQ(board_square(mode, s.x, s.y), (MappedSquare{x, y})) << "mode " << mode;
      }
}

TEST(TransformTable, RefusalsAndWarningsByEntryAndPosition) {
  Position withPawn, noPawn;
  ASSERT_TRUE(load_fen(withPawn, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"));
  ASSERT_TRUE(load_fen(noPawn, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1"));
  const std::string pawns = "局面有兵，不支持此变换模式！";
  const std::string comments = "此变换模式下，将导致评论黑白颠倒！";
  const std::string castling = "此变换模式下，可能导致王车易位异常！";
  const struct {
    int index;
    bool refusedWithPawn;
    std::string warning;
  } cases[] = {{0, false, ""},       {1, false, ""},       {2, false, castling},
               {3, false, castling}, {4, true, ""},        {5, false, comments},
               {6, false, castling}, {7, false, castling}, {8, true, ""}};
  // Only entries 4 and 8, the two that exchange file and rank, are refused, and only while a pawn
  // stands; the warnings depend on the entry alone, never on the position.
  for (const auto& c : cases) {
    EXPECT_EQ(transform_refusal(c.index, withPawn), c.refusedWithPawn ? pawns : "") << c.index;
    EXPECT_EQ(transform_refusal(c.index, noPawn), "") << c.index;
    EXPECT_EQ(transform_warning(c.index), c.warning) << c.index;
  }
  // A black pawn counts as much as a white one.
  Position blackPawn;
  ASSERT_TRUE(load_fen(blackPawn, "4k3/7p/8/8/8/8/8/4K3 w - - 0 1"));
  EXPECT_EQ(transform_refusal(4, blackPawn), pawns);
}

// ---- on the main window ----

class TransformTest : public ::testing::Test {
 protected:
  TransformTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    d.sound.enabled = false;
    d.pic.CellSize = kCell;
  }

  void start(const std::string& fen = "") {
    testing_support::start_from_fen(d, fen);
    ui.clear();
  }
  // A left press on the centre of a screen square.
  void press_screen(int x, int y) {
    // Picture y is flipped as in the move entry tests: screen rank 1 is at y 480 and rank 8 at y
    // 60.
    d.Picturego_MouseDown(1, 0, double(kCell * x), double(kCell * (9 - y)));
  }
  // The picture drawn in the screen cell (x, y), "" when none.
  std::string image_at_screen(int x, int y) const {
    // Piece images are placed at the cell's centre: screen (1, 8) is found at (30, 30). The
    // system-data prefix is cut from the path, and if several images share a cell the last one
    // drawn wins.
    std::string found;
    for (const DrawItem& it : d.pic.items)
      if (it.kind == DrawItem::Image && it.x == (x - 1) * kCell + kCell / 2 &&
          it.y == (8 - y) * kCell + kCell / 2)
        found = it.image.substr(d.paths.SystemDataDir.size());
    return found;
  }
  bool has_dot_at_screen(int x, int y, ColorRef colour) const {
    for (const DrawItem& it : d.pic.items)
      if (it.kind == DrawItem::Dot && it.x == kCell * x && it.y == kCell * (9 - y) &&
          it.fill == colour)
        return true;
    return false;
  }
  std::vector<bool> checks() const {
    std::vector<bool> out;
    for (const Control& c : d.ctl.pop_menu_dcbh0) out.push_back(c.checked);
    return out;
  }
  // Expects an index from 0 to kTransformEntries − 1; only that menu entry is ticked.
  static std::vector<bool> only(int index) {
    std::vector<bool> out(kTransformEntries, false);
    out[std::size_t(index)] = true;
    return out;
  }

  // Declared before ui and d, because d is built from the directory's path in the constructor.
  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

TEST_F(TransformTest, StartsUntransformedWithTheMenuBuilt) {
  EXPECT_EQ(d.board.TransformMode, 0);
  EXPECT_FALSE(d.board.ColourSwap);
  EXPECT_EQ(checks(), only(0));
  EXPECT_EQ(d.ctl.pop_menu_dcbh0[8].text, "8 黑白次对角变换");
  EXPECT_EQ(d.ctl.MENU_888.text, " 8 ");
}

TEST_F(TransformTest, UpsideDownShowsWhiteAtTheTopAndATopLeftClickPicksUpA1) {
  start();
  d.transforms.show_qpbh_menu(1);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(d.board.TransformMode, 1);
  EXPECT_EQ(checks(), only(1));
  // Mode 1 flips the ranks, so a1's rook is shown at the top left and the black pieces move to the
  // bottom.
  EXPECT_EQ(image_at_screen(1, 8), "白棋白格车.bmp");  // a1's rook, on the light top-left square
  EXPECT_EQ(image_at_screen(5, 8), "白棋白格王.bmp");
  EXPECT_EQ(image_at_screen(1, 1), "黑棋黑格车.bmp");

  press_screen(1, 8);
  EXPECT_EQ(d.record.st.SelectedSquare, (std::array<i16, 2>{1, 1}));
  EXPECT_EQ(d.ctl.Text_selxy.text, "a1");
  // The red dot is drawn where a1 is shown, at screen (1, 8), not at its board position.
  EXPECT_TRUE(has_dot_at_screen(1, 8, kDotRed));
}

TEST_F(TransformTest, MovesAreEnteredAndRecordedInBoardCoordinates) {
  start();
  d.transforms.show_qpbh_menu(3);
  ui.clear();
  // e2 is shown at d7 and e4 at d5.
  press_screen(4, 7);
  press_screen(4, 5);
  ASSERT_EQ(d.rec.CurrentNode, 2);
  // The move is still recorded as e2 to e4 in board digits.
  EXPECT_EQ(d.rec.node(2).MOV, "5254");
  EXPECT_EQ(d.pos.live(5, 4), (SquareContent{kWhite, kPawn}));
  EXPECT_EQ(image_at_screen(4, 5), "白棋白格兵.bmp");
  // The control display follows the mapping too: the pawn's square red at d5.
  d.maps.pop_menu_zcxs0_Click(3);
  EXPECT_TRUE(has_dot_at_screen(4, 5, kDotRed));
  // Board d5, (4, 5), shows at screen (5, 4) under mode 3.
  EXPECT_TRUE(has_dot_at_screen(5, 4, kDotCyan));  // d5 of the board
}

TEST_F(TransformTest, SecondaryDiagonalIsRefusedWhilePawnsStand) {
  start();
  d.transforms.show_qpbh_menu(2);
  ui.clear();
  // From mode 2, both refused entries leave the mode, the colour swap and the ticks exactly as
  // they were.
  for (int index : {4, 8}) {
    d.transforms.show_qpbh_menu(index);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"局面有兵，不支持此变换模式！"}) << index;
    EXPECT_EQ(ui.messages.back().buttons, MsgButtons::Ok);
    EXPECT_EQ(d.board.TransformMode, 2) << index;
    EXPECT_FALSE(d.board.ColourSwap) << index;
    EXPECT_EQ(checks(), only(2)) << index;
    ui.clear();
  }
  d.transforms.show_qpbh_menu(3);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"此变换模式下，可能导致王车易位异常！"});
  EXPECT_EQ(d.board.TransformMode, 3);

  start("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
  d.transforms.show_qpbh_menu(8);
  EXPECT_TRUE(ui.messages.empty());
  // Without pawns, entry 8 is taken silently: mode 4 with the colours swapped.
  EXPECT_EQ(d.board.TransformMode, 4);
  EXPECT_TRUE(d.board.ColourSwap);
  // e1, (5, 1), is shown at (1, 5) when file and rank are exchanged.
  EXPECT_EQ(image_at_screen(1, 5), "黑棋黑格王.bmp");  // e1's king at (1, 5), in the other colour
}

TEST_F(TransformTest, ColourSwapKeepsSquaresRulesAndEditingButMirrorsCloseTheGate) {
  start();
  d.transforms.show_qpbh_menu(5);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"此变换模式下，将导致评论黑白颠倒！"});
  // Entry 5 swaps only the drawing; the board keeps its squares, the white king on e1 and White to
  // move.
  EXPECT_EQ(d.board.TransformMode, 0);
  EXPECT_TRUE(d.board.ColourSwap);
  EXPECT_EQ(image_at_screen(5, 1), "黑棋黑格王.bmp");
  EXPECT_EQ(image_at_screen(5, 8), "白棋白格王.bmp");
  EXPECT_EQ(d.pos.SideToMove, kWhite);
  EXPECT_EQ(d.pos.live(5, 1), (SquareContent{kWhite, kKing}));
  ui.clear();
  // A colour swap alone still allows editing, and asking raises no message.
  EXPECT_TRUE(d.gate.allows(kGateModify));
  EXPECT_TRUE(ui.messages.empty());

  d.transforms.show_qpbh_menu(6);
  ui.clear();
  // Each refused gate check shows its own message, so two checks give two messages.
  EXPECT_FALSE(d.gate.allows(kGateModify));
  EXPECT_FALSE(d.gate.allows(kGateDelete));
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"棋谱变换模式下不支持任何编辑命令！",
                                                  "棋谱变换模式下不支持任何编辑命令！"}));

  // Moves can still be played under a mirror.
  press_screen(4, 2);  // e2 under the left-right mirror
  // Under the left-right mirror, screen (4, 2) and (4, 4) are e2 and e4.
  press_screen(4, 4);
  EXPECT_EQ(d.rec.node(d.rec.CurrentNode).MOV, "5254");

  // "0 不变" brings the normal view back without a word.
  ui.clear();
  d.transforms.pop_menu_dcbh0_Click(0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(d.board.TransformMode, 0);
  EXPECT_FALSE(d.board.ColourSwap);
  EXPECT_EQ(checks(), only(0));
  EXPECT_EQ(image_at_screen(5, 4), "白棋白格兵.bmp");
  EXPECT_TRUE(d.gate.allows(kGateModify));

  // Out-of-range entries change nothing; -1 resets whatever is shown.
  d.transforms.show_qpbh_menu(7);
  d.transforms.show_qpbh_menu(9);
  d.transforms.show_qpbh_menu(-5);
  // The out-of-range indices 9 and −5 leave mode 3, set by entry 7, in place.
  EXPECT_EQ(d.board.TransformMode, 3);
  d.transforms.show_qpbh_menu(-1);
  // −1 resets to the normal view without the colour swap.
  EXPECT_EQ(d.board.TransformMode, 0);
  EXPECT_FALSE(d.board.ColourSwap);
  EXPECT_EQ(checks(), only(0));
}

TEST_F(TransformTest, ButtonPopsUpTheTransformsOrStartsSetUpWithoutARecord) {
  // No record: placing pieces starts.
  d.transforms.CMD_BH_Click();
  EXPECT_TRUE(d.ctl.PopupMenu.empty());
  EXPECT_TRUE(d.ctl.Frame_bfqz.visible);

  start();
  d.ctl.Frame_bfqz.visible = false;
  d.transforms.CMD_BH_Click();
  EXPECT_EQ(d.ctl.PopupMenu, "pop_menu_dcbh");
  PopupMenu* menu = d.menus.find(d.ctl.PopupMenu);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->entries.size(), std::size_t(kTransformEntries));
  // Triggering entry 1 by its control name sets mode 1, just as choosing it from the menu does.
  ASSERT_TRUE(menu->trigger("pop_menu_dcbh0(1)"));
  EXPECT_EQ(d.board.TransformMode, 1);

  // The same entries under "2 棋盘八变换" in the board pop-up.
  const MenuEntry* sub = d.menus.pop_menu.find("pop_menu_dcbh");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->control->text, "2 棋盘八变换");
  ASSERT_EQ(sub->children.size(), std::size_t(kTransformEntries));
  EXPECT_TRUE(sub->children[7].checkable);
  // Entry 7 in the sub-menu gives mode 3 with the colours swapped and ticks its own check.
  ASSERT_TRUE(d.menus.pop_menu.trigger("pop_menu_dcbh0(7)"));
  EXPECT_EQ(d.board.TransformMode, 3);
  EXPECT_TRUE(d.board.ColourSwap);
  EXPECT_TRUE(d.ctl.pop_menu_dcbh0[7].checked);
}

}  // namespace
}  // namespace pawnkin
