// The context: all state the program keeps for its one main window, and the
// subsystems' procedures grouped in small classes that hold a reference back
// to it (d.rules, d.board, ...). The app's main window makes one; so does
// every test and every tool command.
#pragma once

#include "board/board_picture.h"
#include "board/board_view.h"
#include "board/move_entry.h"
#include "board/transforms.h"
#include "library/opening_library.h"
#include "library/record_clipboard.h"
#include "library/record_merge.h"
#include "library/same_position.h"
#include "course/course.h"
#include "pgn/batch.h"
#include "pgn/fen_clipboard.h"
#include "pgn/game_db.h"
#include "record/game_record.h"
#include "record/record_edit.h"
#include "record/record_file.h"
#include "record/record_nav.h"
#include "rules/control_maps.h"
#include "rules/position.h"
#include "rules/game_outcome.h"
#include "rules/rules.h"
#include "rules/setup.h"
#include "shell/comment_list.h"
#include "shell/controls.h"
#include "shell/edit_gate.h"
#include "shell/pane_menu.h"
#include "shell/paths.h"
#include "shell/popup_menu.h"
#include "shell/settings.h"
#include "shell/settings_window.h"
#include "shell/shell_open.h"
#include "shell/startup.h"
#include "shell/text_pane.h"
#include "shell/tree_model.h"
#include "shell/ui.h"
#include "speech/sound.h"
#include "speech/voices.h"

#include <set>

namespace pawnkin {

class Daro {
 public:
  Daro(Ui& ui, Paths paths);
  Daro(const Daro&) = delete;
  Daro& operator=(const Daro&) = delete;
  ~Daro();

  Ui& ui;
  Paths paths;

  Position pos;      // board layers, attack map, position state
  GameRecord rec;    // the one game record
  Settings set;      // the persistent settings
  Controls ctl;      // control states of the main window
  BoardPicture pic;  // what the board shows now
  Trees trees;       // contents of the course tree, toolbox and record tree views
  EditMode mode;     // record source, course-tree editing, set-up in progress
  PopupMenus menus;  // the pop-up menus' entries
  // Letter keys held down now (upper case), filled by the program's key events;
  // set-up reads them when the board is clicked.
  std::set<char> heldKeys;
  // Where links and documents from the text pane go: the desktop when empty,
  // otherwise this function gets the URL instead (tests, PAWNKIN_OPEN_LOG).
  ShellOpener desktopOpener;

  // Picturego_MouseDown: a mouse press on the board picture at (x, y) in picture
  // coordinates; button 1 left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl,
  // 4 Alt. Noted here, then handed to move entry (entry.Picturego_MouseDown).
  struct BoardPress {
    int button = 0, shift = 0;
    double x = 0, y = 0;
    int count = 0;  // presses so far
  };
  BoardPress lastBoardPress;
  void Picturego_MouseDown(int button, int shift, double x, double y);

  // Subsystem procedures are added below as their classes land, each declared
  // in its folder's public header and constructed with *this.
  Rules rules{*this};                 // legality with its explanations, position state reset
  Sound sound{*this};                 // sound effects and music
  Voices voices{*this};               // spoken announcements
  GameEnd outcome{*this};             // after-move announcements, pick-up hints
  BoardView board{*this};             // board drawing, sizes and layout, saving the picture
  BoardTransforms transforms{*this};  // the eight board transforms and their menu
  Record record{*this};     // recording moves, Pass and reference nodes, move and marker state
  Nav nav{*this};           // showing nodes, navigation, the record tree view
  RecordFile file{*this};   // saving and opening record files, the backups
  RecordEdit edit{*this};   // deleting, comments, first choice, marks, bookmarks
  ControlMaps maps{*this};  // controlled squares, kings' space, the territory map
  EditGate gate{*this};     // the edit gate cwts_OUT and the edit-state switches
  Setup setup{*this};       // position set-up: panel, toolbox, keys, ending it
  MoveEntry entry{*this};   // board presses: hot spots, pick-up, moves, promotion, reminders
  Startup startup{*this};   // start-up sequence, settings, start-up animation, closing
  SettingsWindow formSet{*this};  // the settings window Form_set
  GameDb games{*this};            // the game list, game databases, Form_pgn, stepping through games
  BatchWindow batch{*this};       // Form_pcl: rewriting a folder tree of record files
  TextPane pane{*this};           // the text pane's document, caret and selection
  CommentList comments{*this};    // the comment list "评论语句" and its editor Form_edit
  PaneMenu paneMenu{*this};       // the text pane's menu, links, the demonstration toolbox
  RecordMerge merge{*this};       // the mother record and the menu "棋谱合并"
  SamePosition samePos{*this};    // same-position search and its ten-entry menu
  Openings openings{*this};       // the opening library: extraction, files, browsing
  RecordClipboard clip{*this};    // the record clipboard and the parking list
  Course course{*this};           // the course tree, its editing and linked records
  FenClipboard fenClip{*this};    // copying and pasting positions as FEN
};

}  // namespace pawnkin
