#include "speech/sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <random>

#include "shell/daro.h"

namespace pawnkin {

// ---- Sound ----

struct Sound::Impl {
  std::map<std::string, std::unique_ptr<QSoundEffect>> effects;  // by path, loaded once
  std::unique_ptr<QAudioOutput> musicOut;
  std::unique_ptr<QMediaPlayer> music;
};

Sound::Sound(Daro& dd) : d(dd), impl(std::make_unique<Impl>()) {}

Sound::~Sound() = default;

void Sound::note(const std::string& name) {
  if (played.size() >= kLogMax) played.erase(played.begin());
  played.push_back(name);
}

bool Sound::can_play(const std::string& path) const {
  if (!enabled || !QCoreApplication::instance()) return false;
  if (!QFileInfo(QString::fromStdString(path)).isFile()) return false;
  return !QMediaDevices::audioOutputs().isEmpty();
}

void Sound::play_wav(const std::string& name) {
  note(name);
  const std::string path = d.paths.sys(name);
  if (!can_play(path)) return;
  for (const auto& [p, effect] : impl->effects)
    if (effect->isPlaying()) return;  // never cut a sound short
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
  if (!impl->music) {
    impl->musicOut = std::make_unique<QAudioOutput>();
    impl->music = std::make_unique<QMediaPlayer>();
    impl->music->setAudioOutput(impl->musicOut.get());
  }
  impl->music->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  impl->music->play();
}

void Sound::stop_music() {
  if (impl->music) impl->music->stop();
}

// ---- Voices ----

Voices::Voices(Daro& dd) : d(dd) {
  random = [gen = std::mt19937(
                unsigned(std::chrono::steady_clock::now().time_since_epoch().count()))]() mutable {
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
  };
}

void Voices::note(const std::string& entry) {
  if (spoken.size() >= 1000) spoken.erase(spoken.begin());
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
  if (d.set.Speech != 0 && !text.empty() && ChineseUsable != 0) speak_cn(text);
}

void Voices::e_speak(const std::string& text) {
  if (d.set.Speech != 0 && !text.empty() && EnglishUsable != 0) speak_en(text);
}

void Voices::ec_speak(const std::string& english, const std::string& chinese) {
  if (d.set.Speech == 0) return;
  e_speak(english);
  PendingChinese = chinese;
}

void Voices::english_finished() {
  if (d.set.Speech == 0 || !speaking() || PendingChinese.empty()) return;
  speak_cn(PendingChinese);
  PendingChinese.clear();
}

bool Voices::speaking() const {
  return d.set.Speech != 0 && ChineseUsable != 0 && EnglishUsable != 0;
}

i16 Voices::next_announcement() {
  AnnouncementCounter = AnnouncementCounter + 1 >= 190 ? 1 : i16(AnnouncementCounter + 1);
  RemarkFlags[std::size_t(AnnouncementCounter - 1)] = 1;
  return AnnouncementCounter;
}

int Voices::draw(int scale) {
  double u = random ? random() : 0.0;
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
  if (r <= 7)
    ec_speak(en, cn);
  else
    c_speak(cn);
  set_pane_if_empty(en + "\r\n" + cn);
}

void Voices::any_say_say(int window) {
  if (window < 0) window = 0;
  const int n = AnnouncementCounter;
  if (n < window + 1) return;
  for (int c = n; c >= n - window; --c)
    if (RemarkFlags[std::size_t(c - 1)] == 1) return;
  RemarkFlags[std::size_t(n - 1)] = 1;
  const int r = draw(20);
  if (r > 10) {
    static constexpr const char* phrases[] = {
        "皇天。",         "高手啊。",     "你不是我对手吧。", "小妹妹，手下留情啊。",
        "高，实在是高。", "大哥，你高！", "小弟弟，你厉害！"};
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
  ec_speak(pairs[r].en, pairs[r].cn);
  set_pane_if_empty(std::string(pairs[r].en) + "\r\n" + pairs[r].cn);
}

}  // namespace pawnkin
