// Start-up, settings and closing: reading the settings file (defaults,
// clamping, values that are ignored, damaged files), storing it safely, the
// start-up sequence and its animation ticked by hand, the questions before the
// program ends, the settings window, and the two start-up records the build
// generates.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fake_ui.h"
#include "record/record_file.h"
#include "rules/game_end.h"
#include "shell/daro.h"
#include "shell/settings_file.h"
#include "shell/settings_window.h"
#include "shell/startup.h"
#include "shell/table_store.h"

namespace pawnkin {
namespace {

// Build-tree folder holding the generated templates and start-up records; the fixture copies from
// it and the record tests read it directly.
const std::string kBuild = PAWNKIN_BINARY_DIR;

// Whole file as bytes, or an empty array when it cannot be opened, so a missing file differs from
// any saved contents.
QByteArray slurp(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A settings row as a test writes it: the value may be an integer, a text or
// missing (NULL).
struct SetRow {
  // Row number, stored in the II column.
  int row;
  std::optional<std::string> value;  // nullopt: NULL
};
// Shorthand for an integer row: v(9, 12) carries the text "12", which write_settings turns back
// into the integer 12.
SetRow v(int row, int value) {
  return {row, std::to_string(value)};
}

// A fresh program folder with the generated templates and start-up records.
class StartupTest : public ::testing::Test {
 protected:
  // Copies the settings template, the KQP and PLLIST files and both start-up records into the
  // sys() and rec() folders of a fresh temporary program folder, and switches sound off for every
  // test.
  StartupTest() {
    const QString sys = tmp.path() + "/系统数据", rec = tmp.path() + "/内部棋谱";
    QDir().mkpath(sys);
    QDir().mkpath(rec);
    for (const char* name : {"SETK.pset", "KQP.ppgo", "PLLIST.ppLST"})
      QFile::copy(QString::fromStdString(kBuild + "/系统数据/") + name, sys + "/" + name);
    for (const char* name : {"软件启动.pcgo", "布局开始.pcgo"})
      QFile::copy(QString::fromStdString(kBuild + "/内部棋谱/") + name, rec + "/" + name);
    d.sound.enabled = false;
  }
  // The interface language is global; restoring Chinese keeps a test that switches to English from
  // leaking into the next one.
  ~StartupTest() override { set_interface_language(Language::Chinese); }

  std::string settings_path() const { return d.paths.sys(kSettingsFile); }

  // Writes a settings file with exactly these rows (integers go in as
  // integers, anything else as text).
  void write_settings(const std::vector<SetRow>& rows) {
    // Removing the file first makes its rows exactly the given ones instead of adding them to an
    // older file.
    QFile::remove(QString::fromStdString(settings_path()));
    TableStore s;
    ASSERT_TRUE(s.create_empty(settings_path())) << s.last_error();
    ASSERT_TRUE(s.create_table(
        "QP", {{"II", FieldKind::Integer}, {"MC", FieldKind::Text}, {"SET", FieldKind::Integer}}));
    for (const SetRow& r : rows) {
      Row row;
      // MC is always "stmns" here, while saved files use other names for rows 1, 2, 3 and 13; the
      // read tests still pass, so reading goes by II alone.
      row.set("II", r.row).set("MC", "stmns");
      // A nullopt value leaves SET unset, giving a NULL cell.
      if (r.value) {
        char* end = nullptr;
        // Only a string that parses wholly as a number is stored as an integer: "0" becomes
        // integer 0, while "fast" stays text because strtol stops at its first letter.
        const long n = std::strtol(r.value->c_str(), &end, 10);
        if (!r.value->empty() && *end == 0)
          row.set("SET", n);
        else
          row.set("SET", *r.value);
      }
      ASSERT_TRUE(s.append("QP", row));
    }
  }

  // The rows of the settings file as (II, MC, SET).
  std::vector<std::tuple<int, std::string, int>> stored_rows() {
    // -99 marks a cell that is not an integer, so a NULL or text SET shows up as a mismatch rather
    // than as zero.
    std::vector<std::tuple<int, std::string, int>> out;
    TableStore s;
    // A file that will not open yields no rows, which is how later tests check that nothing was
    // stored.
    if (!s.open(settings_path())) return out;
    for (Cursor c = s.read("QP"); c.next();)
      out.emplace_back(int(c.int64("II").value_or(-99)), c.text("MC"),
                       int(c.int64("SET").value_or(-99)));
    return out;
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d{ui, Paths::under(tmp.path().toStdString())};
};

// ---- reading the settings file ----

struct ReadCase {
  const char* name;
  std::vector<SetRow> rows;
  std::function<void(Settings&)> expect;  // changes from the defaults
};

TEST_F(StartupTest, SettingsAreReadByRowNumberClampedOrIgnored) {
  // The first case, rows 13 down to 1, shows that Settings takes its fields in row order: row 1 is
  // the first brace value, row 13 the last. Clamping keeps RemarkInterval (row 9) in 3..8 and
  // SpeechRate (row 10) in -4..2, so 12 becomes 8 and -9 becomes -4, while MoveHints (row 12) is
  // capped at 2.
  const ReadCase cases[] = {
      {"every row in reverse order",
       {v(13, 1), v(12, 1), v(11, 16), v(10, 0), v(9, 5), v(8, 1), v(7, 1), v(6, 1), v(5, 2),
        v(4, 1), v(3, 1), v(2, 0), v(1, 1)},
       [](Settings& s) { s = {1, 0, 1, 1, 2, 1, 1, 1, 5, 0, 16, 1, 1}; }},
      {"remark interval and speech rate above their ranges",
       {v(9, 12), v(10, -9)},
       [](Settings& s) { s.RemarkInterval = 8, s.SpeechRate = -4; }},
      {"and below them",
       {v(9, 1), v(10, 7)},
       [](Settings& s) { s.RemarkInterval = 3, s.SpeechRate = 2; }},
      {"move hints above 2 mean on", {v(12, 7)}, [](Settings& s) { s.MoveHints = 2; }},
      {"values a switch does not offer are ignored",
       {v(1, 5), v(2, -1), v(5, 3), v(7, 2), v(8, 40000), v(11, 200), v(13, 2)},
       [](Settings&) {}},
      {"rows outside 1..13 are ignored",
       {v(0, 1), v(14, 1), v(-1, 1), v(5, 1)},
       [](Settings& s) { s.Speech = 1; }},
      {"a later row wins", {v(5, 1), v(5, 2)}, [](Settings& s) { s.Speech = 2; }},
      {"empty and text values are ignored",
       {{9, std::nullopt}, {10, "fast"}, {2, "0"}},
       [](Settings& s) { s.ShowHints = 0; }},
  };
  // One fixture serves every case, so each case depends on get_sys_set first resetting every field
  // to its default; otherwise an earlier case would leak into the next.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    write_settings(c.rows);
    d.startup.get_sys_set();
    Settings want;
    c.expect(want);
    EXPECT_EQ(d.set, want);
    // Row 13 also sets the global interface language: 1 gives English, any other value Chinese.
    EXPECT_EQ(interface_language(), want.Language == 1 ? Language::English : Language::Chinese);
  }
}

TEST_F(StartupTest, WithoutAUsableSettingsFileEverySettingKeepsItsDefault) {
  // Run once for each kind of unusable file; none of them may show a message.
  const auto check_defaults = [&] {
    d.set.Speech = 2;  // whatever was there before is replaced by the defaults
    d.set.RemarkInterval = 7;
    d.startup.get_sys_set();
    EXPECT_EQ(d.set.BoardSize, 0);
    EXPECT_EQ(d.set.ShowHints, 1);
    EXPECT_EQ(d.set.GameListWindow, 0);
    EXPECT_EQ(d.set.Speech, 0);
    EXPECT_EQ(d.set.SpeechRate, -1);
    EXPECT_EQ(d.set.RemarkInterval, 3);
    EXPECT_EQ(d.set, Settings{});
    EXPECT_TRUE(ui.messages.empty());
  };
  {
    SCOPED_TRACE("no file");
    check_defaults();
  }
  {
    SCOPED_TRACE("not a database");
    QFile f(QString::fromStdString(settings_path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a settings file at all, just words");
    f.close();
    check_defaults();
    Settings s;
    // A file that is not a table store is reported as Unreadable by read_settings_file, while
    // get_sys_set quietly keeps the defaults.
    EXPECT_EQ(read_settings_file(settings_path(), s).status, SettingsFileRead::Status::Unreadable);
  }
  {
    SCOPED_TRACE("one of ours without the table");
    QFile::remove(QString::fromStdString(settings_path()));
    TableStore s;
    ASSERT_TRUE(s.create_empty(settings_path()));
    // A valid store with a table named TP instead of QP, so the settings table itself is missing.
    ASSERT_TRUE(s.create_table("TP", fields_ii_int({"II", "SET"})));
    s.close();
    check_defaults();
  }
}

// ---- applying and storing ----

TEST_F(StartupTest, ReadSettingsTakeEffectOnTheWindow) {
  // Rows 1, 2, 4, 6 and 8 get non-default values; row 1 = 1 shows the only warning, and row 8 = 1
  // makes the editing entries visible.
  write_settings({v(1, 1), v(2, 0), v(4, 1), v(6, 1), v(8, 1)});
  d.startup.get_sys_set();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"大盘和全屏某些功能将不正常！"});
  const Controls& c = d.ctl;
  EXPECT_TRUE(c.menu_set_qpdx_da.checked);
  EXPECT_TRUE(c.menu_set_xs_xsnot.checked && !c.menu_set_xs_xs.checked);
  EXPECT_TRUE(c.menu_set_jpbz_gb.checked && !c.menu_set_jpbz_kq.checked);
  EXPECT_TRUE(c.menu_set_wjxgts2.checked && !c.menu_set_wjxgts1.checked);
  EXPECT_TRUE(c.MENU_FILE_save.visible && c.pop_menu_del_node.visible &&
              c.pop_menu_bfqiedit[4].visible);

  // An empty settings file brings back the defaults, and the check marks and menus must follow
  // them back instead of keeping the previous state.
  write_settings({});
  ui.clear();
  d.startup.get_sys_set();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(c.menu_set_qpdx_xiao.checked);
  EXPECT_TRUE(c.menu_set_xs_xs.checked && c.menu_set_jpbz_kq.checked && c.menu_set_wjxgts1.checked);
  // With EditMenus at 0, each of these editing entries is hidden.
  for (const Control* m :
       {&c.MENU_FILE_save, &c.MENU_FILE_saveasbmp, &c.pop_menu_save, &c.pop_menu_edit_kcs,
        &c.pop_menu_edit_qipu, &c.pop_menu_del_node, &c.pop_menu_xig_node, &c.pop_menu_bjpd,
        &c.pop_menu_tcjdwsx, &c.pop_menu_bcy, &c.pop_menu_open, &c.MENU_FILE_tqdbjk,
        &c.pop_menu_bfqiedit[0]})
    EXPECT_FALSE(m->visible) << m->text;
  EXPECT_EQ(d.set.EditMenus, 0);
}

TEST_F(StartupTest, SavedSettingsAreThirteenRowsAndReadBackTheSame) {
  // Values for rows 1 to 13 in order; 6, -3 and 18 lie inside the clamped ranges, so they must
  // read back unchanged.
  d.set = {1, 0, 1, 1, 2, 1, 1, 1, 6, -3, 18, 1, 1};
  const Settings chosen = d.set;
  ASSERT_TRUE(d.startup.save_settings());
  ASSERT_TRUE(d.startup.save_settings());  // recreated from the template: still thirteen rows
  // Each row keeps its own MC name; rows 4 to 12 share one name, so only II tells them apart.
  const std::vector<std::tuple<int, std::string, int>> want = {
      {1, "bbig", 1},    {2, "sda", 0},    {3, "spgn", 1},  {4, "stmns", 1}, {5, "stmns", 2},
      {6, "stmns", 1},   {7, "stmns", 1},  {8, "stmns", 1}, {9, "stmns", 6}, {10, "stmns", -3},
      {11, "stmns", 18}, {12, "stmns", 1}, {13, "lang", 1}};
  EXPECT_EQ(stored_rows(), want);
  // Resetting before reading proves the values come from the file, not from what was left in
  // memory.
  d.set = Settings{};
  ui.clear();
  d.startup.get_sys_set();
  EXPECT_EQ(d.set, chosen);
}

TEST_F(StartupTest, AFailedSettingsSaveKeepsTheOldFileAndTheAppliedSettings) {
  write_settings({v(5, 1)});
  const QByteArray before = slurp(settings_path());
  // Form_Load fills the window from the current settings; the two option changes select Speech
  // value 2, the one Option_yyts_jlds shows in the window test.
  d.formSet.Form_Load();
  d.formSet.ctl.Option_yytsgb.checked = false;
  d.formSet.ctl.Option_yyts_jlds.checked = true;

  {
    // While this guard lives every rename fails, so the safe write cannot replace the settings
    // file.
    const RenameForTests failing([](const std::string&, const std::string&) { return false; });
    d.formSet.Command_save_Click();
  }
  EXPECT_EQ(slurp(settings_path()), before);
  // The chosen setting is applied even though storing it failed.
  EXPECT_EQ(d.set.Speech, 2);
  // The failure message is followed by a CRLF and the settings path.
  const std::string failed = "设置保存失败！\r\n" + d.paths.sys(kSettingsFile);
  EXPECT_EQ(ui.last(), failed);
  // QDir::Hidden is passed so temporary names beginning with a dot are listed as well.
  EXPECT_TRUE(QDir(tmp.path() + "/系统数据")
                  .entryList({"*.tmp"}, QDir::Files | QDir::Hidden)
                  .isEmpty());  // no temporary file left

  ui.clear();
  // Without the template the save cannot rebuild the file, and it must fail the same way, with the
  // old file kept.
  QFile::remove(QString::fromStdString(d.paths.sys(kSettingsTemplate)));
  d.formSet.Command_save_Click();
  EXPECT_EQ(slurp(settings_path()), before);
  EXPECT_EQ(ui.last(), failed);
}

// ---- the settings window ----

TEST_F(StartupTest, TheSettingsWindowShowsAndAppliesTheSettings) {
  // Twelve values, so Language keeps its default 0; row 9 = 5, row 10 = -2, row 11 = 16 and row 12
  // = 2 appear below as the combo texts, the slider and the third MoveHints option.
  d.set = {0, 1, 1, 0, 2, 1, 1, 0, 5, -2, 16, 2};
  d.formSet.Form_Load();
  FormSetControls& c = d.formSet.ctl;
  EXPECT_TRUE(c.Topmost);
  EXPECT_TRUE(c.Option_qpdx1.checked && !c.Option_qpdx2.checked);
  EXPECT_TRUE(c.Option_show_pgn_2.checked && !c.Option_show_pgn_1.checked);
  EXPECT_TRUE(c.Option_xsts1.checked && c.Option_wjxgts1.checked && c.Option_jpbzgb.checked);
  EXPECT_TRUE(c.Option_yyts_jlds.checked && !c.Option_yytsgb.checked && !c.Option_yytskq.checked);
  EXPECT_TRUE(c.Option_edit_xsnot.checked && c.Option_qddh_k.checked && c.Option_tsqb_hf.checked);
  // Font sizes 12 to 20 in steps of 2; remark intervals 3 to 8, the same range row 9 is clamped
  // to.
  EXPECT_EQ(c.Combo_fz.list, (std::vector<std::string>{"12", "14", "16", "18", "20"}));
  EXPECT_EQ(c.Combo_fz.text, "16");
  EXPECT_EQ(c.Combo_tsjg.list, (std::vector<std::string>{"3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(c.Combo_tsjg.text, "5");
  EXPECT_EQ(c.Slider_e.Value, -2);
  EXPECT_EQ(c.Text_tts_speed.text, "-2");
  EXPECT_EQ(c.Text_sm.text,
            "设置前请阅读课程树上相关内容\n:本软件使用方法\n:设置帮助\n:语音速度以 -2 "
            "-1为好，012可能太快了\n"
            ":语音间隔以 3-8为好");

  // The user changes every group.
  const auto pick = [](std::initializer_list<Control*> group, Control* chosen) {
    // Marks exactly one option of a group, as a radio group would.
    for (Control* o : group) o->checked = o == chosen;
  };
  pick({&c.Option_qpdx1, &c.Option_qpdx2}, &c.Option_qpdx2);
  pick({&c.Option_show_pgn_1, &c.Option_show_pgn_2}, &c.Option_show_pgn_1);
  pick({&c.Option_xsts1, &c.Option_xsts2}, &c.Option_xsts2);
  pick({&c.Option_wjxgts1, &c.Option_wjxgts2}, &c.Option_wjxgts2);
  pick({&c.Option_jpbzkq, &c.Option_jpbzgb}, &c.Option_jpbzkq);
  pick({&c.Option_yytsgb, &c.Option_yytskq, &c.Option_yyts_jlds}, &c.Option_yytskq);
  pick({&c.Option_edit_xsnot, &c.Option_edit_xs}, &c.Option_edit_xs);
  pick({&c.Option_qddh_g, &c.Option_qddh_k}, &c.Option_qddh_g);
  pick({&c.Option_tsqb_gb, &c.Option_tsqb_jb, &c.Option_tsqb_hf}, &c.Option_tsqb_jb);
  c.Combo_fz.text = "20";
  c.Combo_tsjg.text = "8";
  // Slider_e_Change copies the value into the speed text box; 1 lies inside -4..2.
  d.formSet.Slider_e_Change(1);
  EXPECT_EQ(c.Text_tts_speed.text, "1");
  // Counts voice lookups made by Command_use.
  int voicesPrepared = 0;
  d.voices.engineEnabled = false;
  // Called once per speech language; checking SpeechRate here proves Command_use stores the
  // settings before it prepares the voices.
  d.voices.voiceAvailable = [&](SpeechLang) {
    ++voicesPrepared;
    EXPECT_EQ(d.set.SpeechRate, c.Slider_e.Value);  // the speech settings are in place first
    return true;
  };
  d.formSet.Command_use_Click();
  // Each group maps to its row: Option_tsqb_jb gives MoveHints 1, Combo_fz "20" gives FontSize 20,
  // Combo_tsjg "8" gives RemarkInterval 8, and Language stays 0.
  EXPECT_EQ(d.set, (Settings{1, 0, 0, 1, 1, 0, 0, 1, 8, 1, 20, 1}));
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"大盘和全屏某些功能将不正常！"});
  EXPECT_TRUE(d.ctl.menu_set_qpdx_da.checked && d.ctl.menu_set_xs_xsnot.checked &&
              d.ctl.menu_set_wjxgts2.checked);
  EXPECT_TRUE(d.ctl.MENU_FILE_save.visible);
  EXPECT_EQ(voicesPrepared, 2);          // each voice asked for once
  EXPECT_TRUE(d.voices.spoken.empty());  // and no greeting
  // No settings file was written in this test, so an empty result means applying wrote none.
  EXPECT_TRUE(stored_rows().empty());    // applying stores nothing

  // Text that is not an offered number leaves its setting; an empty font box
  // means the pane's own size. Saving says so.
  c.Combo_tsjg.text = "many";
  c.Combo_fz.text = "";
  // 9 lies above -4..2 and is clamped to 2.
  d.formSet.Slider_e_Change(9);
  EXPECT_EQ(c.Slider_e.Value, 2);
  ui.clear();
  d.formSet.Command_save_Click();
  EXPECT_EQ(d.set.RemarkInterval, 8);
  EXPECT_EQ(d.set.FontSize, 0);
  // Saving reports success with this text and writes all thirteen rows.
  EXPECT_EQ(ui.last(), "ok saved  set");
  EXPECT_EQ(stored_rows().size(), 13u);
}

TEST_F(StartupTest, TheInterfaceLanguageIsChosenInTheSettingsWindowAndSpeechFollowsIt) {
  // A Chinese message whose translation is used to check what is shown and said.
  const std::string refusal = "车不能跳过其他棋子的！";
  d.set.Speech = 1;
  d.voices.engineEnabled = false;
  d.voices.voiceAvailable = [](SpeechLang) { return true; };
  d.formSet.Form_Load();
  FormSetControls& c = d.formSet.ctl;
  EXPECT_TRUE(c.Option_jmyy_zw.checked && !c.Option_jmyy_en.checked);

  // Choosing English and saving switches the global language at once and stores 1 in row 13, the
  // last stored row.
  c.Option_jmyy_zw.checked = false, c.Option_jmyy_en.checked = true;
  d.formSet.Command_save_Click();
  EXPECT_EQ(interface_language(), Language::English);
  EXPECT_EQ(d.set.Language, 1);
  EXPECT_EQ(std::get<2>(stored_rows().back()), 1);
  // What is shown and said is English; the program's state keeps its Chinese.
  const std::string english = shown_text(refusal);
  EXPECT_FALSE(has_chinese(english)) << english;
  // Control texts keep their Chinese; translation happens only in shown_text.
  EXPECT_EQ(c.Command_use.text, "应用设置");
  // A translated line is said with the English voice, marked by the "en:" prefix the fake records.
  d.voices.c_speak(refusal);
  EXPECT_EQ(d.voices.spoken.back(), "en:" + english);
  d.voices.c_speak("不在译文里的一句话");  // no translation: said as it is
  EXPECT_EQ(d.voices.spoken.back(), "cn:不在译文里的一句话");

  // Reopening the window shows the stored English choice.
  d.formSet.Form_Load();
  EXPECT_TRUE(c.Option_jmyy_en.checked);
  c.Option_jmyy_en.checked = false, c.Option_jmyy_zw.checked = true;
  // Command_use alone switches back, without saving.
  d.formSet.Command_use_Click();
  EXPECT_EQ(interface_language(), Language::Chinese);
  EXPECT_EQ(shown_text(refusal), refusal);
  d.voices.c_speak(refusal);
  EXPECT_EQ(d.voices.spoken.back(), "cn:" + refusal);
}

TEST_F(StartupTest, SettingsMenuEntriesMoveTheirCheckMarksAndStoreNothing) {
  struct MenuCase {
    // Each case pairs a menu handler with the Settings field it sets, the value, the check mark
    // that must be on and its partner that must be off, all as member pointers, so one loop covers
    // every entry.
    void (Startup::*click)();
    i16 Settings::*field;
    i16 value;
    Control Controls::*on;
    Control Controls::*off;
  };
  const MenuCase cases[] = {
      {&Startup::menu_set_xs_xsnot_Click, &Settings::ShowHints, 0, &Controls::menu_set_xs_xsnot,
       &Controls::menu_set_xs_xs},
      {&Startup::menu_set_xs_xs_Click, &Settings::ShowHints, 1, &Controls::menu_set_xs_xs,
       &Controls::menu_set_xs_xsnot},
      {&Startup::menu_set_wjxgts2_Click, &Settings::SavePrompt, 1, &Controls::menu_set_wjxgts2,
       &Controls::menu_set_wjxgts1},
      {&Startup::menu_set_wjxgts1_Click, &Settings::SavePrompt, 0, &Controls::menu_set_wjxgts1,
       &Controls::menu_set_wjxgts2},
      {&Startup::menu_set_jpbz_gb_Click, &Settings::KeyboardSetup, 1, &Controls::menu_set_jpbz_gb,
       &Controls::menu_set_jpbz_kq},
      {&Startup::menu_set_jpbz_kq_Click, &Settings::KeyboardSetup, 0, &Controls::menu_set_jpbz_kq,
       &Controls::menu_set_jpbz_gb},
  };
  for (const MenuCase& m : cases) {
    (d.startup.*m.click)();
    EXPECT_EQ(d.set.*m.field, m.value);
    EXPECT_TRUE((d.ctl.*m.on).checked);
    EXPECT_FALSE((d.ctl.*m.off).checked);
  }
  // Menu clicks change the settings in memory only.
  EXPECT_TRUE(stored_rows().empty());

  d.startup.menu_set_yj_Click();
  d.startup.menu_set_tts_Click();
  // The fake records the names of shown windows in order.
  EXPECT_EQ(ui.windowsShown, (std::vector<std::string>{"Form_set", "Form_load_tts"}));
  EXPECT_TRUE(d.formSet.ctl.Option_xsts1.checked);  // the window was filled from the settings
}

// ---- start-up and its animation ----

TEST_F(StartupTest, StartUpRunsInOrderAndTheAnimationPlaysItsCues) {
  // Row 5 turns speech on and row 7 turns the start-up animation on.
  write_settings({v(5, 1), v(7, 1)});
  std::vector<std::string> steps;
  // The voices are looked for after the settings and the comment list, and
  // before the course tree and the start-up record are opened.
  d.voices.engineEnabled = false;
  // The English lookup logs which earlier steps are done at that moment; the course tree counts as
  // open once its path is set or the record has nodes.
  d.voices.voiceAvailable = [&](SpeechLang lang) {
    if (lang == SpeechLang::English)
      steps.push_back(
          std::string("voices") + (d.set.StartAnimation == 1 ? " after settings" : "") +
          (d.comments.phrases.empty() ? "" : " and comments") +
          (d.course.tree.path.empty() && d.rec.NodeCount < 1 ? "" : ", course tree open"));
    return true;
  };
  // Screen size for the fake; Form_Load must stretch the main window across its width from the
  // top-left corner.
  ui.width = 1600;
  ui.height = 900;
  d.ctl.Frame_bsb.visible = d.ctl.Frame_bfqz.visible = true;

  d.startup.Form_Load();
  // Only one lookup so far: after the settings and the comment list, before the course tree and
  // the record.
  EXPECT_EQ(steps, std::vector<std::string>{"voices after settings and comments"});
  EXPECT_EQ(d.course.tree.path, d.paths.sys(kSystemCourseFile));
  EXPECT_TRUE(d.voices.spoken.empty());
  EXPECT_EQ(d.ctl.Form_main.left, 0);
  EXPECT_EQ(d.ctl.Form_main.top, 0);
  EXPECT_EQ(d.ctl.Form_main.width, 1600);
  EXPECT_FALSE(d.ctl.Frame_bsb.visible);
  EXPECT_FALSE(d.ctl.Frame_bfqz.visible);
  EXPECT_TRUE(d.ctl.menu_set_qpdx_xiao.checked);
  EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("软件启动.pcgo"));
  // The animation starts on node 1 of the start-up record with a 1500 ms timer.
  EXPECT_EQ(d.rec.CurrentNode, 1);
  EXPECT_EQ(d.startup.Timer_tt.Interval, 1500);
  EXPECT_TRUE(ui.messages.empty());

  // Each tick moves one node forward; a cue is a newly played mp3 file or one of two particular
  // spoken lines, kept with the tick that produced it.
  const int last = d.rec.NodeCount;
  ASSERT_GE(last, 18);
  std::vector<std::pair<int, std::string>> cues;
  for (int tick = 2; tick <= last; ++tick) {
    // Sizes before the tick, so only what this tick added is examined.
    const std::size_t played = d.sound.played.size(), spoken = d.voices.spoken.size();
    d.startup.Timer_tt_Timer();
    ASSERT_EQ(d.rec.CurrentNode, tick);
    EXPECT_EQ(d.startup.Timer_tt.Interval, 1500);
    for (std::size_t i = played; i < d.sound.played.size(); ++i)
      if (d.sound.played[i].ends_with(".mp3")) cues.emplace_back(tick, d.sound.played[i]);
    for (std::size_t i = spoken; i < d.voices.spoken.size(); ++i)
      if (d.voices.spoken[i] == "cn:皇后娘娘驾到" || d.voices.spoken[i] == "cn:本王决定亲自出征")
        cues.emplace_back(tick, d.voices.spoken[i]);
  }
  EXPECT_EQ(cues, (std::vector<std::pair<int, std::string>>{{2, "che.mp3"},
                                                            {4, "xiang.mp3"},
                                                            {6, "ma.mp3"},
                                                            {9, "ma2.mp3"},
                                                            {11, "ma2.mp3"},
                                                            {13, "cn:皇后娘娘驾到"},
                                                            {18, "cn:本王决定亲自出征"}}));
  // After the last node the start-up record is still loaded; the switch comes on the next tick.
  EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("软件启动.pcgo"));

  steps.clear();
  d.startup.Timer_tt_Timer();  // the end: the opening record and the greeting
  // Interval 0 means the timer has stopped.
  EXPECT_EQ(d.startup.Timer_tt.Interval, 0);
  EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("布局开始.pcgo"));
  EXPECT_EQ(d.rec.CurrentNode, 1);
  // The voices are looked up a second time, now with the course tree open.
  EXPECT_EQ(steps,
            std::vector<std::string>{"voices after settings and comments, course tree open"});
  EXPECT_EQ(d.voices.spoken.back(), "en:How to play chess?");
  d.startup.Timer_tt_Timer();  // a stopped timer does nothing more
  EXPECT_EQ(steps.size(), 1u);
}

TEST_F(StartupTest, TheOpeningRecordFollowsAtOnceWhenThereIsNothingToAnimate) {
  struct Case {
    const char* name;
    std::vector<SetRow> settings;
    bool removeStartRecord;
    std::vector<std::string> messages;
  };
  // Both cases must skip the animation: with it off, or with the start-up record missing, which
  // also shows one message.
  const Case cases[] = {
      {"animation off (the default)", {}, false, {}},
      {"no start-up record", {v(7, 1)}, true, {"文件不存在！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_settings(c.settings);
    if (c.removeStartRecord) QFile::remove(QString::fromStdString(d.paths.rec("软件启动.pcgo")));
    ui.clear();
    d.startup.Form_Load();
    EXPECT_EQ(ui.texts(), c.messages);
    // One tick is enough to load the opening record and stop the timer.
    d.startup.Timer_tt_Timer();
    EXPECT_EQ(d.startup.Timer_tt.Interval, 0);
    EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("布局开始.pcgo"));
    // More than one node proves the opening record was really read.
    EXPECT_GT(d.rec.NodeCount, 1);
  }
}

TEST_F(StartupTest, ARecordTheUserOpensOrChangesDuringTheAnimationStays) {
  write_settings({v(7, 1)});
  d.startup.Form_Load();
  d.startup.Timer_tt_Timer();
  d.rec.Modified = true;  // a move was played, say
  // A modified record ends the animation where it is: the timer stops and the start-up record
  // stays at node 2.
  d.startup.Timer_tt_Timer();
  EXPECT_EQ(d.startup.Timer_tt.Interval, 0);
  EXPECT_EQ(d.rec.RecordFileName, d.paths.rec("软件启动.pcgo"));
  EXPECT_EQ(d.rec.CurrentNode, 2);

  d.rec.Modified = false;
  d.startup.Form_Load();
  // The user opens the opening record and moves to node 3 before the tick; the tick stops the
  // timer and leaves that position alone.
  d.file.open_pcgo(d.paths.rec("布局开始.pcgo"));
  d.rec.CurrentNode = 3;
  d.startup.Timer_tt_Timer();
  EXPECT_EQ(d.startup.Timer_tt.Interval, 0);
  EXPECT_EQ(d.rec.CurrentNode, 3);
}

// ---- closing ----

TEST_F(StartupTest, ClosingAsksAboutTheRecordThenTheCourseTree) {
  struct Case {
    const char* name;
    bool recordModified, courseModified;
    // Answers to the yes/no questions, used in order; an answer that no question asks for is left
    // unused.
    std::vector<MsgAnswer> answers;
    bool cancelled;
    std::vector<std::string> messages;
    int courseSaves;
    // Count of file dialogs opened, each cancelled by the empty file answer.
    int saveDialogs;
  };
  const std::string rq = "当前棋谱有修改，是否保存？", cq = "当前课程树有修改，是否保存？";
  const std::string saved = "ok saved  课程树";
  // The course tree files must be present for OPEN_SGF_TP to load a tree.
  for (const char* name : {"Kcs.ppgg", "KTP.ppgg"})
    QFile::copy(QString::fromStdString(kBuild + "/系统数据/") + name,
                QString::fromStdString(d.paths.sys(name)));
  // Form_QueryUnload returns true when closing is cancelled. Yes to the record opens a save
  // dialog; cancelling it cancels closing before the course tree is asked about. Yes to the course
  // tree saves it, reports with an OK message and still cancels closing.
  const Case cases[] = {
      {"nothing changed", false, false, {}, false, {}, 0, 0},
      {"record: no", true, false, {MsgAnswer::No}, false, {rq}, 0, 0},
      {"record: yes, dialog cancelled", true, false, {MsgAnswer::Yes}, true, {rq}, 0, 1},
      {"course tree: yes", false, true, {MsgAnswer::Yes}, true, {cq, saved}, 1, 0},
      {"both: no, no", true, true, {MsgAnswer::No, MsgAnswer::No}, false, {rq, cq}, 0, 0},
      {"both: yes to the record saves only it", true, true, {MsgAnswer::Yes}, true, {rq}, 0, 1},
  };
  // Closing asks whatever the save-prompt setting says: losing work silently is worse.
  for (int savePrompt : {0, 1})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (savePrompt ? ", prompt setting off" : ""));
      FakeUi fui;
      // A fresh Daro for each case, so answers, dialogs and modified flags do not carry over; it
      // shares the fixture's paths.
      Daro dd(fui, d.paths);
      dd.sound.enabled = false;
      dd.file.open_pcgo(d.paths.rec("软件启动.pcgo"));
      dd.set.SavePrompt = i16(savePrompt);
      dd.rec.Modified = c.recordModified;
      dd.course.OPEN_SGF_TP();
      dd.course.tree.modified = c.courseModified ? 1 : 0;
      fui.answers.assign(c.answers.begin(), c.answers.end());
      fui.fileAnswers.push_back("");  // the save dialog, if it opens, is cancelled
      EXPECT_EQ(dd.startup.Form_QueryUnload(), c.cancelled);
      EXPECT_EQ(fui.texts(), c.messages);
      for (const auto& m : fui.messages)
        EXPECT_EQ(m.buttons, m.text == saved ? MsgButtons::Ok : MsgButtons::YesNo);
      // The tree counts as saved when it was modified and no longer is.
      EXPECT_EQ(int(c.courseModified && !dd.course.modified()), c.courseSaves);
      EXPECT_EQ(int(fui.dialogs.size()), c.saveDialogs);
    }
}

TEST_F(StartupTest, SavingAtTheClosingQuestionKeepsTheProgramRunningUntilClosedAgain) {
  d.file.open_pcgo(d.paths.rec("软件启动.pcgo"));
  d.rec.Modified = true;
  // File name returned by the fake's save dialog.
  const std::string target = tmp.path().toStdString() + "/内部棋谱/我的棋谱.pcgo";
  ui.answers.push_back(MsgAnswer::Yes);
  ui.fileAnswers.push_back(target);
  // Even a successful save cancels this close, so the program stays open.
  EXPECT_TRUE(d.startup.Form_QueryUnload());
  EXPECT_FALSE(d.rec.Modified);
  EXPECT_FALSE(slurp(target).isEmpty());
  ui.clear();
  // With nothing modified the second close goes ahead without a question, and Form_Unload returns
  // false as well.
  EXPECT_FALSE(d.startup.Form_QueryUnload());
  EXPECT_FALSE(d.startup.Form_Unload());
  EXPECT_TRUE(ui.messages.empty());
}

// ---- the generated start-up records ----

// The piece that made the move of `node` (read on its parent's position).
i16 moving_piece(const GameRecord& r, int node) {
  Position p;
  // The parent's (FF) key is used because the node's own key holds the position after its move.
  apply_position_key(p, r.node(r.node(node).FF).QIP);
  const MoveSquares s = move_squares(r.node(node).MOV);
  // The piece standing on the move's from-square.
  return p.live(s.x1, s.y1).piece;
}

TEST(StartupRecordsTest, TheStartUpGameFitsTheAnimationAndEndsInMate) {
  GameRecord r;
  ASSERT_TRUE(read_record_file(kBuild + "/内部棋谱/软件启动.pcgo", r).ok());
  ASSERT_GE(r.NodeCount, 18);
  // One line, slot after slot, as the animation steps through it.
  for (int n = 2; n <= r.NodeCount; ++n) {
    // Each node's parent is the one before it, and ZZ lists its single child as "n,".
    EXPECT_EQ(r.node(n).FF, n - 1);
    EXPECT_EQ(r.node(n - 1).ZZ, std::to_string(n) + ",");
  }
  // The final node has no children.
  EXPECT_EQ(r.node(r.NodeCount).ZZ, "");
  // These nodes and pieces line up with the ticks at which the animation test hears its cues.
  const std::pair<int, i16> cues[] = {{2, kRook},    {4, kBishop}, {6, kKnight}, {9, kKnight},
                                      {11, kKnight}, {13, kQueen}, {18, kKing}};
  for (const auto& [node, piece] : cues) EXPECT_EQ(moving_piece(r, node), piece) << "node " << node;
  // The queen enters at node 13: the first queen move of the game.
  for (int n = 2; n < 13; ++n) EXPECT_NE(moving_piece(r, n), kQueen) << "node " << n;

  Position p;
  apply_position_key(p, r.node(r.NodeCount).QIP);
  LineContext line;
  line.rootSide = root_side(r);
  // The mover is the side opposite to side_at_node's answer for the last node; its final move must
  // have given checkmate.
  const i16 mover = side_at_node(r, r.NodeCount) == kWhite ? kBlack : kWhite;
  EXPECT_EQ(judge_after_move(p, line, mover), Verdict::Checkmate);
}

TEST(StartupRecordsTest, TheOpeningTreeNamesItsBranches) {
  GameRecord r;
  ASSERT_TRUE(read_record_file(kBuild + "/内部棋谱/布局开始.pcgo", r).ok());
  Position start;
  // The start position built by baizi_ALL with 1, whose key must be the root's.
  baizi_ALL(start, 1);
  EXPECT_EQ(r.node(1).QIP, jlbz_XX(start));
  EXPECT_FALSE(r.node(1).SM.empty());

  // The node reached by these moves from the root (0 when there is none).
  const auto follow = [&](std::initializer_list<const char*> moves) {
    int n = 1;
    for (const char* m : moves) {
      // is_INfjd gives the child of n reached by move m, or 0 when there is none.
      n = is_INfjd(r, n, m);
      if (n == 0) return 0;
    }
    return n;
  };
  const struct {
    std::initializer_list<const char*> moves;
    const char* name;
  } openings[] = {
      {{"5254", "5755", "7163", "2836", "6134"}, "（意大利开局）"},
      {{"5254", "5755", "7163", "2836", "6125"}, "（西班牙开局）"},
      {{"5254", "5755", "6264"}, "（王翼弃兵）"},
      {{"5254", "3735"}, "（西西里防御）"},
      {{"5254", "5756"}, "（法兰西防御）"},
      {{"5254", "3736"}, "（卡罗-康防御）"},
      {{"4244", "4745", "3234"}, "（后翼弃兵）"},
      {{"4244", "4745", "3234", "3736"}, "（斯拉夫防御）"},
      {{"4244", "7866", "3234", "7776", "2133", "6877", "5254", "4746"}, "（古印度防御）"},
      {{"3234"}, "（英国式开局）"},
  };
  // Every listed line must exist in the tree and end at a node carrying exactly that name.
  for (const auto& o : openings) {
    const int n = follow(o.moves);
    ASSERT_NE(n, 0) << o.name;
    EXPECT_EQ(r.node(n).MC, o.name);
  }
  int named = 0;
  // Every named node has its name in full-width parentheses and a non-empty SM, and at least 25
  // nodes are named.
  for (int n = 1; n <= r.NodeCount; ++n) {
    if (r.node(n).MC.empty()) continue;
    ++named;
    EXPECT_TRUE(r.node(n).MC.starts_with("（") && r.node(n).MC.ends_with("）")) << r.node(n).MC;
    EXPECT_FALSE(r.node(n).SM.empty()) << r.node(n).MC;
  }
  EXPECT_GE(named, 25);
}

}  // namespace
}  // namespace pawnkin
