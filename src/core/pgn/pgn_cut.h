// Cutting a PGN collection into the texts of its games, and reading a PGN file
// piece by piece into that list (decoded at the edge, see text_decode.h).
//
// A game starts with its tag section: the line "[Event ..." and the tag lines
// directly above it (some exporters write a tag before Event). Its text runs
// up to the start of the next game; text before the first game is no game.
// An Event tag directly below the tag lines that begin a game (two "[Event"
// lines in a row) belongs to that game.
// A collection whose games carry no Event tag at all (opening-line files) is
// cut at the start of every tag section instead. Tags count only at the start
// of a line, so "[Event " inside a comment cuts nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pgn/text_decode.h"

namespace pawnkin {

// At most this many games are taken from one file.
constexpr std::size_t kMaxPgnGames = 99990;
// The largest PGN file that is read (1 GiB): the games are kept as texts in
// memory, so a larger file is refused before reading rather than exhausting it.
constexpr std::uint64_t kMaxPgnFileBytes = std::uint64_t(1) << 30;
// Bytes read from the file at a time: the pieces whose count the game list
// shows while a file is read (small enough to stay in the processor's cache).
constexpr std::size_t kPgnPieceBytes = 100000;
// Tag sections read without meeting an Event tag before the file is taken to
// be one without Event tags (so that a large one is listed while reading).
constexpr std::size_t kSectionsBeforeNoEventMode = 1000;

// Streaming cutter: feed() the text in pieces of any size, then finish().
// Finished games are appended to games() and never touched again (a caller
// may move them out while reading goes on).
class PgnCutter {
 public:
  void feed(std::string_view text);
  // The same for raw bytes: decoded straight into the cutter's buffer.
  void feed_bytes(PgnTextDecoder& decoder, std::string_view bytes);
  void finish();

  std::vector<std::string>& games() { return games_; }
  const std::vector<std::string>& games() const { return games_; }
  // The game limit was reached; the rest of the input is ignored.
  bool full() const { return games_.size() >= kMaxPgnGames; }
  // The collection is cut at every tag section (it has no Event tags).
  bool by_tag_sections() const { return mode_ == Mode::Sections; }

 private:
  enum class Mode { Undecided, Event, Sections };

  void scan(bool atEnd);
  void start_game_at(std::size_t start);
  void commit_sections();
  void compact();

  std::string buf_;         // text not yet given away
  std::size_t base_ = 0;    // where the live part of buf_ begins; always a line start
  std::size_t scan_ = 0;    // where looking for tag lines goes on
  std::size_t waitAt_ = 0;  // a tag line whose end has not come yet ...
  std::size_t waitLf_ = 0;  // ... and how far its end was looked for
  bool inGame_ = false;     // the live part begins with the current game
  Mode mode_ = Mode::Undecided;
  std::vector<std::size_t> sections_;  // tag-section starts in buf_ while undecided
  std::vector<std::string> games_;
  bool finished_ = false;
};

// A whole text cut at once.
std::vector<std::string> cut_pgn_games(std::string_view text);

struct PgnReadProgress {
  std::size_t bytesRead = 0;
  std::size_t fileSize = 0;
  std::size_t pieces = 0;  // pieces of kPgnPieceBytes read so far
  // The games passed so far keep their texts: the file will not be read again
  // in another encoding (nothing but ASCII so far, or the encoding is final).
  bool settled = false;
  // The file was read again from its start since the last call (its encoding
  // proved to be GB18030): the list passed now is read anew.
  bool reread = false;
};

// The games read so far are passed along; return false to stop reading. A
// caller may take the texts of settled games (move them out, leaving empty
// strings); the list keeps its length.
using PgnReadCallback =
    std::function<bool(const PgnReadProgress&, std::vector<std::string>& games)>;

struct PgnFileRead {
  std::vector<std::string> games;
  bool opened = false;        // the file could be opened
  bool complete = false;      // read to its end without an error or a stop
  bool limitReached = false;  // kMaxPgnGames games taken; the rest was left
  bool tooLarge = false;      // not opened: larger than kMaxPgnFileBytes
  bool byTagSections = false;
  TextEncoding encoding = TextEncoding::Ascii;
  std::string error;    // why reading ended early, empty when complete
  std::string refusal;  // the message when the file is no PGN text at all (no games read)
};

// The messages for a file that is no PGN text: UTF-16 text, or bytes that are
// no text at all (random or binary data).
extern const char* const kPgnUtf16Message;
extern const char* const kPgnNotTextMessage;

// Why the first bytes of a file show that it is no PGN text (one of the
// messages above), or nullptr. Only the start of a file is judged, so a text
// file damaged further on still gives its readable games.
const char* pgn_not_text_reason(std::string_view head);

// Reads a PGN file: decodes and cuts it piece by piece, calling `progress`
// after every piece. Anything but a regular file (a folder, a pipe, a
// device), and a file above kMaxPgnFileBytes, is not opened: `opened` stays
// false and `error` says why. A read error ends the reading; the games cut so far stay.
// When a byte proves the file is not UTF-8 after games were already given out
// as UTF-8, reading starts again from the beginning as GB18030, and the next
// `progress` call passes the list read anew. A file that is no text is
// refused (`refusal`) before any game is read.
PgnFileRead read_pgn_file(const std::string& path, const PgnReadCallback& progress = {},
                          std::size_t pieceBytes = kPgnPieceBytes);

}  // namespace pawnkin
