// The board picture: geometry and colours of the display list, the piece
// pictures chosen, the layout of the window for each board size, the painted
// image and saving it as a bitmap.
#include "shell/daro.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "board/board_painter.h"
#include "board/board_view.h"
#include "fake_ui.h"

namespace pawnkin {
namespace {

// Builds program state over a FakeUi, with paths inside a temporary folder that has the two data
// folders created in it.
class BoardViewTest : public ::testing::Test {
 protected:
  // tmp and ui are declared before d, so both exist when d is built from tmp's path.
  BoardViewTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    QDir().mkpath(tmp.path() + "/内部棋谱");
    // A cell of 60 gives every coordinate in these tests: a 30-pixel margin (half a cell) around
    // 60-pixel squares, so the picture is 9 × 60 = 540 pixels across.
    d.pic.CellSize = 60;
  }

  // Items of one kind, in drawing order.
  std::vector<DrawItem> items(DrawItem::Kind kind) const {
    // Items are kept in list order, which is drawing order.
    std::vector<DrawItem> out;
    for (const DrawItem& it : d.pic.items)
      if (it.kind == kind) out.push_back(it);
    return out;
  }
  // The last filled box whose top-left corner is (x, y).
  const DrawItem* box_at(int x, int y) const {
    // Redraws append to the list, so the last match is the box currently showing.
    const DrawItem* found = nullptr;
    for (const DrawItem& it : d.pic.items)
      if (it.kind == DrawItem::Box && it.filled && it.x == x && it.y == y) found = &it;
    return found;
  }
  std::vector<std::string> image_names() const {
    std::vector<std::string> out;
    for (const DrawItem& it : items(DrawItem::Image))
      out.push_back(it.image.substr(d.paths.SystemDataDir.size()));
    return out;
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

// Turns a ColorRef into a QColor through its channel helpers, for comparing painted pixels.
QColor qc(ColorRef c) {
  return QColor(red_of(c), green_of(c), blue_of(c));
}

// Tracing (2, 3): mode 1 gives y = 9 − 3 = 6, mode 2 gives x = 9 − 2 = 7, mode 3 does both, and
// mode 4 swaps x and y. Mode 9 is unknown and leaves the square unchanged.
TEST(BoardMapping, TransformsMatchTheirTableAndUndoThemselves) {
  struct Case {
    int mode, x, y, ex, ey;
  };
  const Case cases[] = {{0, 2, 3, 2, 3}, {1, 2, 3, 2, 6}, {2, 2, 3, 7, 3},
                        {3, 2, 3, 7, 6}, {4, 2, 3, 3, 2}, {9, 2, 3, 2, 3}};
  for (const Case& c : cases) {
    int x = c.x, y = c.y;
    bbb_HHH(c.mode, x, y);
    EXPECT_EQ(x, c.ex) << "mode " << c.mode;
    EXPECT_EQ(y, c.ey) << "mode " << c.mode;
  }
  // Applying any of modes 0 to 4 twice returns every one of the 64 squares to where it started.
  for (int mode = 0; mode <= 4; ++mode)
    for (int x = 1; x <= 8; ++x)
      for (int y = 1; y <= 8; ++y) {
        int mx = x, my = y;
        bbb_HHH(mode, mx, my);
        bbb_HHH(mode, mx, my);
        ASSERT_EQ(std::make_pair(mx, my), std::make_pair(x, y)) << "mode " << mode;
      }
}

// With a cell of 60, the column is the number of cells past the 30-pixel margin, rounded up, and
// the row is 9 minus the same count for y. So 90 is still column 1 and 90.1 is column 2, while y
// 510 is row 1 and 510.1 is row 0.
TEST(BoardMapping, PointsBecomeScreenSquares) {
  struct Case {
    double px, py;
    int x, y;
    bool on;
  };
  const Case cases[] = {
      {30, 30, 0, 9, false},       // top-left margin
      {30.1, 30.1, 1, 8, true},    // a8
      {60, 510, 1, 1, true},       // a1, on its lower edge
      {60, 510.1, 1, 0, false},    // bottom margin
      {60, 480, 1, 1, true},       // a1's centre
      {90, 480, 1, 1, true},       // the line between a1 and b1
      {90.1, 480, 2, 1, true},     // b1
      {510.1, 30.1, 9, 8, false},  // right margin
      {509.9, 30.1, 8, 8, true},   // h8
      {5, 5, 0, 9, false},
      {-1e12, 1e12, -1, -1, false},  // far outside: held just beyond the margin
  };
  for (const Case& c : cases) {
    const ScreenSquare s = square_at(60, c.px, c.py);
    EXPECT_EQ(s.x, c.x) << c.px << "," << c.py;
    EXPECT_EQ(s.y, c.y) << c.px << "," << c.py;
    EXPECT_EQ(s.on_board(), c.on) << c.px << "," << c.py;
  }
  // With a cell size of 0, no point is on the board.
  EXPECT_FALSE(square_at(0, 60, 510).on_board());
}

// Colour 1 gives the white pictures and colour 2 the black ones, and the light flag picks the
// light- or dark-square picture. Scheme 1 swaps in JPG pictures for kings and queens only. A
// colour or piece out of range gives an empty name.
TEST(PiecePictures, ChosenByColourSquareAndScheme) {
  struct Case {
    int colour, piece;
    bool light;
    int scheme;
    const char* name;
  };
  const Case cases[] = {
      {1, kKing, false, 0, "白棋黑格王.bmp"},
      {1, kKing, true, 0, "白棋白格王.bmp"},
      {2, kKing, false, 0, "黑棋黑格王.bmp"},
      {2, kQueen, true, 0, "黑棋白格后.bmp"},
      {1, kRook, false, 0, "白棋黑格车.bmp"},
      {2, kKnight, true, 0, "黑棋白格马.bmp"},
      {1, kBishop, true, 0, "白棋白格象.bmp"},
      {2, kPawn, false, 0, "黑棋黑格兵.bmp"},
      // Second scheme: kings and queens whatever the square; the rest unchanged.
      {1, kKing, false, 1, "atm.JPG"},
      {1, kKing, true, 1, "atm.JPG"},
      {1, kQueen, true, 1, "myy.JPG"},
      {2, kKing, false, 1, "htl.JPG"},
      {2, kQueen, false, 1, "htll.JPG"},
      {1, kRook, true, 1, "白棋白格车.bmp"},
      {2, kPawn, true, 1, "黑棋白格兵.bmp"},
      // Not a piece.
      {0, kKing, true, 0, ""},
      {3, kKing, true, 0, ""},
      {1, 0, true, 0, ""},
      {1, 7, true, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(piece_picture_name(c.colour, c.piece, c.light, c.scheme), c.name)
        << c.colour << "/" << c.piece << "/" << c.light << "/" << c.scheme;
}

// Square (x, y) has its top-left corner at ((x − 1) × 60 + 30, (8 − y) × 60 + 30), so a1 is at
// (30, 450). An odd x + y is light: for a1, 1 + 1 = 2, so it is dark.
TEST_F(BoardViewTest, EmptyBoardSquaresSitInTheirCellsInTheirColours) {
  d.board.show_newboard();
  // The list starts by clearing the picture before anything is drawn.
  ASSERT_EQ(d.pic.items.front().kind, DrawItem::Clear);
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const DrawItem* b = box_at((x - 1) * 60 + 30, (8 - y) * 60 + 30);
      ASSERT_NE(b, nullptr) << x << "," << y;
      EXPECT_EQ(b->w, 60);
      EXPECT_EQ(b->h, 60);
      EXPECT_EQ(b->fill, (x + y) % 2 ? kLightSquare : kDarkSquare) << x << "," << y;
    }
  // The square colours as fixed values, so a change to either constant shows here.
  EXPECT_EQ(box_at(30, 450)->fill, ColorRef(0x6DA277));   // a1 dark
  EXPECT_EQ(box_at(450, 30)->fill, ColorRef(0x6DA277));   // h8 dark
  EXPECT_EQ(box_at(30, 30)->fill, ColorRef(0x65C3C8));    // a8 light
  EXPECT_EQ(box_at(450, 450)->fill, ColorRef(0x65C3C8));  // h1 light
}

TEST_F(BoardViewTest, CoordinatesRunAlongAllFourSidesInTheMargin) {
  d.board.show_newboard();
  std::vector<std::string> top, bottom, left, right;
  // Every label is drawn in kOutline. Top labels sit at y 0, with label n at x = n × 60 − 30, the
  // left edge of column n. Left labels sit at x 0, at the top of each row.
  for (const DrawItem& t : items(DrawItem::Text)) {
    EXPECT_EQ(t.line, kOutline);
    if (t.y == 0) {
      top.push_back(t.text);
      EXPECT_EQ(t.x, int(top.size()) * 60 - 30);
    } else if (t.y >= 510) {
      bottom.push_back(t.text);
    } else if (t.x == 0) {
      left.push_back(t.text);
      EXPECT_EQ(t.y, int(left.size()) * 60 - 30);
    } else if (t.x >= 510) {
      right.push_back(t.text);
    }
    // Never over a playing square.
    EXPECT_TRUE(t.x + t.w <= 30 || t.x >= 510 || t.y + t.h <= 30 || t.y >= 510) << t.text;
  }
  // Files read a to h along the top and bottom, and ranks run 8 down to 1 on both sides.
  const std::vector<std::string> letters{"a", "b", "c", "d", "e", "f", "g", "h"};
  const std::vector<std::string> ranks{"8", "7", "6", "5", "4", "3", "2", "1"};
  EXPECT_EQ(top, letters);
  EXPECT_EQ(bottom, letters);
  EXPECT_EQ(left, ranks);
  EXPECT_EQ(right, ranks);
}

TEST_F(BoardViewTest, DotsSitAtCentresWithLabelOffsetsByPlace) {
  struct Case {
    int x, y;
    LabelAt at;
    const char* text;
    int cx, cy, tx, ty;
  };
  // CellSize 60: r = 9; Above puts the label at (-0.3r, -0.8r), UpperLeft at (-0.7r, -0.7r).
  const Case cases[] = {
      {1, 1, LabelAt::Above, "P", 60, 480, 57, 473},
      {8, 8, LabelAt::UpperLeft, "3", 480, 60, 474, 54},
      {5, 4, LabelAt::Centre, "x", 300, 300, 300, 300},
      {2, 7, LabelAt::Above, "", 120, 120, 0, 0},
  };
  for (const Case& c : cases) {
    // The list is cleared so that only the new dot is in it.
    d.pic.items.clear();
    d.board.print_yuan_font(c.x, c.y, kDotCyan, c.text, c.at);
    ASSERT_EQ(d.pic.items.size(), 1u);
    const DrawItem& dot = d.pic.items[0];
    EXPECT_EQ(dot.kind, DrawItem::Dot);
    EXPECT_EQ(std::make_pair(dot.x, dot.y), std::make_pair(c.cx, c.cy));
    EXPECT_EQ(dot.w, 9);
    EXPECT_EQ(dot.fill, kDotCyan);
    EXPECT_EQ(dot.text, c.text);
    // A label position is checked only when there is label text.
    if (*c.text) {
      EXPECT_EQ(std::make_pair(dot.textX, dot.textY), std::make_pair(c.tx, c.ty));
    }
  }
  // The radius rounds CellSize * 0.15 to the nearest integer.
  d.pic.CellSize = 95;  // 14.25
  d.board.print_yuan_font(1, 1, kDotRed, "", LabelAt::Above);
  // 14.25 rounds down to 14.
  EXPECT_EQ(d.pic.items.back().w, 14);
  d.pic.CellSize = 97;  // 14.55
  d.board.print_yuan_font(1, 1, kDotRed, "", LabelAt::Above);
  // 14.55 rounds up to 15.
  EXPECT_EQ(d.pic.items.back().w, 15);
}

TEST_F(BoardViewTest, DotsOffTheBoardAreSkippedAndDotsFollowTheTransform) {
  d.pic.items.clear();
  // Any x or y outside 1 to 8 adds nothing to the list.
  for (auto [x, y] : {std::pair{0, 1}, {9, 1}, {1, 0}, {1, 9}, {-5, 100}})
    d.board.print_yuan_font(x, y, kDotRed, "1", LabelAt::Above);
  EXPECT_TRUE(d.pic.items.empty());
  d.board.TransformMode = 1;  // a1 is shown at the top-left
  d.board.print_yuan_font(1, 1, kDotGreen, "", LabelAt::Above);
  ASSERT_EQ(d.pic.items.size(), 1u);
  // Mode 1 shows (1, 1) at (1, 8), whose centre is (60, 60).
  EXPECT_EQ(std::make_pair(d.pic.items[0].x, d.pic.items[0].y), std::make_pair(60, 60));
}

// The box and picture go where the square is shown after the transform, and light or dark is taken
// from that shown square. For example, mode 1 shows a1 on a8, where 1 + 8 is odd, so it is light.
// The colour swap exchanges the colour whose picture is used, and under scheme 1 a swapped white
// king becomes htl.JPG.
TEST_F(BoardViewTest, PieceSquareDrawsPictureByMappedSquareSchemeAndSwap) {
  struct Case {
    int mode;
    bool swap;
    int scheme;
    int x, y, colour, piece;
    int left, top;
    const char* name;
  };
  const Case cases[] = {
      {0, false, 0, 1, 1, kWhite, kRook, 30, 450, "白棋黑格车.bmp"},
      {0, false, 0, 1, 8, kBlack, kRook, 30, 30, "黑棋白格车.bmp"},
      {0, true, 0, 5, 1, kWhite, kKing, 270, 450, "黑棋黑格王.bmp"},  // colour swap
      {0, true, 0, 4, 8, kBlack, kQueen, 210, 30, "白棋黑格后.bmp"},
      {1, false, 0, 1, 1, kWhite, kRook, 30, 30, "白棋白格车.bmp"},     // shown on a8: light
      {2, false, 0, 1, 1, kWhite, kRook, 450, 450, "白棋白格车.bmp"},   // shown on h1: light
      {3, false, 0, 1, 1, kWhite, kRook, 450, 30, "白棋黑格车.bmp"},    // shown on h8: dark
      {4, false, 0, 2, 1, kWhite, kKnight, 30, 390, "白棋白格马.bmp"},  // shown on a2
      {0, false, 1, 5, 1, kWhite, kKing, 270, 450, "atm.JPG"},
      {0, true, 1, 5, 1, kWhite, kKing, 270, 450, "htl.JPG"},
      {0, false, 1, 1, 1, kWhite, kRook, 30, 450, "白棋黑格车.bmp"},
  };
  for (const Case& c : cases) {
    d.board.TransformMode = i16(c.mode);
    d.board.ColourSwap = c.swap;
    d.board.PieceScheme = i16(c.scheme);
    d.pic.items.clear();
    d.board.PLAY_bb(c.x, c.y, c.colour, c.piece);
    // A piece square is drawn as exactly two items: the square's box and then its picture.
    ASSERT_EQ(d.pic.items.size(), 2u);
    const DrawItem& box = d.pic.items[0];
    const DrawItem& img = d.pic.items[1];
    EXPECT_EQ(std::make_pair(box.x, box.y), std::make_pair(c.left, c.top)) << c.name;
    EXPECT_EQ(img.kind, DrawItem::Image);
    EXPECT_EQ(std::make_pair(img.x, img.y), std::make_pair(c.left, c.top)) << c.name;
    EXPECT_EQ(std::make_pair(img.w, img.h), std::make_pair(60, 60));
    // Pictures are looked up in the system data folder.
    EXPECT_EQ(img.image, d.paths.sys(c.name));
  }
}

TEST_F(BoardViewTest, RedrawingASquareReplacesWhatWasOnIt) {
  d.board.show_newboard();
  const std::size_t base = d.pic.items.size();
  d.board.PLAY_bb(5, 2, kWhite, kPawn);
  d.board.print_yuan_font(5, 2, kDotRed, "1", LabelAt::Above);
  d.board.print_yuan_font(5, 3, kDotRed, "2", LabelAt::Above);
  // Redrawing e2 empty removes the old box, the pawn's picture and e2's dot, and leaves a single
  // new box. The list ends one item longer than the fresh board: the dot on e3.
  d.board.PLAY_bb(5, 2, 0, 0);  // the pawn leaves: its picture and dot go too
  EXPECT_EQ(d.pic.items.size(), base + 1);
  EXPECT_EQ(items(DrawItem::Image).size(), 0u);
  ASSERT_EQ(items(DrawItem::Dot).size(), 1u);
  EXPECT_EQ(items(DrawItem::Dot)[0].text, "2");
  // Codes that are not a piece show the empty square; squares off the board draw nothing.
  d.board.PLAY_bb(5, 2, kWhite, 9);
  d.board.PLAY_bb(5, 2, 7, kKing);
  d.board.PLAY_bb(0, 2, kWhite, kKing);
  d.board.PLAY_bb(5, 9, kWhite, kKing);
  EXPECT_EQ(items(DrawItem::Image).size(), 0u);
  // The count is unchanged, so each redraw replaced what was on the square instead of adding to
  // it.
  EXPECT_EQ(d.pic.items.size(), base + 1);
}

TEST_F(BoardViewTest, ShowPositionRebuildsFromTheNodesKey) {
  // Two slots, so slot 2 is in range.
  d.rec.NodeCount = 2;
  // The root with an empty key shows the initial position.
  d.board.SHOW_JB(1, Layer1::FromNode);
  // The initial position's key has 32 pieces of five characters each, four digits and a comma.
  EXPECT_EQ(jlbz_XX(d.pos).size(), 160u);
  EXPECT_EQ(items(DrawItem::Image).size(), 32u);
  // 64 square boxes plus one for the frame.
  EXPECT_EQ(items(DrawItem::Box).size(), 64u + 1u);  // squares and the frame

  // A node with a key: only its pieces.
  d.rec.node(2).QIP = "5111,5826,";
  // A dot drawn first shows that rebuilding from a key clears the dots.
  d.board.print_yuan_font(3, 3, kDotRed, "", LabelAt::Above);
  d.board.SHOW_JB(2, Layer1::FromNode);
  EXPECT_EQ(jlbz_XX(d.pos), "5111,5826,");
  EXPECT_EQ(image_names(), (std::vector<std::string>{"白棋黑格王.bmp", "黑棋白格兵.bmp"}));
  EXPECT_TRUE(items(DrawItem::Dot).empty());

  // A non-root node with an empty key keeps the board but redraws it.
  d.rec.node(2).QIP.clear();
  // Only a non-root node keeps its position when its key is empty; the root with an empty key
  // rebuilds the initial position.
  d.board.SHOW_JB(2, Layer1::FromNode);
  EXPECT_EQ(jlbz_XX(d.pos), "5111,5826,");
  EXPECT_EQ(items(DrawItem::Image).size(), 2u);
  // Rebuild 0 and slots out of range only redraw.
  d.board.SHOW_JB(1, Layer1::Keep);
  d.board.SHOW_JB(-7, Layer1::FromNode);
  d.board.SHOW_JB(30000, Layer1::FromNode);
  EXPECT_EQ(jlbz_XX(d.pos), "5111,5826,");
}

// Side 1 uses the system window colour and side 2 uses 0; inverting swaps them. Side 0 leaves the
// colour alone.
TEST_F(BoardViewTest, SideIndicatorColoursAndInversion) {
  struct Case {
    bool inverted;
    int side;
    ColorRef back;
  };
  const Case cases[] = {
      {false, 1, kSystemWindowColour}, {false, 2, 0}, {true, 1, 0}, {true, 2, kSystemWindowColour}};
  for (const Case& c : cases) {
    d.board.IndicatorInverted = c.inverted;
    // A marker value, so that both a change and no change can be seen.
    d.ctl.text_xhs.back = 0x123456;
    d.board.show_ts_hb(c.side);
    EXPECT_EQ(d.ctl.text_xhs.back, c.back) << c.inverted << "/" << c.side;
  }
  d.ctl.text_xhs.back = 0x123456;
  d.board.show_ts_hb(0);
  EXPECT_EQ(d.ctl.text_xhs.back, ColorRef(0x123456));
}

TEST_F(BoardViewTest, SetupPanelUsesLightSquarePictures) {
  // The setup panel always shows the light-square picture of each piece, plus the remove and
  // invert pictures.
  const SetupPanelPictures& p = d.board.setupPictures;
  EXPECT_EQ(p.piece[kWhite][kKing], d.paths.sys("白棋白格王.bmp"));
  EXPECT_EQ(p.piece[kWhite][kPawn], d.paths.sys("白棋白格兵.bmp"));
  EXPECT_EQ(p.piece[kBlack][kQueen], d.paths.sys("黑棋白格后.bmp"));
  EXPECT_EQ(p.piece[kBlack][kKnight], d.paths.sys("黑棋白格马.bmp"));
  EXPECT_EQ(p.remove, d.paths.sys("删除棋子.bmp"));
  EXPECT_EQ(p.invert, d.paths.sys("棋子反色.bmp"));
}

TEST_F(BoardViewTest, PieceSchemeMenusCheckAndRedraw) {
  // Showing the initial position first gives the scheme change something to redraw.
  d.board.SHOW_JB(1, Layer1::FromNode);
  d.board.menu_set_qzfa_2t_Click();
  EXPECT_EQ(d.board.PieceScheme, 1);
  EXPECT_TRUE(d.ctl.menu_set_qzfa_2t.checked);
  EXPECT_FALSE(d.ctl.menu_set_qzfa_mr.checked);
  const auto names = image_names();
  // The single white king and black queen of the initial position are redrawn with the scheme 1
  // pictures.
  EXPECT_EQ(std::count(names.begin(), names.end(), "atm.JPG"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "htll.JPG"), 1);
  d.board.menu_set_qzfa_mr_Click();
  EXPECT_EQ(d.board.PieceScheme, 0);
  EXPECT_TRUE(d.ctl.menu_set_qzfa_mr.checked);
  EXPECT_FALSE(d.ctl.menu_set_qzfa_2t.checked);
  const auto after = image_names();
  EXPECT_EQ(std::count(after.begin(), after.end(), "atm.JPG"), 0);
  EXPECT_EQ(std::count(after.begin(), after.end(), "白棋黑格王.bmp"), 1);
  EXPECT_EQ(d.ctl.menu_set_qzfa_2t.text, "第2方案");
}

// Control geometry gathered for a single comparison; operator<< lets gtest print a mismatch.
struct Rect {
  int left, top, width, height;
};
Rect rect(const Control& c) {
  return {c.left, c.top, c.width, c.height};
}
bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
std::ostream& operator<<(std::ostream& o, const Rect& r) {
  return o << "(" << r.left << "," << r.top << " " << r.width << "x" << r.height << ")";
}

// A 1920 x 1080 screen: the window is 1920 x 1047 (500 twips = 33 pixels less).
TEST_F(BoardViewTest, SmallBoardLayout) {
  // The tool frame is shown and full-screen play set, to check that the small layout hides the one
  // and clears the other.
  d.ctl.Frame_tool.visible = true;
  d.board.FullScreenPlay = 1;
  d.board.menu_set_qpdx_xiao_Click();
  const Controls& c = d.ctl;
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(c.Form_main.width, 1920);
  EXPECT_EQ(c.Form_main.height, 1047);
  // 1047 × 0.82 = 858.54, rounded to 859; 859 / 9 = 95.4, rounded to 95.
  EXPECT_EQ(rect(c.Picturego), (Rect{8, 0, 859, 859}));  // 0.82 of 1047
  EXPECT_EQ(d.pic.CellSize, 95);                         // round(859 / 9)
  // The lesson frame starts 12 pixels to the right of the board box (8 + 859 + 12 = 879).
  EXPECT_EQ(rect(c.Frame_kcs), (Rect{879, 0, 1028, 726}));
  EXPECT_EQ(std::make_pair(c.TV_SGF.width, c.TV_SGF.height), std::make_pair(1011, 699));
  for (const Control* tv : {&c.TV_CMD, &c.Tv_goputree}) EXPECT_EQ(rect(*tv), rect(c.TV_SGF));
  EXPECT_EQ(rect(c.Frame_play), (Rect{-1, 872, 859, 128}));  // left as designed
  EXPECT_EQ(rect(c.txt_sm), (Rect{879, 739, 1028, 261}));
  EXPECT_EQ(rect(c.Frame_bfqz), rect(c.txt_sm));
  EXPECT_EQ(rect(c.Frame_BJPD), rect(c.txt_sm));
  // The height of −1 is taken as it comes out.
  EXPECT_EQ(rect(c.Frame_bsb), (Rect{8, 0, 859, -1}));
  EXPECT_EQ(c.Frame_tree.top, 719);
  EXPECT_TRUE(c.Frame_play.visible && c.Frame_kcs.visible && c.txt_sm.visible);
  EXPECT_FALSE(c.Frame_tool.visible);
  EXPECT_TRUE(c.menu_set_qpdx_xiao.checked);
  EXPECT_FALSE(c.menu_set_qpdx_da.checked || c.menu_set_qpdx_all.checked);
  EXPECT_EQ(c.menu_set_qpdx_alltuic.text, "全屏播放");
  EXPECT_EQ(d.board.FullScreenPlay, 0);
  EXPECT_EQ(d.set.BoardSize, 0);
  EXPECT_TRUE(c.MENU_FILE.visible && c.MENU_888.visible);
  // The painted picture is 9 × 95 = 855 pixels, a little smaller than its 859-pixel box.
  EXPECT_EQ(d.pic.size(), 855);
  EXPECT_FALSE(d.pic.items.empty());  // redrawn at the new size
}

TEST_F(BoardViewTest, LargeBoardLayoutWarnsFirst) {
  // The large board warns through the ui before changing the layout.
  d.board.menu_set_qpdx_da_Click();
  const Controls& c = d.ctl;
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"大盘和全屏某些功能将不正常！"});
  // 1047 × 0.93 = 973.71, rounded to 974; 974 / 9 = 108.2, rounded to 108.
  EXPECT_EQ(rect(c.Picturego), (Rect{8, 0, 974, 974}));  // 0.93 of 1047
  EXPECT_EQ(d.pic.CellSize, 108);
  EXPECT_EQ(rect(c.Frame_kcs), (Rect{994, 0, 913, 536}));
  EXPECT_EQ(rect(c.txt_sm), (Rect{994, 549, 913, 451}));
  EXPECT_EQ(rect(c.Frame_bfqz), rect(c.txt_sm));
  EXPECT_FALSE(c.Frame_play.visible);
  EXPECT_TRUE(c.menu_set_qpdx_da.checked);
  EXPECT_FALSE(c.menu_set_qpdx_xiao.checked);
  EXPECT_EQ(d.set.BoardSize, 1);
  // The text pane ends where the small board's does.
  const int bottom = c.txt_sm.top + c.txt_sm.height;
  d.board.set_QPdx(0);
  // Both layouts end the text pane at 1000: 739 + 261 and 549 + 451.
  EXPECT_EQ(c.txt_sm.top + c.txt_sm.height, bottom);
  // A stored size out of range means the small board.
  d.board.set_QPdx(7);
  EXPECT_EQ(d.set.BoardSize, 0);
  EXPECT_EQ(c.Picturego.height, 859);
}

TEST_F(BoardViewTest, FullScreenAndBackToggle) {
  d.board.set_QPdx(0);
  // Shown here so that full screen can be seen to hide them.
  d.ctl.Frame_bfqz.visible = d.ctl.Frame_BJPD.visible = true;
  d.board.menu_set_qpdx_alltuic_Click();
  const Controls& c = d.ctl;
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"大盘和全屏某些功能将不正常！"});
  EXPECT_EQ(d.board.FullScreenPlay, 1);
  EXPECT_EQ(c.menu_set_qpdx_alltuic.text, "退出全屏");
  EXPECT_EQ(rect(c.Form_main), (Rect{0, 0, 1920, 1080}));
  // 1080 × 0.9 = 972, and centring it gives (1920 − 972) / 2 = 474 and (1080 − 972) / 2 = 54.
  EXPECT_EQ(rect(c.Picturego), (Rect{474, 54, 972, 972}));  // 0.9 of 1080, centred
  EXPECT_EQ(d.pic.CellSize, 108);
  EXPECT_TRUE(c.Frame_tool.visible);
  // The tool frame sits 20 pixels to the right of the board (474 + 972 + 20 = 1466), level with
  // its top.
  EXPECT_EQ(std::make_pair(c.Frame_tool.left, c.Frame_tool.top), std::make_pair(1466, 54));
  for (const Control* hidden :
       {&c.Frame_kcs, &c.txt_sm, &c.Frame_play, &c.Frame_bfqz, &c.Frame_BJPD, &c.MENU_FILE,
        &c.menu_set, &c.menu_help, &c.MENU_FIRST, &c.MENU_888})
    EXPECT_FALSE(hidden->visible);
  EXPECT_TRUE(c.menu_set_qpdx_all.checked);

  // Clears the recorded messages, so that leaving full screen can be seen to warn about nothing.
  ui.clear();
  d.board.menu_set_qpdx_alltuic_Click();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(d.board.FullScreenPlay, 0);
  EXPECT_EQ(c.menu_set_qpdx_alltuic.text, "全屏播放");
  EXPECT_EQ(rect(c.Picturego), (Rect{8, 0, 859, 859}));
  EXPECT_TRUE(c.MENU_FILE.visible && c.Frame_kcs.visible && c.Frame_play.visible);
  EXPECT_FALSE(c.Frame_tool.visible);
}

TEST_F(BoardViewTest, TinyOrBrokenScreenSizesStayInRange) {
  // Zero, negative and tiny screens must still give a cell of at least 1, heights that are not
  // negative, and a picture at least 9 cells of 1 pixel wide.
  for (auto [w, h] : {std::pair{0, 0}, {-100, -100}, {10, 10}}) {
    ui.width = w, ui.height = h;
    d.board.set_QPdx(0);
    EXPECT_GE(d.pic.CellSize, 1);
    for (const Control* c : {&d.ctl.Frame_kcs, &d.ctl.txt_sm, &d.ctl.Frame_play, &d.ctl.TV_SGF})
      EXPECT_GE(c->height, 0);
    EXPECT_GE(d.board.image().width(), 9);
  }
}

// One look at real pixels: square colours at their centres, a dot, a piece picture.
TEST_F(BoardViewTest, PaintedPictureHasTheListsColours) {
  // A plain red picture saved under the white-king-on-dark name, for the painter to load.
  QImage red(16, 16, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(d.paths.sys("白棋黑格王.bmp")), "BMP"));

  d.board.show_newboard();
  // e1 is dark, since 5 + 1 is even.
  d.board.PLAY_bb(5, 1, kWhite, kKing);   // e1, dark: the red test picture
  d.board.PLAY_bb(4, 1, kWhite, kQueen);  // d1: no picture file, the square shows
  d.board.print_yuan_font(3, 5, kDotCyan, "", LabelAt::Above);
  const QImage img = d.board.image();
  // 9 cells of 60 pixels.
  ASSERT_EQ(img.size(), QSize(540, 540));
  const auto at = [&](int x, int y) { return img.pixelColor(x, y); };
  EXPECT_EQ(at(60, 480), qc(kDarkSquare));    // a1
  EXPECT_EQ(at(60, 60), qc(kLightSquare));    // a8
  EXPECT_EQ(at(480, 60), qc(kDarkSquare));    // h8
  EXPECT_EQ(at(480, 480), qc(kLightSquare));  // h1
  EXPECT_EQ(at(300, 480), QColor(Qt::red));   // e1's picture, stretched to the square
  // Just inside e1's top-left corner at (270, 450): the 16-pixel picture is stretched across the
  // whole 60-pixel square.
  EXPECT_EQ(at(271, 451), QColor(Qt::red));
  // d1 is light, since 4 + 1 is odd.
  EXPECT_EQ(at(240, 480), qc(kLightSquare));      // d1 without its picture file
  // c5's centre is (3 × 60, (9 − 5) × 60) = (180, 240).
  EXPECT_EQ(at(180, 240), qc(kDotCyan));          // c5's dot centre
  EXPECT_EQ(at(180 + 6, 240), qc(kDotCyan));      // inside the radius of 9
  EXPECT_EQ(at(180 + 12, 240), qc(kDarkSquare));  // beyond it: c5 is dark
  // The margin has its own colour.
  EXPECT_EQ(at(3, 3), qc(kMarginColour));
}

TEST_F(BoardViewTest, SaveAsBmpAsksAndWritesThePicture) {
  d.board.SHOW_JB(1, Layer1::FromNode);
  const std::string path = (tmp.path() + "/棋盘.bmp").toStdString();
  // FakeUi answers the next file dialog with this path and records the request.
  ui.fileAnswers = {path};
  d.board.MENU_FILE_saveasbmp_Click();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  const FileDialogRequest& r = ui.dialogs[0];
  EXPECT_EQ(r.title, "保存为图片文件名称 ");
  EXPECT_EQ(r.filter, "bmp*.bmp|*.bmp;");
  EXPECT_EQ(r.defaultExt, "bmp");
  EXPECT_EQ(r.filterIndex, 2);
  // The dialog starts in the current directory.
  EXPECT_EQ(r.initialDir, QDir::currentPath().toStdString());
  EXPECT_TRUE(ui.messages.empty());
  const QImage saved(QString::fromStdString(path), "BMP");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), QSize(540, 540));
  // Both images are converted to one format before comparing, so only the pixels are compared.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            d.board.image().convertToFormat(QImage::Format_RGB32));

  // A bare name gets the default extension.
  ui.fileAnswers = {(tmp.path() + "/bare").toStdString()};
  // The name without an extension is written as bare.bmp.
  d.board.MENU_FILE_saveasbmp_Click();
  EXPECT_TRUE(QFileInfo::exists(tmp.path() + "/bare.bmp"));
}

TEST_F(BoardViewTest, SaveAsBmpCancelWritesNothingAndFailureIsReported) {
  d.board.SHOW_JB(1, Layer1::FromNode);
  const QStringList before = QDir(tmp.path()).entryList(QDir::Files);
  // An empty answer stands for a cancelled dialog.
  ui.fileAnswers = {""};
  d.board.MENU_FILE_saveasbmp_Click();
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), before);
  EXPECT_TRUE(ui.messages.empty());

  const std::string bad = (tmp.path() + "/no such folder/board.bmp").toStdString();
  ui.fileAnswers = {bad};
  d.board.MENU_FILE_saveasbmp_Click();
  // A failed write is reported once, and the message names the path.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.last().find(bad), std::string::npos);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(bad)));
}

}  // namespace
}  // namespace pawnkin
