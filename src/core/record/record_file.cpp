#include "record/record_file.h"

#include <QString>
#include <QTextDocument>
#include <algorithm>
#include <charconv>
#include <filesystem>

#include "record/record_tree.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin {

namespace {

constexpr const char* kBreak = "\r\n";
constexpr int kPumpEveryRows = 4096;

RecordReadResult fault(RecordFault f, std::string detail) { return {f, std::move(detail)}; }

bool key_length_ok(const std::string& key) {
  return key.size() % 5 == 0 && key.size() <= std::size_t(kMaxKeyLength);
}

// The slot array holds `slot`, growing by whole steps of kSlotGrowth.
void make_room(GameRecord& r, int slot) {
  if (slot < int(r.slots.size())) return;
  r.NodeCapacity = i16(std::min(slot + kSlotGrowth, kMaxSlot));
  r.slots.resize(std::size_t(std::max<int>(r.NodeCapacity, slot) + 1));
}

// A header row's value: the integer in its "MOV", 0 when empty or not a number.
int header_value(const std::string& mov) {
  int v = 0;
  const auto [end, ec] = std::from_chars(mov.data(), mov.data() + mov.size(), v);
  return ec == std::errc() && end == mov.data() + mov.size() ? v : 0;
}

// Paths stored or typed with "\" name the same file with "/".
std::string native_path(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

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
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:*?\"<>|") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool path_exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(native_path(path)), ec);
}

}  // namespace

const std::vector<std::string>& record_fields() {
  static const std::vector<std::string> f = {"II", "MC", "ZZ", "SM", "MOV", "MOV2", "QIP", "FF", "BJ"};
  return f;
}

// ---------------------------------------------------------------------------
// The pure reader and writer

std::vector<Row> record_rows(const GameRecord& r) {
  std::vector<Row> rows;
  const int last = std::min<int>(r.NodeCount, int(r.slots.size()) - 1);
  if (last < 1) return rows;
  rows.reserve(std::size_t(last));
  for (int i = 1; i <= last; ++i) {
    const RecordNode& n = r.node(i);
    if (i != 1 && n.is_free()) continue;
    Row row;
    row.set("II", i)
        .set("MC", n.MC)
        .set("ZZ", n.ZZ)
        .set("SM", n.SM)
        .set("MOV", n.MOV)
        .set("MOV2", n.MOV2)
        .set("QIP", n.QIP)
        .set("FF", n.FF)
        .set("BJ", n.BJ);
    rows.push_back(std::move(row));
  }
  return rows;
}

bool write_record_file(const std::string& path, const std::string& templatePath, const GameRecord& r,
                       std::string* error) {
  const auto failed = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (r.NodeCount < 1) return failed("the record has no node");
  SafeFileWriter w(native_path(path), templatePath);
  if (!w.begin()) return failed(w.error());
  if (!w.store().has_table(kRecordTable)) return failed("template without table TP: " + templatePath);
  if (!w.store().append_all(kRecordTable, record_rows(r))) return failed(w.store().last_error());
  if (!w.commit()) return failed(w.error());
  return true;
}

RecordReadResult check_record(const GameRecord& r) {
  const int count = std::min<int>(r.NodeCount, int(r.slots.size()) - 1);
  if (count < 1) return {};
  if (!key_length_ok(r.node(1).QIP)) return fault(RecordFault::BadKey, "slot 1: position key of length " + std::to_string(r.node(1).QIP.size()));
  for (int s = 2; s <= count; ++s) {
    const RecordNode& n = r.node(s);
    if (n.is_free()) continue;
    // The parent must be a node: a record saved again keeps only its nodes,
    // so a parent slot without one would be outside the record next time.
    if (n.FF < 1 || n.FF > count || n.FF == s || (n.FF > 1 && r.node(n.FF).is_free()))
      return fault(RecordFault::BadParent, "slot " + std::to_string(s) + ": parent " + std::to_string(n.FF));
    if (!key_length_ok(n.QIP))
      return fault(RecordFault::BadKey, "slot " + std::to_string(s) + ": position key of length " + std::to_string(n.QIP.size()));
  }

  // A child list that leads back to the node itself or one of its ancestors:
  // a depth-first walk over every node, each node entered once.
  enum : char { kNew, kOnPath, kDone };
  std::vector<char> state(std::size_t(count) + 1, kNew);
  std::vector<std::vector<int>> kids(std::size_t(count) + 1);
  const auto node_at = [&](int s) { return s == 1 || !r.node(s).is_free(); };
  for (int s = 1; s <= count; ++s) {
    if (!node_at(s)) continue;
    for (int c : parse_child_list(r.node(s).ZZ))
      if (c >= 1 && c <= count && node_at(c)) kids[std::size_t(s)].push_back(c);
  }
  struct Frame {
    int node;
    std::size_t next;
  };
  std::vector<Frame> stack;
  for (int start = 1; start <= count; ++start) {
    if (state[std::size_t(start)] != kNew || !node_at(start)) continue;
    stack.push_back({start, 0});
    state[std::size_t(start)] = kOnPath;
    while (!stack.empty()) {
      Frame& f = stack.back();
      const std::vector<int>& list = kids[std::size_t(f.node)];
      if (f.next == list.size()) {
        state[std::size_t(f.node)] = kDone;
        stack.pop_back();
        continue;
      }
      const int c = list[f.next++];
      if (state[std::size_t(c)] == kOnPath)
        return fault(RecordFault::ChildLoop,
                     "slot " + std::to_string(f.node) + ": child list leads back to slot " + std::to_string(c));
      if (state[std::size_t(c)] == kNew) {
        state[std::size_t(c)] = kOnPath;
        stack.push_back({c, 0});
      }
    }
  }
  return {};
}

RecordReadResult read_record_rows(TableStore& store, GameRecord& out, const RecordReadOptions& o) {
  GameRecord r;
  const auto refuse = [&](RecordReadResult res) {
    clear_record(out);
    return res;
  };
  const auto fields = store.fields(kRecordTable);
  if (!fields) return refuse(fault(RecordFault::NotRecord, "no table TP"));
  for (const std::string& want : record_fields()) {
    const bool found = std::any_of(fields->begin(), fields->end(), [&](const std::string& f) {
      return QString::fromStdString(f).compare(QString::fromStdString(want), Qt::CaseInsensitive) == 0;
    });
    if (!found) return refuse(fault(RecordFault::NotRecord, "table TP has no field " + want));
  }

  int header = 0;
  bool rootSeen = false;
  long rowNo = 0;
  Cursor c = store.read(kRecordTable);
  while (c.next()) {
    ++rowNo;
    if (o.pump && rowNo % kPumpEveryRows == 0) o.pump();
    const std::optional<int64_t> ii = c.int64("II");
    if (!ii || *ii < -1 || *ii > kMaxSlot)
      return refuse(fault(RecordFault::BadSlot, "row " + std::to_string(rowNo) + ": slot number " +
                                                    (ii ? std::to_string(*ii) : "'" + c.text("II") + "'")));
    if (*ii == -1) {
      header = header_value(c.text("MOV"));
      continue;
    }
    if (*ii == 0) continue;  // not a node
    const int slot = int(*ii);
    const std::optional<int16_t> ff = c.int16("FF");
    if (!ff)
      return refuse(fault(RecordFault::BadNumber, "row " + std::to_string(rowNo) + ": parent '" + c.text("FF") + "'"));
    if (slot > r.NodeCount) {
      make_room(r, slot);
      r.NodeCount = i16(slot);
    }
    RecordNode& n = r.node(slot);
    n = RecordNode{};
    n.ZZ = c.text("ZZ");
    n.MOV = c.text("MOV");
    n.MOV2 = c.text("MOV2");
    n.SM = c.text("SM");
    n.QIP = c.text("QIP");
    n.BJ = c.text("BJ");
    n.FF = *ff;
    n.MC = c.text("MC");
    if (slot == 1) {
      rootSeen = true;
      if (header == 1 || header == 2) n.FF = i16(header);
    }
    if (n.MC.find("（") == std::string::npos) n.MC.clear();
    if (slot > 1) n.Label = GET_mc_gopu(r, slot, 0, o.shortLabels);
  }
  if (!c.ok()) return refuse(fault(RecordFault::Unreadable, c.error()));
  if (r.NodeCount < 1) {
    clear_record(out);
    return {};
  }
  if (!rootSeen) return refuse(fault(RecordFault::NoRoot, "no row for slot 1"));
  if (RecordReadResult res = check_record(r); !res.ok()) return refuse(std::move(res));

  if (r.node(1).FF != 1 && r.node(1).FF != 2) r.node(1).FF = 1;
  rebuild_levels(r);
  r.CurrentNode = 1;
  r.Modified = false;
  out = std::move(r);
  return {};
}

RecordReadResult read_record_file(const std::string& path, GameRecord& out, const RecordReadOptions& o) {
  TableStore store;
  if (!store.open(native_path(path))) {
    clear_record(out);
    return fault(RecordFault::Unreadable, store.last_error());
  }
  return read_record_rows(store, out, o);
}

std::string comment_plain_text(const std::string& sm) {
  // Rich text starts with a tag; "a < b" in a plain comment is not one.
  const QString text = QString::fromStdString(sm);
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
  if (seams.courseNode && seams.courseNode() == kLibraryCourseNode) file = d.paths.sys(kLibraryRecordFile);
  d.rec.NodeCount = kNoRecord;
  const auto empty_record = [&](const char* message) {
    if (message) d.ui.message(message, MsgButtons::Ok);
    d.record.cls_qp();
    d.rec.Modified = false;
    return false;
  };
  if (file_exists(file) != 1) return empty_record(kMissingFileMessage);

  GameRecord r;
  RecordReadOptions o;
  o.shortLabels = d.ctl.Check_gptr_jymc.checked;
  o.pump = [this] { d.ui.process_events(); };
  if (!read_record_file(file, r, o).ok()) return empty_record(kDamagedRecordMessage);
  if (r.NodeCount < 1) return empty_record(nullptr);

  d.rec = std::move(r);
  d.ctl.Frame_bfqz.visible = false;
  d.ctl.Frame_BJPD.visible = false;
  d.record.st.RefPending = 0;
  d.record.st.RefTarget = {};
  d.mode.RecordSource = kSourceOwn;
  d.edit.clear_bookmarks();
  // Named before the record is shown: the record tree's title is the file's.
  d.rec.RecordFileName = file;
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.ctl.Command_pzbajs.enabled = true;
  d.ctl.Command_TT[3].enabled = true;
  d.nav.cmdTP_PALY_tree(0);
  if (seams.resetSamePositionMenu) seams.resetSamePositionMenu();
  d.rec.Modified = false;
  return true;
}

std::string RecordFile::dialog_folder() const {
  const std::string name = native_path(d.rec.RecordFileName);
  const std::size_t sep = name.find_last_of('/');
  if (sep == std::string::npos) return d.paths.ProgramDir + "/内部棋谱";
  return sep == 0 ? "/" : name.substr(0, sep);
}

bool RecordFile::save_command(bool saveAs) {
  switch (d.mode.RecordSource) {
    case kSourcePgn: d.ui.message("PGN棋谱不支持编辑操作！", MsgButtons::Ok); return false;
    case kSourceLibrary: d.ui.message("布局库不支持编辑操作！", MsgButtons::Ok); return false;
    default: break;
  }
  if (d.rec.NodeCount < 1) {
    d.ui.message("请打开或者编辑棋谱！或者点摆子结束", MsgButtons::Ok);
    return false;
  }
  if (d.mode.SetupActive) {
    d.ui.message("点摆子结束", MsgButtons::Ok);
    return false;
  }

  std::string chosen;
  const int course = seams.courseNode ? seams.courseNode() : 0;
  if (course == kLibraryCourseNode) {
    chosen = d.rec.RecordFileName;
  } else {
    if (seams.userCourseTreeLoaded && seams.userCourseTreeLoaded()) {
      const std::string q = std::string("是：保存为独立棋谱，") + kBreak + "否：保存为PGNgx格式的关联棋谱" + kBreak +
                            "取消：想想再说" + kBreak + kBreak + "课程树上点右键" + kBreak +
                            "PGNgx格式的关联棋谱的话" + kBreak + "就不会这样烦你了";
      const MsgAnswer a = d.ui.message(q, MsgButtons::YesNoCancel);
      if (a == MsgAnswer::Cancel) return false;
      if (a == MsgAnswer::No) {
        if (seams.saveAsLinkedRecord) seams.saveAsLinkedRecord();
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
    } else if (native_path(name).find('/') == std::string::npos && course > 0 && seams.courseNodeName) {
      const std::string course_name = seams.courseNodeName();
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
    if (path_exists(chosen) && d.ui.message("文件已经存在，是否替换？", MsgButtons::YesNo) != MsgAnswer::Yes)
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

void RecordFile::menu_file_open_Click() {
  if (ask_save_if_modified()) return;
  std::error_code ec;
  FileDialogRequest req;
  req.title = "选择要打开的棋谱文件";
  req.initialDir = std::filesystem::current_path(ec).string();
  req.filter = "pcgo |*.pcgo";
  req.defaultExt = "pcgo";
  const std::string path = d.ui.open_file(req);
  if (path.empty()) return;
  open_pcgo(path);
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
  const auto other_kind = [&](const std::function<void(const std::string&)>& open) {
    if (open)
      open(path);
    else
      d.ui.message("暂时不能打开 ." + ext + " 文件！", MsgButtons::Ok);
  };
  if (ext == "pgn")
    other_kind(seams.openPgn);
  else if (ext == "pcbu")
    other_kind(seams.openPcbu);
  else if (ext == "pcgo")
    open_pcgo(path);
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
