#include <gtest/gtest.h>

#include "pgn/fen.h"

using namespace pawnkin;

namespace {

const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Every square of every layer, the margin included.
bool same_layers(const Position& a, const Position& b) {
  return a.layers == b.layers;
}

TEST(LoadFen, GivenTheWholeTagOfTheInitialPositionThenBoardStateAndRootMatchIt) {
  Position p;
  RootState root;
  ASSERT_TRUE(load_fen(p, std::string("[FEN \"") + kStartFen + "\"]", &root));

  Position expected;
  baizi_ALL(expected, 1);
  EXPECT_TRUE(same_layers(p, expected));
  EXPECT_EQ(p.SideToMove, kWhite);
  EXPECT_EQ(p.CastleFlags, (std::array<i16, 4>{1, 1, 1, 1}));
  EXPECT_EQ(p.EnPassantX, 0);
  EXPECT_EQ(p.EnPassantY, 0);
  EXPECT_EQ(root.FF, kWhite);
  EXPECT_EQ(root.MOV, "00");
  EXPECT_EQ(root.MOV2, "1111");
  EXPECT_EQ(fen_placement(p), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
}

struct FieldsCase {
  const char* fields;
  i16 side;
  const char* mov;   // en-passant pair as the root stores it
  const char* mov2;  // castling flags
};

class LoadFenFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(LoadFenFields, GivenFieldsThenSideEnPassantPawnAndCastlingAreSet) {
  const FieldsCase& c = GetParam();
  Position p;
  p.CastleFlags = {1, 1, 1, 1};
  RootState root;
  load_fen_fields(p, c.fields, &root);
  EXPECT_EQ(p.SideToMove, c.side);
  EXPECT_EQ(root.FF, c.side);
  EXPECT_EQ(root.MOV, c.mov);
  EXPECT_EQ(root.MOV2, c.mov2);
  EXPECT_EQ(std::to_string(p.EnPassantX) + std::to_string(p.EnPassantY), c.mov);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.CastleFlags[std::size_t(i)], c.mov2[i] - '0');
}

INSTANTIATE_TEST_SUITE_P(Fields, LoadFenFields,
                         ::testing::Values(
                             // The square passed over becomes the square of the pawn that advanced.
                             FieldsCase{"b KQkq e3 0 1", kBlack, "54", "1111"},
                             FieldsCase{"w - d6 0 3", kWhite, "45", "0000"},
                             FieldsCase{"w Kq - 0 1", kWhite, "00", "1001"},
                             FieldsCase{"b kQ - 4 20", kBlack, "00", "0110"},
                             // Missing fields: White to move, no castling, no en passant.
                             FieldsCase{"", kWhite, "00", "0000"},
                             FieldsCase{"x", kWhite, "00", "0000"}));

TEST(LoadFen, GivenBlackToMoveWithEnPassantThenTheFieldsAfterTheSideAreRead) {
  Position p;
  RootState root;
  ASSERT_TRUE(load_fen(p, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", &root));
  EXPECT_EQ(p.SideToMove, kBlack);
  EXPECT_EQ(root.MOV, "54");
  EXPECT_EQ(p.live(5, 4), (SquareContent{kWhite, kPawn}));
  EXPECT_EQ(p.live(5, 2), SquareContent{});
  EXPECT_EQ(fen_placement(p), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR");
}

TEST(LoadFen, GivenShortRanksAndStrayCharactersThenTheRestIsEmptyAndStraysAreSkipped) {
  Position p;
  baizi_ALL(p, 1);  // everything must be cleared first
  RootState root;
  ASSERT_TRUE(load_fen(p, "4k/8/8/8/8/8/8/R?3K w Q -", &root));
  EXPECT_EQ(p.live(5, 8), (SquareContent{kBlack, kKing}));
  EXPECT_EQ(p.live(1, 1), (SquareContent{kWhite, kRook}));
  EXPECT_EQ(p.live(5, 1), (SquareContent{kWhite, kKing}));
  EXPECT_EQ(fen_placement(p), "4k3/8/8/8/8/8/8/R3K3");
  EXPECT_EQ(root.MOV2, "0100");

  // A bare placement (no fields) and a trailing slash are accepted too.
  ASSERT_TRUE(load_fen(p, "8/8/8/8/8/8/8/4K3/", &root));
  EXPECT_EQ(fen_placement(p), "8/8/8/8/8/8/8/4K3");
  EXPECT_EQ(root.FF, kWhite);
  EXPECT_EQ(root.MOV2, "0000");
}

// A placement that runs off the board is refused and nothing is written:
// not layer 1, not its margin, not the position state.
TEST(LoadFen, GivenAPlacementBeyondTheBoardThenItIsRefusedAndNothingChanges) {
  const char* refused[] = {
      "ppppppppp/8/8/8/8/8/8/8 w - - 0 1",  // nine pieces in a rank
      "8/8/8/8/44p/8/8/K7 w - - 0 1",       // a piece on a ninth file
      "8/8/8/8/8/8/8/7K1 w - - 0 1",        // counted squares past the edge
      "8/8/8/8/8/8/8/8/8 w - - 0 1",        // a ninth rank
      "8/8/8/8/8/8/8/4K3/k7 b - - 0 1",     // a ninth rank with a piece
      "[FEN \"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]",
  };
  for (const char* fen : refused) {
    Position p;
    baizi_ALL(p, 1);
    p.SideToMove = kBlack;
    p.CastleFlags = {1, 0, 1, 0};
    p.EnPassantX = 3;
    p.EnPassantY = 5;
    const Position before = p;
    RootState root;
    root.MOV = "untouched";
    EXPECT_FALSE(load_fen(p, fen, &root)) << fen;
    EXPECT_TRUE(same_layers(p, before)) << fen;
    EXPECT_EQ(p.SideToMove, kBlack) << fen;
    EXPECT_EQ(p.CastleFlags, before.CastleFlags) << fen;
    EXPECT_EQ(p.EnPassantX, 3) << fen;
    EXPECT_EQ(root.MOV, "untouched") << fen;
  }
}

TEST(FenPlacement, GivenAPositionThenItRoundTripsThroughLoadFen) {
  const char* placements[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R",
      "8/8/8/8/8/8/8/8",
      "7k/5Q2/6K1/8/8/8/8/8",
  };
  for (const char* placement : placements) {
    Position p;
    ASSERT_TRUE(load_fen(p, std::string(placement) + " w - - 0 1"));
    EXPECT_EQ(fen_placement(p), placement);
  }
}

}  // namespace
