/*
 * Converts a node's marks text to and from a 9×9 grid of one-character strings, splitting the
 * UTF-8 text into whole characters first. Indexes 1 to 8 are the board squares.
 */
#include "record/marks_text.h"

#include <algorithm>
#include <vector>

#include "rules/position.h"

namespace pawnkin {

namespace {

constexpr const char* kMarksBegin = "<PDF>";
constexpr const char* kMarksEnd = "<PDE>";

// Length in bytes of the UTF-8 character starting with `lead` (1 for a stray byte).
std::size_t char_length(unsigned char lead) {
  // Lead bytes F0–F7 start four bytes, E0–EF three, and C0–DF two. F8–FF, continuation bytes and
  // ASCII count as one byte.
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The text cut into Unicode characters (a broken sequence at the end is kept
// as it is).
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    // The min keeps a sequence cut short at the end inside the string.
    const std::size_t n = std::min(char_length(static_cast<unsigned char>(s[i])), s.size() - i);
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

int digit(const std::string& ch) {
  return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9' ? ch[0] - '0' : -1;
}

}  // namespace

std::string first_character(const std::string& text) {
  if (text.empty()) return {};
  return text.substr(0, std::min(char_length(static_cast<unsigned char>(text[0])), text.size()));
}

SquareTextGrid parse_marks(const std::string& bj) {
  SquareTextGrid g;  // every text starts empty
  const std::size_t begin = bj.find(kMarksBegin);
  if (begin == std::string::npos) return g;
  // 5 is the length of kMarksBegin.
  const std::size_t from = begin + 5;
  const std::size_t end = bj.find(kMarksEnd, from);
  const std::vector<std::string> chars =
      characters(bj.substr(from, end == std::string::npos ? std::string::npos : end - from));
  // Entries are taken three characters at a time, and a trailing one or two are dropped. Example:
  // "<PDF>35⊙<PDE>" gives x 3, y 5, mark "⊙".
  for (std::size_t i = 0; i + 3 <= chars.size(); i += 3) {
    const int x = digit(chars[i]), y = digit(chars[i + 1]);
    // A later entry for the same square overwrites an earlier one.
    if (on_board(x, y)) g[std::size_t(x)][std::size_t(y)] = chars[i + 2];
  }
  return g;
}

std::string format_marks(const SquareTextGrid& marks) {
  std::string entries;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      // Only the first character of each square's text is written, so every entry stays three
      // characters long.
      const std::string mark = first_character(marks[std::size_t(x)][std::size_t(y)]);
      if (!mark.empty()) entries += std::to_string(x) + std::to_string(y) + mark;
    }
  return entries.empty() ? std::string() : kMarksBegin + entries + kMarksEnd;
}

}  // namespace pawnkin
