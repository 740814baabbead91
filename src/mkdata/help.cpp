// The user guide "帮助" in the program folder, from data/help/: pages.txt
// lists the pages ("page FILE TITLE"), each page's source is the body of the
// page in HTML. Every page gets the same head, style and list of pages; a line
// "@board NAME FEN [SQUARE...]" becomes a picture of the position, drawn by
// the program's own board drawing into 帮助/pictures/NAME.png, with a red dot
// on each square named.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>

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
    "nav a{margin-right:1em}img{border:1px solid #777}"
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

}  // namespace

bool make_help(const QString& src, Output& out, QString* err) {
  const QString dir = src + "/help/";
  QString list;
  if (!read_source(dir + "pages.txt", &list, err)) return false;
  std::vector<Page> pages;
  const bool listed = for_each_source_line(
      list, "help/pages.txt", err, [&](const QStringList& t, int, const LineFail& fail) {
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
  const QString target = out.programDir + "/帮助";
  if (!QDir().mkpath(target + "/pictures")) {
    *err = "cannot create " + target;
    return false;
  }
  QString nav = "<nav>";
  for (const Page& p : pages)
    nav += QString("<a href=\"%1\">%2</a>").arg(p.file, p.title.toHtmlEscaped());
  nav += "</nav>\n";
  for (const Page& p : pages) {
    QString html =
        "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Pawnkin " +
        p.title.toHtmlEscaped() + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n" +
        nav + "<h1>" + p.title.toHtmlEscaped() + "</h1>\n";
    int ln = 0;
    for (const QString& line : p.body.split('\n')) {
      ++ln;
      if (!line.startsWith("@board")) {
        html += line + "\n";
        continue;
      }
      const QStringList t = line.split(' ', Qt::SkipEmptyParts);
      QString why = "expected: @board NAME FEN [SQUARE...]";
      QByteArray png;
      if (t.size() >= 3 && QRegularExpression("^[a-z0-9_-]+$").match(t[1]).hasMatch())
        png = draw_board(out.programDir, t[2], t.mid(3), &why);
      if (png.isEmpty()) {
        *err = QString("help/%1 line %2: %3").arg(p.file).arg(ln).arg(why);
        return false;
      }
      if (!out.put(target + "/pictures/" + t[1] + ".png", png, err)) return false;
      html +=
          QString("<p><img src=\"pictures/%1.png\" alt=\"%1\" width=\"%2\" height=\"%2\"></p>\n")
              .arg(t[1])
              .arg(9 * kHelpCell);
    }
    html += "</body>\n</html>\n";
    if (!out.put(target + "/" + p.file, html.toUtf8(), err)) return false;
  }
  return true;
}

}  // namespace pawnkin::mkdata
