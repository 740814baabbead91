// Sound effects and music clips: scores read from data/sounds/clips.txt,
// synthesised here into 16-bit mono PCM; WAV files are written directly and
// MP3 files are encoded by lame. Without lame the MP3s are skipped with a
// warning (the program plays nothing where a clip is missing).
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "mkdata.h"

namespace pawnkin::mkdata {

namespace {

// 44100 samples per second, so kEndFade is 44100 / 25 = 1764 samples.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kMaxClipSeconds = 30;
constexpr std::size_t kEndFade = kRate / 25;  // 40 ms

enum class Voice { Bell, Soft, Bass, Pluck, Wood, Drum };

struct Note {
  // Several pitches make a chord sounding for the same number of beats.
  std::vector<double> hz;  // empty for a rest
  double beats = 0;
};

struct Track {
  Voice voice = Voice::Bell;
  std::vector<Note> notes;
};

struct Clip {
  QString file;
  double bpm = 120;
  std::vector<Track> tracks;
  // The clip's line in clips.txt, kept for the "has no tracks" message.
  int line = 0;
};

bool parse_voice(const QString& s, Voice* v) {
  static const struct {
    const char* name;
    Voice voice;
  } kVoices[] = {{"bell", Voice::Bell},   {"soft", Voice::Soft}, {"bass", Voice::Bass},
                 {"pluck", Voice::Pluck}, {"wood", Voice::Wood}, {"drum", Voice::Drum}};
  for (const auto& k : kVoices)
    if (s == QLatin1String(k.name)) {
      *v = k.voice;
      return true;
    }
  return false;
}

// "C4", "F#5", "Bb3" -> Hz (A4 = 440); false when not a pitch we know.
bool parse_pitch(const QString& s, double* hz) {
  // Semitone offsets above C for the letters A to G.
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  // Lower-case letters are rejected. Because the size is at least 2, `s[1]` below exists.
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return false;
  int semi = kSemitone[s[0].unicode() - 'A'];
  int i = 1;
  if (s[i] == '#')
    ++semi, ++i;
  else if (s[i] == 'b')
    --semi, ++i;
  bool ok = false;
  const int octave = s.mid(i).toInt(&ok);
  if (!ok || octave < 0 || octave > 8) return false;
  // "F#5" gives semitone 5 + 1 = 6 and MIDI 12 * 6 + 6 = 78, which is 440 * 2^(9/12), about 740
  // Hz.
  const int midi = 12 * (octave + 1) + semi;
  *hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  return true;
}

// A token is "PITCHES:BEATS" with pitches joined by '+', for example "C4+E4+G4:1" for a chord or
// "-:2" for a two-beat rest. Beats must lie in (0, 64]; the negated range test also rejects NaN.
bool parse_note(const QString& token, Note* n) {
  const int colon = token.lastIndexOf(':');
  if (colon <= 0) return false;
  bool ok = false;
  n->beats = token.mid(colon + 1).toDouble(&ok);
  if (!ok || !(n->beats > 0 && n->beats <= 64)) return false;
  const QString pitches = token.left(colon);
  n->hz.clear();
  if (pitches == "-") return true;
  for (const QString& p : pitches.split('+')) {
    double hz = 0;
    if (!parse_pitch(p, &hz)) return false;
    n->hz.push_back(hz);
  }
  return true;
}

// A "clip" line starts a new clip, and every other line is a track appended to the latest clip.
// The voice is checked before the clip's existence, so an unknown word at the top reports "unknown
// voice". After reading, every clip must have at least one track.
bool parse_clips(const QString& text, std::vector<Clip>* clips, QString* err) {
  const bool read = for_each_source_line(
      text, "clips.txt", err, [&](const QStringList& t, int ln, const LineFail& fail) {
        if (t[0] == "clip") {
          if (t.size() < 2 || t.size() > 3) return fail("expected: clip FILE bpm=N");
          Clip c;
          c.file = t[1];
          c.line = ln;
          const bool named =
              !c.file.contains('/') && !c.file.contains('\\') && !c.file.startsWith('.');
          if (!named || !(c.file.endsWith(".WAV", Qt::CaseInsensitive) ||
                          c.file.endsWith(".mp3", Qt::CaseInsensitive)))
            return fail("a clip is a plain file name ending in .WAV or .mp3: " + c.file);
          if (t.size() == 3) {
            bool ok = false;
            if (!t[2].startsWith("bpm=")) return fail("unknown setting " + t[2]);
            c.bpm = t[2].mid(4).toDouble(&ok);
            if (!ok || c.bpm < 20 || c.bpm > 400) return fail("bpm must lie in 20..400");
          }
          clips->push_back(c);
          return true;
        }
        Track tr;
        if (!parse_voice(t[0], &tr.voice)) return fail("unknown voice " + t[0]);
        if (clips->empty()) return fail("a track before the first clip");
        for (int i = 1; i < t.size(); ++i) {
          Note n;
          if (!parse_note(t[i], &n)) return fail("bad note " + t[i]);
          tr.notes.push_back(n);
        }
        clips->back().tracks.push_back(tr);
        return true;
      });
  if (!read) return false;
  for (const Clip& c : *clips) {
    if (c.tracks.empty()) {
      *err = QString("clips.txt line %1: clip %2 has no tracks").arg(c.line).arg(c.file);
      return false;
    }
  }
  return true;
}

// A small deterministic noise source (the same clip every build).
struct Noise {
  // A linear congruential generator. The top 24 bits of the state are mapped to [-1, 1). Each note
  // makes its own Noise, so every pluck and wood note starts from the same sequence.
  std::uint32_t s = 0x2545F491u;
  double next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / double(1 << 24) * 2.0 - 1.0;
  }
};

// A linear rise from 0 to 1 over `a` seconds, then 1.
double attack(double t, double a) {
  return t < a ? t / a : 1.0;
}

// Adds one note of `voice` at `hz`, starting at sample `at`, held for `held`
// seconds (bells and plucks ring on past that).
void add_note(std::vector<double>& out, std::size_t at, Voice voice, double hz, double held) {
  // The rendered length per voice: Bell, Soft, Bass and Pluck add a tail after `held`, while Wood
  // and Drum have a fixed length and ignore `held`.
  double ring = held;  // seconds rendered
  switch (voice) {
    case Voice::Bell:
      ring = held + 1.4;
      break;
    case Voice::Soft:
      ring = held + 0.12;
      break;
    case Voice::Bass:
      ring = held + 0.08;
      break;
    case Voice::Pluck:
      ring = held + 0.35;
      break;
    case Voice::Wood:
      ring = 0.16;
      break;
    case Voice::Drum:
      ring = 0.35;
      break;
  }
  const std::size_t n = std::size_t(ring * kRate);
  // The buffer only grows, and overlapping notes are summed into it.
  if (out.size() < at + n) out.resize(at + n, 0.0);
  Noise noise;
  std::vector<double> ks;  // the plucked string's delay line
  std::size_t ksPos = 0;
  // The delay line is one period long, for example 100 samples at 441 Hz, with a minimum of 2. It
  // starts as noise smoothed in four averaging passes.
  if (voice == Voice::Pluck) {
    ks.resize(std::max<std::size_t>(2, std::size_t(kRate / hz)));
    for (double& v : ks) v = noise.next();
    for (int pass = 0; pass < 4; ++pass) {  // low-passed: a soft pluck, not a harsh one
      double prev = ks.back();
      for (double& v : ks) v = prev = 0.5 * prev + 0.5 * v;
    }
  }
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    switch (voice) {
      // Four partials with their own decays; the 4.16 partial is inharmonic. `held` is ignored, so
      // the note rings through its 1.4 s tail.
      case Voice::Bell: {
        const double w = 2 * kPi * hz * t;
        v = 0.32 * attack(t, 0.002) *
            (std::sin(w) * std::exp(-t / 0.9) + 0.35 * std::sin(2 * w) * std::exp(-t / 0.45) +
             0.12 * std::sin(3 * w) * std::exp(-t / 0.25) +
             0.06 * std::sin(4.16 * w) * std::exp(-t / 0.15));
        break;
      }
      case Voice::Soft: {
        // Phase is accumulated rather than computed from t, so the 5 Hz, 0.3% vibrato that starts
        // at 150 ms changes pitch without a jump.
        const double vib = t > 0.15 ? 1.0 + 0.003 * std::sin(2 * kPi * 5 * t) : 1.0;
        phase += 2 * kPi * hz * vib / kRate;
        // rises in 20 ms, settles from full to 0.8 by 100 ms
        double env = attack(t, 0.02) * (1.0 - 0.2 * std::clamp((t - 0.02) / 0.08, 0.0, 1.0));
        // A 120 ms linear release after `held`, matching the ring of held + 0.12.
        if (t > held) env *= std::max(0.0, 1.0 - (t - held) / 0.12);
        v = 0.24 * env *
            (std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase));
        break;
      }
      case Voice::Bass: {
        const double w = 2 * kPi * hz * t;
        // Decays toward 0.55 of full level with a 0.25 s time constant, then releases over 80 ms
        // after `held`.
        double env = attack(t, 0.01) * (0.55 + 0.45 * std::exp(-t / 0.25));
        if (t > held) env *= std::max(0.0, 1.0 - (t - held) / 0.08);
        v = 0.36 * env * (std::sin(w) + 0.3 * std::sin(2 * w) + 0.1 * std::sin(3 * w));
        break;
      }
      case Voice::Pluck: {
        const std::size_t next = (ksPos + 1) % ks.size();
        const double s = ks[ksPos];
        // Each output sample is averaged with the next and scaled by 0.996, so the string loses
        // level and brightness on every pass. The fade from held + 0.2 takes 0.15 s, reaching zero
        // at the ring's end.
        ks[ksPos] = 0.996 * 0.5 * (s + ks[next]);
        ksPos = next;
        double env = 1.0;
        if (t > held + 0.2) env = std::max(0.0, 1.0 - (t - held - 0.2) / 0.15);
        v = 0.45 * env * s;
        break;
      }
      case Voice::Wood: {
        const double w = 2 * kPi * hz * t;
        v = 0.5 * attack(t, 0.001) *
            (std::sin(w) * std::exp(-t / 0.028) + 0.4 * std::sin(2.7 * w) * std::exp(-t / 0.012) +
             0.15 * noise.next() * std::exp(-t / 0.003));
        break;
      }
      case Voice::Drum: {
        // The pitch sweeps from 150 Hz down toward 50 Hz with a 40 ms time constant; `hz` is
        // ignored.
        phase += 2 * kPi * (50 + 100 * std::exp(-t / 0.04)) / kRate;
        v = 0.6 * attack(t, 0.002) * std::sin(phase) * std::exp(-t / 0.16);
        break;
      }
    }
    // every note ends in a short fade, so no note stops with a click
    const std::size_t left = n - i;
    // For example, the last sample has left = 1 and is scaled by 1/1764.
    if (left < kEndFade) v *= double(left) / kEndFade;
    out[at + i] += v;
  }
}

// Renders a clip to 16-bit samples: the tracks mixed, a little room echo,
// peaks at about -2 dB, gentle fades at both ends.
bool render(const Clip& c, std::vector<std::int16_t>* pcm, QString* err) {
  // Any track longer than 30 s rejects the clip. At 120 bpm a beat is 0.5 s, so 61 beats (30.5 s)
  // fail.
  const double secondsPerBeat = 60.0 / c.bpm;
  for (const Track& tr : c.tracks) {
    double beats = 0;
    for (const Note& n : tr.notes) beats += n.beats;
    if (beats * secondsPerBeat > kMaxClipSeconds) {
      *err = QString("clip %1 is longer than %2 s").arg(c.file).arg(kMaxClipSeconds);
      return false;
    }
  }
  std::vector<double> mix;
  for (const Track& tr : c.tracks) {
    double beat = 0;
    for (const Note& n : tr.notes) {
      // Notes start at the running beat total and are held for 95% of their length. A rest only
      // advances the beat, since its pitch list is empty.
      const std::size_t at = std::size_t(std::lround(beat * secondsPerBeat * kRate));
      for (double hz : n.hz) add_note(mix, at, tr.voice, hz, n.beats * secondsPerBeat * 0.95);
      beat += n.beats;
    }
  }
  const std::size_t dry = mix.size();
  // 0.25 s of room for the echo tail, longer than the 0.167 s longest tap. `src` is a copy, so
  // each echo is taken from the dry mix and not from echoes already added.
  mix.resize(dry + std::size_t(0.25 * kRate), 0.0);
  const std::vector<double> src(mix);
  const struct {
    double seconds, gain;
  } taps[] = {{0.043, 0.16}, {0.071, 0.11}, {0.113, 0.07}, {0.167, 0.04}};
  for (const auto& tap : taps) {
    const std::size_t d = std::size_t(tap.seconds * kRate);
    for (std::size_t i = d; i < mix.size(); ++i) mix[i] += tap.gain * src[i - d];
  }
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  if (peak <= 0) {
    *err = "clip " + c.file + " is silent";
    return false;
  }
  // Scales the highest peak to 0.8, about -1.9 dB.
  const double gain = 0.8 / peak;
  // trim the silent tail, keep 20 ms for the fade-out
  std::size_t end = mix.size();
  while (end > 0 && std::abs(mix[end - 1] * gain) < 1e-4) --end;
  end = std::min(mix.size(), end + std::size_t(0.02 * kRate));
  // The fade-in is 88 samples and the fade-out is 882 samples, both linear.
  const std::size_t fadeIn = std::size_t(0.002 * kRate), fadeOut = std::size_t(0.02 * kRate);
  pcm->resize(end);
  for (std::size_t i = 0; i < end; ++i) {
    double v = mix[i] * gain;
    if (i < fadeIn) v *= double(i) / fadeIn;
    if (i + fadeOut > end) v *= double(end - i) / fadeOut;
    (*pcm)[i] = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
  }
  return true;
}

// Appends the low `bytes` bytes of `v`, least significant first.
void put_le(QByteArray& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

QByteArray raw_bytes(const std::vector<std::int16_t>& pcm) {
  QByteArray b;
  b.reserve(int(pcm.size() * 2));
  for (std::int16_t s : pcm) put_le(b, std::uint16_t(s), 2);
  return b;
}

// A canonical 44-byte-header WAV file: PCM, mono, 16-bit.
QByteArray wav_bytes(const std::vector<std::int16_t>& pcm) {
  const QByteArray data = raw_bytes(pcm);
  QByteArray b;
  b.append("RIFF");
  // The RIFF size counts everything after this field: 36 header bytes plus the data.
  put_le(b, std::uint32_t(36 + data.size()), 4);
  b.append("WAVEfmt ");
  put_le(b, 16, 4);
  put_le(b, 1, 2);  // PCM
  put_le(b, 1, 2);  // mono
  put_le(b, kRate, 4);
  // The byte rate is 44100 * 2 bytes per second, and the block align is 2 bytes per sample.
  put_le(b, kRate * 2, 4);
  put_le(b, 2, 2);
  put_le(b, 16, 2);
  b.append("data");
  put_le(b, std::uint32_t(data.size()), 4);
  b.append(data);
  return b;
}

// An MP3 encoding under way: lame reads the WAV from its input and writes
// the MP3 to its output. The clips are encoded side by side.
struct Encoding {
  QString file;
  std::unique_ptr<QProcess> lame;
};

// Runs lame in mono mode at 96 kbit/s, reading from stdin and writing to stdout. The whole WAV is
// written and the write channel closed so lame sees the end of its input. The running process is
// kept in `running` for finish_mp3.
bool start_mp3(const QString& lame, const QString& file, const std::vector<std::int16_t>& pcm,
               std::vector<Encoding>* running, QString* err) {
  auto p = std::make_unique<QProcess>();
  p->start(lame, {"--quiet", "-m", "m", "-b", "96", "-", "-"});
  if (!p->waitForStarted(10000)) {
    *err = "cannot start " + lame;
    return false;
  }
  p->write(wav_bytes(pcm));
  p->closeWriteChannel();
  running->push_back({file, std::move(p)});
  return true;
}

// Waits up to 60 s. On a timeout, crash or non-zero exit, the process is killed and its stderr is
// reported. Empty output also fails.
bool finish_mp3(Encoding& e, QByteArray* mp3, QString* err) {
  QProcess& p = *e.lame;
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    p.kill();
    p.waitForFinished(1000);
    *err = e.file + ": lame failed: " + QString::fromLocal8Bit(p.readAllStandardError());
    return false;
  }
  *mp3 = p.readAllStandardOutput();
  if (mp3->isEmpty()) {
    *err = e.file + ": lame wrote nothing";
    return false;
  }
  return true;
}

}  // namespace

// Every clip is parsed before any is rendered. WAV files are written at once, while MP3 encodings
// are started in turn and collected afterwards in the same order, so the encoders run side by
// side. MP3 clips are rendered even when lame is missing, so their errors still stop the run, and
// the warning is printed once.
bool make_sounds(const QString& sourceDataDir, Output& out, QString* err) {
  QString text;
  if (!read_source(sourceDataDir + "/sounds/clips.txt", &text, err)) return false;
  std::vector<Clip> clips;
  if (!parse_clips(text, &clips, err)) return false;

  const QString lame = QStandardPaths::findExecutable("lame");
  bool warned = false;
  std::vector<Encoding> running;
  for (const Clip& c : clips) {
    std::vector<std::int16_t> pcm;
    if (!render(c, &pcm, err)) return false;
    // Any other name ends in .WAV, as parse_clips allows only the two endings.
    if (!c.file.endsWith(".mp3", Qt::CaseInsensitive)) {
      if (!out.put(out.sys(c.file), wav_bytes(pcm), err)) return false;
    } else if (!lame.isEmpty()) {
      if (!start_mp3(lame, c.file, pcm, &running, err)) return false;
    } else if (!warned) {
      std::fprintf(stderr, "pawnkin-mkdata: warning: lame not found, music clips skipped\n");
      warned = true;
    }
  }
  for (Encoding& e : running) {
    QByteArray mp3;
    if (!finish_mp3(e, &mp3, err) || !out.put(out.sys(e.file), mp3, err)) return false;
  }
  return true;
}

}  // namespace pawnkin::mkdata
