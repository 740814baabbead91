// pawnkin-crash-harness: kills each file writer at random points while it
// saves and checks what is left (see harness.h).
//
//   pawnkin-crash-harness [--trials N] [--seed S] [--dir DIR] [WRITER...]
//   pawnkin-crash-harness --list
//
// Each trial puts the old contents (version 0) in place, starts a child that
// writes version 1 over it, kills the child with SIGKILL after a random delay
// between 0 and 1.3 times the time a whole save takes, and reads the target:
// it must be the old or the complete new contents. Temporary files beside the
// target may number at most one (the killed child's, which the next writer
// removes); after a last, uninterrupted save there must be none. One line a
// writer on stdout; the exit status is 1 when anything was lost or left.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <thread>

#include "harness.h"
#include "shell/safe_file.h"

namespace fs = std::filesystem;
using namespace pawnkin;
using namespace pawnkin::harness;

namespace {

std::string self_exe() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).string();
}

const HarnessWriter* find_writer(const std::string& name) {
  for (const HarnessWriter& w : writers())
    if (w.name == name) return &w;
  return nullptr;
}

// The child: announces on fd 3 that it is about to write, writes, exits.
int child_main(int argc, char** argv) {
  if (argc != 6) return 2;
  const HarnessWriter* w = find_writer(argv[2]);
  if (!w) return 2;
  const int version = std::atoi(argv[3]);
  const std::string target = argv[4];
  const Paths paths = Paths::under(argv[5]);
  int qargc = 1;
  std::unique_ptr<QGuiApplication> app;
  if (w->needsGui) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(qargc, argv);
  }
  const char go = 'g';
  if (::write(3, &go, 1) != 1) return 3;
  const auto t0 = std::chrono::steady_clock::now();
  const bool ok = w->write(paths, version, target);
  const auto us =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0)
          .count();
  std::printf("%lld\n", static_cast<long long>(us));
  return ok ? 0 : 1;
}

struct Child {
  pid_t pid = -1;
  int ready = -1;  // read end of the pipe on which the child announces itself
  int out = -1;    // its stdout
};

Child spawn(const std::string& exe, const std::string& writer, int version,
            const std::string& target, const std::string& dataDir) {
  int rp[2], op[2];
  if (::pipe2(rp, O_CLOEXEC) != 0 || ::pipe2(op, O_CLOEXEC) != 0) return {};
  Child c;
  c.pid = ::fork();
  if (c.pid == 0) {
    ::dup2(rp[1], 3);
    ::dup2(op[1], 1);
    const std::string v = std::to_string(version);
    ::execl(exe.c_str(), exe.c_str(), "--child", writer.c_str(), v.c_str(), target.c_str(),
            dataDir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(rp[1]);
  ::close(op[1]);
  c.ready = rp[0];
  c.out = op[0];
  return c;
}

bool wait_ready(const Child& c) {
  char b;
  return ::read(c.ready, &b, 1) == 1;
}

// Waits for the child; its status and what it printed.
int finish(Child& c, std::string* printed = nullptr) {
  int st = 0;
  ::waitpid(c.pid, &st, 0);
  char buf[256];
  std::string text;
  for (ssize_t n; (n = ::read(c.out, buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
  ::close(c.ready);
  ::close(c.out);
  if (printed) *printed = text;
  return st;
}

int temp_files(const std::string& target) {
  const fs::path t(target);
  int n = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(t.parent_path(), ec))
    if (is_temp_name_of(e.path().filename().string(), t.filename().string())) ++n;
  return n;
}

bool put_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  return bool(f.write(bytes.data(), std::streamsize(bytes.size())));
}

struct Tally {
  int trials = 0, old = 0, fresh = 0, lost = 0, maxTemps = 0, leftAtEnd = 0;
  long long saveUs = 0;
};

bool run_writer(const HarnessWriter& w, const std::string& exe, const std::string& dataDir,
                const fs::path& work, int trials, std::mt19937_64& rng, Tally& t) {
  const fs::path dir = work / w.name;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  const std::string target = (dir / w.fileName).string();
  const Paths paths = Paths::under(dataDir);

  // The two versions, each made once without interruption.
  Child c = spawn(exe, w.name, 0, target, dataDir);
  if (c.pid < 0 || finish(c) != 0)
    return std::fprintf(stderr, "%s: version 0 not written\n", w.name.c_str()), false;
  const auto oldText = w.read(paths, target);
  std::string oldBytes;
  {
    std::ifstream f(target, std::ios::binary);
    oldBytes.assign(std::istreambuf_iterator<char>(f), {});
  }
  std::string printed;
  c = spawn(exe, w.name, 1, target, dataDir);
  if (c.pid < 0 || finish(c, &printed) != 0)
    return std::fprintf(stderr, "%s: version 1 not written\n", w.name.c_str()), false;
  const auto newText = w.read(paths, target);
  if (!oldText || !newText || *oldText == *newText)
    return std::fprintf(stderr, "%s: the two versions cannot be told apart\n", w.name.c_str()),
           false;
  t.saveUs = std::max(1LL, std::atoll(printed.c_str()));

  std::uniform_int_distribution<long long> delay(0, t.saveUs * 13 / 10);
  for (int i = 0; i < trials; ++i) {
    if (!put_bytes(target, oldBytes)) return false;
    c = spawn(exe, w.name, 1, target, dataDir);
    if (c.pid < 0) return false;
    if (wait_ready(c)) std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(c.pid, SIGKILL);
    finish(c);
    ++t.trials;
    const auto now = w.read(paths, target);
    if (now && *now == *oldText)
      ++t.old;
    else if (now && *now == *newText)
      ++t.fresh;
    else
      ++t.lost;
    t.maxTemps = std::max(t.maxTemps, temp_files(target));
  }
  if (!put_bytes(target, oldBytes)) return false;
  c = spawn(exe, w.name, 1, target, dataDir);
  const bool lastOk = c.pid >= 0 && finish(c) == 0 && w.read(paths, target) == newText;
  if (!lastOk) ++t.lost;
  t.leftAtEnd = temp_files(target);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && !std::strcmp(argv[1], "--child")) return child_main(argc, argv);
  int trials = 1000;
  unsigned long long seed = std::random_device{}();
  std::string work;
  std::vector<std::string> chosen;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--list") {
      for (const HarnessWriter& w : writers()) std::printf("%s\n", w.name.c_str());
      return 0;
    }
    if ((a == "--trials" || a == "--seed" || a == "--dir") && i + 1 < argc) {
      const std::string v = argv[++i];
      if (a == "--trials") trials = std::atoi(v.c_str());
      if (a == "--seed") seed = std::strtoull(v.c_str(), nullptr, 10);
      if (a == "--dir") work = v;
      continue;
    }
    if (a.rfind("--", 0) == 0 || !find_writer(a)) {
      std::fprintf(stderr,
                   "usage: pawnkin-crash-harness [--trials N] [--seed S] [--dir DIR] [WRITER...] | "
                   "--list\n");
      return 2;
    }
    chosen.push_back(a);
  }
  if (chosen.empty())
    for (const HarnessWriter& w : writers()) chosen.push_back(w.name);

  const std::string exe = self_exe();
  const std::string dataDir = find_program_dir(fs::path(exe).parent_path().string());
  if (dataDir.empty()) {
    std::fprintf(stderr,
                 "pawnkin-crash-harness: the program's data folder was not found beside it\n");
    return 1;
  }
  bool ownWork = work.empty();
  if (ownWork) {
    char tmpl[] = "/tmp/pawnkin-crash-XXXXXX";
    if (!::mkdtemp(tmpl)) return 1;
    work = tmpl;
  }
  std::mt19937_64 rng(seed);
  std::printf("seed %llu, %d trials per writer\n", seed, trials);
  std::printf("writer\ttrials\told\tnew\tlost\tmax_temp\tleft_temp\tsave_ms\n");
  bool clean = true;
  for (const std::string& name : chosen) {
    Tally t;
    const bool ran = run_writer(*find_writer(name), exe, dataDir, work, trials, rng, t);
    std::printf("%s\t%d\t%d\t%d\t%d\t%d\t%d\t%.1f\n", name.c_str(), t.trials, t.old, t.fresh,
                t.lost, t.maxTemps, t.leftAtEnd, double(t.saveUs) / 1000.0);
    std::fflush(stdout);
    if (!ran || t.lost > 0 || t.maxTemps > 1 || t.leftAtEnd > 0) clean = false;
  }
  if (ownWork) {
    std::error_code ec;
    fs::remove_all(work, ec);
  }
  return clean ? 0 : 1;
}
