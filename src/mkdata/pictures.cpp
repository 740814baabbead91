// The picture files of the data folder: the 24 square-coloured piece bitmaps,
// the second scheme's kings and queens, the promotion pictures and the set-up
// tools. All are drawn here; nothing is read from data/.
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "mkdata.h"
#include "piece_art.h"

namespace pawnkin::mkdata {

namespace {

// Pictures are drawn large so that they stay sharp on the largest board.
constexpr int kPictureSize = 128;

// Square colours of the board (the same numbers the board painter uses).
const QColor kLightSquare(0xC8, 0xC3, 0x65);
const QColor kDarkSquare(0x77, 0xA2, 0x6D);

// Paints one picture: the background, then `draw` on the 100 x 100 grid.
template <class Draw>
QImage paint(const QColor& background, Draw draw) {
  QImage img(kPictureSize, kPictureSize, QImage::Format_RGB32);
  img.fill(background);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(kPictureSize / 100.0, kPictureSize / 100.0);
  draw(p);
  p.end();
  return img;
}

QByteArray encode(const QImage& img, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, format, quality);
  return bytes;
}

}  // namespace

bool make_pictures(const QString&, Output& out, QString* err) {
  static const char* const kPieceNames[] = {"王", "后", "车", "马", "象", "兵"};
  for (int white = 1; white >= 0; --white) {
    for (int lightSquare = 0; lightSquare <= 1; ++lightSquare) {
      for (int i = 0; i < 6; ++i) {
        const QString name = QString::fromUtf8(white ? "白棋" : "黑棋") +
                             QString::fromUtf8(lightSquare ? "白格" : "黑格") +
                             QString::fromUtf8(kPieceNames[i]) + ".bmp";
        const QImage img = paint(lightSquare ? kLightSquare : kDarkSquare, [&](QPainter& p) {
          draw_piece(p, Piece(i + 1), white != 0);
        });
        if (img.isNull() || !out.put(out.sys(name), encode(img, "BMP"), err)) return false;
      }
    }
  }

  // second scheme: kings and queens as picture-book characters
  const struct {
    const char* file;
    bool king, white;
  } characters[] = {
      {"atm.JPG", true, true},
      {"myy.JPG", false, true},
      {"htl.JPG", true, false},
      {"htll.JPG", false, false},
  };
  for (const auto& c : characters) {
    const QImage img = paint(Qt::white, [&](QPainter& p) { draw_character(p, c.king, c.white); });
    if (!out.put(out.sys(c.file), encode(img, "JPG", 92), err)) return false;
  }

  // promotion pictures 2..5 (queen, rook, knight, bishop): the pieces as actors
  // with faces, on the characters' stage
  const Piece promotion[] = {Piece::Queen, Piece::Rook, Piece::Knight, Piece::Bishop};
  for (int i = 0; i < 4; ++i) {
    const QImage img = paint(Qt::white, [&](QPainter& p) {
      draw_stage(p);
      draw_piece(p, promotion[i], true, true);
    });
    if (!out.put(out.sys(QString::number(i + 2) + ".bmp"), encode(img, "BMP"), err)) return false;
  }

  // set-up tools, shown beside the light-square pieces of the set-up panel
  const QImage remove = paint(kLightSquare, [](QPainter& p) { draw_remove_tool(p); });
  const QImage swap = paint(kLightSquare, [](QPainter& p) { draw_swap_tool(p); });
  return out.put(out.sys("删除棋子.bmp"), encode(remove, "BMP"), err) &&
         out.put(out.sys("棋子反色.bmp"), encode(swap, "BMP"), err);
}

}  // namespace pawnkin::mkdata
