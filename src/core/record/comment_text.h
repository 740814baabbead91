// Comments are rich text (HTML as a text edit writes it) or plain text. Qt's
// HTML reader takes time that grows with the square of the nesting depth, so
// a comment nested ten thousand tags deep would stall the window for minutes.
// Comments are therefore flattened to a bounded depth when they are read from
// a file and when they are stored from the text pane.
#pragma once

#include <string>

namespace pawnkin {

// Rich text nests at most this many elements deep; deeper tags are dropped
// (their text stays, inside the innermost kept element).
constexpr int kMaxCommentNesting = 32;

// The comment with every start tag beyond kMaxCommentNesting open elements
// removed, together with its end tag. Plain text (a text that does not start
// with a tag) and rich text within the limit come back unchanged. Linear in
// the length of the text.
std::string limit_comment_nesting(const std::string& sm);

}  // namespace pawnkin
