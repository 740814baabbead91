/*
 * Turns announcements, remarks and read-aloud requests into SpeechPlayer requests. c_speak,
 * e_speak and say_chinese_text check the speech switch and the voice flags. speak_cn and speak_en
 * log the text and call say, which tags the request and hands it to the player. test_load_tts sets
 * the flags and starts the player, and nothing is heard before it runs. Player events come back
 * through start_player's handlers: an English finish says the pending Chinese half, and a pane
 * sentence moves the pane's selection.
 */
#include "speech/voices.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "shell/daro.h"
#include "shell/language.h"
#include "speech/espeak_synth.h"

namespace pawnkin {

namespace {
// Utterance tags: the voice, plus 2 while reading the pane (only those
// utterances move the pane's selection).
constexpr int kTagChinese = 1, kTagEnglish = 2, kTagPane = 2;
// Chinese is tag 1 and English tag 2; reading the pane adds 2, giving 3 and 4.
constexpr int kMinSelection = 3;  // shorter selections read the whole pane
}  // namespace

// Seeded from the steady clock; tests may replace random.
Voices::Voices(Daro& dd) : d(dd) {
  random = [gen = std::mt19937(
                unsigned(std::chrono::steady_clock::now().time_since_epoch().count()))]() mutable {
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
  };
}

void Voices::note(const std::string& entry) {
  if (spoken.size() >= kSpokenMax) spoken.erase(spoken.begin());
  spoken.push_back(entry);
}

void Voices::speak_cn(const std::string& text) {
  note("cn:" + text);
  say(SpeechLang::Chinese, text);
}

void Voices::speak_en(const std::string& text) {
  note("en:" + text);
  say(SpeechLang::English, text);
}

void Voices::c_speak(const std::string& text) {
  // With the English interface the program's own texts (refusals, remarks)
  // are said in English; a text without a translation stays Chinese.
  if (interface_language() == Language::English) {
    const std::string english = shown_text(text);
    // shown_text returning the same text means there is no translation.
    if (english != text) {
      e_speak(english);
      return;
    }
  }
  say_chinese_text(text);
}

void Voices::say_chinese_text(const std::string& text) {
  if (d.set.Speech != 0 && !text.empty() && ChineseUsable != 0) speak_cn(text);
}

void Voices::e_speak(const std::string& text) {
  if (d.set.Speech != 0 && !text.empty() && EnglishUsable != 0) speak_en(text);
}

// The Chinese half waits in PendingChinese until the English utterance's finished event calls
// english_finished; a later pair overwrites it.
void Voices::ec_speak(const std::string& english, const std::string& chinese) {
  if (d.set.Speech == 0) return;
  e_speak(english);
  PendingChinese = chinese;
}

void Voices::english_finished() {
  // Needs both voices usable. Clearing after the speak says the half only once.
  if (d.set.Speech == 0 || !speaking() || PendingChinese.empty()) return;
  speak_cn(PendingChinese);
  PendingChinese.clear();
}

bool Voices::speaking() const {
  return d.set.Speech != 0 && ChineseUsable != 0 && EnglishUsable != 0;
}

i16 Voices::next_announcement() {
  // From 189 the counter wraps to 1; the flags use indices 0..188.
  AnnouncementCounter = AnnouncementCounter + 1 >= 190 ? 1 : i16(AnnouncementCounter + 1);
  RemarkFlags[std::size_t(AnnouncementCounter - 1)] = 1;
  return AnnouncementCounter;
}

// For example, with scale 10, u 0.55 gives 5.5, which rounds to 6; u 0.25 gives 2.5, which rounds
// to 2.
int Voices::draw(int scale) {
  double u = random ? random() : 0.0;
  // A NaN fails u >= 0.0 and becomes 0.
  if (!(u >= 0.0) || u >= 1.0) u = 0.0;  // a broken source never gives out-of-range draws
  return int(std::nearbyint(u * scale));
}

void Voices::set_pane_if_empty(const std::string& text) {
  if (d.ctl.txt_sm.text.empty()) d.ctl.txt_sm.text = text;
}

void Voices::any_say_chizi() {
  CaptureCommentFlag = 1;
  const int r = draw(10);
  std::string en, cn;
  const int ply = d.pos.PlyCount;
  // A taken value not listed in the switch leaves both texts empty.
  const i16 taken = ply >= kHistoryMin ? d.pos.CapturedHistory[ply] : 0;
  switch (taken) {
    case kQueen:
      en = "Capture your Queen .";
      cn = "吃你个后。";
      break;
    case kRook:
      en = "Capture your Rook .";
      cn = "吃你个车。";
      break;
    case kKnight:
      en = "Capture your Knight .";
      cn = "吃你个马。";
      break;
    case kBishop:
      en = "Capture your Bishop .";
      cn = "吃你个象。";
      break;
    case kPawn:
      en = "Capture your Pawn .";
      cn = "吃你个兵。";
      break;
    default:
      break;
  }
  // r is 7 or less when u * 10 < 7.5, so three draws in four say the English and Chinese pair.
  if (r <= 7)
    ec_speak(en, cn);
  else
    c_speak(cn);
  set_pane_if_empty(en + "\r\n" + cn);
}

void Voices::any_say_say(int window) {
  if (window < 0) window = 0;
  const int n = AnnouncementCounter;
  // Needs at least window + 1 announcements. Any set flag for counts n - window .. n suppresses
  // the remark.
  if (n < window + 1) return;
  for (int c = n; c >= n - window; --c)
    if (RemarkFlags[std::size_t(c - 1)] == 1) return;
  RemarkFlags[std::size_t(n - 1)] = 1;
  const int r = draw(20);
  // r is 0..20; values 11..20 say a Chinese phrase alone.
  if (r > 10) {
    static constexpr const char* phrases[] = {
        "皇天。",         "高手啊。",     "你不是我对手吧。", "小妹妹，手下留情啊。",
        "高，实在是高。", "大哥，你高！", "小弟弟，你厉害！"};
    // Maps 11..17 to the seven phrases and 18..20 to the last one.
    const std::string phrase = phrases[std::min(r, 17) - 11];
    c_speak(phrase);
    set_pane_if_empty(phrase);
    return;
  }
  static constexpr struct {
    const char* en;
    const char* cn;
  } pairs[] = {{"Oh my God!", "皇天, 噢我的天。"},
               {"Oh my God!", "皇天, 噢我的天。"},
               {"Your level is high.", "你水平高。"},
               {"You have to lose.", "你要输了吧。"},
               {"You are a master.", "你是高手啊。"},
               {"Show mercy ah, brother.", "手下留情啊，大哥。"},
               {"You are the master of chess.", "你是国际象棋大师啊。"},
               {"Mom and dad came to help me.", "爸爸妈妈来帮我一把。"},
               {"Brother sister help me.", "哥哥姐姐帮我一把。"},
               {"It looks like I'm going to win.", "看来我要赢了"},
               {"You are a super killer.", "你是超级杀手啊。"}};
  // r 0..10 picks one of the eleven pairs; r 0 and r 1 give the same pair.
  ec_speak(pairs[r].en, pairs[r].cn);
  set_pane_if_empty(std::string(pairs[r].en) + "\r\n" + pairs[r].cn);
}

Voices::~Voices() = default;

// Runs once; later calls return while a player exists.
void Voices::start_player() {
  if (player_ || !engineEnabled || !QCoreApplication::instance()) return;
  player_ = std::make_unique<SpeechPlayer>();
  player_->finished = [this](int tag) {
    // Tags 2 and 4 are English utterances, read alone or from the pane.
    if (tag == kTagEnglish || tag == kTagEnglish + kTagPane) english_finished();
    if (changedOutside) changedOutside();
  };
  player_->sentence = [this](int tag, const Sentence& s) {
    // Only pane utterances, tags 3 and 4, move the selection.
    if (tag > kTagPane) sentence_started(s.start, s.length);
    if (changedOutside) changedOutside();
  };
}

void Voices::say(SpeechLang lang, const std::string& text) {
  if (!player_) return;
  // Chinese always uses kChineseRate; English follows the rate setting.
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
  // -1 marks a usable voice, 0 a missing one. voiceAvailable lets tests answer instead of
  // espeak-ng.
  EnglishUsable = has(SpeechLang::English) ? -1 : 0;
  ChineseUsable = has(SpeechLang::Chinese) ? -1 : 0;
  if (EnglishUsable == 0 || ChineseUsable == 0) d.ui.show_window("Form_load_tts");
  // Started even with a voice missing, so the usable voice can still speak.
  start_player();
  if (announce == 1 && EnglishUsable != 0) {
    ReadingMode = 0;
    speak_en("How to play chess?");
  }
}

void Voices::read_pane(SpeechLang lang) {
  // A selection goes through the gated procedures. ReadingMode 0 keeps sentence events from moving
  // the pane.
  if (d.pane.SelLength >= kMinSelection) {
    ReadingMode = 0;
    if (lang == SpeechLang::Chinese)
      say_chinese_text(d.pane.selected_text());
    else
      e_speak(d.pane.selected_text());
    return;
  }
  const i16 usable = lang == SpeechLang::Chinese ? ChineseUsable : EnglishUsable;
  // The whole-pane path calls speak_cn and speak_en directly, so it checks the switch and the
  // voice here itself.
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
    say_chinese_text(text);
}

void Voices::sentence_started(int start, int length) {
  // Ignored unless the whole pane is being read, and for empty sentences.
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
  // Capped at 100; the message shows only for counts 1 and 2.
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
  // A zero coordinate means no square is selected.
  if (s.x != 0 && s.y != 0)
    say_my_name(d.pos.live(s.x, s.y).piece);
  else
    c_speak("请选中棋子！");
}

}  // namespace pawnkin
