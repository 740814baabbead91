#include "shell/language.h"

#include <QCoreApplication>
#include <QTranslator>

// The compiled translation is a resource of the core library, which must be
// registered by name, outside any namespace.
static void register_translations() {
  Q_INIT_RESOURCE(translations);
}

namespace pawnkin {

namespace {

Language current = Language::Chinese;

QTranslator& english() {
  static QTranslator t;
  return t;
}

// One line's translation, or the line itself.
std::string translate_line(std::string_view line, const std::string& which) {
  const auto b = line.find_first_not_of(" \t\r");
  if (b == std::string_view::npos || !has_chinese(line)) return std::string(line);
  const auto e = line.find_last_not_of(" \t\r");
  const std::string core(line.substr(b, e - b + 1));
  // With a control's name Qt looks for that control's own entry first, then
  // for the general one.
  const QString t =
      english().translate(kTextContext, core.c_str(), which.empty() ? nullptr : which.c_str());
  if (t.isEmpty()) return std::string(line);
  return std::string(line.substr(0, b)) + t.toStdString() + std::string(line.substr(e + 1));
}

}  // namespace

bool set_interface_language(Language l) {
  if (l == current) return true;
  if (l == Language::English) {
    register_translations();
    if (english().isEmpty() && !english().load(":/i18n/pawnkin_en.qm")) return false;
  }
  current = l;
  return true;
}

Language interface_language() {
  return current;
}

std::string shown_text(const std::string& text, std::string_view which) {
  if (current == Language::Chinese || !has_chinese(text)) return text;
  const std::string name(which);
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    out += translate_line(std::string_view(text).substr(start, nl - start), name);
    if (nl == std::string::npos) break;
    out += '\n';
    start = nl + 1;
  }
  return out;
}

std::string tr_args(const char* text, std::initializer_list<std::string_view> args) {
  std::string t = shown_text(text);
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '%' && i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '9') {
      const std::size_t n = std::size_t(t[i + 1] - '1');
      if (n < args.size()) {
        out += *(args.begin() + n);
        ++i;
        continue;
      }
    }
    out += t[i];
  }
  return out;
}

bool has_chinese(std::string_view text) {
  // UTF-8 lead bytes of U+3000..U+9FFF (CJK punctuation, kana, ideographs) and
  // U+FF00..U+FFEF (full-width forms): 0xE3..0xE9, and 0xEF 0xBC..0xBF.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0xE3 && c <= 0xE9) return true;
    if (c == 0xEF && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xBC &&
        static_cast<unsigned char>(text[i + 1]) <= 0xBF)
      return true;
  }
  return false;
}

}  // namespace pawnkin
