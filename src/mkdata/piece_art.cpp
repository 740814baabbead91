/*
 * Draws the pieces, picture-book characters, stage and set-up tools with QPainter on a 100 by 100
 * grid that the caller scales to the picture's size. Each piece is stacked from filled, outlined
 * shapes (shape) and unfilled detail strokes (line), inked by ink_for for its side; later parts
 * cover earlier ones, and the shared stand goes on last. draw_piece gives every piece the same
 * enlarging transform and floor shadow. With face set, draw_face is painted on the piece in place
 * of its detail stroke where it has one, while the knight draws its own cheek and smile instead.
 * Every public function except draw_stage saves and restores the painter state it changes.
 */
#include "piece_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace pawnkin::mkdata {

namespace {

// The inks of one side: the gradient fill and outline pen used by shape, and the detail pen used
// by line and for the knight's eye.
struct Ink {
  QBrush fill;
  QPen outline;
  QPen detail;
};

Ink ink_for(bool white) {
  // The gradient is set in grid coordinates, running from top left to bottom right, so all the
  // shapes of one piece share a single light falloff.
  QLinearGradient g(QPointF(28, 18), QPointF(76, 88));
  Ink k;
  if (white) {
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(0.55, QColor(0xF4, 0xF0, 0xE6));
    g.setColorAt(1, QColor(0xCF, 0xC8, 0xB6));
    k.outline = QPen(QColor(0x22, 0x22, 0x22), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    k.detail = QPen(QColor(0x2A, 0x2A, 0x2A), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  } else {
    g.setColorAt(0, QColor(0x72, 0x72, 0x78));
    g.setColorAt(0.45, QColor(0x34, 0x34, 0x38));
    g.setColorAt(1, QColor(0x12, 0x12, 0x14));
    k.outline = QPen(QColor(0x0A, 0x0A, 0x0A), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // On black the detail pen is light, so lines drawn with it show on the dark fill.
    k.detail = QPen(QColor(0xEC, 0xEC, 0xEC), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  }
  k.fill = QBrush(g);
  return k;
}

void shape(QPainter& p, const QPainterPath& path, const Ink& k) {
  p.setPen(k.outline);
  p.setBrush(k.fill);
  p.drawPath(path);
}

void line(QPainter& p, const QPainterPath& path, const Ink& k) {
  p.setPen(k.detail);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

QPainterPath rounded(qreal x1, qreal y1, qreal x2, qreal y2, qreal r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), r, r);
  return path;
}

QPainterPath circle(qreal cx, qreal cy, qreal r) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), r, r);
  return path;
}

// A soft floor shadow under the base: the circle of radius 34 at (50, 88) is squashed vertically
// by 0.22 about its own centre, to 34 by about 7.5, and its gradient, fading from alpha 80 to 0,
// is squashed with it.
void shadow(QPainter& p) {
  QRadialGradient g(QPointF(50, 88), 34);
  g.setColorAt(0, QColor(0, 0, 0, 80));
  g.setColorAt(0.7, QColor(0, 0, 0, 30));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.translate(50, 88);
  p.scale(1, 0.22);
  p.translate(-50, -88);
  p.drawEllipse(QPointF(50, 88), 34, 34);
  p.restore();
}

// The stand every piece shares: a plinth and a wide base.
void stand(QPainter& p, const Ink& k, qreal plinthHalf = 19) {
  // The plinth (y 69 to 78) overlaps the base (76 to 87) and the bottom of the body, which ends at
  // y 67 to 71; every piece calls stand last so these cover the seams. plinthHalf is the plinth's
  // half width, e.g. 17 for the pawn gives x 33 to 67.
  shape(p, rounded(50 - plinthHalf, 69, 50 + plinthHalf, 78, 3), k);
  shape(p, rounded(24, 76, 76, 87, 4.5), k);
}

void pawn(QPainter& p, const Ink& k, bool face) {
  QPainterPath body;
  body.moveTo(35, 71);
  body.cubicTo(38, 61, 44, 55, 44.5, 47);
  body.lineTo(55.5, 47);
  body.cubicTo(56, 55, 62, 61, 65, 71);
  body.closeSubpath();
  shape(p, body, k);
  shape(p, circle(50, 31, 12.5), k);
  if (face) draw_face(p, QPointF(50, 30), 0.55, false);
  // The collar, y 43 to 51, comes after body and head so it covers where the body's top (y 47)
  // meets the head's bottom (y 43.5).
  shape(p, rounded(37, 43, 63, 51, 4), k);
  stand(p, k, 17);
}

void rook(QPainter& p, const Ink& k, bool face) {
  QPainterPath body;
  body.moveTo(33, 71);
  body.lineTo(36, 40);
  body.lineTo(64, 40);
  body.lineTo(67, 71);
  body.closeSubpath();
  shape(p, body, k);
  QPainterPath top;
  top.moveTo(29, 40);
  top.lineTo(29, 17);
  top.lineTo(38, 17);
  top.lineTo(38, 24);
  top.lineTo(45.5, 24);
  top.lineTo(45.5, 17);
  top.lineTo(54.5, 17);
  top.lineTo(54.5, 24);
  top.lineTo(62, 24);
  top.lineTo(62, 17);
  top.lineTo(71, 17);
  top.lineTo(71, 40);
  top.closeSubpath();
  shape(p, top, k);
  shape(p, rounded(31, 37, 69, 45, 2.5), k);
  // a small arched door
  QPainterPath door;
  door.moveTo(45, 71);
  door.lineTo(45, 61);
  // From the circle's left point the negative sweep runs over the top to its right point, an arch
  // rising to y 56.
  door.arcTo(QRectF(45, 56, 10, 10), 180, -180);
  door.lineTo(55, 71);
  if (face)
    draw_face(p, QPointF(50, 55), 0.75, false);
  else
    line(p, door, k);
  stand(p, k, 20);
}

void bishop(QPainter& p, const Ink& k, bool face) {
  QPainterPath body;
  body.moveTo(36, 71);
  body.cubicTo(40, 62, 45, 59, 45, 54);
  body.lineTo(55, 54);
  body.cubicTo(55, 59, 60, 62, 64, 71);
  body.closeSubpath();
  shape(p, body, k);
  // The ball reaches down to y 18 and the mitre starts at y 17, so the mitre, drawn next, covers
  // the ball's lower edge.
  shape(p, circle(50, 13, 5), k);
  QPainterPath mitre;
  mitre.moveTo(50, 17);
  mitre.cubicTo(61, 24, 66.5, 33, 65, 41);
  mitre.cubicTo(63.5, 48.5, 57, 52, 50, 52);
  mitre.cubicTo(43, 52, 36.5, 48.5, 35, 41);
  mitre.cubicTo(33.5, 33, 39, 24, 50, 17);
  mitre.closeSubpath();
  shape(p, mitre, k);
  QPainterPath slit;
  slit.moveTo(56.5, 27.5);
  slit.lineTo(47, 39);
  if (face)
    draw_face(p, QPointF(50, 37), 0.62, false);
  else
    line(p, slit, k);
  // The collar is drawn after the face and covers the mitre's bottom (y 52) and the body's top (y
  // 54).
  shape(p, rounded(38, 50, 62, 58, 4), k);
  stand(p, k, 18);
}

void knight(QPainter& p, const Ink& k, bool white, bool face) {
  QPainterPath head;
  head.moveTo(69, 71);
  head.cubicTo(71, 53, 71, 36, 62, 25);
  head.lineTo(61, 12);
  head.lineTo(53.5, 20);
  head.cubicTo(41, 20, 31, 28, 25, 41);
  head.cubicTo(21, 48, 20.5, 55, 26, 58);
  head.cubicTo(31, 60.5, 36, 58, 40, 53.5);
  head.cubicTo(43, 51, 47, 50, 49, 52);
  head.cubicTo(44, 58, 36, 63, 35, 71);
  head.closeSubpath();
  shape(p, head, k);
  // mane along the back of the neck
  QPainterPath mane;
  mane.moveTo(58.5, 27);
  mane.cubicTo(64, 37, 65, 50, 63.5, 66);
  line(p, mane, k);
  // eye and nostril
  p.setPen(Qt::NoPen);
  // Eye and nostril take the detail pen's colour: dark on the white knight, light on the black
  // one.
  p.setBrush(k.detail.color());
  p.drawEllipse(QPointF(47, 32), 3.3, 3.0);
  p.drawEllipse(QPointF(27.5, 50.5), 1.9, 1.9);
  if (white) {  // a glint makes the eye friendly
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(46, 31), 1.0, 1.0);
  }
  // With a face the knight keeps its own eye and adds a cheek and a smile; draw_face is not used.
  if (face) {
    p.setBrush(QColor(0xFF, 0x7F, 0x8A, 110));
    p.drawEllipse(QPointF(40, 44), 4.0, 3.0);
    QPainterPath smile;
    smile.moveTo(29, 55.5);
    smile.quadTo(34, 57.5, 38, 53.5);
    p.setPen(QPen(QColor(0x8A, 0x2E, 0x2E), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
  }
  stand(p, k, 21);
}

void queen(QPainter& p, const Ink& k, bool face) {
  const QPointF tips[5] = {{19, 30}, {34.5, 23}, {50, 19}, {65.5, 23}, {81, 30}};
  QPainterPath crown;
  crown.moveTo(32, 67);
  crown.lineTo(tips[0]);
  crown.lineTo(31, 47);
  crown.lineTo(tips[1]);
  crown.lineTo(43, 44);
  crown.lineTo(tips[2]);
  crown.lineTo(57, 44);
  crown.lineTo(tips[3]);
  crown.lineTo(69, 47);
  crown.lineTo(tips[4]);
  crown.lineTo(68, 67);
  crown.closeSubpath();
  shape(p, crown, k);
  // A ball on each of the five tips, drawn after the crown so they cover its points.
  for (const QPointF& t : tips) shape(p, circle(t.x(), t.y(), 4.6), k);
  QPainterPath band;
  band.moveTo(34, 58);
  band.quadTo(50, 54, 66, 58);
  if (face)
    draw_face(p, QPointF(50, 55), 0.72, true);
  else
    line(p, band, k);
  stand(p, k, 19);
}

void king(QPainter& p, const Ink& k, bool face) {
  QPainterPath cross;
  cross.addRect(QRectF(46.3, 5, 7.4, 22));
  cross.addRect(QRectF(41, 9.5, 18, 7));
  // simplified() merges the two overlapping rectangles into one outline, so no seam is drawn where
  // the bars cross.
  shape(p, cross.simplified(), k);
  QPainterPath body;
  body.moveTo(32, 68);
  body.cubicTo(27, 57, 22, 45, 28.5, 38.5);
  // Two lobes meet in a notch at (50, 45), which is where the bulb drawn next ends at its bottom.
  body.cubicTo(35, 32, 45, 36, 50, 45);
  body.cubicTo(55, 36, 65, 32, 71.5, 38.5);
  body.cubicTo(78, 45, 73, 57, 68, 68);
  body.closeSubpath();
  shape(p, body, k);
  QPainterPath bulb;
  bulb.moveTo(50, 47);
  bulb.cubicTo(44, 39, 43.5, 30, 50, 25.5);
  bulb.cubicTo(56.5, 30, 56, 39, 50, 47);
  bulb.closeSubpath();
  shape(p, bulb, k);
  QPainterPath band;
  band.moveTo(33.5, 58);
  band.quadTo(50, 53, 66.5, 58);
  if (face)
    draw_face(p, QPointF(50, 53), 0.62, false);
  else
    line(p, band, k);
  stand(p, k, 19);
}

}  // namespace

// The shapes are enlarged about (50, 37), x by 1.18 about 50 and y by 1.08 about 37: the base, x
// 24 to 76 with bottom 87, becomes about x 19.3 to 80.7 with bottom 37 + 50 × 1.08 = 91. save and
// restore keep the caller's transform, pens and hints.
void draw_piece(QPainter& p, Piece piece, bool white, bool face) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // the shapes leave a margin; fill the square a little more
  p.translate(50, 37);
  p.scale(1.18, 1.08);
  p.translate(-50, -37);
  shadow(p);
  const Ink k = ink_for(white);
  // A Piece value outside these six cases leaves only the shadow.
  switch (piece) {
    case Piece::King:
      king(p, k, face);
      break;
    case Piece::Queen:
      queen(p, k, face);
      break;
    case Piece::Rook:
      rook(p, k, face);
      break;
    case Piece::Knight:
      knight(p, k, white, face);
      break;
    case Piece::Bishop:
      bishop(p, k, face);
      break;
    case Piece::Pawn:
      pawn(p, k, face);
      break;
  }
  p.restore();
}

namespace {

const QColor kInk(0x4A, 0x30, 0x1C);  // outlines of the picture-book drawings

// Every picture-book outline is drawn in kInk; a width of 0 gives Qt's one-pixel cosmetic pen.
void filled(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = 1.8) {
  p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

// A gradient along y only: the colour is constant across x, top at y1 and bottom at y2.
QBrush vertical(qreal y1, qreal y2, const QColor& top, const QColor& bottom) {
  QLinearGradient g(QPointF(0, y1), QPointF(0, y2));
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return QBrush(g);
}

QBrush gold(qreal y1, qreal y2) {
  return vertical(y1, y2, QColor(0xFF, 0xE0, 0x6A), QColor(0xE8, 0x9E, 0x1C));
}

// A coloured bead with a white highlight up and to the left; for r 2.4 the highlight has radius
// 0.84 and is centred 0.84 left of and above the bead's centre.
void jewel(QPainter& p, QPointF c, qreal r, const QColor& colour) {
  filled(p, circle(c.x(), c.y(), r), colour, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.35, r * 0.35);
}

}  // namespace

// Fills the whole grid with a sky that lightens towards (50, 38); draw_character begins with it,
// so it is that picture's background.
void draw_stage(QPainter& p) {
  QRadialGradient sky(QPointF(50, 38), 80);
  sky.setColorAt(0, QColor(0xF4, 0xFB, 0xFF));
  sky.setColorAt(1, QColor(0xA8, 0xD4, 0xF0));
  p.fillRect(QRectF(0, 0, 100, 100), sky);
}

// Big friendly eyes, rosy cheeks and a smile, centred on `c`; `s` scales it.
void draw_face(QPainter& p, QPointF c, qreal s, bool lashes) {
  // Everything is placed relative to c and scaled by s: at s 0.55 the eyes at ±6.5 land about ±3.6
  // from c. Cheeks come first, then the eyes over them, then the smile.
  p.save();
  p.translate(c);
  p.scale(s, s);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0x7F, 0x8A, 110));
  p.drawEllipse(QPointF(-11, 6), 4.2, 3.0);
  p.drawEllipse(QPointF(11, 6), 4.2, 3.0);
  for (int side : {-1, 1}) {
    const QPointF e(side * 6.5, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2B, 0x1B, 0x12));
    p.drawEllipse(e, 2.9, 3.7);
    p.setBrush(Qt::white);
    p.drawEllipse(e + QPointF(0.9, -1.3), 1.1, 1.1);
    if (lashes) {
      p.setPen(QPen(QColor(0x2B, 0x1B, 0x12), 1.1, Qt::SolidLine, Qt::RoundCap));
      // side mirrors each lash outward, away from the middle of the face.
      p.drawLine(e + QPointF(side * 2.4, -2.4), e + QPointF(side * 4.4, -3.4));
    }
  }
  QPainterPath smile;
  smile.moveTo(-5, 6);
  smile.quadTo(0, 11.5, 5, 6);
  p.setPen(QPen(QColor(0x8A, 0x2E, 0x2E), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);
  p.restore();
}

void draw_character(QPainter& p, bool isKing, bool white) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  draw_stage(p);

  // The hair and robe gradients span fixed grid heights, so each colour lines up across all the
  // shapes that use it.
  const QColor hairTop = white ? QColor(0xFF, 0xD8, 0x5A) : QColor(0x8A, 0x5A, 0x3C);
  const QColor hairBottom = white ? QColor(0xE8, 0xA8, 0x2A) : QColor(0x4A, 0x2C, 0x1E);
  const QBrush hair = vertical(20, 90, hairTop, hairBottom);
  const QBrush robe = white ? vertical(66, 100, QColor(0xFF, 0xFF, 0xFF), QColor(0xDA, 0xD6, 0xE6))
                            : vertical(66, 100, QColor(0x4A, 0x4A, 0x5C), QColor(0x14, 0x14, 0x1E));

  // Drawn before everything else, so the robe, head and fringe painted later cover it in front.
  if (!isKing) {  // long hair behind the head and shoulders
    QPainterPath back;
    back.moveTo(50, 24);
    back.cubicTo(22, 24, 24, 60, 22, 78);
    back.cubicTo(28, 84, 36, 82, 40, 76);
    back.lineTo(60, 76);
    back.cubicTo(64, 82, 72, 84, 78, 78);
    back.cubicTo(76, 60, 78, 24, 50, 24);
    back.closeSubpath();
    filled(p, back, hair);
  }

  // robe with a golden trim
  QPainterPath body;
  // The robe runs to y 101, just past the bottom of the grid.
  body.moveTo(20, 101);
  body.cubicTo(21, 82, 32, 70, 50, 69);
  body.cubicTo(68, 70, 79, 82, 80, 101);
  body.closeSubpath();
  filled(p, body, robe);
  QPainterPath trim;
  trim.moveTo(50, 70);
  trim.lineTo(50, 101);
  p.setPen(QPen(QColor(0xF2, 0xB8, 0x30), 4.0, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(trim);
  for (qreal y : {80.0, 90.0}) jewel(p, QPointF(50, y), 2.0, QColor(0xFF, 0xE0, 0x6A));
  if (isKing) {  // ermine collar
    QPainterPath collar;
    collar.moveTo(30, 80);
    collar.cubicTo(36, 70, 44, 68, 50, 68);
    collar.cubicTo(56, 68, 64, 70, 70, 80);
    collar.cubicTo(62, 76, 56, 76, 50, 78);
    collar.cubicTo(44, 76, 38, 76, 30, 80);
    collar.closeSubpath();
    filled(p, collar, QColor(0xFF, 0xFF, 0xFF), 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    for (QPointF d : {QPointF(37, 75), QPointF(44, 72), QPointF(56, 72), QPointF(63, 75)})
      p.drawEllipse(d, 0.9, 1.4);
  } else {  // a necklace
    QPainterPath chain;
    chain.moveTo(40, 71);
    chain.quadTo(50, 79, 60, 71);
    p.setPen(QPen(QColor(0xF2, 0xB8, 0x30), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chain);
    jewel(p, QPointF(50, 76), 2.4, QColor(0xFF, 0x5C, 0x8A));
  }

  // head
  QRadialGradient skin(QPointF(45, 42), 24);
  skin.setColorAt(0, QColor(0xFF, 0xE8, 0xD2));
  skin.setColorAt(1, QColor(0xF6, 0xC8, 0xA2));
  filled(p, circle(50, 48, 19), skin);
  // ears
  filled(p, circle(31.5, 50, 3.5), skin, 1.4);
  filled(p, circle(68.5, 50, 3.5), skin, 1.4);
  // Repaints the head just inside its outline with a hairline pen, hiding the parts of the ear
  // circles (x 28 to 35 and 65 to 72) that lie over the face while the head's outer outline stays.
  filled(p, circle(50, 48, 18.2), skin, 0);

  // fringe
  QPainterPath fringe;
  if (isKing) {
    fringe.moveTo(31.5, 47);
    fringe.cubicTo(31, 34, 40, 29, 50, 29);
    fringe.cubicTo(60, 29, 69, 34, 68.5, 47);
    fringe.cubicTo(64, 40, 60, 38, 57, 40);
    fringe.cubicTo(54, 36, 46, 36, 43, 40);
    fringe.cubicTo(40, 38, 36, 40, 31.5, 47);
  } else {
    fringe.moveTo(31, 52);
    fringe.cubicTo(29, 34, 40, 28, 50, 28);
    fringe.cubicTo(60, 28, 71, 34, 69, 52);
    fringe.cubicTo(66, 42, 60, 38, 55, 41);
    fringe.cubicTo(52, 37, 48, 37, 45, 41);
    fringe.cubicTo(40, 38, 34, 42, 31, 52);
  }
  fringe.closeSubpath();
  filled(p, fringe, hair, 1.5);

  // The face sits on the head at full scale; lashes are drawn only for the queen.
  draw_face(p, QPointF(50, 51), 1.0, !isKing);

  // crown
  QPainterPath crown;
  if (isKing) {
    crown.moveTo(34, 34);
    crown.lineTo(32, 16);
    crown.lineTo(41, 24);
    crown.lineTo(50, 11);
    crown.lineTo(59, 24);
    crown.lineTo(68, 16);
    crown.lineTo(66, 34);
    crown.quadTo(50, 30, 34, 34);
  } else {
    crown.moveTo(37, 30);
    crown.lineTo(36, 20);
    crown.lineTo(42.5, 25);
    crown.lineTo(50, 16);
    crown.lineTo(57.5, 25);
    crown.lineTo(64, 20);
    crown.lineTo(63, 30);
    crown.quadTo(50, 27, 37, 30);
  }
  crown.closeSubpath();
  // The crown comes last, over the fringe; the gold gradient's y 10 to 34 covers both crowns,
  // which span 11 to 34 and 16 to 30.
  filled(p, crown, gold(10, 34));
  if (isKing) {
    for (QPointF t : {QPointF(32, 16), QPointF(50, 11), QPointF(68, 16)})
      jewel(p, t, 2.4, QColor(0xFF, 0xE0, 0x6A));
    jewel(p, QPointF(50, 27), 3.0, QColor(0xE8, 0x30, 0x3A));
    jewel(p, QPointF(40.5, 29), 2.0, QColor(0x3A, 0x7A, 0xE8));
    jewel(p, QPointF(59.5, 29), 2.0, QColor(0x30, 0xB0, 0x5A));
  } else {
    for (QPointF t : {QPointF(36, 20), QPointF(50, 16), QPointF(64, 20)})
      jewel(p, t, 2.0, QColor(0xFF, 0xE0, 0x6A));
    jewel(p, QPointF(50, 25), 2.6, QColor(0xFF, 0x5C, 0x8A));
  }
  p.restore();
}

void draw_remove_tool(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Shadow first, then a red disc of radius 33 about (50, 48) and a white cross whose strokes run
  // from 37 to 63 each way.
  shadow(p);
  QRadialGradient red(QPointF(42, 38), 40);
  red.setColorAt(0, QColor(0xFF, 0x8A, 0x80));
  red.setColorAt(1, QColor(0xD3, 0x2B, 0x2B));
  p.setPen(QPen(QColor(0x7A, 0x12, 0x12), 2.6));
  p.setBrush(red);
  p.drawEllipse(QPointF(50, 48), 33, 33);
  p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(37, 35), QPointF(63, 61));
  p.drawLine(QPointF(63, 35), QPointF(37, 61));
  p.restore();
}

void draw_swap_tool(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // a pawn, white on the left and black on the right
  p.save();
  p.translate(50, 50);
  p.scale(0.8, 0.8);
  p.translate(-50, -50);
  for (bool white : {true, false}) {
    p.save();
    // The clip is set in the scaled coordinates, so splitting at x 50 cuts the pawn down its axis;
    // draw_piece scales x about 50, which keeps that axis in place.
    p.setClipRect(white ? QRectF(-20, -20, 70, 140) : QRectF(50, -20, 70, 140));
    draw_piece(p, Piece::Pawn, white);
    p.restore();
  }
  p.restore();
  // two arrows chasing each other round it
  const QPen arrow(QColor(0x1E, 0x6F, 0xD9), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The ring's centre is (50, 50) and its radius 41.
  const QRectF ring(9, 9, 82, 82);
  for (int half = 0; half < 2; ++half) {
    // The first arc runs from 20° to 90° and ends at the top; the second runs from 200° to 270°
    // and ends at the bottom.
    const qreal start = half ? 200 : 20;  // degrees, counter-clockwise from 3 o'clock
    const qreal span = 70;
    QPainterPath arc;
    arc.arcMoveTo(ring, start);
    arc.arcTo(ring, start, span);
    p.setPen(arrow);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // the head at the end of the arc, pointing along it
    const QPointF tip = arc.currentPosition();
    const qreal a = qDegreesToRadians(start + span);
    // At a = 90°, along is (-1, 0), moving left across the top, and out is (0, -1), away from the
    // centre; at 270° they are (1, 0) and (0, 1).
    const QPointF along(-std::sin(a), -std::cos(a));  // direction of travel (y down)
    const QPointF out(std::cos(a), -std::sin(a));
    QPainterPath head;
    // The head's point lies 7 ahead of the arc's end, and its base lies 3 behind it and is 14 wide
    // across the ring.
    head.moveTo(tip + along * 7);
    head.lineTo(tip - along * 3 + out * 7);
    head.lineTo(tip - along * 3 - out * 7);
    head.closeSubpath();
    p.setPen(QPen(arrow.color(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(arrow.color());
    p.drawPath(head);
  }
  p.restore();
}

}  // namespace pawnkin::mkdata
