// Drawing of the chess pieces and the picture-book characters, in vector
// shapes on a 100 x 100 grid that the painter scales to any picture size.
#pragma once

#include <QColor>
#include <QPainter>

namespace pawnkin::mkdata {

enum class Piece { King = 1, Queen, Rook, Knight, Bishop, Pawn };

// A Staunton-style piece standing on the grid (base near y = 87), with a soft
// shadow. White pieces are ivory with a dark outline; black pieces are dark
// with light highlights. With `face` the piece gets friendly eyes and a smile.
void draw_piece(QPainter& p, Piece piece, bool white, bool face = false);

// A friendly king or queen with a face and a crown, filling the grid, on its
// own background (it does not depend on the square colour).
void draw_character(QPainter& p, bool king, bool white);

// The soft sky behind the characters and the promotion pictures.
void draw_stage(QPainter& p);

// Big friendly eyes, rosy cheeks and a smile centred on `c`, scaled by `s`.
void draw_face(QPainter& p, QPointF c, qreal s, bool lashes);

// Set-up tools: a red "remove" badge, and a half-white half-black pawn in a
// circle of arrows ("swap colour").
void draw_remove_tool(QPainter& p);
void draw_swap_tool(QPainter& p);

}  // namespace pawnkin::mkdata
