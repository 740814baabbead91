// The comment-list file reader on any bytes: it reads what it can, never
// more than 50 phrases, and never crashes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_files.h"
#include "shell/comment_list.h"

using namespace pawnkin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::Workspace dir("pllist");
  static const std::string path = dir.path("input.ppLST");
  fuzz::remove_side_files(path);
  fuzz::write_bytes(path, data, size);
  if (read_comment_list(path).size() > std::size_t(kMaxPhrases)) std::abort();
  return 0;
}
