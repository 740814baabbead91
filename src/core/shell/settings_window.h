// The settings window Form_set ("系统设置（Pawnkin）"): the settings as
// option buttons, two combo boxes and the speech-rate slider; applying them
// and storing the settings file.
#pragma once

#include <string>

#include "shell/controls.h"
#include "shell/settings.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kSettingsWindowTitle = "系统设置（Pawnkin）";
inline constexpr const char* kSettingsSavedMessage = "ok saved  set";

// The speech-rate slider: its range and position.
struct SliderControl : Control {
  int Min = kSpeechRateMin, Max = kSpeechRateMax, Value = 0;
};

struct FormSetControls {
  Control Form_set{.text = kSettingsWindowTitle};
  bool Topmost = false;  // stays above the main window
  Control Frame_qpdx{.text = "棋盘大小"};
  Control Option_qpdx1{.text = "小盘"}, Option_qpdx2{.text = "大盘"};
  Control Label_fz{.text = "字体大小"};
  ListControl Combo_fz;
  Control Frame_show_pgn{.text = "打开PGN棋谱显示列表方式"};
  Control Option_show_pgn_1{.text = "主程序窗口"}, Option_show_pgn_2{.text = "专门窗口"};
  Control Frame_xsts{.text = "做残局时显示提示设置"};
  Control Option_xsts1{.text = "显示"}, Option_xsts2{.text = "不显示"};
  Control Frame_wjxgts{.text = "文件修改提示保存设置"};
  Control Option_wjxgts1{.text = "提示"}, Option_wjxgts2{.text = "不提示"};
  Control Frame_jpbz{.text = "键盘摆子功能"};
  Control Option_jpbzkq{.text = "开启"}, Option_jpbzgb{.text = "关闭"};
  Control Frame_yyts{.text = "语音提示功能"};
  Control Option_yytsgb{.text = "关闭"}, Option_yytskq{.text = "少量说话"},
      Option_yyts_jlds{.text = "尽量多说"};
  Control Label_tsjg{.text = "提示间隔"};
  ListControl Combo_tsjg;
  Control Label_tts_speed{.text = "英文语速"};
  SliderControl Slider_e;
  Control Text_tts_speed;
  Control Frame_edit{.text = "关闭或显示编辑菜单"};
  Control Option_edit_xsnot{.text = "关闭"}, Option_edit_xs{.text = "显示"};
  Control Frame_qddh{.text = "启动动画"};
  Control Option_qddh_g{.text = "关闭"}, Option_qddh_k{.text = "开启"};
  Control Frame_tsqb{.text = "提示棋步设置"};
  Control Option_tsqb_gb{.text = "关闭"}, Option_tsqb_jb{.text = "基本"},
      Option_tsqb_hf{.text = "合法"};
  Control Frame_jmyy{.text = "界面语言"};
  Control Option_jmyy_zw{.text = "中文"}, Option_jmyy_en{.text = "English"};
  Control Text_sm;
  Control Command_use{.text = "应用设置"}, Command_save{.text = "保存设置"};
};

// The help text of the settings window.
std::string settings_help_text();

class SettingsWindow {
 public:
  explicit SettingsWindow(Daro& d) : d(d) {}

  FormSetControls ctl;

  // Form_Load: a topmost window showing the current settings: option
  // buttons, the two combo boxes ("12".."20" and "3".."8"), the slider and
  // the help text.
  void Form_Load();
  // Command_use_Click: "应用设置": the window's choices become the settings
  // and take effect, in a fixed order (the interface language last, so that
  // the window shows everything in it at once); then the voices are prepared
  // again.
  void Command_use_Click();
  // Command_save_Click: "保存设置": apply, then store the settings file and
  // say "ok saved  set". A failed write says nothing and changes no file; the
  // settings stay applied.
  void Command_save_Click();
  // Slider_e_Change: the slider moved to `value`: its number shows in
  // Text_tts_speed.
  void Slider_e_Change(int value);

 private:
  Daro& d;
};

}  // namespace pawnkin
