// Safe whole-file writes: killed writers' temporary files are cleaned up by
// the next writer of the same target, never those of a writer at work, and
// never files that only look similar.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/safe_file.h"

namespace pawnkin {
namespace {

namespace fs = std::filesystem;

// Whole file as a string; empty when the file cannot be opened, so a missing file never equals
// written contents.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps the folder apart for test processes running at once; removing it first
    // clears whatever a killed run left behind.
    dir = fs::path(::testing::TempDir()) / ("safe_file_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(SafeFile, GivenStaleTemporaryFilesThenTheNextWriteRemovesOnlyThoseOfItsTargetNobodyHolds) {
  const fs::path target = dir / "r.pcgo";
  std::ofstream(target) << "old";
  // Only the first two names match the pattern for r.pcgo: a leading dot, the target name, eight
  // hex digits and ".tmp". The others differ in target, suffix, digit count or the leading dot,
  // and must survive.
  for (const char* n : {".r.pcgo.0badf00d.tmp", ".r.pcgo.12345678.tmp", ".x.pcgo.0badf00d.tmp",
                        ".r.pcgo.notes", ".r.pcgo.1234567.tmp", "r.pcgo.12345678.tmp"})
    std::ofstream(dir / n) << "left";
  TempBeside busy(target.string());  // a writer at work on the same target
  ASSERT_TRUE(busy.create());

  std::string error;
  // Before replacing the target, the write removes the stale temporaries of that target, but not
  // the one that busy holds open.
  ASSERT_TRUE(write_file_safely(target.string(), "new", &error)) << error;
  EXPECT_EQ(slurp(target), "new");
  EXPECT_FALSE(fs::exists(dir / ".r.pcgo.0badf00d.tmp"));
  EXPECT_FALSE(fs::exists(dir / ".r.pcgo.12345678.tmp"));
  EXPECT_TRUE(fs::exists(busy.path()));
  // Look-alike names are left untouched.
  for (const char* n :
       {".x.pcgo.0badf00d.tmp", ".r.pcgo.notes", ".r.pcgo.1234567.tmp", "r.pcgo.12345678.tmp"})
    EXPECT_TRUE(fs::exists(dir / n)) << n;

  // abandon removes the writer's own temporary file.
  busy.abandon();
  EXPECT_FALSE(fs::exists(busy.path()));
}

TEST_F(SafeFile, GivenExistingTargetThenModeKeptAndFailuresLeaveItAsItWas) {
  const fs::path target = dir / "b.bmp";
  std::ofstream(target) << "old";
  // Mode 0640; the rewrite must carry it over to the replacement rather than give the new file a
  // default mode.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(write_file_safely(target.string(), "new"));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  std::string error;
  {
    // While this guard lives every rename reports failure, so the step that moves the temporary
    // file over the target fails.
    const RenameForTests failing([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(write_file_safely(target.string(), "newer", &error));
  }
  // The error text names the target path.
  EXPECT_NE(error.find(target.string()), std::string::npos) << error;
  EXPECT_EQ(slurp(target), "new");
  fs::create_directories(dir / "d.bmp");
  // A directory as target and a missing parent folder both fail.
  EXPECT_FALSE(write_file_safely((dir / "d.bmp").string(), "x", &error));
  EXPECT_FALSE(write_file_safely((dir / "no" / "e.bmp").string(), "x", &error));
  // Only b.bmp and d.bmp remain, so none of the failed writes left a temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace pawnkin
