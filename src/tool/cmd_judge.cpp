// pawnkin-tool judge ["<FEN>"]: the game-end verdict for the side that has just
// moved (the side not to move in the FEN): checkmate, stalemate, check or none.
// Without an argument, one FEN a line from standard input, one verdict a line
// ("error" for a FEN that cannot be set up).
#include <cstdio>
#include <iostream>
#include <string>

#include "command.h"
#include "pgn/fen.h"
#include "rules/game_end.h"

namespace pawnkin::tool {
namespace {

// The verdict word, or nullptr when the FEN is refused.
const char* judge_fen(const std::string& fen) {
  Position p;
  RootState root;
  if (!load_fen(p, fen, &root)) return nullptr;
  LineContext line;
  line.rootSide = root.FF;
  return verdict_word(judge_after_move(p, line, opponent(p.SideToMove)));
}

int run_judge(const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::fprintf(stderr, "usage: pawnkin-tool judge [\"<FEN>\"]\n");
    return 2;
  }
  if (args.size() == 1) {
    const char* word = judge_fen(args[0]);
    if (!word) {
      std::fprintf(stderr, "judge: not a valid FEN: '%s'\n", args[0].c_str());
      return 2;
    }
    std::printf("%s\n", word);
    return 0;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const char* word = judge_fen(line);
    std::printf("%s\n", word ? word : "error");
  }
  return 0;
}

const Registrar reg{
    {"judge", "judge [\"<FEN>\"]          checkmate, stalemate, check or none for the side to move",
     run_judge}};

}  // namespace
}  // namespace pawnkin::tool
