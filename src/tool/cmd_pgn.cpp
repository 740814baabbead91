// pawnkin-tool replay FILE.pgn|FILE.pcbu: every game of the collection replayed along its
// main line (the first child at every node), as the program replays it. One
// line a game:
//   number TAB plies TAB placement placement ...[TAB unresolved SAN]
// where each placement is the FEN placement field after one ply, and the last
// field names the move at which the line stopped because it could not be
// resolved. A game that cannot be opened is reported on stderr and skipped.
// When reading the collection stopped early, the games read are replayed and
// the exit status is 1.
#include <cstdio>
#include <string>
#include <utility>

#include "command.h"
#include "pgn/fen.h"
#include "pgn/collection_file.h"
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
bool replay_game(std::string text, std::string& placements, int& plies, std::string& unresolved,
                 std::string& why, PlacementWriter& writer) {
  PgnGame g = pgn_load_game(std::move(text));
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
  std::string placements, unresolved, why;
  PlacementWriter writer;
  // Games are replayed as they are read, each text freed once replayed, so a
  // large file is never held whole. While the file's encoding may still prove
  // wrong, their lines are held back; when the file is read again in its
  // right encoding, the held lines are dropped and those games replayed anew.
  std::string held, heldErrors;
  std::size_t done = 0, written = 0;
  auto replay_from = [&](std::vector<std::string>& games) {
    for (; done < games.size(); ++done) {
      placements.clear();
      unresolved.clear();
      int plies = 0;
      // The text is handed over and freed with the game.
      const bool ok =
          replay_game(std::move(games[done]), placements, plies, unresolved, why, writer);
      std::string().swap(games[done]);
      if (!ok) {
        heldErrors += "game ";
        heldErrors += std::to_string(done + 1);
        heldErrors += " skipped: ";
        heldErrors += why;
        heldErrors += '\n';
        continue;
      }
      held += std::to_string(done + 1);
      held += '\t';
      held += std::to_string(plies);
      held += '\t';
      held += placements;
      if (!unresolved.empty()) {
        held += "\tunresolved ";
        held += unresolved;
      }
      held += '\n';
    }
  };
  auto write_held = [&] {
    std::fwrite(held.data(), 1, held.size(), stdout);
    std::fwrite(heldErrors.data(), 1, heldErrors.size(), stderr);
    held.clear();
    heldErrors.clear();
    written = done;
  };
  CollectionRead file =
      read_collection(path, [&](const PgnReadProgress& pr, std::vector<std::string>& games) {
        if (pr.reread) {
          held.clear();
          heldErrors.clear();
          done = written;
        }
        replay_from(games);
        if (pr.settled) write_held();
        return true;
      });
  if (!file.ok) {
    std::fprintf(stderr, "replay: cannot open %s: %s\n", path.c_str(), file.error.c_str());
    return 1;
  }
  if (!file.error.empty())
    std::fprintf(stderr, "replay: %s: %s\n", path.c_str(), file.error.c_str());
  replay_from(file.games);
  write_held();
  std::fflush(stdout);
  return file.partial ? 1 : 0;
}

const Registrar reg{
    {"replay", "replay FILE.pgn|.pcbu    every game's main line replayed: plies and placements",
     run_replay}};

}  // namespace
}  // namespace pawnkin::tool
