// Playing into and moving through the record on the main window: recording a
// move or following an existing branch, Pass and reference nodes, showing a
// node (its position, last-move dots, comment and continuation markers), the
// navigation commands, and the record tree view with its options and the
// named-node box.
//
// Record (d.record) holds the main window's move and marker state and the
// procedures that change the record; Nav (d.nav) the display and navigation.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "record/record_tree.h"
#include "rules/position.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

constexpr int kMaxContinuationMarkers = 20;
// Colours of the last-move dots, the continuation markers and the hint letters.
constexpr ColorRef kLastMoveToColour = 0xFFFF00;  // cyan
constexpr ColorRef kLastMoveFromColour = 255;     // red
constexpr ColorRef kMarkerColour = 0xFFFF00;      // "P" and "Y"
constexpr ColorRef kHintLetterColour = 65280;     // green
constexpr ColorRef kGameEndBoxColour =
    0xC0FFC0;  // light green: the check indicator Text_wbjj with no check

// Shown when a node cannot be reached because a move on its path cannot be
// played (an illegal or unresolvable move); the move's text follows.
inline constexpr const char* kUnplayableMoveMessage =
    "棋谱中这一步走不通，只能显示到它前面的局面：";

// A "P" (Pass child, kind 1) or "Y" (reference child, kind 2) on the board;
// `node` is the Pass child, or the node the reference leads to.
struct ContinuationMarker {
  i16 x = 0, y = 0, kind = 0, node = 0;
};

// Per board square: the number of the marker drawn there (0 = none) and
// whether a continuation hint is drawn there.
struct SquareMark {
  i16 marker = 0;
  bool hint = false;
};
using SquareMarkGrid = std::array<std::array<SquareMark, 9>, 9>;  // [x][y], 1..8

// One child of the node being shown, filled by fenj_HXQB.
struct ChildEntry {
  int node = 0;
  std::string move;
  std::string label;
  int kind = 0;  // 1 Pass, 2 reference, 0 another move, -1 no move
};

// The main window's state of move recording and navigation.
struct RecordWindowState {
  std::array<i16, 4> PendingMove{};     // fromX, fromY, toX, toY; 0 = none
  std::array<i16, 2> SelectedSquare{};  // the picked-up piece's square; (0, 0) = none
  i16 LastAction = 0;  // 0 reached by navigation, 1 piece picked up, 2 move recorded
  i16 PromotionChoice = 0;
  bool PassPending = false;
  struct {
    i16 node = 0, side = 0;
  } RefTarget;
  i16 RefPending = 0;
  std::vector<ContinuationMarker> ContinuationMarkers;  // at most 20
  SquareMarkGrid SquareMarks{};
  std::vector<ChildEntry> ChildList;
  RecordTree TreeItems;  // item n of the record tree view shows TreeItems.items[n].node
  i16 PrevCurrent = 0;
  bool SkipTreeSync = false;
  i16 BackSteps = 0;
  std::vector<int> NamedNodes;  // nodes listed in Combo_ymjd after its header line

  bool pending_move_complete() const {
    return PendingMove[0] != 0 && PendingMove[1] != 0 && PendingMove[2] != 0 && PendingMove[3] != 0;
  }
};

// The first square (x from 1 to 8, y from 1 to 8 within) that is empty on
// layer 1 and carries no marker; (0, 0) when there is none.
std::array<int, 2> first_free_marker_square(const Position& p, const SquareMarkGrid& marks,
                                            const std::vector<ContinuationMarker>& markers);

// The continuation markers of a node's children in list order (Pass children
// kind 1, references kind 2 with the referenced node), at most 20.
std::vector<ContinuationMarker> continuation_markers(const std::vector<ChildEntry>& children);

// What the record commands call in parts of the program that are still to
// come. Each is optional: while one is unset the default in brackets holds.
struct RecordSeams {
  // cwts_OUT: whether an editing command of the given kind may run; the gate
  // explains a refusal itself. [allow]
  std::function<bool(int kind)> editGate;
  // The course-tree edit flag of the edit mode. [false]
  std::function<bool()> courseTreeEditing;
  // SetupActive: pieces are being placed. [false]
  std::function<bool()> setupActive;
  // Set-up ends when the record is shown from its start. [nothing]
  std::function<void()> endSetup;
  // Opens position set-up (commands given while no record is loaded). [nothing]
  std::function<void()> startSetup;
  // SHOW_ts_xb: pick up the piece on a square and show its hints. [red dot,
  // SelectedSquare, LastAction 1, Text_selxy]
  std::function<void(int x, int y)> pickUp;
  // show_BJPD: draw the marked squares of a node. [nothing]
  std::function<void(int node)> showMarks;
  // The text pane shows a node's comment ("" empties it). [txt_sm's text]
  std::function<void(const std::string& rich)> showComment;
};

class Record {
 public:
  explicit Record(Daro& d) : d(d) {}

  RecordWindowState st;
  RecordSeams seams;

  // show_nod_ADD: make `node` current; with a move pending record it (a new
  // child) or follow the child that already holds it, with nothing pending
  // show the node's position, comment, markers and marks. Does nothing without
  // a record or for a node outside it.
  void show_nod_ADD(int node);

  // show_PASS: follow a Pass child: "Pass 交换先后手", then show it.
  void show_PASS(int node);
  // show_YYNOD: follow a reference: show the referenced node.
  void show_YYNOD(int node);

  // BBB_yyjd_sz: "设置为  （被引用节点）": remember the current node and side
  // to move as the target of references.
  void BBB_yyjd_sz();
  // BBB_yyjd_yy: "引用到  （被引用节点）": record a reference from the current
  // node to the remembered target.
  void BBB_yyjd_yy();

  // The Pass command: follow the current node's Pass child when it has one,
  // else (when the edit gate allows) hand the move to the other side and record
  // a Pass node.
  void pass_move();

  // is_kong_qp: no square of the live board holds a piece.
  bool is_kong_qp() const;

  // cls_qp: no record any more: empty the board and every slot, draw an empty board.
  void cls_qp();

  // The edit gate through the seam.
  bool edit_allowed(int kind) const { return !seams.editGate || seams.editGate(kind); }
  bool course_tree_editing() const { return seams.courseTreeEditing && seams.courseTreeEditing(); }
  bool setup_active() const { return seams.setupActive && seams.setupActive(); }
  void show_comment(const std::string& rich);
  void show_marks(int node);
  void pick_up(int x, int y);

  // Forget the markers on the board (the board was drawn anew without them).
  void clear_markers();

 private:
  void record_pending_move();
  Daro& d;
};

class Nav {
 public:
  explicit Nav(Daro& d);

  // The pop-up menus these commands open (named in ctl.PopupMenu): the
  // record tree's and the move-hint level's.
  PopupMenu popQPTREE{"popQPTREE"};
  PopupMenu pop_TSMOVE{"pop_TSMOVE"};

  // SHOW_QIPU_ks: show the record from its start (count is NodeCount; nothing
  // happens without a record).
  void SHOW_QIPU_ks(int count);
  // show_nod: show any node: its position state as playing the moves from the
  // root gives it (walk_to_node), comment, markers, last-move dots, tree
  // selection. When a move on the path cannot be played, says so and shows
  // the last node before it. Without a record an empty board.
  void show_nod(int node);
  // fenj_HXQB: fill ChildList with the node's children, working out from its
  // PGN text the move of a child that has none yet (on the node's own
  // position; a null move "--" is a Pass). A child that cannot be resolved
  // keeps an empty move text.
  void fenj_HXQB(int node);
  // SHOW_ts_xq: the node's comment and the markers of its continuations ("P",
  // "Y", and the hint letters "A", "B", ... on the pieces that continue).
  void SHOW_ts_xq(int node);
  // The markers and hint letters of SHOW_ts_xq alone, the comment untouched.
  void show_continuation_marks(int node);
  // GET_mc_gopu: the display text of a node, in the short form while
  // "简易名称" is ticked; mode 1 adds the node's name.
  std::string GET_mc_gopu(int node, int mode) const;
  // cmdTP_PALY_tree: show the record tree frame (mode 1) or rebuild the tree (0).
  void cmdTP_PALY_tree(int mode);
  // select_TREE_NOD: colour, add and expand the current node's item.
  void select_TREE_NOD(int node);

  // The navigation buttons (their twins and one-key menus call the same).
  void Cmd_first_Click();
  void Cmd_first2_Click();
  void Cmd_pri_Click();
  void Cmd_syfz_Click();
  void Cmd_pass_Click();
  // " S ": hints for endgames on or off.
  void CMD_TS_Click();
  // " T ": the move-hint menu, and its entries 0 "关闭提示", 1 "基本走步", 2 "合法走步".
  void Command_ts_Click();
  void pop_TSMOVE0_Click(int index);

  // The record tree view: a click on the item with `key`, the right button's
  // release, and the pop-up menu's entries.
  void Tv_goputree_NodeClick(const std::string& key);
  void Tv_goputree_MouseUp(int button);
  void popQPTREE_ssqb_Click();
  void popQPTREE_sszjd_Click();
  void popQPTREE_sszjd_fxz_Click();
  // The tree options: the program sets the check box before calling.
  void Check_gptr_jymc_Click() { cmdTP_PALY_tree(0); }
  void Check_gptrfxss_Click() { cmdTP_PALY_tree(0); }
  void Check_gpzzys_Click() { cmdTP_PALY_tree(0); }
  void Cmd_qp_treee_redo_Click() { cmdTP_PALY_tree(0); }
  void Cmd_close_tree_Click();
  // The named-node box: line `index` chosen (0 = the header line).
  void Combo_ymjd_Click(int index);

 private:
  // Navigation buttons do nothing during set-up and open it without a record.
  bool navigation_blocked();
  // The position state of `node` on the live board (walk_to_node); returns
  // the node reached, after the message when the walk stopped short.
  int walk_to(int node);
  void colour_item(int node, ColorRef colour);
  void expand_line(int node);
  Daro& d;
};

}  // namespace pawnkin
