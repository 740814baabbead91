// Writing own records out as PGN, for other chess programs: the main line
// with every variation, comments as plain text, node names and marks in the
// comments (pgn_comment.h), the last move as an arrow, Pass nodes as the null
// move "--", references as a comment naming the node they point to, and a
// set-up root as the SetUp and FEN tags. Reading the text back with the PGN
// reader (comments on) gives the same tree.
#pragma once

#include <string>
#include <vector>

#include "record/game_record.h"
#include "rules/legality.h"
#include "rules/position.h"

namespace pawnkin {

// The SAN of a move text for the side to move on layer 1 ("Nf3", "exd6",
// "e8=Q", "O-O"), with "+" or "#" after a move that gives check or mate, and
// "--" for a Pass. "" for a move text that is not a legal move here. Layer 1
// is left as it was (the check test plays the move on a copy).
std::string move_san(Position& p, const LineContext& line, const std::string& mov);

struct PgnExport {
  std::string text;  // the game, tags and movetext, ending in a blank line
  int leftOut =
      0;  // nodes not written: below a move that cannot be played, a set-up or a reference
};

// The record as one PGN game. `title` becomes the Event tag ("?" when empty);
// the other tags of the seven-tag roster are unknown ("?"), the result "*".
PgnExport export_pgn_game(const GameRecord& r, const std::string& title);

// Writes a text file whole through the safe writer (shell/safe_file.h): a
// hidden temporary file beside `path`, renamed over it only when complete, so
// a failed or killed write leaves an old file as it was and no visible
// leftovers.
bool write_text_file(const std::string& path, const std::string& text,
                     std::string* error = nullptr);

// What writing an export to a file gave. `skipped` names the parts that could
// not be read and were left out (a damaged linked record of a course).
struct PgnFileExport {
  bool ok = false;
  int games = 0;
  int leftOut = 0;  // nodes not written, summed over the games
  std::string error;
  std::vector<std::string> skipped;
};

// export-pgn and the File menu's "导出PGN": the record as one game in the file
// `path`, written whole (write_text_file).
PgnFileExport export_record_pgn_file(const GameRecord& r, const std::string& title,
                                     const std::string& path);

}  // namespace pawnkin
