/*
 * Translates between a node's marks and the PGN commands "[%csl]" and "[%cal]", and splits a read
 * comment into name, text and marks. marks_command writes the node's BJ grid as one "[%csl]"
 * command, using mark_colour for each square. read_pgn_comment gathers squares from both commands
 * into a grid, using colour_mark for each entry and arrow_is_move to skip an arrow that repeats
 * the node's own move. It then takes a leading name off the remaining text. apply_pgn_comment
 * merges that result into a node.
 */
#include "pgn/pgn_comment.h"

#include <array>

#include "record/marks_text.h"

namespace pawnkin {

namespace {

struct MarkColour {
  const char* mark;
  char colour;
};
// Each mark and colour letter appears once, so lookups work both ways; a lookup that misses falls
// back to the first entry ("●" or 'R').
constexpr std::array<MarkColour, 5> kMarkColours{
    {{"●", 'R'}, {"⊙", 'G'}, {"□", 'B'}, {"☆", 'Y'}, {"△", 'C'}}};

std::string_view trim_blank(std::string_view t) {
  auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  return t;
}

// Whether an arrow "e2e4" shows the move written as `san` (check marks and
// all): castling from the king's square, any other move by its destination.
bool arrow_is_move(std::string_view arrow, std::string_view san) {
  if (san.empty()) return false;
  // Castling SAN names no square, so any arrow leaving e1 or e8 counts as the move.
  if (san[0] == 'O' || san[0] == '0')
    return arrow[0] == 'e' && (arrow[1] == '1' || arrow[1] == '8');
  const std::size_t eq = san.find('=');
  const std::string_view body = san.substr(0, eq);
  // Scans back for the last file-rank pair before any "=" and compares it with the arrow's head
  // square: "Nbd7+" gives "d7" and "exd8=Q" gives "d8".
  for (std::size_t i = body.size(); i >= 2; --i)
    if (is_file(body[i - 2]) && is_rank(body[i - 1]))
      return body.substr(i - 2, 2) == arrow.substr(2, 2);
  return false;
}

// The entries of a command's argument ("Ra1,Gb2"), split at commas and spaces.
template <typename Fn>
void for_each_entry(std::string_view args, Fn&& fn) {
  std::size_t i = 0;
  while (i < args.size()) {
    while (i < args.size() && (args[i] == ',' || args[i] == ' ')) ++i;
    std::size_t j = i;
    while (j < args.size() && args[j] != ',' && args[j] != ' ') ++j;
    if (j > i) fn(args.substr(i, j - i));
    i = j;
  }
}

void add_mark(SquareTextGrid& g, char colour, char file, char rank) {
  // An entry naming a square off the board is dropped without notice.
  if (!is_file(file) || !is_rank(rank)) return;
  g[std::size_t(file_x(file))][std::size_t(rank_y(rank))] = colour_mark(colour);
}

}  // namespace

char mark_colour(const std::string& mark) {
  for (const MarkColour& m : kMarkColours)
    if (mark == m.mark) return m.colour;
  return 'R';
}

std::string colour_mark(char colour) {
  for (const MarkColour& m : kMarkColours)
    if (colour == m.colour) return m.mark;
  return kMarkColours[0].mark;
}

std::string marks_command(const std::string& bj) {
  const SquareTextGrid g = parse_marks(bj);
  std::string entries;
  // Files are the outer loop and ranks the inner one, so entries come out a1, a2 … h8, for example
  // "[%csl Ra1,Gb2]".
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const std::string& m = g[std::size_t(x)][std::size_t(y)];
      if (m.empty()) continue;
      if (!entries.empty()) entries += ',';
      entries += mark_colour(m);
      entries += square_name(x, y);
    }
  return entries.empty() ? std::string() : "[%csl " + entries + "]";
}

PgnComment read_pgn_comment(std::string_view comment, std::string_view san) {
  PgnComment c;
  SquareTextGrid marks;
  bool marked = false;
  std::string text;
  std::size_t i = 0;
  while (i < comment.size()) {
    const std::size_t open = comment.find("[%", i);
    const std::size_t close = open == std::string_view::npos ? open : comment.find(']', open);
    // An unclosed "[%", or no command at all, leaves the rest of the comment as plain text.
    if (close == std::string_view::npos) {
      text.append(comment.substr(i));
      break;
    }
    // The text on either side of a command is joined with no separator added.
    text.append(comment.substr(i, open - i));
    const std::string_view cmd = comment.substr(open + 2, close - open - 2);
    const std::size_t space = cmd.find(' ');
    const std::string_view name = cmd.substr(0, space);
    const std::string_view args =
        space == std::string_view::npos ? std::string_view{} : cmd.substr(space + 1);
    if (name == "csl") {
      for_each_entry(args, [&](std::string_view e) {
        // A square entry must be exactly a colour and a square ("Ra1"); an arrow entry must be a
        // colour and two squares ("Re2e4") and marks only its head square, e4.
        if (e.size() != 3) return;
        add_mark(marks, e[0], e[1], e[2]);
        marked = true;
      });
    } else if (name == "cal") {
      for_each_entry(args, [&](std::string_view e) {
        if (e.size() != 5 || arrow_is_move(e.substr(1), san)) return;
        add_mark(marks, e[0], e[3], e[4]);
        marked = true;
      });
    }
    i = close + 1;
  }
  std::string_view rest = trim_blank(text);
  // A name is written first, in full-width brackets: "（开局）".
  static constexpr std::string_view kOpen = "（", kClose = "）";
  if (rest.substr(0, kOpen.size()) == kOpen) {
    const std::size_t end = rest.find(kClose);
    if (end != std::string_view::npos) {
      c.name = std::string(rest.substr(0, end + kClose.size()));
      rest = trim_blank(rest.substr(end + kClose.size()));
    }
  }
  c.text = std::string(rest);
  // With no accepted entry, marks stays empty, so apply_pgn_comment leaves the node's BJ
  // untouched.
  if (marked) c.marks = format_marks(marks);
  return c;
}

void apply_pgn_comment(RecordNode& n, const PgnComment& c) {
  if (n.MC.empty()) n.MC = c.name;
  if (!c.text.empty()) n.SM += (n.SM.empty() ? "" : "\n") + c.text;
  if (c.marks.empty()) return;
  SquareTextGrid g = parse_marks(n.BJ);
  const SquareTextGrid add = parse_marks(c.marks);
  // A square marked in the comment replaces the node's mark there; a square the comment leaves
  // empty keeps the node's mark.
  for (std::size_t x = 1; x <= 8; ++x)
    for (std::size_t y = 1; y <= 8; ++y)
      if (!add[x][y].empty()) g[x][y] = add[x][y];
  n.BJ = format_marks(g);
}

}  // namespace pawnkin
