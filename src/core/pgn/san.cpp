#include "pgn/san.h"

#include <vector>

namespace pawnkin {

namespace {

bool is_file(char c) { return c >= 'a' && c <= 'h'; }
bool is_rank(char c) { return c >= '1' && c <= '8'; }
bool on_board(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }

i16 promotion_digit(char c) {
  switch (c) {
    case 'R': return kRook;
    case 'N': return kKnight;
    case 'B': return kBishop;
    default: return kQueen;  // "Q", any other letter, or nothing
  }
}

i16 piece_of_san(const std::string& rest) {
  if (rest.empty()) return kPawn;
  static constexpr struct {
    char letter;
    i16 piece;
  } order[] = {{'P', kPawn}, {'K', kKing}, {'Q', kQueen}, {'R', kRook}, {'N', kKnight}, {'B', kBishop}};
  for (const auto& o : order)
    if (rest.find(o.letter) != std::string::npos) return o.piece;
  return kPawn;
}

struct Square {
  int x = 0, y = 0;
};

// Which one of several pieces of the kind makes the move; {0, 0} when none or
// when it stays ambiguous.
Square pick_from(Position& p, const LineContext& line, i16 piece, Square to, int fromFile,
                 int fromRank) {
  std::vector<Square> candidates;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const SquareContent& s = p.live(x, y);
      if (s.piece == piece && s.colour == p.SideToMove) candidates.push_back({x, y});
    }
  if (candidates.size() == 1) {
    const Square c = candidates[0];
    return test_move_silent(p, line, c.x, c.y, to.x, to.y) ? c : Square{};
  }
  std::vector<Square> passing;
  for (const Square& c : candidates)
    if (test_move_silent(p, line, c.x, c.y, to.x, to.y)) passing.push_back(c);
  if (passing.empty()) return {};
  if (passing.size() == 1) return passing[0];
  for (const Square& c : passing) {
    if (fromRank != 0) {
      if (c.y == fromRank) return c;
    } else if (fromFile != 0 && c.x == fromFile) {
      return c;
    }
  }
  return {};
}

}  // namespace

std::string san_to_move(Position& p, const LineContext& line, const std::string& sanIn) {
  std::string san = sanIn;
  const i16 side = p.SideToMove;
  const int d = side == kBlack ? -1 : 1;

  i16 promo = 0;
  if (auto eq = san.find('='); eq != std::string::npos) {
    promo = promotion_digit(eq + 1 < san.size() ? san[eq + 1] : '\0');
    san.resize(eq);
  }
  if (san.size() < 2) return {};

  // An abbreviated pawn capture ("ed") reads as "exd".
  if (san.size() == 2 && is_file(san[0]) && is_file(san[1]) &&
      (san[0] - san[1] == 1 || san[1] - san[0] == 1))
    san = std::string{san[0], 'x', san[1]};

  Square from, to;
  if (san.size() == 2 && is_file(san[0]) && is_rank(san[1])) {
    // A pawn advance: one or two squares back from the target.
    to = {san[0] - 'a' + 1, san[1] - '0'};
    int counting = 0;
    for (int step : {1, 2}) {
      const Square c{to.x, to.y - step * d};
      if (!on_board(c.x, c.y) || p.live(c.x, c.y).piece != kPawn) continue;
      if (test_move_silent(p, line, c.x, c.y, to.x, to.y)) {
        from = c;
        ++counting;
      }
    }
    if (counting != 1) return {};
  } else if (san.size() == 3 && is_file(san[0]) && san[1] == 'x' && is_file(san[2]) &&
             (san[0] - san[2] == 1 || san[2] - san[0] == 1)) {
    // A pawn capture named by its files only: the lowest rank that fits.
    const int fx = san[0] - 'a' + 1, tx = san[2] - 'a' + 1;
    for (int r = 2; r <= 7; ++r) {
      const SquareContent& pawn = p.live(fx, r);
      const SquareContent& target = p.live(tx, r + d);
      if (pawn.piece == kPawn && pawn.colour == side && target.piece != 0 &&
          target.colour == opponent(side)) {
        from = {fx, r};
        to = {tx, r + d};
        break;
      }
    }
    if (from.x == 0) return {};
  } else if (san == "OO" || san == "OOO") {
    const int home = side == kBlack ? 8 : 1;
    from = {5, home};
    to = {san == "OO" ? 7 : 3, home};
  } else {
    const char rank = san[san.size() - 1], file = san[san.size() - 2];
    if (!is_rank(rank) || !is_file(file)) return {};
    to = {file - 'a' + 1, rank - '0'};
    std::string rest = san.substr(0, san.size() - 2);
    if (!rest.empty() && rest.back() == 'x') rest.pop_back();
    const i16 piece = piece_of_san(rest);
    int fromFile = 0, fromRank = 0;
    for (char c : rest) {
      if (is_file(c)) fromFile = c - 'a' + 1;
      if (is_rank(c)) fromRank = c - '0';
    }
    if (fromFile != 0 && fromRank != 0)
      from = {fromFile, fromRank};
    else
      from = pick_from(p, line, piece, to, fromFile, fromRank);
  }

  if (!on_board(from.x, from.y) || !on_board(to.x, to.y)) return {};
  // The legality test leaves the target's colour to its callers: a move onto
  // one's own piece only comes from a damaged PGN and is not resolved.
  const SquareContent& target = p.live(to.x, to.y);
  if (target.piece != 0 && target.colour == side) return {};
  if (!test_move_silent(p, line, from.x, from.y, to.x, to.y)) return {};
  std::string text = square_text(from.x, from.y) + square_text(to.x, to.y);
  if (promo) text += char('0' + promo);
  return text;
}

std::string strip_san_marks(const std::string& san) {
  std::string out;
  for (char c : san)
    if (c != '+' && c != '#' && c != '-' && c != '*') out += c;
  return out;
}

}  // namespace pawnkin
