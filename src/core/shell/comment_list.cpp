/*
 * Keeps the ready-made comment phrases in memory, mirrors them into the fixed pop-up entries, and
 * runs the editor window over a copy of them. load_pllist reads the file into phrases and
 * show_pllst copies them onto entries; submenu wires each entry to insert its phrase into the text
 * pane. The editor works only on ed.rows and ed.Row. phrases and the menu change only when
 * Command_save has written the file successfully.
 */
#include "shell/comment_list.h"

#include "shell/daro.h"
#include "shell/language.h"

namespace pawnkin {

void CommentList::load_pllist() {
  phrases = read_comment_list(d.paths.sys(kCommentListFile));
  show_pllst();
}

void CommentList::show_pllst() {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entries past the last phrase are hidden and blanked, so a shortened list leaves no stale
    // captions.
    entries[i].visible = i < phrases.size();
    entries[i].text = i < phrases.size() ? phrases[i] : std::string();
  }
}

MenuEntry CommentList::submenu() {
  MenuEntry sub{"poptxt_pl", &poptxt_pl};
  for (int i = 0; i < kMaxPhrases; ++i) {
    MenuEntry e{"poptxt_pl(" + std::to_string(i + 1) + ")", &entries[std::size_t(i)]};
    e.action = [this, i] {
      // Checked at click time, because the list may have shrunk since the menu was built.
      if (std::size_t(i) >= phrases.size()) return;
      d.pane.replace_selection(phrases[std::size_t(i)]);
      d.paneMenu.modify_node();
    };
    sub.children.push_back(std::move(e));
  }
  return sub;
}

bool CommentList::save_PL_LIST() {
  std::string error;
  if (!write_comment_list(d.paths.sys(kCommentListFile), d.paths.sys(kCommentListTemplate), ed.rows,
                          &error)) {
    d.ui.message(tr_args("评论语句没有保存：%1", {shown_text(error)}), MsgButtons::Ok,
                 MsgIcon::Exclamation);
    return false;
  }
  ed.Label_state.text = kCommentListSaved;
  return true;
}

// ---- the editor ----

void CommentList::Form_edit_Load() {
  ed.rows = phrases;
  // Row 1 is preselected when there are phrases, matching the box filled just below.
  ed.Row = ed.rows.empty() ? 0 : 1;
  ed.Text_pl.text = ed.rows.empty() ? std::string() : ed.rows[0];
  ed.Label_state.text.clear();
  ed.Form_edit.visible = true;
  d.ui.show_window("Form_edit");
}

void CommentList::Grid_Click(int row) {
  if (row < 1 || row > int(ed.rows.size())) return;
  ed.Row = row;
  ed.Text_pl.text = ed.rows[std::size_t(row - 1)];
}

bool CommentList::row_chosen() {
  if (ed.Row >= 1 && ed.Row <= int(ed.rows.size())) return true;
  d.ui.message(kChooseRowFirst, MsgButtons::Ok);
  return false;
}

void CommentList::Command_add_Click() {
  if (int(ed.rows.size()) >= kMaxPhrases) {
    d.ui.message(kListFull, MsgButtons::Ok);
    return;
  }
  // The new row becomes the selection; Text_pl is not refilled.
  ed.rows.push_back(kNewPhrase);
  ed.Row = int(ed.rows.size());
}

void CommentList::Command_del_Click() {
  if (!row_chosen()) return;
  ed.rows.erase(ed.rows.begin() + (ed.Row - 1));
  // Deleting the last row moves the selection up: 3 rows with Row 3 leave 2 rows and Row 2, and
  // deleting the only row leaves Row 0.
  if (ed.Row > int(ed.rows.size())) ed.Row = int(ed.rows.size());
}

void CommentList::Command_insert_Click() {
  if (!row_chosen()) return;
  if (ed.Row == 1) {
    d.ui.message(kCannotInsertFirst, MsgButtons::Ok);
    return;
  }
  if (int(ed.rows.size()) >= kMaxPhrases) {
    d.ui.message(kListFull, MsgButtons::Ok);
    return;
  }
  // Row is not moved, so the selection now names the inserted phrase: with Row 3 it lands at
  // rows[2].
  ed.rows.insert(ed.rows.begin() + (ed.Row - 1), kNewPhrase);
}

void CommentList::Command_up_Click() {
  if (!row_chosen()) return;
  if (ed.Row == 1) {
    d.ui.message(kCannotMoveFirstUp, MsgButtons::Ok);
    return;
  }
  std::swap(ed.rows[std::size_t(ed.Row - 1)], ed.rows[std::size_t(ed.Row - 2)]);
  --ed.Row;
}

void CommentList::Command_down_Click() {
  if (!row_chosen()) return;
  if (ed.Row == int(ed.rows.size())) {
    d.ui.message(kCannotMoveLastDown, MsgButtons::Ok);
    return;
  }
  std::swap(ed.rows[std::size_t(ed.Row - 1)], ed.rows[std::size_t(ed.Row)]);
  ++ed.Row;
}

void CommentList::Command_edit_Click() {
  if (row_chosen()) ed.Text_pl.text = ed.rows[std::size_t(ed.Row - 1)];
}

void CommentList::Command_modify_Click() {
  // Only the editor's copy changes; nothing reaches the file or the menu until saving.
  if (row_chosen()) ed.rows[std::size_t(ed.Row - 1)] = ed.Text_pl.text;
}

void CommentList::Command_save_Click() {
  if (!save_PL_LIST()) return;
  // Memory follows only after the write succeeded, so a failed save keeps the old phrases and
  // menu.
  phrases = ed.rows;
  if (int(phrases.size()) > kMaxPhrases) phrases.resize(kMaxPhrases);
  show_pllst();
}

}  // namespace pawnkin
