// Edit modes and the edit gate. The main window is always in a combination of
// states that decide whether the current record may be changed: where the
// record came from, whether the course tree is being edited, whether pieces
// are being placed, the board transform and full-screen play. Every editing
// command asks the gate (cwts_OUT) first; the gate explains a refusal and the
// command then does nothing.
#pragma once

#include <string>

#include "rules/position.h"

namespace pawnkin {

class Daro;

// Where the record came from.
enum : i16 { kSourceOwn = 0, kSourcePgn = 1, kSourceLibrary = 2 };

// The kinds the editing commands ask the gate with.
enum : i16 {
  kGateModify = -1,    // promote variation, modify node, start a mid-game set-up
  kGateBoard = 0,      // place the full board, clear the board, the set-up tools
  kGateDelete = 1,     // delete node
  kGateClipboard = 2,  // record clipboard, the analysis toolbox, Pass
  kGateRefTarget = 3,  // set the reference target, end a mid-game set-up
  kGateReference = 4   // make a reference to the target
};

// References and Pass children share the board's marker squares; a node takes
// no more references once this many markers are on the board.
constexpr int kMaxReferenceMarkers = 18;

// The edit mode's own fields. The board transform (d.board.TransformMode) and
// full-screen play (d.board.FullScreenPlay) belong to it too but live with the
// board view.
struct EditMode {
  i16 RecordSource = kSourceOwn;
  i16 CourseTreeEdit = 0;    // 1 while the course tree is being edited
  bool SetupActive = false;  // pieces are being placed
};

// Everything the gate reads, as plain data.
struct GateInput {
  i16 RecordSource = kSourceOwn;
  i16 CourseTreeEdit = 0;
  i16 TransformMode = 0;
  bool SetupActive = false;
  i16 FullScreenPlay = 0;
  i16 NodeCount = 0;
  bool atRoot = false;     // CurrentNode is the root
  int markersOnBoard = 0;  // continuation markers on the board
  bool refTargetChosen = false;
};

enum class GateRefusal {
  None,
  Library,
  Pgn,
  FullScreen,
  CourseTreeEditing,
  Transformed,
  SetupActive,
  EmptyRecord,
  DeleteRoot,
  TooManyReferences,
  NoRefTarget
};

// The gate's decision for a command of `kind`: the first rule that refuses, in
// the gate's fixed order, or None.
GateRefusal gate_refusal(const GateInput& in, int kind);

// The message shown for a refusal ("" for None).
std::string gate_refusal_text(GateRefusal r);

class EditGate {
 public:
  explicit EditGate(Daro& d) : d(d) {}

  // The gate's inputs read from the main window now.
  GateInput input() const;

  // cwts_OUT: refused := 1 when a command of `kind` must not run (the reason
  // has been shown in a message box), else 0.
  void cwts_OUT(int kind, int& refused);
  // The same as a yes/no: true when the command may run.
  bool allows(int kind);

  // pop_menu_edit_kcs_Click: "设置为（编辑课程树  ）状态": enter course-tree
  // editing (not during full-screen play).
  void pop_menu_edit_kcs_Click();
  // pop_menu_edit_qipu_Click: "设置为（编辑播放棋谱）状态": leave course-tree
  // editing, after offering to save a modified course tree.
  void pop_menu_edit_qipu_Click();

 private:
  void set_edit_checks(bool courseTree);
  Daro& d;
};

}  // namespace pawnkin
