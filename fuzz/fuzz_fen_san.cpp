// Any bytes as "FEN<TAB>SAN": setting up the FEN and resolving the SAN move
// against it must never crash, hang or read out of bounds; a refused FEN must
// leave the position untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pgn/fen.h"
#include "pgn/san.h"
#include "rules/legality.h"

using namespace pawnkin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in(reinterpret_cast<const char*>(data), size);
  const std::size_t tab = in.find('\t');
  const std::string fen = in.substr(0, tab);
  const std::string san = tab == std::string::npos ? std::string("e4") : in.substr(tab + 1);

  Position p;
  baizi_ALL(p, 1);
  const Position before = p;
  RootState root;
  if (!load_fen(p, fen, &root)) {
    if (p.layers != before.layers) std::abort();
    return 0;
  }
  (void)fen_placement(p);
  (void)fen_setup_refusal(p);
  LineContext line;
  line.rootSide = root.FF;
  const std::string mv = san_to_move(p, line, san);
  if (!mv.empty() && mv.size() != 4 && mv.size() != 5) std::abort();
  return 0;
}
