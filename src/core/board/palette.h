// The program's colours: the colour type every control, tree item and board
// drawing uses, the named base colours, and what each part of the window
// paints with them. A colour used for one purpose in two places is named
// once here, so the two can never drift apart.
#pragma once

#include <cstdint>

namespace pawnkin {

// A colour as the system's colour number: red in the low byte (0x00BBGGRR).
using ColorRef = std::uint32_t;
constexpr ColorRef rgb(int r, int g, int b) {
  return ColorRef(r | (g << 8) | (b << 16));
}
constexpr int red_of(ColorRef c) {
  return int(c & 0xFF);
}
constexpr int green_of(ColorRef c) {
  return int((c >> 8) & 0xFF);
}
constexpr int blue_of(ColorRef c) {
  return int((c >> 16) & 0xFF);
}

// ---- base colours ----
constexpr ColorRef kColourBlack = rgb(0, 0, 0);
constexpr ColorRef kColourRed = rgb(255, 0, 0);
constexpr ColorRef kColourGreen = rgb(0, 255, 0);
constexpr ColorRef kColourBlue = rgb(0, 0, 255);
constexpr ColorRef kColourYellow = rgb(255, 255, 0);
constexpr ColorRef kColourCyan = rgb(0, 255, 255);
constexpr ColorRef kColourLightGreen = rgb(192, 255, 192);
// Stands for the system's window colour (a text box's usual background).
constexpr ColorRef kSystemWindowColour = rgb(255, 255, 255);

// ---- the board ----
constexpr ColorRef kLightSquare = rgb(0xC8, 0xC3, 0x65);
constexpr ColorRef kDarkSquare = rgb(0x77, 0xA2, 0x6D);
constexpr ColorRef kOutline = kColourBlack;
constexpr ColorRef kMarginColour = rgb(0xF0, 0xE6, 0xD2);  // warm paper colour around the board
// The dots drawn on squares, by colour.
constexpr ColorRef kDotCyan = kColourCyan;
constexpr ColorRef kDotRed = kColourRed;
constexpr ColorRef kDotGreen = kColourGreen;
constexpr ColorRef kDotYellow = kColourYellow;
constexpr ColorRef kDotBlue = kColourBlue;
// The dots and letters of the record's display.
constexpr ColorRef kLastMoveToColour = kColourCyan;
constexpr ColorRef kLastMoveFromColour = kColourRed;
constexpr ColorRef kMarkerColour = kColourCyan;       // the continuation markers "P" and "Y"
constexpr ColorRef kHintLetterColour = kColourGreen;  // the hint letters "A", "B", ...
constexpr ColorRef kMarkDotColour = kColourCyan;      // the dot under a square's mark

// ---- text boxes ----
// The check indicator Text_wbjj: light green while no king is in check, red
// while one is.
constexpr ColorRef kNoCheckColour = kColourLightGreen;
constexpr ColorRef kInCheckColour = kColourRed;
// The text pane and the game-end box while the course tree is edited.
constexpr ColorRef kCourseEditColour = kColourLightGreen;

// ---- the record tree ----
constexpr ColorRef kTreeCurrentColour = kColourRed;     // the current node
constexpr ColorRef kTreeVisitedColour = kColourYellow;  // a node that has been shown

}  // namespace pawnkin
