/*
 * Connects the program's context to three Qt pieces: the main text pane, whose QTextEdit shows the
 * context's own document, and the two dialogs Form_edit and Form_load_tts, which are built on
 * first request and refreshed from the context by their sync methods. User actions reach the
 * program only through a RunFn that the main window builds over run_call. A dialog's runner
 * parents the program's messages to that dialog for the call, then back to the main window.
 * sync_voice_windows refreshes the pane and the open editor, and voice_dump_lines reports the
 * pane, caret, spoken texts, an open pop-up menu and two of the editor's widgets as text lines for
 * tests.
 */
#include "voice_windows.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "control_binding.h"
#include "dump_lines.h"
#include "main_window.h"
#include "qt_text.h"
#include "speech/engine_window.h"
#include "speech/espeak_synth.h"
#include "ui_language.h"

namespace pawnkin::app {

// ---- the text pane ----

PaneBinding::PaneBinding(Daro& dd, QTextEdit* e, RunFn r)
    : QObject(e), d(dd), edit(e), run(std::move(r)) {
  // The binding is made once, here; since the QTextEdit is also its Qt parent, the binding is
  // destroyed with the editor.
  attach();
}

void PaneBinding::attach() {
  // The pane's text, caret and selection are bound here alone; the generic
  // binding keeps the editor's place, visibility and colours.
  edit->setProperty(kTextBoundElsewhere, true);
  // setDocument emits textChanged; with syncing set, the handler below does not take that for
  // typing and commit it.
  syncing = true;
  edit->setDocument(&d.pane.doc());
  syncing = false;
  edit->setContextMenuPolicy(Qt::NoContextMenu);
  // The filter sits on the viewport, which receives the text area's mouse events, not on the
  // QTextEdit itself.
  edit->viewport()->installEventFilter(this);
  QObject::connect(edit, &QTextEdit::textChanged, this, [this] {
    // A change counts as the user's only while the context's text still equals lastSeen; after the
    // program reloads the pane the two differ until sync records the new text, so a reload is
    // never committed back as typing.
    if (syncing || d.ctl.txt_sm.text != lastSeen) return;
    d.pane.commit();  // the user typed: the rest of the program sees it
    lastSeen = d.ctl.txt_sm.text;
  });
  // Caret moves and selection changes both copy the cursor into the pane: selecting positions 3 to
  // 8 gives SelStart 3, SelLength 5. Moves made by sync itself are ignored through syncing.
  const auto take_selection = [this] {
    if (syncing) return;
    const QTextCursor c = edit->textCursor();
    d.pane.SelStart = c.selectionStart();
    d.pane.SelLength = c.selectionEnd() - c.selectionStart();
  };
  QObject::connect(edit, &QTextEdit::cursorPositionChanged, this, take_selection);
  QObject::connect(edit, &QTextEdit::selectionChanged, this, take_selection);
}

void PaneBinding::sync() {
  syncing = true;
  d.pane.doc();  // reloads when the program changed the pane's text
  // Recorded after the reload, so the next textChanged compares against the text the program holds
  // now.
  lastSeen = d.ctl.txt_sm.text;
  // The program's selection is applied once per revision, so caret moves the user makes afterwards
  // are left as they are.
  if (d.pane.revision != shownRevision) {
    shownRevision = d.pane.revision;
    // The cursor is built on the shared document, so its positions index the text the editor
    // shows; KeepAnchor on the second call spans SelStart to SelStart + SelLength.
    QTextCursor c(&d.pane.doc());
    c.setPosition(d.pane.SelStart);
    c.setPosition(d.pane.SelStart + d.pane.SelLength, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
  }
  syncing = false;
}

bool PaneBinding::eventFilter(QObject* watched, QEvent* e) {
  // The event type first: while the editor is being destroyed, asking it for
  // its viewport would call into a half-destroyed object.
  if (e->type() == QEvent::MouseButtonRelease && watched == edit->viewport()) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() == Qt::RightButton) {
      // A right-button release is consumed and handed to the program as a MouseUp with button 2;
      // the editor's own context menu is off.
      run([this] { d.paneMenu.txt_sm_MouseUp(2); });
      return true;
    }
    // The left release is not consumed: the editor still handles it, and the Click reaches the
    // program only on a later pass of the event loop.
    if (me->button() == Qt::LeftButton)  // once the editor has placed the caret
      QTimer::singleShot(0, this, [this] { run([this] { d.paneMenu.txt_sm_Click(); }); });
  }
  return QObject::eventFilter(watched, e);
}

// ---- the comment-list editor ----

FormEdit::FormEdit(Daro& dd, RunFn r, QWidget* parent) : QDialog(parent), d(dd), run(std::move(r)) {
  // The dialog and its widgets carry the program's control names as object names, which is how the
  // widget dump finds and reports them.
  setObjectName("Form_edit");
  setWindowTitle(q(d.comments.ed.Form_edit.text));
  auto* lay = new QVBoxLayout(this);
  grid = new QTableWidget(0, 2, this);
  grid->setObjectName("Grid_pl");
  grid->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("评论")});
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->verticalHeader()->hide();
  // Cells are not edited in place; the line edit below is the dialog's only text input.
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  lay->addWidget(grid);
  text = new QLineEdit(this);
  text->setObjectName("Text_pl");
  lay->addWidget(text);
  // textEdited, unlike textChanged, fires only for the user's typing, so the setText in sync never
  // writes back into the context.
  QObject::connect(text, &QLineEdit::textEdited, this,
                   [this](const QString& t) { d.comments.ed.Text_pl.text = t.toStdString(); });
  // Grid rows count from 0, the program's from 1: clicking the first row calls Grid_Click(1).
  QObject::connect(grid, &QTableWidget::cellClicked, this,
                   [this](int row, int) { run([&] { d.comments.Grid_Click(row + 1); }); });
  auto* buttons = new QHBoxLayout;
  FormEditControls& c = d.comments.ed;
  // Each button calls its CommentList handler through a member pointer; buttons and c are captured
  // by reference only while the constructor runs.
  const auto button = [&](Control& ctl, const char* name, void (CommentList::*click)()) {
    auto* b = new QPushButton(q(ctl.text), this);
    b->setObjectName(name);
    QObject::connect(b, &QPushButton::clicked, this,
                     [this, click] { run([&] { (d.comments.*click)(); }); });
    buttons->addWidget(b);
  };
  button(c.Command_add, "Command_add", &CommentList::Command_add_Click);
  button(c.Command_del, "Command_del", &CommentList::Command_del_Click);
  button(c.Command_insert, "Command_insert", &CommentList::Command_insert_Click);
  button(c.Command_up, "Command_up", &CommentList::Command_up_Click);
  button(c.Command_down, "Command_down", &CommentList::Command_down_Click);
  button(c.Command_edit, "Command_edit", &CommentList::Command_edit_Click);
  button(c.Command_modify, "Command_modify", &CommentList::Command_modify_Click);
  button(c.Command_save, "Command_save", &CommentList::Command_save_Click);
  lay->addLayout(buttons);
  state = new QLabel(this);
  state->setObjectName("Label_state");
  lay->addWidget(state);
  resize(640, 520);
}

void FormEdit::sync() {
  const FormEditControls& c = d.comments.ed;
  // The row count changes only when it differs and items are replaced only where their text
  // differs, so a sync with nothing new leaves the grid and its selection alone.
  if (grid->rowCount() != int(c.rows.size())) grid->setRowCount(int(c.rows.size()));
  for (int r = 0; r < int(c.rows.size()); ++r) {
    const QString n = QString::number(r + 1), t = q(c.rows[std::size_t(r)]);
    if (!grid->item(r, 0) || grid->item(r, 0)->text() != n)
      grid->setItem(r, 0, new QTableWidgetItem(n));
    if (!grid->item(r, 1) || grid->item(r, 1)->text() != t)
      grid->setItem(r, 1, new QTableWidgetItem(t));
  }
  // Row 0 means no row is chosen and leaves the grid's selection as it is; Row 3 selects grid row
  // 2.
  if (c.Row >= 1 && grid->currentRow() != c.Row - 1) grid->selectRow(c.Row - 1);
  // Compared first, since setText would move the user's caret to the end of the line.
  if (text->text() != q(c.Text_pl.text)) text->setText(q(c.Text_pl.text));
  // The state label goes through shown, so it follows the interface language at each sync.
  state->setText(shown(c.Label_state.text));
}

// ---- the speech-engine window ----

FormLoadTts::FormLoadTts(Daro& dd, RunFn run, QWidget* parent) : QDialog(parent), d(dd) {
  setObjectName("Form_load_tts");
  setWindowTitle(QString::fromUtf8(kEngineWindowTitle));
  auto* lay = new QVBoxLayout(this);
  status = new QLabel(this);
  status->setObjectName("Label_status");
  lay->addWidget(status);
  auto* help = new QTextEdit(this);
  help->setObjectName("Text_help");
  help->setReadOnly(true);
  // The help text is set once, in the interface language of the moment the dialog is built.
  help->setPlainText(shown(engine_help_text()));
  lay->addWidget(help);
  auto* row = new QHBoxLayout;
  const auto button = [&](const QString& caption, const char* name, SpeechLang lang) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // run is copied into the handler, since the constructor's parameter ends with the constructor;
    // the status is refreshed straight after the command.
    QObject::connect(b, &QPushButton::clicked, this, [this, run, lang] {
      run([&] { Form_load_tts_Command_Click(d, lang); });
      sync();
    });
    row->addWidget(b);
  };
  button(QStringLiteral("中文语音引擎"), "Command_cn", SpeechLang::Chinese);
  button(QStringLiteral("英文语音引擎"), "Command_en", SpeechLang::English);
  lay->addLayout(row);
  resize(620, 520);
}

void FormLoadTts::sync() {
  // Two status lines, the Chinese engine's and then the English engine's, each told whether espeak
  // has a voice for that language.
  status->setText(shown(
      engine_status_line(SpeechLang::Chinese, espeak_voice_available(SpeechLang::Chinese)) + "\n" +
      engine_status_line(SpeechLang::English, espeak_voice_available(SpeechLang::English))));
}

// ---- the main window's side ----

void MainWindow::build_voice_windows() {
  // Test switch: links and documents the program would hand to the desktop
  // are written to this file, one a line, and nothing is opened.
  if (const QString log = qEnvironmentVariable("PAWNKIN_OPEN_LOG"); !log.isEmpty()) {
    d_->desktopOpener = [log](const std::string& url) {
      QFile f(log);
      // Each URL is appended as one line; when the file cannot be opened, the URL is dropped.
      if (f.open(QIODevice::Append)) f.write(QByteArray::fromStdString(url + "\n"));
    };
  }
  const RunFn runner = [this](const std::function<void()>& f) { run_call(f); };
  paneBinding_ = new PaneBinding(*d_, txtSm_, runner);
  // An outside change to the voices runs an empty call through run_call, so it gets the same
  // after-call handling as a user action.
  d_->voices.changedOutside = [this] { run_call([] {}); };
  // Messages of a secondary window sit above it, not behind it.
  const auto runner_for = [this](std::function<QWidget*()> window) {
    // The window is fetched at call time through a function: the runner is made before the dialog
    // is constructed, while formEdit_ or formLoadTts_ is still null.
    return RunFn([this, window](const std::function<void()>& f) {
      ui_.set_parent(window());
      run_call(f);
      ui_.set_parent(this);
    });
  };
  ui_.register_window("Form_edit", [this, runner_for] {
    // Built on the first opening only; later openings refresh, show and raise the same dialog.
    if (!formEdit_) formEdit_ = new FormEdit(*d_, runner_for([this] { return formEdit_; }), this);
    formEdit_->sync();
    formEdit_->show();
    formEdit_->raise();
  });
  ui_.register_window("Form_load_tts", [this, runner_for] {
    if (!formLoadTts_)
      formLoadTts_ = new FormLoadTts(*d_, runner_for([this] { return formLoadTts_; }), this);
    formLoadTts_->sync();
    formLoadTts_->show();
    formLoadTts_->raise();
  });
}

void MainWindow::sync_voice_windows() {
  if (paneBinding_) paneBinding_->sync();
  // The comment editor is refreshed only while visible; the speech-engine window refreshes its
  // status after its own buttons instead.
  if (formEdit_ && formEdit_->isVisible()) formEdit_->sync();
}

QString MainWindow::voice_dump_lines() const {
  const Daro& d = *d_;
  // The first line holds SelStart, SelLength and ReadingMode; later lines give the pane's place,
  // the caret, the pane text and the spoken texts.
  QString text = QString("pane %1 %2 %3\n")
                     .arg(d.pane.SelStart)
                     .arg(d.pane.SelLength)
                     .arg(d.voices.ReadingMode);
  const QWidget* pane = txtSm_->viewport();
  text += place_line("widget", "txt_sm", pane->mapToGlobal(QPoint(0, 0)), pane->width(),
                     pane->height());
  // cursorRect is in viewport coordinates, so it is mapped through the viewport rather than the
  // QTextEdit.
  const QRect caret = txtSm_->cursorRect();
  const QPoint c = pane->mapToGlobal(caret.topLeft());
  text += QString("caret %1 %2 %3\n").arg(c.x()).arg(c.y()).arg(caret.height());
  // Newlines become spaces so that the pane text stays on a single dump line.
  text += "panetext " + txtSm_->toPlainText().replace('\n', ' ') + "\n";
  text += QString("spoken %1 %2\n")
              .arg(d.voices.spoken.size())
              .arg(d.voices.spoken.empty() ? QString("-") : q(d.voices.spoken.back()));
  // The entries of an open pop-up menu, so that a test can click one.
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    for (QAction* a : menu->actions()) {
      const QRect r = menu->actionGeometry(a);
      // Hidden entries, entries without area and separators are left out.
      if (!a->isVisible() || r.isEmpty() || a->isSeparator()) continue;
      // The entry's name is its object name, or its text when it has none.
      const QString name = a->objectName().isEmpty() && a->menu() ? a->text() : a->objectName();
      text += place_line("menuitem", name.isEmpty() ? a->text() : name,
                         menu->mapToGlobal(r.topLeft()), r.width(), r.height());
    }
  }
  if (formEdit_ && formEdit_->isVisible()) {
    // Only the save button and the grid are reported, with their global places.
    for (const char* name : {"Command_save", "Grid_pl"}) {
      if (auto* w = formEdit_->findChild<QWidget*>(name))
        text += place_line("widget", name, w->mapToGlobal(QPoint(0, 0)), w->width(), w->height());
    }
  }
  return text;
}

}  // namespace pawnkin::app
