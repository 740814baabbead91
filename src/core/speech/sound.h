// Sound effects and music from the system data folder.
//
// Sound plays WAV effects with QSoundEffect and MP3 music with QMediaPlayer.
// Everything is asynchronous and never fails: a missing file, a missing audio
// device or no running application object makes it silent. Qt 6.4 plays the
// effects through PulseAudio and picks the gstreamer backend for the player by
// itself, so QT_MEDIA_BACKEND is left alone (the ffmpeg backend, which crashes
// without an audio device, is never asked for).
#pragma once

#include <memory>
#include <string>
#include <vector>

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

}  // namespace pawnkin
