// pawnkin-tool san ["<FEN>" <SAN>]: the program's move text of a SAN move in a
// position ("5254"), or an empty line when it does not resolve. The SAN is
// cleaned as the PGN reader cleans it ("+", "#", "-" and "*" removed). Without
// arguments, lines of FEN, a tab and SAN from standard input, one result a line
// ("error" for a line without a tab or with a FEN that cannot be set up).
#include <cstdio>
#include <iostream>
#include <string>

#include "command.h"
#include "pgn/fen.h"
#include "pgn/san.h"

namespace pawnkin::tool {
namespace {

// False when the FEN is refused.
bool resolve(const std::string& fen, const std::string& san, std::string& move) {
  Position p;
  RootState root;
  if (!load_fen(p, fen, &root)) return false;
  LineContext line;
  line.rootSide = root.FF;
  move = san_to_move(p, line, strip_san_marks(san));
  return true;
}

int run_san(const std::vector<std::string>& args) {
  if (args.size() == 2) {
    std::string move;
    if (!resolve(args[0], args[1], move)) {
      std::fprintf(stderr, "san: not a valid FEN: '%s'\n", args[0].c_str());
      return 2;
    }
    std::printf("%s\n", move.c_str());
    return 0;
  }
  if (!args.empty()) {
    std::fprintf(stderr, "usage: pawnkin-tool san [\"<FEN>\" <SAN>]\n");
    return 2;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto tab = line.find('\t');
    std::string move;
    if (tab == std::string::npos || !resolve(line.substr(0, tab), line.substr(tab + 1), move))
      std::printf("error\n");
    else
      std::printf("%s\n", move.c_str());
  }
  return 0;
}

const Registrar reg{
    {"san", "san [\"<FEN>\" <SAN>]       the move text of a SAN move (5254), empty when unresolved",
     run_san}};

}  // namespace
}  // namespace pawnkin::tool
