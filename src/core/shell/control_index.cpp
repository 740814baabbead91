/*
 * Builds name lookups over the control states of the main window and the settings window. Each add
 * overload wraps one control in a NamedControl, setting the list or slider pointer when the
 * argument is a ListControl or SliderControl. put then appends the entry to all_, and byName_ maps
 * the name to its position. Control arrays go through the header's template, which adds one entry
 * per element named NAME_INDEX. The index holds pointers into the Controls or FormSetControls
 * passed in, so that object must outlive it.
 */
#include "shell/control_index.h"

#include "shell/settings_window.h"

namespace pawnkin {

// Taking the size before appending makes byName_ hold the new element's position. A repeated name
// would remap to the newer element while the older one stays in all_.
void ControlIndex::put(NamedControl c) {
  byName_[c.name] = all_.size();
  all_.push_back(std::move(c));
}

void ControlIndex::add(std::string name, Control& c) {
  // bytes records sizeof of the argument's static type, a plain Control here.
  put({std::move(name), &c, nullptr, nullptr, sizeof c});
}
void ControlIndex::add(std::string name, ListControl& c) {
  // A ListControl binds here rather than to the Control overload because the exact type wins
  // overload resolution. The same object fills control through its Control base and list, and
  // bytes becomes sizeof(ListControl).
  put({std::move(name), &c, &c, nullptr, sizeof c});
}
void ControlIndex::add(std::string name, SliderControl& c) {
  // Only this overload sets slider; list stays null.
  put({std::move(name), &c, nullptr, &c, sizeof c});
}

const NamedControl* ControlIndex::find(std::string_view name) const {
  // The string_view is copied into a std::string for the lookup. The returned pointer points into
  // all_, so it stays valid only until a later add grows the vector.
  const auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : &all_[it->second];
}

// Names are the member names as written, so binding a widget by name finds its state; all_ keeps
// this order, with array elements consecutive.
ControlIndex index_controls(Controls& c) {
  ControlIndex i;
  i.add("Form_main", c.Form_main);
  i.add("Picturego", c.Picturego);
  i.add("txt_sm", c.txt_sm);
  i.add("Frame_kcs", c.Frame_kcs);
  i.add("TV_SGF", c.TV_SGF);
  i.add("TV_CMD", c.TV_CMD);
  i.add("Tv_goputree", c.Tv_goputree);
  i.add("Frame_tree", c.Frame_tree);
  i.add("Frame_play", c.Frame_play);
  i.add("Frame_tool", c.Frame_tool);
  i.add("Frame_bsb", c.Frame_bsb);
  i.add("Frame_bfqz", c.Frame_bfqz);
  i.add("Frame_BJPD", c.Frame_BJPD);
  i.add("text_xhs", c.text_xhs);
  i.add("Text_wbjj", c.Text_wbjj);
  i.add("text_ffff", c.text_ffff);
  i.add("Text_selxy", c.Text_selxy);
  i.add("MENU_FILE", c.MENU_FILE);
  i.add("menu_set", c.menu_set);
  i.add("menu_help", c.menu_help);
  i.add("MENU_FIRST", c.MENU_FIRST);
  i.add("MENU_syfck", c.MENU_syfck);
  i.add("MENU_PRI", c.MENU_PRI);
  i.add("MENU_PASS", c.MENU_PASS);
  i.add("MENU_sss", c.MENU_sss);
  i.add("MENU_888", c.MENU_888);
  i.add("MENU_TTT", c.MENU_TTT);
  i.add("menu_set_qpdx_xiao", c.menu_set_qpdx_xiao);
  i.add("menu_set_qpdx_da", c.menu_set_qpdx_da);
  i.add("menu_set_qpdx_all", c.menu_set_qpdx_all);
  i.add("menu_set_qpdx_alltuic", c.menu_set_qpdx_alltuic);
  i.add("menu_set_qzfa_mr", c.menu_set_qzfa_mr);
  i.add("menu_set_qzfa_2t", c.menu_set_qzfa_2t);
  i.add("menu_set_qpdx", c.menu_set_qpdx);
  i.add("MENU_FILE_saveasbmp", c.MENU_FILE_saveasbmp);
  i.add("menu_set_xs", c.menu_set_xs);
  i.add("menu_set_xs_xs", c.menu_set_xs_xs);
  i.add("menu_set_xs_xsnot", c.menu_set_xs_xsnot);
  i.add("menu_set_wjxgts", c.menu_set_wjxgts);
  i.add("menu_set_wjxgts1", c.menu_set_wjxgts1);
  i.add("menu_set_wjxgts2", c.menu_set_wjxgts2);
  // Each settings pair gets its own entries; their check marks live in the Control objects and are
  // reached through the stored pointers.
  i.add("menu_set_jpbz", c.menu_set_jpbz);
  i.add("menu_set_jpbz_kq", c.menu_set_jpbz_kq);
  i.add("menu_set_jpbz_gb", c.menu_set_jpbz_gb);
  i.add("menu_set_tts", c.menu_set_tts);
  i.add("menu_set_yj", c.menu_set_yj);
  i.add("MENU_FILE_tqdbjk", c.MENU_FILE_tqdbjk);
  // These three are separate members, not an array, so their names carry no index suffix.
  i.add("pop_menu_000", c.pop_menu_000);
  i.add("pop_menu_222", c.pop_menu_222);
  i.add("pop_menu_001", c.pop_menu_001);
  // Each navigation button and its twin beside the full-screen board are separate controls with
  // distinct names.
  i.add("Cmd_first", c.Cmd_first);
  i.add("Cmd_first2", c.Cmd_first2);
  i.add("Cmd_pri", c.Cmd_pri);
  i.add("Cmd_pri2", c.Cmd_pri2);
  i.add("Cmd_syfz", c.Cmd_syfz);
  i.add("Cmd_syfz2", c.Cmd_syfz2);
  i.add("Cmd_pass", c.Cmd_pass);
  i.add("Cmd_pass2", c.Cmd_pass2);
  i.add("CMD_TS", c.CMD_TS);
  i.add("CMD_TS2", c.CMD_TS2);
  i.add("Command_ts", c.Command_ts);
  // pop_TSMOVE0 is a Control[3], so the template adds pop_TSMOVE0_0 to pop_TSMOVE0_2.
  i.add("pop_TSMOVE0", c.pop_TSMOVE0);
  i.add("popQPTREE_ssqb", c.popQPTREE_ssqb);
  i.add("popQPTREE_sszjd", c.popQPTREE_sszjd);
  i.add("popQPTREE_sszjd_fxz", c.popQPTREE_sszjd_fxz);
  i.add("Check_gptr_jymc", c.Check_gptr_jymc);
  i.add("Check_gptrfxss", c.Check_gptrfxss);
  i.add("Check_gpzzys", c.Check_gpzzys);
  i.add("Cmd_qp_treee_redo", c.Cmd_qp_treee_redo);
  i.add("Cmd_close_tree", c.Cmd_close_tree);
  // Combo_ymjd is a ListControl, so its entry also carries the list pointer.
  i.add("Combo_ymjd", c.Combo_ymjd);
  i.add("Check_qzxd", c.Check_qzxd);
  i.add("Text_sb", c.Text_sb);
  // Each array of four becomes NAME_0 to NAME_3, e.g. Option_bsb_0 to Option_bsb_3.
  i.add("Check_bsb", c.Check_bsb);
  i.add("Option_bsb", c.Option_bsb);
  i.add("Picture_bsb", c.Picture_bsb);
  i.add("Label_bsb", c.Label_bsb);
  i.add("Cmd_ok", c.Cmd_ok);
  i.add("Cmd_bsb_close", c.Cmd_bsb_close);
  i.add("Cmd_bsb_hyy", c.Cmd_bsb_hyy);
  i.add("Frame_fzys", c.Frame_fzys);
  // Seven entries each, Picture_qz_0 to Picture_qz_6.
  i.add("Picture_qz", c.Picture_qz);
  i.add("Picture_qzh", c.Picture_qzh);
  i.add("Option_bzbf", c.Option_bzbf);
  i.add("Cmd_bzjs", c.Cmd_bzjs);
  i.add("Cmd_qkqp", c.Cmd_qkqp);
  i.add("Cmd_bfqp", c.Cmd_bfqp);
  i.add("Command_pzbajs", c.Command_pzbajs);
  i.add("Command_closebfqz", c.Command_closebfqz);
  i.add("Check_pzpz", c.Check_pzpz);
  i.add("Frame_tsmall", c.Frame_tsmall);
  // Text_HHb_0 is the box captioned 白王 and Text_HHb_6 the one captioned 删除.
  i.add("Text_HHb", c.Text_HHb);
  i.add("Text_WHh", c.Text_WHh);
  // Five elements, Command_TT_0 to Command_TT_4.
  i.add("Command_TT", c.Command_TT);
  i.add("pop_menu_bfqiedit_menu", c.pop_menu_bfqiedit_menu);
  // The heading and the array share a prefix but not a name: pop_menu_bfqiedit_menu beside
  // pop_menu_bfqiedit_0 to pop_menu_bfqiedit_4.
  i.add("pop_menu_bfqiedit", c.pop_menu_bfqiedit);
  i.add("pop_menu_bcy", c.pop_menu_bcy);
  // Four elements, pop_menu_bcy_help_jpbz000_0 to pop_menu_bcy_help_jpbz000_3.
  i.add("pop_menu_bcy_help_jpbz000", c.pop_menu_bcy_help_jpbz000);
  i.add("pop_menu_edit_kcs", c.pop_menu_edit_kcs);
  i.add("pop_menu_edit_qipu", c.pop_menu_edit_qipu);
  i.add("menu_pop_kcs_bjkcs", c.menu_pop_kcs_bjkcs);
  i.add("menu_pop_kcs_bjqp", c.menu_pop_kcs_bjqp);
  i.add("pop_menu_xskzd", c.pop_menu_xskzd);
  // Eight elements, so the entry captioned "7 两国势力划分图" is pop_menu_zcxs0_7.
  i.add("pop_menu_zcxs0", c.pop_menu_zcxs0);
  i.add("pop_menu_dcbh", c.pop_menu_dcbh);
  // Nine elements, pop_menu_dcbh0_0 to pop_menu_dcbh0_8.
  i.add("pop_menu_dcbh0", c.pop_menu_dcbh0);
  i.add("CMD_BH", c.CMD_BH);
  i.add("MENU_FILE_save", c.MENU_FILE_save);
  i.add("MENU_FILE_saveAS", c.MENU_FILE_saveAS);
  i.add("menu_file_open", c.menu_file_open);
  i.add("Cmd_open", c.Cmd_open);
  i.add("pop_menu_open", c.pop_menu_open);
  i.add("pop_menu_save", c.pop_menu_save);
  i.add("pop_menu_del_node", c.pop_menu_del_node);
  i.add("pop_menu_xig_node", c.pop_menu_xig_node);
  i.add("pop_menu_tcjdwsx", c.pop_menu_tcjdwsx);
  i.add("pop_menu_bjpd", c.pop_menu_bjpd);
  i.add("pop_menu_pdhhe", c.pop_menu_pdhhe);
  i.add("pop_menu_bjjd_bj", c.pop_menu_bjjd_bj);
  i.add("pop_menu_bjjd_zd", c.pop_menu_bjjd_zd);
  // Option_bjpd_0 is the ⊙ button and Option_bjpd_5 the one captioned 取消.
  i.add("Option_bjpd", c.Option_bjpd);
  i.add("Text_pjpd", c.Text_pjpd);
  i.add("Command_bjpd_save", c.Command_bjpd_save);
  i.add("Command_pdbj_close", c.Command_pdbj_close);
  // Form_pgn and Form_pcl are window states kept in Controls and indexed like any other control.
  i.add("Form_pgn", c.Form_pgn);
  i.add("Text_zs", c.Text_zs);
  i.add("Text_dqks", c.Text_dqks);
  i.add("Form_pcl", c.Form_pcl);
  i.add("Dir1", c.Dir1);
  i.add("Text_fname", c.Text_fname);
  i.add("Text_jg", c.Text_jg);
  i.add("Command_st", c.Command_st);
  i.add("Command_end", c.Command_end);
  // The course tree's controls.
  i.add("Cmd_show_kcs", c.Cmd_show_kcs);
  i.add("Frame_fz", c.Frame_fz);
  i.add("Text_CMD", c.Text_CMD);
  i.add("MENU_FILE_zdy_kcs_load_xt", c.MENU_FILE_zdy_kcs_load_xt);
  i.add("MENU_FILE_zdy_kcs_load", c.MENU_FILE_zdy_kcs_load);
  i.add("MENU_FILE_zdy_kcs_new", c.MENU_FILE_zdy_kcs_new);
  i.add("menu_pop_kcs_save", c.menu_pop_kcs_save);
  i.add("menu_pop_kcs_zr", c.menu_pop_kcs_zr);
  i.add("menu_pop_kcs_cwxt", c.menu_pop_kcs_cwxt);
  i.add("menu_pop_kcs_addzjd", c.menu_pop_kcs_addzjd);
  i.add("menu_pop_kcs_add_zjd_pl", c.menu_pop_kcs_add_zjd_pl);
  i.add("menu_pop_kcs_qc", c.menu_pop_kcs_qc);
  i.add("menu_pop_kcs_hb", c.menu_pop_kcs_hb);
  i.add("menu_pop_kcs_xg", c.menu_pop_kcs_xg);
  i.add("menu_pop_kcs_glqp", c.menu_pop_kcs_glqp);
  i.add("menu_pop_kcs_glqp_PGNgx", c.menu_pop_kcs_glqp_PGNgx);
  i.add("menu_popFF_copy", c.menu_popFF_copy);
  i.add("menu_popFF_paste", c.menu_popFF_paste);
  i.add("menu_popFF_xiugjd", c.menu_popFF_xiugjd);
  i.add("menu_popFF_xiug_qpjd_mc", c.menu_popFF_xiug_qpjd_mc);
  i.add("menu_popFF_savefile", c.menu_popFF_savefile);
  i.add("menu_pop_kcs_moveQ", c.menu_pop_kcs_moveQ);
  i.add("menu_pop_kcs_moveH", c.menu_pop_kcs_moveH);
  i.add("menu_pop_kcs_del", c.menu_pop_kcs_del);
  i.add("menu_pop_kcs_del_zjd", c.menu_pop_kcs_del_zjd);
  i.add("menu_pop_kcs_cut", c.menu_pop_kcs_cut);
  i.add("menu_pop_kcs_paste", c.menu_pop_kcs_paste);
  // PopupMenu, declared between these members, is a std::string rather than a control and gets no
  // entry.
  i.add("pop_menu_copy_fen", c.pop_menu_copy_fen);
  i.add("pop_menu_paste_fen", c.pop_menu_paste_fen);
  // The stored pointers point into c, not into the index, so returning it by value leaves them
  // aimed at c's members.
  return i;
}

// Same pattern for the settings window; which add overload each member takes follows from its
// declared type in FormSetControls.
ControlIndex index_controls(FormSetControls& c) {
  ControlIndex i;
  i.add("Form_set", c.Form_set);
  i.add("Frame_qpdx", c.Frame_qpdx);
  i.add("Option_qpdx1", c.Option_qpdx1);
  i.add("Option_qpdx2", c.Option_qpdx2);
  i.add("Label_fz", c.Label_fz);
  i.add("Combo_fz", c.Combo_fz);
  i.add("Frame_show_pgn", c.Frame_show_pgn);
  i.add("Option_show_pgn_1", c.Option_show_pgn_1);
  i.add("Option_show_pgn_2", c.Option_show_pgn_2);
  i.add("Frame_xsts", c.Frame_xsts);
  i.add("Option_xsts1", c.Option_xsts1);
  i.add("Option_xsts2", c.Option_xsts2);
  i.add("Frame_wjxgts", c.Frame_wjxgts);
  i.add("Option_wjxgts1", c.Option_wjxgts1);
  i.add("Option_wjxgts2", c.Option_wjxgts2);
  i.add("Frame_jpbz", c.Frame_jpbz);
  i.add("Option_jpbzkq", c.Option_jpbzkq);
  i.add("Option_jpbzgb", c.Option_jpbzgb);
  i.add("Frame_yyts", c.Frame_yyts);
  i.add("Option_yytsgb", c.Option_yytsgb);
  i.add("Option_yytskq", c.Option_yytskq);
  i.add("Option_yyts_jlds", c.Option_yyts_jlds);
  i.add("Label_tsjg", c.Label_tsjg);
  i.add("Combo_tsjg", c.Combo_tsjg);
  i.add("Label_tts_speed", c.Label_tts_speed);
  // Slider_e fills the slider pointer only if its declared type is SliderControl.
  i.add("Slider_e", c.Slider_e);
  i.add("Text_tts_speed", c.Text_tts_speed);
  i.add("Frame_edit", c.Frame_edit);
  i.add("Option_edit_xsnot", c.Option_edit_xsnot);
  i.add("Option_edit_xs", c.Option_edit_xs);
  i.add("Frame_qddh", c.Frame_qddh);
  i.add("Option_qddh_g", c.Option_qddh_g);
  i.add("Option_qddh_k", c.Option_qddh_k);
  i.add("Frame_tsqb", c.Frame_tsqb);
  i.add("Option_tsqb_gb", c.Option_tsqb_gb);
  i.add("Option_tsqb_jb", c.Option_tsqb_jb);
  i.add("Option_tsqb_hf", c.Option_tsqb_hf);
  i.add("Frame_jmyy", c.Frame_jmyy);
  i.add("Option_jmyy_zw", c.Option_jmyy_zw);
  i.add("Option_jmyy_en", c.Option_jmyy_en);
  i.add("Text_sm", c.Text_sm);
  i.add("Command_use", c.Command_use);
  // FormEditControls also has a Command_save, but it is never added to either index, so the names
  // cannot collide.
  i.add("Command_save", c.Command_save);
  return i;
}

}  // namespace pawnkin
