// The voices: language of a text, runs and sentences, voice selection per
// language, the English-then-Chinese pairs, cutting off, remarks and their
// counter, reading the pane with its sentence highlighted, and the pieces'
// introductions.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

#include "fake_ui.h"
#include "shell/daro.h"
#include "speech/engine_window.h"
#include "speech/espeak_synth.h"
#include "speech/speech_text.h"

namespace pawnkin {
namespace {

TEST(SpeechText, IsEcecCountsAsciiAgainstEverythingElse) {
  const struct {
    const char* text;
    int want;
  } cases[] = {
      {"abcdefghij国王皇后", 1},    // 10 of 14 are ASCII: 0.71
      {"abcdefghij国王皇后车", 2},  // 10 of 15: 0.67
      {"How to play chess?", 1},   {"我是国王，小步慢走。", 2}, {"", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(IS_ECEC(c.text), c.want) << c.text;
}

TEST(SpeechText, MixedTextIsCutIntoRunsForEachVoice) {
  const auto runs = split_runs("我走e4, then 马f3。", SpeechLang::English);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].lang, SpeechLang::Chinese);
  EXPECT_EQ(runs[0].text, "我走");
  EXPECT_EQ(runs[1].lang, SpeechLang::English);
  EXPECT_EQ(runs[1].text, "e4, then ");
  EXPECT_EQ(runs[2].text, "马");
  EXPECT_EQ(runs[3].text, "f3。");  // punctuation stays in its run
  // Digits and punctuation alone go to the fallback voice.
  const auto digits = split_runs("1-0", SpeechLang::Chinese);
  ASSERT_EQ(digits.size(), 1u);
  EXPECT_EQ(digits[0].lang, SpeechLang::Chinese);
}

TEST(SpeechText, SentencesHaveUtf16PlacesWithoutBlanks) {
  const auto s = split_sentences("你好。 Good move! e.g.x\n第二行");
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].start, 0);
  EXPECT_EQ(s[0].length, 3);
  EXPECT_EQ(s[1].text, "Good move!");
  EXPECT_EQ(s[1].start, 4);
  EXPECT_EQ(s[2].text, "e.g.x");  // a full stop inside a word does not end a sentence
  EXPECT_EQ(s[3].text, "第二行");
}

TEST(Espeak, ChineseTextGivesMandarinPhonemesNotLetterNames) {
  if (!espeak_voice_available(SpeechLang::Chinese)) GTEST_SKIP() << "no Chinese voice installed";
  const std::string zh = espeak_phonemes("我是国王", SpeechLang::Chinese);
  EXPECT_NE(zh.find("214"), std::string::npos) << zh;        // third tone of 我
  EXPECT_EQ(zh.find("tS'aIni:z"), std::string::npos) << zh;  // "Chinese letter"
  EXPECT_NE(espeak_phonemes("我是国王", SpeechLang::English).find("tS'aIni:z"), std::string::npos);
}

class VoicesTest : public ::testing::Test {
 protected:
  VoicesTest() {
    d.sound.enabled = false;
    d.voices.engineEnabled = false;
    d.set.Speech = 1;
    d.voices.voiceAvailable = [this](SpeechLang l) {
      return l == SpeechLang::Chinese ? haveZh : haveEn;
    };
  }
  std::vector<std::string>& spoken() { return d.voices.spoken; }
  QTemporaryDir tmp;
  FakeUi ui;
  Daro d{ui, Paths::under(tmp.path().toStdString())};
  bool haveZh = true, haveEn = true;
};

TEST_F(VoicesTest, EachLanguageIsUsableOnlyWithItsVoiceAndAMissingOneOpensTheEngineWindow) {
  const struct {
    int speech;
    bool zh, en;
    i16 wantZh, wantEn;
    bool window;
  } cases[] =
      {
          {1, true, true, -1, -1, false}, {1, true, false, -1, 0, true},
          {1, false, true, 0, -1, true},  {2, false, false, 0, 0, true},
          {0, true, true, 0, 0, false},  // switch off: nothing is usable, nothing asked
      };
  for (const auto& c : cases) {
    ui.windowsShown.clear();
    d.set.Speech = i16(c.speech);
    haveZh = c.zh;
    haveEn = c.en;
    d.voices.test_load_tts(0);
    EXPECT_EQ(d.voices.ChineseUsable, c.wantZh) << c.speech << c.zh << c.en;
    EXPECT_EQ(d.voices.EnglishUsable, c.wantEn) << c.speech << c.zh << c.en;
    EXPECT_EQ(!ui.windowsShown.empty(), c.window) << c.speech << c.zh << c.en;
  }
}

TEST_F(VoicesTest, GreetingOnlyWithAnnounceOneAndAnEnglishVoice) {
  d.voices.test_load_tts(1);
  EXPECT_EQ(spoken(), (std::vector<std::string>{"en:How to play chess?"}));
  haveEn = false;
  d.voices.test_load_tts(1);
  EXPECT_EQ(spoken().size(), 1u);
}

TEST_F(VoicesTest, ChineseHalfOfAPairWaitsForTheEnglishToEndAndForBothVoices) {
  d.voices.test_load_tts(0);
  d.voices.ec_speak("Check", "将军");
  EXPECT_EQ(spoken(), (std::vector<std::string>{"en:Check"}));
  d.voices.english_finished();
  EXPECT_EQ(spoken().back(), "cn:将军");
  EXPECT_TRUE(d.voices.PendingChinese.empty());

  // Without a Chinese voice the English is said and the Chinese half stays.
  haveZh = false;
  d.voices.test_load_tts(0);
  d.voices.ec_speak("Capture your Rook .", "吃你个车。");
  d.voices.english_finished();
  EXPECT_EQ(spoken().back(), "en:Capture your Rook .");
  EXPECT_EQ(d.voices.PendingChinese, "吃你个车。");
}

TEST_F(VoicesTest, RemarksKeepTheirIntervalAndTheCounterWrapsTo1) {
  d.voices.test_load_tts(0);
  d.voices.random = [] { return 0.9; };  // r = 18: a Chinese phrase
  // An announcement of a plain move clears its own flag, as the game end does.
  const auto plain_move = [&] {
    const i16 n = d.voices.next_announcement();
    d.voices.RemarkFlags[std::size_t(n - 1)] = 0;
    d.voices.any_say_say(5);
  };
  for (int i = 0; i < 4; ++i) plain_move();
  EXPECT_TRUE(spoken().empty()) << "counter 4 is below the interval 5 + 1";
  plain_move();
  plain_move();
  EXPECT_EQ(spoken(), (std::vector<std::string>{"cn:小弟弟，你厉害！"}));
  // Even with the smallest interval, two announcements in a row never both
  // bring a remark, and the counter stays within 1..189.
  bool lastHadRemark = true;
  int remarks = 1;
  for (int i = 0; i < 300; ++i) {
    const std::size_t before = spoken().size();
    const i16 n = d.voices.next_announcement();
    d.voices.RemarkFlags[std::size_t(n - 1)] = 0;
    d.voices.any_say_say(1);
    const bool remark = spoken().size() > before;
    EXPECT_FALSE(remark && lastHadRemark) << "announcement " << i;
    lastHadRemark = remark;
    remarks += remark;
    ASSERT_GE(d.voices.AnnouncementCounter, 1);
    ASSERT_LE(d.voices.AnnouncementCounter, 189);
  }
  // After the wrap at 190 the counter restarts at 1: no remark until it passes the interval again.
  d.voices.AnnouncementCounter = 189;
  const std::size_t before = spoken().size();
  for (int i = 0; i < 5; ++i) plain_move();
  EXPECT_EQ(d.voices.AnnouncementCounter, 5);
  EXPECT_EQ(spoken().size(), before);
  EXPECT_GT(remarks, 10);
}

TEST_F(VoicesTest, DrawsAreSeededOnceSoQuickDrawsDiffer) {
  std::set<int> seen;
  for (int i = 0; i < 20; ++i) seen.insert(d.voices.draw(20));
  EXPECT_GT(seen.size(), 3u);
}

TEST_F(VoicesTest, ReadingThePaneUsesTheSelectionOrTheWholeTextAndHighlightsSentences) {
  d.voices.test_load_tts(0);
  d.ctl.txt_sm.text = "白先走。Black moves next.";
  d.pane.select(0, 2);  // too short: the whole pane is read
  d.voices.poptxt_epeak_cn_Click();
  EXPECT_EQ(spoken().back(), "cn:白先走。Black moves next.");
  EXPECT_EQ(d.voices.ReadingMode, 1);
  d.voices.sentence_started(4, 16);
  EXPECT_EQ(d.pane.SelStart, 4);
  EXPECT_EQ(d.pane.SelLength, 16);
  EXPECT_EQ(d.pane.selected_text(), "Black moves next");

  // "3 说话呀" picks the voice by the selection's language; reading mode 0
  // never moves the selection.
  d.voices.poptxt_epeak_cnen_Click();
  EXPECT_EQ(spoken().back(), "en:Black moves next");
  d.voices.sentence_started(0, 3);
  EXPECT_EQ(d.pane.SelStart, 4);
  d.pane.select(0, 4);
  d.voices.poptxt_epeak_cnen_Click();
  EXPECT_EQ(spoken().back(), "cn:白先走。");
  d.pane.select(0, 1);
  const std::size_t n = spoken().size();
  d.voices.poptxt_epeak_cnen_Click();  // needs 3 characters
  EXPECT_EQ(spoken().size(), n);
}

TEST_F(VoicesTest, PiecesIntroduceThemselvesWithTheHintOnlyTwice) {
  d.voices.test_load_tts(0);
  for (int piece : {kKing, kKnight, kPawn}) d.voices.say_my_name(piece);
  EXPECT_EQ(spoken(),
            (std::vector<std::string>{"cn:我是国王，小步慢走。", "cn:我是马，我跳日字格。",
                                      "cn:我是小兵，只能前进，斜前吃子，不敢后退。"}));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text,
            "不要烦恼，再多提醒2次本功能是为了陪小朋友说话的\n你不想听\n设置/永久设置/"
            "语音提示功能\n修改去啊\n");
}

TEST_F(VoicesTest, TalkToMeNeedsTheSwitchAndASelectedPiece) {
  d.set.Speech = 0;
  d.voices.pop_menu_ssh_Click();
  EXPECT_EQ(ui.last(),
            "还没有声音，主要原因可能是操作系统不支持！\n点设置/永久设置/开启语音提示功能\n");
  d.set.Speech = 1;
  d.voices.test_load_tts(0);
  ASSERT_TRUE(d.menus.pop_menu.trigger("pop_menu_ssh"));
  EXPECT_EQ(spoken().back(), "cn:请选中棋子！");
}

TEST_F(VoicesTest, EngineWindowExplainsTheDebianPackagesAndAsksBeforeRemoving) {
  const std::string help = engine_help_text();
  for (const char* part :
       {"安装帮助：", "卸载帮助：", "疑难问题：", "系统设置：", "sudo apt-get install espeak-ng",
        "如果问题还是无法解决，点主程序，设置，\n永久设置，关闭语音提示功能。\n确保软件正常运行。"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
  EXPECT_EQ(engine_status_line(SpeechLang::Chinese, true), "中文语音（cmn-latn-pinyin）：可以使用");
  EXPECT_EQ(engine_status_line(SpeechLang::English, false),
            std::string("英文语音（") + espeak_voice_name(SpeechLang::English) +
                "）：还不能用，请按下面的帮助安装");
  if (!espeak_voice_available(SpeechLang::English)) GTEST_SKIP() << "no English voice installed";
  ui.answers = {MsgAnswer::No, MsgAnswer::Yes};
  Form_load_tts_Command_Click(d, SpeechLang::English);  // installed: asked, "No" ends it
  Form_load_tts_Command_Click(d, SpeechLang::English);
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{kEngineUninstallQuestion, kEngineUninstallQuestion,
                                      "请在终端里运行 sudo apt-get remove espeak-ng 卸载"}));
}

// The real player: synthesis on its thread, end events on the event loop.
TEST_F(VoicesTest, PlayerCutsTheOldUtteranceAndSaysTheChineseHalfAfterTheEnglishEnds) {
  if (!espeak_voice_available(SpeechLang::Chinese) || !espeak_voice_available(SpeechLang::English))
    GTEST_SKIP() << "espeak-ng voices not installed";
  d.voices.engineEnabled = true;
  d.voices.voiceAvailable = nullptr;
  d.voices.test_load_tts(0);
  ASSERT_NE(d.voices.player(), nullptr);
  std::vector<int> finished;
  d.voices.player()->finished = [&, inner = d.voices.player()->finished](int tag) {
    finished.push_back(tag);
    inner(tag);
  };
  d.voices.c_speak("这是一句很长的话，它会被下一句打断，所以永远不会说完。");
  d.voices.ec_speak("Check", "将军");
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 10000 && (finished.size() < 2 || d.voices.player()->busy()))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(finished,
            (std::vector<int>{2, 1}));  // English ended, then the Chinese half; the cut one never
  EXPECT_EQ(spoken().back(), "cn:将军");
}

}  // namespace
}  // namespace pawnkin
