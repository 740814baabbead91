// The picture files of the data folder, listed in data/pictures/pictures.txt
// and drawn by piece_art.cpp: the square-coloured piece bitmaps, the second
// scheme's kings and queens, the promotion pictures and the set-up tools.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <functional>

#include "mkdata.h"
#include "piece_art.h"

namespace pawnkin::mkdata {

namespace {

// Pictures are drawn large so that they stay sharp on the largest board.
constexpr int kPictureSize = 128;

// Square colours of the board (system colour numbers 65C3C8 and 6DA277).
const QColor kLightSquare(0xC8, 0xC3, 0x65);
const QColor kDarkSquare(0x77, 0xA2, 0x6D);

using Draw = std::function<void(QPainter&)>;

// Paints one picture: the background, then `draw` on the 100 x 100 grid.
QImage paint(const QColor& background, const Draw& draw) {
  QImage img(kPictureSize, kPictureSize, QImage::Format_RGB32);
  img.fill(background);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kPictureSize / 100.0, kPictureSize / 100.0);
  draw(p);
  p.end();
  return img;
}

bool piece_named(const QString& s, Piece* piece) {
  static const char* const kNames[] = {"king", "queen", "rook", "knight", "bishop", "pawn"};
  for (int i = 0; i < 6; ++i)
    if (s == QLatin1String(kNames[i])) {
      *piece = Piece(i + 1);
      return true;
    }
  return false;
}

// One line "picture FILE KIND ARGS..." -> the drawing; false with `why` set
// when the line asks for something we do not draw.
bool parse_picture(const QStringList& t, QImage* img, QString* why) {
  const QString& kind = t.value(2);
  Piece piece{};
  if (kind == "piece" && t.size() == 6 && piece_named(t[3], &piece) &&
      (t[4] == "white" || t[4] == "black") && (t[5] == "light" || t[5] == "dark")) {
    const bool white = t[4] == "white";
    *img = paint(t[5] == "light" ? kLightSquare : kDarkSquare,
                 [&](QPainter& p) { draw_piece(p, piece, white); });
  } else if (kind == "character" && t.size() == 5 && (t[3] == "king" || t[3] == "queen") &&
             (t[4] == "white" || t[4] == "black")) {
    const bool king = t[3] == "king", white = t[4] == "white";
    *img = paint(Qt::white, [&](QPainter& p) { draw_character(p, king, white); });
  } else if (kind == "actor" && t.size() == 4 && piece_named(t[3], &piece)) {
    *img = paint(Qt::white, [&](QPainter& p) {
      draw_stage(p);
      draw_piece(p, piece, true, true);
    });
  } else if (kind == "tool" && t.size() == 4 && (t[3] == "remove" || t[3] == "swap")) {
    // shown beside the light-square pieces of the set-up panel
    const bool remove = t[3] == "remove";
    *img =
        paint(kLightSquare, [&](QPainter& p) { remove ? draw_remove_tool(p) : draw_swap_tool(p); });
  } else {
    *why = "unknown picture: " + t.mid(2).join(' ');
    return false;
  }
  return true;
}

QByteArray encode(const QImage& img, const QString& file) {
  const bool jpeg = file.endsWith(".jpg", Qt::CaseInsensitive);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, jpeg ? "JPG" : "BMP", jpeg ? 92 : -1);
  return bytes;
}

}  // namespace

bool make_pictures(const QString& sourceDataDir, Output& out, QString* err) {
  QString text;
  if (!read_source(sourceDataDir + "/pictures/pictures.txt", &text, err)) return false;
  const bool read = for_each_source_line(
      text, "pictures.txt", err, [&](const QStringList& t, int, const LineFail& fail) {
        if (t[0] != "picture" || t.size() < 3) return fail("expected: picture FILE KIND ...");
        const QString& file = t[1];
        if (file.contains('/') || file.contains('\\') || file.startsWith('.') ||
            !(file.endsWith(".bmp", Qt::CaseInsensitive) ||
              file.endsWith(".jpg", Qt::CaseInsensitive)))
          return fail("a picture is a plain file name ending in .bmp or .JPG: " + file);
        QImage img;
        QString why;
        if (!parse_picture(t, &img, &why)) return fail(why);
        const QByteArray bytes = encode(img, file);
        if (bytes.isEmpty()) return fail("cannot encode " + file);
        return out.put(out.sys(file), bytes, err);
      });
  return read;
}

}  // namespace pawnkin::mkdata
