// The persistent settings (16-bit values, rows 1..13 of the settings file
// "\系统数据\Sysset.pset"), and what a stored value may be. Rows 1..12 are
// the program's first twelve settings; row 13, the interface language, came
// with the English interface (a file without it keeps Chinese, and a reader
// that knows only twelve rows ignores it).
#pragma once

#include <cstdint>
#include <optional>

#include "rules/position.h"

namespace pawnkin {

struct Settings {
  i16 BoardSize = 0;       // 1 "bbig": 1 big board, 0 small
  i16 ShowHints = 1;       // 2 "sda": endgame hints
  i16 GameListWindow = 0;  // 3 "spgn": 0 main window, 1 list window
  i16 EditMenus = 0;       // 4 edit menus shown
  i16 Speech = 0;          // 5 speech switch 0/1/2
  i16 KeyboardSetup = 0;   // 6 keyboard set-up: 0 on, 1 off
  i16 StartAnimation = 0;  // 7 start-up animation
  i16 SavePrompt = 0;      // 8 0 ask before discarding, 1 do not ask
  i16 RemarkInterval = 3;  // 9 3..8
  i16 SpeechRate = -1;     // 10 -4..2
  i16 FontSize = 0;        // 11 text font size (0: the text pane's own size)
  i16 MoveHints = 0;       // 12 move hints
  i16 Language = 0;        // 13 "lang": interface language, 0 Chinese, 1 English

  bool operator==(const Settings&) const = default;
};

constexpr int kSettingRows = 13;

// Ranges of the settings that the program clamps.
constexpr i16 kRemarkIntervalMin = 3, kRemarkIntervalMax = 8;
constexpr i16 kSpeechRateMin = -4, kSpeechRateMax = 2;
constexpr i16 kFontSizeMin = 6, kFontSizeMax = 72;

// The label ("MC") written with row 1..13: "bbig", "sda", "spgn", then
// "stmns" for rows 4 to 12 and "lang" for row 13. nullptr for any other row.
const char* setting_label(int row);

// The setting kept in row 1..13 (nullptr for any other row).
i16* setting_at(Settings& s, int row);
std::optional<i16> setting_value(const Settings& s, int row);

// What a value stored in row 1..13 becomes when it is read:
//   rows 9 (remark interval) and 10 (speech rate) are clamped to their ranges,
//   row 12 (move hints) is clamped to 0..2 (every value above 0 means "on");
//   every other row takes only the values it offers (0/1, speech 0..2, the
//   font size 0 or 6..72) and ignores any other value: the setting keeps
//   what it had, so a damaged file cannot switch something on by accident.
// nullopt: ignore the value (also for a row outside 1..13).
std::optional<i16> accept_setting(int row, std::int64_t value);

// Clamps the remark interval and the speech rate into their ranges.
void clamp_settings(Settings& s);

}  // namespace pawnkin
