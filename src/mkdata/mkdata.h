// The data generator: each product of the program's data folders is made by
// one function, called in turn by main(). Every product is deterministic and
// is written only when its bytes changed, through a temporary file renamed
// over the target, so a build never leaves a half-written file behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace pawnkin {
struct GameRecord;
}

namespace pawnkin::mkdata {

// Where the products go and what happened to them.
struct Output {
  QString programDir;  // the build tree's program folder
  int written = 0;     // files whose bytes changed
  int unchanged = 0;   // files already up to date

  QString sys(const QString& name) const { return programDir + "/系统数据/" + name; }
  QString rec(const QString& name) const { return programDir + "/内部棋谱/" + name; }

  // Writes `bytes` to `path` (temporary file + rename) unless the file
  // already holds exactly these bytes. Returns false with `err` set on failure.
  bool put(const QString& path, const QByteArray& bytes, QString* err);

  // put() for a file that a writer made in `scratch` (a file beside the
  // target); the scratch file is removed whatever happens.
  bool put_scratch(const QString& scratch, const QString& path, QString* err);
};

// Reads a UTF-8 source file of data/ into `text`; false with `err` set when
// it cannot be read.
bool read_source(const QString& path, QString* text, QString* err);

// Reports an error at the current line of a source list; returns false.
using LineFail = std::function<bool(const QString& why)>;

// Walks the lines of a source list named `name`: blank lines and "#" comments
// are passed over, every other line goes to `each` split at spaces, with its
// number and a `fail` that sets `err` to "NAME line N: why". Stops at the
// first line `each` refuses (returns false).
bool for_each_source_line(
    const QString& text, const QString& name, QString* err,
    const std::function<bool(const QStringList& t, int ln, const LineFail& fail)>& each);

// Template databases listed in data/templates/templates.txt.
bool make_templates(const QString& sourceDataDir, Output& out, QString* err);

// Piece pictures of both schemes, promotion and set-up pictures.
bool make_pictures(const QString& sourceDataDir, Output& out, QString* err);

// Sound effects (WAV) and music clips (MP3, through lame) scored in
// data/sounds/clips.txt.
bool make_sounds(const QString& sourceDataDir, Output& out, QString* err);

// The records the program opens by itself, in 内部棋谱, built from the sources
// listed in data/records/records.txt (after the templates: they are copies of
// the record template).
bool make_records(const QString& sourceDataDir, Output& out, QString* err);

// Builds a record from a record source (the format described at the top of
// data/records/records.txt), replaying every move with the rules; `file`
// names the source in messages ("FILE line N: why").
bool build_record(const QString& text, const QString& file, GameRecord& rec, QString* err);

// Writes a record through the program's record writer (a copy of the record
// template) to `target`, only when its bytes change.
bool put_record(Output& out, const QString& target, const GameRecord& rec, QString* err);

// The system course tree 系统数据/Kcs.ppgg, its lesson records in 内部棋谱
// and the opening record of the course, from data/course/course.txt (after
// the templates: the tree is a copy of KTP.ppgg, the records of KQP.ppgo).
bool make_course(const QString& sourceDataDir, Output& out, QString* err);
// The comment list "评论语句" from data/comments/comments.txt (after the
// templates: it is written through the comment-list template).
bool make_comments(const QString& sourceDataDir, Output& out, QString* err);

// The program's icon, pawnkin.png beside the data folders (icon.cpp).
bool make_icon(const QString& sourceDataDir, Output& out, QString* err);
// The user guide, the folder "帮助" beside the data folders, from data/help/
// (after the pictures: its board pictures use the piece pictures).
bool make_help(const QString& sourceDataDir, Output& out, QString* err);

}  // namespace pawnkin::mkdata
