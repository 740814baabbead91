// The panels that move entry and set-up open beside the board: the promotion
// panel (Frame_bsb), the set-up panel (Frame_bfqz) and the small set-up
// toolbox (Frame_tsmall). They show the control states of the context and
// turn clicks into the core's procedures; they decide nothing.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <vector>

#include "shell/daro.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace pawnkin::app {

class BoardPanels : public QObject {
 public:
  // `run` runs a core procedure for a user event and brings the widgets in line.
  using Runner = std::function<void(const std::function<void()>&)>;
  BoardPanels(QWidget* parent, Daro& d, Runner run);

  // Copies the control states to the panels' widgets.
  void sync();

 private:
  struct Bound {
    QWidget* widget;
    const Control* control;
    QRect designed;  // where the control gives no geometry
  };
  void build_promotion(QWidget* parent);
  void build_setup(QWidget* parent);
  void build_toolbox(QWidget* parent);
  QPushButton* button(QWidget* parent, const char* name, const Control& c, std::function<void()> f);
  void on(QAbstractButton* b, std::function<void()> f);

  Daro& d_;
  Runner run_;
  std::vector<Bound> frames_;
  std::vector<std::pair<QAbstractButton*, const Control*>> buttons_;
  std::vector<std::pair<QWidget*, const Control*>> coloured_;
  QLineEdit* textSb_ = nullptr;
  QLabel* labelBsb_ = nullptr;
  std::vector<QToolButton*> promotionPictures_;
  std::vector<QToolButton*> setupPictures_;
  QString shownPictures_;
};

}  // namespace pawnkin::app
