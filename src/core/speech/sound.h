// Sound effects and music from the system data folder, and the voices that
// speak Chinese and English announcements.
//
// Sound plays WAV effects with QSoundEffect and MP3 music with QMediaPlayer.
// Everything is asynchronous and never fails: a missing file, a missing audio
// device or no running application object makes it silent. Qt 6.4 plays the
// effects through PulseAudio and picks the gstreamer backend for the player by
// itself, so QT_MEDIA_BACKEND is left alone (the ffmpeg backend, which crashes
// without an audio device, is never asked for).
//
// Voices holds the speech state of the announcements (switch, usable voices,
// announcement counter, remark flags, pending Chinese half of a pair) and the
// speaking procedures built on it. Its engine side (speak_cn / speak_en) only
// records what would be said until a speech engine is attached; until then no
// voice is usable, so the program behaves as with the speech switch off.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/position.h"

namespace pawnkin {

class Daro;

// The sound effect files in the system data folder.
inline constexpr const char* kMoveSound = "MOVE.WAV";
inline constexpr const char* kCheckSound = "CHECK.WAV";
inline constexpr const char* kWinSound = "WIN.WAV";
inline constexpr const char* kCaptureSound = "chizi.WAV";

class Sound {
 public:
  explicit Sound(Daro& d);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Play a WAV effect from the system data folder without waiting; a sound
  // that is still playing is not interrupted (the new one is then dropped).
  void play_wav(const std::string& name);
  // Play an MP3 file from the system data folder as music (replaces the music
  // that is playing).
  void play_mp3(const std::string& name);
  void stop_music();

  bool enabled = true;              // false: nothing is played (tests, batch work)
  std::vector<std::string> played;  // every file name asked for, in order (last kLogMax)
  static constexpr std::size_t kLogMax = 1000;

 private:
  void note(const std::string& name);
  bool can_play(const std::string& path) const;
  struct Impl;
  Daro& d;
  std::unique_ptr<Impl> impl;
};

class Voices {
 public:
  explicit Voices(Daro& d);

  // The engine side: say a text in Chinese / English now, cutting off what is
  // being said. Recorded in `spoken` as "cn:text" / "en:text".
  void speak_cn(const std::string& text);
  void speak_en(const std::string& text);

  // c_speak / e_speak: say a Chinese / English text when the speech switch is
  // on, the text is not empty and that voice is usable.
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

  i16 ChineseUsable = 0;          // -1 usable, 0 not (set when voices are prepared)
  i16 EnglishUsable = 0;
  i16 AnnouncementCounter = 0;    // 0..189
  std::array<i16, 200> RemarkFlags{};  // by count - 1
  i16 CaptureCommentFlag = 0;     // set by any_say_chizi, cleared by the next announcement
  std::string PendingChinese;     // Chinese half of a pair, said after the English

  std::function<double()> random;   // uniform in [0, 1); replaceable by tests
  std::vector<std::string> spoken;  // what the engine was asked to say (last 1000)

 private:
  void set_pane_if_empty(const std::string& text);
  void note(const std::string& entry);
  Daro& d;
};

}  // namespace pawnkin
