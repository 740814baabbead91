#include "pgn/pgn_cut.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pawnkin {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

bool is_name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The first character of the line [b, e) after blanks and byte-order marks.
const char* skip_line_blanks(const char* b, const char* e) {
  for (;;) {
    while (b < e && is_blank(*b)) ++b;
    if (std::size_t(e - b) >= 3 && std::string_view(b, 3) == kBom) {
      b += 3;
      continue;
    }
    return b;
  }
}

bool is_event_line(const char* b, const char* e) {
  b = skip_line_blanks(b, e);
  return e - b >= 7 && std::memcmp(b, "[Event", 6) == 0 && (b[6] == ' ' || b[6] == '\t');
}

// A tag line: "[", a name, blanks, a double quote.
bool is_tag_line(const char* b, const char* e) {
  b = skip_line_blanks(b, e);
  if (b == e || *b != '[') return false;
  const char* p = b + 1;
  while (p < e && is_name_char(*p)) ++p;
  if (p == b + 1 || p == e || (*p != ' ' && *p != '\t')) return false;
  while (p < e && (*p == ' ' || *p == '\t')) ++p;
  return p < e && *p == '"';
}

// Start of the line that ends just before `lineStart` (which is > 0).
std::size_t previous_line_start(const std::string& s, std::size_t lineStart) {
  std::size_t i = lineStart - 1;  // the '\n' ending the previous line
  while (i > 0 && s[i - 1] != '\n') --i;
  return i;
}

bool previous_line_is_tag(const std::string& s, std::size_t lineStart) {
  if (lineStart == 0) return false;
  const std::size_t p = previous_line_start(s, lineStart);
  return is_tag_line(s.data() + p, s.data() + lineStart - 1);
}

bool has_content(std::string_view s) {
  for (char c : s)
    if (!(c == ' ' || c == '\t' || c == '\n' || c == '\r')) return true;
  return false;
}

}  // namespace

void PgnCutter::start_game_at(std::size_t start) {
  if (inGame_ && !full()) games_.emplace_back(buf_.data() + base_, start - base_);
  base_ = start;
  inGame_ = true;
}

void PgnCutter::commit_sections() {
  mode_ = Mode::Sections;
  for (std::size_t s : sections_) start_game_at(s);
  sections_.clear();
}

void PgnCutter::scan(bool atEnd) {
  const char* d = buf_.data();
  const std::size_t n = buf_.size();
  std::size_t pos = scan_;
  while (pos < n && !full()) {
    const void* f = std::memchr(d + pos, '[', n - pos);
    if (!f) {
      pos = n;
      break;
    }
    const std::size_t b = std::size_t(static_cast<const char*>(f) - d);
    // Tags count only at the start of a line (blanks and a byte-order mark may come first).
    std::size_t ls = b;
    for (;;) {
      while (ls > base_ && is_blank(d[ls - 1])) --ls;
      if (ls >= base_ + 3 && std::string_view(d + ls - 3, 3) == kBom) {
        ls -= 3;
        continue;
      }
      break;
    }
    if (ls > 0 && d[ls - 1] != '\n') {
      pos = b + 1;
      continue;
    }
    // The end of the line; a long line that is still coming is not searched twice.
    const std::size_t from = (waitAt_ == b && waitLf_ > b) ? waitLf_ : b;
    const void* lf = std::memchr(d + from, '\n', n - from);
    if (!lf && !atEnd) {
      pos = b;  // look again when the rest of the line has come
      waitAt_ = b;
      waitLf_ = n;
      break;
    }
    waitLf_ = 0;
    const std::size_t le = lf ? std::size_t(static_cast<const char*>(lf) - d) : n;
    const bool event = is_event_line(d + ls, d + le);
    if (event || is_tag_line(d + ls, d + le)) {
      switch (mode_) {
        case Mode::Event:
          if (event) {
            // The game begins with the tag lines directly above its Event tag.
            // When they reach back to the start of the current game, that game
            // has no moves yet and this is its second Event tag, not a new game.
            std::size_t s = ls;
            while (s > base_) {
              const std::size_t p = previous_line_start(buf_, s);
              if (p < base_ || !is_tag_line(d + p, d + s - 1)) break;
              s = p;
            }
            if (s > base_ || !inGame_) start_game_at(s);
          }
          break;
        case Mode::Sections:
          if (ls > base_ && !previous_line_is_tag(buf_, ls)) start_game_at(ls);
          break;
        case Mode::Undecided:
          if (event) {
            mode_ = Mode::Event;
            std::size_t s = ls;
            while (s > base_) {
              const std::size_t p = previous_line_start(buf_, s);
              if (!is_tag_line(d + p, d + s - 1)) break;
              s = p;
            }
            sections_.clear();
            start_game_at(s);  // the text before the first game is no game
          } else if (!previous_line_is_tag(buf_, ls)) {
            sections_.push_back(ls);
            if (sections_.size() > kSectionsBeforeNoEventMode) commit_sections();
          }
          break;
      }
    }
    pos = le;
  }
  scan_ = pos;
}

void PgnCutter::compact() {
  if (base_ == 0) return;
  buf_.erase(0, base_);
  scan_ -= base_;
  for (std::size_t& s : sections_) s -= base_;
  if (waitAt_ >= base_) {
    waitAt_ -= base_;
    waitLf_ -= base_;
  } else {
    waitAt_ = waitLf_ = 0;
  }
  base_ = 0;
}

void PgnCutter::feed(std::string_view text) {
  if (finished_ || full()) return;
  buf_.append(text);
  scan(false);
  compact();
}

void PgnCutter::finish() {
  if (finished_) return;
  finished_ = true;
  if (full()) return;
  scan(true);
  if (mode_ == Mode::Undecided) {
    if (!sections_.empty()) {
      commit_sections();
    } else if (has_content(buf_)) {
      // Bare movetext without any tags: one game.
      mode_ = Mode::Sections;
      inGame_ = true;
      base_ = 0;
    }
  }
  if (inGame_ && !full()) games_.emplace_back(buf_.data() + base_, buf_.size() - base_);
  buf_.clear();
  buf_.shrink_to_fit();
  base_ = scan_ = 0;
  inGame_ = false;
}

void PgnCutter::feed_bytes(PgnTextDecoder& decoder, std::string_view bytes) {
  if (finished_ || full()) return;
  decoder.feed(bytes, buf_);
  scan(false);
  compact();
}

std::vector<std::string> cut_pgn_games(std::string_view text) {
  PgnCutter c;
  c.feed(text);
  c.finish();
  return std::move(c.games());
}

const char* const kPgnUtf16Message =
    "这个文件是UTF-16编码的文本，本程序只能读UTF-8或GBK编码的PGN文件，请先把它另存为UTF-8编码。";
const char* const kPgnNotTextMessage =
    "这个文件不是PGN文本文件（里面有不是文字的字节），不能打开。";

const char* pgn_not_text_reason(std::string_view head) {
  if (head.size() >= 2 &&
      ((head[0] == '\xFF' && head[1] == '\xFE') || (head[0] == '\xFE' && head[1] == '\xFF')))
    return kPgnUtf16Message;
  std::size_t nulEven = 0, nulOdd = 0, controls = 0;
  for (std::size_t i = 0; i < head.size(); ++i) {
    const auto c = static_cast<unsigned char>(head[i]);
    if (c == 0)
      ++(i % 2 ? nulOdd : nulEven);
    else if (c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' &&
             c != 0x1A && c != 0x1B)
      ++controls;
  }
  // UTF-16 without a byte-order mark: the zero high bytes of ASCII text fall
  // on every other byte.
  const std::size_t nul = nulEven + nulOdd;
  if (nul * 4 >= head.size() && (nulEven == 0 || nulOdd == 0)) return kPgnUtf16Message;
  // Text holds no zero byte and hardly any control byte; random bytes hold
  // one control byte in ten.
  if (nul > 0 || (controls >= 2 && controls * 20 > head.size())) return kPgnNotTextMessage;
  return nullptr;
}

PgnFileRead read_pgn_file(const std::string& path, const PgnReadCallback& progress,
                          std::size_t pieceBytes) {
  PgnFileRead r;
  // Opened without blocking, so that a named pipe cannot hold the reader up;
  // only a regular file of bounded size is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    r.error = std::strerror(errno);
    return r;
  }
  PgnReadProgress pr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    r.error = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
    ::close(fd);
    return r;
  }
  if (std::uint64_t(st.st_size) > kMaxPgnFileBytes) {
    r.error = "larger than " + std::to_string(kMaxPgnFileBytes >> 20) + " MB";
    r.tooLarge = true;
    ::close(fd);
    return r;
  }
  r.opened = true;
  pr.fileSize = std::size_t(st.st_size);
  if (pieceBytes == 0) pieceBytes = kPgnPieceBytes;

  PgnTextDecoder decoder;
  PgnCutter cutter;
  std::string bytes(pieceBytes, '\0');
  bool stopped = false;
  for (;;) {
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      r.error = std::strerror(errno);
      break;
    }
    if (got == 0) break;
    const std::string_view piece(bytes.data(), std::size_t(got));
    if (pr.pieces == 0) {
      if (const char* why = pgn_not_text_reason(piece)) {
        r.refusal = why;
        r.error = why;
        ::close(fd);
        return r;
      }
    }
    pr.bytesRead += std::size_t(got);
    ++pr.pieces;
    cutter.feed_bytes(decoder, piece);
    if (decoder.redo_needed() && ::lseek(fd, 0, SEEK_SET) == 0) {
      // A byte that is not UTF-8 after text given out as UTF-8: the whole file
      // is GB18030, and the games listed so far are read again.
      decoder = PgnTextDecoder{};
      decoder.force_gb18030();
      cutter = PgnCutter{};
      pr.bytesRead = 0;
      pr.pieces = 0;
      pr.reread = true;
      continue;
    }
    if (cutter.full()) break;
    pr.settled = decoder.settled();
    if (progress && !progress(pr, cutter.games())) {
      stopped = true;
      r.error = "stopped";
      break;
    }
    pr.reread = false;
  }
  ::close(fd);
  std::string text;
  decoder.finish(text);
  cutter.feed(text);
  cutter.finish();
  r.limitReached = cutter.full();
  r.complete = r.error.empty() && !stopped && !r.limitReached;
  r.byTagSections = cutter.by_tag_sections();
  r.encoding = decoder.encoding();
  r.games = std::move(cutter.games());
  pr.settled = true;
  if (progress && !stopped) progress(pr, r.games);
  return r;
}

}  // namespace pawnkin
