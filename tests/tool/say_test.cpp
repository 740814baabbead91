// pawnkin-tool say: the exact output, the language chosen for auto, exit 1
// without a voice, and what is heard: checked with sox, the utterance and the
// sound effects are not silent, and Chinese text is read as Mandarin
// syllables, not as letter names. The tool and the program share one
// synthesis path; a test compares them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "speech/espeak_synth.h"
#include "speech/sound.h"
#include "tool_run.h"

namespace pawnkin {
namespace {

namespace fs = std::filesystem;
using testing_support::run_tool;

// What sox says about a sound file: its length in seconds and RMS amplitude.
struct SoxStat {
  double seconds = -1, rms = -1;
};
SoxStat sox_stat(const std::string& path) {
  SoxStat s;
  FILE* p = ::popen(("sox '" + path + "' -n stat 2>&1").c_str(), "r");
  if (!p) return s;
  char line[256];
  while (std::fgets(line, sizeof line, p)) {
    std::sscanf(line, "Length (seconds): %lf", &s.seconds);
    std::sscanf(line, "RMS     amplitude: %lf", &s.rms);
  }
  ::pclose(p);
  return s;
}

class SayTool : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!espeak_voice_available(SpeechLang::Chinese) ||
        !espeak_voice_available(SpeechLang::English))
      GTEST_SKIP() << "espeak-ng voices not installed";
    dir = fs::path(testing::TempDir()) / ("say_tool_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string wav(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

TEST_F(SayTool, ChineseIsSpokenAsMandarinAndIsNotSilent) {
  const auto r = run_tool("say --lang zh '我是国王，小步慢走。' " + wav("zh.wav"));
  ASSERT_EQ(r.status, 0) << r.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_match(r.out, m, std::regex("zh ([0-9]+\\.[0-9]{2})\n"))) << r.out;
  const SoxStat s = sox_stat(wav("zh.wav"));
  EXPECT_NEAR(s.seconds, std::stod(m[1]), 0.01);
  EXPECT_GT(s.rms, 0.02) << "silent";
  // Nine syllables take about two seconds; nine "Chinese letter"s would take
  // more than six.
  EXPECT_GT(s.seconds, 1.0);
  EXPECT_LT(s.seconds, 4.0);
}

TEST_F(SayTool, AutoPicksTheLanguageByItsLetters) {
  const struct {
    const char* text;
    const char* lang;
  } cases[] = {{"How to play chess?", "en"}, {"皇后娘娘驾到", "zh"}, {"abcdefghij国王皇后", "en"}};
  for (const auto& c : cases) {
    const auto r = run_tool(std::string("say '") + c.text + "' " + wav("a.wav"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 3), std::string(c.lang) + " ") << c.text;
    EXPECT_GT(sox_stat(wav("a.wav")).rms, 0.02) << c.text;
  }
}

TEST_F(SayTool, WithoutAVoiceItSaysSoAndExits1) {
  const fs::path empty = dir / "no-voices";
  fs::create_directories(empty);
  const std::string cmd = "ESPEAK_DATA_PATH='" + empty.string() + "' " + std::string(PAWNKIN_TOOL) +
                          " say --lang zh 你好 " + wav("x.wav") + " >/dev/null 2>" + wav("err.txt");
  const int st = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(st), 1);
  EXPECT_FALSE(fs::exists(wav("x.wav")));
  EXPECT_EQ(run_tool("say --lang fr x " + wav("x.wav")).status, 2);
}

TEST_F(SayTool, ToolAndProgramShareOneSynthesis) {
  ASSERT_EQ(run_tool("say --lang en 'Capture your Rook .' " + wav("en.wav")).status, 0);
  std::size_t samples = 0;
  SynthOutput out;
  out.samples = [&](const int16_t*, std::size_t n) {
    samples += n;
    return true;
  };
  ASSERT_TRUE(
      synthesize("Capture your Rook .", SpeechLang::English, speech_words_per_minute(-1), out));
  EXPECT_EQ(fs::file_size(wav("en.wav")), 44 + 2 * samples);
}

TEST(SoundEffects, TheBuiltEffectsAreNotSilent) {
  for (const char* name : {kMoveSound, kCheckSound, kWinSound, kCaptureSound}) {
    const SoxStat s = sox_stat(std::string(PAWNKIN_BINARY_DIR) + "/系统数据/" + name);
    EXPECT_GT(s.seconds, 0.05) << name;
    EXPECT_GT(s.rms, 0.01) << name;
  }
}

}  // namespace
}  // namespace pawnkin
