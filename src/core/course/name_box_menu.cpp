// The name box text_ffff under the board and its pop-up menu menu_popFF:
// copy and paste within the box, naming the course node or the record node
// after the box's text, and saving what is being edited.
#include <QString>

#include "course/course.h"
#include "shell/daro.h"

namespace pawnkin {

void Course::add_name_box_menu() {
  Controls& c = d.ctl;
  menu_popFF.entries = {
      {"menu_popFF_copy", &c.menu_popFF_copy, [this] { menu_popFF_copy_Click(); }},
      {"menu_popFF_paste", &c.menu_popFF_paste, [this] { menu_popFF_paste_Click(); }},
      {"menu_popFF_xiugjd", &c.menu_popFF_xiugjd, [this] { menu_popFF_xiugjd_Click(); }},
      {"menu_popFF_xiug_qpjd_mc", &c.menu_popFF_xiug_qpjd_mc,
       [this] { menu_popFF_xiug_qpjd_mc_Click(); }},
      {"menu_popFF_savefile", &c.menu_popFF_savefile, [this] { menu_popFF_savefile_Click(); }},
  };
  d.menus.add(menu_popFF);
}

bool Course::text_ffff_MouseUp(int button, int selStart, int selLength) {
  if (button != 2 || d.set.EditMenus == 0) return false;
  ffSelStart = selStart;
  ffSelLength = selLength;
  d.ctl.PopupMenu = menu_popFF.name;
  return true;
}

namespace {

// The selection as the box counts it (UTF-16), clamped to the text.
struct BoxSelection {
  QString text;
  int start = 0, length = 0;
};

BoxSelection box_selection(const std::string& text, int start, int length) {
  BoxSelection s{QString::fromStdString(text)};
  s.start = std::clamp(start, 0, int(s.text.size()));
  s.length = std::clamp(length, 0, int(s.text.size()) - s.start);
  return s;
}

}  // namespace

void Course::menu_popFF_copy_Click() {
  const BoxSelection s = box_selection(d.ctl.text_ffff.text, ffSelStart, ffSelLength);
  d.ui.set_clipboard_text("");
  d.ui.set_clipboard_text(s.text.mid(s.start, s.length).toStdString());
}

void Course::menu_popFF_paste_Click() {
  BoxSelection s = box_selection(d.ctl.text_ffff.text, ffSelStart, ffSelLength);
  const QString clip = QString::fromStdString(d.ui.clipboard_text());
  s.text.replace(s.start, s.length, clip);
  d.ctl.text_ffff.text = s.text.toStdString();
  ffSelStart = s.start + int(clip.size());
  ffSelLength = 0;
}

void Course::menu_popFF_xiugjd_Click() {
  if (d.mode.CourseTreeEdit == 1)
    menu_pop_kcs_xg_Click(true);
  else
    d.edit.pop_menu_xig_node_Click();
}

void Course::menu_popFF_xiug_qpjd_mc_Click() {
  GameRecord& r = d.rec;
  if (d.mode.CourseTreeEdit == 1) {
    d.ui.message(kCourseEditing, MsgButtons::Ok);
  } else if (d.mode.RecordSource != kSourceOwn) {
    d.ui.message(kOwnRecordsOnly, MsgButtons::Ok);
  } else if (r.CurrentNode <= 1 || !r.in_use(r.CurrentNode)) {
    d.ui.message(kRecordRootRefused, MsgButtons::Ok);
  } else {
    const std::string& name = d.ctl.text_ffff.text;
    r.node(r.CurrentNode).MC = name.empty() ? std::string() : "（" + name + "）";
    // A name is part of the record: closing must not lose it.
    r.Modified = true;
    if (d.ctl.Tv_goputree.visible && d.trees.Tv_goputree.count() > 0) d.nav.cmdTP_PALY_tree(0);
  }
}

void Course::menu_popFF_savefile_Click() {
  if (d.mode.CourseTreeEdit == 1)
    menu_pop_kcs_save_Click();
  else
    d.file.MENU_FILE_save_Click();
}

}  // namespace pawnkin
