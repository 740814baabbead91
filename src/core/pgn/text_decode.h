// Bytes of a PGN file become text here, once, where the file is read. The
// encoding is decided for the whole file: UTF-8 when every byte of it is
// well-formed UTF-8 or it starts with a UTF-8 byte-order mark (a stray byte
// then reads as U+FFFD), else GB18030 (a superset of GBK, which older Chinese
// programs write). Line breaks come out as "\n" whatever the file used (CR LF
// or CR alone), and Ctrl-Z bytes are dropped. Every reader behind this sees
// UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pawnkin {

enum class TextEncoding { Ascii, Utf8, Gb18030 };

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF). An incomplete sequence at the end is invalid.
bool is_valid_utf8(std::string_view bytes);

// GB18030 bytes as UTF-8; every byte that starts no valid character becomes
// U+FFFD. ASCII passes through unchanged.
std::string gb18030_to_utf8(std::string_view bytes);

// A whole file's bytes as text: the byte-order mark and a final Ctrl-Z removed,
// UTF-8 when valid else GB18030, line breaks as "\n". `used` receives the
// encoding that was chosen (Ascii when the file holds no byte above 127).
std::string decode_pgn_bytes(std::string_view bytes, TextEncoding* used = nullptr);

// The same decoding for a file read in pieces: feed() takes the next bytes and
// appends the text of every complete line seen so far to `out`; finish()
// appends the rest. Text is given out as UTF-8 while every byte so far is
// well-formed UTF-8; the first byte that is not switches to GB18030 for good.
// When text had already been given out as UTF-8 by then, redo_needed() says
// so: that text was wrong, and the caller decodes the file again from its
// start with force_gb18030().
class PgnTextDecoder {
 public:
  void feed(std::string_view bytes, std::string& out);
  void finish(std::string& out);
  TextEncoding encoding() const { return enc_; }
  bool redo_needed() const { return wrong_; }
  // The text given out so far can no longer prove wrong: only ASCII so far,
  // or the encoding is final (GB18030, or UTF-8 by a byte-order mark).
  bool settled() const { return enc_ != TextEncoding::Utf8 || bom_; }
  // Decode as GB18030 from the start (call before the first feed).
  void force_gb18030();

 private:
  void emit(std::string_view lines, std::string& out);

  std::string held_;  // bytes after the last line break, not yet decoded
  TextEncoding enc_ = TextEncoding::Ascii;
  bool started_ = false;    // the byte-order mark check is done
  bool bom_ = false;        // the file starts with a UTF-8 byte-order mark
  bool wrong_ = false;      // text given out as UTF-8 proved to be GB18030
  bool pendingCr_ = false;  // the last text emitted ended in "\r"
};

}  // namespace pawnkin
