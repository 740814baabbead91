// Position set-up (摆子): placing and removing pieces with the set-up panel,
// the small toolbox or keys held while clicking, the placement tests, and
// ending the set-up either as a new record whose root is the position or, in
// the middle of a game, as a node that carries the edited position.
//
// All editing happens on layer 1; layer 4 keeps the board as it was when the
// set-up began, layer 2 is the trial board of the placement tests.
//
// The checks are free functions over a position (rules/setup_check.h); Setup
// (d.setup) holds the set-up state of the main window and its commands.
#pragma once

#include <set>
#include <string>

#include "rules/position.h"
#include "rules/setup_check.h"

namespace pawnkin {

class Daro;

// Keyboard tool codes (READ_key).
enum : i16 {
  kKeyNone = 0,
  kKeyDelete = 7,  // Ctrl: take the piece off the square
  kKeyInvert = 8,  // Alt alone: swap the piece's colour
  kKeyMark = 21,   // O: put the marker "⊙" on the square
  kKeyUnmark = 22  // L: take the marker off
};
// Codes 1..6 place a White king..pawn, -1..-6 a Black one.

// The tool SHOW_tool opens.
enum class SetupTool : int { SetupPanel = 0, MarksPanel = 1, SmallToolbox = 2 };

// Mouse-event shift bits.
enum : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

// The set-up tool code for the mouse-event shift state and the letter keys
// held down (upper-case letters): Ctrl first, then the letters in the order
// A S D F G H, Z X C V B N, O, L, then Alt alone; 0 when none applies.
i16 setup_key_code(int shift, const std::set<char>& heldKeys);

// Whether layer 1 differs from layer 4 on any playing square.
bool setup_board_changed(const Position& p);

// The mid-game set-up flag, the colour chosen last, the carried piece and the
// result of the last full validation.
struct SetupState {
  bool MidGame = false;
  i16 SetupColour = kWhite;
  SquareContent Carried;
  bool Carrying = false;
  i16 CheckedSide = 0;
};

class Setup {
 public:
  explicit Setup(Daro& d) : d(d) {}

  SetupState st;

  // READ_key: the keyboard tool code for a board press with this shift state.
  i16 READ_key(int shift) const;

  // The board press of the move entry while set-up may take it (left button,
  // course tree not being edited): lifting with Ctrl+Alt, a keyboard tool,
  // dropping a carried piece, the small toolbox, the set-up panel. Returns
  // whether the press was used.
  bool board_press(int x, int y, int shift);

  // BZ_HFXpd: 1 when the position passes, 0 when refused (the reasons shown).
  // Mode 1 is the full validation of layer 1, mode 0 the quick test of layer 2.
  int BZ_HFXpd(int mode);
  // BZjs_pdjmxg: 1 when layer 1 differs from layer 4, else 0.
  int BZjs_pdjmxg() const;

  // baiF_QZ: place on (x, y) with the set-up panel's chosen tool.
  void baiF_QZ(int x, int y);
  // baiF_QZ3: place on (x, y) with the small toolbox's red box.
  void baiF_QZ3(int x, int y);
  // baiF_QZ2: place on (x, y) by a keyboard tool code.
  void baiF_QZ2(int code, int x, int y);
  // paste_qz: drop the carried piece on (x, y), whatever stands there.
  void paste_qz(int x, int y);

  // SHOW_tool: open the set-up panel, the marks panel or the small toolbox.
  void SHOW_tool(SetupTool tool);
  // BBB_bzks: begin a set-up in the middle of a game ("盘中摆子").
  void BBB_bzks();
  // Cmd_bzjs_Click: "摆子结束": validate, ask the side to move, start a new record.
  void Cmd_bzjs_Click();
  // Command_pzbajs_Click: "盘中摆子结束": add a node that carries the edited position.
  void Command_pzbajs_Click();
  // Cmd_bfqp_Click: "摆放全盘": a new record from the initial position.
  void Cmd_bfqp_Click();
  // Cmd_qkqp_Click: "清空棋盘": an empty board and no record.
  void Cmd_qkqp_Click();
  // err_tscz: a board press while set-up is still on but its panel is closed:
  // offer to end it as a new record or a mid-game node, or to drop it.
  void err_tscz(int mode);

  // The set-up panel: a piece picture of the white or black row, an option
  // button, "关闭本页", the check box "盘中摆子" (the program ticks it first).
  void Picture_qz_Click(int index);
  void Picture_qzh_Click(int index);
  void Option_bzbf_Click(int index);
  void Command_closebfqz_Click();
  void Check_pzpz_Click();
  // The small toolbox: a box of the white or black row, and its buttons
  // 0 "摆放全盘", 1 "清空棋盘", 2 "摆子结束", 3 "盘中摆子结束", 4 "关闭本工具箱".
  void Text_HHb_Click(int index);
  void Text_WHh_Click(int index);
  void Command_TT_Click(int index);

  // pop_menu_bfqiedit_Click: the board pop-up "摆放棋子-----" entries
  // 0 "摆放棋子", 1 "摆子结束", 2 "清空棋盘", 3 "摆放全盘"; only on the small board.
  void pop_menu_bfqiedit_Click(int index);
  // pop_menu_bcy_help_jpbz000_Click: the board pop-up "非常编辑" entries
  // 0 begin a mid-game set-up, 1 end it, 2 "设置为  （被引用节点）",
  // 3 "引用到  （被引用节点）".
  void pop_menu_bcy_help_jpbz000_Click(int index);

  // Set-up is over: both flags cleared, the panel and the toolbox hidden.
  void leave_setup();

 private:
  // Trial, then put the new content on layer 1 and draw it. Returns whether it was placed.
  bool place(int x, int y, SquareContent content, bool trial);
  // Set-up begins with this press: keep the board as it was for BZjs_pdjmxg.
  void begin_if_needed();
  bool ask_save_if_modified();
  void empty_record_for_new_board();
  void show_panel(bool visible);
  Daro& d;
};

}  // namespace pawnkin
