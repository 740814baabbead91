/*
 * Judges a position after a move and supplies the candidate-move helpers behind that judgment.
 * Check comes from waqx_BJJ on the mover's side. Whether the other side can move comes from
 * has_legal_move: it copies the live board to layer 3, collects each piece's candidate squares
 * with jsqb_bd_cb, and stops at the first one test_move_silent accepts. en passant and castling
 * are then tried separately. The check and the ability to move together give the verdict.
 * outcome_after_move adds capture, repetition and fifty-move notices. Repetition compares position
 * keys collected up the record's parent links; the fifty-move rule reads the capture and
 * moved-piece histories.
 */
#include "rules/game_end.h"

#include <cstdlib>

#include "rules/attack.h"

namespace pawnkin {

namespace {

// Built once on first use, from a fresh position set up by baizi_ALL(p, 1) and turned into a key
// by jlbz_XX; it stands for the root when its key is empty.
const std::string& initial_key() {
  static const std::string key = [] {
    Position p;
    baizi_ALL(p, 1);
    return jlbz_XX(p);
  }();
  return key;
}

// Squares along one direction up to and including the first occupied one.
void mark_line(const Position& p, int x, int y, int dx, int dy, ReachMap& out) {
  // Blocking pieces are read from layer 3, the copy has_legal_move and jsqb_BD make.
  for (int tx = x + dx, ty = y + dy; on_board(tx, ty); tx += dx, ty += dy) {
    out.at(tx, ty) = 1;
    if (p.sq(3, tx, ty).piece != 0) break;
  }
}

}  // namespace

void jsqb_bd_cb(const Position& p, i16 colour, i16 piece, int x, int y, bool includeKing, i16 opp,
                ReachMap& out) {
  // Cleared first, so an off-board square or an unknown piece gives an empty map.
  out.clear();
  if (!on_board(x, y)) return;
  auto enemy = [&](int tx, int ty) {
    const SquareContent& s = p.sq(3, tx, ty);
    return s.piece != 0 && s.colour == opp;
  };
  switch (piece) {
    case kPawn: {
      const int dir = colour == kWhite ? 1 : -1;
      const int start = colour == kWhite ? 2 : 7;
      const int ahead = y + dir;
      // A pawn on the last rank in its direction has no square ahead and marks nothing.
      if (ahead < 1 || ahead > 8) break;
      // A push needs an empty square; diagonals are marked only when an enemy stands there, so en
      // passant never appears in this map.
      if (p.sq(3, x, ahead).piece == 0) out.at(x, ahead) = 1;
      if (x > 1 && enemy(x - 1, ahead)) out.at(x - 1, ahead) = 1;
      if (x < 8 && enemy(x + 1, ahead)) out.at(x + 1, ahead) = 1;
      // Only from rank 2 (White) or 7 (Black), so ahead + dir is rank 4 or 5 and stays on the
      // board.
      if (y == start && p.sq(3, x, ahead).piece == 0 && p.sq(3, x, ahead + dir).piece == 0)
        out.at(x, ahead + dir) = 1;
      break;
    }
    case kKnight:
      // Jumps near the edge land on margin squares of the map; the callers here read only squares
      // 1..8.
      for (const auto& j : kKnightJumps) out.at(x + j[0], y + j[1]) = 1;
      break;
    case kKing:
      if (!includeKing) break;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (dx || dy) out.at(x + dx, y + dy) = 1;
      break;
    case kRook:
      for (const auto& l : kLines) mark_line(p, x, y, l[0], l[1], out);
      break;
    case kBishop:
      for (const auto& l : kDiagonals) mark_line(p, x, y, l[0], l[1], out);
      break;
    case kQueen:
      for (const auto& l : kLines) mark_line(p, x, y, l[0], l[1], out);
      for (const auto& l : kDiagonals) mark_line(p, x, y, l[0], l[1], out);
      break;
    default:
      break;
  }
}

bool has_legal_move(Position& p, const LineContext& line, i16 side) {
  if (side != kWhite && side != kBlack) return false;
  const i16 savedSide = p.SideToMove;
  // Saved and restored around the scan, because the legality test judges castling and en passant
  // for the side to move.
  p.SideToMove = side;  // castling and en passant are judged for the side to move
  copy_board_layer(p, 1, 3);
  const i16 opp = opponent(side);
  const int home = side == kWhite ? 1 : 8;
  const int dir = side == kWhite ? 1 : -1;
  ReachMap candidates;
  bool found = false;
  auto legal = [&](int x1, int y1, int x2, int y2) {
    return test_move_silent(p, line, x1, y1, x2, y2) != kMoveIllegal;
  };
  for (int x = 1; x <= 8 && !found; ++x)
    for (int y = 1; y <= 8 && !found; ++y) {
      const SquareContent s = p.sq(3, x, y);
      if (s.colour != side || s.piece == 0) continue;
      jsqb_bd_cb(p, side, s.piece, x, y, true, opp, candidates);
      for (int tx = 1; tx <= 8 && !found; ++tx)
        for (int ty = 1; ty <= 8 && !found; ++ty) {
          if (!candidates.at(tx, ty)) continue;
          const SquareContent& t = p.live(tx, ty);
          // A square holding one of the side's own pieces is never tried.
          if (t.piece != 0 && t.colour == side) continue;
          found = legal(x, y, tx, ty);
        }
      if (found) break;
      // The two moves the candidate scan leaves out: en passant and castling.
      if (s.piece == kPawn && p.EnPassantX != 0 && p.EnPassantY == y &&
          std::abs(p.EnPassantX - x) == 1 && on_board(p.EnPassantX, y + dir) &&
          p.live(p.EnPassantX, y + dir).piece == 0)
        found = legal(x, y, p.EnPassantX, y + dir);
      // Castling is tried only for a king on file 5 of its home rank, towards each corner holding
      // its own rook, with targets 7 and 3.
      if (!found && s.piece == kKing && x == 5 && y == home) {
        for (int corner : {8, 1}) {
          const SquareContent& rook = p.live(corner, home);
          if (!found && rook.piece == kRook && rook.colour == side)
            found = legal(5, home, corner == 8 ? 7 : 3, home);
        }
      }
    }
  // Restored on every path through the scan, found or not.
  p.SideToMove = savedSide;
  return found;
}

Verdict judge_after_move(Position& p, const LineContext& line, i16 mover) {
  if (mover != kWhite && mover != kBlack) return Verdict::None;
  // Also leaves layer 2 and the attack map holding the mover's attacks; the opponent's moves are
  // then tested from layer 3.
  const bool check = waqx_BJJ(p, mover);
  const bool canMove = has_legal_move(p, line, opponent(mover));
  // Check with no reply is checkmate, no check and no move is stalemate, check with a move is
  // check, and otherwise nothing.
  if (check) return canMove ? Verdict::Check : Verdict::Checkmate;
  return canMove ? Verdict::None : Verdict::Stalemate;
}

const char* verdict_word(Verdict v) {
  switch (v) {
    case Verdict::Checkmate:
      return "checkmate";
    case Verdict::Stalemate:
      return "stalemate";
    case Verdict::Check:
      return "check";
    case Verdict::None:
      break;
  }
  return "none";
}

MoveOutcome outcome_after_move(Position& p, const LineContext& line, const GameRecord& r, int node,
                               i16 mover) {
  MoveOutcome out;
  if (mover != kWhite && mover != kBlack) return out;
  const Verdict v = judge_after_move(p, line, mover);
  out.check = v == Verdict::Check || v == Verdict::Checkmate;
  if (out.check) {
    out.announced.push_back(v == Verdict::Check ? Outcome::Check : Outcome::Mate);
  } else {
    const int ply = p.PlyCount;
    // A ply below kHistoryMin has no usable capture record and counts as a plain move.
    const bool capture = ply >= kHistoryMin && p.CapturedHistory[ply] >= 1;
    out.announced.push_back(capture ? Outcome::Capture : Outcome::Move);
    if (v == Verdict::Stalemate) out.announced.push_back(Outcome::Stalemate);
  }
  // Repetition and the fifty-move notice are appended after the check or move notice, whatever the
  // verdict.
  if (Cfjm_3Cpd(r, node)) out.announced.push_back(Outcome::Repetition);
  if (BCZ_50bpd(p, p.PlyCount)) out.announced.push_back(Outcome::FiftyMoves);
  return out;
}

bool waqx_wjsPD(Position& p, const LineContext& line, i16 mover) {
  return judge_after_move(p, line, mover) == Verdict::Checkmate;
}

bool waqx_wbbh(Position& p, const LineContext& line, i16 mover) {
  return judge_after_move(p, line, mover) == Verdict::Stalemate;
}

// Keys are in upward order: the given node first, then each parent through FF, ending at node 1.
std::vector<std::string> line_keys(const GameRecord& r, int node) {
  std::vector<std::string> keys;
  int n = node;
  // At most NodeCount + 1 nodes are visited, so a parent chain that loops still ends.
  for (int steps = 0; r.valid_slot(n) && steps <= r.NodeCount; ++steps) {
    const RecordNode& nd = r.node(n);
    if (n == 1) {
      // A root with an empty key stands for the standard starting position.
      keys.push_back(nd.QIP.empty() ? initial_key() : nd.QIP);
      break;
    }
    keys.push_back(nd.QIP);
    n = nd.FF;
  }
  return keys;
}

bool third_repetition(const std::vector<std::string>& keysUpward) {
  // An empty current key never counts as repeated.
  if (keysUpward.empty() || keysUpward[0].empty()) return false;
  int earlier = 0;
  // Only every second step up has the same side to move.
  for (std::size_t k = 2; k < keysUpward.size(); k += 2)
    if (keysUpward[k] == keysUpward[0] && ++earlier == 2) return true;
  return false;
}

bool Cfjm_3Cpd(const GameRecord& r, int node) {
  return third_repetition(line_keys(r, node));
}

bool BCZ_50bpd(const Position& p, int plyCount) {
  // Fewer plies than kFiftyMovePlies can never satisfy the rule.
  if (plyCount < kFiftyMovePlies) return false;
  // Checks exactly the last kFiftyMovePlies plies, ending at plyCount; a capture or a pawn move in
  // any of them resets the count.
  for (int ply = plyCount - kFiftyMovePlies + 1; ply <= plyCount; ++ply)
    if (p.CapturedHistory[ply] >= 1 || p.MovedHistory[ply] == kPawn) return false;
  return true;
}

// Marks each square that some piece of the side can legally reach and returns how many squares are
// marked.
int jsqb_BD(Position& p, const LineContext& line, i16 side, bool includeKing, ReachMap& out) {
  copy_board_layer(p, 1, 3);
  out.clear();
  ReachMap piece;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const SquareContent s = p.sq(3, x, y);
      if (s.colour != side || s.piece == 0) continue;
      jsqb_bd_cb(p, side, s.piece, x, y, includeKing, opponent(side), piece);
      for (int tx = 1; tx <= 8; ++tx)
        for (int ty = 1; ty <= 8; ++ty)
          if (piece.at(tx, ty) && test_move_silent(p, line, x, y, tx, ty) > 0) out.at(tx, ty) = 1;
    }
  int count = 0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const SquareContent& s = p.sq(3, x, y);
      // Squares the side occupies are cleared before counting, so a candidate that lands on one's
      // own piece is never counted.
      if (s.colour == side && s.piece != 0) out.at(x, y) = 0;
      count += out.at(x, y) ? 1 : 0;
    }
  return count;
}

// Whether any piece of the side other than its king can legally move to (x, y).
bool waqx_czjw_knxpd(Position& p, const LineContext& line, i16 side, int x, int y) {
  if (!on_board(x, y)) return false;
  for (int fx = 1; fx <= 8; ++fx)
    for (int fy = 1; fy <= 8; ++fy) {
      const SquareContent s = p.live(fx, fy);
      if (s.colour != side || s.piece == 0 || s.piece == kKing) continue;
      if (test_move_silent(p, line, fx, fy, x, y) >= 1) return true;
    }
  return false;
}

// Collects the attacker's pieces whose single-piece map marks the king's square, stopping at
// three. They are stored 1-based: the first is in out.sq[1].
int waqx_SSSjjj(Position& p, int kx, int ky, i16 kingSide, CheckerList& out) {
  const i16 attacker = opponent(kingSide);
  copy_board_layer(p, 1, 2);
  int found = 0;
  for (int x = 1; x <= 8 && found < 3; ++x)
    for (int y = 1; y <= 8 && found < 3; ++y) {
      const SquareContent s = p.live(x, y);
      if (s.colour != attacker || s.piece == 0) continue;
      // js_dbkzd clears and rebuilds the attack map for each piece, so the map ends holding the
      // last attacker scanned.
      js_dbkzd(p, s.colour, s.piece, x, y);
      if (on_board(kx, ky) && p.attack.at(kx, ky)) {
        ++found;
        out.sq[std::size_t(found)] = {i16(x), i16(y)};
      }
    }
  out.count = i16(found);
  return found;
}

// Candidate squares for the piece on (x, y), read from the live board only, with no king-safety
// test. They are capped at HintList::kMax and silently cut there.
HintList destination_hints(const Position& p, int x, int y) {
  HintList h;
  if (!on_board(x, y)) return h;
  const SquareContent me = p.live(x, y);
  if (me.piece == 0 || me.colour == 0) return h;
  const i16 opp = opponent(me.colour);
  auto add = [&](int tx, int ty) {
    if (h.HintCount < HintList::kMax) h.sq[std::size_t(h.HintCount++)] = {i16(tx), i16(ty)};
  };
  auto free_or_enemy = [&](int tx, int ty) {
    if (!on_board(tx, ty)) return false;
    const SquareContent& s = p.live(tx, ty);
    return s.piece == 0 || s.colour == opp;
  };
  auto walk = [&](const int(&dirs)[4][2]) {
    for (const auto& dv : dirs)
      for (int tx = x + dv[0], ty = y + dv[1]; on_board(tx, ty); tx += dv[0], ty += dv[1]) {
        if (free_or_enemy(tx, ty)) add(tx, ty);
        if (p.live(tx, ty).piece != 0) break;
      }
  };

  switch (me.piece) {
    case kPawn: {
      const int dir = me.colour == kWhite ? 1 : -1;
      const int ahead = y + dir;
      if (ahead < 1 || ahead > 8) break;
      for (int tx : {x - 1, x + 1})
        if (on_board(tx, ahead) && p.live(tx, ahead).piece != 0 && p.live(tx, ahead).colour == opp)
          add(tx, ahead);
      // En passant is offered only from rank 5 for White or 4 for Black, beside an enemy pawn
      // standing on the en-passant square; White on (4,5) with EnPassant (5,5) gets (5,6).
      const bool epRank = (me.colour == kWhite && y == 5) || (me.colour == kBlack && y == 4);
      if (epRank && on_board(p.EnPassantX, p.EnPassantY) && p.EnPassantY == y &&
          std::abs(p.EnPassantX - x) == 1 && p.live(p.EnPassantX, y) == SquareContent{opp, kPawn})
        add(p.EnPassantX, ahead);
      // A double step is offered only when the single step is free too.
      if (p.live(x, ahead).piece == 0) {
        add(x, ahead);
        const int start = me.colour == kWhite ? 2 : 7;
        if (y == start && p.live(x, ahead + dir).piece == 0) add(x, ahead + dir);
      }
      break;
    }
    case kKnight:
      for (const auto& j : kKnightJumps)
        if (free_or_enemy(x + j[0], y + j[1])) add(x + j[0], y + j[1]);
      break;
    case kKing: {
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if ((dx || dy) && free_or_enemy(x + dx, y + dy)) add(x + dx, y + dy);
      const int home = me.colour == kWhite ? 1 : 8;
      // Castling hints depend only on the king's home square, its own rook in the corner and the
      // empty squares between; the target is 7 or 3.
      if (x == 5 && y == home) {
        auto own_rook = [&](int rx) {
          return p.live(rx, home).piece == kRook && p.live(rx, home).colour == me.colour;
        };
        // A square counts as empty when it holds no colour, not when its piece field is zero.
        auto empty = [&](int ex) { return p.live(ex, home).colour == 0; };
        if (own_rook(8) && empty(6) && empty(7)) add(7, home);
        if (own_rook(1) && empty(2) && empty(3) && empty(4)) add(3, home);
      }
      break;
    }
    case kRook:
      walk(kLines);
      break;
    case kBishop:
      walk(kDiagonals);
      break;
    case kQueen:
      walk(kLines);
      walk(kDiagonals);
      break;
    default:
      break;
  }
  return h;
}

}  // namespace pawnkin
