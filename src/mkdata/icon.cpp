// The program's icon "pawnkin.png" beside the data folders: a white pawn on a
// corner of the board, in the board's own colours and piece drawing, 256
// pixels square with rounded corners. The desktop entry of an installed
// program names it.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "mkdata.h"
#include "piece_art.h"

namespace pawnkin::mkdata {

bool make_icon(const QString&, Output& out, QString* err) {
  constexpr int kSize = 256;
  QImage img(kSize, kSize, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kSize / 100.0, kSize / 100.0);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(2, 2, 96, 96), 14, 14);
  p.setClipPath(frame);
  // Two by two squares of the board's colours, light at the top left.
  const QColor light(0xC8, 0xC3, 0x65), dark(0x77, 0xA2, 0x6D);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      p.fillRect(QRectF(c * 50, r * 50, 50, 50), (r + c) % 2 ? dark : light);
  p.setClipping(false);
  p.setPen(QPen(QColor(0x3A, 0x4A, 0x30), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(frame);
  p.translate(8, 6);
  p.scale(0.84, 0.84);
  draw_piece(p, Piece::Pawn, true, true);
  p.end();
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  if (!img.save(&buf, "PNG")) {
    *err = "cannot encode the icon";
    return false;
  }
  return out.put(out.programDir + "/pawnkin.png", bytes, err);
}

}  // namespace pawnkin::mkdata
