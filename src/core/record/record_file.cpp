#include "record/record_file.h"

#include <QString>
#include <QTextDocument>
#include <algorithm>
#include <filesystem>

#include "record/comment_text.h"
#include "record/record_tree.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin {

namespace {

constexpr const char* kBreak = "\r\n";

// The file name without folder and extension, in its own case ("" when the
// path has no folder or no extension, as get_file_title).
std::string title_of(const std::string& path) {
  if (get_file_title(path).empty()) return {};
  const std::string p = native_path(path);
  std::string name = p.substr(p.find_last_of('/') + 1);
  return name.substr(0, name.find_last_of('.'));
}

// A course node's name usable as a file name inside RecordDir.
bool plain_file_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:*?\"<>|") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool path_exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(native_path(path)), ec);
}

}  // namespace

std::string comment_plain_text(const std::string& sm) {
  // Rich text starts with a tag; "a < b" in a plain comment is not one.
  const QString text = QString::fromStdString(limit_comment_nesting(sm));
  if (!text.trimmed().startsWith(u'<') || !Qt::mightBeRichText(text)) return sm;
  QTextDocument doc;
  doc.setHtml(text);
  return doc.toPlainText().toStdString();
}

// ---------------------------------------------------------------------------
// The window's commands

bool RecordFile::pcgo_save(const std::string& path, int announce) {
  if (d.rec.NodeCount < 1) return false;
  std::string error;
  if (!write_record_file(path, d.paths.sys(kRecordTemplate), d.rec, &error)) {
    // The old file is still there; say so rather than let the user believe
    // the record was saved.
    if (announce == 1) d.ui.message(std::string("棋谱保存失败！") + kBreak + path, MsgButtons::Ok);
    return false;
  }
  d.rec.Modified = false;
  if (announce == 1) d.ui.message("ok saved  棋谱", MsgButtons::Ok);
  return true;
}

bool RecordFile::open_pcgo(const std::string& path) {
  std::string file = path;
  if (d.course.tree.current == kLibraryCourseNode) file = d.paths.sys(kLibraryRecordFile);
  d.rec.NodeCount = kNoRecord;
  const auto empty_record = [&](const std::string& message) {
    if (!message.empty()) d.ui.message(message, MsgButtons::Ok);
    d.record.cls_qp();
    d.rec.Modified = false;
    return false;
  };
  if (const std::string why = not_a_file_message(file); !why.empty()) return empty_record(why);

  GameRecord r;
  RecordReadOptions o;
  o.shortLabels = d.ctl.Check_gptr_jymc.checked;
  o.pump = [this] { d.ui.process_events(); };
  if (!read_record_file(file, r, o).ok()) return empty_record(kDamagedRecordMessage);
  if (r.NodeCount < 1) return empty_record({});

  d.rec = std::move(r);
  d.ctl.Frame_bfqz.visible = false;
  d.ctl.Frame_BJPD.visible = false;
  d.record.record_replaced(kSourceOwn);
  d.edit.clear_bookmarks();
  // Named before the record is shown: the record tree's title is the file's.
  d.rec.RecordFileName = file;
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.ctl.Command_pzbajs.enabled = true;
  d.ctl.Command_TT[3].enabled = true;
  d.nav.cmdTP_PALY_tree(0);
  d.samePos.reset();
  d.rec.Modified = false;
  return true;
}

std::string RecordFile::dialog_folder() const {
  const std::string name = native_path(d.rec.RecordFileName);
  const std::size_t sep = name.find_last_of('/');
  if (sep == std::string::npos) return d.paths.ProgramDir + "/内部棋谱";
  return sep == 0 ? "/" : name.substr(0, sep);
}

bool RecordFile::record_ready_to_write() {
  if (d.rec.NodeCount < 1) {
    d.ui.message("请打开或者编辑棋谱！或者点摆子结束", MsgButtons::Ok);
    return false;
  }
  if (d.mode.SetupActive) {
    d.ui.message("点摆子结束", MsgButtons::Ok);
    return false;
  }
  return true;
}

bool RecordFile::save_command(bool saveAs) {
  switch (d.mode.RecordSource) {
    case kSourcePgn:
      d.ui.message("PGN棋谱不支持编辑操作！", MsgButtons::Ok);
      return false;
    case kSourceLibrary:
      d.ui.message("布局库不支持编辑操作！", MsgButtons::Ok);
      return false;
    default:
      break;
  }
  if (!record_ready_to_write()) return false;

  std::string chosen;
  const int course = d.course.tree.current;
  if (course == kLibraryCourseNode) {
    chosen = d.rec.RecordFileName;
  } else {
    if (d.course.tree.kind == CourseKind::User) {
      const std::string q = std::string("是：保存为独立棋谱，") + kBreak +
                            "否：保存为PGNgx格式的关联棋谱" + kBreak + "取消：想想再说" + kBreak +
                            kBreak + "课程树上点右键" + kBreak + "PGNgx格式的关联棋谱的话" +
                            kBreak + "就不会这样烦你了";
      const MsgAnswer a = d.ui.message(q, MsgButtons::YesNoCancel);
      if (a == MsgAnswer::Cancel) return false;
      if (a == MsgAnswer::No) {
        d.course.menu_pop_kcs_glqp_PGNgx_Click();
        return false;
      }
    }
    FileDialogRequest req;
    req.title = "保存的棋谱名称";
    req.initialDir = dialog_folder();
    // The name proposed; RecordFileName itself changes only once saved, so a
    // cancelled dialog leaves the record as it was.
    std::string name = d.rec.RecordFileName;
    if (saveAs) {
      name.clear();
    } else if (native_path(name).find('/') == std::string::npos && course > 0) {
      const std::string course_name = d.course.tree.current_name();
      if (plain_file_name(course_name)) {
        const std::string p = d.paths.rec(course_name + ".pcgo");
        if (file_exists(p) != 1) name = p;
      }
    }
    req.filter = "pcgo|*.pcgo";
    req.defaultExt = "pcgo";
    req.fileName = title_of(name);
    if (req.fileName.empty()) req.fileName = d.paths.rec("新棋谱.pcgo");
    chosen = d.ui.save_file(req);
    if (chosen.empty()) return false;
    if (path_exists(chosen) &&
        d.ui.message("文件已经存在，是否替换？", MsgButtons::YesNo) != MsgAnswer::Yes)
      return false;
  }

  const std::string oldName = d.rec.RecordFileName, oldPrev = PrevRecordFileName;
  PrevRecordFileName = oldName;
  d.rec.RecordFileName = chosen;
  if (pcgo_save(chosen, 1)) return true;
  d.rec.RecordFileName = oldName;
  PrevRecordFileName = oldPrev;
  return false;
}

bool RecordFile::ask_save_if_modified() {
  if (d.set.SavePrompt != 0 || !d.rec.Modified) return false;
  if (d.ui.message(kSavePromptMessage, MsgButtons::YesNo) != MsgAnswer::Yes) return false;
  MENU_FILE_save_Click();
  return true;
}

bool RecordFile::menu_file_open_Click() {
  if (ask_save_if_modified()) return false;
  std::error_code ec;
  FileDialogRequest req;
  req.title = "选择要打开的棋谱文件";
  req.initialDir = std::filesystem::current_path(ec).string();
  req.filter = "pcgo |*.pcgo";
  req.defaultExt = "pcgo";
  const std::string path = d.ui.open_file(req);
  if (path.empty()) return false;
  // The caption box held the name of an earlier game, which is not this record's.
  const bool opened = open_pcgo(path);
  if (opened) d.ctl.text_ffff.text.clear();
  return opened;
}

void RecordFile::open_any(const std::string& filter) {
  // Opening any of the three kinds replaces the record, so unsaved changes
  // are offered for saving first, as by "打开棋谱".
  if (ask_save_if_modified()) return;
  std::error_code ec;
  FileDialogRequest req;
  req.title = "选择要打开的棋谱文件";
  req.initialDir = std::filesystem::current_path(ec).string();
  req.filter = filter;
  req.defaultExt = "pcgo";
  const std::string path = d.ui.open_file(req);
  if (path.empty()) return;
  const std::string ext = get_file_ext(path);
  if (ext == "pgn" || ext == "pcbu")
    d.games.open_under_name(path, ext == "pcbu");
  else if (ext == "pcgo" && open_pcgo(path))
    d.ctl.text_ffff.text.clear();
}

void RecordFile::Timer_autosave_Timer() {
  if (++AutosaveTicks < kAutosaveTicks) return;
  AutosaveTicks = 0;
  if (d.rec.NodeCount >= 1) {
    const std::string name = "000" + std::to_string(BackupCounter % kBackupFiles) + ".pcgo";
    // A backup is not a save: Modified and the file name stay as they are.
    write_record_file(d.paths.rec(name), d.paths.sys(kRecordTemplate), d.rec);
  }
  if (++BackupCounter >= 1000) BackupCounter = 0;
}

}  // namespace pawnkin
