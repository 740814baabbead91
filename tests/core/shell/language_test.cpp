// The interface language: texts looked up line by line in the English
// translation, templates with places, and what counts as Chinese.
#include "shell/language.h"

#include <gtest/gtest.h>

namespace pawnkin {
namespace {

// A text the translation holds (any program text would do).
constexpr const char* kTranslated = "车不能跳过其他棋子的！";

class LanguageTest : public ::testing::Test {
 protected:
  ~LanguageTest() override { set_interface_language(Language::Chinese); }
};

TEST_F(LanguageTest, ChineseShowsTextsAsTheyAreAndFillsPlaces) {
  ASSERT_EQ(interface_language(), Language::Chinese);
  EXPECT_EQ(shown_text(kTranslated), kTranslated);
  EXPECT_EQ(tr_args("删除了（%1）个节点！", {"3"}), "删除了（3）个节点！");
  // Places without a value, and a lone %, stay as written.
  EXPECT_EQ(tr_args("%1 / %2 = 100%", {"a"}), "a / %2 = 100%");
}

TEST_F(LanguageTest, EnglishTranslatesEachLineAndKeepsWhatHasNoTranslation) {
  ASSERT_TRUE(set_interface_language(Language::English));
  const std::string english = shown_text(kTranslated);
  ASSERT_FALSE(has_chinese(english)) << english;
  // A message joined from texts, a path and an untranslated line: each line on its own,
  // the spaces around it and the line breaks kept.
  const std::string joined =
      std::string("  ") + kTranslated + "\r\n/家/棋谱.pcgo\r\n不在译文里\r\n";
  EXPECT_EQ(shown_text(joined), "  " + english + "\r\n/家/棋谱.pcgo\r\n不在译文里\r\n");
  EXPECT_EQ(shown_text("Pass 5"), "Pass 5");
  EXPECT_EQ(shown_text(""), "");
}

TEST_F(LanguageTest, AControlsOwnTranslationWinsOverTheGeneralOne) {
  ASSERT_TRUE(set_interface_language(Language::English));
  // "关闭" is "Off" on the options, "Close" on the buttons that close a panel.
  EXPECT_EQ(shown_text("关闭"), "Off");
  EXPECT_EQ(shown_text("关闭", "Option_qddh_g"), "Off");
  EXPECT_EQ(shown_text("关闭", "Cmd_bsb_close"), "Close");
  EXPECT_EQ(shown_text("关闭", "menu_file_close"), "Close");
  // A control without an entry of its own gets the general translation.
  EXPECT_EQ(shown_text(kTranslated, "Cmd_bsb_close"), shown_text(kTranslated));
}

TEST_F(LanguageTest, ChineseIsFoundByItsCharactersOnly) {
  const struct {
    const char* text;
    bool chinese;
  } cases[] = {{"", false},    {"e4 e5 Nf3", false}, {"café – ok…", false}, {"王", true},
               {"a，b", true}, {"（1）", true},      {"\xE3\x80\x82", true}};  // 。
  for (const auto& c : cases) EXPECT_EQ(has_chinese(c.text), c.chinese) << c.text;
}

}  // namespace
}  // namespace pawnkin
