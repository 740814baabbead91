// Any bytes as a PGN file: decoding, cutting into games (whole and in pieces,
// which must give the same games), reading each game into a record and
// replaying it with the rules must never crash, hang or read out of bounds;
// a game's main line read alone must begin its record's (and, read to its
// first few moves only, agree with that), and extracting the
// games for an opening library gives the same lines whether or not each goes
// on from the line extracted before it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "library/opening_library.h"
#include "pgn/pgn_cut.h"
#include "pgn/pgn_game.h"
#include "pgn/pgn_load.h"
#include "pgn/pgn_resolve.h"
#include "pgn/text_decode.h"

using namespace pawnkin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = decode_pgn_bytes(bytes);

  // The streaming decoder in uneven pieces: only complete, well-formed text out.
  PgnTextDecoder decoder;
  std::string streamed;
  const std::size_t piece = size % 7 + 1;
  for (std::size_t i = 0; i < size; i += piece) decoder.feed(bytes.substr(i, piece), streamed);
  decoder.finish(streamed);
  // One encoding for the whole file: the streamed text is the whole file's
  // text, or, when a late byte proved it wrong, a GB18030 reading from the start is.
  if (decoder.redo_needed()) {
    PgnTextDecoder again;
    again.force_gb18030();
    streamed.clear();
    for (std::size_t i = 0; i < size; i += piece) again.feed(bytes.substr(i, piece), streamed);
    again.finish(streamed);
  }
  if (streamed != text) std::abort();
  (void)pgn_not_text_reason(bytes);

  // Cutting in pieces gives exactly the games of cutting the whole.
  const std::vector<std::string> games = cut_pgn_games(text);
  PgnCutter cutter;
  const std::size_t cutPiece = size % 13 + 1;
  for (std::size_t i = 0; i < text.size(); i += cutPiece)
    cutter.feed(std::string_view(text).substr(i, cutPiece));
  cutter.finish();
  if (cutter.games() != games) std::abort();

  std::size_t total = 0;
  for (const std::string& g : games) total += g.size();
  if (total > text.size()) std::abort();

  ExtractedLine previous;
  for (std::size_t i = 0; i < games.size() && i < 8; ++i) {
    pgn_clean_text(games[i]);
    const int plies = i % 2 == 0 ? kLibraryPlies : 7;  // 7: a limit inside the kept line
    const ExtractedGame alone = BUJK_fxQP(games[i], plies);
    const ExtractedGame resumed = BUJK_fxQP(games[i], plies, &previous);
    if (alone.moves != resumed.moves || alone.cut != resumed.cut || alone.nodes != resumed.nodes ||
        alone.setUp != resumed.setUp)
      std::abort();
    PgnGame g = pgn_load_game(games[i], i % 2 == 0);  // every other game with its comments
    // The main line read alone begins the record's (is all of it unless a
    // variation may continue it), and is read only where the record could be.
    const PgnMainLine m = pgn_main_line(games[i]);
    if (m.ok) {
      if (!g.ok) std::abort();
      std::size_t k = 0;
      int last = 1;
      for (int n = first_child(g.record, 1); n != 0 && k < m.moves.size();
           last = n, n = first_child(g.record, n), ++k)
        if (m.moves[k] != g.record.node(n).MOV2) std::abort();
      if (k != m.moves.size()) std::abort();
      if (!m.continued && first_child(g.record, last) != 0) std::abort();
      if (!m.variations && g.record.NodeCount != int(m.moves.size()) + 1) std::abort();
    }
    // Read up to a few main-line moves: the same start, refused alike, and
    // the same counts when not cut.
    const std::size_t enough = 1 + i % 4;
    const PgnMainLine c = pgn_main_line(games[i], enough);
    if (c.ok != m.ok || c.cut != (m.moves.size() >= enough)) std::abort();
    if (!c.cut && (c.allMoves != m.allMoves || c.variations != m.variations)) std::abort();
    // The rest of a movetext is left unread only where it cannot hold enough
    // moves to matter; read, it is counted exactly.
    const std::string_view movetext =
        std::string_view(games[i]).substr(pgn_movetext_start(games[i]));
    std::size_t total = 0;
    for (const PgnToken& t : pgn_tokenize(movetext)) total += t.kind == PgnTokenKind::Move;
    PgnTokenTail tail;
    std::size_t made = 0;
    for (const PgnToken& t : pgn_tokenize_main(movetext, enough, total, tail))
      made += t.kind == PgnTokenKind::Move;
    if (tail.cut ? !tail.counted || made + tail.moves != total : made != total) std::abort();
    if (c.moves.size() != (c.cut ? enough : m.moves.size()) ||
        !std::equal(c.moves.begin(), c.moves.end(), m.moves.begin()))
      std::abort();
    if (g.ok) resolve_game(g.record);
  }

  // The text typed into the text pane is read as it is.
  GameRecord rec;
  rec.NodeCount = 1;
  rec.node(1).Level = 1;
  pgn_load_moves(rec, text, true);
  return 0;
}
