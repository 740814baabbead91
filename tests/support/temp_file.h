// A file with the given bytes in the test's temporary folder, for readers that
// take a path.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace pawnkin::testing_support {

inline std::string temp_file(const std::string& name, const std::string& bytes) {
  const std::string path = ::testing::TempDir() + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

}  // namespace pawnkin::testing_support
