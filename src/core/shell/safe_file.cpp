/*
 * Implements whole-file replacement with POSIX calls. TempBeside::create resolves and checks the
 * target, clears stale temporaries and opens an exclusively made, locked hidden file; the caller
 * writes to fd(), then commit fsyncs it, renames it over the target and fsyncs the folder. Every
 * failure goes through fail, which removes the temporary file and keeps the reason. The rename
 * goes through a process-wide hook that RenameForTests swaps in and restores.
 */
#include "shell/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

namespace pawnkin {

namespace fs = std::filesystem;

namespace {

RenameFn& rename_hook() {
  // An empty hook means the real rename is used.
  static RenameFn fn;
  return fn;
}

bool do_rename(const std::string& from, const std::string& to) {
  if (rename_hook()) return rename_hook()(from, to);
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string errno_text(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

constexpr std::string_view kTempEnd = ".tmp";
constexpr std::size_t kTempHexDigits = 8;

void fsync_folder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Syncing the folder makes the rename itself durable; a folder that cannot be opened is skipped,
  // as the file is already in place.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string folder_of(const fs::path& p) {
  // A bare file name lies in the current folder.
  return p.has_parent_path() ? p.parent_path().string() : ".";
}

}  // namespace

RenameForTests::RenameForTests(RenameFn fn)
    : previous_(std::exchange(rename_hook(), std::move(fn))) {}

RenameForTests::~RenameForTests() {
  rename_hook() = std::move(previous_);
}

bool is_temp_name_of(std::string_view name, std::string_view targetName) {
  // "." + target + "." + eight hex digits + ".tmp"
  const std::size_t want = 1 + targetName.size() + 1 + kTempHexDigits + kTempEnd.size();
  if (targetName.empty() || name.size() != want || name[0] != '.') return false;
  if (name.substr(1, targetName.size()) != targetName || name[1 + targetName.size()] != '.')
    return false;
  const std::string_view hex = name.substr(2 + targetName.size(), kTempHexDigits);
  for (char c : hex)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return name.substr(want - kTempEnd.size()) == kTempEnd;
}

int remove_stale_temp_files(const std::string& target) {
  const fs::path t(target);
  const std::string dir = folder_of(t);
  const std::string name = t.filename().string();
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent* e = ::readdir(d)) {
    if (!is_temp_name_of(e->d_name, name)) continue;
    const std::string p = dir + "/" + e->d_name;
    // O_NOFOLLOW skips links with such a name and O_NONBLOCK keeps the open from waiting; a file
    // that cannot be opened is left alone.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) continue;
    struct stat st {};
    // A writer at work holds its lock; only a file nobody holds is stale.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlink(p.c_str()) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(d);
  return removed;
}

bool TempBeside::fail(std::string msg) {
  abandon();
  error_ = std::move(msg);
  return false;
}

void TempBeside::abandon() {
  // A second call does nothing, as both fields are reset; after commit temp_ is already empty, so
  // the renamed file is not removed.
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool TempBeside::create() {
  abandon();
  error_.clear();
  if (target_.empty()) return fail("no file name");
  std::error_code ec;
  fs::path target(target_);
  // Replace the file a link points to, not the link.
  if (fs::is_symlink(target, ec)) {
    // weakly_canonical follows the whole chain of links, so the checks, permissions and rename
    // below act on the final file.
    const fs::path real = fs::weakly_canonical(target, ec);
    if (ec) return fail("cannot follow link: " + target_);
    target = real;
    target_ = real.string();
  }
  const std::string dir = folder_of(target);
  if (!fs::is_directory(dir, ec)) return fail("folder not found: " + dir);

  struct stat tst {};
  const bool exists = ::stat(target_.c_str(), &tst) == 0;
  // A missing target is accepted as a new file; an existing one must be a regular file the user
  // may write.
  if (exists && !S_ISREG(tst.st_mode)) return fail("not a file: " + target_);
  if (exists && ::access(target_.c_str(), W_OK) != 0) return fail(errno_text(target_));

  remove_stale_temp_files(target_);

  // A hidden name beside the target, made exclusively so that two writers
  // never share one, and locked at once so that no cleaner takes it.
  static std::mt19937_64 rng{std::random_device{}()};
  // O_EXCL fails with EEXIST when the name is taken, and another random name is tried, up to 100;
  // any other error stops at once.
  for (int tries = 0; tries < 100 && fd_ < 0; ++tries) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08llx",
                  static_cast<unsigned long long>(rng() & 0xffffffffULL));
    const std::string p = dir + "/." + target.filename().string() + suffix + std::string(kTempEnd);
    fd_ = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temp_ = p;
      ::flock(fd_, LOCK_EX | LOCK_NB);
    } else if (errno != EEXIST) {
      return fail(errno_text(p));
    }
  }
  if (fd_ < 0) return fail("no free temporary name beside " + target_);
  // The new file takes the existing target's permission bits; for a new target it keeps 0666 less
  // the umask.
  if (exists) ::fchmod(fd_, tst.st_mode & 07777);
  return true;
}

bool TempBeside::commit() {
  // Without a successful create there is nothing to commit; an earlier reason is kept.
  if (fd_ < 0 || temp_.empty()) return fail(error_.empty() ? "nothing to commit" : error_);
  if (::fsync(fd_) != 0) return fail(errno_text(temp_));
  // fsync comes first, so the contents are on disk before the target's name points to them.
  if (!do_rename(temp_, target_)) return fail(errno_text("rename to " + target_));
  // temp_ is cleared first, so abandon no longer unlinks a name that now belongs to the target.
  temp_.clear();
  ::close(fd_);
  fd_ = -1;
  fsync_folder(folder_of(fs::path(target_)));
  return true;
}

bool write_file_safely(const std::string& path, std::string_view bytes, std::string* error) {
  TempBeside t(path);
  const auto failed = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // On any failure below, t's destructor removes the temporary file and path stays as it was.
  if (!t.create()) return failed(t.error());
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t w = ::write(t.fd(), bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      // write may take fewer bytes than asked, so the loop resumes at done; an interrupted call is
      // retried.
      if (errno == EINTR) continue;
      return failed(errno_text(path));
    }
    done += std::size_t(w);
  }
  if (!t.commit()) return failed(t.error());
  return true;
}

}  // namespace pawnkin
