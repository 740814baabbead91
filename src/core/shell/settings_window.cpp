/*
 * Copies the current settings into the settings window's controls (`Form_Load`) and turns the
 * window's choices back into settings that take effect (`Command_use_Click`). Saving applies first
 * and then writes the settings file. The controls are not kept in step with the settings, so
 * `Form_Load` has to run each time before the window is shown. The helpers check one option button
 * of a group and read a combo box's number.
 */
#include "shell/settings_window.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "shell/daro.h"
#include "shell/language.h"
#include "shell/settings_file.h"

namespace pawnkin {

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
  // Exactly one button ends up checked when `chosen` is a valid index; an index outside the group
  // leaves them all unchecked.
  for (Control* c : group) c->checked = i++ == chosen;
}

// The whole number a combo box shows, or nullopt for anything else.
std::optional<int> combo_number(const ListControl& combo) {
  const std::string& t = combo.text;
  // Only spaces are trimmed; `b` is npos for empty or all-space text.
  std::size_t b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
  if (b == std::string::npos) return std::nullopt;
  int v = 0;
  const char* first = t.data() + b;
  const char* last = t.data() + e + 1;
  const auto [p, ec] = std::from_chars(first, last, v);
  // The whole trimmed text must be the number: "12pt" is refused, "-3" parses, and a number too
  // large for int fails in from_chars.
  if (ec != std::errc() || p != last) return std::nullopt;
  return v;
}

}  // namespace

void SettingsWindow::Form_Load() {
  FormSetControls& c = ctl;
  const Settings& s = d.set;
  c.Topmost = true;
  // The first button of a pair stands for 0 and the second for 1. ShowHints is the reverse: its
  // first button is shown when the value is 1.
  select({&c.Option_qpdx1, &c.Option_qpdx2}, s.BoardSize == 1 ? 1 : 0);
  select({&c.Option_show_pgn_1, &c.Option_show_pgn_2}, s.GameListWindow == 1 ? 1 : 0);
  select({&c.Option_xsts1, &c.Option_xsts2}, s.ShowHints == 1 ? 0 : 1);
  select({&c.Option_wjxgts1, &c.Option_wjxgts2}, s.SavePrompt == 1 ? 1 : 0);
  select({&c.Option_jpbzkq, &c.Option_jpbzgb}, s.KeyboardSetup == 1 ? 1 : 0);
  // A stored speech value outside 0..2 shows the first button.
  select({&c.Option_yytsgb, &c.Option_yytskq, &c.Option_yyts_jlds},
         s.Speech >= 0 && s.Speech <= 2 ? s.Speech : 0);
  select({&c.Option_edit_xsnot, &c.Option_edit_xs}, s.EditMenus != 0 ? 1 : 0);
  select({&c.Option_qddh_g, &c.Option_qddh_k}, s.StartAnimation == 1 ? 1 : 0);
  select({&c.Option_jmyy_zw, &c.Option_jmyy_en}, s.Language == 1 ? 1 : 0);
  // Three buttons for MoveHints: values up to 0 check the first, 1 the second, and anything above
  // 1 the third.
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
  // The interval list is built from the range constants, giving "3" to "8".
  for (int v = kRemarkIntervalMin; v <= kRemarkIntervalMax; ++v)
    c.Combo_tsjg.list.push_back(std::to_string(v));
  c.Combo_tsjg.text = std::to_string(s.RemarkInterval);
  c.Combo_tsjg.listIndex = -1;
  for (std::size_t i = 0; i < c.Combo_tsjg.list.size(); ++i)
    if (c.Combo_tsjg.list[i] == c.Combo_tsjg.text) c.Combo_tsjg.listIndex = int(i);

  c.Slider_e.Min = kSpeechRateMin;
  c.Slider_e.Max = kSpeechRateMax;
  // Goes through `Slider_e_Change`, so the stored rate is clamped to the slider and its number
  // label is filled.
  Slider_e_Change(s.SpeechRate);
  c.Text_sm.text = settings_help_text();
}

void SettingsWindow::Slider_e_Change(int value) {
  // Out-of-range positions snap to the ends: -7 becomes -4, 5 becomes 2.
  ctl.Slider_e.Value = std::clamp(value, ctl.Slider_e.Min, ctl.Slider_e.Max);
  ctl.Text_tts_speed.text = std::to_string(ctl.Slider_e.Value);
}

void SettingsWindow::Command_use_Click() {
  const FormSetControls& c = ctl;
  Settings& s = d.set;
  Startup& st = d.startup;
  // Board size sets the field and also calls the board's own menu action, so the board is resized
  // at once.
  if (c.Option_qpdx1.checked) {
    s.BoardSize = 0;
    d.board.menu_set_qpdx_xiao_Click();
  } else {
    s.BoardSize = 1;
    d.board.menu_set_qpdx_da_Click();
  }
  // These settings go through the `Startup` menu handlers, which set the field and move the menu
  // check marks together.
  if (c.Option_xsts1.checked)
    st.menu_set_xs_xs_Click();
  else
    st.menu_set_xs_xsnot_Click();
  s.GameListWindow = c.Option_show_pgn_1.checked ? 0 : 1;
  // `show_edit_nenu` also writes `EditMenus`.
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
    // Empty text stands for the text pane's own size (0).
    s.FontSize = 0;
  } else if (const auto v = combo_number(c.Combo_fz)) {
    // A number `accept_setting` refuses leaves the font size unchanged, for example "100". "30" is
    // accepted although it is not in the list.
    if (const auto a = accept_setting(11, *v)) s.FontSize = *a;
  }
  s.MoveHints = c.Option_tsqb_gb.checked ? 0 : 1;
  // Row 9 is clamped and never refused, so the dereference holds: "20" becomes 8. Text that is not
  // a number keeps the old interval.
  if (const auto v = combo_number(c.Combo_tsjg)) s.RemarkInterval = *accept_setting(9, *v);
  // Row 10 is clamped too, so it always has a value.
  s.SpeechRate = *accept_setting(10, c.Slider_e.Value);
  // `apply_language` may fall back to Chinese and writes `d.set.Language` itself.
  d.startup.apply_language(c.Option_jmyy_en.checked ? Language::English : Language::Chinese);
  // The voices are prepared again after every setting has changed.
  d.voices.test_load_tts(0);
}

void SettingsWindow::Command_save_Click() {
  // Applying first makes the stored file match the settings now in force.
  Command_use_Click();
  // On failure the message names the settings file's path.
  if (d.startup.save_settings())
    d.ui.message(kSettingsSavedMessage, MsgButtons::Ok);
  else  // the old file is still there; the settings stay in use unsaved
    d.ui.message("设置保存失败！\r\n" + d.paths.sys(kSettingsFile), MsgButtons::Ok);
}

}  // namespace pawnkin
