// The game-list window Form_pgn ("打开PGN格式棋谱"): the grid of the first 100
// games of the collection, the file menu "文件(&F)" with "打开", the buttons
// "转为pcbu格式" and "存为pcbu格式", the progress boxes "总数" and "当前开始",
// and the four stepping buttons of the main window. The widgets show the game
// list's state (d.games, d.ctl); a click calls the core and nothing else.
#pragma once

#include <QWidget>
#include <functional>

#include "shell/daro.h"

class QStandardItemModel;
class QTableView;

namespace pawnkin::app {

class FormPgn : public QWidget {
  Q_OBJECT

 public:
  // `run` runs a core procedure for a user event and brings the main window
  // in line afterwards.
  using Runner = std::function<void(const std::function<void()>&)>;
  FormPgn(Daro& d, Runner run, QWidget* parent = nullptr);

  // Shows the window (raised when it is open already) with the list as it is now.
  void open_window();
  // Copies the grid to its table (the boxes and the window's own state are
  // the binding's).
  void sync_from_context();

 private:
  Daro& d;
  Runner run_;
  QStandardItemModel* model_ = nullptr;
  QTableView* mg_ = nullptr;
};

}  // namespace pawnkin::app
