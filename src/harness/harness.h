// The crash harness: every writer of a file kind is killed (SIGKILL) at
// random points while it saves, many times over, and the file is checked
// afterwards: it must hold either the old contents or the complete new ones,
// and killed writers' temporary files must not pile up.
//
// A writer is plugged in with one line anywhere in src/harness/:
//   const WriterRegistrar reg{{"record", "r.pcgo", write_fn, read_fn}};
// `write` makes version 0 (the old contents) or version 1 (the new) at the
// target; version 1 is always written over a target that holds version 0.
// `read` returns what the file holds as comparable text, nullopt when it
// cannot be read. Both run with the program's data folder in `paths`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/paths.h"

namespace pawnkin::harness {

struct HarnessWriter {
  std::string name;
  std::string fileName;  // the target's name inside the writer's work folder
  std::function<bool(const Paths& paths, int version, const std::string& target)> write;
  std::function<std::optional<std::string>(const Paths& paths, const std::string& target)> read;
  bool needsGui = false;  // the writer draws (a GUI application must exist)
};

std::vector<HarnessWriter>& writers();

struct WriterRegistrar {
  explicit WriterRegistrar(HarnessWriter w) { writers().push_back(std::move(w)); }
};

}  // namespace pawnkin::harness
