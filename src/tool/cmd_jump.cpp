// pawnkin-tool jump FILE.pgn|FILE.pcgo|FILE.pcbu GAME STEP...: opens the
// record as the program does (game GAME of a collection; GAME is ignored for a
// .pcgo) and performs the steps through the main window's own procedures:
//   k        a click on the record-tree item of the main-line node k plies
//            below the root (0 = the root)
//   back     "上一步";  start  "回到棋谱开始位置";  branch  "回到上一分叉口"
//   e2e4     the two board clicks of a move (e7e8q: with the promotion piece
//            q, r, n or b chosen; castling is the king's move, e1g1)
// After each step one line: the step, a tab, then the full FEN of the state
// the window now holds; or `refused`, a tab and the message shown when the
// step did not happen; or `error`, a tab and the reason for a step that
// cannot be made at all (a node out of range, a word that is no step). Message
// boxes are answered with their default button.
#include <cstdio>
#include <string>

#include "command.h"
#include "pgn/fen_state.h"
#include "pgn/game_db.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin::tool {
namespace {

// Answers every box with its default button and keeps the last text shown.
class JumpUi : public QuietUi {
 public:
  MsgAnswer message(const std::string& text, MsgButtons buttons, MsgIcon) override {
    last = text;
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                              : MsgAnswer::Ok;
  }
  std::string last;
};

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

bool all_digits(const std::string& s) {
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The main-line node `plies` below the root: the first child at every step;
// 0 when the line is shorter.
int main_line_node(const GameRecord& r, int plies) {
  int n = 1;
  for (int i = 0; i < plies; ++i) {
    const std::vector<int> kids = children_of(r, n);
    if (kids.empty()) return 0;
    n = kids.front();
  }
  return n;
}

struct StepResult {
  enum Kind { Done, Refused, Error } kind = Done;
  std::string text;  // the message or the reason
};

// A click on the tree item of main-line node k.
StepResult click_node(Daro& d, JumpUi& ui, int plies) {
  const int node = main_line_node(d.rec, plies);
  if (node == 0)
    return {StepResult::Error, "no node " + std::to_string(plies) + " plies below the root"};
  const int item = d.rec.node(node).TreeSlot;
  const auto& items = d.record.st.TreeItems.items;
  if (item < 1 || std::size_t(item) >= items.size() || items[std::size_t(item)].node != node)
    return {StepResult::Error, "the node has no item in the record tree"};
  ui.last.clear();
  d.nav.Tv_goputree_NodeClick(items[std::size_t(item)].key);
  if (d.rec.CurrentNode != node) return {StepResult::Refused, ui.last};
  return {};
}

// The two clicks of a move in long algebraic notation.
StepResult board_move(Daro& d, JumpUi& ui, const std::string& step) {
  const std::string m = lower(step);
  if ((m.size() != 4 && m.size() != 5) || !is_file(m[0]) || !is_rank(m[1]) || !is_file(m[2]) ||
      !is_rank(m[3]))
    return {StepResult::Error, "not a step: " + step};
  int promotion = -1;
  if (m.size() == 5) {
    const std::string pieces = "qrnb";  // the order of the promotion panel
    const auto at = pieces.find(m[4]);
    if (at == std::string::npos) return {StepResult::Error, "not a promotion piece: " + step};
    promotion = int(at);
  }
  const auto [x1, y1, x2, y2] = square_pair(m);
  const int before = d.rec.CurrentNode;
  const double c = d.pic.CellSize;
  ui.last.clear();
  // Square centres in picture coordinates (the board is not turned).
  d.Picturego_MouseDown(1, 0, c * x1, c * (9 - y1));
  d.Picturego_MouseDown(1, 0, c * x2, c * (9 - y2));
  if (d.ctl.Frame_bsb.visible) {
    d.entry.Picture_bsb_Click(promotion < 0 ? 0 : promotion);
    d.entry.Cmd_ok_Click();
  }
  const int now = d.rec.CurrentNode;
  const MoveSquares s = d.rec.valid_slot(now) ? move_squares(d.rec.node(now).MOV) : MoveSquares{};
  const bool moved = now != before && d.rec.valid_slot(now) && d.rec.node(now).FF == before &&
                     s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2;
  if (!moved) return {StepResult::Refused, ui.last};
  return {};
}

bool open_record(Daro& d, const std::string& path, const std::string& game) {
  const std::string ext = lower(get_file_ext(path));
  if (ext == "pcgo") return d.file.open_pcgo(path);
  if (ext != "pgn" && ext != "pcbu") {
    std::fprintf(stderr, "jump: not a .pgn, .pcgo or .pcbu file: %s\n", path.c_str());
    return false;
  }
  if (!all_digits(game) || std::stoi(game) < 1) {
    std::fprintf(stderr, "jump: not a game number: %s\n", game.c_str());
    return false;
  }
  const CollectionRead file = read_collection(path);
  if (!file.ok) {
    std::fprintf(stderr, "jump: cannot open %s: %s\n", path.c_str(), file.error.c_str());
    return false;
  }
  const std::size_t n = std::size_t(std::stoi(game));
  if (n > file.games.size()) {
    std::fprintf(stderr, "jump: %s holds %zu games\n", path.c_str(), file.games.size());
    return false;
  }
  d.games.CurrentGame = int(n);
  return d.games.PGN_open(file.games[n - 1]);
}

int run(const std::vector<std::string>& args) {
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: pawnkin-tool %s\n", kJumpUsage);
    return 2;
  }
  const std::string dir = program_dir();
  if (dir.empty()) {
    std::fprintf(stderr, "jump: no data folder (系统数据) found beside the tool\n");
    return 1;
  }
  JumpUi ui;
  Daro d(ui, Paths::under(dir));
  d.sound.enabled = false;
  d.pic.CellSize = 60;
  if (!open_record(d, args[0], args[1])) {
    if (!ui.last.empty()) std::fprintf(stderr, "jump: %s\n", ui.last.c_str());
    return 1;
  }
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& step = args[i];
    StepResult r;
    if (all_digits(step))
      r = click_node(d, ui, std::stoi(step));
    else if (step == "back")
      d.nav.Cmd_pri_Click();
    else if (step == "start")
      d.nav.Cmd_first_Click();
    else if (step == "branch")
      d.nav.Cmd_syfz_Click();
    else
      r = board_move(d, ui, step);
    std::string line = step + '\t';
    switch (r.kind) {
      case StepResult::Done:
        line += state_fen(d.pos, d.rules.current_line());
        break;
      case StepResult::Refused:
        line += "refused\t" + r.text;
        break;
      case StepResult::Error:
        line += "error\t" + r.text;
        break;
    }
    // A message is one line of output.
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

Registrar reg({"jump", kJumpUsage, run});

}  // namespace
}  // namespace pawnkin::tool
