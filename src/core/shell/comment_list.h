// The comment list: up to 50 ready-made comment phrases that the text pane's
// pop-up menu "评论语句" inserts, and its editor window Form_edit.
//
// File "\系统数据\PLLIST.ppLST": table "QP" with "II" (the phrase number,
// 1..50) and "QP" (the phrase), one row per phrase in number order. It is
// read by number: rows outside 1..50, repeated numbers and rows past the
// fiftieth are skipped, and the phrases close up in number order. It is
// written whole through a copy of the template "ppbk.ppgo" that replaces it
// only when complete, so a failed save leaves the old list.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kCommentListFile = "PLLIST.ppLST";   // in SystemDataDir
inline constexpr const char* kCommentListTemplate = "ppbk.ppgo";  // in SystemDataDir
inline constexpr const char* kCommentListTable = "QP";
constexpr int kMaxPhrases = 50;
inline constexpr const char* kNewPhrase = "评论";
inline constexpr const char* kCommentListSaved = "ok saved  PL_LIST";
inline constexpr const char* kCannotInsertFirst = "第一句无法前插";
inline constexpr const char* kCannotMoveFirstUp = "第一句无法上移";
inline constexpr const char* kCannotMoveLastDown = "最后一句无法下移";
inline constexpr const char* kListFull = "评论语句最多50句，请先删除一句。";
inline constexpr const char* kChooseRowFirst = "请先点选一句评论。";

// The phrases of a comment-list file in number order (empty when the file is
// missing or not a comment list).
std::vector<std::string> read_comment_list(const std::string& path);
// Writes the phrases (at most the first 50) numbered 1.. through a copy of
// the template; false with `error` set when the old file had to stay.
bool write_comment_list(const std::string& path, const std::string& templatePath,
                        const std::vector<std::string>& phrases, std::string* error = nullptr);

// The editor's grid and boxes.
struct FormEditControls {
  Control Form_edit{.visible = false, .text = "评论语句"};
  std::vector<std::string> rows;  // the "评论" column; row r is rows[r - 1], its "序号" r
  int Row = 0;                    // the selected row, 1-based; 0 none
  Control Text_pl;                // the phrase being edited
  Control Label_state;            // "ok saved  PL_LIST" after a save
  Control Command_add{.text = "增加"}, Command_del{.text = "删除"}, Command_insert{.text = "前插"};
  Control Command_up{.text = "上移"}, Command_down{.text = "下移"};
  Control Command_edit{.text = "编辑"}, Command_modify{.text = "修改"},
      Command_save{.text = "保存"};
};

class CommentList {
 public:
  explicit CommentList(Daro& d) : d(d) {}

  std::vector<std::string> phrases;  // by number - 1

  // load_pllist: read the file into memory, then rebuild the submenu.
  void load_pllist();
  // show_pllst: the "评论语句" submenu gets one entry per phrase.
  void show_pllst();
  // save_PL_LIST: write the editor's rows as the list and say so in the editor.
  bool save_PL_LIST();
  // The submenu "评论语句" of the text pane's menu (choosing an entry inserts
  // its phrase at the caret, then runs "修改节点").
  MenuEntry submenu();
  Control poptxt_pl{.text = "评论语句"};
  std::array<Control, kMaxPhrases> entries;

  // ---- the editor Form_edit ----
  FormEditControls ed;
  void Form_edit_Load();     // shows the list (menu "编辑评论语句")
  void Grid_Click(int row);  // selects a row; the box shows its phrase
  void Command_add_Click();
  void Command_del_Click();
  void Command_insert_Click();
  void Command_up_Click();
  void Command_down_Click();
  void Command_edit_Click();
  void Command_modify_Click();
  // "保存": save_PL_LIST, then the main window's submenu follows.
  void Command_save_Click();

 private:
  bool row_chosen();
  MenuEntry* menu_entry_ = nullptr;
  Daro& d;
};

}  // namespace pawnkin
