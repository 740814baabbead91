// pawnkin-tool's commands register themselves here: one file per command
// family, each with a static Registrar.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pawnkin::tool {

struct Command {
  std::string name;
  std::string usage;    // one line for --help
  std::function<int(const std::vector<std::string>& args)> run;  // exit status
};

std::vector<Command>& commands();

struct Registrar {
  explicit Registrar(Command c) { commands().push_back(std::move(c)); }
};

// ProgramDir for commands that need the data folder (templates): beside the
// tool, as for the program.
std::string program_dir();

}  // namespace pawnkin::tool
