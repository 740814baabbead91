// Speech synthesis with espeak-ng's C library, into 16-bit mono PCM.
//
// Chinese runs are spoken with the voice "cmn-latn-pinyin" (it reads Chinese
// characters as Mandarin; plain "cmn" reads its tone digits as English) and
// Latin runs with "en", so a mixed text is read by the right voice piece by
// piece. espeak-ng is one library state per process: every call here takes
// one lock, so the program's speaking thread and a tool command never
// overlap. Nothing here plays sound; the player and the tool's WAV writer
// take the samples.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "speech/speech_text.h"

namespace pawnkin {

// espeak-ng's voice name for a language.
const char* espeak_voice_name(SpeechLang lang);

// Whether espeak-ng can speak this language on this machine now (library
// started, voice and its dictionary installed). Checked afresh on each call.
bool espeak_voice_available(SpeechLang lang);

// espeak-ng's output rate in samples per second (0 when it could not start).
int espeak_sample_rate();

// The speech rate setting (-4..2; 0 normal) as words per minute.
int speech_words_per_minute(int rate);

// The phonemes espeak-ng would speak for a text in one language (ASCII
// phoneme names; tones as digits for Chinese). "" when that voice is missing.
std::string espeak_phonemes(const std::string& text, SpeechLang lang);

struct SynthOutput {
  // A block of samples; return false to stop the synthesis (a newer utterance).
  std::function<bool(const int16_t* samples, std::size_t count)> samples;
  // A sentence starts at this point of the samples handed out so far.
  std::function<void(const Sentence& s)> sentence;
};

// Speaks `text` in sentences, each cut into runs (split_runs with `voice` as
// the fallback), at `wordsPerMinute`. Runs whose language has no voice are
// skipped. Returns false when nothing could be synthesized or when stopped.
bool synthesize(const std::string& text, SpeechLang voice, int wordsPerMinute,
                const SynthOutput& out);

// Writes 16-bit mono PCM as a WAV file; false when the file cannot be written.
bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

}  // namespace pawnkin
