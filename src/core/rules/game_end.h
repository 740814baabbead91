// Game end: what the move just played did (check, checkmate, stalemate,
// threefold repetition, the fifty-move rule), plus the destination hints shown
// when a piece is picked up.
//
// The decisions are free functions over a position and the record's line;
// GameEnd (rules/game_outcome.h) runs them on the main window's state and
// announces the outcome.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "rules/legality.h"
#include "rules/position.h"

namespace pawnkin {

// What a move led to, as it is announced.
enum class Outcome : i16 {
  Move = 0,
  Check = 1,
  Mate = 2,
  Stalemate = 3,
  Repetition = 4,
  FiftyMoves = 5,
  Capture = 6
};

// What the position is for the side to move after the other side's move.
enum class Verdict { None, Check, Checkmate, Stalemate };

// The announcement texts.
inline constexpr const char* kMateText = "恭喜大王，将死对方了！";
inline constexpr const char* kStalemateText = "对方的王被逼和了！";
inline constexpr const char* kRepetitionText = "3次重复局面，和谈成功了，大王！";
inline constexpr const char* kFiftyMovesText =
    "两国国王被授予国际象棋和平奖\r\n理由：交战50回合，没有杀对方一兵一将";

// Reach maps share the attack map's shape: flags for x, y = -2..11.
using ReachMap = AttackMap;

// The pieces giving check: entry 0 is the square on which the last move ended,
// entries 1..3 what waqx_SSSjjj finds.
struct CheckerList {
  std::array<std::array<i16, 2>, 7> sq{};
  i16 count = 0;
};

// Destination hints for a picked-up piece: up to 50 squares.
struct HintList {
  static constexpr int kMax = 50;
  std::array<std::array<i16, 2>, kMax> sq{};
  i16 HintCount = 0;
};

// ---- pure decisions ----

// Whether `side` has at least one legal move on layer 1: king steps, captures
// of a checker, interpositions, en passant and castling, all confirmed by
// test_move_silent. Uses layers 2 and 3 and the attack map as scratch.
bool has_legal_move(Position& p, const LineContext& line, i16 side);

// The verdict for the opponent of `mover` (the side that has just moved):
// Checkmate when it is in check and has no legal move, Check when in check,
// Stalemate when not in check and without a legal move, else None.
Verdict judge_after_move(Position& p, const LineContext& line, i16 mover);

// The verdict's word as the tool prints it: checkmate, stalemate, check, none.
const char* verdict_word(Verdict v);

// Everything to announce after a move by `mover` that led to `node` of `r`.
struct MoveOutcome {
  bool check = false;              // the mover gives check (or mate)
  std::vector<Outcome> announced;  // in the order they are announced
};

// The outcome of a move by `mover` (1 or 2; anything else gives nothing): Check
// or Mate, else Capture or Move followed by Stalemate when the other side cannot
// move; then Repetition when the node's position occurs for the third time on
// its line, and FiftyMoves under the fifty-move rule. One move can give several.
// Uses the scratch layers as judge_after_move does.
MoveOutcome outcome_after_move(Position& p, const LineContext& line, const GameRecord& r, int node,
                               i16 mover);

// waqx_wjsPD: whether the opponent of `mover` is in check and has no legal move.
bool waqx_wjsPD(Position& p, const LineContext& line, i16 mover);
// waqx_wbbh: whether the opponent of `mover` is not in check and has no legal move.
bool waqx_wbbh(Position& p, const LineContext& line, i16 mover);

// The position keys on the line of `node`, from the node up to the root: entry
// k is the key k steps above the node. An empty root key stands for the initial
// position. Stops safely at a bad parent or a loop.
std::vector<std::string> line_keys(const GameRecord& r, int node);

// Whether the first key (the node's) occurs for the third time on its line with
// the same side to move, i.e. twice more at an even number of steps above it.
// Empty keys never match.
bool third_repetition(const std::vector<std::string>& keysUpward);

// Cfjm_3Cpd: whether the node's position occurs for the third time on its line.
bool Cfjm_3Cpd(const GameRecord& r, int node);

// The fifty-move rule counts this many plies.
constexpr int kFiftyMovePlies = 100;

// BCZ_50bpd: whether the last 100 plies up to `plyCount` hold no capture and no
// pawn move (CapturedHistory, MovedHistory); false below 100 plies.
bool BCZ_50bpd(const Position& p, int plyCount);

// jsqb_bd_cb: mark one piece's candidate squares in `out` (cleared first),
// reading layer 3: pawn steps and captures of `opp`'s pieces, knight jumps,
// king steps when includeKing, the lines of rook, bishop and queen up to and
// including the first occupied square. En passant and castling are no candidates.
void jsqb_bd_cb(const Position& p, i16 colour, i16 piece, int x, int y, bool includeKing, i16 opp,
                ReachMap& out);

// jsqb_BD: copy layer 1 to layer 3 and mark in `out` every square that a piece
// of `side` (its king only when includeKing) can legally move to among its
// candidates; squares held by the side's own pieces are left unmarked. Returns
// the number of marked squares.
int jsqb_BD(Position& p, const LineContext& line, i16 side, bool includeKing, ReachMap& out);

// waqx_czjw_knxpd: whether some piece of `side` other than its king has a legal
// move to (x, y).
bool waqx_czjw_knxpd(Position& p, const LineContext& line, i16 side, int x, int y);

// waqx_SSSjjj: the number (at most 3) of pieces of the king's opponent that
// attack the king on (kx, ky), listed in `out` from entry 1 on.
int waqx_SSSjjj(Position& p, int kx, int ky, i16 kingSide, CheckerList& out);

// The destinations of the piece on (x, y) of layer 1 by the shape of its moves
// only (the mover's king is not tested; castling asks only for the rook and the
// empty squares between).
HintList destination_hints(const Position& p, int x, int y);

}  // namespace pawnkin
