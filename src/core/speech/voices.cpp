// Preparing the voices, reading the text pane aloud and the pieces'
// introductions (the rest of Voices is in sound.cpp).
#include <QCoreApplication>

#include "shell/daro.h"
#include "speech/espeak_synth.h"

namespace pawnkin {

namespace {
// Utterance tags: the voice, plus 2 while reading the pane (only those
// utterances move the pane's selection).
constexpr int kTagChinese = 1, kTagEnglish = 2, kTagPane = 2;
constexpr int kMinSelection = 3;  // shorter selections read the whole pane
}  // namespace

Voices::~Voices() = default;

void Voices::start_player() {
  if (player_ || !engineEnabled || !QCoreApplication::instance()) return;
  player_ = std::make_unique<SpeechPlayer>();
  player_->finished = [this](int tag) {
    if (tag == kTagEnglish || tag == kTagEnglish + kTagPane) english_finished();
    if (changedOutside) changedOutside();
  };
  player_->sentence = [this](int tag, const Sentence& s) {
    if (tag > kTagPane) sentence_started(s.start, s.length);
    if (changedOutside) changedOutside();
  };
}

void Voices::say(SpeechLang lang, const std::string& text) {
  if (!player_) return;
  const int rate = lang == SpeechLang::Chinese ? kChineseRate : d.set.SpeechRate;
  // Reading the pane: the text is the pane's own, so its sentences are the pane's places.
  const bool pane = ReadingMode == 1 && text == d.pane.plain_text();
  const int tag = (lang == SpeechLang::Chinese ? kTagChinese : kTagEnglish) + (pane ? kTagPane : 0);
  player_->speak({text, lang, speech_words_per_minute(rate), tag});
}

void Voices::purge() {
  if (player_) player_->stop();
}

void Voices::test_load_tts(int announce) {
  if (d.set.Speech == 0) {
    ChineseUsable = EnglishUsable = 0;
    purge();
    return;
  }
  const auto has = [&](SpeechLang l) {
    return voiceAvailable ? voiceAvailable(l) : espeak_voice_available(l);
  };
  EnglishUsable = has(SpeechLang::English) ? -1 : 0;
  ChineseUsable = has(SpeechLang::Chinese) ? -1 : 0;
  if (EnglishUsable == 0 || ChineseUsable == 0) d.ui.show_window("Form_load_tts");
  start_player();
  if (announce == 1 && EnglishUsable != 0) {
    ReadingMode = 0;
    speak_en("How to play chess?");
  }
}

void Voices::read_pane(SpeechLang lang) {
  if (d.pane.SelLength >= kMinSelection) {
    ReadingMode = 0;
    if (lang == SpeechLang::Chinese)
      c_speak(d.pane.selected_text());
    else
      e_speak(d.pane.selected_text());
    return;
  }
  const i16 usable = lang == SpeechLang::Chinese ? ChineseUsable : EnglishUsable;
  if (d.pane.empty() || usable == 0 || d.set.Speech == 0) return;
  ReadingMode = 1;
  if (lang == SpeechLang::Chinese)
    speak_cn(d.pane.plain_text());
  else
    speak_en(d.pane.plain_text());
}

void Voices::poptxt_epeak_en_Click() {
  read_pane(SpeechLang::English);
}

void Voices::poptxt_epeak_cn_Click() {
  read_pane(SpeechLang::Chinese);
}

void Voices::poptxt_epeak_cnen_Click() {
  if (d.pane.SelLength < kMinSelection) return;
  ReadingMode = 0;
  const std::string text = d.pane.selected_text();
  if (IS_ECEC(text) == 1)
    e_speak(text);
  else
    c_speak(text);
}

void Voices::sentence_started(int start, int length) {
  if (ReadingMode != 1 || length < 1 || d.pane.empty()) return;
  d.pane.select(start, length);
}

std::string piece_introduction(int piece) {
  switch (piece) {
    case kKing:
      return "我是国王，小步慢走。";
    case kQueen:
      return "皇后娘娘驾到，我斜直都能走，威力无比。";
    case kRook:
      return "我是车，横冲直撞。";
    case kKnight:
      return "我是马，我跳日字格。";
    case kBishop:
      return "我是大象，斜走斜吃。";
    case kPawn:
      return "我是小兵，只能前进，斜前吃子，不敢后退。";
    case 0:
      return "我是战场！。";
    default:
      return {};
  }
}

void Voices::say_my_name(int piece) {
  IntroductionCount = IntroductionCount < 100 ? i16(IntroductionCount + 1) : IntroductionCount;
  if (IntroductionCount < 3)
    d.ui.message(
        "不要烦恼，再多提醒2次本功能是为了陪小朋友说话的\n你不想听\n设置/永久设置/"
        "语音提示功能\n修改去啊\n",
        MsgButtons::Ok);
  ReadingMode = 0;
  c_speak(piece_introduction(piece));
}

void Voices::pop_menu_ssh_Click() {
  if (d.set.Speech == 0) {
    d.ui.message("还没有声音，主要原因可能是操作系统不支持！\n点设置/永久设置/开启语音提示功能\n",
                 MsgButtons::Ok);
    return;
  }
  const BoardSquare s = d.maps.selection();
  if (s.x != 0 && s.y != 0)
    say_my_name(d.pos.live(s.x, s.y).piece);
  else
    c_speak("请选中棋子！");
}

}  // namespace pawnkin
