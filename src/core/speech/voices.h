// The voices that speak Chinese and English announcements.
//
// Voices holds the speech state of the announcements (switch, usable voices,
// announcement counter, remark flags, pending Chinese half of a pair) and the
// speaking procedures built on it. Its engine side (speak_cn / speak_en) hands
// the text to the player (espeak-ng into a QAudioSink, speech_player.h) once
// test_load_tts has found the voices and there is an application object;
// everything said is also noted in `spoken`. Until voices are prepared none
// is usable, so the program behaves as with the speech switch off.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/position.h"
#include "speech/speech_player.h"
#include "speech/speech_text.h"

namespace pawnkin {

class Daro;

class Voices {
 public:
  explicit Voices(Daro& d);
  ~Voices();

  // The engine side: say a text in Chinese / English now, cutting off what is
  // being said. Recorded in `spoken` as "cn:text" / "en:text".
  void speak_cn(const std::string& text);
  void speak_en(const std::string& text);
  // Cut off whatever is being said.
  void purge();

  // c_speak / e_speak: say a Chinese / English text when the speech switch is
  // on, the text is not empty and that voice is usable. With the English
  // interface c_speak says the English translation of a program text instead.
  void c_speak(const std::string& text);
  void e_speak(const std::string& text);
  // ec_speak: say the English text, then (when it has been said) the Chinese.
  void ec_speak(const std::string& english, const std::string& chinese);
  // The English voice has finished a text: say the pending Chinese half.
  void english_finished();

  // Whether announcements are spoken: switch on and both voices usable.
  bool speaking() const;

  // Advance the announcement counter (1..189, then back to 1) and set the
  // remark flag of the new count; returns the new count.
  i16 next_announcement();

  // any_say_chizi: comment on the piece taken by the move just played, and
  // mark that the next announcement only plays its sound.
  void any_say_chizi();
  // any_say_say: a random remark, at most once within `window` announcements.
  void any_say_say(int window);

  // A random whole number 0..scale: a uniform draw in [0, 1) times scale,
  // rounded half to even (so 0 and scale are half as likely as the others).
  int draw(int scale);

  i16 ChineseUsable = 0;  // -1 usable, 0 not (set when voices are prepared)
  i16 EnglishUsable = 0;
  i16 AnnouncementCounter = 0;         // 0..189
  std::array<i16, 200> RemarkFlags{};  // by count - 1
  i16 CaptureCommentFlag = 0;          // set by any_say_chizi, cleared by the next announcement
  std::string PendingChinese;          // Chinese half of a pair, said after the English

  std::function<double()> random;   // uniform in [0, 1); replaceable by tests
  std::vector<std::string> spoken;  // what the engine was asked to say (last kSpokenMax)
  static constexpr std::size_t kSpokenMax = 1000;

  // ---- preparing the voices ----

  // test_load_tts: decide which voices are usable. With the speech switch off
  // neither is. Otherwise each language is usable when espeak-ng has its
  // voice now; a missing one opens the speech-engine window. The English
  // rate follows the rate setting, the Chinese one is fixed at 1. With
  // announce 1 the English voice says "How to play chess?".
  void test_load_tts(int announce);
  // Whether espeak-ng has the voice of a language (test seam; the default
  // asks espeak-ng).
  std::function<bool(SpeechLang)> voiceAvailable;
  // false: never start the player (nothing is heard, everything is noted).
  bool engineEnabled = true;
  static constexpr int kChineseRate = 1;

  // ---- reading aloud, pieces introducing themselves ----

  // Reading mode: 0 a selection or a comment, 1 the whole text pane (its
  // sentences are highlighted as they are spoken).
  i16 ReadingMode = 0;
  // poptxt_epeak_en_Click / poptxt_epeak_cn_Click ("1 说英语" / "2 说中文"):
  // a selection of 3 characters or more is said with e_speak / c_speak;
  // otherwise the whole pane is read by that voice, sentence by sentence.
  void poptxt_epeak_en_Click();
  void poptxt_epeak_cn_Click();
  // poptxt_epeak_cnen_Click ("3 说话呀"): a selection of 3 characters or more
  // is said in the language IS_ECEC finds; nothing without one.
  void poptxt_epeak_cnen_Click();
  // A sentence of the pane being read starts to sound: the pane selects it.
  void sentence_started(int start, int length);

  // say_my_name: the piece of this type (1 king .. 6 pawn, 0 an empty square)
  // introduces itself; the first two times a message says how to turn it off.
  void say_my_name(int piece);
  i16 IntroductionCount = 0;
  // pop_menu_ssh_Click: "3 跟我说说话": the selected piece introduces itself.
  void pop_menu_ssh_Click();

  // The engine's events arrive between the window's events: this is called
  // after each one has changed the context (the program syncs its widgets).
  std::function<void()> changedOutside;
  // The player, when there is one (tests and benchmarks read its events).
  SpeechPlayer* player() { return player_.get(); }
  // Start the player now if it can run (test_load_tts does this).
  void start_player();

 private:
  void set_pane_if_empty(const std::string& text);
  void note(const std::string& entry);
  void say(SpeechLang lang, const std::string& text);
  void read_pane(SpeechLang lang);
  // A Chinese text said as it is (lesson text chosen to be read in Chinese).
  void say_chinese_text(const std::string& text);
  Daro& d;
  std::unique_ptr<SpeechPlayer> player_;
};

// The phrase a piece type introduces itself with (0 an empty square).
std::string piece_introduction(int piece);

}  // namespace pawnkin
