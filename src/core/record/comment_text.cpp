/*
 * Caps how deeply the tags of a rich-text comment nest, in one pass over the text.
 * limit_comment_nesting copies text, HTML comments and tags to the output while keeping a stack of
 * the open element names. A start tag met when the stack is full is dropped and counted by name,
 * so that its matching end tag is dropped too. is_void_element and name_char help sort the tags.
 */
#include "record/comment_text.h"

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pawnkin {

namespace {

bool is_void_element(std::string_view name) {
  static constexpr std::array<std::string_view, 14> kVoid = {
      "area",  "base", "br",   "col",   "embed",  "hr",    "img",
      "input", "link", "meta", "param", "source", "track", "wbr"};
  for (std::string_view v : kVoid)
    if (v == name) return true;
  return false;
}

bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == ':';
}

}  // namespace

std::string limit_comment_nesting(const std::string& sm) {
  const std::size_t first = sm.find_first_not_of(" \t\r\n");
  // Only text whose first non-blank character is '<' counts as rich text; empty or all-blank text
  // also comes back as it is.
  if (first == std::string::npos || sm[first] != '<') return sm;

  std::string out;
  out.reserve(sm.size());
  std::vector<std::string> open;  // kept elements, innermost last; never more than the limit
  std::unordered_map<std::string, int> dropped;  // start tags dropped and not yet closed, by name
  std::size_t i = 0;
  while (i < sm.size()) {
    const std::size_t lt = sm.find('<', i);
    if (lt == std::string::npos) {
      out.append(sm, i, std::string::npos);
      break;
    }
    out.append(sm, i, lt - i);
    // An HTML comment is copied whole and never counts as an element; one with no "-->" runs to
    // the end of the text.
    if (sm.compare(lt, 4, "<!--") == 0) {
      const std::size_t e = sm.find("-->", lt + 4);
      const std::size_t end = e == std::string::npos ? sm.size() : e + 3;
      out.append(sm, lt, end - lt);
      i = end;
      continue;
    }
    const std::size_t gt = sm.find('>', lt + 1);
    // A '<' with no later '>' starts no tag, so the rest is copied unchanged.
    if (gt == std::string::npos) {
      out.append(sm, lt, std::string::npos);
      break;
    }
    i = gt + 1;
    std::size_t j = lt + 1;
    const bool closing = sm[j] == '/';
    if (closing) ++j;
    std::string name;
    for (; j < gt && name_char(sm[j]); ++j)
      name += char(sm[j] >= 'A' && sm[j] <= 'Z' ? sm[j] + 32 : sm[j]);
    const std::string_view tag(sm.data() + lt, gt + 1 - lt);
    // An empty name covers "<!DOCTYPE", "<?xml" and a lone "< ". Self-closing tags and void
    // elements open nothing, so they never add to the depth.
    if (name.empty() || (!closing && (sm[gt - 1] == '/' || is_void_element(name)))) {
      out += tag;  // a declaration, a processing instruction or an element without content
      continue;
    }
    if (!closing) {
      // With 32 elements kept open, a 33rd "<b>" is dropped and dropped["b"] becomes 1.
      if (int(open.size()) >= kMaxCommentNesting) {
        ++dropped[name];
        continue;
      }
      open.push_back(std::move(name));
      out += tag;
      continue;
    }
    // A dropped start tag of the same name is matched first, so its end tag cannot close a kept
    // element early.
    if (auto it = dropped.find(name); it != dropped.end() && it->second > 0) {
      --it->second;
      continue;
    }
    // The search runs from the innermost element outward, and closing an outer element also pops
    // the inner ones left open. An end tag that matches nothing open is still copied.
    for (std::size_t k = open.size(); k-- > 0;) {
      if (open[k] == name) {
        open.resize(k);
        break;
      }
    }
    out += tag;
  }
  return out;
}

}  // namespace pawnkin
