/*
 * Turns the SAN held in PGN nodes into move texts and positions by replaying them on a Position.
 * play_child_move is the shared step: it resolves and plays a node's SAN in one pass, and falls
 * back to resolve_child_move then play_move_text for nodes with a stored MOV, an empty MOV2, a
 * null move or SAN with "+"/"#". resolve_game walks the record depth first from its root. It keeps
 * in a LineContext the moves of the line being played, and it saves the board at each node with
 * several children so that every sibling starts from the same position.
 */
#include "pgn/pgn_resolve.h"

#include <memory>
#include <vector>

#include "pgn/san.h"
#include "rules/apply.h"

namespace pawnkin {

namespace {

bool is_null_move(const std::string& san) {
  return san == "--";
}

// A move text is four digits 1..8 (from file, from rank, to file, to rank) with an optional fifth
// character checked by play_move_text; "5254" gives v = {5,2,5,4}.
bool read_move_text(const std::string& mov, int v[4]) {
  if (mov.size() != 4 && mov.size() != 5) return false;
  for (int k = 0; k < 4; ++k) {
    if (mov[std::size_t(k)] < '1' || mov[std::size_t(k)] > '8') return false;
    v[k] = mov[std::size_t(k)] - '0';
  }
  return true;
}

void play_pass(Position& p) {
  apply_pass(p);
  switch_side(p);
}

}  // namespace

// Files are scanned outer and ranks inner, so a1 comes before a2 and b1; "" when no square is
// empty.
std::string pass_move_text(const Position& p) {
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (p.live(x, y).piece == 0) return square_text(x, y) + square_text(x, y);
  return "";
}

std::string resolve_child_move(Position& p, const LineContext& line, const RecordNode& child) {
  if (!child.MOV.empty()) return child.MOV;
  if (child.MOV2.empty()) return "";
  if (is_null_move(child.MOV2)) return pass_move_text(p);
  return san_to_move(p, line, strip_san_marks(child.MOV2));
}

bool play_move_text(Position& p, const LineContext& line, const std::string& mov) {
  int v[4];
  if (!read_move_text(mov, v)) return false;
  // Equal from and to squares mean a Pass, accepted only as four digits on an empty square, the
  // form pass_move_text writes.
  if (v[0] == v[2] && v[1] == v[3]) {
    if (mov.size() != 4 || p.live(v[0], v[1]).piece != 0) return false;
    play_pass(p);
    return true;
  }
  const i16 kind = test_move_silent(p, line, v[0], v[1], v[2], v[3]);
  if (kind == kMoveIllegal) return false;
  i16 promo = kQueen;
  // A fifth character is allowed only on a promotion and must be '2'..'5'; without one a promotion
  // becomes kQueen.
  if (mov.size() == 5) {
    if (kind != kMovePromotion || mov[4] < '2' || mov[4] > '5') return false;
    promo = i16(mov[4] - '0');
  }
  apply_move(p, v[0], v[1], v[2], v[3], kind, promo);
  switch_side(p);
  return true;
}

bool play_child_move(Position& p, const LineContext& line, const RecordNode& child,
                     std::string& mov) {
  mov.clear();
  // A SAN still carrying "+" or "#" (records stored by other programs) takes
  // the way that removes them.
  if (!child.MOV.empty() || child.MOV2.empty() || is_null_move(child.MOV2) ||
      child.MOV2.find_first_of("+#") != std::string::npos) {
    mov = resolve_child_move(p, line, child);
    if (!mov.empty() && play_move_text(p, line, mov)) return true;
    mov.clear();
    return false;
  }
  // The SAN is resolved and played in one go: its legality test gave the kind.
  const SanMove m = san_resolve(p, line, child.MOV2);
  if (m.kind == kMoveIllegal) return false;
  // A promotion piece written on a move that is not a promotion refuses the move instead of
  // dropping the piece.
  if (m.promo != 0 && m.kind != kMovePromotion) return false;
  apply_move(p, m.x1, m.y1, m.x2, m.y2, m.kind, m.promo != 0 ? m.promo : i16(kQueen));
  switch_side(p);
  mov = san_move_text(m);
  return true;
}

bool root_position(const GameRecord& rec, Position& p) {
  if (rec.NodeCount < 1 || rec.slots.size() < 2) return false;
  const RecordNode& root = rec.node(1);
  if (root.QIP.empty()) return false;
  p = Position{};
  apply_position_key(p, root.QIP);
  set_root_state(p, root.FF, root.MOV, root.MOV2);
  return true;
}

ResolveStats resolve_game(GameRecord& rec) {
  ResolveStats st;
  Position cur;
  if (!root_position(rec, cur)) return st;
  LineContext line;
  line.rootSide = rec.node(1).FF == kBlack ? kBlack : kWhite;

  // Indexed by slot. children() leaves out invalid slots, the root and nodes already seen, so a
  // slot listed twice or a list leading back up is never replayed.
  std::vector<char> seen(std::size_t(rec.NodeCount) + 1, 0);
  auto children = [&](int slot) {
    std::vector<int> out;
    for (int c : parse_child_list(rec.node(slot).ZZ))
      if (rec.valid_slot(c) && c != 1 && !seen[std::size_t(c)]) out.push_back(c);
    return out;
  };
  // Nodes below one that cannot be played: counted, left as they are.
  auto skip_subtree = [&](int slot) {
    std::vector<int> todo{slot};
    seen[std::size_t(slot)] = 1;
    while (!todo.empty()) {
      const int n = todo.back();
      todo.pop_back();
      for (int c : children(n)) {
        seen[std::size_t(c)] = 1;
        ++st.unreached;
        todo.push_back(c);
      }
    }
  };

  struct Frame {
    std::vector<int> kids;
    std::size_t next = 0;
    std::unique_ptr<Position>
        saved;  // the position at this node, kept when it has several children
  };
  std::vector<Frame> stack;
  seen[1] = 1;
  stack.push_back(Frame{children(1), 0, nullptr});
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next >= f.kids.size()) {
      stack.pop_back();
      // Leaving a node's frame drops that node's move from the line. The root's frame has no move,
      // and the stack is empty when it is popped.
      if (!line.moves.empty() && !stack.empty()) line.moves.pop_back();
      continue;
    }
    const int child = f.kids[f.next++];
    // Nodes marked by skip_subtree or reached through another list are passed over.
    if (seen[std::size_t(child)]) continue;
    // With one child the board just goes on. With several, the first child saves the board and
    // each later child restores it, because playing and descending into an earlier sibling changed
    // cur.
    if (f.kids.size() > 1) {
      if (!f.saved)
        f.saved = std::make_unique<Position>(cur);
      else
        cur = *f.saved;
    }
    RecordNode& node = rec.node(child);
    std::string mov;
    // An unplayable child counts as unresolved, and each node below it counts as unreached.
    if (!play_child_move(cur, line, node, mov)) {
      ++st.unresolved;
      skip_subtree(child);
      continue;
    }
    seen[std::size_t(child)] = 1;
    node.MOV = mov;
    node.QIP = jlbz_XX(cur);
    ++st.resolved;
    line.moves.push_back(mov);
    stack.push_back(Frame{children(child), 0, nullptr});
  }
  return st;
}

}  // namespace pawnkin
