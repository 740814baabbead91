// pawnkin-tool show FILE.pcgo: a record file as text, read as the program
// reads it. A header line, then one line per node in slot order with the
// fields separated by tabs:
//
//   slot  parent  move  san  name  marks  key  comment
//
// "parent" is the stored FF (at the root: the side to move, 1 or 2), "move"
// MOV, "san" MOV2, "name" MC (names without "（" are dropped on reading),
// "marks" the BJ text, "key" the position key QIP, "comment" the comment's
// plain text. Backslash, tab, carriage return and line feed inside a field
// are written as \\, \t, \r and \n. A missing or damaged file gives the
// program's message on standard error and exit status 1.
#include <cstdio>
#include <string>

#include "command.h"
#include "record/record_file.h"
#include "shell/file_helpers.h"

namespace pawnkin::tool {
namespace {

std::string escaped(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

int run_show(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: pawnkin-tool show FILE.pcgo\n");
    return 2;
  }
  const std::string& path = args[0];
  if (file_exists(path) != 1) {
    std::fprintf(stderr, "%s %s\n", kMissingFileMessage, path.c_str());
    return 1;
  }
  GameRecord r;
  const RecordReadResult res = read_record_file(path, r);
  if (!res.ok()) {
    std::fprintf(stderr, "%s %s: %s\n", kDamagedRecordMessage, path.c_str(), res.detail.c_str());
    return 1;
  }
  std::string out = "slot\tparent\tmove\tsan\tname\tmarks\tkey\tcomment\n";
  for (int s = 1; s <= r.NodeCount; ++s) {
    const RecordNode& n = r.node(s);
    if (s > 1 && n.is_free()) continue;
    out += std::to_string(s) + '\t' + std::to_string(n.FF) + '\t' + escaped(n.MOV) + '\t' +
           escaped(n.MOV2) + '\t' + escaped(n.MC) + '\t' + escaped(n.BJ) + '\t' + escaped(n.QIP) +
           '\t' + escaped(comment_plain_text(n.SM)) + '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

const Registrar reg{{"show", kShowUsage, run_show}};

}  // namespace
}  // namespace pawnkin::tool
