// Comment texts come from record and course files others wrote: the link
// finder, the link maker and the voices' text cutting must take any text.
// Input: a caret position (first two bytes), then the text.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/links.h"
#include "speech/speech_text.h"

using namespace pawnkin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int caret = data[0] | (data[1] << 8);
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  const int units = int(QString::fromStdString(text).size());
  if (auto link = link_at(text, caret)) {
    if (QString::fromStdString(*link).size() < kMinLinkText || link->find(']') != std::string::npos)
      std::abort();
  }
  link_step(text);
  IS_ECEC(text);
  int covered = 0;
  for (const SpeechRun& r : split_runs(text, SpeechLang::Chinese)) {
    if (r.start != covered || r.length <= 0) std::abort();  // runs tile the text
    covered += r.length;
  }
  if (covered != units) std::abort();
  for (const Sentence& s : split_sentences(text))
    if (s.start < 0 || s.length <= 0 || s.start + s.length > units) std::abort();
  return 0;
}
