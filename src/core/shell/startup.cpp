/*
 * Runs the main window's start-up, reads and applies the settings, plays the start-up animation on
 * a timer, asks the questions before closing, and handles the settings menu. Everything works on
 * the shared `Daro` state. `Form_Load` reads the settings before opening the start-up record and
 * then records which file the animation plays in `AnimatedRecord`. Each `Timer_tt` tick compares
 * the current record against `AnimatedRecord`: it either steps one node or stops. At the end of
 * the animation it opens the opening record.
 */
#include "shell/startup.h"

#include <algorithm>

#include "shell/daro.h"
#include "shell/language.h"
#include "shell/settings_file.h"

namespace pawnkin {

// ---- the start-up animation ----

AnimationCue animation_cue(int node) {
  // The node is the one just stepped to; nodes without a case give an empty cue, so nothing plays.
  switch (node) {
    case 2:
      return {"che.mp3", ""};
    case 4:
      return {"xiang.mp3", ""};
    case 6:
      return {"ma.mp3", ""};
    case 9:
    case 11:
      return {"ma2.mp3", ""};
    case 13:
      return {"", "皇后娘娘驾到"};
    case 18:
      return {"", "本王决定亲自出征"};
    default:
      return {};
  }
}

// ---- start-up ----

void Startup::Form_Load() {
  Controls& c = d.ctl;
  c.Form_main.left = 0;
  c.Form_main.top = 0;
  // max with 0 keeps a negative screen size from becoming the window size.
  c.Form_main.width = std::max(0, d.ui.screen_width());
  c.Form_main.height = std::max(0, d.ui.screen_height());
  // The pop-up menus never sit in the menu bar here, so only the panels hide.
  c.Frame_bsb.visible = false;
  c.Frame_bfqz.visible = false;
  load_menu_dt();
  get_sys_set();
  d.voices.test_load_tts(0);
  d.course.load_at_startup();
  d.file.open_pcgo(d.paths.rec(kStartupRecord));
  // Taken after the record was opened; it is empty when the record has no nodes, which
  // `user_took_over` handles separately.
  AnimatedRecord = d.rec.NodeCount >= 1 ? d.rec.RecordFileName : std::string();
  Timer_tt.Interval = kStartTimerMs;
  d.board.bfqz_xsqz();
}

void Startup::load_menu_dt() {
  Controls& c = d.ctl;
  const char* hints[] = {"关闭提示", "基本走步", "合法走步"};
  // The loop counts match the caption arrays; `pop_menu_zcxs0` is filled from index 1, and index 0
  // is left as it was.
  for (int i = 0; i < 3; ++i) c.pop_TSMOVE0[i].text = hints[i];
  const char* special[] = {"盘中重新摆子 开始", "盘中重新摆子 结束", "设置为  （被引用节点）",
                           "引用到  （被引用节点）"};
  for (int i = 0; i < 4; ++i) c.pop_menu_bcy_help_jpbz000[i].text = special[i];
  const char* maps[] = {"1 显示白的全部控制点", "2 显示黑的全部控制点", "3 显示当前棋子控制点",
                        "4 显示白王的活动空间", "5 显示黑王的活动空间", "6 显示当前选子控制点"};
  for (int i = 0; i < 6; ++i) c.pop_menu_zcxs0[i + 1].text = maps[i];
  const char* setup[] = {"摆放棋子", "摆子结束", "清空棋盘", "摆放全盘", "--------"};
  for (int i = 0; i < 5; ++i) c.pop_menu_bfqiedit[i].text = setup[i];
  d.comments.load_pllist();
  d.transforms.show_qpbh_menu(-1);
}

void Startup::get_sys_set() {
  // Reset to defaults first, so a row the file lacks gets its default and not an earlier value.
  // The read result is not checked: a missing or unreadable file simply leaves the defaults.
  d.set = Settings{};
  read_settings_file(d.paths.sys(kSettingsFile), d.set);
  // Keeps the two ranged fields in range whatever the read produced.
  clamp_settings(d.set);
  apply_settings();
}

void Startup::apply_settings() {
  // Each setting is applied through its menu handler, so the field and the check marks agree.
  d.gate.pop_menu_edit_qipu_Click();
  if (d.set.BoardSize == 1)
    d.board.menu_set_qpdx_da_Click();
  else
    d.board.menu_set_qpdx_xiao_Click();
  if (d.set.ShowHints == 1)
    menu_set_xs_xs_Click();
  else
    menu_set_xs_xsnot_Click();
  // KeyboardSetup 1 means off, so it selects the "关闭" handler.
  if (d.set.KeyboardSetup == 1)
    menu_set_jpbz_gb_Click();
  else
    menu_set_jpbz_kq_Click();
  if (d.set.SavePrompt == 1)
    menu_set_wjxgts2_Click();
  else
    menu_set_wjxgts1_Click();
  show_edit_nenu(d.set.EditMenus != 0);
  // The language is applied last.
  apply_language(d.set.Language == 1 ? Language::English : Language::Chinese);
}

void Startup::apply_language(Language l) {
  if (!set_interface_language(l)) {
    d.ui.message("英文界面无法载入，继续使用中文界面。", MsgButtons::Ok, MsgIcon::Exclamation);
    l = Language::Chinese;
    set_interface_language(l);
  }
  // Written after the fallback, so the setting records the language really in effect: English
  // requested but not loadable leaves 0.
  d.set.Language = i16(l);
}

void Startup::show_edit_nenu(bool show) {
  // The setting follows every call, whatever shows the menus.
  d.set.EditMenus = show ? 1 : 0;
  Controls& c = d.ctl;
  for (Control* m :
       {&c.MENU_FILE_save, &c.MENU_FILE_saveasbmp, &c.pop_menu_save, &c.pop_menu_edit_kcs,
        &c.pop_menu_edit_qipu, &c.pop_menu_del_node, &c.pop_menu_xig_node, &c.pop_menu_bjpd,
        &c.pop_menu_tcjdwsx, &c.pop_menu_bcy, &c.pop_menu_open, &c.MENU_FILE_tqdbjk,
        &c.pop_menu_000, &c.pop_menu_222, &c.pop_menu_001})
    m->visible = show;
  // The set-up entries of the placing menu are shown or hidden as well.
  for (Control& m : c.pop_menu_bfqiedit) m.visible = show;
}

bool Startup::user_took_over() const {
  // A changed record, or placing pieces, counts as the user's work whichever file is open.
  if (d.rec.Modified || d.mode.SetupActive) return true;
  // Without a start-up record any record at all is the user's.
  if (AnimatedRecord.empty()) return d.rec.NodeCount >= 1;
  // A different file name means the user opened another record.
  return d.rec.RecordFileName != AnimatedRecord;
}

void Startup::Timer_tt_Timer() {
  // Interval 0 means stopped, so a tick that arrives after the stop does nothing.
  if (Timer_tt.Interval == 0) return;
  // A record the user opened or changed meanwhile stays: the animation just stops.
  if (user_took_over()) {
    Timer_tt.Interval = 0;
    return;
  }
  GameRecord& r = d.rec;
  // Steps while nodes remain: with 20 nodes and CurrentNode 19, node 20 is shown; the next tick
  // fails this test and ends the animation.
  if (d.set.StartAnimation == 1 && r.NodeCount >= 1 && r.CurrentNode < r.NodeCount) {
    const int node = r.CurrentNode + 1;
    r.CurrentNode = i16(node);
    d.nav.show_nod(node);
    const AnimationCue cue = animation_cue(node);
    if (!cue.music.empty()) d.sound.play_mp3(cue.music);
    if (!cue.speech.empty()) d.voices.c_speak(cue.speech);
    return;
  }
  // With the animation off, the very first tick comes straight here.
  Timer_tt.Interval = 0;
  d.file.open_pcgo(d.paths.rec(kOpeningRecord));
  d.voices.test_load_tts(1);
}

// ---- closing ----

bool Startup::Form_QueryUnload() {
  // Answering Yes saves and cancels the closing; No moves on to the course question, and No to
  // both lets the program close.
  if (d.rec.Modified) {
    if (d.ui.message(kRecordChangedQuestion, MsgButtons::YesNo) == MsgAnswer::Yes) {
      d.file.MENU_FILE_save_Click();
      return true;
    }
  }
  if (d.course.modified()) {
    if (d.ui.message(kCourseChangedQuestion, MsgButtons::YesNo) == MsgAnswer::Yes) {
      d.course.menu_pop_kcs_save_Click();
      return true;
    }
  }
  return false;
}

// ---- the settings menu ----

void Startup::menu_set_xs_xs_Click() {
  d.set.ShowHints = 1;
  d.ctl.menu_set_xs_xs.checked = true;
  d.ctl.menu_set_xs_xsnot.checked = false;
  // Redraws the current node so the changed hint setting shows at once.
  d.nav.show_nod(d.rec.CurrentNode);
}

void Startup::menu_set_xs_xsnot_Click() {
  d.set.ShowHints = 0;
  d.ctl.menu_set_xs_xs.checked = false;
  d.ctl.menu_set_xs_xsnot.checked = true;
  d.nav.show_nod(d.rec.CurrentNode);
}

void Startup::menu_set_wjxgts1_Click() {
  d.set.SavePrompt = 0;
  d.ctl.menu_set_wjxgts1.checked = true;
  d.ctl.menu_set_wjxgts2.checked = false;
}

void Startup::menu_set_wjxgts2_Click() {
  d.set.SavePrompt = 1;
  d.ctl.menu_set_wjxgts1.checked = false;
  d.ctl.menu_set_wjxgts2.checked = true;
}

void Startup::menu_set_jpbz_kq_Click() {
  d.set.KeyboardSetup = 0;
  d.ctl.menu_set_jpbz_kq.checked = true;
  d.ctl.menu_set_jpbz_gb.checked = false;
}

void Startup::menu_set_jpbz_gb_Click() {
  d.set.KeyboardSetup = 1;
  d.ctl.menu_set_jpbz_kq.checked = false;
  d.ctl.menu_set_jpbz_gb.checked = true;
}

void Startup::menu_set_tts_Click() {
  d.ui.show_window("Form_load_tts");
}

void Startup::menu_set_yj_Click() {
  // The controls are filled before the window is shown, so it displays the current settings.
  d.formSet.Form_Load();
  d.ui.show_window("Form_set");
}

bool Startup::save_settings() {
  return write_settings_file(d.paths.sys(kSettingsFile), d.paths.sys(kSettingsTemplate), d.set);
}

}  // namespace pawnkin
