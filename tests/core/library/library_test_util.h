// What the record library tests share: a window context in a temporary
// program folder with the templates it writes from, and records built from
// move texts.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "fake_ui.h"
#include "rules/apply.h"
#include "shell/daro.h"

namespace pawnkin {

// The placement after plain moves ("5254") from the initial position.
inline std::string key_after(std::initializer_list<std::string> moves) {
  Position p;
  baizi_ALL(p, 1);
  for (const std::string& m : moves)
    apply_move_basic(p, m[0] - '0', m[1] - '0', m[2] - '0', m[3] - '0');
  return jlbz_XX(p);
}

// A record from the initial position.
inline GameRecord initial_record() {
  GameRecord r;
  new_record(r, key_after({}), kWhite);
  return r;
}

// Plays `moves` below `from` (following children that hold the move already),
// with the keys they lead to; `before` are the moves from the root to `from`.
// Returns the last node.
inline int add_line(GameRecord& r, int from, const std::vector<std::string>& moves,
                    std::vector<std::string> before = {}) {
  int at = from;
  for (const std::string& m : moves) {
    before.push_back(m);
    Position p;
    baizi_ALL(p, 1);
    for (const std::string& b : before)
      apply_move_basic(p, b[0] - '0', b[1] - '0', b[2] - '0', b[3] - '0');
    const int child = is_INfjd(r, at, m);
    at = child ? child : add_child_node(r, at, m, jlbz_XX(p));
  }
  rebuild_levels(r);
  return at;
}

class LibraryTest : public ::testing::Test {
 protected:
  LibraryTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    QDir().mkpath(tmp.path() + "/内部棋谱");
    for (const char* t : {"KQP.ppgo", "BJKK.pcb"})
      QFile::copy(QString(PAWNKIN_BINARY_DIR "/系统数据/") + t,
                  QString::fromStdString(d.paths.sys(t)));
    d.sound.enabled = false;
    d.pic.CellSize = 60;
  }

  // The record in the window, shown from its start, named `file` (saved there
  // when the name is not empty).
  void show(GameRecord r, const std::string& file = {}) {
    d.rec = std::move(r);
    d.rec.RecordFileName = file;
    d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
    if (!file.empty()) {
      ASSERT_TRUE(d.file.pcgo_save(file, 0));
    }
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

}  // namespace pawnkin
