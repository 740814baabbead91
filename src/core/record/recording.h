// Playing into the record on the main window: the move being made (picked-up
// piece, pending move, promotion), recording it as a new child or following
// the child that already holds it, Pass and reference nodes with their
// markers on the board, and emptying the board and the record.
//
// Record (d.record) holds this state and these procedures; showing nodes and
// moving through the record is Nav's (record/record_nav.h).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "record/record_tree.h"
#include "rules/position.h"

namespace pawnkin {

class Daro;

constexpr int kMaxContinuationMarkers = 20;

// Shown when a node cannot be reached because a move on its path cannot be
// played (an illegal or unresolvable move); %1 is the move's text.
inline constexpr const char* kUnplayableMoveMessage =
    "棋谱中这一步走不通，只能显示到它前面的局面：%1";

// What the last press or command did to the board (LastAction).
enum class BoardAction : i16 {
  Navigated = 0,     // a node was shown
  PickedUp = 1,      // a piece was picked up
  MoveRecorded = 2,  // a move was recorded
};

// A child of a node by its move text.
enum class ChildKind {
  NoMove = -1,    // no move text (yet)
  Move = 0,       // another move
  Pass = 1,       // a Pass child
  Reference = 2,  // a reference to another node
};

// The two continuation markers on the board: "P" and "Y".
enum class MarkerKind : i16 { Pass = 1, Reference = 2 };

// A "P" (Pass child) or "Y" (reference child) on the board; `node` is the
// Pass child, or the node the reference leads to.
struct ContinuationMarker {
  i16 x = 0, y = 0;
  MarkerKind kind = MarkerKind::Pass;
  i16 node = 0;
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
  ChildKind kind = ChildKind::NoMove;
};

// The move being made on the board, from picking up a piece to recording the
// move, the promotion panel's choice included. Starting the record anew or
// emptying the board forgets all of it at once (reset).
struct MoveState {
  std::array<i16, 4> PendingMove{};     // fromX, fromY, toX, toY; 0 = none
  std::array<i16, 2> SelectedSquare{};  // the picked-up piece's square; (0, 0) = none
  BoardAction LastAction = BoardAction::Navigated;
  i16 PromotionChoice = 0;  // the promotion piece recorded with the pending move
  bool PassPending = false;
  i16 RefPending = 0;        // the node a reference being recorded leads to
  i16 BackSteps = 0;         // back steps since the last move or start
  i16 ChosenPromotion = 0;   // piece chosen in the promotion panel so far, 0 none
  i16 MovingPiece = 0;       // the piece making the move being applied
  bool SpecialMove = false;  // the move was an en-passant capture or castling
  // While the promotion panel is open: the position before the pawn moved
  // (restored when the panel is closed), the move and the node it was made on.
  std::shared_ptr<const Position> BeforePromotion;
  std::array<i16, 4> PromotionMove{};
  i16 PromotionNode = 0;

  bool pending_move_complete() const {
    return PendingMove[0] != 0 && PendingMove[1] != 0 && PendingMove[2] != 0 && PendingMove[3] != 0;
  }
  void reset() { *this = MoveState{}; }
};

// The main window's state of move recording and navigation.
struct RecordWindowState : MoveState {
  struct {
    i16 node = 0, side = 0;
  } RefTarget;
  std::vector<ContinuationMarker> ContinuationMarkers;  // at most 20
  SquareMarkGrid SquareMarks{};
  std::vector<ChildEntry> ChildList;
  RecordTree TreeItems;  // item n of the record tree view shows TreeItems.items[n].node
  i16 PrevCurrent = 0;
  bool SkipTreeSync = false;
  std::vector<int> NamedNodes;  // nodes listed in Combo_ymjd after its header line
};

// The kind of a child by its move text.
ChildKind child_kind(const std::string& mov);

// The first square (x from 1 to 8, y from 1 to 8 within) that is empty on
// layer 1 and carries no marker; (0, 0) when there is none.
std::array<int, 2> first_free_marker_square(const Position& p, const SquareMarkGrid& marks,
                                            const std::vector<ContinuationMarker>& markers);

// The continuation markers of a node's children in list order (Pass children,
// references with the referenced node), at most 20.
std::vector<ContinuationMarker> continuation_markers(const std::vector<ChildEntry>& children);

class Record {
 public:
  explicit Record(Daro& d) : d(d) {}

  RecordWindowState st;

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

  // Another record took the window's (new, set up, pasted, opened): the
  // reference being placed and its chosen target belong to the old one and
  // go; `source` says where the record came from (kSourceOwn, kSourcePgn, ...).
  void record_replaced(i16 source);

  // The course tree is being edited: the text pane belongs to the course.
  bool course_tree_editing() const;
  // The text pane shows a node's comment ("" empties it).
  void show_comment(const std::string& rich);

  // Forget the markers on the board (the board was drawn anew without them).
  void clear_markers();

 private:
  void record_pending_move();
  // Draw the move's dots after the move was made on the board.
  void show_made_move();
  Daro& d;
};

}  // namespace pawnkin
