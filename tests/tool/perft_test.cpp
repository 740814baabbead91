#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>

namespace {

struct ToolResult {
  int exitCode = -1;
  std::string out, err;
};

ToolResult run_tool(const QStringList& args) {
  QProcess proc;
  proc.start(QString::fromUtf8(PAWNKIN_TOOL), args);
  ToolResult r;
  if (!proc.waitForFinished(60000)) {
    ADD_FAILURE() << "pawnkin-tool did not finish";
    proc.kill();
    proc.waitForFinished();
    return r;
  }
  r.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
  r.out = proc.readAllStandardOutput().toStdString();
  r.err = proc.readAllStandardError().toStdString();
  return r;
}

// Lines of a text that are not Qt's own start-up chatter.
int own_lines(const std::string& text) {
  int n = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && line.rfind("QStandardPaths", 0) != 0) ++n;
    start = end + 1;
  }
  return n;
}

TEST(ToolPerft, GivenFenAndDepthThenOneLineWithTheCount) {
  struct Row {
    const char* fen;
    const char* depth;
    const char* out;
  } rows[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "3", "8902\n"},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", "2", "2039\n"},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", "0", "1\n"},
  };
  for (const Row& row : rows) {
    const ToolResult r = run_tool({"perft", row.fen, row.depth});
    EXPECT_EQ(r.exitCode, 0) << row.fen;
    EXPECT_EQ(r.out, row.out) << row.fen;
  }
}

TEST(ToolPerft, GivenBadInputThenOneLineErrorAndExitTwo) {
  const QStringList cases[] = {
      {"perft", "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "2"},  // nine squares
      {"perft", "8/8/8/8/8/8/8/8/8 w - -", "1"},                                // nine ranks
      {"perft", "8/8/8/8/8/8/8/K6k w - -", "-1"},
      {"perft", "8/8/8/8/8/8/8/K6k w - -", "x"},
      {"perft", "8/8/8/8/8/8/8/K6k w - -"},
  };
  for (const QStringList& args : cases) {
    const ToolResult r = run_tool(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_EQ(r.out, "") << args.join(' ').toStdString();
    EXPECT_EQ(own_lines(r.err), 1) << r.err;
  }
}

}  // namespace
