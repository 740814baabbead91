// The text pane txt_sm as a document: the rich text the window shows, with
// the caret and selection, and the edits its pop-up menu and the voices make.
//
// ctl.txt_sm.text stays the pane's content as the rest of the program sees
// it (a comment's text, plain or HTML); doc() reloads the document whenever
// that text was changed elsewhere, and commit() writes the document back
// (HTML, or "" when it is empty). Positions count UTF-16 units, 0 before
// the first character.
#pragma once

#include <QTextDocument>
#include <string>

#include "shell/controls.h"

namespace pawnkin {

class Daro;

inline constexpr ColorRef kLinkColour = rgb(0, 0, 255);
inline constexpr ColorRef kRedBoldColour = rgb(255, 0, 0);

class TextPane {
 public:
  explicit TextPane(Daro& d);

  // The document, reloaded from ctl.txt_sm.text when that changed.
  QTextDocument& doc();
  // Writes the document back into ctl.txt_sm.text.
  void commit();
  // The pane's plain text (lines separated by "\n").
  std::string plain_text();
  bool empty() { return doc().isEmpty(); }

  // The selection: SelStart is the caret when SelLength is 0. Kept inside
  // the text.
  int SelStart = 0, SelLength = 0;
  void select(int start, int length);
  std::string selected_text();
  // Replaces the selection by text (caret after it); with a size > 0 the
  // new text has that point size.
  void replace_selection(const std::string& text, int pointSize = 0);
  // Colour of the character before the caret (the first one at position 0).
  ColorRef colour_at_caret();
  // Makes the selection bold or not and coloured.
  void format_selection(bool bold, ColorRef colour);
  // Sets every character's point size.
  void set_all_sizes(int pointSize);

  // Bumped on every change the window must show (document reloaded or
  // edited, selection moved by the program).
  int revision = 0;

 private:
  void clamp();
  Daro& d;
  QTextDocument document;
  std::string loaded;  // the text the document was last loaded from or written to
};

}  // namespace pawnkin
