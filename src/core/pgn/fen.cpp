#include "pgn/fen.h"

#include <cstring>

#include "rules/setup_check.h"

namespace pawnkin {

namespace {

// Piece letter to (colour, piece); colour 0 when the character is no piece letter.
SquareContent piece_of_letter(char c) {
  switch (c) {
    case 'K':
      return {kWhite, kKing};
    case 'Q':
      return {kWhite, kQueen};
    case 'R':
      return {kWhite, kRook};
    case 'N':
      return {kWhite, kKnight};
    case 'B':
      return {kWhite, kBishop};
    case 'P':
      return {kWhite, kPawn};
    case 'k':
      return {kBlack, kKing};
    case 'q':
      return {kBlack, kQueen};
    case 'r':
      return {kBlack, kRook};
    case 'n':
      return {kBlack, kKnight};
    case 'b':
      return {kBlack, kBishop};
    case 'p':
      return {kBlack, kPawn};
    default:
      return {};
  }
}

// The FEN letter of a square's piece, 0 for an empty square or an unknown code
// (a table: the replay writes one placement per ply).
inline char letter_of_piece(const SquareContent& s) {
  static constexpr char kLetters[3][8] = {
      {}, {0, 'K', 'Q', 'R', 'N', 'B', 'P', 0}, {0, 'k', 'q', 'r', 'n', 'b', 'p', 0}};
  const auto colour = unsigned(s.colour), piece = unsigned(s.piece);
  return colour < 3 && piece < 8 ? kLetters[colour][piece] : 0;
}

// A digit of the placement that counts empty squares.
bool is_square_count(char c) {
  return c >= '1' && c <= '8';
}

}  // namespace

void load_fen_fields(Position& p, const std::string& fields, RootState* out) {
  p.SideToMove = kWhite;
  p.CastleFlags = {0, 0, 0, 0};
  int epX = 0, epY = 0;

  if (!fields.empty() && fields[0] == 'w') p.SideToMove = kWhite;
  if (!fields.empty() && fields[0] == 'b') p.SideToMove = kBlack;

  for (char c : fields) {
    if (c == 'K') p.CastleFlags[0] = 1;
    if (c == 'Q') p.CastleFlags[1] = 1;
    if (c == 'k') p.CastleFlags[2] = 1;
    if (c == 'q') p.CastleFlags[3] = 1;
  }

  for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
    if (is_file(fields[i]) && is_rank(fields[i + 1])) {
      epX = file_x(fields[i]);
      epY = rank_y(fields[i + 1]);
      break;
    }
  }
  // The field names the square passed over; we keep the pawn's own square.
  if (epX != 0 && epY != 0) epY += p.SideToMove == kBlack ? 1 : -1;

  p.EnPassantX = i16(epX);
  p.EnPassantY = i16(epY);

  if (out) {
    out->FF = p.SideToMove;
    out->MOV = std::to_string(epX) + std::to_string(epY);
    out->MOV2.clear();
    for (i16 f : p.CastleFlags) out->MOV2 += char('0' + f);
  }
}

bool load_fen(Position& p, const std::string& fen, RootState* out) {
  std::string text = fen;
  if (auto q = text.find('"'); q != std::string::npos) text = text.substr(q + 1);

  std::string placement = text;
  std::string fields;
  if (auto w = placement.find(" w"); w != std::string::npos) {
    fields = placement.substr(w + 1);
    placement.resize(w);
  }
  if (auto b = placement.find(" b"); b != std::string::npos) {
    fields = placement.substr(b + 1);
    placement.resize(b);
  }

  // Read the placement into a scratch board first, so that a refused FEN
  // leaves the position exactly as it was.
  BoardLayer board{};
  int rank = 0;  // rank texts read so far
  int x = 0;
  for (char c : placement + "/") {
    if (c == '/') {
      ++rank;
      x = 0;
      continue;
    }
    const SquareContent piece = piece_of_letter(c);
    const bool describes = is_square_count(c) || piece.colour != 0;
    if (!describes) continue;
    if (rank >= 8) return false;  // a ninth rank
    if (is_square_count(c)) {
      x += c - '0';
      if (x > 8) return false;
      continue;
    }
    ++x;
    if (x > 8) return false;
    board[x][8 - rank] = piece;
  }

  load_fen_fields(p, fields, out);
  cls_BDsj(p, 1);
  for (int bx = 1; bx <= 8; ++bx)
    for (int by = 1; by <= 8; ++by) p.live(bx, by) = board[bx][by];
  return true;
}

std::string fen_setup_refusal(Position& p) {
  const SetupVerdict v = setup_full_check(p);
  return v.ok ? std::string() : v.refusal;
}

namespace {

// One rank's part of the placement field written into `buf` (at most 8
// characters), without branches on the squares' contents, which no branch
// predictor guesses well: every step stores its candidate characters and
// advances only past those that count. Returns its length.
inline std::size_t write_rank(const Position& p, int y, char* buf) {
  char tmp[10];  // 8 characters at the most, and room for the stores that do not count
  std::size_t n = 0;
  int empty = 0;
  for (int x = 1; x <= 8; ++x) {
    const char c = letter_of_piece(p.live(x, y));
    const bool piece = c != 0;
    tmp[n] = char('0' + empty);
    n += std::size_t(piece && empty > 0);
    tmp[n] = c;
    n += std::size_t(piece);
    empty = piece ? 0 : empty + 1;
  }
  tmp[n] = char('0' + empty);
  n += std::size_t(empty > 0);
  std::memcpy(buf, tmp, 8);
  return n;
}

}  // namespace

void append_fen_placement(const Position& p, std::string& out) {
  char buf[80];  // 71 characters at the most, and room for whole-rank stores
  std::size_t n = 0;
  for (int y = 8; y >= 1; --y) {
    n += write_rank(p, y, buf + n);
    buf[n] = '/';
    n += std::size_t(y > 1);
  }
  out.append(buf, n);
}

void PlacementWriter::append(const Position& p, std::string& out) {
  for (int y = 1; y <= 8; ++y)
    if (dirty_ & (1u << y)) len_[y] = (unsigned char)write_rank(p, y, rank_[y]);
  dirty_ = 0;
  char buf[80];
  std::size_t n = 0;
  for (int y = 8; y >= 1; --y) {
    std::memcpy(buf + n, rank_[y], 8);
    n += len_[y];
    buf[n] = '/';
    n += std::size_t(y > 1);
  }
  out.append(buf, n);
}

std::string fen_placement(const Position& p) {
  std::string s;
  append_fen_placement(p, s);
  return s;
}

}  // namespace pawnkin
