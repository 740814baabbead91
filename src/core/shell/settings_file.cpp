/*
 * Reads the settings table into a `Settings`, builds the rows that represent it, and writes them
 * through a `SafeFileWriter`. Reading reports Missing when there is no file and Unreadable when
 * the store, table, columns or cursor fail; otherwise it reports Read with counts of used and
 * ignored rows. Values go into a copy that replaces the caller's settings only after the cursor
 * has finished without error.
 */
#include "shell/settings_file.h"

#include "shell/file_helpers.h"
#include "shell/safe_file.h"

namespace pawnkin {

SettingsFileRead read_settings_file(const std::string& path, Settings& s) {
  SettingsFileRead r;
  if (file_exists(path) == 0) return r;
  // Set before any check, so every early return from here on reports Unreadable.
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
    // A null SET is treated like a value that cannot be read as a whole number: the row is counted
    // as ignored.
    const std::optional<int64_t> value = c.is_null("SET") ? std::nullopt : c.int64("SET");
    std::optional<i16> accepted;
    // The row range is checked on the 64-bit number before narrowing to int, so a huge row number
    // cannot wrap into 1..13.
    if (row && value && *row >= 1 && *row <= kSettingRows)
      accepted = accept_setting(int(*row), *value);
    if (accepted) {
      *setting_at(read, int(*row)) = *accepted;
      ++counts.rowsUsed;
    } else {
      ++counts.rowsIgnored;
    }
  }
  // A cursor error during the loop discards the gathered values and counts and returns `r`, still
  // Unreadable.
  if (!c.ok()) return r;
  s = read;
  counts.status = SettingsFileRead::Status::Read;
  return counts;
}

std::vector<Row> settings_rows(const Settings& s) {
  std::vector<Row> rows;
  for (int i = 1; i <= kSettingRows; ++i) {
    Row row;
    // `setting_value` has a value for every row 1..13, so the dereference holds; "MC" is written
    // but never read back.
    row.set("II", i).set("MC", setting_label(i)).set("SET", *setting_value(s, i));
    rows.push_back(std::move(row));
  }
  return rows;
}

bool write_settings_file(const std::string& path, const std::string& templatePath,
                         const Settings& s, std::string* error) {
  SafeFileWriter w(path, templatePath);
  // Short-circuit order: nothing is appended if `begin` fails, and `commit` runs only after all 13
  // rows were appended.
  const bool ok = w.begin() && w.store().append_all(kSettingsTable, settings_rows(s)) && w.commit();
  // The writer's own error is preferred; the store's last error is used when the writer gave none.
  if (!ok && error) *error = w.error().empty() ? w.store().last_error() : w.error();
  return ok;
}

}  // namespace pawnkin
