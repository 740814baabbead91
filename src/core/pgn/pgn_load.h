// Building a game record from one PGN game's text: the root from the SetUp and
// FEN tags, one node per half-move holding its SAN in MOV2, and the
// parenthesised variations as side branches (main line first). The SAN is not
// resolved here; pgn_resolve.h does that against the board.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pgn/pgn_game.h"
#include "record/game_record.h"
#include "rules/position.h"

namespace pawnkin {

// At most this many variations branch off at one node.
constexpr int kMaxVariationsAtNode = 20;
// A game with more nodes than this is refused (slot numbers are 16-bit).
constexpr int kMaxPgnNodes = 32000;

// What reading the moves left out.
struct PgnMovesRead {
  int moves = 0;                 // nodes made
  int skippedVariations = 0;     // beyond kMaxVariationsAtNode, or numbered past their line's end
  bool tooLarge = false;         // reading stopped at kMaxPgnNodes
  bool unclosedComment = false;  // a "{" was never closed; the rest was a comment
};

// pgn_load_moves: read the moves of a game's text into the record below its
// root (slot 1, which must exist: NodeCount >= 1). With `asIs` the whole text
// is movetext (text typed by the user); otherwise the tag section is passed
// over. The movetext starts at its first move-number marker, whatever its
// number (a game from a set-up position may start at 23... ). A variation
// branches where its own first move number says, on the line it was written
// in; without a usable number it is an alternative to the move before it.
// Nodes get FF, ZZ, MOV2, Label (the move number) and Level; MOV and QIP
// stay empty. With `comments` each comment is taken into the node it follows
// (a comment before the first move into the root): its text into SM, a
// leading "（name）" into MC, "[%csl]"/"[%cal]" into BJ (see pgn_comment.h).
PgnMovesRead pgn_load_moves(GameRecord& rec, std::string_view text, bool asIs,
                            bool comments = false);

// A game read from its text, ready to be shown; or the reason it is not.
struct PgnGame {
  bool ok = false;
  std::string message;   // why the game is not opened (shown to the user)
  GameRecord record{2};  // root and move nodes; slot 0 holds "PGN" and the text
  Position start;        // the position at the root (layer 1 and state)
  PgnTags tags;
  PgnMovesRead read;
};

// The pure part of opening one game: refuses other chess variants, broken
// FEN tags and FEN positions that a set-up would refuse (kBadFenMessage and
// the set-up's reasons) with a message, sets up the root from SetUp/FEN (the initial
// position when neither is given), then reads the moves (and with `comments`
// the comments, as pgn_load_moves does).
// The text is kept in slot 0 (pass it with std::move when it is no longer needed).
PgnGame pgn_load_game(std::string gameText, bool comments = false);

// The main line of a game from the initial position as written, read without
// building its record. The record's main line (the first child of each node
// from the root) begins with these moves; it is exactly these when the game
// has no variations, and goes on only when a variation hangs below the last
// of them (`continued`; when it and `cut` are false, `moves` is the record's
// whole main line). `ok` is false when pgn_load_game would refuse the game or start it
// from a set-up position (SetUp or FEN tag), or when it could be too large;
// the record is then the only way to read it. Once the main line has
// `enough` moves (`cut`), the rest of the game is read only as far as telling
// whether it is too large takes: `moves` holds those, which the record's main
// line begins with whatever follows them, and `allMoves` and `variations` may
// tell only of the text before them.
struct PgnMainLine {
  bool ok = false;
  PgnTags tags;
  Position start;                  // the initial position
  std::vector<std::string> moves;  // the main line's SAN texts, up to the result
  std::size_t allMoves = 0;        // every move written, those of variations included
  bool variations = false;         // a variation is written (its moves may add nodes)
  bool continued = false;          // a variation may hang below the last move and continue the line
  bool cut = false;                // the main line reached `enough` moves (maybe more)
};
PgnMainLine pgn_main_line(std::string_view gameText, std::size_t enough = std::size_t(-1));

extern const char* const kBadFenMessage;
extern const char* const kTooLargeMessage;

// The note on variations left out (more than kMaxVariationsAtNode at one
// node, or numbered past the end of their line).
std::string skipped_variations_message(int count);

}  // namespace pawnkin
