// Any text as a comment: flattening its nesting must never crash or read out
// of bounds, must never make it longer, and must leave nothing to flatten.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record/comment_text.h"

using namespace pawnkin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in(reinterpret_cast<const char*>(data), size);
  const std::string once = limit_comment_nesting(in);
  if (once.size() > in.size()) std::abort();
  if (limit_comment_nesting(once) != once) std::abort();
  return 0;
}
