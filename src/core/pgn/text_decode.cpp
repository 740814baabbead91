#include "pgn/text_decode.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace pawnkin {

namespace {

constexpr char kCtrlZ = '\x1a';

// Index of the first byte above 127, or npos. Eight bytes at a time: PGN files
// are mostly ASCII and this is on the path of every byte read.
std::size_t first_non_ascii(std::string_view s) {
  const char* p = s.data();
  const std::size_t n = s.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    if (w & 0x8080808080808080ull) break;
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) >= 0x80) return i;
  return std::string_view::npos;
}

// The length of the well-formed UTF-8 character at p[i] (which is above 127),
// or 0 when none starts there.
std::size_t utf8_char_len(const unsigned char* p, std::size_t i, std::size_t n) {
  const unsigned char c = p[i];
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0)
      lo = 0xA0;  // overlong
    else if (c == 0xED)
      hi = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0)
      lo = 0x90;  // overlong
    else if (c == 0xF4)
      hi = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (i + len > n) return 0;
  if (p[i + 1] < lo || p[i + 1] > hi) return 0;
  for (std::size_t k = 2; k < len; ++k)
    if (p[i + k] < 0x80 || p[i + k] > 0xBF) return 0;
  return len;
}

bool valid_utf8_from(std::string_view s, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  while (i < n) {
    if (p[i] < 0x80) {
      if (i + 8 <= n) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (!(w & 0x8080808080808080ull)) {
          i += 8;
          continue;
        }
      }
      ++i;
      continue;
    }
    const std::size_t len = utf8_char_len(p, i, n);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

// UTF-8 text with every byte that starts no well-formed character replaced by
// U+FFFD (a file whose byte-order mark says UTF-8 but holds a stray byte).
std::string repaired_utf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  std::string out;
  out.reserve(n + 16);
  for (std::size_t i = 0; i < n;) {
    if (p[i] < 0x80) {
      out += char(p[i++]);
      continue;
    }
    const std::size_t len = utf8_char_len(p, i, n);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(s.data() + i, len);
      i += len;
    }
  }
  return out;
}

// Appends `text` to `out` with "\r\n" and lone "\r" as "\n" and every Ctrl-Z
// removed (MS-DOS's end-of-file mark; files joined with `copy` carry one
// after each part). A "\r" at the very end stays a "\n"; the caller knows
// whether a "\n" follows in the next piece.
void append_clean(std::string_view text, std::string& out) {
  if (text.find('\r') == std::string_view::npos && text.find(kCtrlZ) == std::string_view::npos) {
    out.append(text);
    return;
  }
  out.reserve(out.size() + text.size());
  for (std::size_t i = 0; i < text.size();) {
    // The text up to the next "\r" or end-of-file mark goes in whole.
    std::size_t j = i;
    while (j < text.size() && text[j] != '\r' && text[j] != kCtrlZ) ++j;
    out.append(text.substr(i, j - i));
    if (j < text.size() && text[j] == '\r') {
      out += '\n';
      if (j + 1 < text.size() && text[j + 1] == '\n') ++j;
    }
    i = j + 1;
  }
}

std::string_view without_bom(std::string_view s) {
  if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.remove_prefix(3);
  return s;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  return valid_utf8_from(bytes, 0);
}

std::string gb18030_to_utf8(std::string_view bytes) {
  std::string out;
  if (bytes.empty()) return out;
  iconv_t cd = iconv_open("UTF-8", "GB18030");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // No converter on this system: keep ASCII, mark the rest as unreadable.
    for (char c : bytes) {
      if (static_cast<unsigned char>(c) < 0x80)
        out += c;
      else
        out += "\xEF\xBF\xBD";
    }
    return out;
  }
  out.resize(bytes.size() * 2 + 16);
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  std::size_t used = 0;
  while (inLeft > 0) {
    if (out.size() - used < 16) out.resize(out.size() * 2);
    char* dst = out.data() + used;
    std::size_t dstLeft = out.size() - used;
    const std::size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
    } else {
      // EILSEQ (an invalid sequence) or EINVAL (cut off at the end): one
      // replacement character for the byte, then go on after it.
      if (out.size() - used < 3) out.resize(out.size() * 2);
      std::memcpy(out.data() + used, "\xEF\xBF\xBD", 3);
      used += 3;
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  out.resize(used);
  return out;
}

std::string decode_pgn_bytes(std::string_view bytes, TextEncoding* used) {
  const bool bom = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
  bytes = without_bom(bytes);
  std::string out;
  const std::size_t high = first_non_ascii(bytes);
  TextEncoding enc = TextEncoding::Ascii;
  if (high == std::string_view::npos) {
    append_clean(bytes, out);
  } else if (valid_utf8_from(bytes, high)) {
    enc = TextEncoding::Utf8;
    append_clean(bytes, out);
  } else if (bom) {
    enc = TextEncoding::Utf8;
    append_clean(repaired_utf8(bytes), out);
  } else {
    enc = TextEncoding::Gb18030;
    append_clean(gb18030_to_utf8(bytes), out);
  }
  if (used) *used = enc;
  return out;
}

void PgnTextDecoder::emit(std::string_view lines, std::string& out) {
  if (pendingCr_ && !lines.empty() && lines.front() == '\n') lines.remove_prefix(1);
  pendingCr_ = false;
  if (lines.empty()) return;
  pendingCr_ = lines.back() == '\r';
  const std::size_t high = first_non_ascii(lines);
  if (high == std::string_view::npos) {
    append_clean(lines, out);
    return;
  }
  if (enc_ != TextEncoding::Gb18030 && valid_utf8_from(lines, high)) {
    enc_ = TextEncoding::Utf8;
    append_clean(lines, out);
    return;
  }
  if (bom_) {
    enc_ = TextEncoding::Utf8;
    append_clean(repaired_utf8(lines), out);
    return;
  }
  // Not UTF-8 after all: the whole file is GB18030. Text already given out
  // as UTF-8 was wrong, and the caller has to decode the file again.
  if (enc_ == TextEncoding::Utf8) wrong_ = true;
  enc_ = TextEncoding::Gb18030;
  append_clean(gb18030_to_utf8(lines), out);
}

void PgnTextDecoder::force_gb18030() {
  enc_ = TextEncoding::Gb18030;
  bom_ = false;
}

void PgnTextDecoder::feed(std::string_view bytes, std::string& out) {
  if (!started_) {
    // The byte-order mark may arrive split over tiny pieces.
    held_.append(bytes);
    if (held_.size() < 3 && std::string_view("\xEF\xBB\xBF").substr(0, held_.size()) == held_)
      return;
    started_ = true;
    std::string first;
    first.swap(held_);
    if (enc_ != TextEncoding::Gb18030) bom_ = without_bom(first).size() != first.size();
    feed(without_bom(first), out);
    return;
  }
  // Only whole lines are decoded: no character is cut in two (neither UTF-8
  // nor GB18030 uses the bytes of "\n" and "\r" inside a character).
  std::size_t cut = bytes.find_last_of("\r\n");
  if (cut == std::string_view::npos) {
    held_.append(bytes);
    return;
  }
  ++cut;
  if (held_.empty()) {
    emit(bytes.substr(0, cut), out);
  } else {
    held_.append(bytes.substr(0, cut));
    emit(held_, out);
    held_.clear();
  }
  held_.append(bytes.substr(cut));
}

void PgnTextDecoder::finish(std::string& out) {
  if (!started_) {
    started_ = true;
    std::string first;
    first.swap(held_);
    if (enc_ != TextEncoding::Gb18030) bom_ = without_bom(first).size() != first.size();
    held_.assign(without_bom(first));
  }
  emit(held_, out);
  held_.clear();
  pendingCr_ = false;
}

}  // namespace pawnkin
