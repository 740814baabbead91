// pawnkin-texts: keeps the English translation in step with the program's
// Chinese texts.
//
//   pawnkin-texts update SRC_DIR TS_FILE SKIP_FILE
//       every Chinese text line of the sources under SRC_DIR (string
//       literals; adjacent literals joined, split at line breaks, surrounding
//       spaces trimmed) becomes a message of TS_FILE, in source order; the
//       translations it already has are kept, new texts wait as unfinished,
//       texts gone from the sources are dropped. A message with a comment
//       (a control's name: that control's own translation of a word with
//       two meanings) is added by hand and kept with its text.
//   pawnkin-texts check SRC_DIR TS_FILE SKIP_FILE
//       lists every text without a finished English translation (or whose
//       translation still holds Chinese); exit status 1 when there is one.
//
// SKIP_FILE lists texts that are not shown to the user (folder and file
// names, words read from files), one per line; "#" starts a comment line.
// The sources read are those under core/ and app/: the command-line tool and
// the data generator speak to developers, not to the program's users.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/language.h"

namespace {

struct Found {
  QString text;
  QString file;  // relative to the source folder
  int line = 0;
};

struct Translation {
  QString text;
  bool finished = false;
};

// A control's own translation of a text (the message's comment names it).
struct OwnTranslation {
  QString source;
  QString control;
  Translation t;
};

struct TsFile {
  QMap<QString, Translation> general;  // by source text
  std::vector<OwnTranslation> own;
};

// Decodes the escapes of a C++ string literal's body.
std::string unescape(const std::string& body) {
  std::string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 == body.size()) {
      out += body[i];
      continue;
    }
    const char c = body[++i];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      default:
        out += c;  // \" \\ \' and the rare others as the character itself
    }
  }
  return out;
}

// The string literals of one source file, adjacent ones joined, with the line
// each starts on.
std::vector<std::pair<std::string, int>> literals(const std::string& s) {
  std::vector<std::pair<std::string, int>> out;
  int line = 1;
  std::size_t i = 0;
  bool joinable = false;  // only spaces and comments since the last literal
  const auto skip_to = [&](std::size_t end) {
    for (; i < end && i < s.size(); ++i)
      if (s[i] == '\n') ++line;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      skip_to(s.find('\n', i));
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const std::size_t e = s.find("*/", i + 2);
      skip_to(e == std::string::npos ? s.size() : e + 2);
    } else if (c == '\'') {
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      skip_to(j + 1);
      joinable = false;
    } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') {
      const std::size_t open = s.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const std::size_t e = s.find(close, open);
      const int at = line;
      const std::string body =
          s.substr(open + 1, (e == std::string::npos ? s.size() : e) - open - 1);
      skip_to(e == std::string::npos ? s.size() : e + close.size());
      out.push_back({body, at});
      joinable = false;
    } else if (c == '"') {
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != '"' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      const std::string body = unescape(s.substr(i + 1, j - i - 1));
      const int at = line;
      skip_to(j + 1);
      if (joinable && !out.empty())
        out.back().first += body;
      else
        out.push_back({body, at});
      joinable = true;
    } else {
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') joinable = false;
      skip_to(i + 1);
    }
  }
  return out;
}

QStringList read_skip_list(const QString& path) {
  QStringList out;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return out;
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QString l = in.readLine().trimmed();
    if (!l.isEmpty() && !l.startsWith('#')) out << l;
  }
  return out;
}

// Every Chinese text line of the sources, first place first.
std::vector<Found> scan(const QString& srcDir, const QSet<QString>& skip) {
  std::vector<Found> out;
  QSet<QString> seen;
  QStringList files;
  for (const char* sub : {"core", "app"}) {
    QDirIterator it(srcDir + "/" + sub, {"*.h", "*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  files.sort();
  const QDir base(QDir(srcDir).absolutePath());
  for (const QString& path : files) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const std::string s = f.readAll().toStdString();
    for (const auto& [text, line] : literals(s)) {
      for (const QString& piece : QString::fromStdString(text).split('\n')) {
        const QString t = piece.trimmed();
        if (t.isEmpty() || !pawnkin::has_chinese(t.toStdString()) || skip.contains(t) ||
            seen.contains(t))
          continue;
        seen.insert(t);
        out.push_back({t, base.relativeFilePath(QFileInfo(path).absoluteFilePath()), line});
      }
    }
  }
  return out;
}

TsFile read_ts(const QString& path) {
  TsFile out;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader x(&f);
  QString source, control;
  while (!x.atEnd()) {
    if (!x.readNextStartElement()) continue;
    if (x.name() == u"source") {
      source = x.readElementText();
      control.clear();
    } else if (x.name() == u"comment") {
      control = x.readElementText();
    } else if (x.name() == u"translation") {
      const bool unfinished = x.attributes().value("type") == u"unfinished";
      Translation t;
      t.text = x.readElementText();
      t.finished = !unfinished && !t.text.isEmpty();
      if (control.isEmpty())
        out.general.insert(source, t);
      else
        out.own.push_back({source, control, t});
    }
  }
  return out;
}

void write_translation(QXmlStreamWriter& x, const Translation* t) {
  x.writeStartElement("translation");
  if (!t || !t->finished) x.writeAttribute("type", "unfinished");
  if (t) x.writeCharacters(t->text);
  x.writeEndElement();
}

bool write_ts(const QString& path, const QString& srcDir, const std::vector<Found>& found,
              const TsFile& old) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QXmlStreamWriter x(&f);
  x.setAutoFormatting(true);
  x.setAutoFormattingIndent(2);
  x.writeStartDocument();
  x.writeDTD("<!DOCTYPE TS>");
  x.writeStartElement("TS");
  x.writeAttribute("version", "2.1");
  x.writeAttribute("language", "en_US");
  x.writeAttribute("sourcelanguage", "zh_CN");
  x.writeStartElement("context");
  x.writeTextElement("name", pawnkin::kTextContext);
  const QString rel = QFileInfo(path).absoluteDir().relativeFilePath(QDir(srcDir).absolutePath());
  for (const Found& m : found) {
    x.writeStartElement("message");
    x.writeEmptyElement("location");
    x.writeAttribute("filename", rel + "/" + m.file);
    x.writeAttribute("line", QString::number(m.line));
    x.writeTextElement("source", m.text);
    const auto it = old.general.find(m.text);
    write_translation(x, it == old.general.end() ? nullptr : &*it);
    x.writeEndElement();
    for (const OwnTranslation& o : old.own) {
      if (o.source != m.text) continue;
      x.writeStartElement("message");
      x.writeTextElement("source", o.source);
      x.writeTextElement("comment", o.control);
      write_translation(x, &o.t);
      x.writeEndElement();
    }
  }
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndDocument();
  return f.commit();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 5 || (a[1] != "update" && a[1] != "check")) {
    std::fprintf(stderr, "usage: pawnkin-texts update|check SRC_DIR TS_FILE SKIP_FILE\n");
    return 2;
  }
  const QString srcDir = a[2], ts = a[3];
  const QStringList skipList = read_skip_list(a[4]);
  const std::vector<Found> found = scan(srcDir, QSet<QString>(skipList.begin(), skipList.end()));
  const TsFile old = read_ts(ts);

  if (a[1] == "update") {
    if (!write_ts(ts, srcDir, found, old)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(ts));
      return 1;
    }
    int waiting = 0;
    for (const Found& m : found) waiting += !old.general.value(m.text).finished;
    std::printf("%zu texts, %d without a translation\n", found.size(), waiting);
    return 0;
  }

  int missing = 0;
  for (const Found& m : found) {
    const Translation t = old.general.value(m.text);
    if (t.finished && !pawnkin::has_chinese(t.text.toStdString())) continue;
    ++missing;
    std::printf("%s:%d: %s\n", qPrintable(m.file), m.line, qPrintable(m.text));
  }
  for (const OwnTranslation& o : old.own) {
    if (o.t.finished && !pawnkin::has_chinese(o.t.text.toStdString())) continue;
    ++missing;
    std::printf("%s (%s): %s\n", qPrintable(ts), qPrintable(o.control), qPrintable(o.source));
  }
  std::printf("%zu texts, %d without an English translation\n", found.size(), missing);
  return missing ? 1 : 0;
}
