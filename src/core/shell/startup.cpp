#include "shell/startup.h"

#include <algorithm>
#include <charconv>

#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin {

// ---- the settings file ----

SettingsFileRead read_settings_file(const std::string& path, Settings& s) {
  SettingsFileRead r;
  if (file_exists(path) == 0) return r;
  r.status = SettingsFileRead::Status::Unreadable;
  TableStore store;
  if (!store.open(path) || !store.has_table(kSettingsTable)) return r;
  Cursor c = store.read(kSettingsTable);
  if (!c.ok() || !c.has_field("II") || !c.has_field("SET")) return r;
  // Values are gathered first: a file that breaks off while being read
  // changes nothing.
  Settings read = s;
  SettingsFileRead counts;
  while (c.next()) {
    const std::optional<int64_t> row = c.int64("II");
    const std::optional<int64_t> value = c.is_null("SET") ? std::nullopt : c.int64("SET");
    std::optional<i16> accepted;
    if (row && value && *row >= 1 && *row <= kSettingRows)
      accepted = accept_setting(int(*row), *value);
    if (accepted) {
      *setting_at(read, int(*row)) = *accepted;
      ++counts.rowsUsed;
    } else {
      ++counts.rowsIgnored;
    }
  }
  if (!c.ok()) return r;
  s = read;
  counts.status = SettingsFileRead::Status::Read;
  return counts;
}

std::vector<Row> settings_rows(const Settings& s) {
  std::vector<Row> rows;
  for (int i = 1; i <= kSettingRows; ++i) {
    Row row;
    row.set("II", i).set("MC", setting_label(i)).set("SET", *setting_value(s, i));
    rows.push_back(std::move(row));
  }
  return rows;
}

bool write_settings_file(const std::string& path, const std::string& templatePath,
                         const Settings& s, std::string* error) {
  SafeFileWriter w(path, templatePath);
  const bool ok = w.begin() && w.store().append_all(kSettingsTable, settings_rows(s)) && w.commit();
  if (!ok && error) *error = w.error().empty() ? w.store().last_error() : w.error();
  return ok;
}

// ---- the start-up animation ----

AnimationCue animation_cue(int node) {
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
  c.Form_main.width = std::max(0, d.ui.screen_width());
  c.Form_main.height = std::max(0, d.ui.screen_height());
  // The pop-up menus never sit in the menu bar here, so only the panels hide.
  c.Frame_bsb.visible = false;
  c.Frame_bfqz.visible = false;
  load_menu_dt();
  get_sys_set();
  if (seams.prepareVoices) seams.prepareVoices(0);
  if (seams.openCourseTree) seams.openCourseTree();
  d.file.open_pcgo(d.paths.rec(kStartupRecord));
  AnimatedRecord = d.rec.NodeCount >= 1 ? d.rec.RecordFileName : std::string();
  Timer_tt.Interval = kStartTimerMs;
  d.board.bfqz_xsqz();
}

void Startup::load_menu_dt() {
  Controls& c = d.ctl;
  const char* hints[] = {"关闭提示", "基本走步", "合法走步"};
  for (int i = 0; i < 3; ++i) c.pop_TSMOVE0[i].text = hints[i];
  const char* special[] = {"盘中重新摆子 开始", "盘中重新摆子 结束", "设置为  （被引用节点）",
                           "引用到  （被引用节点）"};
  for (int i = 0; i < 4; ++i) c.pop_menu_bcy_help_jpbz000[i].text = special[i];
  const char* maps[] = {"1 显示白的全部控制点", "2 显示黑的全部控制点", "3 显示当前棋子控制点",
                        "4 显示白王的活动空间", "5 显示黑王的活动空间", "6 显示当前选子控制点"};
  for (int i = 0; i < 6; ++i) c.pop_menu_zcxs0[i + 1].text = maps[i];
  const char* setup[] = {"摆放棋子", "摆子结束", "清空棋盘", "摆放全盘", "--------"};
  for (int i = 0; i < 5; ++i) c.pop_menu_bfqiedit[i].text = setup[i];
  if (seams.loadCommentList) seams.loadCommentList();
  d.transforms.show_qpbh_menu(-1);
}

void Startup::get_sys_set() {
  d.set = Settings{};
  read_settings_file(d.paths.sys(kSettingsFile), d.set);
  clamp_settings(d.set);
  apply_settings();
}

void Startup::apply_settings() {
  d.gate.pop_menu_edit_qipu_Click();
  if (d.set.BoardSize == 1)
    d.board.menu_set_qpdx_da_Click();
  else
    d.board.menu_set_qpdx_xiao_Click();
  if (d.set.ShowHints == 1)
    menu_set_xs_xs_Click();
  else
    menu_set_xs_xsnot_Click();
  if (d.set.KeyboardSetup == 1)
    menu_set_jpbz_gb_Click();
  else
    menu_set_jpbz_kq_Click();
  if (d.set.SavePrompt == 1)
    menu_set_wjxgts2_Click();
  else
    menu_set_wjxgts1_Click();
  show_edit_nenu(d.set.EditMenus != 0);
}

void Startup::show_edit_nenu(bool show) {
  d.set.EditMenus = show ? 1 : 0;
  Controls& c = d.ctl;
  for (Control* m :
       {&c.MENU_FILE_save, &c.MENU_FILE_saveasbmp, &c.pop_menu_save, &c.pop_menu_edit_kcs,
        &c.pop_menu_edit_qipu, &c.pop_menu_del_node, &c.pop_menu_xig_node, &c.pop_menu_bjpd,
        &c.pop_menu_tcjdwsx, &c.pop_menu_bcy, &c.pop_menu_open, &c.MENU_FILE_tqdbjk,
        &c.pop_menu_000, &c.pop_menu_222, &c.pop_menu_001})
    m->visible = show;
  for (Control& m : c.pop_menu_bfqiedit) m.visible = show;
}

bool Startup::user_took_over() const {
  if (d.rec.Modified || d.mode.SetupActive) return true;
  // Without a start-up record any record at all is the user's.
  if (AnimatedRecord.empty()) return d.rec.NodeCount >= 1;
  return d.rec.RecordFileName != AnimatedRecord;
}

void Startup::Timer_tt_Timer() {
  if (Timer_tt.Interval == 0) return;
  // A record the user opened or changed meanwhile stays: the animation just stops.
  if (user_took_over()) {
    Timer_tt.Interval = 0;
    return;
  }
  GameRecord& r = d.rec;
  if (d.set.StartAnimation == 1 && r.NodeCount >= 1 && r.CurrentNode < r.NodeCount) {
    const int node = r.CurrentNode + 1;
    r.CurrentNode = i16(node);
    d.nav.show_nod(node);
    const AnimationCue cue = animation_cue(node);
    if (!cue.music.empty()) d.sound.play_mp3(cue.music);
    if (!cue.speech.empty()) d.voices.c_speak(cue.speech);
    return;
  }
  Timer_tt.Interval = 0;
  d.file.open_pcgo(d.paths.rec(kOpeningRecord));
  if (seams.prepareVoices) seams.prepareVoices(1);
}

// ---- closing ----

bool Startup::Form_QueryUnload() {
  if (d.rec.Modified) {
    if (d.ui.message(kRecordChangedQuestion, MsgButtons::YesNo) == MsgAnswer::Yes) {
      d.file.MENU_FILE_save_Click();
      return true;
    }
  }
  if (d.gate.courseTreeModified && d.gate.courseTreeModified()) {
    if (d.ui.message(kCourseChangedQuestion, MsgButtons::YesNo) == MsgAnswer::Yes) {
      if (d.gate.saveCourseTree) d.gate.saveCourseTree();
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
  d.formSet.Form_Load();
  d.ui.show_window("Form_set");
}

bool Startup::save_settings() {
  return write_settings_file(d.paths.sys(kSettingsFile), d.paths.sys(kSettingsTemplate), d.set);
}

// ---- the settings window ----

std::string settings_help_text() {
  return "设置前请阅读课程树上相关内容\n"
         ":本软件使用方法\n"
         ":设置帮助\n"
         ":语音速度以 -2 -1为好，012可能太快了\n"
         ":语音间隔以 3-8为好";
}

namespace {

// Selects one option button of a group.
void select(std::initializer_list<Control*> group, int chosen) {
  int i = 0;
  for (Control* c : group) c->checked = i++ == chosen;
}

// The whole number a combo box shows, or nullopt for anything else.
std::optional<int> combo_number(const ListControl& combo) {
  const std::string& t = combo.text;
  std::size_t b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
  if (b == std::string::npos) return std::nullopt;
  int v = 0;
  const char* first = t.data() + b;
  const char* last = t.data() + e + 1;
  const auto [p, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || p != last) return std::nullopt;
  return v;
}

}  // namespace

void SettingsWindow::Form_Load() {
  FormSetControls& c = ctl;
  const Settings& s = d.set;
  c.Topmost = true;
  select({&c.Option_qpdx1, &c.Option_qpdx2}, s.BoardSize == 1 ? 1 : 0);
  select({&c.Option_show_pgn_1, &c.Option_show_pgn_2}, s.GameListWindow == 1 ? 1 : 0);
  select({&c.Option_xsts1, &c.Option_xsts2}, s.ShowHints == 1 ? 0 : 1);
  select({&c.Option_wjxgts1, &c.Option_wjxgts2}, s.SavePrompt == 1 ? 1 : 0);
  select({&c.Option_jpbzkq, &c.Option_jpbzgb}, s.KeyboardSetup == 1 ? 1 : 0);
  select({&c.Option_yytsgb, &c.Option_yytskq, &c.Option_yyts_jlds},
         s.Speech >= 0 && s.Speech <= 2 ? s.Speech : 0);
  select({&c.Option_edit_xsnot, &c.Option_edit_xs}, s.EditMenus != 0 ? 1 : 0);
  select({&c.Option_qddh_g, &c.Option_qddh_k}, s.StartAnimation == 1 ? 1 : 0);
  select({&c.Option_tsqb_gb, &c.Option_tsqb_jb, &c.Option_tsqb_hf}, s.MoveHints <= 0   ? 0
                                                                    : s.MoveHints == 1 ? 1
                                                                                       : 2);

  c.Combo_fz.list = {"12", "14", "16", "18", "20"};
  // 0 is the text pane's own size: the box then shows nothing chosen.
  c.Combo_fz.text = s.FontSize > 0 ? std::to_string(s.FontSize) : std::string();
  c.Combo_fz.listIndex = -1;
  for (std::size_t i = 0; i < c.Combo_fz.list.size(); ++i)
    if (c.Combo_fz.list[i] == c.Combo_fz.text) c.Combo_fz.listIndex = int(i);

  c.Combo_tsjg.list.clear();
  for (int v = kRemarkIntervalMin; v <= kRemarkIntervalMax; ++v)
    c.Combo_tsjg.list.push_back(std::to_string(v));
  c.Combo_tsjg.text = std::to_string(s.RemarkInterval);
  c.Combo_tsjg.listIndex = -1;
  for (std::size_t i = 0; i < c.Combo_tsjg.list.size(); ++i)
    if (c.Combo_tsjg.list[i] == c.Combo_tsjg.text) c.Combo_tsjg.listIndex = int(i);

  c.Slider_e.Min = kSpeechRateMin;
  c.Slider_e.Max = kSpeechRateMax;
  Slider_e_Change(s.SpeechRate);
  c.Text_sm.text = settings_help_text();
}

void SettingsWindow::Slider_e_Change(int value) {
  ctl.Slider_e.Value = std::clamp(value, ctl.Slider_e.Min, ctl.Slider_e.Max);
  ctl.Text_tts_speed.text = std::to_string(ctl.Slider_e.Value);
}

void SettingsWindow::Command_use_Click() {
  const FormSetControls& c = ctl;
  Settings& s = d.set;
  Startup& st = d.startup;
  if (c.Option_qpdx1.checked) {
    s.BoardSize = 0;
    d.board.menu_set_qpdx_xiao_Click();
  } else {
    s.BoardSize = 1;
    d.board.menu_set_qpdx_da_Click();
  }
  if (c.Option_xsts1.checked)
    st.menu_set_xs_xs_Click();
  else
    st.menu_set_xs_xsnot_Click();
  s.GameListWindow = c.Option_show_pgn_1.checked ? 0 : 1;
  st.show_edit_nenu(!c.Option_edit_xsnot.checked);
  if (c.Option_jpbzkq.checked)
    st.menu_set_jpbz_kq_Click();
  else
    st.menu_set_jpbz_gb_Click();
  if (c.Option_wjxgts1.checked)
    st.menu_set_wjxgts1_Click();
  else
    st.menu_set_wjxgts2_Click();
  s.Speech = c.Option_yytskq.checked ? 1 : c.Option_yyts_jlds.checked ? 2 : 0;
  s.StartAnimation = c.Option_qddh_g.checked ? 0 : 1;
  // Only the offered numbers are expected in the two boxes; anything else
  // leaves its setting as it was.
  if (c.Combo_fz.text.empty()) {
    s.FontSize = 0;
  } else if (const auto v = combo_number(c.Combo_fz)) {
    if (const auto a = accept_setting(11, *v)) s.FontSize = *a;
  }
  s.MoveHints = c.Option_tsqb_gb.checked ? 0 : 1;
  if (const auto v = combo_number(c.Combo_tsjg)) s.RemarkInterval = *accept_setting(9, *v);
  s.SpeechRate = *accept_setting(10, c.Slider_e.Value);
  if (st.seams.prepareVoices) st.seams.prepareVoices(0);
}

void SettingsWindow::Command_save_Click() {
  Command_use_Click();
  if (d.startup.save_settings())
    d.ui.message(kSettingsSavedMessage, MsgButtons::Ok);
  else  // the old file is still there; the settings stay in use unsaved
    d.ui.message("设置保存失败！\r\n" + d.paths.sys(kSettingsFile), MsgButtons::Ok);
}

}  // namespace pawnkin
