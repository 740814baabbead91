/*
 * Implements the link helpers over plain text: link_step decides what the link command does with a
 * selection, link_at finds the bracketed link around a caret, and default_toolbox_entries supplies
 * the toolbox's fixed rows. Texts are turned into QString first, so lengths and the caret count
 * UTF-16 units, not bytes.
 */
#include "shell/links.h"

#include <QString>

namespace pawnkin {

// With kMinLinkSelection at 6, a 5-unit selection does nothing; "abcdef" becomes "[abcdef]" and
// "[abcde" becomes "[abcde]" (Bracket), while "[abcd]" already has both brackets and is coloured
// (Colour).
LinkStep link_step(const std::string& selected) {
  const QString t = QString::fromStdString(selected);
  if (t.size() < kMinLinkSelection) return {};
  const bool open = t.startsWith('['), close = t.endsWith(']');
  if (open && close) return {LinkStep::Kind::Colour, selected};
  return {LinkStep::Kind::Bracket,
          ((open ? QString() : "[") + t + (close ? QString() : "]")).toStdString()};
}

std::optional<std::string> link_at(const std::string& text, int caret) {
  const QString t = QString::fromStdString(text);
  if (caret < 0 || caret > t.size() || t.isEmpty()) return std::nullopt;
  // A caret right after the closing bracket still stands on the link.
  int from = caret;
  // For "x[abcd]y" with caret 7 (just after ']'), from becomes 6; the backward scan finds '[' at 1
  // (start 2), the forward scan finds ']' at 6, and "abcd" is returned.
  if (from > 0 && t[from - 1] == ']') --from;
  int start = -1;
  for (int i = from - 1; i >= 0; --i) {
    if (t[i] == ']') return std::nullopt;  // the caret is after a link, not in one
    if (t[i] == '[') {
      start = i + 1;
      break;
    }
  }
  if (start < 0) return std::nullopt;
  int end = -1;
  // The forward scan starts at the caret or at the opening bracket, whichever is later, so the
  // nearest ']' closes the link; a '[' met first means the caret is not inside a single link.
  for (int i = std::max(from, start); i < t.size(); ++i) {
    if (t[i] == '[') return std::nullopt;
    if (t[i] == ']') {
      end = i;
      break;
    }
  }
  // A link with fewer than kMinLinkText characters, such as "[abc]", does not open.
  if (end < 0 || end - start < kMinLinkText) return std::nullopt;
  return t.mid(start, end - start).toStdString();
}

std::vector<ToolboxEntry> default_toolbox_entries() {
  return {{"关闭工具箱", "DGGIPE2791"},     {"恢复正常显示", "BKDAJM3522"},
          {"当前棋子控制点", "OAIEAR0946"}, {"当前选子控制点", "XOXOBN0597"},
          {"白棋全部控制点", "RQUBLG6885"}, {"黑棋全部控制点", "OKMMCX2773"},
          {"白王的活动空间", "GYHBQY2152"}, {"黑王的活动空间", "MUBUVW5736"},
          {"两国势力划分图", "LQQDQV7634"}};
}

}  // namespace pawnkin
