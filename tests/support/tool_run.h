// Running pawnkin-tool from a test: its standard output, its error output and
// its exit code (PAWNKIN_TOOL names the built program).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace pawnkin::testing_support {

struct ToolRun {
  std::string out, err;
  int status = -1;  // the exit code; -1 when the tool could not be run or did not exit
};

// A path quoted for the shell command line run_tool builds.
inline std::string q(const std::string& s) {
  return "'" + s + "'";
}

// `args` go on a shell command line as they stand: quote paths that need it.
inline ToolRun run_tool(const std::string& args) {
  static int runs = 0;
  const std::string errFile = ::testing::TempDir() + "tool_err_" + std::to_string(::getpid()) +
                              "_" + std::to_string(++runs) + ".txt";
  const std::string cmd = std::string(PAWNKIN_TOOL) + " " + args + " 2>" + errFile;
  ToolRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int st = ::pclose(p);
  if (st != -1 && WIFEXITED(st)) r.status = WEXITSTATUS(st);
  if (FILE* e = std::fopen(errFile.c_str(), "rb")) {
    while ((n = std::fread(buf, 1, sizeof buf, e)) > 0) r.err.append(buf, n);
    std::fclose(e);
  }
  std::remove(errFile.c_str());
  return r;
}

// `s` single-quoted for the shell.
inline std::string shell_quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The tool with each of `args` as one argument and `input` on its standard input.
inline ToolRun run_tool_args(const std::vector<std::string>& args, const std::string& input = {}) {
  static int runs = 0;
  const std::string inFile = ::testing::TempDir() + "tool_in_" + std::to_string(::getpid()) + "_" +
                             std::to_string(++runs) + ".txt";
  std::ofstream(inFile, std::ios::binary) << input;
  std::string line;
  for (const std::string& a : args) line += shell_quoted(a) + " ";
  ToolRun r = run_tool(line + "<" + shell_quoted(inFile));
  std::remove(inFile.c_str());
  return r;
}

}  // namespace pawnkin::testing_support
