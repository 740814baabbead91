// pawnkin-tool: the core without windows, for batch work and checks.
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "command.h"
#include "shell/paths.h"

namespace pawnkin::tool {

std::vector<Command>& commands() {
  static std::vector<Command> list;
  return list;
}

std::string program_dir() {
  return find_program_dir(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace pawnkin::tool

using namespace pawnkin::tool;

static void print_help() {
  auto list = commands();
  std::sort(list.begin(), list.end(), [](const Command& a, const Command& b) { return a.name < b.name; });
  std::printf("usage: pawnkin-tool COMMAND [ARGS]\n\ncommands:\n");
  for (const Command& c : list) std::printf("  %s\n", c.usage.c_str());
}

int main(int argc, char** argv) {
  // Only drawing needs a GUI application (fonts, images); starting one costs
  // about a tenth of a second, so the other commands run on a plain core one.
  // The offscreen platform needs no display.
  // ("show" reads rich-text comments, which needs the font database too.)
  const bool draws = argc >= 2 && (!std::strcmp(argv[1], "render-board") || !std::strcmp(argv[1], "show"));
  if (draws && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QCoreApplication> app = draws ? std::make_unique<QGuiApplication>(argc, argv)
                                               : std::make_unique<QCoreApplication>(argc, argv);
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
