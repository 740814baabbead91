// One PGN game's text taken apart: its tag pairs, and its movetext read into
// tokens (move numbers, moves, variation brackets, the result) with comments,
// annotation marks and glyphs dropped (also evaluation and novelty marks
// written as words between the moves: "+=", "=", "∞", "N"). Moves come out as the SAN that the
// resolver reads: check and mate marks, "!"/"?" marks, "-" and an "e.p."
// suffix removed, castling as "OO"/"OOO" (also when written with zeros),
// a null move as "--". Positions are size_t throughout: a movetext of any
// length is read without a counter running over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawnkin {

// The tags the program reads from a game.
struct PgnTags {
  std::string Event, Site, Date, White, Black, Result, PlyCount, SetUp, FEN, Variant;
};

// The value of one tag of the game's tag section ("" when it is missing),
// with PGN's escapes (\" and \\) undone.
std::string pgn_tag_value(std::string_view game, std::string_view name);

// The tags above, read in one pass over the tag section; `movetextStart`,
// when given, receives what pgn_movetext_start would return.
PgnTags pgn_read_tags(std::string_view game, std::size_t* movetextStart = nullptr);

// Where the movetext begins: just after the game's tag section (leading
// blank lines, comments and "%" escape lines before the tags are passed over).
std::size_t pgn_movetext_start(std::string_view game);

enum class PgnTokenKind { MoveNumber, Move, VariationStart, VariationEnd, Result, Comment };

struct PgnToken {
  PgnTokenKind kind = PgnTokenKind::Move;
  std::string
      text;  // Move: the cleaned SAN; Result: "1-0", "0-1", "1/2-1/2" or "*"; Comment: its text
  std::int64_t number = 0;  // MoveNumber: the number (absurdly large ones are capped)
  bool black = false;       // MoveNumber: written with "..." (Black's move follows)
  std::size_t offset = 0;   // where the token starts in the movetext
};

// Move numbers larger than this are read as this.
constexpr std::int64_t kMaxMoveNumber = 1000000000;

// The tokens of a movetext. Comments ({...}, ; to the end of the line),
// "%" escape lines, NAGs ($n) and "!"/"?" marks are dropped; a "{" that is
// never closed makes the rest of the text a comment. A tag line inside the
// movetext ends it (the next game's tags, when a game lost its Event tag).
// Reading stops after a result outside all variations; results inside a
// variation are dropped. `unclosedComment` is set when a comment ran to the end.
// With `keepComments` each {...} comment comes out as a Comment token holding
// the text between its braces.
std::vector<PgnToken> pgn_tokenize(std::string_view movetext, bool* unclosedComment = nullptr,
                                   bool keepComments = false);

// What pgn_tokenize_main passed over once the main line had its moves.
struct PgnTokenTail {
  bool cut = false;        // the main line reached `mainMoves` moves
  bool counted = false;    // the rest was read (it had room for `tooMany` moves in all)
  std::size_t moves = 0;   // Move tokens passed over (main line and variations)
  bool variation = false;  // a VariationStart token was passed over
};
// The tokens of a movetext (comments dropped) up to and including the
// `mainMoves`-th move (at least the first) of its main line: the moves
// outside variations after its first move number outside variations. The
// rest is read by the same rules, at a fraction of the cost, but only counted
// into `tail`, and only when it could make the whole hold `tooMany` moves
// (a word holds one move at most): for readers that want a line's first
// moves and to know whether the game is too large.
std::vector<PgnToken> pgn_tokenize_main(std::string_view movetext, std::size_t mainMoves,
                                        std::size_t tooMany, PgnTokenTail& tail);

// One move as written, made into the SAN the resolver reads ("" when nothing
// of a move is left, for example for a lone "e.p."): see the file comment.
// Long algebraic moves stay as written without their "-" ("Ng1f3", "e2e4")
// and a promotion written "e7e8q" gets its "=" ("e7e8=Q").
std::string pgn_clean_move(std::string_view raw);

// pgn_keep_printable: the text without any character outside the printable
// ASCII range 33..126 (every byte of a multi-byte character counts as outside).
std::string pgn_keep_printable(std::string_view text);

// trim_spaces: the text without leading and trailing spaces.
std::string_view trim_spaces(std::string_view text);

// pgn_clean_text: the game's movetext as the reader sees it, from its first
// move-number marker on: the tokens written out with single spaces, without
// comments, marks and the result ("1. e4 e5 ( 1... c5 ) 2. OO").
std::string pgn_clean_text(std::string_view game);

// Why a game is not opened as standard chess, or nothing when it is. Chess960
// and the other variants that lichess and others export replay wrongly with
// the rules of standard chess.
std::optional<std::string> pgn_refusal(const PgnTags& tags);

// The message for a Chess960 game.
extern const char* const kChess960Message;
// The message for a game of another chess variant.
extern const char* const kVariantMessage;

}  // namespace pawnkin
