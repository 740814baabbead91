// The Ui port: everything that asks or tells the user goes through here. The
// program implements it with Qt widgets, the tool non-interactively, tests with
// a scripted fake.
#pragma once

#include <string>

namespace pawnkin {

enum class MsgButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct FileDialogRequest {
  std::string title;
  std::string initialDir;
  std::string filter;  // "desc|*.ext;|desc2|*.ext2" as the commands give it
  std::string defaultExt;
  int filterIndex = 1;
  std::string fileName;  // proposed name
};

class Ui {
 public:
  virtual ~Ui() = default;
  // A message box with the program's default title; returns the answer.
  virtual MsgAnswer message(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                            MsgIcon icon = MsgIcon::None) = 0;
  // File dialogs: the chosen path, or "" when cancelled.
  virtual std::string open_file(const FileDialogRequest& req) = 0;
  virtual std::string save_file(const FileDialogRequest& req) = 0;
  // Ask for a line of text; returns false when cancelled.
  virtual bool input_text(const std::string& prompt, const std::string& title,
                          std::string& inout) = 0;
  virtual std::string clipboard_text() = 0;
  virtual void set_clipboard_text(const std::string& text) = 0;
  // Screen size in pixels.
  virtual int screen_width() = 0;
  virtual int screen_height() = 0;
  // Let pending window events run (long loops call this now and then).
  virtual void process_events() = 0;
  // Show a secondary window by its name ("Form_pgn", "Form_pcl", ...).
  virtual void show_window(const std::string& name) = 0;
};

// The tool's Ui: messages go to stderr, questions are answered "No"/"Cancel",
// dialogs are cancelled, the screen is 1920 x 1080.
class QuietUi : public Ui {
 public:
  MsgAnswer message(const std::string& text, MsgButtons buttons, MsgIcon icon) override;
  std::string open_file(const FileDialogRequest&) override { return {}; }
  std::string save_file(const FileDialogRequest&) override { return {}; }
  bool input_text(const std::string&, const std::string&, std::string&) override { return false; }
  std::string clipboard_text() override { return clip_; }
  void set_clipboard_text(const std::string& t) override { clip_ = t; }
  int screen_width() override { return 1920; }
  int screen_height() override { return 1080; }
  void process_events() override {}
  void show_window(const std::string&) override {}
  bool verbose = false;  // print messages to stderr

 private:
  std::string clip_;
};

}  // namespace pawnkin
