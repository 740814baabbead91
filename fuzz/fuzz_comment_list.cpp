// The comment-list file reader on any bytes: it reads what it can, never
// more than 50 phrases, and never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/comment_list.h"

using namespace pawnkin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = (std::filesystem::temp_directory_path() /
                                   ("pawnkin-fuzz-pllist-" + std::to_string(::getpid()) + ".ppLST"))
                                      .string();
  for (const char* side : {"", "-journal", "-wal", "-shm"}) std::remove((path + side).c_str());
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  if (read_comment_list(path).size() > std::size_t(kMaxPhrases)) std::abort();
  std::remove(path.c_str());
  return 0;
}
