#include "pgn/pgn_load.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <vector>

#include "pgn/fen.h"
#include "pgn/pgn_comment.h"
#include "shell/language.h"

namespace pawnkin {

const char* const kBadFenMessage = "这盘棋的FEN局面写得不对，不能打开。";
const char* const kTooLargeMessage = "这盘棋的棋步和变着太多（超过32000步），不能打开。";

std::string skipped_variations_message(int count) {
  return tr_args("这盘棋有%1个变着没有读入（一步棋最多20个变着，或变着的回合数不对）。",
                 {std::to_string(count)});
}

namespace {

// close[i] for a "(" token: the index of its ")" (or the end when it is never closed).
std::vector<std::size_t> matching_parentheses(const std::vector<PgnToken>& t) {
  std::vector<std::size_t> close(t.size(), t.size());
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == PgnTokenKind::VariationStart) {
      open.push_back(i);
    } else if (t[i].kind == PgnTokenKind::VariationEnd && !open.empty()) {
      close[open.back()] = i;
      open.pop_back();
    }
  }
  return close;
}

// The movetext starts at its first move-number marker outside variations;
// `comment` sees the comments before it. t.size() when there is none.
template <class F>
std::size_t first_move_number(const std::vector<PgnToken>& t, const std::vector<std::size_t>& close,
                              F comment) {
  std::size_t first = 0;
  for (; first < t.size(); ++first) {
    if (t[first].kind == PgnTokenKind::MoveNumber) break;
    if (t[first].kind == PgnTokenKind::Comment) comment(t[first].text);
    if (t[first].kind == PgnTokenKind::VariationStart) first = close[first];
  }
  return first;
}

// The game's ply before the move a move-number marker announces ("3." 4,
// "3..." 5).
std::int64_t ply_before(const PgnToken& number) {
  return (number.number - 1) * 2 + (number.black ? 1 : 0);
}

void initial_position(Position& p) {
  baizi_ALL(p, 1);
  p.SideToMove = kWhite;
  p.CastleFlags = {1, 1, 1, 1};
  p.EnPassantX = p.EnPassantY = 0;
}

// A line of play waiting to be read: tokens [first, last) that follow the node
// `after` of the line they were written in (`afterMove`: `after` is a move of
// that line, not the node the line started from).
struct LineJob {
  std::size_t first, last;
  int after;
  bool afterMove;
};

class MoveReader {
 public:
  MoveReader(GameRecord& rec, std::vector<PgnToken> tokens) : rec_(rec), t_(std::move(tokens)) {}

  PgnMovesRead run() {
    close_ = matching_parentheses(t_);
    const std::size_t first =
        first_move_number(t_, close_, [&](const std::string& text) { take_comment(1, text); });
    if (first >= t_.size()) return read_;
    base_ = ply_before(t_[first]);
    // Reading adds at most one node per move token, and stops at kMaxPgnNodes.
    std::size_t moves = 0;
    for (const PgnToken& t : t_) moves += t.kind == PgnTokenKind::Move ? 1 : 0;
    const std::size_t lastSlot = std::max<std::size_t>(
        std::size_t(rec_.NodeCount),
        std::min(std::size_t(rec_.NodeCount) + moves, std::size_t(kMaxPgnNodes)));
    rec_.slots.reserve(lastSlot + 1);
    variationsAt_.assign(lastSlot + 1, 0);
    pgn_read_line(first, t_.size(), 1);
    pgn_read_variations();
    return read_;
  }

 private:
  // A comment read with the moves belongs to the node it follows.
  void take_comment(int slot, const std::string& text) {
    RecordNode& n = rec_.node(slot);
    apply_pgn_comment(
        n, read_pgn_comment(text, slot > 1 ? std::string_view(n.MOV2) : std::string_view{}));
  }

  // The game's ply number of a node (the root's is base_).
  std::int64_t ply_of(int slot) const { return base_ + rec_.node(slot).Level - 1; }

  int add_node(int parent, const std::string& san) {
    const int slot = rec_.NodeCount + 1;
    rec_.NodeCount = i16(slot);
    // The slot array grows with the game (the vector doubles its room), so a
    // short game costs a few slots, not the 500 of an interactive record.
    const bool made = rec_.slots.size() <= std::size_t(slot);
    if (made) rec_.slots.resize(std::size_t(slot) + 1);
    if (rec_.NodeCapacity < slot) rec_.NodeCapacity = i16(slot);
    RecordNode& n = rec_.node(slot);
    // A slot made just now is empty already; only a reused one is cleared.
    if (!made) n = RecordNode{};
    n.FF = i16(parent);
    n.MOV2 = san;
    n.Level = i16(rec_.node(parent).Level + 1);
    const std::int64_t ply = ply_of(slot);
    n.Label = std::to_string(ply > 0 ? (ply + 1) / 2 : 0);
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, slot).ptr;
    std::string& zz = rec_.node(parent).ZZ;
    zz.append(digits, end);
    zz += ',';
    ++read_.moves;
    return slot;
  }

  // pgn_read_line: one line of play from tokens [first, last), its first move
  // below `parent`; the variations met are queued.
  void pgn_read_line(std::size_t first, std::size_t last, int parent) {
    int cur = parent;
    bool moved = false;
    for (std::size_t i = first; i < last && i < t_.size(); ++i) {
      const PgnToken& tok = t_[i];
      switch (tok.kind) {
        case PgnTokenKind::Move:
          if (rec_.NodeCount >= kMaxPgnNodes) {
            read_.tooLarge = true;
            return;
          }
          cur = add_node(cur, tok.text);
          moved = true;
          break;
        case PgnTokenKind::VariationStart:
          jobs_.push_back({i + 1, close_[i], cur, moved});
          i = close_[i];
          break;
        case PgnTokenKind::Comment:
          take_comment(cur, tok.text);
          break;
        case PgnTokenKind::Result:
          return;
        default:
          break;
      }
    }
  }

  // Where a variation branches off: at the node of the line it was written in
  // whose next move has the variation's first move number; without a number
  // that fits, it is an alternative to the move written before it. -1 when
  // its number lies beyond the end of that line (the variation is skipped).
  int start_node(const LineJob& job) const {
    std::size_t h = job.first;
    while (h < job.last && h < t_.size() && t_[h].kind == PgnTokenKind::Comment) ++h;
    const PgnToken* head = h < job.last && h < t_.size() ? &t_[h] : nullptr;
    if (head && head->kind == PgnTokenKind::MoveNumber) {
      const std::int64_t want = ply_before(*head);  // ply before its first move
      const std::int64_t have = ply_of(job.after);
      if (want >= base_ && want <= have) {
        int n = job.after;
        for (std::int64_t k = have; k > want && n > 1; --k) n = rec_.node(n).FF;
        return n;
      }
      if (want > have && job.afterMove) {
        // Numbered beyond the move before it: further along the same line,
        // which is the first child of each of its moves.
        int n = job.after;
        for (std::int64_t k = have; k < want; ++k) {
          const std::vector<int> kids = parse_child_list(rec_.node(n).ZZ);
          if (kids.empty()) return -1;
          n = kids.front();
        }
        return n;
      }
    }
    return job.afterMove ? rec_.node(job.after).FF : job.after;
  }

  // pgn_read_variations: the queued variations, in the order they were
  // written; variations inside them are queued behind and read later, so
  // every node's first child stays its main line.
  void pgn_read_variations() {
    while (!jobs_.empty() && !read_.tooLarge) {
      const LineJob job = jobs_.front();
      jobs_.pop_front();
      const int from = start_node(job);
      if (from < 1 || from > rec_.NodeCount || std::size_t(from) >= variationsAt_.size()) {
        ++read_.skippedVariations;
        continue;
      }
      if (variationsAt_[std::size_t(from)] >= kMaxVariationsAtNode) {
        ++read_.skippedVariations;
        continue;
      }
      ++variationsAt_[std::size_t(from)];
      pgn_read_line(job.first, job.last, from);
    }
  }

  GameRecord& rec_;
  std::vector<PgnToken> t_;
  std::vector<std::size_t> close_;
  std::deque<LineJob> jobs_;
  std::vector<std::uint8_t> variationsAt_;
  std::int64_t base_ = 0;
  PgnMovesRead read_;
};

}  // namespace

PgnMovesRead pgn_load_moves(GameRecord& rec, std::string_view text, bool asIs, bool comments) {
  if (rec.NodeCount < 1 || rec.slots.size() < 2) return {};
  if (rec.node(1).Level < 1) rec.node(1).Level = 1;
  const std::string_view movetext = asIs ? text : text.substr(pgn_movetext_start(text));
  bool unclosed = false;
  std::vector<PgnToken> tokens = pgn_tokenize(movetext, &unclosed, comments);
  PgnMovesRead r = MoveReader(rec, std::move(tokens)).run();
  r.unclosedComment = unclosed;
  return r;
}

PgnGame pgn_load_game(std::string gameText, bool comments) {
  PgnGame g;
  std::size_t movetext = 0;
  g.tags = pgn_read_tags(gameText, &movetext);
  if (auto why = pgn_refusal(g.tags)) {
    g.message = *why;
    return g;
  }
  GameRecord& rec = g.record;
  Position& p = g.start;
  RecordNode& root = rec.node(1);
  const bool setUp = g.tags.SetUp == "1";
  if (!setUp && g.tags.FEN.empty()) {
    initial_position(p);
    root.FF = kWhite;
    root.MOV = "00";
    root.MOV2 = "1111";
  } else {
    RootState rs;
    cls_BDsj(p, 1);
    if (!load_fen(p, g.tags.FEN, &rs)) {
      g.message = kBadFenMessage;
      return g;
    }
    // A position the set-up would refuse (no king, sixteen kings) is refused
    // here too, with the set-up's reasons.
    if (const std::string why = fen_setup_refusal(p); !why.empty()) {
      g.message = kBadFenMessage + why;
      return g;
    }
    root.FF = rs.FF;
    root.MOV = rs.MOV;
    root.MOV2 = rs.MOV2;
  }
  root.QIP = jlbz_XX(p);
  root.Level = 1;
  rec.node(0).MOV2 = "PGN";
  rec.node(0).QIP = std::move(gameText);
  rec.NodeCount = 1;
  rec.CurrentNode = 1;
  // The moves are read from the kept text (tokenised before the record grows).
  g.read = pgn_load_moves(rec, std::string_view(rec.node(0).QIP).substr(movetext), true, comments);
  if (g.read.tooLarge) {
    g.message = kTooLargeMessage;
    g.record = GameRecord{2};
    return g;
  }
  g.ok = true;
  return g;
}

PgnMainLine pgn_main_line(std::string_view gameText, std::size_t enough) {
  PgnMainLine m;
  std::size_t movetext = 0;
  m.tags = pgn_read_tags(gameText, &movetext);
  if (pgn_refusal(m.tags) || m.tags.SetUp == "1" || !m.tags.FEN.empty()) return m;
  initial_position(m.start);
  PgnTokenTail tail;
  // Reading the record stops at kMaxPgnNodes nodes, the root included.
  const std::size_t tooMany = std::size_t(kMaxPgnNodes) - 1;
  std::vector<PgnToken> t = pgn_tokenize_main(gameText.substr(movetext), enough, tooMany, tail);
  m.allMoves = tail.moves;
  m.variations = tail.variation;
  m.cut = tail.cut;
  for (const PgnToken& tok : t) {
    m.allMoves += tok.kind == PgnTokenKind::Move ? 1 : 0;
    m.variations = m.variations || tok.kind == PgnTokenKind::VariationStart;
  }
  if (m.allMoves >= tooMany) return m;
  const std::vector<std::size_t> close = matching_parentheses(t);
  // As pgn_read_line reads the line below the root. Below the line's last
  // move (start_node) can hang only a variation written after one of its
  // moves whose first move number names the ply after the last move, or any
  // variation when the line has no move: a variation inside a variation
  // starts on its own line or above where that one starts.
  const std::size_t first = first_move_number(t, close, [](const std::string&) {});
  const std::int64_t base = first < t.size() ? ply_before(t[first]) : 0;
  std::vector<std::int64_t> numbered;  // the ply before each such variation's first move
  for (std::size_t i = first; i < t.size(); ++i) {
    if (t[i].kind == PgnTokenKind::Result) break;
    if (t[i].kind == PgnTokenKind::Move) m.moves.push_back(std::move(t[i].text));
    if (t[i].kind == PgnTokenKind::VariationStart) {
      std::size_t h = i + 1;
      while (h < close[i] && t[h].kind == PgnTokenKind::Comment) ++h;
      if (!m.moves.empty() && h < close[i] && t[h].kind == PgnTokenKind::MoveNumber)
        numbered.push_back(ply_before(t[h]));
      i = close[i];
    }
  }
  // A line cut short may go on with its own moves: nothing is told past them.
  const std::int64_t last = base + std::int64_t(m.moves.size());
  m.continued =
      !m.cut && m.variations &&
      (m.moves.empty() || std::find(numbered.begin(), numbered.end(), last) != numbered.end());
  m.ok = true;
  return m;
}

}  // namespace pawnkin
