// The user guide "帮助" in the program folder, from data/help/, and its
// English twin "帮助/en" from data/help/en/: each pages.txt lists the pages
// ("page FILE TITLE"), each page's source is the body of the page in HTML.
// Every page of a guide gets the same head, style and list of pages, ending in
// a link to the other guide; a line "@board NAME FEN [SQUARE...]" becomes a
// picture of the position, drawn by the program's own board drawing into
// 帮助/pictures/NAME.png (shared by both guides), with a red dot on each
// square named.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <map>

#include "board/board_painter.h"
#include "mkdata.h"
#include "pgn/fen.h"
#include "shell/daro.h"

namespace pawnkin::mkdata {
namespace {

constexpr int kHelpCell = 40;  // pixels per square of the pictures

struct Page {
  QString file, title, body;
};

const char* const kStyle =
    "body{font-family:'WenQuanYi Micro Hei',sans-serif;max-width:46em;margin:1em auto;"
    "padding:0 1em;line-height:1.6;color:#222}"
    "nav{background:#eef3e6;padding:.4em .8em;border-radius:6px}"
    "nav a{margin-right:1em;white-space:nowrap}img{border:1px solid #777}"
    ".caption{color:#555;font-size:90%}h1{color:#3a5a30}";

// A square name "e4" as file and rank 1..8; false for anything else.
bool square_of(const QString& s, int* file, int* rank) {
  const std::string n = s.toStdString();
  if (n.size() != 2 || !is_file(n[0]) || !is_rank(n[1])) return false;
  *file = file_x(n[0]);
  *rank = rank_y(n[1]);
  return true;
}

// Draws one position as the board shows it; the PNG's bytes, or "" with `why`.
QByteArray draw_board(const QString& programDir, const QString& fen, const QStringList& squares,
                      QString* why) {
  QuietUi ui;
  Daro d(ui, Paths::under(programDir.toStdString()));
  d.pic.CellSize = kHelpCell;
  QString spaced = fen;
  spaced.replace('_', ' ');
  if (!load_fen(d.pos, spaced.toStdString())) {
    *why = "not a FEN: " + fen;
    return {};
  }
  d.board.redraw();
  for (const QString& s : squares) {
    int file = 0, rank = 0;
    if (!square_of(s, &file, &rank)) {
      *why = "not a square: " + s;
      return {};
    }
    d.board.print_yuan_font(file, rank, kDotRed, "", LabelAt::Centre);
  }
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  if (!BoardPainter().render(d.pic).save(&buf, "PNG")) *why = "cannot encode " + fen;
  return bytes;
}

// One guide: its sources below data/, its pages below the program folder, the
// language of its pages, and the link to the other guide's index.
struct Guide {
  const char* source;    // "help/": pages.txt and the page sources
  const char* target;    // "帮助": the folder of the pages
  const char* lang;      // the pages' lang attribute
  const char* pictures;  // the shared picture folder, relative to the pages
  const char* other;     // the other guide's index, relative to the pages
  const char* otherName;
};

const Guide kGuides[] = {
    {"help/", "帮助", "zh-CN", "pictures/", "en/index.html", "English"},
    {"help/en/", "帮助/en", "en", "../pictures/", "../index.html", "中文"},
};

// The pictures drawn so far, by name, with the "@board" arguments that drew
// them: the guides share one picture folder, so a name must always mean the
// same position.
using Drawn = std::map<QString, QStringList>;

bool make_guide(const QString& src, const Guide& g, Output& out, Drawn& drawn, QString* err) {
  const QString dir = src + "/" + g.source;
  const QString listName = QString(g.source) + "pages.txt";
  QString list;
  if (!read_source(dir + "pages.txt", &list, err)) return false;
  std::vector<Page> pages;
  const bool listed = for_each_source_line(
      list, listName, err, [&](const QStringList& t, int, const LineFail& fail) {
        if (t.size() < 3 || t[0] != "page") return fail("expected: page FILE TITLE");
        if (!QRegularExpression("^[a-z0-9_-]+\\.html$").match(t[1]).hasMatch())
          return fail("not a page file name: " + t[1]);
        Page p{t[1], t.mid(2).join(' '), {}};
        QString why;
        if (!read_source(dir + p.file, &p.body, &why)) return fail(why);
        pages.push_back(p);
        return true;
      });
  if (!listed) return false;
  if (pages.empty()) {
    *err = listName + ": no pages";
    return false;
  }
  const QString target = out.programDir + "/" + g.target;
  const QString pictures = out.programDir + "/帮助/pictures/";
  if (!QDir().mkpath(target) || !QDir().mkpath(pictures)) {
    *err = "cannot create " + target;
    return false;
  }
  QString nav = "<nav>";
  for (const Page& p : pages)
    nav += QString("<a href=\"%1\">%2</a>").arg(p.file, p.title.toHtmlEscaped());
  nav += QString("<a href=\"%1\">%2</a>").arg(g.other, g.otherName);
  nav += "</nav>\n";
  for (const Page& p : pages) {
    QString html = QString(
                       "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>Pawnkin · %2</title>\n<style>%3</style>\n</head>\n<body>\n")
                       .arg(g.lang, p.title.toHtmlEscaped(), kStyle) +
                   nav + "<h1>" + p.title.toHtmlEscaped() + "</h1>\n";
    int ln = 0;
    for (const QString& line : p.body.split('\n')) {
      ++ln;
      if (!line.startsWith("@board")) {
        html += line + "\n";
        continue;
      }
      const QStringList t = line.split(' ', Qt::SkipEmptyParts);
      const auto fail = [&](const QString& why) {
        *err = QString("%1%2 line %3: %4").arg(g.source, p.file).arg(ln).arg(why);
        return false;
      };
      if (t.size() < 3 || !QRegularExpression("^[a-z0-9_-]+$").match(t[1]).hasMatch())
        return fail("expected: @board NAME FEN [SQUARE...]");
      const QStringList args = t.mid(2);
      const auto known = drawn.find(t[1]);
      if (known != drawn.end() && known->second != args)
        return fail("the picture " + t[1] + " is drawn differently elsewhere");
      if (known == drawn.end()) {
        QString why;
        const QByteArray png = draw_board(out.programDir, args[0], args.mid(1), &why);
        if (png.isEmpty()) return fail(why);
        if (!out.put(pictures + t[1] + ".png", png, err)) return false;
        drawn.emplace(t[1], args);
      }
      html += QString("<p><img src=\"%1%2.png\" alt=\"%2\" width=\"%3\" height=\"%3\"></p>\n")
                  .arg(g.pictures, t[1])
                  .arg(9 * kHelpCell);
    }
    html += "</body>\n</html>\n";
    if (!out.put(target + "/" + p.file, html.toUtf8(), err)) return false;
  }
  return true;
}

}  // namespace

bool make_help(const QString& src, Output& out, QString* err) {
  Drawn drawn;
  for (const Guide& g : kGuides)
    if (!make_guide(src, g, out, drawn, err)) return false;
  return true;
}

}  // namespace pawnkin::mkdata
