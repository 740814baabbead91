// Start-up, settings and closing of the main window: the start-up sequence
// (Form_Load), the menus filled at start-up, reading, applying and storing the
// twelve settings, the settings menu, the start-up animation (Timer_tt), the
// questions before the program ends, and the settings window Form_set
// ("系统设置（Pawnkin）").
//
// Settings file "\系统数据\Sysset.pset": table "QP" with "II" (row 1..12),
// "MC" (a label, not read) and "SET" (the value). It is read by row number;
// rows may come in any order, a missing row keeps its default, a row outside
// 1..12 or a value that is not a whole number is ignored, and what a value
// may be is decided per row by accept_setting (settings.h). A missing,
// damaged or foreign settings file leaves every setting at its default
// without a message; the next "保存设置" writes a good one. The file is
// written whole through a temporary copy of the template "SETK.pset" that
// replaces it only when complete.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/settings.h"
#include "shell/table_store.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kSettingsFile = "Sysset.pset";    // in SystemDataDir
inline constexpr const char* kSettingsTemplate = "SETK.pset";  // in SystemDataDir
inline constexpr const char* kSettingsTable = "QP";
inline constexpr const char* kStartupRecord = "软件启动.pcgo";  // in RecordDir
inline constexpr const char* kOpeningRecord = "布局开始.pcgo";  // in RecordDir
inline constexpr const char* kSettingsSavedMessage = "ok saved  set";
inline constexpr const char* kRecordChangedQuestion = "当前棋谱有修改，是否保存？";
inline constexpr const char* kCourseChangedQuestion = "当前课程树有修改，是否保存？";
inline constexpr const char* kSettingsWindowTitle = "系统设置（Pawnkin）";
constexpr int kStartTimerMs = 1500;

// ---- the settings file, as plain functions ----

struct SettingsFileRead {
  enum class Status { Missing, Unreadable, Read };
  Status status = Status::Missing;
  int rowsUsed = 0;     // rows whose value was taken (clamped or not)
  int rowsIgnored = 0;  // rows outside 1..12, or values refused
};

// Reads the settings file into `s` (which keeps its values where the file
// says nothing usable). Never fails loudly: a missing or unreadable file
// leaves `s` as it was.
SettingsFileRead read_settings_file(const std::string& path, Settings& s);

// The twelve rows in order 1..12 ("II", "MC", "SET").
std::vector<Row> settings_rows(const Settings& s);

// Writes the twelve rows to `path` through a copy of `templatePath`; the old
// file stays as it was on any failure (then `error` says why).
bool write_settings_file(const std::string& path, const std::string& templatePath,
                         const Settings& s, std::string* error = nullptr);

// ---- the start-up animation ----

// What the animation plays on reaching a node: music from SystemDataDir and a
// Chinese sentence to speak (either may be empty).
struct AnimationCue {
  std::string music;
  std::string speech;
};
// 2 "che.mp3" (the rook), 4 "xiang.mp3" (the bishop), 6 "ma.mp3", 9 and 11
// "ma2.mp3" (knights), 13 "皇后娘娘驾到" (the queen), 18 "本王决定亲自出征"
// (the king); nothing at any other node.
AnimationCue animation_cue(int node);

// A timer of the main window: it ticks every Interval milliseconds while
// Interval is not 0. The program runs the real timer; tests tick by hand.
struct TimerState {
  int Interval = 0;
};

// What start-up and closing call in parts of the program that are still to
// come. While one is unset the default in brackets holds.
struct StartupSeams {
  // test_load_tts: prepare the voices; with announce 1 greet the user. [nothing]
  std::function<void(int announce)> prepareVoices;
  // OPEN_SGF_TP and sgf_PALY_root: open and show the system course tree. [nothing]
  std::function<void()> openCourseTree;
  // load_pllist: read the comment list and fill its menu. [nothing]
  std::function<void()> loadCommentList;
};

class Startup {
 public:
  explicit Startup(Daro& d) : d(d) {}

  StartupSeams seams;
  TimerState Timer_tt;  // the start-up animation, 1500 ms while it runs
  // The record file the animation plays ("" when the start-up record could
  // not be opened). Once the user opens another record, changes it or starts
  // placing pieces, the animation stops without opening the opening record,
  // so nothing the user did is thrown away.
  std::string AnimatedRecord;

  // Form_Load: the start-up sequence of the main window, in this order:
  // full screen, promotion and set-up panels hidden, load_menu_dt,
  // get_sys_set, voices, course tree, the start-up record "软件启动.pcgo",
  // Timer_tt started (1500 ms), the set-up panel's pictures.
  void Form_Load();

  // load_menu_dt: the captions of the menus built at start-up (hint levels,
  // the special editing entries, control maps, set-up), the comment list and
  // the board-transform menu.
  void load_menu_dt();

  // get_sys_set: defaults, then the settings file, clamped, then applied
  // (apply_settings).
  void get_sys_set();
  // Applies the settings to the window: the record-editing state, board size,
  // endgame hints, keyboard set-up, save prompt and the edit menus.
  void apply_settings();

  // show_edit_nenu: show or hide the editing menus; the edit-menus setting
  // follows.
  void show_edit_nenu(bool show);

  // Timer_tt_Timer: one tick of the start-up animation: with the animation on
  // show the next node and play its cue; at the end (or with it off, or
  // without a record) stop the timer, open "布局开始.pcgo" and greet.
  void Timer_tt_Timer();

  // Form_QueryUnload: the questions before the program ends: a modified
  // record, then a modified course tree; "Yes" saves it and keeps the program
  // running. Returns true when the closing is cancelled.
  bool Form_QueryUnload();
  // Form_Unload: asks the same questions again (closing without them asked).
  bool Form_Unload() { return Form_QueryUnload(); }

  // The settings menu (each sets its setting and moves the check mark
  // between the two entries of its pair; none stores the file).
  // menu_set_xs_xs_Click / menu_set_xs_xsnot_Click: "显示" / "不显示" endgame
  // hints; the current node is shown again.
  void menu_set_xs_xs_Click();
  void menu_set_xs_xsnot_Click();
  // menu_set_wjxgts1_Click / menu_set_wjxgts2_Click: "提示" / "不提示" before
  // a modified record is discarded.
  void menu_set_wjxgts1_Click();
  void menu_set_wjxgts2_Click();
  // menu_set_jpbz_kq_Click / menu_set_jpbz_gb_Click: keyboard set-up "开启" /
  // "关闭".
  void menu_set_jpbz_kq_Click();
  void menu_set_jpbz_gb_Click();
  // menu_set_tts_Click: "安装语音引擎": the speech-engine window.
  void menu_set_tts_Click();
  // menu_set_yj_Click: "永久设置": the settings window.
  void menu_set_yj_Click();

  // Stores the settings now in force; true when the file was written.
  bool save_settings();

 private:
  bool user_took_over() const;
  Daro& d;
};

// ---- the settings window Form_set ----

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
  // and take effect, in a fixed order; then the voices are prepared again.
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
