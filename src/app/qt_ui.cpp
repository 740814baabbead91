/*
 * Serves the core's requests for dialogs, the clipboard, screen size, event pumping and named
 * windows with Qt. Every dialog first calls before_dialog(), is owned by parent_ and passes its
 * texts through shown(). A window is shown by the function registered under its name. When
 * show_window finds that this opens a top-level widget of that object name, it moves the widget to
 * the middle of the main window.
 */
#include "qt_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QAbstractButton>
#include <QScreen>
#include <algorithm>
#include <QRegularExpression>

#include "qt_text.h"
#include "ui_language.h"

namespace pawnkin::app {

// Turns a "description|patterns|description|patterns" string into Qt name filters, taking the
// parts two at a time; "棋谱|*.pgn;*.txt" gives "<shown 棋谱> (*.pgn *.txt)". Patterns may be split by
// semicolons, commas or spaces. A description containing '*' with no patterns becomes its own
// pattern. A pair with neither part is skipped, and if nothing is left, one all-files filter is
// returned, so the list is never empty.
QStringList qt_filters(const std::string& filter) {
  const QStringList parts = q(filter).split('|');
  QStringList out;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString desc = parts[i].trimmed();
    QString pats = i + 1 < parts.size() ? parts[i + 1] : QString();
    QStringList list;
    for (const QString& p : pats.split(QRegularExpression("[;,\\s]+"), Qt::SkipEmptyParts))
      list << p;
    if (list.isEmpty() && desc.contains('*')) list << desc;
    if (desc.isEmpty() && list.isEmpty()) continue;
    // With no description the patterns also serve as the label; with no patterns the filter
    // matches "*".
    out << QString("%1 (%2)").arg(desc.isEmpty() ? list.join(' ') : shown(desc),
                                  list.isEmpty() ? "*" : list.join(' '));
  }
  if (out.isEmpty()) out << shown(QStringLiteral("所有文件")) + " (*)";
  return out;
}

MsgAnswer QtUi::message(const std::string& text, MsgButtons buttons, MsgIcon icon) {
  before_dialog();
  QMessageBox box(parent_);
  box.setObjectName("MsgBox");
  box.setWindowTitle(kProgramTitle);
  box.setText(shown(text));
  switch (icon) {
    case MsgIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case MsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MsgIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
  }
  switch (buttons) {
    case MsgButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // Named by their answers, for the widget dump.
  const std::pair<QMessageBox::StandardButton, const char*> names[] = {
      {QMessageBox::Ok, "MsgBox_Ok"},
      {QMessageBox::Cancel, "MsgBox_Cancel"},
      {QMessageBox::Yes, "MsgBox_Yes"},
      {QMessageBox::No, "MsgBox_No"}};
  // Only the buttons the chosen set actually shows are found and named.
  for (const auto& [button, name] : names)
    if (QAbstractButton* b = box.button(button)) b->setObjectName(name);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    case QMessageBox::Ok:
      return MsgAnswer::Ok;
    default:
      // Closed with Escape or the title bar: the "no" of the question asked.
      if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
      // OkCancel and YesNoCancel fall back to Cancel.
      return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
  }
}

std::string QtUi::file_dialog(const FileDialogRequest& req, bool save) {
  before_dialog();
  QFileDialog dlg(parent_, shown(req.title));
  // Replacing a file is the program's own question, asked once.
  dlg.setOption(QFileDialog::DontConfirmOverwrite);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = qt_filters(req.filter);
  dlg.setNameFilters(filters);
  // filterIndex counts from 1; zero or out of range selects the first filter, e.g. 2 with three
  // filters selects filters[1]. Indexing is valid because qt_filters never returns an empty list.
  const int idx =
      req.filterIndex >= 1 && req.filterIndex <= filters.size() ? req.filterIndex - 1 : 0;
  dlg.selectNameFilter(filters[idx]);
  QString ext = q(req.defaultExt);
  while (ext.startsWith('.')) ext.remove(0, 1);
  if (!ext.isEmpty()) dlg.setDefaultSuffix(ext);
  if (!req.initialDir.empty()) dlg.setDirectory(q(req.initialDir));
  if (!req.fileName.empty()) dlg.selectFile(q(req.fileName));
  // A cancelled dialog and an empty selection both return an empty string.
  if (dlg.exec() != QDialog::Accepted) return {};
  const QStringList files = dlg.selectedFiles();
  return files.isEmpty() ? std::string() : files.first().toStdString();
}

std::string QtUi::open_file(const FileDialogRequest& req) {
  return file_dialog(req, false);
}
std::string QtUi::save_file(const FileDialogRequest& req) {
  return file_dialog(req, true);
}

// inout gives the starting text and receives the answer only on OK; an empty title shows the
// program title.
bool QtUi::input_text(const std::string& prompt, const std::string& title, std::string& inout) {
  before_dialog();
  bool ok = false;
  const QString t =
      QInputDialog::getText(parent_, shown(title.empty() ? QString(kProgramTitle) : q(title)),
                            shown(prompt), QLineEdit::Normal, q(inout), &ok);
  if (ok) inout = t.toStdString();
  return ok;
}

std::string QtUi::clipboard_text() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void QtUi::set_clipboard_text(const std::string& text) {
  QGuiApplication::clipboard()->setText(q(text));
}

int QtUi::screen_width() {
  const QScreen* s = QGuiApplication::primaryScreen();
  // Without a primary screen the size falls back to 1024 by 768.
  return s ? s->geometry().width() : 1024;
}

int QtUi::screen_height() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

void QtUi::process_events() {
  QCoreApplication::processEvents();
}

// Does nothing for an unknown name or an empty show function.
void QtUi::show_window(const std::string& name) {
  auto it = windows_.find(name);
  if (it == windows_.end() || !it->second) return;
  const auto find = [&]() -> QWidget* {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == q(name)) return w;
    return nullptr;
  };
  // Searching before and after the show call means only a window that was not visible already gets
  // moved; the main window itself is never moved.
  const QWidget* before = find();
  const bool wasShown = before && before->isVisible();
  it->second();
  // A window that opens now opens in the middle of the main window.
  QWidget* w = find();
  QWidget* main = main_ ? main_->window() : nullptr;
  if (!wasShown && w && main && w != main && w->isVisible()) {
    QRect r = w->frameGeometry();
    r.moveCenter(main->frameGeometry().center());
    if (const QScreen* s = main->screen()) {
      const QRect screen = s->availableGeometry();
      // The max keeps clamp's upper bound at least its lower one when the window is wider than the
      // screen, e.g. width 2000 on a screen whose right edge is 1919 pins its left edge at the
      // screen's left.
      r.moveLeft(
          std::clamp(r.left(), screen.left(), std::max(screen.left(), screen.right() - r.width())));
      r.moveTop(
          std::clamp(r.top(), screen.top(), std::max(screen.top(), screen.bottom() - r.height())));
    }
    w->move(r.topLeft());
  }
}

void QtUi::register_window(const std::string& name, std::function<void()> show) {
  // Registering a name again replaces its show function.
  windows_[name] = std::move(show);
}

}  // namespace pawnkin::app
