#include "pgn/fen_state.h"

#include "pgn/fen.h"
#include "record/line_walk.h"

namespace pawnkin {

namespace {

// Whether the castling of `side` on the x2 = 3 or 7 side is still possible
// by its flag, the pieces on their squares and the line.
bool castling_right(Position& p, const LineContext& line, i16 side, int x2) {
  const int y = side == kWhite ? 1 : 8;
  const int flag = (side == kBlack ? 2 : 0) + (x2 == 3 ? 1 : 0);
  if (p.CastleFlags[std::size_t(flag)] == 0) return false;
  if (!(p.live(5, y) == SquareContent{side, kKing})) return false;
  if (!(p.live(x2 == 3 ? 1 : 8, y) == SquareContent{side, kRook})) return false;
  const i16 savedSide = p.SideToMove, savedReason = p.CastleBlockReason;
  p.SideToMove = side;
  const bool moved = castle_history_check(p, line, x2) != 0;
  p.SideToMove = savedSide;
  p.CastleBlockReason = savedReason;
  return !moved;
}

// The square passed over by the pawn that may be taken en passant, when a
// pawn of the side to move can legally take it; else "-".
std::string en_passant_field(Position& p, const LineContext& line) {
  const int x = p.EnPassantX, y = p.EnPassantY;
  if (!on_board(x, y)) return "-";
  const int dir = p.SideToMove == kWhite ? 1 : -1;
  for (int fx : {x - 1, x + 1}) {
    if (fx < 1 || fx > 8) continue;
    if (!(p.live(fx, y) == SquareContent{p.SideToMove, kPawn})) continue;
    if (test_move_silent(p, line, fx, y, x, y + dir) == kMoveEnPassant)
      return square_name(x, y + dir);
  }
  return "-";
}

}  // namespace

std::string state_fen(Position& p, const LineContext& line) {
  std::string fen = fen_placement(p);
  fen += p.SideToMove == kBlack ? " b " : " w ";
  const std::size_t before = fen.size();
  if (castling_right(p, line, kWhite, 7)) fen += 'K';
  if (castling_right(p, line, kWhite, 3)) fen += 'Q';
  if (castling_right(p, line, kBlack, 7)) fen += 'k';
  if (castling_right(p, line, kBlack, 3)) fen += 'q';
  if (fen.size() == before) fen += '-';
  fen += ' ';
  fen += en_passant_field(p, line);
  int clock = 0;
  for (int ply = p.PlyCount; ply >= 1; --ply, ++clock)
    if (p.CapturedHistory[ply] >= 1 || p.MovedHistory[ply] == kPawn) break;
  // The root's side counts the first move: Black to move at the root is a
  // half-move into move 1.
  const i16 rootSide = line.rootSide == kBlack ? kBlack : kWhite;
  const int fullMove = 1 + (p.PlyCount + (rootSide == kBlack ? 1 : 0)) / 2;
  fen += ' ' + std::to_string(clock) + ' ' + std::to_string(fullMove);
  return fen;
}

std::string node_fen(GameRecord& r, int node, std::string* why) {
  if (!r.in_use(node)) {
    if (why) *why = "no node " + std::to_string(node);
    return {};
  }
  Position p;
  LineContext line;
  const WalkResult w = walk_to_node(r, node, p, line);
  if (!w.ok()) {
    if (why) *why = "the move of node " + std::to_string(w.stuck) + " cannot be played";
    return {};
  }
  return state_fen(p, line);
}

}  // namespace pawnkin
