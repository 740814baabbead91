// The settings window Form_set ("系统设置（Pawnkin）"): one group of option
// buttons per setting, the two number boxes, the speech-rate slider and the
// help text. The widgets show the window's control states (d.formSet.ctl);
// the buttons copy the user's choices back and run the core's procedures.
// The widgets are filled when the window opens and after its own buttons, so
// choices not yet applied survive whatever the main window does meanwhile.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "shell/daro.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace pawnkin::app {

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // `run` runs a core procedure for a user event and brings the main window
  // in line afterwards.
  using Runner = std::function<void(const std::function<void()>&)>;
  SettingsDialog(Daro& d, Runner run, QWidget* parent = nullptr);

  // Form_Load, then show the window (raised when it is open already).
  void open_window();
  // Copies the window's control states to the widgets.
  void sync_from_context();

 private:
  struct OptionBinding {
    QRadioButton* button;
    Control* control;
  };

  QRadioButton* option(QWidget* box, Control& c, const char* name);
  // Copies the user's choices (option buttons, box texts, slider) to the control states.
  void copy_to_context();
  void on_use();
  void on_save();

  Daro& d;
  Runner run_;
  std::vector<OptionBinding> options_;
  QComboBox* comboFz_ = nullptr;
  QComboBox* comboTsjg_ = nullptr;
  QSlider* slider_ = nullptr;
  QLineEdit* speed_ = nullptr;
  QPlainTextEdit* help_ = nullptr;
  bool syncing_ = false;
};

}  // namespace pawnkin::app
