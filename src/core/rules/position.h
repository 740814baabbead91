// The position model: five board layers of 10 x 10 squares, the attack map and
// the position state beside them (side to move, castling flags, en passant, the
// per-ply history). Playing squares are 1..8 in both directions; the ring 0/9
// is a margin that always stays empty.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pawnkin {

using i16 = std::int16_t;

// Colours (also used for the side to move).
enum : i16 { kNoColour = 0, kWhite = 1, kBlack = 2 };
// Piece codes; the order 1..6 is also the order of the set-up keys.
enum : i16 { kNoPiece = 0, kKing = 1, kQueen = 2, kRook = 3, kKnight = 4, kBishop = 5, kPawn = 6 };

constexpr int kLayerCount = 5;   // layers 1..5
constexpr int kHistoryMin = -2;  // the ply history starts at index -2
constexpr int kMaxPlyCount =
    32767;  // PlyCount is 16-bit; record lines are shorter (slots are 16-bit too)

struct SquareContent {
  i16 colour = 0;
  i16 piece = 0;
  bool operator==(const SquareContent&) const = default;
};

// One layer: indexed [x][y], x and y 0..9.
using BoardLayer = std::array<std::array<SquareContent, 10>, 10>;

// Attack flags indexed x, y = -2..11 (stored with an offset of 2).
struct AttackMap {
  std::array<std::array<i16, 14>, 14> f{};
  i16& at(int x, int y) { return f[x + 2][y + 2]; }
  i16 at(int x, int y) const { return f[x + 2][y + 2]; }
  void clear() { f = {}; }
  bool operator==(const AttackMap&) const = default;
};

// Per-ply history indexed from -2 on. It grows with the line: reading a ply
// never written gives 0, writing one makes room for it. Plies below -2 are
// never read nor written.
struct PlyHistory {
  std::vector<i16> v;
  i16& operator[](int ply) {
    const std::size_t i = std::size_t(ply - kHistoryMin);
    if (i >= v.size()) v.resize(std::max(i + 1, v.size() * 2), 0);
    return v[i];
  }
  i16 operator[](int ply) const {
    const std::size_t i = std::size_t(ply - kHistoryMin);
    return i < v.size() ? v[i] : i16(0);
  }
  void clear() { v.clear(); }
};

struct Position {
  std::array<BoardLayer, kLayerCount + 1> layers{};  // [1..5]; [0] unused
  AttackMap attack;
  i16 SideToMove = kWhite;
  std::array<i16, 4> CastleFlags{1, 1, 1, 1};  // WK, WQ, BK, BQ
  i16 EnPassantX = 0, EnPassantY = 0;
  i16 PreviousEnPassantX = 0, PreviousEnPassantY = 0;
  i16 PlyCount = 0;
  PlyHistory CapturedHistory;
  PlyHistory MovedHistory;
  i16 CastleBlockReason = 0;

  SquareContent& sq(int layer, int x, int y) { return layers[layer][x][y]; }
  const SquareContent& sq(int layer, int x, int y) const { return layers[layer][x][y]; }
  SquareContent& live(int x, int y) { return layers[1][x][y]; }
  const SquareContent& live(int x, int y) const { return layers[1][x][y]; }
};

inline i16 opponent(i16 side) {
  return side == kWhite ? kBlack : kWhite;
}

// ---- squares and steps ----

// Whether (x, y) is one of the 64 playing squares.
constexpr bool on_board(int x, int y) {
  return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}
// A square is light when x + y is odd (a1 is dark).
constexpr bool square_is_light(int x, int y) {
  return (x + y) % 2 != 0;
}
// -1, 0 or 1: the step along a line towards a difference of v.
constexpr int sign(int v) {
  return (v > 0) - (v < 0);
}

// The knight's eight jumps, and the straight and diagonal directions of the
// line pieces, as (dx, dy).
inline constexpr int kKnightJumps[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                           {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
inline constexpr int kLines[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
inline constexpr int kDiagonals[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Algebraic names: files 'a'..'h' are x 1..8, ranks '1'..'8' are y 1..8.
constexpr bool is_file(char c) {
  return c >= 'a' && c <= 'h';
}
constexpr bool is_rank(char c) {
  return c >= '1' && c <= '8';
}
constexpr int file_x(char file) {
  return file - 'a' + 1;
}
constexpr int rank_y(char rank) {
  return rank - '0';
}
constexpr char file_char(int x) {
  return char('a' + x - 1);
}
constexpr char rank_char(int y) {
  return char('0' + y);
}
// The square's algebraic name: "e2" for (5, 2).
std::string square_name(int x, int y);
// The four squares of a move written "e2e4" (the first four characters; the
// caller checks them with is_file and is_rank).
struct SquarePair {
  int x1, y1, x2, y2;
};
constexpr SquarePair square_pair(std::string_view m) {
  return {file_x(m[0]), rank_y(m[1]), file_x(m[2]), rank_y(m[3])};
}

// cls_BDsj: empty every playing square of a layer.
void cls_BDsj(Position& p, int layer);
// baizi_ALL: clear a layer and lay out the initial position on it.
void baizi_ALL(Position& p, int layer);
// copy_board_layer: copy the 64 playing squares of one layer onto another.
void copy_board_layer(Position& p, int from, int to);
// jlbz_XX: the position key (placement text, five characters per piece) of layer 1.
std::string jlbz_XX(const Position& p);
// Placement key of any layer.
std::string position_key(const Position& p, int layer);
// Clear layer 1 and rebuild it from a position key, five characters a step.
// Digits outside 0..9 in a step are skipped; squares outside 1..8 are ignored.
void apply_position_key(Position& p, const std::string& key);

// The move application common to move entry and replay: history, the piece's
// step and the en-passant update (jlts_XX). Castling's rook, the en-passant
// removal and promotion are applied by the caller according to the move kind.
void apply_move_basic(Position& p, int x1, int y1, int x2, int y2);
// jlts_XX: update EnPassantSquare after a move of the given piece.
void jlts_XX(Position& p, i16 piece, int x1, int y1, int x2, int y2);

// Root position state read from a record root: FF side, MOV en-passant text,
// MOV2 castling text.
void set_root_state(Position& p, i16 rootSide, const std::string& enPassantText,
                    const std::string& castleText);

// Square as the two-digit text used in keys and move strings ("52" is e2).
std::string square_text(int x, int y);

}  // namespace pawnkin
