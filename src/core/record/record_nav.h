// Moving through the record on the main window: showing a node (its
// position, last-move dots, comment and continuation markers), the navigation
// commands, and the record tree view with its options and the named-node box.
//
// Nav (d.nav) holds these procedures; the move being made and recording it
// are Record's (record/recording.h).
#pragma once

#include <string>

#include "record/recording.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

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
