#include "pgn/pgn_export.h"

#include "pgn/fen_state.h"
#include "pgn/pgn_comment.h"
#include "pgn/pgn_resolve.h"
#include "record/line_walk.h"
#include "record/record_file.h"
#include "rules/attack.h"
#include "rules/game_end.h"
#include "shell/safe_file.h"

namespace pawnkin {

namespace {

char piece_letter(i16 piece) {
  switch (piece) {
    case kKing:
      return 'K';
    case kQueen:
      return 'Q';
    case kRook:
      return 'R';
    case kKnight:
      return 'N';
    case kBishop:
      return 'B';
    default:
      return 0;
  }
}

// A tag value with PGN's escapes.
std::string tag_value(const std::string& v) {
  std::string out;
  for (char c : v) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n' || c == '\r') c = ' ';
    out += c;
  }
  return out;
}

// Movetext written token by token, broken into lines of at most 79
// characters where a token allows it (a long comment keeps its own line).
class MoveWriter {
 public:
  void token(const std::string& t) {
    if (!line_.empty() && line_.size() + 1 + t.size() > 79) flush();
    if (!line_.empty()) line_ += ' ';
    line_ += t;
  }
  void flush() {
    if (line_.empty()) return;
    out_ += line_;
    out_ += '\n';
    line_.clear();
  }
  std::string& out() { return out_; }

 private:
  std::string out_, line_;
};

// One line of play being written: the node whose children come next, the
// position and line after it, and the variations still to write at its last
// move (each from `before`, the position that move was played from).
struct Frame {
  int node;
  Position pos;
  LineContext line;
  int plies;
  bool variation;
  std::vector<int> alternatives;
  std::size_t nextAlternative = 0;
  Position before;
  LineContext beforeLine;
};

class GameWriter {
 public:
  GameWriter(const GameRecord& r, PgnExport& result) : r_(r), result_(result) {}

  void run(const Position& start, i16 rootSide) {
    rootSide_ = rootSide;
    LineContext line;
    line.rootSide = rootSide;
    write_comment(1, {});
    std::vector<Frame> stack;
    stack.push_back(Frame{1, start, line, 0, false, {}, 0, {}, {}});
    while (!stack.empty()) {
      const std::size_t top = stack.size() - 1;
      if (stack[top].nextAlternative < stack[top].alternatives.size()) {
        const int alt = stack[top].alternatives[stack[top].nextAlternative++];
        Frame f{alt, stack[top].before, stack[top].beforeLine, stack[top].plies, true, {}, 0, {},
                {}};
        w_.token("(");
        needNumber_ = true;
        write_move(f, alt);
        stack.push_back(std::move(f));
        continue;
      }
      if (!step(stack[top])) {
        if (stack[top].variation) {
          w_.token(")");
          needNumber_ = true;
        }
        stack.pop_back();
      }
    }
    w_.token("*");
    w_.flush();
  }

  std::string& text() { return w_.out(); }

 private:
  // The children of `node` that are moves, the references among them written
  // as comments and left out of the tree's lines.
  std::vector<int> move_children(int node) {
    std::vector<int> moves;
    for (int c : children_of(r_, node)) {
      if (!r_.in_use(c)) continue;
      if (classify_move(r_.node(c).MOV) == MoveKind::Reference) {
        references_.push_back(c);
        continue;
      }
      moves.push_back(c);
    }
    return moves;
  }

  // Plays the first child of the frame's node and writes it; the others wait
  // as variations. Children whose move cannot be played here are left out
  // with their subtrees. False when the line has ended.
  bool step(Frame& f) {
    std::vector<int> kids;
    for (int c : move_children(f.node)) {
      if (playable(f.pos, f.line, c))
        kids.push_back(c);
      else
        result_.leftOut += subtree_size(c);
    }
    flush_references();
    if (kids.empty()) return false;
    f.before = f.pos;
    f.beforeLine = f.line;
    f.alternatives.assign(kids.begin() + 1, kids.end());
    f.nextAlternative = 0;
    ++f.plies;
    write_move(f, kids.front());
    return true;
  }

  bool playable(Position& p, const LineContext& line, int node) {
    const std::string mov = resolve_child_move(p, line, r_.node(node));
    return !mov.empty() && !move_san(p, line, mov).empty();
  }

  // Writes `node`'s move (playable from the frame's position) and plays it;
  // the frame then stands at `node`.
  void write_move(Frame& f, int node) {
    const RecordNode& n = r_.node(node);
    const std::string mov = resolve_child_move(f.pos, f.line, n);
    const std::string san = move_san(f.pos, f.line, mov);
    play_move_text(f.pos, f.line, mov);
    f.line.moves.push_back(mov);
    const int ply = (rootSide_ == kBlack ? 1 : 0) + f.plies - 1;
    if (ply % 2 == 0)
      w_.token(std::to_string(ply / 2 + 1) + ".");
    else if (needNumber_)
      w_.token(std::to_string(ply / 2 + 1) + "...");
    needNumber_ = false;
    w_.token(san);
    f.node = node;
    const MoveKind kind = classify_move(mov);
    std::string arrow;
    if (kind == MoveKind::Ordinary || kind == MoveKind::Promotion) {
      const MoveSquares s = move_squares(mov);
      arrow = "[%cal R" + square_name(s.x1, s.y1) + square_name(s.x2, s.y2) + "]";
    }
    write_comment(node, arrow);
  }

  // The node's comment: its name, its comment as plain text, its marks and
  // `extra` commands; nothing when all are empty.
  void write_comment(int node, const std::string& extra) {
    const RecordNode& n = r_.node(node);
    std::string text = n.MC;
    const std::string sm = comment_plain_text(n.SM);
    if (!sm.empty()) text += (text.empty() ? "" : " ") + sm;
    std::string commands = marks_command(n.BJ) + extra;
    if (!commands.empty()) text += (text.empty() ? "" : " ") + commands;
    if (text.empty()) return;
    comment(text);
  }

  void comment(std::string text) {
    // A comment ends at the first "}"; one inside the text is written full-width.
    for (std::size_t at = text.find('}'); at != std::string::npos; at = text.find('}', at))
      text.replace(at, 1, "｝");
    w_.token("{" + text + "}");
    needNumber_ = true;
  }

  void flush_references() {
    for (int ref : references_) {
      const RecordNode& n = r_.node(ref);
      const int target = reference_target(n.MOV);
      result_.leftOut += subtree_size(ref) - 1;
      if (target == ref) {
        comment("局面设置 " + n.QIP);
        continue;
      }
      const std::string name = r_.in_use(target) && !r_.node(target).MC.empty()
                                   ? r_.node(target).MC
                                   : std::to_string(target);
      comment("参见 " + name);
    }
    references_.clear();
  }

  int subtree_size(int node) const {
    int count = 0;
    std::vector<int> todo{node};
    while (!todo.empty() && count <= r_.NodeCount) {
      const int n = todo.back();
      todo.pop_back();
      ++count;
      for (int c : children_of(r_, n))
        if (r_.in_use(c)) todo.push_back(c);
    }
    return count;
  }

  const GameRecord& r_;
  PgnExport& result_;
  MoveWriter w_;
  i16 rootSide_ = kWhite;
  bool needNumber_ = true;
  std::vector<int> references_;
};

}  // namespace

std::string move_san(Position& p, const LineContext& line, const std::string& mov) {
  const MoveKind kind = classify_move(mov);
  if (kind == MoveKind::Pass) return "--";
  if (kind != MoveKind::Ordinary && kind != MoveKind::Promotion) return {};
  const MoveSquares m = move_squares(mov);
  if (!on_board(m.x1, m.y1) || !on_board(m.x2, m.y2)) return {};
  const SquareContent from = p.live(m.x1, m.y1);
  if (from.piece == kNoPiece || from.colour != p.SideToMove) return {};
  const i16 code = test_move_silent(p, line, m.x1, m.y1, m.x2, m.y2);
  if (code == kMoveIllegal) return {};
  const bool capture = p.live(m.x2, m.y2).piece != kNoPiece || code == kMoveEnPassant;
  std::string san;
  if (code == kMoveCastling) {
    san = m.x2 > m.x1 ? "O-O" : "O-O-O";
  } else if (from.piece == kPawn) {
    if (capture) san = {file_char(m.x1), 'x'};
    san += square_name(m.x2, m.y2);
    if (code == kMovePromotion) {
      i16 promo = kQueen;
      if (kind == MoveKind::Promotion && mov[4] >= '0' + kQueen && mov[4] <= '0' + kBishop)
        promo = i16(mov[4] - '0');
      san += '=';
      san += piece_letter(promo);
    }
  } else {
    san = piece_letter(from.piece);
    // Another piece of the same kind that could go there asks for its file,
    // its rank, or both.
    bool other = false, sameFile = false, sameRank = false;
    for (int x = 1; x <= 8; ++x)
      for (int y = 1; y <= 8; ++y) {
        if ((x == m.x1 && y == m.y1) || !(p.live(x, y) == from)) continue;
        if (test_move_silent(p, line, x, y, m.x2, m.y2) == kMoveIllegal) continue;
        other = true;
        sameFile = sameFile || x == m.x1;
        sameRank = sameRank || y == m.y1;
      }
    if (other && (!sameFile || sameRank)) san += file_char(m.x1);
    if (other && sameFile) san += rank_char(m.y1);
    if (capture) san += 'x';
    san += square_name(m.x2, m.y2);
  }
  // Check and mate, found on a copy with the move played.
  Position after = p;
  if (play_move_text(after, line, mov)) {
    LineContext next = line;
    next.moves.push_back(mov);
    if (waqx_wjsPD(after, next, from.colour))
      san += '#';
    else if (waqx_BJJ(after, from.colour))
      san += '+';
  }
  return san;
}

PgnExport export_pgn_game(const GameRecord& r, const std::string& title) {
  PgnExport result;
  if (r.NodeCount < 1) return result;
  Position start;
  reset_to_root(r, start);
  const i16 side = root_side(r);
  Position initial;
  baizi_ALL(initial, 1);
  const RecordNode& root = r.node(1);
  const bool setUp = jlbz_XX(start) != jlbz_XX(initial) || side != kWhite ||
                     (!root.MOV.empty() && root.MOV != "00") ||
                     (!root.MOV2.empty() && root.MOV2 != "1111");
  std::string& t = result.text;
  t += "[Event \"" + tag_value(title.empty() ? "?" : title) + "\"]\n";
  t += "[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"?\"]\n[Black \"?\"]\n[Result "
       "\"*\"]\n";
  if (setUp) t += "[SetUp \"1\"]\n[FEN \"" + state_fen(start, LineContext{{}, side}) + "\"]\n";
  t += '\n';
  GameWriter w(r, result);
  w.run(start, side);
  t += w.text();
  t += '\n';
  return result;
}

bool write_text_file(const std::string& path, const std::string& text, std::string* error) {
  return write_file_safely(path, text, error);
}

PgnFileExport export_record_pgn_file(const GameRecord& r, const std::string& title,
                                     const std::string& path) {
  PgnFileExport out;
  const PgnExport pgn = export_pgn_game(r, title);
  out.games = 1;
  out.leftOut = pgn.leftOut;
  out.ok = write_text_file(path, pgn.text, &out.error);
  return out;
}

}  // namespace pawnkin
