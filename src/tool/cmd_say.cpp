// pawnkin-tool say [--lang auto|zh|en] TEXT OUT.wav: speaks TEXT with the
// program's voices into a WAV file instead of the speakers. Prints the
// language used ("zh" or "en") and the length in seconds:
//   zh 1.84
// Exit status 1 when that language has no usable voice, 2 on bad arguments
// or when the file cannot be written.
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "speech/espeak_synth.h"
#include "shell/settings.h"
#include "speech/voices.h"

namespace pawnkin::tool {
namespace {

int run_say(const std::vector<std::string>& args) {
  std::string lang = "auto";
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--lang" && i + 1 < args.size())
      lang = args[++i];
    else
      rest.push_back(args[i]);
  }
  if (rest.size() != 2 || (lang != "auto" && lang != "zh" && lang != "en")) {
    std::fprintf(stderr, "usage: pawnkin-tool say [--lang auto|zh|en] TEXT OUT.wav\n");
    return 2;
  }
  const std::string& text = rest[0];
  if (lang == "auto") lang = IS_ECEC(text) == 1 ? "en" : "zh";
  const SpeechLang voice = lang == "zh" ? SpeechLang::Chinese : SpeechLang::English;
  if (!espeak_voice_available(voice)) {
    std::fprintf(stderr,
                 "say: no usable %s voice: install the Debian packages espeak-ng-data and "
                 "libespeak-ng1 (voice %s)\n",
                 lang == "zh" ? "Chinese" : "English", espeak_voice_name(voice));
    return 1;
  }
  std::vector<int16_t> pcm;
  SynthOutput out;
  out.samples = [&](const int16_t* s, std::size_t n) {
    pcm.insert(pcm.end(), s, s + n);
    return true;
  };
  // English at the rate setting's default, Chinese at its fixed rate, as the program speaks
  const int rate = voice == SpeechLang::Chinese ? Voices::kChineseRate : Settings{}.SpeechRate;
  synthesize(text, voice, speech_words_per_minute(rate), out);
  const int sampleRate = espeak_sample_rate();
  if (!write_wav(rest[1], pcm, sampleRate)) {
    std::fprintf(stderr, "say: cannot write %s\n", rest[1].c_str());
    return 2;
  }
  std::printf("%s %.2f\n", lang.c_str(), sampleRate > 0 ? double(pcm.size()) / sampleRate : 0.0);
  return 0;
}

const Registrar reg{{"say", kSayUsage, run_say}};

}  // namespace
}  // namespace pawnkin::tool
