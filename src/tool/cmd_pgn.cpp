// pawnkin-tool replay FILE.pgn|FILE.pcbu: every game of the collection replayed along its
// main line (the first child at every node), as the program replays it. One
// line a game:
//   number TAB plies TAB placement placement ...[TAB unresolved SAN]
// where each placement is the FEN placement field after one ply, and the last
// field names the move at which the line stopped because it could not be
// resolved. A game that cannot be opened is reported on stderr and skipped.
#include <cstdio>
#include <string>

#include "command.h"
#include "pgn/fen.h"
#include "pgn/game_db.h"
#include "pgn/pgn_cut.h"
#include "pgn/pgn_load.h"
#include "pgn/pgn_resolve.h"

namespace pawnkin::tool {
namespace {

bool has_extension(const std::string& path, const char* ext) {
  const std::string e = ext;
  if (path.size() < e.size()) return false;
  std::string tail = path.substr(path.size() - e.size());
  for (char& c : tail)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return tail == e;
}

// The replay of one game: its placements, one per ply, appended to
// `placements` (separated by spaces), the number of plies, and the move at
// which the line stopped ("" when it ran to its end). False with the reason
// when the game cannot be opened.
bool replay_game(const std::string& text, std::string& placements, int& plies, std::string& unresolved,
                 std::string& why, PlacementWriter& writer) {
  PgnGame g = pgn_load_game(text);
  if (!g.ok) {
    why = g.message;
    return false;
  }
  GameRecord& rec = g.record;
  Position& p = g.start;
  LineContext line;
  line.rootSide = rec.node(1).FF == kBlack ? kBlack : kWhite;
  std::string mov;
  writer.reset();
  plies = 0;
  for (int node = 1;;) {
    const std::vector<int> kids = parse_child_list(rec.node(node).ZZ);
    if (kids.empty() || !rec.valid_slot(kids.front())) break;
    const int next = kids.front();
    RecordNode& child = rec.node(next);
    if (!play_child_move(p, line, child, mov)) {
      unresolved = child.MOV2.empty() ? child.MOV : child.MOV2;
      break;
    }
    line.moves.push_back(mov);
    if (plies > 0) placements += ' ';
    writer.moved(mov[1] - '0', mov[3] - '0');
    writer.append(p, placements);
    ++plies;
    node = next;
  }
  return true;
}

int run_replay(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: pawnkin-tool replay FILE.pgn|FILE.pcbu\n");
    return 2;
  }
  const std::string& path = args[0];
  if (!has_extension(path, ".pgn") && !has_extension(path, ".pcbu")) {
    std::fprintf(stderr, "replay: not a .pgn or .pcbu collection: %s\n", path.c_str());
    return 2;
  }
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  std::string head, placements, unresolved, why;
  PlacementWriter writer;
  // Games are replayed in order as soon as their texts are settled, each text
  // freed once replayed: a large file is never held whole.
  std::size_t done = 0;
  auto replay_from = [&](std::vector<std::string>& games) {
    for (; done < games.size(); ++done) {
      placements.clear();
      unresolved.clear();
      int plies = 0;
      const bool ok = replay_game(games[done], placements, plies, unresolved, why, writer);
      std::string().swap(games[done]);  // the text is no longer needed
      if (!ok) {
        std::fprintf(stderr, "game %zu skipped: %s\n", done + 1, why.c_str());
        continue;
      }
      head = std::to_string(done + 1);
      head += '\t';
      head += std::to_string(plies);
      head += '\t';
      if (!unresolved.empty()) placements += "\tunresolved " + unresolved;
      placements += '\n';
      std::fwrite(head.data(), 1, head.size(), stdout);
      std::fwrite(placements.data(), 1, placements.size(), stdout);
    }
  };
  CollectionRead file = read_collection(path, [&](const PgnReadProgress& pr, std::vector<std::string>& games) {
    if (pr.settled) replay_from(games);
    return true;
  });
  if (!file.ok) {
    std::fprintf(stderr, "replay: cannot open %s: %s\n", path.c_str(), file.error.c_str());
    return 1;
  }
  if (!file.error.empty()) std::fprintf(stderr, "replay: %s: %s\n", path.c_str(), file.error.c_str());
  replay_from(file.games);
  std::fflush(stdout);
  return 0;
}

const Registrar reg{{"replay", "replay FILE.pgn|.pcbu    every game's main line replayed: plies and placements", run_replay}};

}  // namespace
}  // namespace pawnkin::tool
