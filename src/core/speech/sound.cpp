/*
 * Plays WAV sound effects and MP3 music from the system data folder through Qt Multimedia. Each
 * request is first logged by note, then its name is turned into a path by d.paths.sys and checked
 * by can_play. can_play keeps things silent when sound is disabled, there is no application
 * object, the file is missing or there is no audio output. Effects get one QSoundEffect per path,
 * kept for the object's lifetime. Music uses one media player, built on first use and reused.
 */
#include "speech/sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <map>

#include "shell/daro.h"

namespace pawnkin {

struct Sound::Impl {
  std::map<std::string, std::unique_ptr<QSoundEffect>> effects;  // by path, loaded once
  // Declared before music, so the player is destroyed first while the output it was given still
  // exists.
  std::unique_ptr<QAudioOutput> musicOut;
  std::unique_ptr<QMediaPlayer> music;
};

Sound::Sound(Daro& dd) : d(dd), impl(std::make_unique<Impl>()) {}

Sound::~Sound() = default;

void Sound::note(const std::string& name) {
  // Once kLogMax names are held the oldest is erased, so the log keeps the last 1000.
  if (played.size() >= kLogMax) played.erase(played.begin());
  played.push_back(name);
}

bool Sound::can_play(const std::string& path) const {
  if (!enabled || !QCoreApplication::instance()) return false;
  if (!QFileInfo(QString::fromStdString(path)).isFile()) return false;
  return !QMediaDevices::audioOutputs().isEmpty();
}

void Sound::play_wav(const std::string& name) {
  // Logged before the checks, so played lists requests even when nothing is heard.
  note(name);
  const std::string path = d.paths.sys(name);
  if (!can_play(path)) return;
  for (const auto& [p, effect] : impl->effects)
    if (effect->isPlaying()) return;  // never cut a sound short
  // operator[] inserts an empty pointer for a new path; it is filled just below.
  auto& effect = impl->effects[path];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
  effect->play();  // plays once loaded when the file is still loading
}

void Sound::play_mp3(const std::string& name) {
  note(name);
  const std::string path = d.paths.sys(name);
  if (!can_play(path)) return;
  // The output and the player are created together on the first MP3 and reused afterwards; each
  // call only changes the source.
  if (!impl->music) {
    impl->musicOut = std::make_unique<QAudioOutput>();
    impl->music = std::make_unique<QMediaPlayer>();
    impl->music->setAudioOutput(impl->musicOut.get());
  }
  impl->music->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  impl->music->play();
}

}  // namespace pawnkin
