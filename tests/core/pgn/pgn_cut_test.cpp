// Cutting a collection into game texts: at "[Event " lines with the tag lines
// above them, at tag sections when there is no Event tag at all; the same
// games whatever the pieces the text arrives in; reading files piece by piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgn/pgn_cut.h"
#include "temp_file.h"

namespace pawnkin {
namespace {

std::string fixture(const std::string& name) {
  return std::string(PAWNKIN_FIXTURES) + "/pgn/" + name;
}

struct CutCase {
  const char* name;
  std::string text;
  std::vector<std::string> games;
};

class CutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTest, GivenCollectionWhenCutWholeThenGamesAreTheExpectedTexts) {
  EXPECT_EQ(cut_pgn_games(GetParam().text), GetParam().games);
}

// The seams between pieces never change the result (the reader gets the file
// in pieces, and a game may straddle any number of them).
TEST_P(CutTest, GivenCollectionWhenFedInPiecesThenSameGames) {
  const std::string& text = GetParam().text;
  for (std::size_t piece : {1u, 2u, 3u, 7u, 13u, 64u}) {
    PgnCutter c;
    for (std::size_t i = 0; i < text.size(); i += piece)
      c.feed(std::string_view(text).substr(i, piece));
    c.finish();
    EXPECT_EQ(c.games(), GetParam().games) << "pieces of " << piece;
  }
}

const std::string kG1 = "[Event \"a\"]\n[White \"W\"]\n\n1. e4 e5 1-0\n\n";
const std::string kG2 = "[Event \"b\"]\n\n1. d4 *\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, CutTest,
    ::testing::Values(
        CutCase{"two_games", kG1 + kG2, {kG1, kG2}},
        CutCase{"text_before_first_game_is_dropped",
                "{file comment}\nnotes\n\n" + kG1 + kG2,
                {kG1, kG2}},
        // Event inside a comment or later on a line cuts nothing.
        CutCase{"event_not_at_line_start",
                "[Event \"a\"]\n\n1. e4 {see [Event \"x\"] here} e5 *\n" + kG2,
                {"[Event \"a\"]\n\n1. e4 {see [Event \"x\"] here} e5 *\n", kG2}},
        CutCase{"indented_event_line",
                kG1 + "  [Event \"b\"]\n1. d4 *\n",
                {kG1, "  [Event \"b\"]\n1. d4 *\n"}},
        // A tag written above the Event tag belongs to its game, not the one before.
        CutCase{"tag_above_event",
                "[Termination \"mate\"]\n[Event \"a\"]\n\n1. e4 *\n\n[Termination "
                "\"draw\"]\n[Event \"b\"]\n\n1. d4 *\n",
                {"[Termination \"mate\"]\n[Event \"a\"]\n\n1. e4 *\n\n",
                 "[Termination \"draw\"]\n[Event \"b\"]\n\n1. d4 *\n"}},
        // A game that lost its Event tag stays with the game before it.
        CutCase{"game_without_event_joins_previous",
                kG1 + "[White \"X\"]\n\n1. c4 *\n\n" + kG2,
                {kG1 + "[White \"X\"]\n\n1. c4 *\n\n", kG2}},
        CutCase{
            "no_event_tags_cut_at_tag_sections",
            "{intro}\n\n[ECO \"A00\"]\n[Opening \"x\"]\n\n1. b4 *\n\n[ECO \"A01\"]\n\n1. b3 *\n",
            {"[ECO \"A00\"]\n[Opening \"x\"]\n\n1. b4 *\n\n", "[ECO \"A01\"]\n\n1. b3 *\n"}},
        CutCase{"bare_movetext_is_one_game", "1. e4 e5 *\n", {"1. e4 e5 *\n"}},
        CutCase{"last_game_without_line_break",
                kG1 + "[Event \"b\"]\n1. d4",
                {kG1, "[Event \"b\"]\n1. d4"}},
        CutCase{"bracket_line_that_is_no_tag",
                "[Event \"a\"]\n[not a tag]\n1. e4 *\n",
                {"[Event \"a\"]\n[not a tag]\n1. e4 *\n"}},
        // A doubled Event line is one game, also where it is the first line of the file.
        CutCase{"two_event_lines_in_a_row",
                kG1 + "[Event \"b\"]\n[Event \"b\"]\n[Site \"s\"]\n\n1. d4 *\n",
                {kG1, "[Event \"b\"]\n[Event \"b\"]\n[Site \"s\"]\n\n1. d4 *\n"}},
        CutCase{"two_event_lines_first_in_file",
                "[Event \"a\"]\n[Event \"a\"]\n1. e4 *\n" + kG2,
                {"[Event \"a\"]\n[Event \"a\"]\n1. e4 *\n", kG2}},
        CutCase{"blank_only", " \n\n\t\n", {}}, CutCase{"empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CutLimits, GivenMoreGamesThanTheLimitThenTheFirst99990AreTaken) {
  std::string text;
  for (std::size_t i = 0; i < kMaxPgnGames + 5; ++i) text += "[Event \"\"]\n*\n";
  PgnCutter c;
  c.feed(text);
  c.finish();
  EXPECT_EQ(c.games().size(), kMaxPgnGames);
  EXPECT_TRUE(c.full());
}

// Opening-line files are recognised by the absence of Event tags; a large one
// is still listed while it is read, once enough tag sections showed no Event.
TEST(CutLimits, GivenLargeFileWithoutEventTagsThenGamesAppearBeforeTheEnd) {
  PgnCutter c;
  for (std::size_t i = 0; i < kSectionsBeforeNoEventMode + 10; ++i)
    c.feed("[ECO \"A00\"]\n\n1. b4 *\n\n");
  EXPECT_GE(c.games().size(), kSectionsBeforeNoEventMode);
  EXPECT_TRUE(c.by_tag_sections());
  c.finish();
  EXPECT_EQ(c.games().size(), kSectionsBeforeNoEventMode + 10);
}

struct FileCase {
  const char* file;
  std::size_t games;
  std::string firstGameStart;
  bool byTagSections;
  TextEncoding enc;
};

TEST(ReadPgnFile, GivenFixturesWhenReadInSmallPiecesThenGamesDecodedAndCut) {
  const FileCase cases[] = {
      {"gbk.pgn", 2, "[Event \"全国少儿象棋赛\"]\n[Site \"北京\"]", false, TextEncoding::Gb18030},
      {"utf8_bom_crlf.pgn", 2, "[Event \"Café\"]\n[White \"Müller\"]\n", false, TextEncoding::Utf8},
      {"cr_only.pgn", 2, "[Event \"Old Mac\"]\n[White \"A\"]\n", false, TextEncoding::Ascii},
      {"no_event.pgn", 3, "[ECO \"A00\"]\n[Opening \"Polish (Sokolsky) opening\"]\n", true,
       TextEncoding::Ascii},
  };
  for (const FileCase& c : cases) {
    int calls = 0;
    PgnFileRead r = read_pgn_file(
        fixture(c.file),
        [&](const PgnReadProgress& p, const std::vector<std::string>&) {
          ++calls;
          EXPECT_LE(p.bytesRead, p.fileSize);
          return true;
        },
        16);
    EXPECT_TRUE(r.opened && r.complete) << c.file;
    ASSERT_EQ(r.games.size(), c.games) << c.file;
    EXPECT_EQ(r.games[0].substr(0, c.firstGameStart.size()), c.firstGameStart) << c.file;
    EXPECT_EQ(r.byTagSections, c.byTagSections) << c.file;
    EXPECT_EQ(r.encoding, c.enc) << c.file;
    EXPECT_GT(calls, 2) << c.file;
  }
  // The Ctrl-Z at the end of the CR-only file is gone.
  PgnFileRead r = read_pgn_file(fixture("cr_only.pgn"));
  EXPECT_EQ(r.games.back(), "[Event \"Old Mac\"]\n[White \"C\"]\n\n1. c4 *\n");
}

TEST(ReadPgnFile, GivenStopFromProgressThenGamesSoFarKept) {
  PgnFileRead r = read_pgn_file(
      fixture("no_event.pgn"),
      [](const PgnReadProgress&, const std::vector<std::string>&) { return false; }, 8);
  EXPECT_TRUE(r.opened);
  EXPECT_FALSE(r.complete);
  EXPECT_FALSE(r.error.empty());
}

TEST(ReadPgnFile, GivenMissingFileThenNotOpenedWithReason) {
  PgnFileRead r = read_pgn_file(fixture("does_not_exist.pgn"));
  EXPECT_FALSE(r.opened);
  EXPECT_TRUE(r.games.empty());
  EXPECT_FALSE(r.error.empty());
}

using testing_support::temp_file;

// The encoding is decided for the whole file: a GBK file whose first pieces
// look like UTF-8 is read again as GB18030 once a later byte proves it, and the
// list passed along after that holds the games read anew.
TEST(ReadPgnFile, GivenGbkFileThatStartsLikeUtf8ThenWholeFileReadAsGb18030) {
  std::string bytes =
      "[Event \"a\"]\n[White \"\xD2\xB6\xD4\xAA\"]\n\n1. e4 *\n\n";  // 叶元, valid UTF-8 too
  for (int i = 0; i < 50; ++i) bytes += "[Event \"x\"]\n\n1. d4 *\n\n";
  bytes += "[Event \"z\"]\n[White \"\xD5\xC5\xC8\xFD\"]\n\n1. c4 *\n";  // 张三, not UTF-8
  std::vector<std::string> lastSeen;
  PgnFileRead r = read_pgn_file(
      temp_file("late_gbk.pgn", bytes),
      [&](const PgnReadProgress&, const std::vector<std::string>& games) {
        if (!games.empty()) lastSeen.assign(1, games.front());
        return true;
      },
      64);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.encoding, TextEncoding::Gb18030);
  ASSERT_EQ(r.games.size(), 52u);
  EXPECT_EQ(r.games.front(), "[Event \"a\"]\n[White \"叶元\"]\n\n1. e4 *\n\n");
  EXPECT_EQ(r.games.back(), "[Event \"z\"]\n[White \"张三\"]\n\n1. c4 *\n");
  EXPECT_EQ(lastSeen, std::vector<std::string>{r.games.front()});
}

// A file that is no text is refused with a message instead of becoming one game.
TEST(ReadPgnFile, GivenUtf16OrBinaryBytesThenRefusedWithMessage) {
  std::string random;
  for (int i = 0; i < 4096; ++i) random += char((i * 7919 + 13) % 256);
  const std::string utf16le("[\0E\0v\0e\0n\0t\0 \0\"\0a\0\"\0]\0\n\0", 24);
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"utf16_bom.pgn", "\xFF\xFE" + utf16le, kPgnUtf16Message},
      {"utf16_no_bom.pgn", utf16le, kPgnUtf16Message},
      {"utf16_be.pgn", "\xFE\xFF\0[\0E", kPgnUtf16Message},
      {"random.pgn", random, kPgnNotTextMessage},
  };
  for (const auto& c : cases) {
    PgnFileRead r = read_pgn_file(temp_file(c.name, c.bytes));
    EXPECT_EQ(r.refusal, c.message) << c.name;
    EXPECT_TRUE(r.games.empty()) << c.name;
    EXPECT_FALSE(r.complete) << c.name;
  }
  // A text file with a stray control byte is still read.
  PgnFileRead r = read_pgn_file(temp_file("ctrl.pgn", "[Event \"a\x01\"]\n\n1. e4 *\n"));
  EXPECT_TRUE(r.refusal.empty());
  EXPECT_EQ(r.games.size(), 1u);
}

}  // namespace
}  // namespace pawnkin
