/*
 * Builds the File menu's PGN export submenu and runs its two commands. Each command asks for a
 * target with ask_target, runs the shared export procedure, then shows the outcome with report.
 * The constructor registers both entries with d.menus, and their handlers capture this, so the
 * object must stay in place while the menu is used.
 */
#include "pgn/pgn_export_menu.h"

#include <filesystem>
#include <system_error>

#include "course/course_export.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"
#include "shell/language.h"

namespace pawnkin {
namespace {

// Joins the extra lines that report adds to its message.
constexpr const char* kBreak = "\r\n";

// The folder and name part of a path written with "/" or "\".
std::filesystem::path as_path(const std::string& p) {
  return std::filesystem::path(native_path(p));
}

}  // namespace

PgnExportMenu::PgnExportMenu(Daro& d) : d(d) {
  menu.entries.push_back({"MENU_FILE_export_pgn_record", &MENU_FILE_export_pgn_record,
                          [this] { MENU_FILE_export_pgn_record_Click(); }});
  menu.entries.push_back({"MENU_FILE_export_pgn_course", &MENU_FILE_export_pgn_course,
                          [this] { MENU_FILE_export_pgn_course_Click(); }});
  d.menus.add(menu);
}

std::string PgnExportMenu::ask_target(const std::string& proposed) {
  FileDialogRequest req;
  req.title = "导出PGN";
  const std::filesystem::path p = as_path(proposed);
  // A proposed name without a folder opens the dialog in the program's 内部棋谱 folder.
  req.initialDir =
      p.has_parent_path() ? p.parent_path().string() : d.paths.ProgramDir + "/内部棋谱";
  req.filter = "PGN|*.pgn";
  req.defaultExt = "pgn";
  std::string name = p.stem().empty() ? std::string("新棋谱") : p.stem().string();
  // A game of a PGN collection: never propose the collection itself.
  if (get_file_ext(proposed) == "pgn") name += "_导出";
  // For example, a proposed "d/x.pgn" offers "d/x_导出.pgn", and an empty proposal offers
  // ProgramDir/内部棋谱/新棋谱.pgn.
  req.fileName = (std::filesystem::path(req.initialDir) / name).string() + ".pgn";
  const std::string chosen = d.ui.save_file(req);
  if (chosen.empty()) return {};
  std::error_code ec;
  // An error from exists leaves it false, so no replace question is asked.
  if (std::filesystem::exists(as_path(chosen), ec) &&
      d.ui.message("文件已经存在，是否替换？", MsgButtons::YesNo) != MsgAnswer::Yes)
    return {};
  return chosen;
}

bool PgnExportMenu::report(const PgnFileExport& result, const std::string& path) {
  if (!result.ok) {
    d.ui.message(tr_args("导出失败：%1", {result.error}), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  // Only a multi-game export names the game count; a single record shows just the path.
  std::string text =
      result.games > 1 ? tr_args("已导出PGN文件：%1（%2盘）", {path, std::to_string(result.games)})
                       : tr_args("已导出PGN文件：%1", {path});
  if (!result.skipped.empty())
    text +=
        kBreak + tr_args("%1个关联棋谱已损坏，没有导出", {std::to_string(result.skipped.size())});
  if (result.leftOut > 0)
    text += kBreak + tr_args("%1个节点无法写成PGN，没有导出", {std::to_string(result.leftOut)});
  d.ui.message(text, MsgButtons::Ok);
  return true;
}

bool PgnExportMenu::MENU_FILE_export_pgn_record_Click() {
  if (!d.file.record_ready_to_write()) return false;
  const std::string path = ask_target(d.rec.RecordFileName);
  if (path.empty()) return false;
  const std::string title = as_path(d.rec.RecordFileName).stem().string();
  // The Event tag gets the record file's name without its folder or extension.
  return report(export_record_pgn_file(d.rec, title, path), path);
}

bool PgnExportMenu::MENU_FILE_export_pgn_course_Click() {
  const CourseTree& t = d.course.tree;
  if (t.kind != CourseKind::User || t.path.empty()) {
    d.ui.message(kExportNoCourseMessage, MsgButtons::Ok);
    return false;
  }
  const std::string path = ask_target(t.path);
  if (path.empty()) return false;
  const PgnFileExport result = export_course_pgn_file(t, t.path, path);
  // This is tested before result.ok, so zero games shows this message instead of any error.
  if (result.games == 0) {
    d.ui.message(kExportNoLinkedMessage, MsgButtons::Ok);
    return false;
  }
  return report(result, path);
}

}  // namespace pawnkin
