/*
 * Builds and edits the board layers of a Position: clearing, the initial layout, layer copies, a
 * placement key that writes a layer as text and rebuilds layer 1 from it, and the shared part of
 * applying a move with its history and en-passant update. Every loop touches only squares 1..8, so
 * the margin ring is never written here. apply_move_basic must run while SideToMove is still the
 * mover's side, because jlts_XX reads it.
 */
#include "rules/position.h"

namespace pawnkin {

void cls_BDsj(Position& p, int layer) {
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) p.sq(layer, x, y) = {};
}

void baizi_ALL(Position& p, int layer) {
  cls_BDsj(p, layer);
  // Index 0 is padding so back[x] is the piece for file x; white's back rank is y = 1, black's y =
  // 8.
  static constexpr i16 back[9] = {0,     kRook,   kKnight, kBishop, kQueen,
                                  kKing, kBishop, kKnight, kRook};
  for (int x = 1; x <= 8; ++x) {
    p.sq(layer, x, 2) = {kWhite, kPawn};
    p.sq(layer, x, 7) = {kBlack, kPawn};
    p.sq(layer, x, 1) = {kWhite, back[x]};
    p.sq(layer, x, 8) = {kBlack, back[x]};
  }
}

void copy_board_layer(Position& p, int from, int to) {
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) p.sq(to, x, y) = p.sq(from, x, y);
}

// Walks x outer and y inner, so one board always gives one key; each piece adds x, y, colour and
// piece digits and a comma, e.g. a white king on e1 gives "5111,". Empty squares add nothing.
std::string position_key(const Position& p, int layer) {
  char key[64 * 5];  // five characters a piece
  std::size_t n = 0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const SquareContent& s = p.sq(layer, x, y);
      if (s.colour != 0 && s.piece != 0) {
        key[n++] = char('0' + x);
        key[n++] = char('0' + y);
        key[n++] = char('0' + s.colour);
        key[n++] = char('0' + s.piece);
        key[n++] = ',';
      }
    }
  return std::string(key, n);
}

std::string jlbz_XX(const Position& p) {
  return position_key(p, 1);
}

void apply_position_key(Position& p, const std::string& key) {
  cls_BDsj(p, 1);
  // Steps start at 1, 6, 11, ... up to the key's length minus 1 (1-based).
  for (std::size_t i = 0; i + 4 <= key.size(); i += 5) {
    int v[4];
    bool ok = true;
    for (int k = 0; k < 4; ++k) {
      char c = key[i + k];
      if (c < '0' || c > '9') ok = false;
      v[k] = c - '0';
    }
    if (!ok || v[0] < 1 || v[0] > 8 || v[1] < 1 || v[1] > 8) continue;
    p.live(v[0], v[1]) = {i16(v[2]), i16(v[3])};
  }
}

void jlts_XX(Position& p, i16 piece, int x1, int y1, int x2, int y2) {
  p.PreviousEnPassantX = p.EnPassantX;
  p.PreviousEnPassantY = p.EnPassantY;
  p.EnPassantX = p.EnPassantY = 0;
  // Only a straight pawn move can set the square, and it is the landing square: white e2 to e4
  // gives (5, 4). The side test is why the side must not be switched before this call.
  if (piece != kPawn || x1 != x2) return;
  if ((p.SideToMove == kWhite && y1 == 2 && y2 == 4) ||
      (p.SideToMove == kBlack && y1 == 7 && y2 == 5)) {
    p.EnPassantX = i16(x2);
    p.EnPassantY = i16(y2);
  }
}

void apply_move_basic(Position& p, int x1, int y1, int x2, int y2) {
  const SquareContent mover = p.live(x1, y1);
  const i16 taken = p.live(x2, y2).piece;
  // Past kMaxPlyCount the move is still made but no history is kept.
  if (p.PlyCount < kMaxPlyCount) {
    p.PlyCount++;
    p.CapturedHistory[p.PlyCount] = taken;
    p.MovedHistory[p.PlyCount] = mover.piece;
  }
  p.live(x2, y2) = mover;
  p.live(x1, y1) = {};
  jlts_XX(p, mover.piece, x1, y1, x2, y2);
}

void set_root_state(Position& p, i16 rootSide, const std::string& enPassantText,
                    const std::string& castleText) {
  p.SideToMove = rootSide == kBlack ? kBlack : kWhite;
  p.EnPassantX = p.EnPassantY = 0;
  if (enPassantText.size() >= 2) {
    int x = enPassantText[0] - '0', y = enPassantText[1] - '0';
    if (on_board(x, y)) {
      p.EnPassantX = i16(x);
      p.EnPassantY = i16(y);
    }
  }
  if (castleText.size() >= 4) {
    for (int i = 0; i < 4; ++i) p.CastleFlags[i] = castleText[i] == '1' ? 1 : 0;
  } else {
    p.CastleFlags = {1, 1, 1, 1};
  }
}

std::string square_text(int x, int y) {
  return std::string{char('0' + x), char('0' + y)};
}

std::string square_name(int x, int y) {
  return file_char(x) + std::to_string(y);
}

}  // namespace pawnkin
