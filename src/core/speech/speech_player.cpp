/*
 * Synthesizes speech on a worker thread and plays it on the main thread. The worker fills ready
 * and marks under the mutex. A 10 ms main-thread timer moves those samples into a QAudioSink and
 * raises firstSound, sentence and finished. A generation counter ties the two sides together:
 * speak and stop increment it, so the worker's callbacks refuse samples of an older request and
 * synthesis stops, and tick ignores data whose generation is not playingGeneration. speak, stop
 * and the events all touch main-thread fields, so they belong on the event loop's thread.
 */
#include "speech/speech_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "speech/espeak_synth.h"

namespace pawnkin {

namespace {
constexpr int kTickMs = 10;
// Compared with the absolute sample value, so near-silent leading samples do not raise firstSound.
constexpr int kAudible = 64;  // a sample louder than this is sound, not silence
}  // namespace

struct SpeechPlayer::Impl {
  // Shared with the synthesis thread, under `m`.
  std::mutex m;
  std::condition_variable cv;
  bool quit = false;
  // Incremented by speak, stop and the destructor; the worker captures it when it takes a job and
  // compares on every callback.
  std::uint64_t generation = 0;  // the utterance wanted now
  bool jobWaiting = false;
  Request job;
  std::vector<int16_t> ready;  // samples of the current generation not yet taken
  struct Mark {
    std::size_t sample;
    Sentence s;
  };
  std::deque<Mark> marks;  // by sample position in the whole utterance
  // Set false by speak, and set true by stop or by the worker when the current generation's
  // synthesis returns.
  bool synthDone = true;
  // Marks record this count, so a sentence's position is its first sample within the whole
  // utterance.
  std::size_t synthesized = 0;  // samples of the current generation so far
  std::thread worker;

  // Main thread only.
  QTimer timer;
  std::unique_ptr<QAudioSink> sink;
  QIODevice* io = nullptr;
  int rate = 0;
  std::uint64_t playingGeneration = 0;
  int playingTag = 0;
  bool playing = false;
  bool soundSent = false;
  std::size_t written = 0;     // samples handed to the output
  std::vector<int16_t> carry;  // taken but not yet accepted by the sink

  void run_worker();
  void tick(SpeechPlayer& self);
  void open_sink();
};

// Waits for a job or quit and copies the request and generation under the lock. It then
// synthesizes outside the lock so speak can post a newer job meanwhile. Two quick speaks leave
// only the latest request in job.
void SpeechPlayer::Impl::run_worker() {
  for (;;) {
    Request r;
    std::uint64_t gen;
    {
      std::unique_lock<std::mutex> lock(m);
      cv.wait(lock, [&] { return quit || jobWaiting; });
      if (quit) return;
      jobWaiting = false;
      r = job;
      gen = generation;
    }
    SynthOutput out;
    out.samples = [&](const int16_t* s, std::size_t n) {
      std::lock_guard<std::mutex> lock(m);
      // Returning false ends synthesize once a newer speak, stop or the destructor has moved the
      // generation on.
      if (gen != generation || quit) return false;
      ready.insert(ready.end(), s, s + n);
      synthesized += n;
      return true;
    };
    out.sentence = [&](const Sentence& s) {
      std::lock_guard<std::mutex> lock(m);
      if (gen == generation) marks.push_back({synthesized, s});
    };
    synthesize(r.text, r.voice, r.wordsPerMinute, out);
    std::lock_guard<std::mutex> lock(m);
    // A stale job that finishes late must not mark the new utterance as done.
    if (gen == generation) synthDone = true;
  }
}

void SpeechPlayer::Impl::open_sink() {
  // Without a device or a sample rate no sink is made, and tick then counts every sample as played
  // at once. A sink, once made, is kept for later utterances.
  if (sink || QMediaDevices::audioOutputs().isEmpty() || rate <= 0) return;
  QAudioFormat f;
  f.setSampleRate(rate);
  f.setChannelCount(1);
  f.setSampleFormat(QAudioFormat::Int16);
  const QAudioDevice dev = QMediaDevices::defaultAudioOutput();
  if (dev.isNull() || !dev.isFormatSupported(f)) return;
  sink = std::make_unique<QAudioSink>(dev, f);
  // The size is in bytes, two per sample: for example, at 22050 samples per second this is 2205
  // samples, or 4410 bytes.
  sink->setBufferSize(rate / 10 * 2);  // 100 ms: short enough to cut off quickly
}

void SpeechPlayer::Impl::tick(SpeechPlayer& self) {
  std::vector<int16_t> fresh;
  std::vector<Mark> due;
  bool done;
  {
    std::lock_guard<std::mutex> lock(m);
    if (playingGeneration != generation) return;  // speak() resets before the next tick
    fresh.swap(ready);
    done = synthDone;
  }
  carry.insert(carry.end(), fresh.begin(), fresh.end());
  if (!soundSent)
    for (int16_t s : carry)
      if (std::abs(int(s)) > kAudible) {
        soundSent = true;
        if (self.firstSound) self.firstSound(playingTag);
        break;
      }
  // Estimates what has actually sounded: samples written minus those still queued in the sink. For
  // example, with written 8000, accepted 1000 and a 4410-byte buffer with 1410 bytes free, 1500
  // samples are queued, so played is 7500.
  std::size_t accepted = carry.size();  // without a device every sample is "played" at once
  std::size_t played = written + accepted;
  if (sink && io) {
    const qint64 room = sink->bytesFree() / 2;
    accepted = std::min<std::size_t>(carry.size(), std::size_t(std::max<qint64>(room, 0)));
    if (accepted)
      accepted = std::size_t(
          io->write(reinterpret_cast<const char*>(carry.data()), qint64(accepted * 2)) / 2);
    const qint64 queued = (sink->bufferSize() - sink->bytesFree()) / 2;
    played = written + accepted - std::size_t(std::max<qint64>(queued, 0));
  }
  carry.erase(carry.begin(), carry.begin() + std::ptrdiff_t(accepted));
  written += accepted;
  {
    std::lock_guard<std::mutex> lock(m);
    // Marks are in sample order, so popping stops at the first one not yet reached.
    while (!marks.empty() && marks.front().sample <= played) {
      due.push_back(marks.front());
      marks.pop_front();
    }
  }
  // Copied because a callback may call speak, which changes playingTag.
  const int tag = playingTag;
  for (const Mark& mk : due)
    if (self.sentence) self.sentence(tag, mk.s);
  const bool drained = !sink || !io || sink->bytesFree() >= sink->bufferSize();
  // playing and the timer are reset before finished is raised, so a speak made from inside the
  // callback (the pending Chinese half) is not undone.
  if (done && carry.empty() && drained) {
    playing = false;
    timer.stop();
    if (self.finished) self.finished(tag);
  }
}

// The rate is read once; the timer only starts with the first speak.
SpeechPlayer::SpeechPlayer() : impl(std::make_unique<Impl>()) {
  impl->rate = espeak_sample_rate();
  impl->worker = std::thread([this] { impl->run_worker(); });
  impl->timer.setInterval(kTickMs);
  QObject::connect(&impl->timer, &QTimer::timeout, [this] { impl->tick(*this); });
}

// quit plus a new generation makes a running synthesis stop at its next sample block, so join does
// not wait for a whole utterance.
SpeechPlayer::~SpeechPlayer() {
  {
    std::lock_guard<std::mutex> lock(impl->m);
    impl->quit = true;
    ++impl->generation;
  }
  impl->cv.notify_all();
  impl->worker.join();
  impl->timer.stop();
  if (impl->sink) impl->sink->stop();
}

// Resets the shared buffers and playingGeneration under the lock, so the next tick sees only the
// new request. It then resets the main-thread side and restarts the sink.
void SpeechPlayer::speak(const Request& r) {
  {
    std::lock_guard<std::mutex> lock(impl->m);
    ++impl->generation;
    impl->job = r;
    impl->jobWaiting = true;
    impl->ready.clear();
    impl->marks.clear();
    impl->synthDone = false;
    impl->synthesized = 0;
    impl->playingGeneration = impl->generation;
  }
  impl->cv.notify_all();
  impl->carry.clear();
  impl->written = 0;
  impl->soundSent = false;
  impl->playingTag = r.tag;
  impl->playing = true;
  impl->open_sink();
  if (impl->sink) {
    // Starting again drops what the device still holds of the old utterance.
    impl->sink->stop();
    impl->io = impl->sink->start();
  }
  impl->timer.start();
}

// The timer stops here, so tick never raises finished for the cut utterance. io is cleared; the
// next speak starts the sink again.
void SpeechPlayer::stop() {
  {
    std::lock_guard<std::mutex> lock(impl->m);
    ++impl->generation;
    impl->ready.clear();
    impl->marks.clear();
    impl->synthDone = true;
  }
  impl->playing = false;
  impl->timer.stop();
  impl->carry.clear();
  if (impl->sink) impl->sink->stop();
  impl->io = nullptr;
}

// Main-thread flag: true from speak until finished is raised or stop is called.
bool SpeechPlayer::busy() const {
  return impl->playing;
}

}  // namespace pawnkin
