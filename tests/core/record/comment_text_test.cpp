// Comments nested deeper than the limit are flattened when read and stored,
// so that showing them takes time in proportion to their length.
#include <gtest/gtest.h>

#include "record/comment_text.h"
#include "record/record_file.h"

namespace pawnkin {
namespace {

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The deepest nesting of elements in the text.
int depth_of(const std::string& html) {
  // Every '<' that does not start "</" or "<br" opens a level and every "</" closes one, so
  // "<b><b>x</b></b>" gives 2; it reads only tag shapes, which is enough for the run of <b> tags
  // it is applied to below.
  int depth = 0, deepest = 0;
  for (std::size_t i = 0; (i = html.find('<', i)) != std::string::npos; ++i) {
    if (html.compare(i, 2, "</") == 0)
      --depth;
    else if (html.compare(i, 3, "<br") != 0)
      deepest = std::max(deepest, ++depth);
  }
  return deepest;
}

TEST(CommentNesting, GivenCommentsThenOnlyNestingBeyondTheLimitIsDropped) {
  const std::string deep = repeat("<b>", 40) + "x" + repeat("</b>", 40);
  const std::string kept = repeat("<b>", 32) + "x" + repeat("</b>", 32);
  // The limit counts enclosing elements too: 40 bare <b> tags keep 32, but inside <p> or <B> only
  // 31 inner tags stay. Line breaks, images, HTML comments, stray angle brackets and an unfinished
  // tag pass through unchanged.
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain < text > stays", "plain < text > stays"},
      {"<p>a<br/>b<img src=\"x.png\">c</p>", "<p>a<br/>b<img src=\"x.png\">c</p>"},
      {"<html><body><!-- <b> --><p>x</p></body></html>",
       "<html><body><!-- <b> --><p>x</p></body></html>"},
      {deep, kept},
      {"<p>" + repeat("<i>", 40) + "y" + repeat("</i>", 40) + "</p><p>z</p>",
       "<p>" + repeat("<i>", 31) + "y" + repeat("</i>", 31) + "</p><p>z</p>"},
      {"<B>" + repeat("<span style=\"a\">", 40) + "t",
       "<B>" + repeat("<span style=\"a\">", 31) + "t"},
      {"<p>unclosed <b", "<p>unclosed <b"},
  };
  for (const auto& c : cases) EXPECT_EQ(limit_comment_nesting(c.in), c.out) << c.in.substr(0, 60);
}

TEST(CommentNesting, GivenOneHundredThousandNestedTagsThenTheTextSurvivesFlattened) {
  // With 100000 levels the flattened text must stop exactly at the limit, and the plain text must
  // still reach the words at the bottom.
  const std::string sm = repeat("<b>", 100000) + "deep words" + repeat("</b>", 100000);
  const std::string flat = limit_comment_nesting(sm);
  EXPECT_EQ(depth_of(flat), kMaxCommentNesting);
  EXPECT_EQ(comment_plain_text(sm), "deep words");
}

}  // namespace
}  // namespace pawnkin
