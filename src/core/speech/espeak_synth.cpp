/*
 * Wraps espeak-ng behind one process-wide mutex. A lazily made Engine holds the sample rate, data
 * path, current voice and the output the synthesis callback passes samples to. synthesize splits
 * text into sentences and language runs and switches voice per run. Each run is synthesized
 * synchronously, so its audio reaches the callback before espeak_Synth returns, and the output
 * stops further speech by returning false. Without PAWNKIN_HAVE_ESPEAK the same functions report
 * no engine; write_wav writes 16-bit mono PCM either way.
 */
#include "speech/espeak_synth.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#ifdef PAWNKIN_HAVE_ESPEAK
#include <espeak-ng/speak_lib.h>
#endif

namespace pawnkin {

namespace {

// A function-local static, so the mutex exists on first use from any caller.
std::mutex& engine_lock() {
  static std::mutex m;
  return m;
}

#ifdef PAWNKIN_HAVE_ESPEAK
struct Engine {
  int rate = 0;  // samples per second; 0 when espeak-ng could not start
  std::string dataPath;
  std::string voice;  // the voice set now
  const SynthOutput* out = nullptr;
  bool stopped = false;
};

Engine& engine() {  // call with the lock held
  // Initialized once on the first call; every caller here already holds engine_lock.
  static Engine e = [] {
    Engine x;
    // 40 ms blocks: the first words reach the player soon after the request.
    x.rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 40, nullptr, espeakINITIALIZE_DONT_EXIT);
    // A failed start leaves rate 0, which the callers here check before using espeak further.
    if (x.rate <= 0) {
      x.rate = 0;
      return x;
    }
    const char* path = nullptr;
    espeak_Info(&path);
    if (path) x.dataPath = path;
    // The callback runs inside espeak_Synth on the calling thread while the lock is held, so it
    // reads engine() without locking again; returning 1 tells espeak-ng to stop synthesizing.
    espeak_SetSynthCallback([](short* wav, int n, espeak_EVENT*) -> int {
      Engine& en = engine();
      if (!en.out || en.stopped) return 1;
      // A samples function that returns false sets stopped, which also ends synthesize's loops.
      if (wav && n > 0 && en.out->samples &&
          !en.out->samples(reinterpret_cast<const int16_t*>(wav), std::size_t(n))) {
        en.stopped = true;
        return 1;
      }
      return 0;
    });
    return x;
  }();
  return e;
}

const char* dictionary_of(SpeechLang lang) {
  return lang == SpeechLang::Chinese ? "cmn_dict" : "en_dict";
}

bool available_locked(SpeechLang lang) {
  Engine& e = engine();
  if (e.rate == 0) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  // A voice counts as available only when its dictionary file exists in the data directory and
  // espeak-ng lists a matching identifier.
  if (!fs::is_regular_file(fs::path(e.dataPath) / dictionary_of(lang), ec)) return false;
  const std::string want = espeak_voice_name(lang);
  for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v && *v; ++v) {
    std::string name = (*v)->identifier ? (*v)->identifier : "";
    // identifiers are "sit/cmn-Latn-pinyin", "gmw/en": compare the last part
    const auto slash = name.rfind('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    // Lower-cased so that "cmn-Latn-pinyin" matches the wanted "cmn-latn-pinyin".
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (name == want) return true;
  }
  return false;
}

bool use_voice(SpeechLang lang) {  // with the lock held
  Engine& e = engine();
  const char* name = espeak_voice_name(lang);
  // The current voice is remembered, so runs of one language skip the lookup and
  // espeak_SetVoiceByName.
  if (e.voice == name) return true;
  if (!available_locked(lang) || espeak_SetVoiceByName(name) != EE_OK) return false;
  e.voice = name;
  return true;
}
#endif

}  // namespace

const char* espeak_voice_name(SpeechLang lang) {
  return lang == SpeechLang::Chinese ? "cmn-latn-pinyin" : "en";
}

// Each step multiplies by 1.1: rate 0 gives 175, 1 gives 193 (192.5 rounded), -1 gives 159.
int speech_words_per_minute(int rate) {
  // espeak-ng's normal rate is 175; each step of the setting is about a tenth.
  return int(std::lround(175.0 * std::pow(1.1, rate)));
}

#ifdef PAWNKIN_HAVE_ESPEAK

bool espeak_voice_available(SpeechLang lang) {
  std::lock_guard<std::mutex> lock(engine_lock());
  return available_locked(lang);
}

int espeak_sample_rate() {
  std::lock_guard<std::mutex> lock(engine_lock());
  return engine().rate;
}

std::string espeak_phonemes(const std::string& text, SpeechLang lang) {
  std::lock_guard<std::mutex> lock(engine_lock());
  if (!use_voice(lang)) return {};
  std::string out;
  const void* p = text.c_str();
  // espeak_TextToPhonemes moves p through the text and sets it to null at the end, one clause per
  // call; the clauses are joined by spaces.
  while (p) {
    const char* ph = espeak_TextToPhonemes(&p, espeakCHARS_UTF8, 0);
    if (!ph) break;
    if (!out.empty()) out += ' ';
    out += ph;
  }
  return out;
}

bool synthesize(const std::string& text, SpeechLang voice, int wordsPerMinute,
                const SynthOutput& out) {
  std::lock_guard<std::mutex> lock(engine_lock());
  Engine& e = engine();
  if (e.rate == 0) return false;
  // out is only borrowed for this call and cleared before returning, so the callback never sees it
  // afterwards.
  e.out = &out;
  e.stopped = false;
  bool any = false;
  for (const Sentence& s : split_sentences(text)) {
    bool announced = false;
    for (const SpeechRun& r : split_runs(s.text, voice)) {
      // Runs whose voice is missing are skipped; a sentence is announced once, before its first
      // spoken run, and not at all if none is spoken.
      if (!use_voice(r.lang)) continue;
      if (!announced) {
        if (out.sentence) out.sentence(s);
        announced = true;
      }
      espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
      // The size passed includes the terminating null.
      espeak_Synth(r.text.c_str(), r.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                   nullptr, nullptr);
      any = true;
      if (e.stopped) break;
    }
    if (e.stopped) break;
  }
  const bool stopped = e.stopped;
  e.out = nullptr;
  // True only if at least one run was spoken and the output never asked to stop.
  return any && !stopped;
}

#else

bool espeak_voice_available(SpeechLang) {
  return false;
}
int espeak_sample_rate() {
  return 0;
}
std::string espeak_phonemes(const std::string&, SpeechLang) {
  return {};
}
bool synthesize(const std::string&, SpeechLang, int, const SynthOutput&) {
  return false;
}

#endif

bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const auto u32 = [&](uint32_t v) {
    const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return std::fwrite(b, 1, 4, f) == 4;
  };
  const auto u16 = [&](uint16_t v) {
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    return std::fwrite(b, 1, 2, f) == 2;
  };
  // Two bytes per 16-bit sample; the RIFF size field is this plus the 36 header bytes that follow
  // it.
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  // Fields in order: PCM format 1, one channel, the sample rate, bytes per second (rate × 2),
  // block align 2, 16 bits per sample.
  bool ok = std::fwrite("RIFF", 1, 4, f) == 4 && u32(36 + dataBytes) &&
            std::fwrite("WAVEfmt ", 1, 8, f) == 8 && u32(16) && u16(1) && u16(1) &&
            u32(uint32_t(sampleRate)) && u32(uint32_t(sampleRate) * 2) && u16(2) && u16(16) &&
            std::fwrite("data", 1, 4, f) == 4 && u32(dataBytes);
  for (int16_t s : samples) ok = ok && u16(uint16_t(s));  // little-endian whatever the machine
  // fclose runs even after a failed write, so the file is always closed.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace pawnkin
