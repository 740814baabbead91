/*
 * Maps rows 1..13 of the settings table to their labels and to the `Settings` fields they hold,
 * and decides what a value read for a row becomes. `setting_label` and `setting_at` share one row
 * numbering, and `setting_value` reads through `setting_at`. `accept_setting` filters incoming
 * values per row. `clamp_settings` forces the two ranged fields into range.
 */
#include "shell/settings.h"

#include <algorithm>

namespace pawnkin {

const char* setting_label(int row) {
  switch (row) {
    case 1:
      return "bbig";
    case 2:
      return "sda";
    case 3:
      return "spgn";
    case 13:
      return "lang";
    default:
      // Rows 1..3 and 13 are caught by their cases first, so only rows 4..12 share "stmns"; row 0,
      // negative rows and rows from 14 up give nullptr.
      return row >= 4 && row <= kSettingRows ? "stmns" : nullptr;
  }
}

i16* setting_at(Settings& s, int row) {
  switch (row) {
    case 1:
      return &s.BoardSize;
    case 2:
      return &s.ShowHints;
    case 3:
      return &s.GameListWindow;
    case 4:
      return &s.EditMenus;
    case 5:
      return &s.Speech;
    case 6:
      return &s.KeyboardSetup;
    case 7:
      return &s.StartAnimation;
    case 8:
      return &s.SavePrompt;
    case 9:
      return &s.RemarkInterval;
    case 10:
      return &s.SpeechRate;
    case 11:
      return &s.FontSize;
    case 12:
      return &s.MoveHints;
    case 13:
      return &s.Language;
    default:
      return nullptr;
  }
}

std::optional<i16> setting_value(const Settings& s, int row) {
  // The const_cast only reuses the mutable lookup; the pointer is only read here.
  const i16* v = setting_at(const_cast<Settings&>(s), row);
  if (!v) return std::nullopt;
  return *v;
}

std::optional<i16> accept_setting(int row, std::int64_t v) {
  // The range is checked on the 64-bit value before narrowing, so a value such as 65537 is refused
  // instead of wrapping into a small number; nullopt makes the caller keep the old value.
  const auto within = [v](std::int64_t lo, std::int64_t hi) -> std::optional<i16> {
    if (v < lo || v > hi) return std::nullopt;
    return i16(v);
  };
  // Any value is pulled into the range before narrowing: row 9 with 100 becomes 8, with -5 becomes
  // 3.
  const auto clamp = [v](i16 lo, i16 hi) { return i16(std::clamp<std::int64_t>(v, lo, hi)); };
  switch (row) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 13:
      return within(0, 1);
    case 5:
      return within(0, 2);
    case 9:
      return clamp(kRemarkIntervalMin, kRemarkIntervalMax);
    case 10:
      return clamp(kSpeechRateMin, kSpeechRateMax);
    case 11:
      // 0 lies outside 6..72 and is accepted on its own: 0 gives 0, 5 is refused, 12 gives 12.
      if (v == 0) return i16(0);
      return within(kFontSizeMin, kFontSizeMax);
    case 12:
      // Row 12 never refuses: 7 becomes 2 and -1 becomes 0.
      return clamp(0, 2);
    default:
      return std::nullopt;
  }
}

void clamp_settings(Settings& s) {
  s.RemarkInterval = std::clamp(s.RemarkInterval, kRemarkIntervalMin, kRemarkIntervalMax);
  s.SpeechRate = std::clamp(s.SpeechRate, kSpeechRateMin, kSpeechRateMax);
}

}  // namespace pawnkin
