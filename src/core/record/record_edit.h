// Editing a record from the board's pop-up menu: deleting a node with its
// subtree, storing the text pane as the node's comment, making a variation
// its parent's first choice, marking squares of a position with small
// symbols ("⊙ ☆ ● □ △"), bookmarking nodes and going back to them, and the
// move number of the current node. Every editing command asks the edit gate
// (cwts_OUT) first and does nothing when it refuses.
//
// A node's marks (its BJ field) are "<PDF>", one three-character entry per
// marked square (x digit, y digit, the mark), then "<PDE>"; no marks is the
// empty text. Characters are counted as Unicode characters, not bytes.
#pragma once

#include <array>
#include <string>

#include "record/game_record.h"
#include "record/marks_text.h"
#include "rules/position.h"
#include "shell/controls.h"

namespace pawnkin {

class Daro;

constexpr int kMaxBookmarks = 10;

// How show_BJPD treats a node's marks: draw them, draw them and keep them for
// editing, or only read them.
enum class MarksView : int { Draw = 0, DrawForEditing = 1, ReadOnly = -1 };

// The captions of the marks panel's option buttons Option_bjpd, by index.
inline constexpr const char* kMarkCaptions[6] = {"⊙", "☆", "●", "□", "△", "取消"};

// A child list with `node`'s entry taken out and put in front, the other
// entries in their order; unchanged when `node` is not listed or first.
std::string promote_child(const std::string& zz, int node);

// delete_NODE, then every node left whose parent is no longer a node (one
// that no child list named, hanging below the deleted subtree) goes too, so
// the record never holds a node whose parent is missing. Returns the number
// of slots freed.
int delete_node_and_orphans(GameRecord& r, int node);

struct Bookmark {
  i16 node = 0, side = 0;
};

class RecordEdit {
 public:
  explicit RecordEdit(Daro& d) : d(d) {}

  // The marks shown or being edited on the board.
  SquareTextGrid SquareText;
  std::array<Bookmark, kMaxBookmarks> BookmarkList{};
  i16 BookmarkCount = 0;
  i16 BookmarkCursor = 0;

  // The board pop-up menu's editing entries.
  void add_board_menu_entries();

  // pop_menu_del_node_Click: "删除节点": after the gate and "真的要删除么？",
  // delete the current node with its subtree and show its parent.
  void pop_menu_del_node_Click();
  // pop_menu_xig_node_Click: "修改节点": the text pane becomes the current
  // node's comment.
  void pop_menu_xig_node_Click();
  // pop_menu_tcjdwsx_Click: "提为首选": the current node becomes its parent's
  // first child.
  void pop_menu_tcjdwsx_Click();
  // pop_menu_bjpd_Click: "标记盘点": open the marks panel.
  void pop_menu_bjpd_Click();
  // pop_menu_pdhhe_Click: "判断回合": the move number of the current node.
  void pop_menu_pdhhe_Click();
  // pop_menu_bjjd_bj_Click: "标记节点": bookmark the current node (at most 10).
  void pop_menu_bjjd_bj_Click();
  // pop_menu_bjjd_zd_Click: "转到标记": go to the bookmarks from the newest to
  // the oldest, then round again.
  void pop_menu_bjjd_zd_Click();
  // Forget every bookmark (a record was opened).
  void clear_bookmarks();

  // bj_PANDIAN: put the mark of Text_pjpd on square (x, y) (a board press
  // while the marks panel is open); the node keeps it once saved.
  void bj_PANDIAN(int x, int y);
  // show_BJPD: read a node's marks into SquareText and, unless ReadOnly, draw
  // them. Draw does nothing just after a piece was picked up, and empties
  // SquareText again while the marks panel is shut.
  void show_BJPD(int node, MarksView view);
  // Option_bjpd_Click: choose the mark to place (index 5 "取消" removes marks).
  void Option_bjpd_Click(int index);
  // Command_bjpd_save_Click: "保存修改": SquareText becomes the current node's marks.
  void Command_bjpd_save_Click();
  // Command_pdbj_close_Click: "关闭本页": close the marks panel.
  void Command_pdbj_close_Click();
  // The set-up keys O and L: mark (or unmark) one square and store the marks.
  void mark_with_key(const std::string& mark, int x, int y);

 private:
  Daro& d;
};

}  // namespace pawnkin
