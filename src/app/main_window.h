// The main window: the board picture, the course and record trees, the text
// pane, the play panel with the boxes under the board, and the menu bar. Every
// widget is named after its control; after each event the window copies the
// control states of the context (d.ctl) to its widgets, and text boxes copy
// the user's edits back.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pgn/pgn_export_menu.h"
#include "qt_ui.h"
#include "shell/daro.h"
#include "shell/language.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QMenuBar;
class QApplication;
class QFrame;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
class QTimer;
class QCloseEvent;
class QTreeView;

namespace pawnkin::app {

class BoardPanels;
class BoardWidget;
class FormEdit;
class FormLoadTts;
class ControlBinding;
class WidgetDump;
class FormPcl;
class FormPgn;
class PaneBinding;
class SettingsDialog;
class TreeViewAdaptor;

// The program's look: the Chinese font (WenQuanYi Micro Hei), Qt's own
// dialogs in Chinese, the style and palette. Call once after the
// QApplication exists.
void setup_application(QApplication& app);

// Fills a Qt menu from a menu model: an action per visible entry, named and
// carrying the entry's name, separators and submenus as the model has them.
void fill_menu(QMenu* menu, const std::vector<MenuEntry>& entries);

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(const std::string& programDir, QWidget* parent = nullptr);
  ~MainWindow() override;

  Daro& context() { return *d_; }
  QtUi& ui() { return ui_; }

  // Start-up: the small board, drawn empty, with the panels in place.
  void start();
  // The program's start-up: Form_Load (menus, settings, the start-up record
  // and its animation), then the start-up and backup timers.
  void start_up();
  // Copies the control states and the board picture of the context to the widgets.
  void sync_from_context();
  // The binding of the control states to the widgets of every window.
  ControlBinding& binding() { return *binding_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // Closing asks about a modified record and course tree first (Form_QueryUnload).
  void closeEvent(QCloseEvent* e) override;

 private:
  // A widget of the main window and where it goes while its control gives no geometry (-1).
  struct Binding {
    QWidget* widget;
    Control* control;
    QRect designed;
  };

  void build_menus();
  void build_panels();
  // `designed`: where the widget sits before the first layout and while its
  // control gives no geometry.
  void bind(QWidget* w, Control& c, QRect designed = {});
  // An entry named `name`; the binding shows its control (found by that name).
  QAction* add_action(QMenu* menu, Control* c, const QString& name, const QString& text,
                      void (MainWindow::*slot)());
  // Runs a core procedure for a user event, then brings the widgets in line.
  template <class F>
  void run(F&& f);
  // The settings menu's own entries, the settings window and the timers.
  void build_settings_menu(QMenu* set);
  void show_settings();
  // The game-list window Form_pgn and the batch window Form_pcl, made on first use.
  void show_form_pgn();
  void show_form_pcl();
  void build_game_menus(QMenu* file);
  // The record library tools: the file menu's opening-library entries and
  // "棋谱复制粘贴", the menus "布局库" and "棋谱合并".
  void build_library_menus(QMenu* file);
  // A menu built from the core's menu model `name` each time it opens.
  QMenu* add_model_menu(QMenu* menu, const std::string& name, const Control& caption);
  void sync_timers();
  // Opens the pop-up menu of that name from the context's menu model at the
  // mouse and runs the chosen entry.
  void popup(const std::string& name);

  // Menu handlers.
  void on_saveasbmp();
  void on_size_small();
  void on_size_large();
  void on_size_full();
  void on_full_play();
  void on_scheme_default();
  void on_scheme_second();
  void on_about();
  void on_transforms();  // CMD_BH and the one-key menu " 8 "

  // Playing (main_window_play.cpp): the play panel's navigation and hint
  // buttons and their twins, the one-key menus " << " .. " T ", the record
  // tree's clicks and its options frame; after start-up a record to play
  // into; PAWNKIN_DUMP_RECORD's file for tests.
  void build_play_controls();
  // run() for callers outside main_window.cpp, where its template lives.
  void run_call(const std::function<void()>& f);
  void build_one_key_menus(QMenuBar* bar);
  // The text pane's binding, the comment-list editor and the speech-engine
  // window (voice_windows.cpp); their lines of the test dump.
  void build_voice_windows();
  void sync_voice_windows();
  QString voice_dump_lines() const;
  PaneBinding* paneBinding_ = nullptr;
  FormEdit* formEdit_ = nullptr;
  FormLoadTts* formLoadTts_ = nullptr;
  void sync_play_controls();
  void ensure_record();
  void dump_for_tests();

  // The course tree (main_window_course.cpp): TV_SGF's and TV_CMD's events,
  // Cmd_show_kcs, the File menu's course entries, the window title, the
  // course lines of the test dump.
  void build_course_controls();
  void sync_course_controls();
  QString course_dump() const;
  TreeViewAdaptor* adaptor_of(QTreeView* view) const;
  QComboBox* comboYmjd_ = nullptr;
  QString dumpPath_;
  QString lastDump_;

  QtUi ui_;
  std::unique_ptr<Daro> d_;
  std::unique_ptr<PgnExportMenu> pgnOut_;  // the File menu's "导出PGN"
  std::unique_ptr<ControlBinding> binding_;
  WidgetDump* widgetDump_ = nullptr;  // PAWNKIN_DUMP_WIDGETS
  unsigned drawnRevision_ = ~0u;      // the board picture's revision last shown

  BoardWidget* board_ = nullptr;
  BoardPanels* panels_ = nullptr;  // promotion and set-up panels
  QGroupBox* frameKcs_ = nullptr;
  QTreeView* tvSgf_ = nullptr;
  QTreeView* tvCmd_ = nullptr;
  QWidget* toolbox_ = nullptr;  // the demonstration toolbox's window (Frame_fzys)
  QTreeView* tvGopu_ = nullptr;
  QFrame* frameTree_ = nullptr;
  QFrame* framePlay_ = nullptr;
  QFrame* frameTool_ = nullptr;
  QTextEdit* txtSm_ = nullptr;
  QLineEdit* textXhs_ = nullptr;
  QLineEdit* textWbjj_ = nullptr;
  QLineEdit* textFfff_ = nullptr;
  QLineEdit* textSelxy_ = nullptr;
  std::vector<TreeViewAdaptor*> adaptors_;
  std::vector<Binding> bindings_;
  std::vector<std::pair<QMenu*, Control*>> topMenus_;
  int depth_ = 0;
  SettingsDialog* settings_ = nullptr;
  Language shownLanguage_ = Language::Chinese;  // the language the windows show
  FormPgn* formPgn_ = nullptr;
  FormPcl* formPcl_ = nullptr;
  QTimer* timerTt_ = nullptr;        // Timer_tt, the start-up animation
  QTimer* timerAutosave_ = nullptr;  // Timer_autosave, the backups  // nesting of run()
};

}  // namespace pawnkin::app
