// Writing a whole file safely: the new contents go into a hidden temporary
// file in the target's folder (".NAME.XXXXXXXX.tmp"), which is flushed and
// renamed over the target only when complete. A crash, a kill or a full disk
// leaves the target as it was, either the old file or the complete new one.
//
// A writer holds an advisory lock (flock) on its temporary file for as long
// as it lives. Before a new temporary file is made, the unlocked temporary
// files of the same target (left by a writer that was killed) are removed, so
// they never pile up; those of a writer still at work are left alone.
//
// None of this talks to the user; failures return false with a reason that
// names the file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pawnkin {

class TempBeside {
 public:
  explicit TempBeside(std::string target) : target_(std::move(target)) {}
  TempBeside(const TempBeside&) = delete;
  TempBeside& operator=(const TempBeside&) = delete;
  ~TempBeside() { abandon(); }

  // Follows a link at the target (the file it points to is replaced), checks
  // that the folder exists and that an existing target is a regular file
  // that may be written, removes stale temporary files of the target and
  // makes a new one, empty, with the target's permissions. False with a
  // reason otherwise.
  bool create();
  // The open temporary file (write-only) and its path; -1 / "" before create.
  int fd() const { return fd_; }
  const std::string& path() const { return temp_; }
  // The target after links were followed.
  const std::string& target() const { return target_; }
  // Flushes the temporary file and renames it over the target.
  bool commit();
  // Removes the temporary file (also done by the destructor).
  void abandon();
  const std::string& error() const { return error_; }

 private:
  bool fail(std::string msg);
  std::string target_, temp_, error_;
  int fd_ = -1;
};

// Writes `bytes` to `path` through a TempBeside. On failure `path` is
// untouched and `error` says why.
bool write_file_safely(const std::string& path, std::string_view bytes,
                       std::string* error = nullptr);

// True when `name` (a file name without folder) is one of the temporary file
// names TempBeside makes for a target named `targetName`.
bool is_temp_name_of(std::string_view name, std::string_view targetName);

// Removes the temporary files of `target` that no living writer holds.
// Returns how many were removed.
int remove_stale_temp_files(const std::string& target);

// Test seam: while it lives, every writer's final rename (from, to) ->
// success is `fn`; the rename it replaced comes back when it goes, also when
// a test stops early.
using RenameFn = std::function<bool(const std::string& from, const std::string& to)>;
class RenameForTests {
 public:
  explicit RenameForTests(RenameFn fn);
  ~RenameForTests();
  RenameForTests(const RenameForTests&) = delete;
  RenameForTests& operator=(const RenameForTests&) = delete;

 private:
  RenameFn previous_;
};

}  // namespace pawnkin
