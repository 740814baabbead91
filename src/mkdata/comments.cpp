// The comment list "评论语句" (系统数据/PLLIST.ppLST), from
// data/comments/comments.txt, written by the program's own comment-list
// writer through the comment-list template made before it.
#include <QFile>
#include <vector>

#include "mkdata.h"
#include "shell/comment_list.h"

namespace pawnkin::mkdata {

// Reads comments.txt line by line, expecting exactly one file line naming the target in the system
// folder and up to kMaxPhrases phrase lines, whose words are rejoined with single spaces; any
// other first word, a second file line or no file line at all fails with a message in err.
bool make_comments(const QString& sourceDataDir, Output& out, QString* err) {
  QString text;
  if (!read_source(sourceDataDir + "/comments/comments.txt", &text, err)) return false;
  QString file;
  std::vector<std::string> phrases;
  const bool read = for_each_source_line(
      text, "comments.txt", err, [&](const QStringList& t, int, const LineFail& fail) {
        if (t[0] == "file") {
          if (t.size() != 2 || !file.isEmpty()) return fail("expected one line: file NAME");
          file = t[1];
        } else if (t[0] == "phrase") {
          if (t.size() < 2) return fail("expected: phrase TEXT");
          if (int(phrases.size()) >= kMaxPhrases) return fail("more than 50 phrases");
          phrases.push_back(QStringList(t.mid(1)).join(' ').toStdString());
        } else {
          return fail("unknown line: " + t[0]);
        }
        return true;
      });
  if (!read) return false;
  if (file.isEmpty()) {
    *err = "comments.txt: no file line";
    return false;
  }
  // The list is written to a scratch file beside the target, which is removed before and after;
  // its bytes are then read back and handed to out.put, and a scratch that cannot be opened or
  // reads back empty fails.
  const QString target = out.sys(file), scratch = target + ".mkdata-tmp";
  QFile::remove(scratch);
  std::string why;
  if (!write_comment_list(scratch.toStdString(), out.sys(kCommentListTemplate).toStdString(),
                          phrases, &why)) {
    *err = target + ": " + QString::fromStdString(why);
    QFile::remove(scratch);
    return false;
  }
  QFile f(scratch);
  const bool opened = f.open(QIODevice::ReadOnly);
  const QByteArray bytes = f.readAll();
  f.close();
  QFile::remove(scratch);
  if (!opened || bytes.isEmpty()) {
    *err = "cannot read back " + scratch;
    return false;
  }
  return out.put(target, bytes, err);
}

}  // namespace pawnkin::mkdata
