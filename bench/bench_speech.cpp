// The first word of an utterance: time from the request (SpeechPlayer::speak)
// until its first audible samples reach the output, for a Chinese and an
// English sentence. The player runs as in the program: synthesis on its
// thread, handed out on the event loop's 10 ms tick. bench/speech_vs_espeak.sh
// compares it with espeak-ng's own command line on the same texts.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "speech/espeak_synth.h"
#include "speech/speech_player.h"

using namespace pawnkin;

namespace {

void first_sound(benchmark::State& st, const char* text, SpeechLang lang) {
  if (!espeak_voice_available(lang)) {
    st.SkipWithError("voice not installed");
    return;
  }
  SpeechPlayer player;
  bool heard = false;
  player.firstSound = [&](int) { heard = true; };
  for (auto _ : st) {
    heard = false;
    player.speak({text, lang, speech_words_per_minute(0), 1});
    while (!heard) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  player.stop();
}

void BM_FirstSoundChinese(benchmark::State& st) {
  first_sound(st, "皇后娘娘驾到，我斜直都能走，威力无比。", SpeechLang::Chinese);
}
void BM_FirstSoundEnglish(benchmark::State& st) {
  first_sound(st, "You are the master of chess.", SpeechLang::English);
}
BENCHMARK(BM_FirstSoundChinese)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstSoundEnglish)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
