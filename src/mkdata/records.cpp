// The records the program opens by itself ("软件启动.pcgo", "布局开始.pcgo"),
// built from the sources listed in data/records/records.txt. Moves are read
// with the program's own SAN reader and played with its rules, so every node
// holds the move text and position key the program itself would write; the
// file is written by the program's record writer.
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <vector>

#include "mkdata.h"
#include "pgn/fen.h"
#include "pgn/pgn_game.h"
#include "pgn/pgn_resolve.h"
#include "pgn/san.h"
#include "record/game_record.h"
#include "record/record_file.h"
#include "rules/attack.h"
#include "rules/game_end.h"
#include "rules/position.h"

namespace pawnkin::mkdata {

namespace {

// Splits words on a plain space only, both in directive lines and in the records.txt entries.
const QChar kSpace(' ');

// Where a source line came from, for messages.
struct Where {
  QString file;
  int line = 0;
  QString at() const { return QString("%1 line %2: ").arg(file).arg(line); }
};

// One directive of a source with its continuation lines joined.
struct Directive {
  Where where;
  QString keyword;
  QString text;
};

// Turns source text into directives. Lines are split on '\n' with a trailing '\r' dropped, and
// blank or '#' lines are skipped. A line indented by a space or tab is appended to the previous
// directive's text with one space. Any other line's first word is the keyword and the trimmed rest
// is the text. Line numbers count every raw line from 1, so "line e4 e5" followed by "  Nf3"
// becomes one "line" directive with text "e4 e5 Nf3" at the first line's number.
std::vector<Directive> directives(const QString& text, const QString& file) {
  std::vector<Directive> out;
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    QString raw = lines[i];
    if (raw.endsWith('\r')) raw.chop(1);
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if ((raw.startsWith(' ') || raw.startsWith('\t')) && !out.empty()) {
      out.back().text += ' ' + line;
      continue;
    }
    const int sp = line.indexOf(kSpace);
    Directive d{{file, i + 1},
                sp < 0 ? line : line.left(sp),
                sp < 0 ? QString() : line.mid(sp + 1).trimmed()};
    out.push_back(std::move(d));
  }
  return out;
}

// A token of a line: a move, or a comment ("{...}") for the move before it.
struct LineToken {
  QString text;
  bool comment = false;
};

// Moves and brace comments are appended to `out` in order. Comment text is trimmed, and a word
// ends at whitespace or at '{', so "e4{good}" gives two tokens. On an unclosed brace it returns
// false with `why` set, and tokens already pushed stay in `out`.
bool tokenize_line(const QString& text, std::vector<LineToken>* out, QString* why) {
  int i = 0;
  while (i < text.size()) {
    if (text[i].isSpace()) {
      ++i;
      continue;
    }
    if (text[i] == '{') {
      const int close = text.indexOf('}', i + 1);
      if (close < 0) {
        *why = "a comment \"{\" is never closed";
        return false;
      }
      out->push_back({text.mid(i + 1, close - i - 1).trimmed(), true});
      i = close + 1;
      continue;
    }
    int j = i;
    while (j < text.size() && !text[j].isSpace() && text[j] != '{') ++j;
    QString word = text.mid(i, j - i);
    i = j;
    // A move number, alone ("12." "12...") or stuck to its move ("1.e4").
    int k = 0;
    while (k < word.size() && word[k].isDigit()) ++k;
    // Only leading digits followed by dots are stripped: "1.e4" gives "e4" and "12..." gives an
    // empty word that is dropped. Words with no leading digit, such as "O-O", are untouched.
    if (k > 0 && k < word.size() && word[k] == '.') {
      while (k < word.size() && word[k] == '.') ++k;
      word = word.mid(k);
    }
    if (!word.isEmpty()) out->push_back({word, false});
  }
  return true;
}

// A move's "+" or "#" must tell the truth, and a check or mate must be
// marked: a lesson that says "mate" where there is none teaches a wrong thing.
// `p` shows the position after the move, whose mover is the side not to move.
bool marks_match(Position& p, const LineContext& ctx, const QString& move, QString* why) {
  const Verdict v = judge_after_move(p, ctx, opponent(p.SideToMove));
  const bool mate = v == Verdict::Checkmate, check = v == Verdict::Check;
  const bool saysMate = move.contains('#'), saysCheck = move.contains('+');
  const QString quoted = "\"" + move + "\"";
  // The tests run in this order, so "#" on a mere check fails as a false mate. A "+" on a mating
  // move fails with "mates", for example "Qh7+" that mates reports "is marked check but mates".
  if (saysMate && !mate)
    *why = quoted + " is marked mate but does not mate";
  else if (saysCheck && !check)
    *why = quoted + " is marked check but " + (mate ? "mates" : "gives no check");
  else if (!saysMate && !saysCheck && (mate || check))
    *why = quoted + " gives " + (mate ? "mate" : "check") + " but is not marked";
  else
    return true;
  return false;
}

// Applies the directives of one source in order to a single GameRecord. `current_` is the node
// that later "name" and "comment" directives attach to: the root after a start, or the last node
// of the latest line. `haveRoot_` makes every directive create the root at most once.
class RecordBuilder {
 public:
  bool build(const std::vector<Directive>& ds, GameRecord& rec, QString* err) {
    rec_ = &rec;
    for (const Directive& d : ds) {
      QString why;
      bool ok = false;
      if (d.keyword == "start")
        ok = start(d.text, &why);
      else if (d.keyword == "line")
        ok = line(d.text, &why);
      else if (d.keyword == "name")
        ok = name(d.text, &why);
      else if (d.keyword == "comment")
        ok = comment(d.text, &why);
      else
        why = "unknown directive \"" + d.keyword + "\"";
      if (!ok) {
        *err = d.where.at() + why;
        return false;
      }
    }
    // A source with no directives still gets a root at the standard initial position.
    if (!haveRoot_) start_initial();
    return true;
  }

 private:
  // Builds root node 1 from the standard set-up with white to move.
  void start_initial() {
    Position p;
    baizi_ALL(p, 1);
    new_record(*rec_, jlbz_XX(p), kWhite);
    haveRoot_ = true;
    current_ = 1;
  }

  // Accepted only while no root exists; a name, comment or line before it would already have
  // created the initial root.
  bool start(const QString& fen, QString* why) {
    if (haveRoot_) {
      *why = "\"start\" must come first";
      return false;
    }
    Position p;
    RootState root;
    if (!load_fen(p, fen.toStdString(), &root)) {
      *why = "not a FEN: " + fen;
      return false;
    }
    // Kings are counted only on squares whose colour is kWhite or kBlack, so the index stays
    // within the three counters.
    int kings[3] = {0, 0, 0};
    for (int x = 1; x <= 8; ++x)
      for (int y = 1; y <= 8; ++y)
        if (p.live(x, y).piece == kKing &&
            (p.live(x, y).colour == kWhite || p.live(x, y).colour == kBlack))
          ++kings[p.live(x, y).colour];
    if (kings[kWhite] != 1 || kings[kBlack] != 1) {
      *why = "each side needs exactly one king: " + fen;
      return false;
    }
    if (waqx_BJJ(p, root.FF) == 1) {
      *why = "the side not to move is in check: " + fen;
      return false;
    }
    new_record(*rec_, jlbz_XX(p), root.FF);
    // The root node takes MOV and MOV2 from the FEN's root state.
    RecordNode& n = rec_->node(1);
    n.MOV = root.MOV;
    n.MOV2 = root.MOV2;
    haveRoot_ = true;
    current_ = 1;
    return true;
  }

  // Every line is replayed from the root, not from `current_`. Children are matched by move text,
  // so lines sharing a prefix share nodes. For example, "e4 e5" then "e4 c5" reuse the e4 node and
  // give it a second child c5.
  bool line(const QString& text, QString* why) {
    if (!haveRoot_) start_initial();
    std::vector<LineToken> tokens;
    if (!tokenize_line(text, &tokens, why)) return false;
    Position p;
    if (!root_position(*rec_, p)) {
      *why = "the root has no position";
      return false;
    }
    LineContext ctx;
    ctx.rootSide = root_side(*rec_);
    int node = 1;
    bool anyMove = false;
    for (const LineToken& t : tokens) {
      if (t.comment) {
        // A comment belongs to the node of the move before it, so one before any move is rejected.
        if (!anyMove) {
          *why = "a comment before the first move";
          return false;
        }
        add_comment(node, t.text);
        continue;
      }
      const std::string san = pgn_clean_move(t.text.toStdString());
      const std::string mov = san.empty() ? std::string() : san_to_move(p, ctx, san);
      if (mov.empty() || !play_move_text(p, ctx, mov)) {
        *why = "cannot play \"" + t.text + "\" here";
        return false;
      }
      // When the lookup gives 0 a child is added. A 0 from adding is reported as a full record.
      int child = is_INfjd(*rec_, node, mov);
      if (child == 0) child = add_child_node(*rec_, node, mov, jlbz_XX(p));
      if (child == 0) {
        *why = "the record is full";
        return false;
      }
      // The move joins the history before the marks are judged, so the judgement sees the line
      // including this move.
      ctx.moves.push_back(mov);
      if (!marks_match(p, ctx, t.text, why)) return false;
      node = child;
      anyMove = true;
    }
    if (!anyMove) {
      *why = "a line without moves";
      return false;
    }
    current_ = node;
    return true;
  }

  // Replaces any earlier name on the current node.
  bool name(const QString& text, QString* why) {
    if (!haveRoot_) start_initial();
    // The program keeps only names in full-width brackets.
    if (!text.startsWith(QString::fromUtf8("（")) || !text.endsWith(QString::fromUtf8("）"))) {
      *why = "a name is written in full-width brackets: " + text;
      return false;
    }
    rec_->node(current_).MC = text.toStdString();
    return true;
  }

  bool comment(const QString& text, QString* why) {
    if (!haveRoot_) start_initial();
    if (text.isEmpty()) {
      *why = "an empty comment";
      return false;
    }
    add_comment(current_, text);
    return true;
  }

  // Several comments on one node are kept in order, separated by newlines.
  void add_comment(int node, const QString& text) {
    std::string& sm = rec_->node(node).SM;
    if (!sm.empty()) sm += "\n";
    sm += text.toStdString();
  }

  GameRecord* rec_ = nullptr;
  bool haveRoot_ = false;
  int current_ = 1;
};

}  // namespace

// A freshly built record is marked unmodified.
bool build_record(const QString& text, const QString& file, GameRecord& rec, QString* err) {
  if (!RecordBuilder().build(directives(text, file), rec, err)) return false;
  rec.Modified = false;
  return true;
}

// Writes to a scratch file beside the target, removing any leftover first. On a write failure the
// scratch is removed and the error names the target. On success `out.put_scratch` takes the
// scratch to the target.
bool put_record(Output& out, const QString& target, const GameRecord& rec, QString* err) {
  const QString scratch = target + ".mkdata-tmp";
  QFile::remove(scratch);
  std::string why;
  if (!write_record_file(scratch.toStdString(), out.sys(kRecordTemplate).toStdString(), rec,
                         &why)) {
    QFile::remove(scratch);
    *err = QFileInfo(target).fileName() + ": " + QString::fromStdString(why);
    return false;
  }
  return out.put_scratch(scratch, target, err);
}

// Each records.txt directive must read "record FILE.pcgo SOURCE" with both names free of '/' and
// not starting with '.'. Each source is read, built and written in turn, and the first failure
// stops the whole run.
bool make_records(const QString& sourceDataDir, Output& out, QString* err) {
  const QString dir = sourceDataDir + "/records/";
  QFile list(dir + "records.txt");
  if (!list.open(QIODevice::ReadOnly)) {
    *err = "cannot read " + list.fileName();
    return false;
  }
  for (const Directive& d : directives(QString::fromUtf8(list.readAll()), "records.txt")) {
    const QStringList parts = d.text.split(kSpace, Qt::SkipEmptyParts);
    const bool plainName = parts.size() == 2 && parts[0].endsWith(".pcgo") &&
                           !parts[0].contains('/') && !parts[0].startsWith('.') &&
                           !parts[1].contains('/') && !parts[1].startsWith('.');
    if (d.keyword != "record" || !plainName) {
      *err = d.where.at() + "expected: record FILE.pcgo SOURCE";
      return false;
    }
    QString text;
    if (!read_source(dir + parts[1], &text, err)) {
      *err = d.where.at() + *err;
      return false;
    }
    GameRecord rec;
    if (!build_record(text, parts[1], rec, err) || !put_record(out, out.rec(parts[0]), rec, err))
      return false;
  }
  return true;
}

}  // namespace pawnkin::mkdata
