/*
 * Loads, shows and saves the course tree, either the system course from the program's folder or a
 * user course file, and builds its tree view plus, once per run, the toolbox tree and the pane's
 * toolbox entries. A click on a course node makes it current, switches the piece scheme for the
 * three scheme nodes of the system course, and expands the node while collapsing its siblings when
 * the tree is not being edited. It then opens the lesson's record: through AAA_open_PGNgxQP for a
 * user course, or through the node's link for the system course unless the course tree is being
 * edited. Cmd_show_kcs_Click swaps the board picture and the course frame in the same place and
 * keeps the frame's own geometry to put back. The constructor registers the course pop-up menu.
 */
#include "course/course.h"

#include <filesystem>

#include "shell/daro.h"
#include "shell/file_helpers.h"
#include "shell/language.h"

namespace pawnkin {

namespace {

// The course tree sits 250 twips (at 15 twips a pixel) inside its frame.
constexpr int kTreeInsetPx = 250 / 15;

std::string current_folder() {
  std::error_code ec;
  // With the error-code overload a failure yields an empty path, so the dialog then gets an empty
  // initial folder.
  return std::filesystem::current_path(ec).string();
}

}  // namespace

Course::Course(Daro& d) : d(d) {
  add_menu_entries();
}

// ---- loading, saving, the displayed tree ----

void Course::OPEN_SGF_TP() {
  read_course_file(d.paths.sys(kSystemCourseFile), CourseKind::System, tree);
  // The path and kind hold even when the file could not be read, so that
  // saving makes a new one.
  tree.path = d.paths.sys(kSystemCourseFile);
  tree.kind = CourseKind::System;
  tree.modified = 0;
  // The window caption changes only when the title node exists and has a name; otherwise the old
  // caption stays.
  if (tree.valid(kTitleNode) && !tree.at(kTitleNode).MC.empty())
    d.ctl.Form_main.text = tr_args("Pawnkin （%1）", {tree.at(kTitleNode).MC});
  // The toolbox is built on the first load only; toolboxBuilt makes later reloads skip it.
  cmdTP_PALY_root();
}

void Course::open_PGNgx(const std::string& path) {
  const CourseReadResult r = read_course_file(path, CourseKind::User, tree);
  tree.path = path;
  tree.kind = CourseKind::User;
  tree.modified = 0;
  // The piece scheme is left alone when the file could not be read; otherwise it is the second
  // scheme only when node 1's name contains "幼儿".
  if (!r.ok) return;
  d.board.set_piece_scheme(tree.at(1).MC.find("幼儿") != std::string::npos ? kSchemeSecond
                                                                           : kSchemeDefault);
}

void Course::sgf_PALY_root() {
  build_course_view(tree, d.trees.TV_SGF);
}

void Course::cmdTP_PALY_root() {
  // A tree without the toolbox's node leaves the record tree where it is.
  if (toolboxBuilt || !tree.valid(kToolboxNode) || tree.at(kToolboxNode).is_free()) return;
  Controls& c = d.ctl;
  c.Frame_fzys.text = "辅助性演示工具箱";
  c.Frame_fz.visible = true;
  // The toolbox tree sits in the toolbox's own window (Frame_fzys), which
  // shows only when asked for.
  c.TV_CMD.visible = true;
  c.Tv_goputree.visible = false;
  c.Frame_tree.visible = false;
  build_toolbox_view(tree, kToolboxNode, d.trees.TV_CMD, toolboxCommands);
  // The pane's toolbox runs the entries: entry n is the item keyed "T<n>".
  std::vector<ToolboxEntry>& entries = d.paneMenu.toolbox;
  entries.clear();
  // Index 0 of toolboxCommands is skipped: with four commands, entries pair the items "T1".."T3"
  // with commands 1..3, and a key with no item (find returns 0) gets an empty caption.
  for (std::size_t n = 1; n < toolboxCommands.size(); ++n) {
    const int id = d.trees.TV_CMD.find(course_key(int(n)));
    entries.push_back({id ? d.trees.TV_CMD.item(id).text : std::string(), toolboxCommands[n]});
  }
  toolboxBuilt = true;
}

void Course::load_at_startup() {
  OPEN_SGF_TP();
  sgf_PALY_root();
}

bool Course::menu_pop_kcs_save_Click() {
  std::string error;
  // A system course saves only when the template file exists (file_exists returns 1); otherwise it
  // returns false without a message.
  if (tree.kind == CourseKind::System && file_exists(d.paths.sys(kSystemCourseTemplate)) != 1)
    return false;
  if (!write_course_file(tree, d.paths.sys(kSystemCourseTemplate), &error)) {
    d.ui.message(kCourseErrorMessage, MsgButtons::Ok);
    return false;
  }
  // The modified count is cleared only after a successful write.
  tree.modified = 0;
  d.ui.message(kCourseSavedMessage, MsgButtons::Ok);
  return true;
}

void Course::menu_pop_kcs_zr_Click() {
  // Reloading reads the file again from its path, so unsaved changes to the tree are dropped.
  if (tree.kind == CourseKind::System)
    OPEN_SGF_TP();
  else
    open_PGNgx(tree.path);
  sgf_PALY_root();
}

// ---- the window ----

void Course::show_description(int n) {
  // The pane shows the description; the program gives it the font size of
  // the settings.
  d.ctl.txt_sm.text = tree.at(n).SM;
}

void Course::TV_SGF_NodeClick(const std::string& key) {
  const int n = tree.node_at_view(course_view_of_key(key));
  // Keys that map to no node, or to an invalid one, are ignored before anything is changed.
  if (n <= 0 || !tree.valid(n)) return;
  tree.current = n;
  d.ctl.text_ffff.text = tree.at(n).MC;
  const bool system = tree.kind == CourseKind::System;
  if (system) {
    if (n == kSchemeToggleNode) {
      // The toggle node flips between the two schemes, and switching to the second also runs
      // menu_set_xs_xs_Click.
      const int scheme = d.board.PieceScheme == kSchemeDefault ? kSchemeSecond : kSchemeDefault;
      d.board.set_piece_scheme(scheme);
      if (scheme == kSchemeSecond) d.startup.menu_set_xs_xs_Click();
    } else if (n == kDefaultSchemeNode) {
      d.board.set_piece_scheme(kSchemeDefault);
    } else if (n == kSecondSchemeNode) {
      d.board.set_piece_scheme(kSchemeSecond);
    }
    tree.clickedLink = tree.at(n).DZ;
  }
  show_description(n);
  const bool editing = d.mode.CourseTreeEdit == 1;
  TreeModel& v = d.trees.TV_SGF;
  const int id = v.find(key);
  if (!editing && id) TV_SGF_Expand(key);
  if (id) v.select(id);
  if (!system) {
    // A user course opens its record whether or not the tree is being edited.
    AAA_open_PGNgxQP(n);
    show_description_again(n);
    return;
  }
  // While the system course is being edited, a click clears the board instead of following the
  // link.
  if (editing) {
    d.record.cls_qp();
    return;
  }
  open_system_link(n);
  show_description_again(n);
}

void Course::show_description_again(int n) {
  // Opening the record showed the comment at its start; the lesson's own
  // description is what the click is for.
  if (!tree.at(n).SM.empty() || d.ctl.txt_sm.text.empty()) show_description(n);
}

void Course::open_system_link(int n) {
  const LessonRecord found = find_lesson_record(d.paths.ProgramDir, tree, n);
  switch (found.kind) {
    case LessonRecord::Kind::Outside:
      d.ui.message(kLinkOutside, MsgButtons::Ok);
      return;
    case LessonRecord::Kind::None:
      d.record.cls_qp();
      // With no record found, the board is cleared and the file name is still kept in
      // RecordFileName.
      d.rec.RecordFileName = found.file;
      return;
    case LessonRecord::Kind::File:
      break;
  }
  // The resolved link is stored back into the node before the file is opened.
  tree.at(n).DZ = found.link;
  const std::string ext = get_file_ext(found.file);
  if (ext == "pcgo") {
    d.file.open_pcgo(found.file);
  } else if (ext == "pcbu" || ext == "pgn") {
    d.games.open_under_name(found.file, ext == "pcbu");
  } else {
    return;  // opening libraries and other kinds open nothing
  }
  // In full-screen play the board is brought back in place of the course frame after a record
  // opens.
  if (d.board.FullScreenPlay == 1) {
    d.ctl.Picturego.visible = true;
    d.ctl.Frame_kcs.visible = false;
  }
}

void Course::TV_SGF_Expand(const std::string& key) {
  TreeModel& v = d.trees.TV_SGF;
  const int id = v.find(key);
  if (!id) return;
  // Only one branch per level stays open: every expanded sibling is collapsed before this item is
  // expanded.
  for (int sib : v.children(v.parent(id)))
    if (sib != id && v.item(sib).expanded) v.set_expanded(sib, false);
  v.set_expanded(id, true);
}

void Course::TV_SGF_MouseUp(int button) {
  if (button == 2 && d.set.EditMenus != 0) d.ctl.PopupMenu = menu_pop_kcs.name;
}

void Course::Cmd_show_kcs_Click() {
  Controls& c = d.ctl;
  if (c.Picturego.visible) {
    // The frame has a place of its own beside the board: remember it.
    frameHome = {c.Frame_kcs, c.TV_SGF};
    c.Picturego.visible = false;
    c.Frame_kcs.visible = true;
    c.Frame_kcs.left = c.Picturego.left;
    c.Frame_kcs.top = c.Picturego.top;
    c.Frame_kcs.width = c.Picturego.width;
    c.Frame_kcs.height = c.Picturego.height;
    // The tree is made narrower than the frame by the inset and never goes below 0.
    if (c.Picturego.width >= 0) c.TV_SGF.width = std::max(0, c.Picturego.width - kTreeInsetPx);
  } else {
    c.Picturego.visible = true;
    if (frameHome) {
      c.Frame_kcs = frameHome->first;
      c.TV_SGF = frameHome->second;
      frameHome.reset();
    } else {
      // With no saved geometry the frame is only hidden.
      c.Frame_kcs.visible = false;
    }
  }
}

void Course::TV_CMD_NodeClick(const std::string& key) {
  d.paneMenu.TV_CMD_NodeClick(key);
}

void Course::MENU_FILE_zdy_kcs_load_xt_Click() {
  OPEN_SGF_TP();
  sgf_PALY_root();
  d.rec.RecordFileName.clear();
  // Loading the system course also clears the board and the record name, and resets the node count
  // and the piece scheme.
  d.record.cls_qp();
  d.rec.NodeCount = 0;
  d.board.set_piece_scheme(kSchemeDefault);
}

void Course::MENU_FILE_zdy_kcs_load_Click() {
  FileDialogRequest req;
  req.title = "选择要打开的棋谱文件";
  req.initialDir = current_folder();
  req.filter = kCourseFileFilter;
  req.defaultExt = "PGNgx";
  const std::string path = d.ui.open_file(req);
  if (path.empty()) return;
  // The scheme is reset before opening, so open_PGNgx can still switch to the second scheme for a
  // matching course.
  d.board.set_piece_scheme(kSchemeDefault);
  open_PGNgx(path);
  sgf_PALY_root();
  d.rec.RecordFileName.clear();
  d.record.cls_qp();
  d.rec.NodeCount = 0;
}

void Course::MENU_FILE_zdy_kcs_new_Click() {
  FileDialogRequest req;
  req.title = "选择要保存的文件名称";
  req.initialDir = current_folder();
  req.filter = kCourseFileFilter;
  req.defaultExt = "PGNgx";
  req.fileName = "国际象棋教程";
  const std::string path = d.ui.save_file(req);
  if (path.empty()) return;
  // Written whole through a temporary copy, so a failed copy leaves no
  // half-written course behind.
  SafeFileWriter w(native_path(path), d.paths.sys(kUserCourseTemplate));
  if (!w.begin() || !w.commit()) {
    d.ui.message(kCourseErrorMessage, MsgButtons::Ok);
    return;
  }
  // The new course is opened only after the copy was committed.
  open_PGNgx(path);
  sgf_PALY_root();
}

void Course::add_menu_entries() {
  Controls& c = d.ctl;
  auto entry = [](const char* name, Control& ctl, std::function<void()> f) {
    return MenuEntry{name, &ctl, std::move(f)};
  };
  menu_pop_kcs.entries = {
      {"menu_pop_kcs_bjkcs",
       &c.menu_pop_kcs_bjkcs,
       [this] { d.gate.pop_menu_edit_kcs_Click(); },
       {},
       true},
      {"menu_pop_kcs_bjqp",
       &c.menu_pop_kcs_bjqp,
       [this] { d.gate.pop_menu_edit_qipu_Click(); },
       {},
       true},
      MenuEntry{},
      entry("menu_pop_kcs_save", c.menu_pop_kcs_save, [this] { menu_pop_kcs_save_Click(); }),
      entry("menu_pop_kcs_zr", c.menu_pop_kcs_zr, [this] { menu_pop_kcs_zr_Click(); }),
      entry("menu_pop_kcs_cwxt", c.menu_pop_kcs_cwxt, [this] { menu_pop_kcs_cwxt_Click(); }),
      MenuEntry{},
      entry("menu_pop_kcs_addzjd", c.menu_pop_kcs_addzjd, [this] { menu_pop_kcs_addzjd_Click(); }),
      entry("menu_pop_kcs_add_zjd_pl", c.menu_pop_kcs_add_zjd_pl,
            [this] { menu_pop_kcs_add_zjd_pl_Click(); }),
      entry("menu_pop_kcs_qc", c.menu_pop_kcs_qc, [this] { menu_pop_kcs_qc_Click(); }),
      entry("menu_pop_kcs_hb", c.menu_pop_kcs_hb, [this] { menu_pop_kcs_hb_Click(); }),
      entry("menu_pop_kcs_xg", c.menu_pop_kcs_xg, [this] { menu_pop_kcs_xg_Click(); }),
      MenuEntry{},
      entry("menu_pop_kcs_glqp", c.menu_pop_kcs_glqp, [this] { menu_pop_kcs_glqp_Click(); }),
      entry("menu_pop_kcs_glqp_PGNgx", c.menu_pop_kcs_glqp_PGNgx,
            [this] { menu_pop_kcs_glqp_PGNgx_Click(); }),
      MenuEntry{},
      entry("menu_pop_kcs_moveQ", c.menu_pop_kcs_moveQ, [this] { menu_pop_kcs_moveQ_Click(); }),
      entry("menu_pop_kcs_moveH", c.menu_pop_kcs_moveH, [this] { menu_pop_kcs_moveH_Click(); }),
      MenuEntry{},
      entry("menu_pop_kcs_del", c.menu_pop_kcs_del, [this] { menu_pop_kcs_del_Click(); }),
      entry("menu_pop_kcs_del_zjd", c.menu_pop_kcs_del_zjd,
            [this] { menu_pop_kcs_del_zjd_Click(); }),
      MenuEntry{},
      entry("menu_pop_kcs_cut", c.menu_pop_kcs_cut, [this] { menu_pop_kcs_cut_Click(); }),
      entry("menu_pop_kcs_paste", c.menu_pop_kcs_paste, [this] { menu_pop_kcs_paste_Click(); }),
  };
  // The menu is registered with d.menus before the name box's menu is added.
  d.menus.add(menu_pop_kcs);
  add_name_box_menu();
}

}  // namespace pawnkin
