// The text pane's pop-up menu menu_poptxt, its links, importing a record
// from its text, and the demonstration toolbox Frame_fzys.
//
// A click on blue text opens the link under the caret (links.h): it is shown
// in a message box, then handed to shell_open, which opens only web
// addresses and existing documents that are not programs; anything else is
// refused with a message.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/links.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kNotImplemented = "本功能暂时没有实现！";
inline constexpr const char* kOwnRecordsOnly = "本命令只支持内部棋谱，外部棋谱PGN或布局库不支持！ ";
inline constexpr const char* kLinkRefused =
    "这个连接不是网址（http、https），也不是电脑上已有的文档，为了安全，本软件不打开它。";
// The characters the menu_poptxt_tszf entries insert.
inline constexpr std::array<const char*, 12> kSymbolEntries = {
    "！", "？", "！！", "？？", "！？", "？！", "+", "#", "=", "±", "∓", "→"};

class PaneMenu {
 public:
  explicit PaneMenu(Daro& d);

  PopupMenu menu_poptxt{"menu_poptxt"};

  // The pop-up opens on a right-button release over the pane.
  void txt_sm_MouseUp(int button);
  // A click in the pane (SelStart is the caret): follow the link under it.
  void txt_sm_Click();

  void pop_sm_drqp_Click();          // "从文字导入棋谱"
  void poptxt_copy_Click();          // "复制"
  void poptxt_cut_Click();           // "剪切"
  void poptxt_paste_Click();         // "粘贴"
  void poptxt_all_Click();           // "全选"
  void poptxt_clear_Click();         // "清空"
  void poptxt_red_Click();           // "红粗"
  void poptxt_black_Click();         // "恢复字色"
  void poptxt_font_Click();          // "字体++"
  void poptxt_link_Click();          // "设置为超级连接"
  void poptxt_paste_modify_Click();  // "粘贴并且自动修改"
  void modify_node();                // "修改节点"
  void save_file();                  // "保存文件"
  void show_tree();                  // "显示棋谱树"

  // ---- the demonstration toolbox ----
  std::vector<ToolboxEntry> toolbox;  // entry n is toolbox[n - 1]; at most 100
  int CurrentEntry = 0;
  // Fills TV_CMD from `toolbox` (key "T<n>" for entry n).
  void show_toolbox_tree();
  // Show or hide Frame_fzys; shown with the default entries when none are set.
  void toggle_toolbox();
  void TV_CMD_NodeClick(const std::string& key);
  void Cmd_run_cmd_Click() { run_CMD(CurrentEntry); }
  // run_CMD: run toolbox entry n (1-based) by its name and code; an entry no
  // display knows says "本功能暂时没有实现！".
  void run_CMD(int entry);
  // The same by name and code (what run_CMD does with the entry's row).
  void run_toolbox_entry(const std::string& name, const std::string& code);
  Control Cmd_run_cmd{.text = "运行"};

  // The menu's entries (captions; visible, enabled).
  Control pop_sm_drqp{.text = "从文字导入棋谱"};
  Control menu_poptxt_tszf_menu{.text = "插入符号"};
  std::array<Control, kSymbolEntries.size()> menu_poptxt_tszf;
  Control poptxt_copy{.text = "复制"}, poptxt_cut{.text = "剪切"}, poptxt_paste{.text = "粘贴"};
  Control poptxt_all{.text = "全选"}, poptxt_clear{.text = "清空"};
  Control poptxt_red{.text = "红粗"}, poptxt_black{.text = "恢复字色"},
      poptxt_font{.text = "字体++"};
  Control poptxt_link{.text = "设置为超级连接"}, poptxt_paste_modify{.text = "粘贴并且自动修改"};
  Control poptxt_modify{.text = "修改节点"}, poptxt_save{.text = "保存文件"};
  Control poptxt_setup{.text = "显示摆子窗"}, poptxt_marks{.text = "显示标记盘点窗"};
  Control poptxt_toolbox{.text = "显示辅助分析工具箱"}, poptxt_tree{.text = "显示棋谱树"};
  Control poptxt_epeak{.text = "语音"};
  Control poptxt_epeak_en{.text = "1 说英语"}, poptxt_epeak_cn{.text = "2 说中文"},
      poptxt_epeak_cnen{.text = "3 说话呀"};
  Control poptxt_pl_edit{.text = "编辑评论语句..."};
  // The board pop-up's "3 跟我说说话": the selected piece introduces itself.
  Control pop_menu_ssh{.text = "3 跟我说说话"};

 private:
  void build_menu();
  Daro& d;
};

}  // namespace pawnkin
