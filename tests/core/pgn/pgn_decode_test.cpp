// Bytes of a PGN file to text: encodings, byte-order marks, line breaks, Ctrl-Z;
// the piecewise decoder gives the same text whatever the piece size.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pgn/text_decode.h"

namespace pawnkin {
namespace {

std::string read_fixture(const std::string& name) {
  std::ifstream in(std::string(PAWNKIN_FIXTURES) + "/pgn/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string text;
  TextEncoding enc;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivenFileBytesWhenDecodedThenTextAndEncodingAreRight) {
  const DecodeCase& c = GetParam();
  TextEncoding used{};
  EXPECT_EQ(decode_pgn_bytes(c.bytes, &used), c.text);
  EXPECT_EQ(used, c.enc);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTest,
    ::testing::Values(
        DecodeCase{"ascii", "[White \"A\"]\n1. e4 *\n", "[White \"A\"]\n1. e4 *\n",
                   TextEncoding::Ascii},
        DecodeCase{"utf8", "[White \"张三\"]\n", "[White \"张三\"]\n", TextEncoding::Utf8},
        DecodeCase{"utf8_bom", "\xEF\xBB\xBF[White \"Müller\"]\n", "[White \"Müller\"]\n",
                   TextEncoding::Utf8},
        // The byte-order mark decides: a stray Latin-1 byte reads as U+FFFD, not the file as
        // GB18030.
        DecodeCase{"utf8_bom_with_stray_byte",
                   "\xEF\xBB\xBF"
                   "Caf\xE9 \xE5\x8F\xB6",
                   "Caf\uFFFD \u53F6", TextEncoding::Utf8},
        DecodeCase{"bom_only_ascii",
                   "\xEF\xBB\xBF"
                   "1. e4\n",
                   "1. e4\n", TextEncoding::Ascii},
        // 张三 in GBK; 卢 (C2 AC) alone would pass as UTF-8, the bytes after it do not.
        DecodeCase{"gbk", "[White \"\xD5\xC5\xC8\xFD\"]\n", "[White \"张三\"]\n",
                   TextEncoding::Gb18030},
        DecodeCase{"gbk_mixed_valid_looking", "\xC2\xAC\xD5\xC5", "卢张", TextEncoding::Gb18030},
        DecodeCase{"gb18030_four_byte", "\x81\x30\x81\x30", "\u0080", TextEncoding::Gb18030},
        DecodeCase{"invalid_gb_byte",
                   "a\xFF"
                   "b",
                   "a\uFFFDb", TextEncoding::Gb18030},
        DecodeCase{"truncated_gbk", "a\xD5", "a\uFFFD", TextEncoding::Gb18030},
        DecodeCase{"utf8_overlong_is_not_utf8", "\xC0\xAF", "蜡", TextEncoding::Gb18030},
        DecodeCase{"crlf", "a\r\nb\r\n", "a\nb\n", TextEncoding::Ascii},
        DecodeCase{"cr_only", "a\rb\r\rc", "a\nb\n\nc", TextEncoding::Ascii},
        DecodeCase{"ctrl_z_at_end", "1. e4 *\r\n\x1a", "1. e4 *\n", TextEncoding::Ascii},
        DecodeCase{"empty", "", "", TextEncoding::Ascii}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Validity, RejectsSurrogatesOverlongsAndCutSequences) {
  EXPECT_TRUE(is_valid_utf8("plain \xE4\xB8\xAD \xF0\x9F\x98\x80"));
  EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(is_valid_utf8("\xE0\x80\xAF"));      // overlong
  EXPECT_FALSE(is_valid_utf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(is_valid_utf8("abcdefgh\xE4\xB8"));  // cut off at the end
}

TEST(GbkFixture, GivenGbkFileWhenDecodedThenChineseNamesRead) {
  TextEncoding used{};
  const std::string text = decode_pgn_bytes(read_fixture("gbk.pgn"), &used);
  EXPECT_EQ(used, TextEncoding::Gb18030);
  EXPECT_NE(text.find("[White \"张三\"]"), std::string::npos);
  EXPECT_NE(text.find("[Site \"上海\"]"), std::string::npos);
  EXPECT_NE(text.find("{好棋}"), std::string::npos);
}

// Feeding a file in pieces of any size gives the text of the whole: no
// character, byte-order mark or CR LF pair is broken at a seam.
TEST(StreamDecoder, GivenAnyPieceSizeWhenFedThenSameTextAsWhole) {
  for (const char* name : {"gbk.pgn", "utf8_bom_crlf.pgn", "cr_only.pgn", "variations.pgn"}) {
    const std::string bytes = read_fixture(name);
    ASSERT_FALSE(bytes.empty()) << name;
    TextEncoding wholeEnc{};
    const std::string whole = decode_pgn_bytes(bytes, &wholeEnc);
    for (std::size_t piece : {1u, 2u, 3u, 5u, 64u, 100000u}) {
      PgnTextDecoder d;
      std::string out;
      for (std::size_t i = 0; i < bytes.size(); i += piece)
        d.feed(std::string_view(bytes).substr(i, piece), out);
      d.finish(out);
      EXPECT_EQ(out, whole) << name << " in pieces of " << piece;
      EXPECT_EQ(d.encoding(), wholeEnc) << name;
    }
  }
}

TEST(StreamDecoder, GivenGbkAfterAsciiPiecesThenLaterPiecesStayGbk) {
  PgnTextDecoder d;
  std::string out;
  d.feed("[Event \"x\"]\n", out);
  d.feed("[White \"\xD5\xC5\xC8\xFD\"]\n", out);  // not UTF-8: GB18030 from here on
  d.feed("[Black \"\xC2\xAC\"]\n", out);          // would pass as UTF-8 on its own
  d.finish(out);
  EXPECT_EQ(out, "[Event \"x\"]\n[White \"张三\"]\n[Black \"卢\"]\n");
  EXPECT_EQ(d.encoding(), TextEncoding::Gb18030);
}

// One encoding for the whole file: a byte that is not UTF-8 after text already
// given out as UTF-8 says that text was wrong; a GB18030 decoder from the start
// gives the right text for all of it.
TEST(StreamDecoder, GivenUtf8LookingPieceThenLaterNonUtf8ByteAsksToDecodeAgain) {
  const std::string first =
      "[White \"\xD2\xB6\xD4\xAA\"]\n";  // 叶元 in GBK; also valid UTF-8 ("ҶԪ")
  const std::string later = "[Black \"\xD5\xC5\xC8\xFD\"]\n";  // 张三 in GBK; not UTF-8
  PgnTextDecoder d;
  std::string out;
  d.feed(first, out);
  EXPECT_FALSE(d.redo_needed());
  d.feed(later, out);
  EXPECT_TRUE(d.redo_needed());

  PgnTextDecoder again;
  again.force_gb18030();
  std::string text;
  again.feed(first, text);
  again.feed(later, text);
  again.finish(text);
  EXPECT_EQ(text, "[White \"叶元\"]\n[Black \"张三\"]\n");
  EXPECT_EQ(text, decode_pgn_bytes(first + later));
}

}  // namespace
}  // namespace pawnkin
