// The Ui port's Qt side: message boxes, file dialogs, text input, the
// clipboard, the screen size and secondary windows, for the program.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

#include "shell/ui.h"

class QWidget;

namespace pawnkin::app {

// The title of every message box the program shows.
inline constexpr const char* kProgramTitle = "Pawnkin";

// Turns a filter as the commands write it ("描述|*.a;*.b|描述2|*.c;") into
// Qt's filter list ("描述 (*.a *.b)", "描述2 (*.c)"). A description without
// patterns becomes its own pattern; empty parts are skipped; an empty text
// gives one "所有文件 (*)" filter.
QStringList qt_filters(const std::string& filter);

class QtUi : public Ui {
 public:
  // `parent` is the main window (dialogs are centred on it); may be null.
  explicit QtUi(QWidget* parent = nullptr) : parent_(parent), main_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  // Runs before every message box, question and file dialog: the window
  // brings itself up to date and repaints, so the user sees what it is about.
  void set_before_dialog(std::function<void()> f) { beforeDialog_ = std::move(f); }

  MsgAnswer message(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                    MsgIcon icon = MsgIcon::None) override;
  std::string open_file(const FileDialogRequest& req) override;
  std::string save_file(const FileDialogRequest& req) override;
  bool input_text(const std::string& prompt, const std::string& title, std::string& inout) override;
  std::string clipboard_text() override;
  void set_clipboard_text(const std::string& text) override;
  int screen_width() override;
  int screen_height() override;
  void process_events() override;
  void show_window(const std::string& name) override;

  // Secondary windows register how they are shown; an unknown name is
  // ignored. A window that was not open yet opens centred on the main window.
  void register_window(const std::string& name, std::function<void()> show);

 private:
  std::string file_dialog(const FileDialogRequest& req, bool save);

  void before_dialog() const {
    if (beforeDialog_) beforeDialog_();
  }

  QWidget* parent_;
  QWidget* main_;  // secondary windows open centred on it
  std::function<void()> beforeDialog_;
  std::map<std::string, std::function<void()>> windows_;
};

}  // namespace pawnkin::app
