// What the board picture shows, read back from its display list: the FEN
// placement of the pieces drawn now, in board terms (the view transform and
// the colour exchange undone), so that it compares with the position held.
#pragma once

#include <string>

namespace pawnkin {

class Daro;

// The placement ("rnbqkbnr/pppppppp/8/...") of the pieces in d.pic. A square
// counts as drawn by the last cell-sized square or piece picture placed on it;
// a picture that is no piece's leaves the square empty.
std::string drawn_placement(const Daro& d);

}  // namespace pawnkin
