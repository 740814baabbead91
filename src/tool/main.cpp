// pawnkin-tool: the core without windows, for batch work and checks.
// Built twice: as pawnkin-tool, which needs neither an application object nor
// the GUI libraries, and with PAWNKIN_TOOL_GUI as pawnkin-tool-gui, which runs
// the commands that draw on a GUI application.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#ifdef PAWNKIN_TOOL_GUI
#include <QCoreApplication>
#include <QGuiApplication>
#endif

#include "command.h"
#include "shell/paths.h"

namespace pawnkin::tool {

std::vector<Command>& commands() {
  static std::vector<Command> list;
  return list;
}

// The folder of this program's executable.
std::string executable_dir() {
#ifdef PAWNKIN_TOOL_GUI
  return QCoreApplication::applicationDirPath().toStdString();
#else
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
#endif
}

std::string program_dir() {
  return find_program_dir(executable_dir());
}

bool data_paths(Paths& paths) {
  const std::string dir = program_dir();
  if (dir.empty()) {
    std::fprintf(stderr, "the program's data folder was not found beside the tool\n");
    return false;
  }
  paths = Paths::under(dir);
  return true;
}

}  // namespace pawnkin::tool

using namespace pawnkin::tool;

namespace {

#ifndef PAWNKIN_TOOL_GUI
char** g_argv = nullptr;

// Runs the drawing commands and `say` in pawnkin-tool-gui beside this program, with the
// same arguments; returns only when that program cannot be started.
int hand_to_gui(const std::vector<std::string>&) {
  const std::string gui = executable_dir() + "/pawnkin-tool-gui";
  ::execv(gui.c_str(), g_argv);
  std::fprintf(stderr, "pawnkin-tool: cannot start %s: %s\n", gui.c_str(), std::strerror(errno));
  return 2;
}

const Registrar regCourse{{"course", kCourseUsage, hand_to_gui}};
const Registrar regCourseRecord{{"course-record", kCourseRecordUsage, hand_to_gui}};
const Registrar regRender{{"render-board", kRenderBoardUsage, hand_to_gui}};
const Registrar regShow{{"show", kShowUsage, hand_to_gui}};
const Registrar regJump{{"jump", kJumpUsage, hand_to_gui}};
const Registrar regExport{{"export-pgn", kExportPgnUsage, hand_to_gui}};
const Registrar regSay{{"say", kSayUsage, hand_to_gui}};
#endif

void print_help() {
  auto list = commands();
  std::sort(list.begin(), list.end(),
            [](const Command& a, const Command& b) { return a.name < b.name; });
  std::printf("usage: pawnkin-tool COMMAND [ARGS]\n\ncommands:\n");
  for (const Command& c : list) std::printf("  %s\n", c.usage.c_str());
}

}  // namespace

int main(int argc, char** argv) {
#ifdef PAWNKIN_TOOL_GUI
  // The offscreen platform needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
#else
  // The other commands need no application object: none of them runs an
  // event loop, and starting one costs more than some whole commands.
  g_argv = argv;
#endif
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
      !std::strcmp(argv[1], "help")) {
    print_help();
    return argc < 2 ? 2 : 0;
  }
  const std::string name = argv[1];
  for (const Command& c : commands()) {
    if (c.name == name) return c.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "pawnkin-tool: unknown command '%s' (see --help)\n", argv[1]);
  return 2;
}
