// The record file reader on any input: it must open the record or refuse it,
// never crash, hang or read out of bounds, and a record it opens must survive
// the things the program does next (levels, the record tree, labels, the
// lines from the root, showing any node by walking its path and writing its
// state as FEN, deleting a node) and a save and reopen unchanged.
//
// Input: bytes starting with SQLite's header are the file itself. Anything
// else is rows of table "TP", one a line, fields separated by "|" in the
// order II|MC|ZZ|SM|MOV|MOV2|QIP|FF|BJ; "II" and "FF" are stored as integers
// when they read as one and as text otherwise, so the fuzzer reaches the
// reader's checks instead of SQLite's.

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "pgn/fen_state.h"
#include "record/line_walk.h"
#include "record/record_edit.h"
#include "record/record_file.h"
#include "record/record_tree.h"
#include "fuzz_files.h"

using namespace pawnkin;
using namespace pawnkin::fuzz;

namespace {

struct Files {
  Workspace dir{"pcgo"};
  std::string input = dir.path("input.pcgo"), again = dir.path("again.pcgo"), templ;
  Files() {
    // The program's template: "II" and "FF" integers, the rest text.
    std::vector<FieldDef> f = fields_ii_int({"II", "MC", "ZZ", "SM", "MOV", "MOV2", "QIP"});
    f.push_back({"FF", FieldKind::Integer});
    f.push_back({"BJ", FieldKind::Text});
    templ = dir.make_template("KQP.ppgo", "TP", f);
  }
};

Files& ws() {
  static Files w;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Files& w = ws();
  if (!write_input_file(w.input, data, size, w.templ, "TP",
                        {"II", "MC", "ZZ", "SM", "MOV", "MOV2", "QIP", "FF", "BJ"}, {0, 7}))
    return 0;

  GameRecord r;
  if (!read_record_file(w.input, r).ok() || r.NodeCount < 1) return 0;

  // What the program does with a record it has opened.
  const RecordTree tree = build_record_tree(r, RecordTreeOptions{});
  check(tree.count() >= 1);
  Position p;
  LineContext line;
  for (int s = 1; s <= r.NodeCount; ++s) {
    if (s > 1 && r.node(s).is_free()) continue;
    GET_mc_gopu(r, s, 1, s % 2 == 0);
    moves_from_root(r, s);
    node_depth(r, s);
    // Each walk replays its whole path: a few nodes keep a big record fast.
    if (s > 64 && s != r.NodeCount) continue;
    const WalkResult walked = walk_to_node(r, s, p, line);
    check(r.valid_slot(walked.reached) && (walked.ok() ? walked.reached == s : walked.stuck != 0));
    state_fen(p, line);
  }

  // Saved and opened again, the nodes stay as they were.
  remove_side_files(w.again);
  check(write_record_file(w.again, w.templ, r));
  GameRecord back;
  check(read_record_file(w.again, back).ok());
  check(back.NodeCount <= r.NodeCount);
  for (int s = 1; s <= r.NodeCount; ++s) {
    const RecordNode& a = r.node(s);
    if (s > 1 && a.is_free()) {
      check(s > back.NodeCount || back.node(s).is_free());
      continue;
    }
    const RecordNode& b = back.node(s);
    check(a.MOV == b.MOV && a.MOV2 == b.MOV2 && a.ZZ == b.ZZ && a.FF == b.FF && a.QIP == b.QIP &&
          a.SM == b.SM && a.BJ == b.BJ && a.MC == b.MC);
  }

  // Deleting any node leaves a record the reader still accepts.
  const int victim = 2 + int(size % std::size_t(std::max<int>(1, r.NodeCount)));
  if (r.in_use(victim)) {
    delete_node_and_orphans(r, victim);
    rebuild_levels(r);
    check(check_record(r).ok());
  }
  return 0;
}
