// FEN set-up: the placement, side to move, castling rights and en-passant
// square of a FEN tag, written onto layer 1 and the position state, and the
// three root fields of a record (FF, MOV, MOV2) that carry that state.
#pragma once

#include <string>

#include "rules/position.h"

namespace pawnkin {

// The record root's view of a set-up position: FF the side to move, MOV the
// en-passant pair as two digits ("00" for none), MOV2 the castling flags as
// four digits in the order WK, WQ, BK, BQ ("1101").
struct RootState {
  i16 FF = kWhite;
  std::string MOV = "00";
  std::string MOV2 = "0000";
};

// load_fen_fields: read the FEN from its side-to-move field on (for example
// "b KQkq e3 0 1"). Sets SideToMove, CastleFlags and EnPassantX/Y (the square
// of the pawn that has just advanced two squares, not the square it passed
// over). Missing fields leave White to move, no castling, no en passant.
// Fills `out` with the matching root fields when given.
void load_fen_fields(Position& p, const std::string& fields, RootState* out = nullptr);

// load_fen: set up layer 1 and the position state from a FEN tag: the whole
// tag ("[FEN \"...\"]"), any text holding the FEN after a double quote, or the
// bare FEN. A rank that describes more than 8 squares, or a ninth rank that
// describes any square, is refused: the function then returns false and
// changes nothing at all. Other characters are skipped; a short rank leaves
// its rest empty.
bool load_fen(Position& p, const std::string& fen, RootState* out = nullptr);

// fen_setup_refusal: why the position on layer 1 (just set up from a FEN)
// cannot be played, judged as the end of a set-up judges it (no king or
// several kings of a colour, pawns on the edge ranks, more than 16 pieces,
// both kings in check): the set-up's reasons, each after "\r\n", or "" when
// it can be played. Changes layer 2 only.
std::string fen_setup_refusal(Position& p);

// The FEN placement field of layer 1 ("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR").
std::string fen_placement(const Position& p);
// The same field appended to `out`.
void append_fen_placement(const Position& p, std::string& out);

// The placement fields of the positions along one line, one after another:
// only the ranks that the last move changed are written anew, the others are
// kept from the position before (the replay writes one field per ply).
class PlacementWriter {
 public:
  // The next field is written whole (a new line of play).
  void reset() { dirty_ = kAllRanks; }
  // A move from rank y1 to rank y2 was played. Castling, en passant and
  // promotion change no other rank; a Pass changes nothing.
  void moved(int y1, int y2) { dirty_ |= (1u << (y1 & 15)) | (1u << (y2 & 15)); }
  // The field of layer 1, appended to `out`: the same text as append_fen_placement.
  void append(const Position& p, std::string& out);

 private:
  static constexpr unsigned kAllRanks = 0x1FE;  // bits 1..8
  unsigned dirty_ = kAllRanks;
  char rank_[9][8]{};
  unsigned char len_[9]{};
};

}  // namespace pawnkin
