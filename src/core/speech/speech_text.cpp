/*
 * Works on a QString converted from UTF-8, so every position and length is in UTF-16 units.
 * kind_of sorts code points into Han, Latin or Neutral for split_runs. ends_sentence decides where
 * split_sentences cuts. IS_ECEC judges a text's language by counting units.
 */
#include "speech/speech_text.h"

#include <QString>

namespace pawnkin {

namespace {

enum class Kind { Han, Latin, Neutral };

Kind kind_of(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Kind::Latin;
  if (c < 0x80) return Kind::Neutral;
  // Punctuation of either script stays with the run it is in.
  if ((c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) ||
      (c >= 0xFF01 && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65))
    return Kind::Neutral;
  // Latin letters with accents read best in English too.
  if (c >= 0xC0 && c <= 0x24F) return Kind::Latin;
  // Everything not matched above, of any script, goes to the Chinese voice.
  return Kind::Han;
}

bool ends_sentence(const QString& t, int i) {
  const QChar c = t[i];
  static const QString marks = QStringLiteral("。！？；!?;");
  if (marks.contains(c)) return true;
  // A full stop inside a number such as "3.5" does not end a sentence.
  if (c == '.') return i + 1 >= t.size() || t[i + 1].isSpace();
  return false;
}

}  // namespace

// Counts UTF-16 units below 0x80 as English and the rest as Chinese. For example, "Hi 你好" gives 3
// English and 2 Chinese, a ratio of 0.6, so it returns 2.
int IS_ECEC(const std::string& text) {
  const QString t = QString::fromStdString(text);
  long chinese = 0, english = 0;
  for (QChar c : t) {
    if (c.isLowSurrogate()) continue;  // one character, counted at its high half
    (c.unicode() < 0x80 ? english : chinese) += 1;
  }
  if (chinese + english == 0) return 2;
  return double(english) / double(chinese + english) >= 0.7 ? 1 : 2;
}

std::vector<SpeechRun> split_runs(const std::string& text, SpeechLang fallback) {
  const QString t = QString::fromStdString(text);
  std::vector<SpeechRun> runs;
  int runStart = 0;
  bool decided = false;
  SpeechLang lang = fallback;
  // Adds the stretch from runStart up to end as a run, skipping an empty one; positions stay in
  // UTF-16 units.
  const auto close = [&](int end) {
    if (end <= runStart) return;
    runs.push_back({lang, t.mid(runStart, end - runStart).toStdString(), runStart, end - runStart});
    runStart = end;
  };
  for (int i = 0; i < t.size();) {
    char32_t c = t[i].unicode();
    int width = 1;
    if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(t[i], t[i + 1]);
      width = 2;
    }
    const Kind k = kind_of(c);
    if (k != Kind::Neutral) {
      const SpeechLang l = k == Kind::Han ? SpeechLang::Chinese : SpeechLang::English;
      // Neutral characters before the first letter join the first run and take its language;
      // without any letter, lang stays fallback.
      if (!decided) {
        lang = l;
        decided = true;
      } else if (l != lang) {
        // The cut falls at the letter that changes language, so neutral characters in between stay
        // with the earlier run: "你好 hi" gives "你好 " and "hi".
        close(i);
        lang = l;
      }
    }
    i += width;
  }
  close(int(t.size()));
  return runs;
}

std::vector<Sentence> split_sentences(const std::string& text) {
  const QString t = QString::fromStdString(text);
  std::vector<Sentence> out;
  int start = 0;
  // end excludes the break character and next skips past it; "\r\n" yields one empty close, which
  // the trimming drops.
  const auto close = [&](int end, int next) {
    // Trim blanks at both ends so that the highlight covers only words.
    int a = start, b = end;
    while (a < b && t[a].isSpace()) ++a;
    while (b > a && t[b - 1].isSpace()) --b;
    if (b > a) out.push_back({a, b - a, t.mid(a, b - a).toStdString()});
    start = next;
  };
  for (int i = 0; i < t.size(); ++i) {
    if (t[i] == '\n' || t[i] == '\r' || t[i] == QChar::ParagraphSeparator ||
        t[i] == QChar::LineSeparator)
      close(i, i + 1);
    else if (ends_sentence(t, i))
      close(i + 1, i + 1);
  }
  // Closes the text after the last break or mark.
  close(int(t.size()), int(t.size()));
  return out;
}

}  // namespace pawnkin
