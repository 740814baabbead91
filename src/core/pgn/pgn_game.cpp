#include "pgn/pgn_game.h"

#include <algorithm>
#include <cstring>

#include "rules/position.h"

namespace pawnkin {

const char* const kChess960Message =
    "这盘棋是Chess960（菲舍尔任意制象棋），开局摆法和王车易位都和标准国际象棋不同，本程序不能打开它"
    "。";
const char* const kVariantMessage = "这盘棋不是标准国际象棋，而是一种变体象棋，本程序不能打开它。";

namespace {

bool is_space(char c) {
  return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A table of the bytes for which `in(c)` holds, for tests run on every byte.
struct ByteSet {
  bool has[256] = {};
  template <class F>
  constexpr explicit ByteSet(F in) {
    for (int c = 0; c < 256; ++c) has[c] = in(char(c));
  }
  bool operator()(char c) const { return has[static_cast<unsigned char>(c)]; }
};
// What ends a word besides a space: the start of something else.
constexpr ByteSet kWordEnd([](char c) {
  return std::string_view("{}()[];$").find(c) != std::string_view::npos;
});
// What a plain SAN is written with.
constexpr ByteSet kSanLetter([](char c) {
  return std::string_view("abcdefgh12345678KQRBNx").find(c) != std::string_view::npos;
});

bool is_name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(c) || c == '_';
}

// Steps over the space or line break at i (noting that a line starts); false
// for any other character.
bool skip_blank(std::string_view s, std::size_t& i, bool& lineStart) {
  if (s[i] == '\n') {
    lineStart = true;
  } else if (!is_space(s[i])) {
    return false;
  }
  ++i;
  return true;
}

std::size_t line_end(std::string_view s, std::size_t i) {
  const std::size_t e = s.find('\n', i);
  return e == std::string_view::npos ? s.size() : e;
}

// A tag at s[i] ("[Name "value"]"): calls fn(name, value) and returns the
// position after it, or npos when s[i] starts no tag. A tag that is not closed
// on its line ends with its line.
template <class Fn>
std::size_t read_tag(std::string_view s, std::size_t i, Fn&& fn) {
  if (i >= s.size() || s[i] != '[') return std::string_view::npos;
  const std::size_t end = line_end(s, i);
  std::size_t p = i + 1;
  while (p < end && is_name_char(s[p])) ++p;
  if (p == i + 1 || p >= end || (s[p] != ' ' && s[p] != '\t')) return std::string_view::npos;
  const std::string_view name = s.substr(i + 1, p - i - 1);
  while (p < end && (s[p] == ' ' || s[p] == '\t')) ++p;
  if (p >= end || s[p] != '"') return std::string_view::npos;
  ++p;
  std::string value;
  const std::size_t plain = p;  // the value up to its first escape goes in whole
  while (p < end && s[p] != '"' && s[p] != '\\') ++p;
  value.assign(s.substr(plain, p - plain));
  while (p < end && s[p] != '"') {
    if (s[p] == '\\' && p + 1 < end && (s[p + 1] == '"' || s[p + 1] == '\\')) ++p;
    value += s[p++];
  }
  if (p < end) ++p;  // the closing quote
  while (p < end && s[p] != ']') ++p;
  fn(name, value);
  return p < end ? p + 1 : end;
}

// Walks the tag section, calling fn for every tag; returns where the movetext begins.
template <class Fn>
std::size_t walk_tags(std::string_view s, Fn&& fn) {
  std::size_t i = 0;
  std::size_t after = 0;  // just after the last tag
  bool lineStart = true;
  while (i < s.size()) {
    if (skip_blank(s, i, lineStart)) continue;
    const char c = s[i];
    if (s.compare(i, 3, "\xEF\xBB\xBF") == 0) {
      i += 3;
      continue;
    }
    if (c == '%' && lineStart) {
      i = line_end(s, i);
      continue;
    }
    if (c == '{') {
      // A comment counts with the tags only when more tags follow it.
      const std::size_t close = s.find('}', i);
      if (close == std::string_view::npos) break;
      std::size_t j = close + 1;
      while (j < s.size() && is_space(s[j])) ++j;
      if (j < s.size() && s[j] == '[') {
        i = j;
        lineStart = false;
        continue;
      }
      break;
    }
    const std::size_t next = read_tag(s, i, fn);
    if (next == std::string_view::npos) break;
    i = after = next;
    lineStart = false;
  }
  return after;
}

constexpr std::string_view kFigurines[] = {"\u2654", "\u2655", "\u2656", "\u2657",
                                           "\u2658", "\u2659", "\u265A", "\u265B",
                                           "\u265C", "\u265D", "\u265E", "\u265F"};
constexpr char kFigurineLetters[] = "KQRBNPKQRBNP";

std::string castling_form(const std::string& s) {
  // O-O, 0-0, o-o, with or without the dashes, two or three letters.
  std::string letters;
  for (char c : s) {
    if (c == 'O' || c == '0' || c == 'o')
      letters += 'O';
    else if (c != '-')
      return "";
  }
  if (letters == "OO" || letters == "OOO") {
    // "OO"/"OOO" without dashes must be letters O (zeros would be a number).
    if (s.find('-') == std::string::npos && s.find_first_of("0o") != std::string::npos) return "";
    return letters;
  }
  return "";
}

bool is_result_word(std::string_view w) {
  return w == "1-0" || w == "0-1" || w == "1/2-1/2" || w == "1/2" || w == "\u00BD-\u00BD" ||
         w == "\u00BD";
}

// An evaluation or novelty mark written as a word between the moves: "+=",
// "=+", "=", "+-", "-+", "∞", "±", "=/∞", "N", "TN" and the like. A word
// without any letter or digit is never a move, so every such sign counts.
bool is_annotation_word(std::string_view w) {
  if (w == "N" || w == "TN") return true;
  for (char c : w)
    if (is_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
  return true;
}

// Most moves are plain SAN, at most with a check or mate mark, and need no
// cleaning: then the length without the marks, else 0.
std::size_t plain_san(std::string_view raw) {
  std::size_t plain = raw.size();
  while (plain > 0 && (raw[plain - 1] == '+' || raw[plain - 1] == '#')) --plain;
  if (plain == 0 || plain >= 5 + std::size_t(raw[0] >= 'A' && raw[0] <= 'Z')) return 0;
  for (std::size_t k = 0; k < plain; ++k)
    if (!kSanLetter(raw[k])) return 0;
  return plain;
}

}  // namespace

std::string_view trim_spaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string pgn_keep_printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 33 && u <= 126) out += c;
  }
  return out;
}

std::string pgn_tag_value(std::string_view game, std::string_view name) {
  std::string found;
  bool have = false;
  walk_tags(game, [&](std::string_view n, std::string& v) {
    if (!have && n == name) {
      found = std::move(v);
      have = true;
    }
  });
  return found;
}

PgnTags pgn_read_tags(std::string_view game, std::size_t* movetextStart) {
  PgnTags t;
  const std::size_t start = walk_tags(game, [&](std::string_view n, std::string& v) {
    std::string* field = nullptr;
    if (n == "Event")
      field = &t.Event;
    else if (n == "Site")
      field = &t.Site;
    else if (n == "Date")
      field = &t.Date;
    else if (n == "White")
      field = &t.White;
    else if (n == "Black")
      field = &t.Black;
    else if (n == "Result")
      field = &t.Result;
    else if (n == "PlyCount")
      field = &t.PlyCount;
    else if (n == "SetUp")
      field = &t.SetUp;
    else if (n == "FEN")
      field = &t.FEN;
    else if (n == "Variant")
      field = &t.Variant;
    if (field && field->empty()) *field = std::move(v);
  });
  if (movetextStart) *movetextStart = start;
  return t;
}

std::size_t pgn_movetext_start(std::string_view game) {
  return walk_tags(game, [](std::string_view, std::string&) {});
}

std::string pgn_clean_move(std::string_view raw) {
  if (const std::size_t plain = plain_san(raw)) return std::string(raw.substr(0, plain));
  std::string s;
  s.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    bool figurine = false;
    if (static_cast<unsigned char>(raw[i]) == 0xE2) {
      for (int k = 0; k < 12; ++k) {
        if (raw.substr(i, 3) == kFigurines[k]) {
          s += kFigurineLetters[k];
          i += 2;
          figurine = true;
          break;
        }
      }
    }
    if (figurine) continue;
    const char c = raw[i];
    if (c == '+' || c == '#' || c == '!' || c == '?') continue;
    s += c;
  }
  if (std::string c = castling_form(s); !c.empty()) return c;
  // An en-passant suffix after the target square: "exd6e.p.", "exd6 ep".
  for (std::string_view suffix : {"e.p.", "e.p", "ep"}) {
    if (s.size() >= suffix.size() &&
        s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0) {
      const std::size_t rest = s.size() - suffix.size();
      if (rest == 0 || is_rank(s[rest - 1])) {
        s.resize(rest);
        break;
      }
    }
  }
  s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
  s = pgn_keep_printable(s);
  // Long algebraic promotion without "=": "e7e8q".
  if (s.size() == 5 && is_file(s[0]) && is_rank(s[1]) && is_file(s[2]) && is_rank(s[3]) &&
      std::strchr("qrbnQRBN", s[4])) {
    s.insert(4, 1, '=');
  }
  if (const std::size_t eq = s.find('='); eq != std::string::npos && eq + 1 < s.size()) {
    const char p = s[eq + 1];
    if (p == 'q' || p == 'r' || p == 'b' || p == 'n') s[eq + 1] = char(p - 'a' + 'A');
  }
  return s;
}

namespace {

// Cuts one movetext into tokens; each step reads one thing at `i` and tells
// whether the movetext goes on after it.
class Tokenizer {
 public:
  Tokenizer(std::string_view s, bool* unclosedComment, bool keepComments,
            std::size_t mainMoves = std::size_t(-1), std::size_t tooMany = 0,
            PgnTokenTail* tail = nullptr)
      : s(s),
        n(s.size()),
        unclosedComment(unclosedComment),
        keepComments(keepComments),
        mainLeft(mainMoves),
        tooMany(tooMany),
        tail(tail) {
    out.reserve(std::min<std::size_t>(n / 4, 4096) + 8);  // about one token per move and number
    if (unclosedComment) *unclosedComment = false;
  }

  std::vector<PgnToken> run() {
    bool lineStart = true;
    while (i < n && !stopped) {
      if (skip_blank(s, i, lineStart)) continue;
      const char c = s[i];
      const bool atLineStart = lineStart;
      lineStart = false;
      if (!step(c, atLineStart)) break;
    }
    return std::move(out);
  }

 private:
  void push(PgnTokenKind k, std::size_t at, std::string text = {}) {
    if (counting) {
      tail->moves += k == PgnTokenKind::Move;
      tail->variation = tail->variation || k == PgnTokenKind::VariationStart;
      return;
    }
    PgnToken t;
    t.kind = k;
    t.text = std::move(text);
    t.offset = at;
    out.push_back(std::move(t));
    if (k != PgnTokenKind::Move) return;
    ++moves;
    if (tail && depth == 0 && numberSeen && --mainLeft == 0) {
      counting = true;
      tail->cut = true;
      // Words are apart and hold a move at most: at most this many follow.
      const std::size_t most = (n - i) / 2 + 1;
      tail->counted = moves + most >= tooMany;
      stopped = !tail->counted;
    }
  }

  // A word read as a move: pushed as its cleaned SAN, unless nothing of a
  // move is left. Counting, a plain SAN (the usual word) is not cleaned.
  void move(std::size_t at, std::string_view w) {
    if (counting && plain_san(w)) {
      ++tail->moves;
      return;
    }
    std::string m = pgn_clean_move(w);
    if (!m.empty()) push(PgnTokenKind::Move, at, std::move(m));
  }

  // One comment, variation bracket, mark or word starting with `c`.
  bool step(char c, bool atLineStart) {
    switch (c) {
      case '{':
        return brace_comment();
      case ';':
        i = line_end(s, i);
        return true;
      case '%':
        i = atLineStart ? line_end(s, i) : i + 1;
        return true;
      case '(':
        push(PgnTokenKind::VariationStart, i);
        ++depth;
        ++i;
        return true;
      case ')':
        if (depth > 0) {
          push(PgnTokenKind::VariationEnd, i);
          --depth;
        }
        ++i;
        return true;
      case '[':
        return bracket(atLineStart);
      case ']':
      case '}':
        ++i;
        return true;
      case '$':
        ++i;
        while (i < n && is_digit(s[i])) ++i;
        return true;
      case '!':
      case '?':
        while (i < n && (s[i] == '!' || s[i] == '?')) ++i;
        return true;
      case '*':
        ++i;
        if (depth > 0) return true;
        push(PgnTokenKind::Result, i - 1, "*");
        return false;
      default:
        return word();
    }
  }

  // A {...} comment; one never closed runs to the end of the movetext.
  bool brace_comment() {
    const void* close = std::memchr(s.data() + i + 1, '}', n - i - 1);
    if (!close) {
      if (unclosedComment) *unclosedComment = true;
      return false;
    }
    const std::size_t end = std::size_t(static_cast<const char*>(close) - s.data());
    if (keepComments) push(PgnTokenKind::Comment, i, std::string(s.substr(i + 1, end - i - 1)));
    i = end + 1;
    return true;
  }

  // The next game's tags end this movetext; any other bracket is skipped.
  bool bracket(bool atLineStart) {
    if (atLineStart &&
        read_tag(s, i, [](std::string_view, std::string&) {}) != std::string_view::npos)
      return false;
    const std::size_t close = s.find(']', i);
    const std::size_t end = line_end(s, i);
    i = (close != std::string_view::npos && close < end) ? close + 1 : i + 1;
    return true;
  }

  // A word: up to a space or a character that starts something else. It holds
  // a result, a move number (maybe with the move glued on), a move or a sign.
  bool word() {
    const std::size_t start = i;
    while (i < n && !is_space(s[i]) && !kWordEnd(s[i])) ++i;
    std::string_view w = s.substr(start, i - start);
    std::size_t at = start;
    while (!w.empty()) {
      if (is_result_word(w)) {
        if (depth > 0) return true;
        std::string r(w);
        if (r == "1/2" || r == "\u00BD-\u00BD" || r == "\u00BD") r = "1/2-1/2";
        push(PgnTokenKind::Result, at, r);
        return false;
      }
      if (is_digit(w[0])) {
        const std::size_t k = numbered(w, at);
        if (k == 0) return true;
        w.remove_prefix(k);
        at += k;
        continue;
      }
      if (w.find_first_not_of('.') == std::string_view::npos) {
        // "12. ... Nf6": the dots on their own say Black's move follows.
        if (!counting && !out.empty() && out.back().kind == PgnTokenKind::MoveNumber)
          out.back().black = true;
      } else if (w.starts_with("--") || w == "Z0") {
        push(PgnTokenKind::Move, at, "--");
      } else if (!is_annotation_word(w)) {
        move(at, w);
      }
      return true;
    }
    return true;
  }

  // A word starting with a digit: castling written with zeros, or a move
  // number (digits, then dots or an ellipsis). Returns how much of the word
  // the number took, 0 when nothing of the word is left to read.
  std::size_t numbered(std::string_view w, std::size_t at) {
    if (w[0] == '0') {
      std::string m = pgn_clean_move(w);
      if (m == "OO" || m == "OOO") {
        push(PgnTokenKind::Move, at, std::move(m));
        return 0;
      }
    }
    std::size_t k = 0;
    std::int64_t num = 0;
    while (k < w.size() && is_digit(w[k])) {
      num = std::min<std::int64_t>(num * 10 + (w[k] - '0'), kMaxMoveNumber);
      ++k;
    }
    std::size_t dots = 0;
    for (;;) {
      if (k < w.size() && w[k] == '.') {
        ++k;
        ++dots;
      } else if (w.substr(k, 3) == "\u2026") {
        k += 3;
        dots += 3;
      } else {
        break;
      }
    }
    if (dots == 0) {
      // A bare number is no marker; digits glued to letters are no move we could read.
      if (k < w.size()) push(PgnTokenKind::Move, at, pgn_clean_move(w));
      return 0;
    }
    if (counting) return k;
    PgnToken t;
    t.kind = PgnTokenKind::MoveNumber;
    t.number = num;
    t.black = dots >= 2;
    t.offset = at;
    out.push_back(std::move(t));
    numberSeen = numberSeen || depth == 0;
    return k;
  }

  const std::string_view s;
  const std::size_t n;
  bool* const unclosedComment;
  const bool keepComments;
  std::size_t i = 0;
  std::size_t depth = 0;  // open variations
  std::vector<PgnToken> out;
  // The main line's moves still to be made tokens; then the rest is counted.
  std::size_t mainLeft;
  const std::size_t tooMany;
  PgnTokenTail* const tail;
  std::size_t moves = 0;    // Move tokens made
  bool stopped = false;     // the rest need not be read
  bool numberSeen = false;  // a move number outside variations was read
  bool counting = false;
};

}  // namespace

std::vector<PgnToken> pgn_tokenize(std::string_view s, bool* unclosedComment, bool keepComments) {
  return Tokenizer(s, unclosedComment, keepComments).run();
}

std::vector<PgnToken> pgn_tokenize_main(std::string_view s, std::size_t mainMoves,
                                        std::size_t tooMany, PgnTokenTail& tail) {
  tail = {};
  return Tokenizer(s, nullptr, false, std::max<std::size_t>(mainMoves, 1), tooMany, &tail).run();
}

std::string pgn_clean_text(std::string_view game) {
  const std::vector<PgnToken> tokens = pgn_tokenize(game.substr(pgn_movetext_start(game)));
  std::string out;
  std::size_t depth = 0;
  bool started = false;
  for (const PgnToken& t : tokens) {
    if (!started) {
      if (t.kind == PgnTokenKind::VariationStart) ++depth;
      if (t.kind == PgnTokenKind::VariationEnd && depth > 0) --depth;
      if (!(t.kind == PgnTokenKind::MoveNumber && depth == 0)) continue;
      started = true;
    }
    std::string piece;
    switch (t.kind) {
      case PgnTokenKind::MoveNumber:
        piece = std::to_string(t.number) + (t.black ? "..." : ".");
        break;
      case PgnTokenKind::Move:
        piece = t.text;
        break;
      case PgnTokenKind::VariationStart:
        piece = "(";
        break;
      case PgnTokenKind::VariationEnd:
        piece = ")";
        break;
      case PgnTokenKind::Result:
        continue;
    }
    if (!out.empty()) out += ' ';
    out += piece;
  }
  return out;
}

std::optional<std::string> pgn_refusal(const PgnTags& tags) {
  std::string v;
  for (char c : tags.Variant) {
    if (c >= 'A' && c <= 'Z')
      v += char(c - 'A' + 'a');
    else if (c != ' ' && c != '-' && c != '_')
      v += c;
  }
  if (v.empty()) return std::nullopt;
  if (v.find("960") != std::string::npos || v.find("fischer") != std::string::npos || v == "frc")
    return std::string(kChess960Message);
  static constexpr std::string_view kOthers[] = {
      "crazyhouse", "bughouse",   "atomic", "antichess",   "giveaway",
      "suicide",    "losers",     "horde",  "racingkings", "kingofthehill",
      "koth",       "threecheck", "3check", "fivecheck",   "5check"};
  for (std::string_view o : kOthers)
    if (v == o) return std::string(kVariantMessage);
  return std::nullopt;
}

}  // namespace pawnkin
