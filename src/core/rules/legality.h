// Move legality on the live board: the shape of each piece's move, blocked
// paths, pawns' special moves, castling and the king-safety test, with the
// reason for every refusal. Nothing here talks to the user; Rules does.
#pragma once

#include <string>
#include <vector>

#include "rules/position.h"

namespace pawnkin {

// Why a move was refused. Silent refusals (no piece, no move) show nothing.
enum class Refusal {
  None,
  Silent,
  PawnCaptureShape,
  PawnBackward,
  PawnSideways,
  PawnTooFar,
  PawnJump,
  RookShape,
  RookJump,
  KnightShape,
  BishopShape,
  BishopJump,
  QueenShape,
  QueenLineJump,
  QueenDiagonalJump,
  KingShape,
  Castling,
  KingExposed,
  KingIntoCheck
};

// Move result codes. They are numbers the record and the move entry compare
// with stored kinds, so they stay plain i16 values with names.
enum MoveCode : i16 {
  kMoveIllegal = 0,
  kMoveOrdinary = 1,
  kMovePromotion = 2,
  kMoveEnPassant = 3,
  kMoveCastling = 4
};

// Castling results of check_castling.
enum CastleResult : i16 {
  kCastleAllowed = 0,
  kCastleHistory = -1,
  kCastleAttacked = -2,
  kCastleBlocked = -3,
  kCastleNoRook = -4,
  kCastleFlags = -5
};

struct MoveVerdict {
  i16 code = 0;  // a MoveCode
  Refusal reason = Refusal::None;
  i16 castleResult = 0;       // a CastleResult, when castling was tried
  i16 castleBlockReason = 0;  // 1 king moved, 2 rook moved (castleResult -1)
};

// The record's move texts from the root to the current node, and the root's
// side to move: what the castling history test reads.
struct LineContext {
  std::vector<std::string> moves;
  i16 rootSide = 1;
};

// The whole legality test of one move on layer 1 (from (x1, y1) to (x2, y2)):
// the result code and, when it is 0, why. Castling's test changes layer 2 and
// the attack map; CastleBlockReason changes too; layer 1 is left as it was.
MoveVerdict judge_move(Position& p, const LineContext& line, int x1, int y1, int x2, int y2);

// The message-free legality test: the same rules in the same order, the result
// code 0..4 only.
i16 test_move_silent(Position& p, const LineContext& line, int x1, int y1, int x2, int y2);

// test_move_silent from (x1, y1) to every square that does not hold a piece of
// the side to move; codes[x2][y2] receives each result (0 for the squares left
// out). Returns how many moves are legal. Move listing and perft use it.
int test_moves_from(Position& p, const LineContext& line, int x1, int y1, i16 (&codes)[9][9]);

// The castling conditions for the king on (x1, y1) going to x2 = 3 or 7:
// 0 allowed, or one of the negative reasons above.
i16 check_castling(Position& p, const LineContext& line, int x1, int y1, int x2, int y2);

// Whether the record's line shows that the side to move's king (reason 1) or
// the rook on the x2 side (reason 2) has moved: -1 and CastleBlockReason set,
// else 0 and CastleBlockReason 0.
i16 castle_history_check(Position& p, const LineContext& line, int x2);

// The child-friendly text shown for a refusal; for Refusal::Castling the whole
// castling explanation built from the castling result and block reason.
std::string refusal_text(Refusal r, i16 castleResult = 0, i16 castleBlockReason = 0);

// Whether the refusal is also spoken aloud.
bool refusal_spoken(Refusal r);

}  // namespace pawnkin
