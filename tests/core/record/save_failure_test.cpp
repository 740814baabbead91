// Saving onto a full disk or into a read-only folder: the save fails with a
// message naming the file, the old file stays as it was, no temporary file is
// left, and the record stays modified (not saved). Uses a small tmpfs where
// mounting is allowed, else a file-size limit for the full disk.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "fake_ui.h"
#include "line_record.h"
#include "record/record_file.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

namespace fs = std::filesystem;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

GameRecord long_record(int moves) {
  return testing_support::line_record(moves, 200);
}

class SaveFailure : public ::testing::Test {
 protected:
  SaveFailure() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    QDir().mkpath(tmp.path() + "/内部棋谱");
    QFile::copy(PAWNKIN_BINARY_DIR "/系统数据/KQP.ppgo",
                QString::fromStdString(d.paths.sys(kRecordTemplate)));
    d.sound.enabled = false;
    d.pic.CellSize = 60;
    folder = tmp.path().toStdString() + "/disk";
    fs::create_directories(folder);
    target = folder + "/lesson.pcgo";
  }
  ~SaveFailure() override {
    if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
  }

  // A small file system at `folder`, or false where mounting is not allowed.
  bool mount_small() {
    mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=128k") == 0;
    return mounted;
  }

  // Saves the long record over the old file with `limit` in force; checks
  // what the user is told and what is left.
  void expect_save_refused(const std::function<void()>& limit, const std::function<void()>& lift) {
    ASSERT_TRUE(write_record_file(target, d.paths.sys(kRecordTemplate), long_record(2)));
    const std::string old = slurp(target);
    d.rec = long_record(2000);
    d.rec.Modified = true;
    limit();
    const bool saved = d.file.pcgo_save(target, 1);
    lift();
    EXPECT_FALSE(saved);
    EXPECT_EQ(ui.last(), "棋谱保存失败！\r\n" + target);
    EXPECT_TRUE(d.rec.Modified);
    EXPECT_EQ(slurp(target), old);
    for (const auto& e : fs::directory_iterator(folder)) EXPECT_EQ(e.path().string(), target);
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
  std::string folder, target;
  bool mounted = false;
};

TEST_F(SaveFailure, GivenFullDiskThenTheOldFileStaysAndTheRecordStaysModified) {
  if (mount_small()) {
    expect_save_refused([] {}, [] {});
    return;
  }
  // No mounting here: a file-size limit stands in for the full disk.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  const auto previous = ::signal(SIGXFSZ, SIG_IGN);
  expect_save_refused(
      [&] {
        rlimit small = old;
        small.rlim_cur = 128 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &small);
      },
      [&] {
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, previous);
      });
}

TEST_F(SaveFailure, GivenReadOnlyFolderThenTheOldFileStaysAndTheRecordStaysModified) {
  if (mount_small()) {
    expect_save_refused(
        [&] {
          ASSERT_EQ(::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=128k"),
                    0);
        },
        [] {});
    return;
  }
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(folder.c_str(), W_OK) == 0) {
    fs::permissions(folder, fs::perms::owner_all);
    GTEST_SKIP() << "neither a read-only mount nor a read-only folder can be had here";
  }
  fs::permissions(folder, fs::perms::owner_all);
  expect_save_refused(
      [&] { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
      [&] { fs::permissions(folder, fs::perms::owner_all); });
}

}  // namespace
}  // namespace pawnkin
