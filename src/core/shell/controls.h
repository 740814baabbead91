// Control states: every property of a window control that behaviour reads or
// changes, kept as plain data under the control's name. The program copies
// these to its widgets after each event (and text-box edits back); tests read
// them directly.
#pragma once

#include <string>
#include <vector>

#include "board/palette.h"

namespace pawnkin {

struct Control {
  bool visible = true;
  bool enabled = true;
  bool checked = false;
  std::string text;  // text box text, or a menu's / button's caption
  ColorRef back = kSystemWindowColour;
  ColorRef fore = 0;
  // Geometry in pixels, in the parent's coordinates; -1 = as designed.
  int left = -1, top = -1, width = -1, height = -1;
};

// A combo box or list box: the lines of its list and the chosen line (-1 = none).
struct ListControl : Control {
  std::vector<std::string> list;
  int listIndex = -1;
};

struct Controls {
  // Main window
  Control Form_main;
  Control Picturego;                      // the board picture
  Control txt_sm;                         // text pane
  Control Frame_kcs{.text = "课程树"};    // course-tree frame; its caption names the tree shown
  Control TV_SGF;                         // course tree
  Control TV_CMD{.visible = false};       // toolbox tree
  Control Tv_goputree{.visible = false};  // record tree
  Control Frame_tree{.visible = false};   // record-tree options
  Control Frame_play;                     // play panel below the board
  Control Frame_tool;                     // tool panel beside the full-screen board
  Control Frame_bsb{.visible = false};    // promotion panel
  Control Frame_bfqz{.visible = false};   // set-up panel
  Control Frame_BJPD{.visible = false};   // marks panel
  Control text_xhs;                       // side-to-move indicator
  Control Text_wbjj{.text = "红色 王被将军", .back = kNoCheckColour};  // check indicator
  Control text_ffff;                                                   // game-end box
  Control Text_selxy;                                                  // selected square
  // Menus
  Control MENU_FILE;
  Control menu_set;
  Control menu_help;
  Control MENU_FIRST, MENU_syfck, MENU_PRI, MENU_PASS, MENU_sss, MENU_888;
  Control MENU_TTT;  // " T ": the move-hint menu
  Control menu_set_qpdx_xiao, menu_set_qpdx_da, menu_set_qpdx_all, menu_set_qpdx_alltuic;
  Control menu_set_qzfa_mr, menu_set_qzfa_2t;
  Control menu_set_qpdx;        // "棋盘大小"
  Control MENU_FILE_saveasbmp;  // "另存为BMP图片"
  // The settings menu's pairs and entries (check marks follow the settings).
  Control menu_set_xs{.text = "做残局时显示提示设置"};
  Control menu_set_xs_xs{.checked = true, .text = "显示"}, menu_set_xs_xsnot{.text = "不显示"};
  Control menu_set_wjxgts{.text = "文件修改提示保存设置"};
  Control menu_set_wjxgts1{.checked = true, .text = "提示"}, menu_set_wjxgts2{.text = "不提示"};
  Control menu_set_jpbz{.text = "键盘摆子功能"};
  Control menu_set_jpbz_kq{.checked = true, .text = "开启"}, menu_set_jpbz_gb{.text = "关闭"};
  Control menu_set_tts{.text = "安装语音引擎"}, menu_set_yj{.text = "永久设置"};
  // Shown only with the edit menus: "提取棋谱到布局库" and the board pop-up's
  // separators around the editing entries.
  Control MENU_FILE_tqdbjk{.text = "提取棋谱到布局库"};
  Control pop_menu_000, pop_menu_222, pop_menu_001;
  // Record navigation (buttons of the play panel, their twins beside the
  // full-screen board) and the hint switches
  Control Cmd_first{.text = "回到棋谱开始位置"}, Cmd_first2{.text = "回到棋谱开始位置"};
  Control Cmd_pri{.text = "上一步"}, Cmd_pri2{.text = "上一步"};
  Control Cmd_syfz{.text = "回到上一分叉口"}, Cmd_syfz2{.text = "回到上一分叉口"};
  Control Cmd_pass{.text = "PASS交换先后手"}, Cmd_pass2{.text = "PASS交换先后手"};
  Control CMD_TS, CMD_TS2, Command_ts;
  Control pop_TSMOVE0[3] = {{.text = "关闭提示"}, {.text = "基本走步"}, {.text = "合法走步"}};
  // The record tree's pop-up menu popQPTREE
  Control popQPTREE_ssqb{.text = "收缩全部节点"};
  Control popQPTREE_sszjd{.text = "收缩节点和子节点"};
  Control popQPTREE_sszjd_fxz{.text = "收缩非现在节点"};
  // Record tree options (frame Frame_tree, "棋谱树操作")
  Control Check_gptr_jymc{.text = "简易名称"};
  Control Check_gptrfxss{.text = "非现收缩"};
  Control Check_gpzzys{.text = "直线压缩"};
  Control Cmd_qp_treee_redo{.text = "重载"};
  Control Cmd_close_tree{.text = "关闭本页"};
  ListControl Combo_ymjd{{.text = "有名节点"}};
  // Move entry: the square-picking switch, the promotion panel Frame_bsb
  // (queen, rook, knight, bishop by index 0..3; Picture_bsb's text is the
  // picture file it shows) and the demonstration toolbox.
  Control Check_qzxd{.checked = false, .text = "强制选点"};
  Control Text_sb;
  Control Check_bsb[4], Option_bsb[4], Picture_bsb[4];
  Control Label_bsb{.text = "<-----当前棋谱首选"};
  Control Cmd_ok{.text = "确定"}, Cmd_bsb_close{.text = "关闭"}, Cmd_bsb_hyy{.text = "换演员"};
  Control Frame_fzys{.visible = false, .text = "辅助性演示工具箱"};
  // Position set-up: the panel Frame_bfqz (pieces by index 0..5 = king..pawn,
  // index 6 the delete / invert tool) and the small toolbox Frame_tsmall.
  Control Picture_qz[7], Picture_qzh[7], Option_bzbf[7];
  Control Cmd_bzjs{.text = "摆子结束"}, Cmd_qkqp{.text = "清空棋盘"}, Cmd_bfqp{.text = "摆放全盘"};
  Control Command_pzbajs{.text = "盘中摆子结束"}, Command_closebfqz{.text = "关闭本页"};
  Control Check_pzpz{.checked = false, .text = "盘中摆子"};
  Control Frame_tsmall{.visible = false, .text = "摆子小工具箱"};
  Control Text_HHb[7] = {{.text = "白王"}, {.text = "白后"}, {.text = "白车"}, {.text = "白马"},
                         {.text = "白象"}, {.text = "白兵"}, {.text = "删除"}};
  Control Text_WHh[7] = {{.text = "黑王"}, {.text = "黑后"}, {.text = "黑车"}, {.text = "黑马"},
                         {.text = "黑象"}, {.text = "黑兵"}, {.text = "反色"}};
  Control Command_TT[5] = {{.text = "摆放全盘"},
                           {.text = "清空棋盘"},
                           {.text = "摆子结束"},
                           {.text = "盘中摆子结束"},
                           {.text = "关闭本工具箱"}};
  // Board pop-up menu entries of set-up and the edit modes (the menus
  // themselves are in shell/popup_menu.h); the two edit-state entries of the
  // course tree's pop-up mirror the board's.
  Control pop_menu_bfqiedit_menu{.text = "摆放棋子-----"};
  Control pop_menu_bfqiedit[5] = {{.text = "摆放棋子"},
                                  {.text = "摆子结束"},
                                  {.text = "清空棋盘"},
                                  {.text = "摆放全盘"},
                                  {.text = "--------"}};
  Control pop_menu_bcy{.text = "非常编辑"};
  Control pop_menu_bcy_help_jpbz000[4] = {{.text = "盘中重新摆子 开始"},
                                          {.text = "盘中重新摆子 结束"},
                                          {.text = "设置为  （被引用节点）"},
                                          {.text = "引用到  （被引用节点）"}};
  Control pop_menu_edit_kcs{.text = "设置为（编辑课程树  ）状态"};
  Control pop_menu_edit_qipu{.checked = true, .text = "设置为（编辑播放棋谱）状态"};
  Control menu_pop_kcs_bjkcs{.text = "设置为（编辑课程树  ）状态"};
  Control menu_pop_kcs_bjqp{.checked = true, .text = "设置为（编辑播放棋谱）状态"};
  // The board pop-up's control-point displays ("1 显示控制点", entry 7 the
  // territory map) and board transforms ("2 棋盘八变换", captions set by
  // show_qpbh_menu), and the button that pops up the transforms.
  Control pop_menu_xskzd{.text = "1 显示控制点"};
  Control pop_menu_zcxs0[8] = {{.text = "0 恢复正常显示"},       {.text = "1 显示白的全部控制点"},
                               {.text = "2 显示黑的全部控制点"}, {.text = "3 显示当前棋子控制点"},
                               {.text = "4 显示白王的活动空间"}, {.text = "5 显示黑王的活动空间"},
                               {.text = "6 显示当前选子控制点"}, {.text = "7 两国势力划分图"}};
  Control pop_menu_dcbh{.text = "2 棋盘八变换"};
  Control pop_menu_dcbh0[9];
  Control CMD_BH{.text = "棋盘变换"};
  // Record files: the file menu's entries, the open button, the board pop-up's
  // open and save entries.
  Control MENU_FILE_save{.text = "保存棋谱 "}, MENU_FILE_saveAS{.text = "棋谱另存为"};
  Control menu_file_open{.text = "打开棋谱"}, Cmd_open{.text = "打开文件"};
  Control pop_menu_open{.text = "打开文件"}, pop_menu_save{.text = "保存文件"};
  // Record editing entries of the board pop-up and the marks panel Frame_BJPD
  // (its option buttons by index: "⊙", "☆", "●", "□", "△", "取消").
  Control pop_menu_del_node{.text = "删除节点"}, pop_menu_xig_node{.text = "修改节点"};
  Control pop_menu_tcjdwsx{.text = "提为首选"}, pop_menu_bjpd{.text = "标记盘点"};
  Control pop_menu_pdhhe{.text = "判断回合"};
  Control pop_menu_bjjd_bj{.text = "标记节点"}, pop_menu_bjjd_zd{.text = "转到标记"};
  Control Option_bjpd[6] = {{.text = "⊙"}, {.text = "☆"}, {.text = "●"},
                            {.text = "□"}, {.text = "△"}, {.text = "取消"}};
  Control Text_pjpd;
  Control Command_bjpd_save{.text = "保存修改"}, Command_pdbj_close{.text = "关闭本页"};
  // The game-list window Form_pgn ("打开PGN格式棋谱"): shown or not, the piece
  // count "总数" and the progress count "当前开始"; and the batch window
  // Form_pcl: the folder chosen in Dir1, the file being handled, the log.
  Control Form_pgn{.visible = false, .text = "打开PGN格式棋谱"};
  Control Text_zs, Text_dqks;
  Control Form_pcl{.visible = false, .text = "棋谱文件批处理(棋谱格式转换)"};
  Control Dir1, Text_fname, Text_jg;
  Control Command_st{.text = "开始"}, Command_end{.text = "结束"};
  // The course tree: the swap button, the toolbox frame and its entry box,
  // the File menu's course entries and the course tree's pop-up menu.
  Control Cmd_show_kcs{.text = "课程树和棋盘切换"};
  Control Frame_fz{.visible = false};
  Control Text_CMD;
  Control MENU_FILE_zdy_kcs_load_xt{.text = "载入系统课程树"};
  Control MENU_FILE_zdy_kcs_load{.text = "载入PGNgx文件"};
  Control MENU_FILE_zdy_kcs_new{.text = "新建PGNgx文件"};
  Control menu_pop_kcs_save{.text = "保存文件"}, menu_pop_kcs_zr{.text = "载入文件"};
  Control menu_pop_kcs_cwxt{.text = "下一错误帮助系统自动查询"};
  Control menu_pop_kcs_addzjd{.text = "增加子节点"},
      menu_pop_kcs_add_zjd_pl{.text = "批量增加子节点"};
  Control menu_pop_kcs_qc{.text = "前插兄节点"}, menu_pop_kcs_hb{.text = "后插弟节点"};
  Control menu_pop_kcs_xg{.text = "修改节点"};
  Control menu_pop_kcs_glqp{.text = "引入为（系统课程树）关联棋谱"};
  Control menu_pop_kcs_glqp_PGNgx{.text = "保存为（PGNgx格式）的关联棋谱"};
  // The name box text_ffff's pop-up menu
  Control menu_popFF_copy{.text = "复制"}, menu_popFF_paste{.text = "粘贴"};
  Control menu_popFF_xiugjd{.text = "修改节点"};
  Control menu_popFF_xiug_qpjd_mc{.text = "修改棋谱节点名称"};
  Control menu_popFF_savefile{.text = "保存文件"};
  Control menu_pop_kcs_moveQ{.text = "节点前移"}, menu_pop_kcs_moveH{.text = "节点后移"};
  Control menu_pop_kcs_del{.text = "删除节点"}, menu_pop_kcs_del_zjd{.text = "删除子节点保留自己"};
  Control menu_pop_kcs_cut{.text = "剪切节点"}, menu_pop_kcs_paste{.text = "粘贴节点"};
  // The pop-up menu the program is to open at the mouse after this event
  // ("popQPTREE", "pop_TSMOVE", ...); the program clears it once shown.
  std::string PopupMenu;
  // The board pop-up's FEN entries.
  Control pop_menu_copy_fen{.text = "复制局面(FEN)"};
  Control pop_menu_paste_fen{.text = "粘贴局面(FEN)"};
};

}  // namespace pawnkin
