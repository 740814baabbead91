// The text pane bound to the context's document (caret, selection, the
// pop-up menu on a right-button release, links followed with a click), the
// comment-list editor Form_edit and the speech-engine window Form_load_tts.
#pragma once

#include <QDialog>
#include <QObject>
#include <functional>
#include <string>

#include "shell/daro.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QTextEdit;

namespace pawnkin::app {

using RunFn = std::function<void(const std::function<void()>&)>;

// Shares the pane's QTextDocument with the QTextEdit and keeps the caret,
// the selection and the user's edits in step with the context.
class PaneBinding : public QObject {
 public:
  PaneBinding(Daro& d, QTextEdit* edit, RunFn run);
  // After each event: a document reloaded or a selection moved by the
  // program shows in the widget.
  void sync();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void attach();
  Daro& d;
  QTextEdit* edit;
  RunFn run;
  int shownRevision = -1;
  bool syncing = false;
  // The pane's text as of the last event: a change of the document while the
  // context's text differs from it is the program reloading, not the user typing.
  std::string lastSeen;
};

class FormEdit : public QDialog {
 public:
  FormEdit(Daro& d, RunFn run, QWidget* parent);
  void sync();

 private:
  Daro& d;
  RunFn run;
  QTableWidget* grid;
  QLineEdit* text;
  QLabel* state;
};

class FormLoadTts : public QDialog {
 public:
  FormLoadTts(Daro& d, RunFn run, QWidget* parent);
  void sync();

 private:
  Daro& d;
  QLabel* status;
};

}  // namespace pawnkin::app
