/*
 * Carries out moves on the live board, lists the legal moves of the side to move and counts perft
 * leaves. Enumeration asks test_moves_from for a 9×9 grid of result codes per piece, and each
 * non-illegal code becomes one Move. Four moves come from each promotion code. apply_move runs
 * apply_move_basic first and then the extra square changes for the move's kind. Callers then call
 * switch_side, since neither apply function does. perft applies each move, recurses and restores
 * layer 1, the side, both en-passant pairs, the ply count and the one history slot the move may
 * overwrite.
 */
#include "rules/apply.h"

namespace pawnkin {

namespace {

// Call f(move) for every legal move of the side to move, in square order. The
// live board may be changed inside f as long as it is put back before f returns.
template <class F>
void for_each_legal_move(Position& p, const LineContext& line, F&& f) {
  const i16 side = p.SideToMove;
  for (i16 x1 = 1; x1 <= 8; ++x1)
    for (i16 y1 = 1; y1 <= 8; ++y1) {
      const SquareContent& from = p.live(x1, y1);
      if (from.piece == 0 || from.colour != side) continue;
      // Indexed [x][y] over 1..8; the return value is taken as the number of legal targets, so a
      // piece with none is skipped without scanning the grid.
      i16 codes[9][9];
      if (test_moves_from(p, line, x1, y1, codes) == 0) continue;
      for (i16 x2 = 1; x2 <= 8; ++x2)
        for (i16 y2 = 1; y2 <= 8; ++y2) {
          const i16 code = codes[x2][y2];
          if (code == kMoveIllegal) continue;
          if (code == kMovePromotion) {
            // One promotion square yields four moves, so legal_moves and perft count 4 for each
            // promoting pawn move.
            for (i16 promo : {kQueen, kRook, kKnight, kBishop})
              f(Move{x1, y1, x2, y2, code, promo});
          } else {
            f(Move{x1, y1, x2, y2, code, 0});
          }
        }
    }
}

// What a move changes besides layer 1's squares, kept to take it back.
struct Undo {
  BoardLayer board;
  i16 side, epX, epY, prevEpX, prevEpY, plyCount, captured, moved;
};

}  // namespace

void apply_move(Position& p, int x1, int y1, int x2, int y2, i16 kind, i16 promotionPiece) {
  if (!on_board(x1, y1) || !on_board(x2, y2)) return;
  // The pawn taken en passant stands on the en-passant square as it was
  // before this move.
  const int epX = p.EnPassantX, epY = p.EnPassantY;
  // Kept to tell afterwards whether apply_move_basic advanced the ply, which decides whether a
  // history slot exists for the en-passant capture.
  const i16 plyBefore = p.PlyCount;
  apply_move_basic(p, x1, y1, x2, y2);
  switch (kind) {
    case 2:
      // Any piece outside the queen-to-bishop range, including 0, becomes a queen.
      if (promotionPiece < kQueen || promotionPiece > kBishop) promotionPiece = kQueen;
      p.live(x2, y2).piece = promotionPiece;
      break;
    case 3:
      if (on_board(epX, epY)) {
        p.live(epX, epY) = {};
        // Count it as the capture it is.
        if (p.PlyCount != plyBefore) p.CapturedHistory[p.PlyCount] = kPawn;
      }
      break;
    case 4: {
      // Only the king's castling targets 7 and 3 move a rook: target 7 takes the rook from 8 to 6,
      // target 3 from 1 to 4; any other target leaves from at 0 and nothing moves.
      const int from = x2 == 7 ? 8 : x2 == 3 ? 1 : 0;
      const int to = x2 == 7 ? 6 : 4;
      if (from != 0) {
        const i16 colour = p.live(from, y2).colour;
        p.live(from, y2) = {};
        p.live(to, y2) = {colour, kRook};
      }
      break;
    }
    default:
      break;
  }
}

void apply_pass(Position& p) {
  // At the ply limit the pass leaves the ply count and history unchanged.
  if (p.PlyCount < kMaxPlyCount) {
    p.PlyCount++;
    p.CapturedHistory[p.PlyCount] = 0;
    p.MovedHistory[p.PlyCount] = 0;
  }
  jlts_XX(p, kNoPiece, 0, 0, 0, 0);
}

void switch_side(Position& p) {
  p.SideToMove = opponent(p.SideToMove);
}

std::vector<Move> legal_moves(Position& p, const LineContext& line) {
  std::vector<Move> out;
  for_each_legal_move(p, line, [&](const Move& m) { out.push_back(m); });
  return out;
}

std::string move_text(const Move& m) {
  // Each coordinate 1..8 becomes one digit: Move{5,2,5,4} gives "5254".
  std::string t{char('0' + m.x1), char('0' + m.y1), char('0' + m.x2), char('0' + m.y2)};
  if (m.kind == kMovePromotion && m.promo != 0) t += char('0' + m.promo);
  return t;
}

std::uint64_t perft(Position& p, LineContext& line, int depth) {
  if (depth <= 0) return 1;
  std::uint64_t nodes = 0;
  // At the last level moves are only counted, not made, which is why no undo is needed here.
  if (depth == 1) {
    for_each_legal_move(p, line, [&](const Move&) { ++nodes; });
    return nodes;
  }
  for_each_legal_move(p, line, [&](const Move& m) {
    Undo u{p.layers[1],
           p.SideToMove,
           p.EnPassantX,
           p.EnPassantY,
           p.PreviousEnPassantX,
           p.PreviousEnPassantY,
           p.PlyCount,
           0,
           0};
    // The move writes its history into the slot one past the current ply; that slot's old values
    // are saved so sibling moves see the same history.
    const int next = p.PlyCount + 1;
    u.captured = p.CapturedHistory[next];
    u.moved = p.MovedHistory[next];
    apply_move(p, m.x1, m.y1, m.x2, m.y2, m.kind, m.promo);
    switch_side(p);
    // The legality test receives the line, so the line must hold the moves down to the position
    // being searched; it is popped before the board is restored.
    line.moves.push_back(move_text(m));
    nodes += perft(p, line, depth - 1);
    line.moves.pop_back();
    p.layers[1] = u.board;
    p.SideToMove = u.side;
    p.EnPassantX = u.epX;
    p.EnPassantY = u.epY;
    p.PreviousEnPassantX = u.prevEpX;
    p.PreviousEnPassantY = u.prevEpY;
    p.PlyCount = u.plyCount;
    p.CapturedHistory[next] = u.captured;
    p.MovedHistory[next] = u.moved;
  });
  return nodes;
}

}  // namespace pawnkin
