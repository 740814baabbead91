// The voices' player: synthesizes an utterance on a thread of its own and
// plays it through Qt Multimedia's QAudioSink, on the main thread's event
// loop. A new utterance cuts the one in progress at once. Without an audio
// device the samples are dropped as they come, so the utterance "ends" as
// soon as it is synthesized and everything that waits for an end still
// happens. Needs a running application object; the voices make one player
// only when there is one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "speech/speech_text.h"

namespace pawnkin {

class SpeechPlayer {
 public:
  SpeechPlayer();
  ~SpeechPlayer();
  SpeechPlayer(const SpeechPlayer&) = delete;
  SpeechPlayer& operator=(const SpeechPlayer&) = delete;

  struct Request {
    std::string text;
    SpeechLang voice = SpeechLang::Chinese;
    int wordsPerMinute = 175;
    int tag = 0;  // handed back with the events
  };
  // Speak now, cutting off what is being said.
  void speak(const Request& r);
  // Stop speaking (no end event for the cut utterance).
  void stop();
  // Whether an utterance is being synthesized or played.
  bool busy() const;

  // Main-thread events: the utterance with this tag has been played to its
  // end; a sentence of it starts to sound.
  std::function<void(int tag)> finished;
  std::function<void(int tag, const Sentence& s)> sentence;
  // The first samples of an utterance with sound in them reached the output
  // (the audio device, or the drop without one).
  std::function<void(int tag)> firstSound;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace pawnkin
