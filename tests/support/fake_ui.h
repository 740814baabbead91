// A scripted Ui for tests: records every message in order and answers
// questions from a queue. A question that the test did not script fails the
// test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "shell/ui.h"

namespace pawnkin {

class FakeUi : public Ui {
 public:
  struct Message {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
  };
  std::vector<Message> messages;
  std::deque<MsgAnswer> answers;        // for Yes/No/Cancel questions
  std::deque<std::string> fileAnswers;  // for open/save dialogs ("" = cancel)
  std::deque<std::string> textAnswers;  // for input_text (absent = cancel)
  std::vector<FileDialogRequest> dialogs;
  std::vector<std::string> windowsShown;
  std::string clip;
  int width = 1920, height = 1080;
  int eventsPumped = 0;

  MsgAnswer message(const std::string& text, MsgButtons buttons, MsgIcon icon) override {
    messages.push_back({text, buttons, icon});
    if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question: " << text;
      return MsgAnswer::Cancel;
    }
    MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string open_file(const FileDialogRequest& req) override { return file_answer(req); }
  std::string save_file(const FileDialogRequest& req) override { return file_answer(req); }
  bool input_text(const std::string& prompt, const std::string&, std::string& inout) override {
    if (textAnswers.empty()) {
      ADD_FAILURE() << "unscripted text question: " << prompt;
      return false;
    }
    inout = textAnswers.front();
    textAnswers.pop_front();
    return true;
  }
  std::string clipboard_text() override { return clip; }
  void set_clipboard_text(const std::string& t) override { clip = t; }
  int screen_width() override { return width; }
  int screen_height() override { return height; }
  void process_events() override { ++eventsPumped; }
  void show_window(const std::string& name) override { windowsShown.push_back(name); }

  // Texts of all messages shown so far, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }
  std::string last() const { return messages.empty() ? std::string() : messages.back().text; }
  void clear() { messages.clear(); }

 private:
  std::string file_answer(const FileDialogRequest& req) {
    dialogs.push_back(req);
    if (fileAnswers.empty()) {
      ADD_FAILURE() << "unscripted file dialog: " << req.title;
      return {};
    }
    std::string a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
  }
};

}  // namespace pawnkin
