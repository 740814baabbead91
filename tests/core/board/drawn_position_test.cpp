// Reading the position back from the board picture: the view transforms and
// the colour exchange are undone, the second piece scheme is known, and a
// picture that was not redrawn after a change shows the old position.
#include "board/drawn_position.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fake_ui.h"
#include "pgn/fen.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

TEST(DrawnPosition, ReadsThePictureBackUnderEveryViewAndScheme) {
  QTemporaryDir tmp;
  QDir().mkpath(tmp.path() + "/系统数据");
  FakeUi ui;
  Daro d(ui, Paths::under(tmp.path().toStdString()));
  d.pic.CellSize = 60;
  ASSERT_TRUE(
      load_fen(d.pos, "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4"));
  const std::string held = fen_placement(d.pos);
  for (int mode = 0; mode <= 4; ++mode)
    for (bool swap : {false, true})
      for (int scheme : {kSchemeDefault, kSchemeSecond}) {
        d.board.TransformMode = i16(mode);
        d.board.ColourSwap = swap;
        d.board.PieceScheme = i16(scheme);
        d.board.redraw();
        EXPECT_EQ(drawn_placement(d), held)
            << "mode " << mode << " swap " << swap << " scheme " << scheme;
      }

  // The board changes but the picture is not drawn again.
  baizi_ALL(d.pos, 1);
  EXPECT_EQ(drawn_placement(d), held);
  d.board.redraw();
  EXPECT_EQ(drawn_placement(d), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
  d.pic.items.clear();
  EXPECT_EQ(drawn_placement(d), "8/8/8/8/8/8/8/8");
}

}  // namespace
}  // namespace pawnkin
