/*
 * Keeps a QTextDocument in step with ctl.txt_sm.text. doc() reloads the document, as HTML or plain
 * text, whenever that text no longer matches what was last loaded or written. Each edit works
 * through a QTextCursor over doc() and then calls commit() to write HTML back. clamp() keeps
 * SelStart and SelLength inside the text, and revision goes up on each reload, edit or selection
 * set by the program.
 */
#include "shell/text_pane.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

#include "shell/daro.h"

namespace pawnkin {

namespace {

// The ColorRef's red, green and blue parts go into a QColor; colour_ref below goes the other way
// and ignores alpha.
QColor qcolour(ColorRef c) {
  return QColor(red_of(c), green_of(c), blue_of(c));
}

ColorRef colour_ref(const QColor& c) {
  return rgb(c.red(), c.green(), c.blue());
}

}  // namespace

TextPane::TextPane(Daro& dd) : d(dd) {}

QTextDocument& TextPane::doc() {
  const std::string& now = d.ctl.txt_sm.text;
  // Comparing with loaded, rather than tracking writes, means a change made anywhere else is still
  // picked up on the next call.
  if (now != loaded) {
    const QString t = QString::fromStdString(now);
    // Qt::mightBeRichText is a guess; plain text has its \r\n pairs reduced to \n before loading.
    if (Qt::mightBeRichText(t))
      document.setHtml(t);
    else
      document.setPlainText(QString(t).replace("\r\n", "\n"));
    loaded = now;
    ++revision;
    // The old selection may lie past the end of a shorter text.
    clamp();
  }
  return document;
}

void TextPane::commit() {
  // An empty document is stored as the empty string, not as the HTML skeleton toHtml() would give.
  d.ctl.txt_sm.text = document.isEmpty() ? std::string() : document.toHtml().toStdString();
  // Recording what was written keeps the next doc() from reloading the document it just produced.
  loaded = d.ctl.txt_sm.text;
  ++revision;
  clamp();
}

std::string TextPane::plain_text() {
  return doc().toPlainText().toStdString();
}

void TextPane::clamp() {
  // characterCount() includes the final paragraph separator, so "abc" gives 4 and valid positions
  // 0..3. The length is then cut to what fits after SelStart: start 2 with length 5 becomes length
  // 1.
  const int n = std::max(0, document.characterCount() - 1);
  SelStart = std::clamp(SelStart, 0, n);
  SelLength = std::clamp(SelLength, 0, n - SelStart);
}

void TextPane::select(int start, int length) {
  // Reloads first so the clamp uses the current text's length.
  doc();
  SelStart = start;
  SelLength = length;
  clamp();
  ++revision;
}

std::string TextPane::selected_text() {
  QTextCursor c(&doc());
  c.setPosition(SelStart);
  c.setPosition(SelStart + SelLength, QTextCursor::KeepAnchor);
  // selectedText() separates paragraphs with U+2029; these become \n.
  return c.selectedText().replace(QChar::ParagraphSeparator, '\n').toStdString();
}

void TextPane::replace_selection(const std::string& text, int pointSize) {
  QTextCursor c(&doc());
  c.setPosition(SelStart);
  c.setPosition(SelStart + SelLength, QTextCursor::KeepAnchor);
  // New text takes the format found at the selection, with only the size changed when one is
  // given.
  QTextCharFormat f = c.charFormat();
  if (pointSize > 0) f.setFontPointSize(pointSize);
  const QString t = QString::fromStdString(text).replace("\r\n", "\n");
  c.insertText(t, f);
  // After insertText the cursor stands just past the new text, which becomes the caret.
  SelStart = c.position();
  SelLength = 0;
  commit();
}

ColorRef TextPane::colour_at_caret() {
  QTextCursor c(&doc());
  // The character the caret stands after; at the start, the first one.
  c.setPosition(std::min(std::max(SelStart, 1), std::max(0, document.characterCount() - 1)));
  const QTextCharFormat f = c.charFormat();
  // Gives 0 when no colour was set on that character.
  return f.hasProperty(QTextFormat::ForegroundBrush) ? colour_ref(f.foreground().color()) : 0;
}

void TextPane::format_selection(bool bold, ColorRef colour) {
  QTextCursor c(&doc());
  c.setPosition(SelStart);
  c.setPosition(SelStart + SelLength, QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  f.setForeground(qcolour(colour));
  // Merging changes only weight and colour; each character keeps its other properties.
  c.mergeCharFormat(f);
  commit();
}

void TextPane::set_all_sizes(int pointSize) {
  QTextCursor c(&doc());
  // Explicit sizes on characters are replaced, and the default font changes too, so text without
  // an explicit size follows.
  c.select(QTextCursor::Document);
  QTextCharFormat f;
  f.setFontPointSize(pointSize);
  c.mergeCharFormat(f);
  QFont base = document.defaultFont();
  base.setPointSize(pointSize);
  document.setDefaultFont(base);
  commit();
}

}  // namespace pawnkin
