// A node's marks as text and as a grid. A node's BJ field is "<PDF>", one
// three-character entry per marked square (x digit, y digit, the mark), then
// "<PDE>"; no marks is the empty text. Characters are counted as Unicode
// characters, not bytes. Pure functions: readers of files use them without
// the editing commands.
#pragma once

#include <array>
#include <string>

namespace pawnkin {

// The marks of a position, [x][y] with x and y from 1 to 8: one character each
// ("" = no mark).
using SquareTextGrid = std::array<std::array<std::string, 9>, 9>;

// The first Unicode character of a UTF-8 text ("" for an empty text).
std::string first_character(const std::string& text);

// The marks written in a node's BJ text; entries whose square is not on the
// board are passed over, as is anything after the first "<PDE>".
SquareTextGrid parse_marks(const std::string& bj);

// The BJ text of a grid of marks, x in the outer and y in the inner loop; the
// empty text when no square is marked.
std::string format_marks(const SquareTextGrid& marks);

}  // namespace pawnkin
