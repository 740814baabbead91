// Links in comment texts and the toolbox's own rows: pure functions over
// text, apart from the pane's commands (pane_menu.h) so that they can be used
// and fuzzed without the rest of the program.
//
// A link is text between "[" and "]" coloured blue. "设置为超级连接" makes one
// in two steps: a selection of more than 5 characters first gets its missing
// brackets, and a selection that has both is coloured blue.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pawnkin {

constexpr int kMinLinkSelection = 6;  // characters a selection needs to become a link
constexpr int kMinLinkText = 4;       // characters between the brackets of a link that opens

// What "设置为超级连接" does with a selected text.
struct LinkStep {
  enum class Kind { Nothing, Bracket, Colour } kind = Kind::Nothing;
  std::string text;  // with Bracket: the bracketed text
};
LinkStep link_step(const std::string& selected);

// The link under the caret (UTF-16 position) of a text: the characters from
// the nearest "[" before it to the nearest "]" after it, when the caret lies
// between them with no other bracket in between and they enclose at least
// kMinLinkText characters.
std::optional<std::string> link_at(const std::string& text, int caret);

// One row of the toolbox: its name and its code.
struct ToolboxEntry {
  std::string name;
  std::string code;
};
// The toolbox's own entries, shown while the course tree gives none.
std::vector<ToolboxEntry> default_toolbox_entries();

}  // namespace pawnkin
