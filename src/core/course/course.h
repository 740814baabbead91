// The course tree's commands (d.course): loading and saving the system and
// user course trees, the displayed tree TV_SGF in Frame_kcs, what a click on a
// lesson does, the toolbox tree TV_CMD, swapping board and course tree, the
// File menu entries, the pop-up menu menu_pop_kcs with its editing commands,
// and the linked records.
//
// Editing commands follow one pattern: a pure decision (course_gate) says
// whether the command may run and why not, one catalogue
// (course_refusal_text) holds every refusal text, and the command only
// explains, changes the model, keeps the displayed tree in step and sets the
// modified flag. The model never changes after a refusal.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "course/course_tree.h"
#include "course/linked_record.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

enum class CourseCommand {
  Add,
  Batch,
  ElderSibling,
  YoungerSibling,
  Modify,
  MoveUp,
  MoveDown,
  Delete,
  Cut,
  Paste,
  LinkFile
};

enum class CourseRefusal {
  None,
  Silent,           // the command ends without a word (the root cannot move or be cut)
  WrongTreeSystem,  // linking a file needs the system course tree
  NotEditing,
  FullScreen,
  RootNoSiblings,
  NotAvailable,  // cut and paste in a user course tree
  NoCutNode,
  NotSelected,
  HasChildren,
  IntoOwnSubtree  // pasting a node below itself would cut its subtree off
};

// Everything the editing gate reads, as plain data.
struct CourseGateInput {
  i16 CourseTreeEdit = 0;
  i16 FullScreenPlay = 0;
  CourseKind kind = CourseKind::System;
  bool atRoot = false;            // the current course node is node 1
  bool selectedIsCurrent = true;  // TV_SGF's selected item shows the current course node
  bool hasChildren = false;       // the current course node has children
  int cutNode = 0;
};

// The gate of the course tree's commands: the first check that refuses, in
// the fixed order (edit flag, full screen, the command's own checks, the
// selection; paste's child check after the selection), or None.
CourseRefusal course_gate(const CourseGateInput& in, CourseCommand cmd);

// The message shown for a refusal ("" for None and Silent).
std::string course_refusal_text(CourseRefusal r);

// Texts of the course tree's commands.
inline constexpr const char* kCourseSavedMessage = "ok saved  课程树";
inline constexpr const char* kCourseErrorMessage = "错误";
inline constexpr const char* kBatchTooLarge = "一批不能超过10个";
inline constexpr const char* kFirstChildUp = "长子节点无法前移！";
inline constexpr const char* kLastChildDown = "最小儿子后移去火星啊，大哥！";
inline constexpr const char* kHasChildrenWarning = "提醒，有子节点！";
inline constexpr const char* kDeleteQuestion = "真的要删除么？\r\n";
inline constexpr const char* kPasteDone = "保存后重新载入有效";
inline constexpr const char* kNotDesigned = "本功能暂时未设计";
inline constexpr const char* kLinkOutside = "关联棋谱必须位于程序目录内部！";
inline constexpr const char* kLinkExists = "关联棋谱已存在，是否替换？";
inline constexpr const char* kLinkedSaved = "保存PGNgx格式关联棋谱文件成功";
inline constexpr const char* kCourseFileFilter = "PGNgx |*.PGNgx";
inline constexpr const char* kCourseEditing = "现在是课程树编辑状态，大哥！";
inline constexpr const char* kRecordRootRefused = "棋谱根节点不支持该操作！";

// The help text of "批量增加子节点".
std::string batch_help_text();
// The reminder shown on the first two moves: the children stay where they are
// displayed until the tree is loaded again.
std::string move_reminder_text();
// "删除了（" + count + "）个节点！"
std::string deleted_text(int count);

class Course {
 public:
  explicit Course(Daro& d);

  CourseTree tree;
  // The command text of each toolbox entry, by its view number.
  std::vector<std::string> toolboxCommands;
  bool toolboxBuilt = false;
  int moveReminders = 0;  // moves of this run (the reminder shows twice)
  PopupMenu menu_pop_kcs{"menu_pop_kcs"};
  // The name box text_ffff's pop-up menu (name_box_menu.cpp) and the box's
  // selection when it was asked for (UTF-16 positions, as the box counts).
  PopupMenu menu_popFF{"menu_popFF"};
  int ffSelStart = 0, ffSelLength = 0;
  // Where Frame_kcs and TV_SGF stood beside the board while the course tree
  // takes the board's place.
  std::optional<std::pair<Control, Control>> frameHome;

  // --- loading, saving, the displayed tree ---
  // OPEN_SGF_TP: load the system course tree "\系统数据\Kcs.ppgg"; the window
  // title follows node 1295 and the toolbox is built on the first load.
  void OPEN_SGF_TP();
  // open_PGNgx: load a user course tree; a root named with "幼儿" selects the
  // second piece scheme, any other the default one.
  void open_PGNgx(const std::string& path);
  // sgf_PALY_root: rebuild TV_SGF from the model.
  void sgf_PALY_root();
  // cmdTP_PALY_root: build TV_CMD from the subtree of node 1233, once per run.
  void cmdTP_PALY_root();
  // Start-up: the system course tree loaded and shown.
  void load_at_startup();
  // menu_pop_kcs_save_Click: "保存文件": write the course tree to its file;
  // "ok saved  课程树", or "错误" when the file could not be written (it then
  // stays as it was). True when saved.
  bool menu_pop_kcs_save_Click();
  // menu_pop_kcs_zr_Click: "载入文件": load the tree again from its file.
  void menu_pop_kcs_zr_Click();
  bool modified() const { return tree.modified != 0; }

  // --- the window ---
  // A click on the TV_SGF item with this key: the name in text_ffff, the
  // description in txt_sm, the special nodes, the linked record.
  void TV_SGF_NodeClick(const std::string& key);
  // The user expanded the item with this key: its open siblings close.
  void TV_SGF_Expand(const std::string& key);
  // A mouse button released over TV_SGF: the right one pops up menu_pop_kcs
  // while the edit menus are shown.
  void TV_SGF_MouseUp(int button);
  // Cmd_show_kcs_Click: "课程树和棋盘切换": swap the board and Frame_kcs.
  void Cmd_show_kcs_Click();
  // A click on a toolbox entry: the pane's toolbox shows its name in Text_CMD and runs it.
  void TV_CMD_NodeClick(const std::string& key);
  // File menu: "载入系统课程树", "载入PGNgx文件", "新建PGNgx文件".
  void MENU_FILE_zdy_kcs_load_xt_Click();
  void MENU_FILE_zdy_kcs_load_Click();
  void MENU_FILE_zdy_kcs_new_Click();

  // --- editing (menu_pop_kcs) ---
  void menu_pop_kcs_addzjd_Click();  // "增加子节点"
  void menu_pop_kcs_add_zjd_pl_Click();  // "批量增加子节点": from text_xhs to Text_wbjj, base name
                                         // text_ffff
  void menu_pop_kcs_qc_Click();  // "前插兄节点"
  void menu_pop_kcs_hb_Click();  // "后插弟节点"
  // "修改节点": the name from text_ffff (fromNameBox) or the selected item's
  // label, the description from txt_sm.
  void menu_pop_kcs_xg_Click(bool fromNameBox = false);
  void menu_pop_kcs_moveQ_Click();    // "节点前移"
  void menu_pop_kcs_moveH_Click();    // "节点后移"
  void menu_pop_kcs_del_Click();      // "删除节点"
  void menu_pop_kcs_del_zjd_Click();  // "删除子节点保留自己"
  void menu_pop_kcs_cut_Click();      // "剪切节点"
  void menu_pop_kcs_paste_Click();    // "粘贴节点"
  void menu_pop_kcs_cwxt_Click();     // "下一错误帮助系统自动查询"

  // --- the name box's pop-up menu (name_box_menu.cpp) ---
  // A right-button release over text_ffff with the selection (start, length)
  // it had: pops up menu_popFF while the edit menus are on; returns whether it did.
  bool text_ffff_MouseUp(int button, int selStart, int selLength);
  void menu_popFF_copy_Click();   // "复制": the box's selected text to the clipboard
  void menu_popFF_paste_Click();  // "粘贴": the clipboard replaces the box's selection
  // "修改节点": the course node renamed from the box while the course tree is
  // edited, otherwise the current record node modified.
  void menu_popFF_xiugjd_Click();
  // menu_popFF_xiug_qpjd_mc_Click: "修改棋谱节点名称": the current record node's
  // name becomes "（" + the box's text + "）" (empty for an empty box).
  void menu_popFF_xiug_qpjd_mc_Click();
  // "保存文件": the course tree while it is edited, otherwise the record.
  void menu_popFF_savefile_Click();

  // --- linked records ---
  // menu_pop_kcs_glqp_Click: "引入为（系统课程树）关联棋谱": link a record
  // file inside the program folder to the current system course node.
  void menu_pop_kcs_glqp_Click();
  // menu_pop_kcs_glqp_PGNgx_Click: "保存为（PGNgx格式）的关联棋谱".
  void menu_pop_kcs_glqp_PGNgx_Click();
  // AAA_save_PGNgxQP: store the record as node n's linked record (asking
  // before replacing one); true when stored.
  bool AAA_save_PGNgxQP(int n);
  // AAA_open_PGNgxQP: open node n's linked record (an empty record when the
  // node has none).
  void AAA_open_PGNgxQP(int n);

 private:
  CourseGateInput gate_input() const;
  // The gate with its message; true when the command may run.
  bool allows(CourseCommand cmd);
  // Adds a new child entry of `c` named `name` (or n + "NEW"), shown as the
  // last child of c's item; 0 when no entry is free.
  int add_child(int c, const std::string& name);
  // Shows a new node relative to the item of `anchor`.
  void show_new_node(int n, int anchor, TreeModel::Place place);
  void insert_sibling(bool elder);
  void move_node(bool up);
  void delete_node(bool keepSelf);
  // Frees the subtree from c (keeping c when keepSelf); returns how many freed.
  int del_kcs_nod(int c, bool keepSelf);
  void open_system_link(int n);
  void show_description(int n);
  void show_description_again(int n);
  void add_menu_entries();
  void add_name_box_menu();
  Daro& d;
};

}  // namespace pawnkin
