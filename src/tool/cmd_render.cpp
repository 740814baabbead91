// render-board: draw the initial position with the program's own drawing code
// into a PNG or BMP file, so the board and its pictures can be seen without a
// display.
// The context before any Qt header: Qt's keyword macros clash with names in it.
#include "shell/daro.h"

#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/board_painter.h"
#include "command.h"

namespace pawnkin::tool {
namespace {

constexpr int kDefaultSize = 720;  // picture side in pixels: 80-pixel squares
constexpr int kMinSize = 90;
constexpr int kMaxSize = 4500;

// N is the picture's side in pixels, rounded to a whole number of squares.
const char* const kUsage = kRenderBoardUsage;

bool parse_int(const std::string& s, int& out) {
  if (s.empty() || s.size() > 6) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0') return false;
  out = int(v);
  return true;
}

std::string lower_ext(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string e = path.substr(dot + 1);
  for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

int run(const std::vector<std::string>& args) {
  std::string out;
  int size = kDefaultSize, scheme = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--size" || a == "--scheme") {
      int v = 0;
      if (i + 1 >= args.size() || !parse_int(args[i + 1], v)) {
        std::fprintf(stderr, "render-board: %s needs a number\n", a.c_str());
        return 2;
      }
      ++i;
      if (a == "--size") {
        if (v < kMinSize || v > kMaxSize) {
          std::fprintf(stderr, "render-board: --size must be %d..%d\n", kMinSize, kMaxSize);
          return 2;
        }
        size = v;
      } else {
        if (v != 0 && v != 1) {
          std::fprintf(stderr, "render-board: --scheme must be 0 or 1\n");
          return 2;
        }
        scheme = v;
      }
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "render-board: unknown option %s\nusage: %s\n", a.c_str(), kUsage);
      return 2;
    } else if (out.empty()) {
      out = a;
    } else {
      std::fprintf(stderr, "render-board: one output file only\n");
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: pawnkin-tool %s\n", kUsage);
    return 2;
  }
  const std::string ext = lower_ext(out);
  if (ext != "png" && ext != "bmp") {
    std::fprintf(stderr, "render-board: the output must end in .png or .bmp\n");
    return 2;
  }
  const std::string dir = program_dir();
  if (dir.empty()) {
    std::fprintf(stderr, "render-board: no data folder (系统数据) found beside the tool\n");
    return 1;
  }

  QuietUi ui;
  Daro d(ui, Paths::under(dir));
  d.pic.CellSize = (size + 4) / 9;
  d.board.set_piece_scheme(scheme);
  d.board.SHOW_JB(1, Layer1::FromNode);  // an empty record root: the initial position

  BoardPainter painter;
  bool ok = false;
  if (ext == "bmp") {
    ok = painter.save_bmp(d.pic, out);
  } else {
    const QImage img = painter.render(d.pic);
    QSaveFile f(QString::fromStdString(out));
    ok = f.open(QIODevice::WriteOnly) && img.save(&f, "PNG") && f.commit();
  }
  if (!ok) {
    std::fprintf(stderr, "render-board: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %d x %d pixels\n", out.c_str(), d.pic.size(), d.pic.size());
  return 0;
}

Registrar reg({"render-board", kUsage, run});

}  // namespace
}  // namespace pawnkin::tool
