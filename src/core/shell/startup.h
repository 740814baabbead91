// Start-up and closing of the main window: the start-up sequence
// (Form_Load), the menus filled at start-up, reading and applying the
// settings, the settings menu, the start-up animation (Timer_tt) and the
// questions before the program ends. The settings file is in
// settings_file.h, the settings window in settings_window.h.
#pragma once

#include <string>

#include "shell/language.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kStartupRecord = "软件启动.pcgo";  // in RecordDir
inline constexpr const char* kOpeningRecord = "布局开始.pcgo";  // in RecordDir
inline constexpr const char* kRecordChangedQuestion = "当前棋谱有修改，是否保存？";
inline constexpr const char* kCourseChangedQuestion = "当前课程树有修改，是否保存？";
constexpr int kStartTimerMs = 1500;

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

class Startup {
 public:
  explicit Startup(Daro& d) : d(d) {}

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
  // endgame hints, keyboard set-up, save prompt, the edit menus and the
  // interface language.
  void apply_settings();
  // The interface language takes effect and becomes the setting; when the
  // English translation cannot be loaded the user is told and Chinese stays.
  void apply_language(Language l);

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

}  // namespace pawnkin
