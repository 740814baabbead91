#include "rules/attack.h"

#include <algorithm>
#include <array>

namespace pawnkin {

namespace {

constexpr int kNeighbours[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                   {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// Mark along one direction from (x, y): every square up to and including the
// first occupied one on `layer`, or up to the edge.
void mark_ray(Position& p, int layer, int x, int y, int dx, int dy) {
  for (int cx = x + dx, cy = y + dy; on_board(cx, cy); cx += dx, cy += dy) {
    p.attack.at(cx, cy) = 1;
    if (p.sq(layer, cx, cy).piece != 0) break;
  }
}

// Mark the squares one piece attacks, reading blocking pieces from `layer`.
void mark_piece(Position& p, int layer, i16 colour, i16 piece, int x, int y, bool includeKings) {
  switch (piece) {
    case kPawn: {
      const int dy = colour == kWhite ? 1 : -1;
      p.attack.at(x - 1, y + dy) = 1;
      p.attack.at(x + 1, y + dy) = 1;
      break;
    }
    case kKnight:
      for (const auto& j : kKnightJumps) p.attack.at(x + j[0], y + j[1]) = 1;
      break;
    case kKing:
      if (includeKings)
        for (const auto& n : kNeighbours) p.attack.at(x + n[0], y + n[1]) = 1;
      break;
    case kRook:
      for (const auto& d : kLines) mark_ray(p, layer, x, y, d[0], d[1]);
      break;
    case kBishop:
      for (const auto& d : kDiagonals) mark_ray(p, layer, x, y, d[0], d[1]);
      break;
    case kQueen:
      for (const auto& d : kLines) mark_ray(p, layer, x, y, d[0], d[1]);
      for (const auto& d : kDiagonals) mark_ray(p, layer, x, y, d[0], d[1]);
      break;
    default:
      break;
  }
}

// Whether a slider of `side` of one of the two kinds sees (x, y) along (dx, dy).
inline bool ray_hits(const Position& p, int layer, int x, int y, int dx, int dy, i16 side,
                     i16 kindA, i16 kindB) {
  for (int cx = x + dx, cy = y + dy; on_board(cx, cy); cx += dx, cy += dy) {
    const SquareContent& s = p.sq(layer, cx, cy);
    if (s.piece != 0) return s.colour == side && (s.piece == kindA || s.piece == kindB);
  }
  return false;
}

inline bool holds(const Position& p, int layer, int x, int y, i16 side, i16 piece) {
  if (!on_board(x, y)) return false;
  const SquareContent& s = p.sq(layer, x, y);
  return s.colour == side && s.piece == piece;
}

// The king of `colour` on `layer` that a scan with x outer and y inner finds
// last (so the scan runs backwards and stops at the first). (0, 0) when none.
void find_king_last(const Position& p, int layer, i16 colour, int& kx, int& ky) {
  for (int x = 8; x >= 1; --x)
    for (int y = 8; y >= 1; --y) {
      const SquareContent& s = p.sq(layer, x, y);
      if (s.piece == kKing && s.colour == colour) {
        kx = x;
        ky = y;
        return;
      }
    }
  kx = ky = 0;
}

}  // namespace

void build_attack_map(Position& p, i16 side, bool includeKings) {
  p.attack.clear();
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const SquareContent& s = p.sq(2, x, y);
      if (s.colour == side && s.piece != 0) mark_piece(p, 2, s.colour, s.piece, x, y, includeKings);
    }
}

void js_dbkzd(Position& p, i16 colour, i16 piece, int x, int y) {
  p.attack.clear();
  if (!on_board(x, y)) return;
  mark_piece(p, 1, colour, piece, x, y, true);
}

bool waqx_BJJ(Position& p, i16 side) {
  copy_board_layer(p, 1, 2);
  build_attack_map(p, side, true);
  const i16 other = opponent(side);
  int kx = 0, ky = 0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const SquareContent& s = p.sq(2, x, y);
      if (s.colour == other && s.piece == kKing) {
        kx = x;
        ky = y;
        break;  // the first king of this file; a later file overrides
      }
    }
  return kx >= 1 && ky >= 1 && p.attack.at(kx, ky) == 1;
}

namespace {

// The squares a leaping piece reaches from each square of the board, as
// offsets in a layer (x * 10 + y), on the board only.
struct Reach {
  int count = 0;
  int to[8] = {};
};
using ReachTable = std::array<Reach, 100>;
static_assert(sizeof(BoardLayer) == 100 * sizeof(SquareContent), "a layer is one array");

constexpr ReachTable reach_of(const int (&steps)[8][2]) {
  ReachTable t{};
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      for (const auto& s : steps)
        if (on_board(x + s[0], y + s[1])) {
          Reach& r = t[std::size_t(x * 10 + y)];
          r.to[r.count++] = (x + s[0]) * 10 + y + s[1];
        }
  return t;
}
constexpr ReachTable kKnightReach = reach_of(kKnightJumps);
constexpr ReachTable kKingReach = reach_of(kNeighbours);

// square_attacked for a square on the board, reading the layer as one array
// of 10 x 10 squares.
bool board_square_attacked(const Position& p, int layer, int x, int y, i16 side,
                           bool includeKings) {
  const SquareContent* b = p.layers[std::size_t(layer)][0].data();
  const auto is = [&](int at, i16 piece) { return b[at].piece == piece && b[at].colour == side; };
  const int py = side == kWhite ? y - 1 : y + 1;
  if (py >= 1 && py <= 8 &&
      ((x > 1 && is((x - 1) * 10 + py, kPawn)) || (x < 8 && is((x + 1) * 10 + py, kPawn))))
    return true;
  const int at = x * 10 + y;
  const Reach& knight = kKnightReach[std::size_t(at)];
  for (int k = 0; k < knight.count; ++k)
    if (is(knight.to[k], kKnight)) return true;
  if (includeKings) {
    const Reach& king = kKingReach[std::size_t(at)];
    for (int k = 0; k < king.count; ++k)
      if (is(king.to[k], kKing)) return true;
  }
  // Each line and diagonal to the edge: the first piece on it decides.
  const int left = x - 1, right = 8 - x, down = y - 1, up = 8 - y;
  const auto ray = [&](int step, int squares, i16 kindA, i16 kindB) {
    for (int t = at + step; squares > 0; --squares, t += step)
      if (b[t].piece != 0)
        return b[t].colour == side && (b[t].piece == kindA || b[t].piece == kindB);
    return false;
  };
  return ray(10, right, kRook, kQueen) || ray(-10, left, kRook, kQueen) ||
         ray(1, up, kRook, kQueen) || ray(-1, down, kRook, kQueen) ||
         ray(11, std::min(right, up), kBishop, kQueen) ||
         ray(9, std::min(right, down), kBishop, kQueen) ||
         ray(-9, std::min(left, up), kBishop, kQueen) ||
         ray(-11, std::min(left, down), kBishop, kQueen);
}

}  // namespace

bool square_attacked(const Position& p, int layer, int x, int y, i16 side, bool includeKings) {
  if (on_board(x, y)) return board_square_attacked(p, layer, x, y, side, includeKings);
  // Pawns mark their forward diagonals, so a pawn of `side` one rank behind.
  const int py = side == kWhite ? y - 1 : y + 1;
  if (holds(p, layer, x - 1, py, side, kPawn) || holds(p, layer, x + 1, py, side, kPawn))
    return true;
  for (const auto& j : kKnightJumps)
    if (holds(p, layer, x + j[0], y + j[1], side, kKnight)) return true;
  if (includeKings)
    for (const auto& n : kNeighbours)
      if (holds(p, layer, x + n[0], y + n[1], side, kKing)) return true;
  // Lines and diagonals stop at the edge, so they never reach the margin.
  if (!on_board(x, y)) return false;
  for (const auto& d : kLines)
    if (ray_hits(p, layer, x, y, d[0], d[1], side, kRook, kQueen)) return true;
  for (const auto& d : kDiagonals)
    if (ray_hits(p, layer, x, y, d[0], d[1], side, kBishop, kQueen)) return true;
  return false;
}

KingSafety check_king_safety(Position& p, int x1, int y1, int x2, int y2, i16 kind) {
  if (!on_board(x1, y1) || !on_board(x2, y2)) return KingSafety::PieceExposesKing;
  // Castling has already tested every square the king uses.
  if (kind == 4) return KingSafety::Safe;
  const SquareContent mover = p.live(x1, y1);
  const SquareContent target = p.live(x2, y2);
  // The move is made on the live board itself and taken back before
  // returning: it changes three squares at most, where copying the board
  // onto a trial layer would move all hundred.
  int tx = 0, ty = 0;
  SquareContent taken{};
  if (kind >= 1 && kind <= 3) {
    p.live(x1, y1) = {};
    p.live(x2, y2) = mover;
    if (kind == 3 && on_board(p.EnPassantX, p.EnPassantY)) {
      tx = p.EnPassantX;
      ty = p.EnPassantY;
      taken = p.live(tx, ty);
      p.live(tx, ty) = {};
    }
  }
  int kx = 0, ky = 0;
  find_king_last(p, 1, mover.colour, kx, ky);
  const i16 enemy = mover.colour == kWhite ? kBlack : kWhite;
  // The same answer as building the enemy's attack map and reading the king's
  // square, without touching the map: it stays as the caller left it.
  const bool attacked = square_attacked(p, 1, kx, ky, enemy, true);
  if (tx != 0) p.live(tx, ty) = taken;
  p.live(x2, y2) = target;
  p.live(x1, y1) = mover;
  if (!attacked) return KingSafety::Safe;
  return mover.piece == kKing ? KingSafety::KingWalksIntoCheck : KingSafety::PieceExposesKing;
}

}  // namespace pawnkin
