/*
 * Builds and runs the text pane's pop-up menu and the demonstration toolbox, all through the
 * shared Daro state. The constructor fills the symbol captions, builds menu_poptxt as MenuEntry
 * data bound to this object's Control fields, and adds the talk entry to the board menu. Most
 * commands act on d.pane and then hand over to the editing subsystems; modify_node and save_file
 * choose the course tree or the record by d.mode.CourseTreeEdit. The toolbox keeps its rows in
 * `toolbox`, lists them in TV_CMD under keys T1..Tn and runs a chosen row through d.maps.
 */
#include "shell/pane_menu.h"

#include <QString>
#include <filesystem>

#include "pgn/pgn_load.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"
#include "shell/shell_open.h"

namespace pawnkin {

PaneMenu::PaneMenu(Daro& dd) : d(dd) {
  // Captions are set before build_menu binds the symbol entries; each entry's click reads its
  // control's text at click time, so that caption is what gets inserted.
  for (std::size_t i = 0; i < kSymbolEntries.size(); ++i)
    menu_poptxt_tszf[i].text = kSymbolEntries[i];
  build_menu();
  // The board menu's entry points at this object's pop_menu_ssh control and captures nothing but
  // d, so this PaneMenu must outlive d.menus.
  MenuEntry ssh{"pop_menu_ssh", &pop_menu_ssh, [this] { d.voices.pop_menu_ssh_Click(); }};
  d.menus.pop_menu.entries.push_back(std::move(ssh));
}

void PaneMenu::build_menu() {
  auto& m = menu_poptxt.entries;
  // Each entry keeps a pointer to one of this object's controls and its action captures this, so
  // the menu is valid only as long as this PaneMenu.
  const auto item = [&](const char* name, Control& c, std::function<void()> f) {
    m.push_back(MenuEntry{name, &c, std::move(f)});
  };
  item("pop_sm_drqp", pop_sm_drqp, [this] { pop_sm_drqp_Click(); });
  MenuEntry symbols{"menu_poptxt_tszf", &menu_poptxt_tszf_menu};
  for (std::size_t i = 0; i < menu_poptxt_tszf.size(); ++i)
    symbols.children.push_back(
        MenuEntry{"menu_poptxt_tszf(" + std::to_string(i) + ")", &menu_poptxt_tszf[i],
                  [this, i] { d.pane.replace_selection(menu_poptxt_tszf[i].text); }});
  m.push_back(std::move(symbols));
  // The phrase submenu comes from the comments subsystem; a separator (null control) and the edit
  // entry are appended after its phrases.
  MenuEntry phrases = d.comments.submenu();
  phrases.children.push_back(MenuEntry{"poptxt_pl_sep", nullptr});
  phrases.children.push_back(
      MenuEntry{"poptxt_pl_edit", &poptxt_pl_edit, [this] { d.comments.Form_edit_Load(); }});
  m.push_back(std::move(phrases));
  item("poptxt_copy", poptxt_copy, [this] { poptxt_copy_Click(); });
  item("poptxt_cut", poptxt_cut, [this] { poptxt_cut_Click(); });
  item("poptxt_paste", poptxt_paste, [this] { poptxt_paste_Click(); });
  item("poptxt_all", poptxt_all, [this] { poptxt_all_Click(); });
  item("poptxt_clear", poptxt_clear, [this] { poptxt_clear_Click(); });
  item("poptxt_red", poptxt_red, [this] { poptxt_red_Click(); });
  item("poptxt_black", poptxt_black, [this] { poptxt_black_Click(); });
  item("poptxt_font", poptxt_font, [this] { poptxt_font_Click(); });
  item("poptxt_link", poptxt_link, [this] { poptxt_link_Click(); });
  item("poptxt_paste_modify", poptxt_paste_modify, [this] { poptxt_paste_modify_Click(); });
  item("poptxt_modify", poptxt_modify, [this] { modify_node(); });
  item("poptxt_save", poptxt_save, [this] { save_file(); });
  item("poptxt_setup", poptxt_setup, [this] { d.setup.pop_menu_bfqiedit_Click(0); });
  item("poptxt_marks", poptxt_marks, [this] { d.edit.pop_menu_bjpd_Click(); });
  item("poptxt_toolbox", poptxt_toolbox, [this] { toggle_toolbox(); });
  item("poptxt_tree", poptxt_tree, [this] { show_tree(); });
  MenuEntry speech{"poptxt_epeak", &poptxt_epeak};
  speech.children.push_back(
      MenuEntry{"poptxt_epeak_en", &poptxt_epeak_en, [this] { d.voices.poptxt_epeak_en_Click(); }});
  speech.children.push_back(
      MenuEntry{"poptxt_epeak_cn", &poptxt_epeak_cn, [this] { d.voices.poptxt_epeak_cn_Click(); }});
  speech.children.push_back(MenuEntry{"poptxt_epeak_cnen", &poptxt_epeak_cnen,
                                      [this] { d.voices.poptxt_epeak_cnen_Click(); }});
  m.push_back(std::move(speech));
}

void PaneMenu::txt_sm_MouseUp(int button) {
  // Naming the menu in d.ctl.PopupMenu is how a pop-up is requested; any button other than 2 does
  // nothing.
  if (button == 2) d.ctl.PopupMenu = menu_poptxt.name;
}

void PaneMenu::txt_sm_Click() {
  TextPane& p = d.pane;
  // Only a plain click, with no selection, on text in kLinkColour follows a link, so bracketed
  // text left black never opens.
  if (p.SelLength != 0 || p.colour_at_caret() != kLinkColour) return;
  const std::optional<std::string> link = link_at(p.plain_text(), p.SelStart);
  if (!link) return;
  d.ui.message(*link, MsgButtons::Ok);
  std::string target = *link;
  // A relative path names a document of the program's folder.
  const QString t = QString::fromStdString(target).trimmed();
  // A target counts as relative when it has no "://" and its native form does not start with '/';
  // "docs/a.pdf" becomes ProgramDir/docs/a.pdf.
  if (!t.contains("://") && !QString::fromStdString(native_path(target)).startsWith('/'))
    target = (std::filesystem::path(d.paths.ProgramDir) / native_path(t.toStdString())).string();
  // shell_open decides what may be opened; a refusal is reported with kLinkRefused.
  if (!shell_open(target, d.desktopOpener))
    d.ui.message(kLinkRefused, MsgButtons::Ok, MsgIcon::Exclamation);
}

void PaneMenu::pop_sm_drqp_Click() {
  const std::string text = d.pane.plain_text();
  // A new record whose root holds the current board position and side to move, and the current
  // root's MOV and MOV2 when slot 1 exists, else "00" and "1111".
  GameRecord rec{2};
  RecordNode& root = rec.node(1);
  root.QIP = jlbz_XX(d.pos);
  root.FF = d.pos.SideToMove;
  root.Level = 1;
  root.MOV = d.rec.valid_slot(1) ? d.rec.node(1).MOV : "00";
  root.MOV2 = d.rec.valid_slot(1) ? d.rec.node(1).MOV2 : "1111";
  rec.NodeCount = 1;
  rec.CurrentNode = 1;
  // The pane's text is read as PGN moves into the new record below that root; a text too large
  // leaves d.rec untouched.
  const PgnMovesRead read = pgn_load_moves(rec, text, true);
  if (read.tooLarge) {
    d.ui.message("棋谱太大，无法导入。", MsgButtons::Ok);
    return;
  }
  // Levels are rebuilt after loading and the file name is carried over before the new record
  // replaces d.rec and is marked as coming from PGN.
  rebuild_levels(rec);
  rec.RecordFileName = d.rec.RecordFileName;
  d.rec = std::move(rec);
  d.record.record_replaced(kSourcePgn);
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
}

void PaneMenu::poptxt_copy_Click() {
  d.ui.set_clipboard_text("");
  d.ui.set_clipboard_text(d.pane.selected_text());
}

void PaneMenu::poptxt_cut_Click() {
  // Cut is copy followed by replacing the selection with nothing.
  poptxt_copy_Click();
  d.pane.replace_selection("");
}

void PaneMenu::poptxt_paste_Click() {
  d.pane.replace_selection(d.ui.clipboard_text(), 14);
}

void PaneMenu::poptxt_all_Click() {
  // Selects up to characterCount() - 1; max keeps the end at 0 when the count is 0.
  d.pane.select(0, std::max(0, d.pane.doc().characterCount() - 1));
}

void PaneMenu::poptxt_clear_Click() {
  d.ctl.txt_sm.text.clear();
  d.pane.select(0, 0);
}

void PaneMenu::poptxt_red_Click() {
  // The colour change is written into the node or course entry at once through modify_node;
  // poptxt_black_Click does the same.
  d.pane.format_selection(true, kRedBoldColour);
  modify_node();
}

void PaneMenu::poptxt_black_Click() {
  d.pane.format_selection(false, 0);
  modify_node();
}

void PaneMenu::poptxt_font_Click() {
  // A font size of 0 means the pane's own size, 12 points.
  const int base = d.set.FontSize > 0 ? d.set.FontSize : 12;
  // With FontSize 0 every size becomes 14 points; with FontSize 16 it becomes 18.
  d.pane.set_all_sizes(base + 2);
  d.pane.select(0, 0);
}

void PaneMenu::poptxt_link_Click() {
  // The first click on a plain selection adds the missing brackets; a selection that already has
  // both is coloured kLinkColour, which is what txt_sm_Click looks for.
  const LinkStep step = link_step(d.pane.selected_text());
  if (step.kind == LinkStep::Kind::Bracket)
    d.pane.replace_selection(step.text);
  else if (step.kind == LinkStep::Kind::Colour)
    d.pane.format_selection(false, kLinkColour);
}

void PaneMenu::poptxt_paste_modify_Click() {
  d.pane.replace_selection(d.ui.clipboard_text());
  modify_node();
}

void PaneMenu::modify_node() {
  // CourseTreeEdit 1 sends the change to the course tree entry; any other value changes the
  // current record node.
  if (d.mode.CourseTreeEdit == 1) {
    d.course.menu_pop_kcs_xg_Click();
    return;
  }
  d.edit.pop_menu_xig_node_Click();
}

void PaneMenu::save_file() {
  if (d.mode.CourseTreeEdit == 1) {
    d.course.menu_pop_kcs_save_Click();
    return;
  }
  d.file.MENU_FILE_save_Click();
}

void PaneMenu::show_tree() {
  // The tree exists only for own records; PGN or layout-library sources get kOwnRecordsOnly.
  if (d.mode.RecordSource != kSourceOwn) {
    d.ui.message(kOwnRecordsOnly, MsgButtons::Ok);
    return;
  }
  d.nav.cmdTP_PALY_tree(1);
}

// ---- the demonstration toolbox ----

void PaneMenu::show_toolbox_tree() {
  // Rows are added inside one batch; at most 100 entries get rows, keyed T1, T2, … so that
  // TV_CMD_NodeClick can turn a key back into an entry number.
  TreeModel& t = d.trees.TV_CMD;
  t.begin_batch();
  t.clear();
  for (std::size_t i = 0; i < toolbox.size() && i < 100; ++i)
    t.add_child("", "T" + std::to_string(i + 1), toolbox[i].name);
  t.end_batch();
}

void PaneMenu::toggle_toolbox() {
  Control& f = d.ctl.Frame_fzys;
  // The default entries are loaded only when the frame is shown with an empty toolbox, so entries
  // set elsewhere stay; TV_CMD follows the frame's visibility.
  f.visible = !f.visible;
  if (f.visible && toolbox.empty()) {
    toolbox = default_toolbox_entries();
    show_toolbox_tree();
  }
  d.ctl.TV_CMD.visible = f.visible;
}

void PaneMenu::TV_CMD_NodeClick(const std::string& key) {
  // "T3" runs entry 3; atoi gives 0 for a key with no digits after 'T', which is rejected.
  if (key.size() < 2 || key[0] != 'T') return;
  const int n = std::atoi(key.c_str() + 1);
  if (n < 1) return;
  CurrentEntry = n;
  // A number beyond the toolbox leaves Text_CMD empty, and run_CMD then reports kNotImplemented.
  d.ctl.Text_CMD.text = n <= int(toolbox.size()) ? toolbox[std::size_t(n - 1)].name : std::string();
  run_CMD(n);
}

void PaneMenu::run_CMD(int entry) {
  // Entry 0, CurrentEntry's value before any row is chosen, does nothing and shows no message.
  if (entry == 0) return;
  if (entry < 1 || entry > int(toolbox.size())) {
    d.ui.message(kNotImplemented, MsgButtons::Ok);
    return;
  }
  const ToolboxEntry& e = toolbox[std::size_t(entry - 1)];
  run_toolbox_entry(e.name, e.code);
}

void PaneMenu::run_toolbox_entry(const std::string& name, const std::string& code) {
  // An entry d.maps does not know gets kNotImplemented; TV_CMD is hidden again when the frame is
  // closed.
  if (!d.maps.toolbox_entry(name, code)) d.ui.message(kNotImplemented, MsgButtons::Ok);
  if (!d.ctl.Frame_fzys.visible) d.ctl.TV_CMD.visible = false;
}

}  // namespace pawnkin
