// The File menu's "导出PGN": the open record as one PGN game, or the loaded
// user course as one game per linked record. Both write with the procedures
// the tool's export-pgn uses, so the menu and the tool give the same file.
// The window owns one beside its context; it makes its submenu findable
// through d.menus, so it must not outlive the context.
#pragma once

#include <string>

#include "pgn/pgn_export.h"
#include "shell/controls.h"
#include "shell/popup_menu.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kExportNoCourseMessage = "请先载入PGNgx课程文件！";
inline constexpr const char* kExportNoLinkedMessage = "这个课程还没有关联棋谱！";

class PgnExportMenu {
 public:
  explicit PgnExportMenu(Daro& d);

  Control MENU_FILE_export_pgn{.text = "导出PGN"};
  Control MENU_FILE_export_pgn_record{.text = "当前棋谱..."};
  Control MENU_FILE_export_pgn_course{.text = "整个课程（PGNgx）..."};
  // The submenu's two entries, shown by the window under MENU_FILE_export_pgn.
  PopupMenu menu{"MENU_FILE_export_pgn"};

  // MENU_FILE_export_pgn_record_Click: "当前棋谱...": without a record or
  // during a set-up the save command's messages; else the save dialog for a
  // .pgn file (proposing the record's name), the question before replacing a
  // file, then the export. Tells where it went or why it failed. Returns
  // whether a file was written.
  bool MENU_FILE_export_pgn_record_Click();

  // MENU_FILE_export_pgn_course_Click: "整个课程（PGNgx）...": the loaded user
  // course's linked records (kExportNoCourseMessage when no user course is
  // loaded), one game each, the lesson names as they stand in the tree now.
  bool MENU_FILE_export_pgn_course_Click();

 private:
  // The save dialog and the replace question; "" when the user gave up.
  std::string ask_target(const std::string& proposedName);
  // The message after an export, true when it wrote the file.
  bool report(const PgnFileExport& result, const std::string& path);
  Daro& d;
};

}  // namespace pawnkin
