/*
 * Checks the shell's file helpers against table-driven cases: splitting a path into lower-cased
 * title, folder and extension; asking whether a visible file matches a name or wildcard pattern;
 * copying one file over another; and handing a target to a ShellOpener callback. Only the
 * path-splitting test needs no files. The other three run in a fresh QTemporaryDir from the
 * FileHelpersDir fixture, whose at() builds names inside it. Each loop wraps its case in
 * SCOPED_TRACE, so a failing expectation names the input that broke it.
 */
#include "shell/file_helpers.h"
#include "shell/shell_open.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace pawnkin;
namespace fs = std::filesystem;

namespace {

// Reads the whole file through stream-buffer iterators. A file that cannot be opened gives an
// empty string, because the iterator starts at end.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary ofstream is closed, and so flushed, at the end of the statement. It truncates an
// existing file, which lets the copy test restore "old record".
void spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// One expected split of a path. Every expected field is lower case, even for non-ASCII letters
// such as Ä, so the helpers must fold case.
struct PathCase {
  const char* path;
  const char* title;
  const char* dir;
  const char* ext;
};

// The cases fix these rules. The extension is all that follows the last dot, even across
// separators: "D:\\v1.2\\readme" gives "2\\readme". With no dot, the whole lower-cased path is the
// extension, so "D:\\Games\\" gives "d:\\games\\". The title stays empty unless the path has a
// folder part.
TEST(FileHelpers, GivenPathsWhenTakenApartThenTitleFolderAndExtension) {
  const std::vector<PathCase> cases = {
      {"D:\\Games\\Match1.PGN", "match1", "d:\\games", "pgn"},
      {"c:/dir/Game.Pgn", "game", "c:/dir", "pgn"},
      {"a/b\\c.TXT", "c", "a/b", "txt"},
      {"C:\\a.pcgo", "a", "c:", "pcgo"},
      {"/a.pcgo", "a", "", "pcgo"},
      {"Match1.PGN", "", "", "pgn"},  // bare name: no title, no folder
      {"readme", "", "", "readme"},   // no dot: the whole path is the "extension"
      {"D:\\v1.2\\readme", "", "d:\\v1.2", "2\\readme"},  // the only dot lies in a folder name
      {"D:\\dir\\.hidden", "", "d:\\dir", "hidden"},      // name starts with the dot
      {"D:\\a.b\\c.d.E", "c.d", "d:\\a.b", "e"},
      {"D:\\Games\\", "", "d:\\games", "d:\\games\\"},
      {"D:\\棋谱\\开局Ä.PGN", "开局ä", "d:\\棋谱", "pgn"},
      {"/home/ÄRGER/ÜBUNG.PCGO", "übung", "/home/ärger", "pcgo"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(get_file_title(c.path), c.title);
    EXPECT_EQ(get_file_dir(c.path), c.dir);
    EXPECT_EQ(get_file_ext(c.path), c.ext);
  }
}

// Gives each test its own temporary folder, removed when the fixture is destroyed. SetUp stops the
// test if the folder could not be made.
class FileHelpersDir : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    dir = tmp.path().toStdString();
  }
  // Joins with a forward slash. Cases that need a backslash build the path from dir directly.
  std::string at(const std::string& name) const { return dir + "/" + name; }

  QTemporaryDir tmp;
  std::string dir;
};

// Alongside a plain file, the setup makes a hidden file, a folder with a .pcbu name and a dangling
// symlink. Each of these must not count as an existing file.
TEST_F(FileHelpersDir, GivenFolderContentsWhenAskedWhetherFileExistsThenOnlyVisibleFilesCount) {
  spit(at("a.pcgo"), "x");
  spit(at(".h.pcgo"), "x");
  spit(at("开局.pgn"), "x");
  fs::create_directory(at("sub"));
  fs::create_directory(at("folder.pcbu"));
  // The target "nowhere" is never created, so the link dangles, and the case expects 0.
  fs::create_symlink(at("nowhere"), at("dangling.pcgo"));
  struct Case {
    std::string path;
    int16_t want;
  };
  const std::vector<Case> cases = {
      {at("a.pcgo"), 1},
      {dir + "\\a.pcgo", 1},  // a backslash separates folders too
      {at("sub"), 0},
      {at(".h.pcgo"), 0},
      {at("missing.pcgo"), 0},
      {at("dangling.pcgo"), 0},
      {at("*.pcgo"), 1},
      {at("?.pcgo"), 1},
      {at("??.pcgo"), 0},
      {at("*.pgn"), 1},
      {at("?局.pgn"), 1},  // "?" is one character, not one byte
      {at("*.pcbu"), 0},   // only a folder matches
      {at(".h*"), 0},      // only a hidden file matches
      {at("*.ppgo"), 0},
      {at("s*/a.pcgo"), 0},
      {at(""), 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(file_exists(c.path), c.want);
  }
}

// copy_file returns 1 after replacing or creating the destination. The second half expects 0 for a
// missing, folder, empty or identical source and for a folder or unreachable destination.
TEST_F(FileHelpersDir, GivenCopiesWhenSourceOrDestinationIsBadThenZeroAndDestinationKept) {
  spit(at("src.ppgo"), "template");
  spit(at("dst.pcgo"), "old record");
  EXPECT_EQ(copy_file(at("src.ppgo"), at("dst.pcgo")), 1);  // replaces
  EXPECT_EQ(slurp(at("dst.pcgo")), "template");
  EXPECT_EQ(copy_file(at("src.ppgo"), dir + "\\new.pcgo"), 1);
  EXPECT_EQ(slurp(at("new.pcgo")), "template");

  // Restores the destination so the final slurp shows that none of the refused copies wrote to it.
  spit(at("dst.pcgo"), "old record");
  fs::create_directory(at("sub"));
  EXPECT_EQ(copy_file(at("missing.ppgo"), at("dst.pcgo")), 0);
  EXPECT_EQ(copy_file(at("sub"), at("dst.pcgo")), 0);
  EXPECT_EQ(copy_file(at("src.ppgo"), at("sub")), 0);
  EXPECT_EQ(copy_file(at("src.ppgo"), at("nofolder/x.pcgo")), 0);
  // Copying a file onto itself counts as a failure and must leave its contents intact.
  EXPECT_EQ(copy_file(at("dst.pcgo"), at("dst.pcgo")), 0);
  EXPECT_EQ(copy_file("", at("dst.pcgo")), 0);
  EXPECT_EQ(slurp(at("dst.pcgo")), "old record");
}

TEST_F(FileHelpersDir, GivenTargetsWhenShellOpenedThenOnlyWebAddressesAndDocumentsAreHandedOn) {
  std::vector<std::string> opened;
  // Collects what would go to the desktop, so nothing is launched during the test.
  const ShellOpener log = [&](const std::string& url) { opened.push_back(url); };
  spit(at("notes.txt"), "hello");
  spit(at("课程 1.html"), "<p>");
  // prog gets the execute bit, while run.sh and start.desktop stay without it. The cases below
  // refuse all three, so the mode bits alone do not decide a refusal.
  spit(at("prog"), "#!/bin/sh\n");
  ::chmod(at("prog").c_str(), 0755);
  spit(at("run.sh"), "#!/bin/sh\n");  // not marked executable, but a script all the same
  spit(at("start.desktop"), "[Desktop Entry]\nExec=xterm\n");
  fs::create_directory(at("语音"));

  struct Case {
    std::string target;
    std::string url;  // "" = refused
  };
  const std::vector<Case> cases = {
      {"https://example.org/a?b=1", "https://example.org/a?b=1"},
      {"HTTP://example.cn", "http://example.cn"},
      {"  https://example.org  ", "https://example.org"},
      {at("notes.txt"), "file://" + at("notes.txt")},
      {dir + "\\notes.txt", "file://" + at("notes.txt")},
      {at("课程 1.html"), QUrl::fromLocalFile(QString::fromStdString(at("课程 1.html")))
                              .toString(QUrl::FullyEncoded)
                              .toStdString()},
      {at("语音"), QUrl::fromLocalFile(QString::fromStdString(at("语音")))
                       .toString(QUrl::FullyEncoded)
                       .toStdString()},
      {at("prog"), ""},
      {at("run.sh"), ""},
      {at("start.desktop"), ""},
      {at("missing.txt"), ""},
      {"file://" + at("notes.txt"), ""},
      {"ftp://example.org/x", ""},
      {"javascript:alert(1)", ""},
      {"mailto:a@example.org", ""},
      {"https://", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    // Cleared per case, so a refusal shows as nothing passed on and a success as exactly one URL.
    opened.clear();
    shell_open(c.target, log);
    if (c.url.empty())
      EXPECT_TRUE(opened.empty()) << opened.front();
    else
      EXPECT_EQ(opened, std::vector<std::string>{c.url});
  }
}

}  // namespace
