#include "rules/legality.h"

#include <cstdlib>

#include "rules/attack.h"

namespace pawnkin {

namespace {

// Whether any square strictly between the two squares (on one line or
// diagonal) is occupied on the live board.
bool path_blocked(const Position& p, int x1, int y1, int x2, int y2) {
  const int sx = sign(x2 - x1), sy = sign(y2 - y1);
  for (int x = x1 + sx, y = y1 + sy; x != x2 || y != y2; x += sx, y += sy)
    if (p.live(x, y).piece != 0) return true;
  return false;
}

// Results inside the test: a result code 1..4, or a refusal as its negative.
constexpr int refused(Refusal r) {
  return -int(r);
}

// The tests below are inlined into the move listing's loop, which runs them
// for every square of the board.
#define PAWNKIN_INLINE [[gnu::always_inline]] inline

// The pawn's shape tests.
PAWNKIN_INLINE int judge_pawn(const Position& p, i16 colour, int x1, int y1, int x2, int y2) {
  const int dx = x2 - x1, dy = y2 - y1;
  const int adx = std::abs(dx), ady = std::abs(dy);
  const bool occupied = p.live(x2, y2).piece != 0;
  // Two files or more away: the answer of the tests below, found at once.
  if (adx >= 2) return refused(occupied ? Refusal::PawnCaptureShape : Refusal::PawnSideways);
  const bool white = colour == kWhite;
  const bool forward = white ? dy > 0 : dy < 0;
  const int lastRank = white ? 8 : 1;
  if (occupied) {
    if (adx != 1 || ady != 1 || !forward) return refused(Refusal::PawnCaptureShape);
    return y2 == lastRank ? kMovePromotion : kMoveOrdinary;
  }
  // En passant: the square beside holds the opposing pawn that has just made
  // its two-square move (the en-passant square names it).
  if (p.EnPassantX != 0 && p.EnPassantY != 0 && ((white && y1 == 5) || (!white && y1 == 4)) &&
      adx == 1 && ady == 1 && forward && y1 == p.EnPassantY && x2 == p.EnPassantX &&
      p.live(x2, y1) == SquareContent{white ? kBlack : kWhite, kPawn})
    return kMoveEnPassant;
  if (x1 != x2) return refused(Refusal::PawnSideways);
  const int home = white ? 2 : 7;
  if (!forward) return refused(Refusal::PawnBackward);
  if (y1 == home && ady >= 3) return refused(Refusal::PawnTooFar);
  if (y1 == home && ady == 2 && p.live(x1, white ? 3 : 6).piece != 0)
    return refused(Refusal::PawnJump);
  if (y1 != home && ady >= 2) return refused(Refusal::PawnTooFar);
  return y2 == lastRank ? kMovePromotion : kMoveOrdinary;
}

// The test of a move of `from` (standing on (x1, y1)) to another square, both
// on the board. `piece` is from.piece; the move listing passes it as a constant
// so that the compiler picks the piece's branch once per square.
// `castleResult` receives check_castling's result when castling was tried.
PAWNKIN_INLINE int judge_piece(Position& p, const LineContext& line, SquareContent from, i16 piece,
                               int x1, int y1, int x2, int y2, i16& castleResult) {
  const int dx = x2 - x1, dy = y2 - y1;
  const int adx = std::abs(dx), ady = std::abs(dy);
  int code = kMoveOrdinary;
  switch (piece) {
    case kPawn:
      code = judge_pawn(p, from.colour, x1, y1, x2, y2);
      if (code < 0) return code;
      break;
    case kRook:
      if (dx != 0 && dy != 0) return refused(Refusal::RookShape);
      if (path_blocked(p, x1, y1, x2, y2)) return refused(Refusal::RookJump);
      break;
    case kKnight:
      if (!((adx == 2 && ady == 1) || (adx == 1 && ady == 2))) return refused(Refusal::KnightShape);
      break;
    case kBishop:
      if (adx != ady) return refused(Refusal::BishopShape);
      if (path_blocked(p, x1, y1, x2, y2)) return refused(Refusal::BishopJump);
      break;
    case kQueen:
      if (adx == ady) {
        if (path_blocked(p, x1, y1, x2, y2)) return refused(Refusal::QueenDiagonalJump);
      } else if (dx == 0 || dy == 0) {
        if (path_blocked(p, x1, y1, x2, y2)) return refused(Refusal::QueenLineJump);
      } else {
        return refused(Refusal::QueenShape);
      }
      break;
    case kKing: {
      const int home = from.colour == kWhite ? 1 : 8;
      if (x1 == 5 && y1 == home && y2 == home && (x2 == 7 || x2 == 3)) {
        const SquareContent corner = p.live(x2 == 7 ? 8 : 1, home);
        if (corner.piece == kRook && corner.colour == from.colour) {
          castleResult = check_castling(p, line, x1, y1, x2, y2);
          if (castleResult != kCastleAllowed) return refused(Refusal::Castling);
          code = kMoveCastling;
          break;
        }
      }
      if (adx > 1 || ady > 1) return refused(Refusal::KingShape);
      break;
    }
    default:
      // Codes outside 1..6 pass the shape tests; no valid position holds them.
      break;
  }
  switch (check_king_safety(p, x1, y1, x2, y2, i16(code))) {
    case KingSafety::Safe:
      return code;
    case KingSafety::PieceExposesKing:
      return refused(Refusal::KingExposed);
    case KingSafety::KingWalksIntoCheck:
      return refused(Refusal::KingIntoCheck);
  }
  return code;
}

// The whole test from the start: nothing to move, then the piece's tests.
PAWNKIN_INLINE int judge(Position& p, const LineContext& line, int x1, int y1, int x2, int y2,
                         i16& castleResult) {
  if ((x1 == x2 && y1 == y2) || !on_board(x1, y1) || !on_board(x2, y2))
    return refused(Refusal::Silent);
  const SquareContent from = p.live(x1, y1);
  if (from.piece == 0 || from.colour == 0) return refused(Refusal::Silent);
  return judge_piece(p, line, from, from.piece, x1, y1, x2, y2, castleResult);
}

// judge from one square to every square not holding a piece of the side to
// move, for a piece known at compile time.
template <i16 Piece>
int scan_from(Position& p, const LineContext& line, SquareContent from, int x1, int y1,
              i16 (&codes)[9][9]) {
  int legal = 0;
  const i16 side = p.SideToMove;
  for (int x2 = 1; x2 <= 8; ++x2)
    for (int y2 = 1; y2 <= 8; ++y2) {
      const SquareContent to = p.live(x2, y2);
      i16 code = 0;
      // The from-square itself holds a piece of the side (or is refused as no move).
      if ((to.piece == 0 || to.colour != side) && (x2 != x1 || y2 != y1)) {
        i16 castleResult = 0;
        const int r = judge_piece(p, line, from, Piece == 0 ? from.piece : Piece, x1, y1, x2, y2,
                                  castleResult);
        if (r > 0) {
          code = i16(r);
          ++legal;
        }
      }
      codes[x2][y2] = code;
    }
  return legal;
}

#undef PAWNKIN_INLINE

}  // namespace

MoveVerdict judge_move(Position& p, const LineContext& line, int x1, int y1, int x2, int y2) {
  i16 castleResult = 0;
  const int r = judge(p, line, x1, y1, x2, y2, castleResult);
  MoveVerdict v;
  if (r > 0) {
    v.code = i16(r);
  } else {
    v.reason = Refusal(-r);
    if (v.reason == Refusal::Castling) {
      v.castleResult = castleResult;
      v.castleBlockReason = p.CastleBlockReason;
    }
  }
  return v;
}

i16 test_move_silent(Position& p, const LineContext& line, int x1, int y1, int x2, int y2) {
  i16 castleResult = 0;
  const int r = judge(p, line, x1, y1, x2, y2, castleResult);
  return r > 0 ? i16(r) : i16(0);
}

int test_moves_from(Position& p, const LineContext& line, int x1, int y1, i16 (&codes)[9][9]) {
  const SquareContent from = on_board(x1, y1) ? p.live(x1, y1) : SquareContent{};
  if (from.piece == 0 || from.colour == 0) {
    for (auto& col : codes)
      for (i16& c : col) c = 0;
    return 0;
  }
  switch (from.piece) {
    case kPawn:
      return scan_from<kPawn>(p, line, from, x1, y1, codes);
    case kRook:
      return scan_from<kRook>(p, line, from, x1, y1, codes);
    case kKnight:
      return scan_from<kKnight>(p, line, from, x1, y1, codes);
    case kBishop:
      return scan_from<kBishop>(p, line, from, x1, y1, codes);
    case kQueen:
      return scan_from<kQueen>(p, line, from, x1, y1, codes);
    case kKing:
      return scan_from<kKing>(p, line, from, x1, y1, codes);
    default:
      return scan_from<0>(p, line, from, x1, y1, codes);
  }
}

i16 check_castling(Position& p, const LineContext& line, int x1, int y1, int x2, int /*y2*/) {
  if (!on_board(x1, y1)) return kCastleNoRook;
  const bool queenSide = x2 == 3;
  const i16 side = p.SideToMove;
  const int flag = (side == kBlack ? 2 : 0) + (queenSide ? 1 : 0);
  if (p.CastleFlags[flag] == 0) return kCastleFlags;
  const i16 colour = p.live(x1, y1).colour;
  const SquareContent corner = p.live(queenSide ? 1 : 8, y1);
  if (corner.piece != kRook || corner.colour != colour) return kCastleNoRook;
  if (queenSide) {
    if (p.live(2, y1).piece || p.live(3, y1).piece || p.live(4, y1).piece) return kCastleBlocked;
  } else {
    if (p.live(6, y1).piece || p.live(7, y1).piece) return kCastleBlocked;
  }
  copy_board_layer(p, 1, 2);
  build_attack_map(p, colour == kWhite ? kBlack : kWhite, true);
  const int first = queenSide ? 3 : 5;
  for (int x = first; x <= first + 2; ++x)
    if (p.attack.at(x, y1) != 0) return kCastleAttacked;
  return castle_history_check(p, line, x2);
}

i16 castle_history_check(Position& p, const LineContext& line, int x2) {
  const i16 rootSide = line.rootSide == 0 ? i16(kWhite) : line.rootSide;
  const std::size_t n = line.moves.size();
  const std::size_t firstOwn = p.SideToMove == rootSide ? 0 : 1;  // 1st, 3rd, ... or 2nd, 4th, ...
  const char home = p.SideToMove == kWhite ? '1' : '8';
  const char rookFile = x2 == 3 ? '1' : '8';
  i16 reason = 0;
  for (std::size_t i = firstOwn; i < n && reason == 0; i += 2) {
    const std::string& m = line.moves[i];
    if (m.size() < 4 || m[1] != home) continue;
    if (m[0] == '5')
      reason = 1;
    else if (m[0] == rookFile)
      reason = 2;
  }
  p.CastleBlockReason = reason;
  return reason != 0 ? kCastleHistory : 0;
}

std::string refusal_text(Refusal r, i16 castleResult, i16 castleBlockReason) {
  switch (r) {
    case Refusal::None:
    case Refusal::Silent:
      return {};
    case Refusal::PawnCaptureShape:
      return "兵只能斜前1格吃子的，大哥！";
    case Refusal::PawnBackward:
      return "兵只能前进，不能后退的！";
    case Refusal::PawnSideways:
      return "兵只能前进，不能斜行平走后退的！";
    case Refusal::PawnTooFar:
      return "兵只能前进1格的，原始出发位置可走2格！";
    case Refusal::PawnJump:
      return "兵不能跳过棋子的！";
    case Refusal::RookShape:
      return "车只能横冲直撞的，格格！";
    case Refusal::RookJump:
      return "车不能跳过其他棋子的！";
    case Refusal::KnightShape:
      return "马跳日子格的，小妹妹！";
    case Refusal::BishopShape:
      return "象只能斜冲的，啊哥！";
    case Refusal::BishopJump:
      return "象不能跳格的，小妹妹！";
    case Refusal::QueenShape:
      return "后只能斜冲和直线冲的，啊哥！";
    case Refusal::QueenLineJump:
      return "后不能跳过其他棋子的！";
    case Refusal::QueenDiagonalJump:
      return "后不能跳格的，小妹妹！";
    case Refusal::KingShape:
      return "王只能前后左右（包括斜走）一格的！王车易位除外";
    case Refusal::KingExposed:
      return "王被攻击，赶快救驾啊，大哥！";
    case Refusal::KingIntoCheck:
      return "王送给别人将军，卖国贼！";
    case Refusal::Castling: {
      const char* nl = "\r\n";
      std::string t = "王车易位条件：（当前不满足）";
      t += nl;
      t += nl;
      for (const char* c : {"1)王和车都没有动过", "2)王和车之间没有隔子", "3)王没有被攻击",
                            "4)王路过的格子没有被攻击", "5)王到达目的格子没有被攻击"}) {
        t += c;
        t += nl;
      }
      t += "理由是：";
      t += nl;
      t += nl;
      switch (castleResult) {
        case kCastleHistory:
          t += castleBlockReason == 1 ? "王被移动过" : "车被移动过";
          break;
        case kCastleAttacked:
          t += "移动线路被攻击";
          break;
        case kCastleBlocked:
          t += "网和车间有隔子";
          break;
        case kCastleNoRook:
          t += "车离位了大哥";
          break;
        case kCastleFlags:
          t += "棋谱记载已经不能";
          break;
        default:
          break;
      }
      return t;
    }
  }
  return {};
}

bool refusal_spoken(Refusal r) {
  return r == Refusal::PawnBackward || r == Refusal::PawnSideways;
}

}  // namespace pawnkin
