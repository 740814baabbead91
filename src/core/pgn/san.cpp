#include "pgn/san.h"

#include <algorithm>

namespace pawnkin {

namespace {

i16 promotion_digit(char c) {
  switch (c) {
    case 'R':
    case 'r':
      return kRook;
    case 'N':
    case 'n':
      return kKnight;
    case 'B':
    case 'b':
      return kBishop;
    default:
      return kQueen;  // "Q", any other letter, or nothing
  }
}

// A promotion piece written straight after the last rank, without "=":
// "d8Q", "bxa1Q", "e8q". No other move ends in a letter after a rank.
bool bare_promotion(const std::string& san) {
  const std::size_t n = san.size();
  return n >= 3 && std::string_view("QRBNqrbn").find(san[n - 1]) != std::string_view::npos &&
         (san[n - 2] == '8' || san[n - 2] == '1') && is_file(san[n - 3]);
}

i16 piece_of_san(const std::string& rest) {
  if (rest.empty()) return kPawn;
  static constexpr struct {
    char letter;
    i16 piece;
  } order[] = {{'P', kPawn}, {'K', kKing},   {'Q', kQueen},
               {'R', kRook}, {'N', kKnight}, {'B', kBishop}};
  for (const auto& o : order)
    if (rest.find(o.letter) != std::string::npos) return o.piece;
  return kPawn;
}

struct Square {
  int x = 0, y = 0;
};

// The squares from which a piece of the side of the kind could reach `to` by
// the shape of its move, holding such a piece: for the sliding pieces the
// first piece along each line from `to`, for the others the squares one move
// away (a king also from its home square for castling, a pawn also two ranks
// back). Sorted as a scan over files, then ranks, would find them. Returns
// how many; the full test is run only for those.
int candidate_squares(const Position& p, i16 piece, Square to, Square (&out)[16]) {
  static constexpr int kKnight8[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                         {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  static constexpr int kAround[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                        {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  const i16 side = p.SideToMove;
  int n = 0;
  auto take = [&](int x, int y) {
    if (!on_board(x, y)) return;
    const SquareContent& s = p.live(x, y);
    if (s.piece == piece && s.colour == side) out[n++] = Square{x, y};
  };
  switch (piece) {
    case kKnight:
      for (const auto& j : kKnight8) take(to.x + j[0], to.y + j[1]);
      break;
    case kKing:
      for (const auto& j : kAround) take(to.x + j[0], to.y + j[1]);
      if (to.x == 3 || to.x == 7) take(5, to.y);
      break;
    case kPawn: {
      const int d = side == kBlack ? -1 : 1;
      take(to.x - 1, to.y - d);
      take(to.x, to.y - d);
      take(to.x, to.y - 2 * d);
      take(to.x + 1, to.y - d);
      break;
    }
    case kRook:
    case kBishop:
    case kQueen:
      for (const auto& dir : kAround) {
        const bool diagonal = dir[0] != 0 && dir[1] != 0;
        if ((piece == kRook && diagonal) || (piece == kBishop && !diagonal)) continue;
        int x = to.x + dir[0], y = to.y + dir[1];
        while (on_board(x, y) && p.live(x, y).piece == 0) {
          x += dir[0];
          y += dir[1];
        }
        take(x, y);
      }
      break;
    default:
      break;
  }
  std::sort(out, out + n, [](Square a, Square b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return n;
}

// Which one of the side's pieces of the kind makes the move, with the kind
// test_move_silent gave it; kind 0 when none can or when it stays ambiguous.
// Only pieces that pass the test are weighed against the disambiguation, so a
// wrong letter on a move only one piece can make is ignored.
SanMove pick_from(Position& p, const LineContext& line, i16 piece, Square to, int fromFile,
                  int fromRank) {
  Square from[16];
  const int n = candidate_squares(p, piece, to, from);
  SanMove passing[16];
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const i16 kind = test_move_silent(p, line, from[i].x, from[i].y, to.x, to.y);
    if (kind != kMoveIllegal) passing[count++] = SanMove{from[i].x, from[i].y, to.x, to.y, kind, 0};
  }
  if (count == 1) return passing[0];
  for (int i = 0; i < count; ++i) {
    const SanMove& c = passing[i];
    if (fromRank != 0) {
      if (c.y1 == fromRank) return c;
    } else if (fromFile != 0 && c.x1 == fromFile) {
      return c;
    }
  }
  return {};
}

}  // namespace

SanMove san_resolve(Position& p, const LineContext& line, std::string_view sanIn) {
  std::string san(sanIn);
  const i16 side = p.SideToMove;
  const int d = side == kBlack ? -1 : 1;

  i16 promo = 0;
  if (auto eq = san.find('='); eq != std::string::npos) {
    promo = promotion_digit(eq + 1 < san.size() ? san[eq + 1] : '\0');
    san.resize(eq);
  } else if (bare_promotion(san)) {
    promo = promotion_digit(san.back());
    san.pop_back();
  }
  if (san.size() < 2) return {};

  // An abbreviated pawn capture ("ed") reads as "exd".
  if (san.size() == 2 && is_file(san[0]) && is_file(san[1]) &&
      (san[0] - san[1] == 1 || san[1] - san[0] == 1))
    san = std::string{san[0], 'x', san[1]};

  SanMove m;  // kind stays 0 until a test has passed
  if (san.size() == 2 && is_file(san[0]) && is_rank(san[1])) {
    // A pawn advance: one or two squares back from the target.
    m.x2 = file_x(san[0]);
    m.y2 = rank_y(san[1]);
    int counting = 0;
    for (int step : {1, 2}) {
      const Square c{m.x2, m.y2 - step * d};
      if (!on_board(c.x, c.y) || p.live(c.x, c.y).piece != kPawn) continue;
      if (const i16 kind = test_move_silent(p, line, c.x, c.y, m.x2, m.y2)) {
        m.x1 = c.x;
        m.y1 = c.y;
        m.kind = kind;
        ++counting;
      }
    }
    if (counting != 1) return {};
  } else if (san.size() == 3 && is_file(san[0]) && san[1] == 'x' && is_file(san[2]) &&
             (san[0] - san[2] == 1 || san[2] - san[0] == 1)) {
    // A pawn capture named by its files only: the lowest rank that fits.
    const int fx = file_x(san[0]), tx = file_x(san[2]);
    for (int r = 2; r <= 7; ++r) {
      const SquareContent& pawn = p.live(fx, r);
      const SquareContent& target = p.live(tx, r + d);
      if (pawn.piece == kPawn && pawn.colour == side && target.piece != 0 &&
          target.colour == opponent(side)) {
        m.x1 = fx;
        m.y1 = r;
        m.x2 = tx;
        m.y2 = r + d;
        break;
      }
    }
    if (m.x1 == 0) return {};
  } else if (san == "OO" || san == "OOO") {
    // Castling moves the king and its rook, never another piece on the king's square.
    const int home = side == kBlack ? 8 : 1;
    const SquareContent& king = p.live(5, home);
    if (king.piece != kKing || king.colour != side) return {};
    m.x1 = 5;
    m.y1 = m.y2 = home;
    m.x2 = san == "OO" ? 7 : 3;
    m.kind = test_move_silent(p, line, m.x1, m.y1, m.x2, m.y2);
    if (m.kind != kMoveCastling) return {};
  } else {
    const char rank = san[san.size() - 1], file = san[san.size() - 2];
    if (!is_rank(rank) || !is_file(file)) return {};
    const Square to{file_x(file), rank_y(rank)};
    std::string rest = san.substr(0, san.size() - 2);
    if (!rest.empty() && rest.back() == 'x') rest.pop_back();
    const i16 piece = piece_of_san(rest);
    int fromFile = 0, fromRank = 0;
    for (char c : rest) {
      if (is_file(c)) fromFile = file_x(c);
      if (is_rank(c)) fromRank = rank_y(c);
    }
    if (fromFile != 0 && fromRank != 0) {
      // A named from-square must hold a piece of the side to move of the kind named.
      const SquareContent& from = p.live(fromFile, fromRank);
      if (from.piece != piece || from.colour != side) return {};
      m = SanMove{fromFile, fromRank, to.x, to.y, 0, 0};
    } else {
      m = pick_from(p, line, piece, to, fromFile, fromRank);
      if (m.kind == kMoveIllegal) return {};
    }
  }

  if (!on_board(m.x1, m.y1) || !on_board(m.x2, m.y2)) return {};
  // The legality test leaves the target's colour to its callers: a move onto
  // one's own piece only comes from a damaged PGN and is not resolved.
  const SquareContent& target = p.live(m.x2, m.y2);
  if (target.piece != 0 && target.colour == side) return {};
  if (m.kind == kMoveIllegal) m.kind = test_move_silent(p, line, m.x1, m.y1, m.x2, m.y2);
  if (m.kind == kMoveIllegal) return {};
  m.promo = promo;
  return m;
}

std::string san_move_text(const SanMove& m) {
  if (m.kind == kMoveIllegal) return {};
  const char text[5] = {char('0' + m.x1), char('0' + m.y1), char('0' + m.x2), char('0' + m.y2),
                        char('0' + m.promo)};
  return std::string(text, m.promo ? 5 : 4);
}

std::string san_to_move(Position& p, const LineContext& line, const std::string& san) {
  return san_move_text(san_resolve(p, line, san));
}

std::string strip_san_marks(const std::string& san) {
  std::string out;
  for (char c : san)
    if (c != '+' && c != '#' && c != '-' && c != '*') out += c;
  return out;
}

}  // namespace pawnkin
