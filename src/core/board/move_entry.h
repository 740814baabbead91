// Move entry on the board picture: a press becomes a board square and is
// routed, in a fixed order, to the margin hot spots, the set-up tools, the
// continuation markers, picking up a piece or making the move. The move is
// judged by the rules, applied to the live board (castling's rook, the pawn
// taken en passant, the promotion panel) and handed to the record. Also the
// two reminders a child gets when a press does nothing.
#pragma once

#include <string>

#include "rules/position.h"

namespace pawnkin {

class Daro;

// The promotion panel's pieces by index 0..3 and their names.
constexpr i16 kPromotionPieces[4] = {2, 3, 4, 5};  // queen, rook, knight, bishop
// The name of a promotion piece 2..5 ("后", "车", "马", "象"); "" otherwise.
std::string promotion_piece_name(int piece);

// A board square as the child reads it: file letter and rank digit ("e4").
std::string square_label(int x, int y);

// Where a board press lands before any transform: a playing square or one of
// the margin's hot spots.
enum class HotSpot {
  None,          // a playing square (1..8 both ways)
  SetupPanel,    // top-left corner
  SmallToolbox,  // bottom-left corner
  MarksPanel,    // top-right corner
  DemoToolbox,   // bottom-right corner
  RecordTree,    // right edge, middle
  ParkingMenu,   // left edge, middle
  SamePosMenu,   // top edge, middle
  Nothing        // elsewhere in the margin
};
HotSpot hot_spot(int x, int y);

// The two reminders of show_txcw.
enum class Reminder {
  Mode = 0,  // the course tree is being edited, not the record
  Turn = 1,  // a piece of the side not to move was pressed
};
// Each reminder is shown at most this many times less one; answering No
// silences it at once.
constexpr i16 kReminderLimit = 11;

// How often each reminder has been shown. The move being made and the
// promotion panel's state are the record's (RecordWindowState in
// record/recording.h).
struct MoveEntryState {
  i16 ModeReminderCount = 0;
  i16 TurnReminderCount = 0;
};

class MoveEntry {
 public:
  explicit MoveEntry(Daro& d) : d(d) {}

  MoveEntryState st;

  // Picturego_MouseDown: a press on the board picture at (X, Y), picture
  // coordinates; button 1 left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt.
  void Picturego_MouseDown(int button, int shift, double X, double Y);

  // SHOW_ts_xb: pick up the piece on (x, y): red dot, selection, and the hints
  // (numbered continuations of the record, the move-hint dots).
  void SHOW_ts_xb(int x, int y);

  // show_bsb: open the promotion panel, with the promotions already in the
  // record ticked and the first of them (else the queen) chosen.
  void show_bsb();
  // Picture_bsb_Click / _DblClick: choose piece index + 2; the double click confirms.
  void Picture_bsb_Click(int index);
  void Picture_bsb_DblClick(int index);
  void Option_bsb_Click(int index) { Picture_bsb_Click(index); }
  // Cmd_ok_Click: "确定": promote and record the move.
  void Cmd_ok_Click();
  // Cmd_bsb_close_Click: "关闭": close the panel; the pawn goes back and stays picked up.
  void Cmd_bsb_close_Click();
  // Cmd_bsb_hyy_Click: "换演员": show the four pictures afresh.
  void Cmd_bsb_hyy_Click() { play_bsbbb(2); }
  // play_bsbbb: the four promotion pictures from "2.bmp" .. "5.bmp".
  void play_bsbbb(int mode);

  // Picturego_DragDrop: the small set-up toolbox dropped on the board moves there.
  void Picturego_DragDrop(const std::string& source, double X, double Y);

  // speak_out_tx: say a text in Chinese, then show it.
  void speak_out_tx(const std::string& text);

  // show_txcw: the reminders: the mode reminder (course tree being edited)
  // and the turn reminder; each is shown at most ten times. Returns whether
  // the press is refused: always, except for the mode reminder while the
  // course tree is not edited.
  bool show_txcw(Reminder kind);

  // The board pop-up menu's entries of set-up and the edit modes.
  void add_board_menu_entries();

 private:
  // The steps of a press, in the order Picturego_MouseDown takes them; each
  // returns whether it took the press.
  bool margin_press(HotSpot spot);
  bool square_wanted(int x, int y);
  bool mode_press(int button, int shift, int x, int y);
  bool move_entry_blocked();
  bool marker_press(int x, int y);
  void piece_press(int x, int y);

  void move_to(int x, int y);
  void show_pickup_hints(int x, int y);
  void toggle_marks_panel();
  void pop_up(const std::string& menu);
  bool promotion_pending() const;

  Daro& d;
};

}  // namespace pawnkin
