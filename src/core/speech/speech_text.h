// Pure text work for the voices: which language a text is in, cutting mixed
// text into runs for one voice each, and cutting a text into sentences for
// highlighting while it is read. Positions and lengths count UTF-16 units,
// as the text pane's cursor does.
#pragma once

#include <string>
#include <vector>

namespace pawnkin {

enum class SpeechLang { Chinese, English };

// IS_ECEC: 1 when the text is English, 2 when it is Chinese. Every character
// beyond ASCII counts as Chinese; the text is English when the ASCII
// characters make up at least 0.7 of all. An empty text is Chinese.
int IS_ECEC(const std::string& text);

// A stretch of text for one voice.
struct SpeechRun {
  SpeechLang lang = SpeechLang::Chinese;
  std::string text;  // UTF-8
  int start = 0;     // UTF-16 position in the whole text
  int length = 0;    // UTF-16 units
};

// Cuts text into runs: Chinese characters go to the Chinese voice, Latin
// letters to the English one; digits, spaces and punctuation (ASCII or
// full-width) stay with the run they are in (a text without letters of
// either kind is one run in `fallback`). Adjacent runs never share a language.
std::vector<SpeechRun> split_runs(const std::string& text, SpeechLang fallback);

// A sentence of a text: ends after "。！？；!?;", after a "." that is followed
// by a space or the end, and at a line break. Blank stretches are dropped.
struct Sentence {
  int start = 0;   // UTF-16 position
  int length = 0;  // UTF-16 units, without the line break
  std::string text;
};
std::vector<Sentence> split_sentences(const std::string& text);

}  // namespace pawnkin
