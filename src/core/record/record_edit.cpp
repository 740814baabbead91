/*
 * Carries out the board pop-up menu's record edits on the shared GameRecord. These cover node
 * deletion with orphan cleanup, comments, moving a variation first, bookmarks and the square-marks
 * panel. SquareText holds the marks being shown or edited. bj_PANDIAN and mark_with_key change it,
 * and Command_bjpd_save_Click writes it to the current node's BJ through format_marks. The
 * bookmark array stays compacted: BookmarkCount valid entries, with BookmarkCursor counting down
 * through them from the newest. Delete, comment and promote first call cwts_OUT and stop when it
 * sets `refused`.
 */
#include "record/record_edit.h"

#include <algorithm>
#include <vector>

#include "record/comment_text.h"
#include "shell/daro.h"
#include "shell/language.h"

namespace pawnkin {

namespace {

constexpr const char* kBreak = "\r\n";

// Empties all 81 texts, including the unused row and column 0.
void clear_marks(SquareTextGrid& g) {
  for (auto& column : g)
    for (std::string& t : column) t.clear();
}

}  // namespace

// Example: zz "5,13,3," with node 3 gives entries 5, 13, 3 and returns "3,5,13,". Empty entries
// between commas are dropped, and a changed list always ends with a comma.
std::string promote_child(const std::string& zz, int node) {
  // Entries are the texts between the commas, compared whole: "3" is not "13".
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start < zz.size()) {
    std::size_t comma = zz.find(',', start);
    if (comma == std::string::npos) comma = zz.size();
    if (comma > start) entries.push_back(zz.substr(start, comma - start));
    start = comma + 1;
  }
  const std::string want = std::to_string(node);
  const auto it = std::find(entries.begin(), entries.end(), want);
  if (it == entries.end() || it == entries.begin()) return zz;
  // Rotating the range up to it+1 puts the found entry first and shifts the earlier entries back
  // one place, keeping their order.
  std::rotate(entries.begin(), it, it + 1);
  std::string out;
  for (const std::string& e : entries) out += e + ",";
  return out;
}

int delete_node_and_orphans(GameRecord& r, int node) {
  int freed = delete_NODE(r, node);
  // If delete_NODE freed nothing, the orphan scan is skipped and 0 is returned.
  if (freed == 0) return 0;
  // The scan never reads past the last slot, even if NodeCount is larger.
  const int count = std::min<int>(r.NodeCount, int(r.slots.size()) - 1);
  // 0 unknown, 1 hangs from the root (or from a loop of parents), 2 orphaned;
  // each parent chain is walked once.
  std::vector<char> state(std::size_t(count) + 1, 0);
  // The root is settled up front, so every chain that reaches 1 ends with verdict 1.
  state[1] = 1;
  std::vector<int> chain;
  for (int s = 2; s <= count; ++s) {
    if (state[std::size_t(s)] != 0 || r.node(s).is_free()) continue;
    chain.clear();
    int n = s;
    char verdict = 1;
    while (true) {
      // A parent out of range or a free parent slot means the chain is cut off from the root.
      if (n < 1 || n > count || (n > 1 && r.node(n).is_free())) {
        verdict = 2;
        break;
      }
      if (state[std::size_t(n)] != 0) {
        // Meeting state 3 means the walk came back onto its own chain, which is a loop of parents;
        // per the state rule above, that counts as hanging.
        verdict = state[std::size_t(n)] == 3 ? 1 : state[std::size_t(n)];
        break;
      }
      state[std::size_t(n)] = 3;  // on the chain now
      chain.push_back(n);
      n = r.node(n).FF;
    }
    // Every node on the chain takes the verdict, so no chain is walked twice.
    for (int c : chain) state[std::size_t(c)] = verdict;
  }
  for (int s = 2; s <= count; ++s)
    if (state[std::size_t(s)] == 2) {
      // An orphan is released by clearing both move fields and is counted with the slots
      // delete_NODE freed.
      r.node(s).MOV.clear();
      r.node(s).MOV2.clear();
      ++freed;
    }
  return freed;
}

// ---------------------------------------------------------------------------

void RecordEdit::add_board_menu_entries() {
  Controls& c = d.ctl;
  PopupMenu& menu = d.menus.pop_menu;
  menu.entries.push_back(MenuEntry{"pop_menu_edit_sep", nullptr});
  menu.entries.push_back(
      {"pop_menu_del_node", &c.pop_menu_del_node, [this] { pop_menu_del_node_Click(); }});
  menu.entries.push_back(
      {"pop_menu_xig_node", &c.pop_menu_xig_node, [this] { pop_menu_xig_node_Click(); }});
  menu.entries.push_back(
      {"pop_menu_tcjdwsx", &c.pop_menu_tcjdwsx, [this] { pop_menu_tcjdwsx_Click(); }});
  menu.entries.push_back({"pop_menu_bjpd", &c.pop_menu_bjpd, [this] { pop_menu_bjpd_Click(); }});
  menu.entries.push_back({"pop_menu_pdhhe", &c.pop_menu_pdhhe, [this] { pop_menu_pdhhe_Click(); }});
  menu.entries.push_back(
      {"pop_menu_bjjd_bj", &c.pop_menu_bjjd_bj, [this] { pop_menu_bjjd_bj_Click(); }});
  menu.entries.push_back(
      {"pop_menu_bjjd_zd", &c.pop_menu_bjjd_zd, [this] { pop_menu_bjjd_zd_Click(); }});
  menu.entries.push_back(MenuEntry{"pop_menu_file_sep", nullptr});
  menu.entries.push_back(
      {"pop_menu_open", &c.pop_menu_open, [this] { d.file.pop_menu_open_Click(); }});
  menu.entries.push_back(
      {"pop_menu_save", &c.pop_menu_save, [this] { d.file.pop_menu_save_Click(); }});
}

void RecordEdit::pop_menu_del_node_Click() {
  int refused = 0;
  d.gate.cwts_OUT(kGateDelete, refused);
  if (refused) return;
  GameRecord& r = d.rec;
  if (!r.in_use(r.CurrentNode)) return;
  if (d.ui.message(std::string("真的要删除么？") + kBreak, MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  r.Modified = true;
  // Modified is set before the deletion, whatever delete_node_and_orphans then frees.
  delete_node_and_orphans(r, r.CurrentNode);
  // Bookmarks of deleted nodes would lead to freed (and later reused) slots.
  int kept = 0;
  // Compacts in place and keeps the order of the surviving bookmarks.
  for (int i = 0; i < BookmarkCount; ++i)
    if (r.in_use(BookmarkList[std::size_t(i)].node))
      BookmarkList[std::size_t(kept++)] = BookmarkList[std::size_t(i)];
  BookmarkCount = i16(kept);
  // The cursor is clamped so it never points past the remaining bookmarks.
  BookmarkCursor = std::min<i16>(BookmarkCursor, BookmarkCount);
  d.nav.Cmd_pri_Click();
  // The record tree shown must not keep items of the deleted nodes.
  if (d.ctl.Tv_goputree.visible && d.trees.Tv_goputree.count() > 0) d.nav.cmdTP_PALY_tree(0);
}

void RecordEdit::pop_menu_xig_node_Click() {
  int refused = 0;
  d.gate.cwts_OUT(kGateModify, refused);
  if (refused || !d.rec.valid_slot(d.rec.CurrentNode)) return;
  d.rec.node(d.rec.CurrentNode).SM = limit_comment_nesting(d.ctl.txt_sm.text);
  d.rec.Modified = true;
}

void RecordEdit::pop_menu_tcjdwsx_Click() {
  int refused = 0;
  d.gate.cwts_OUT(kGateModify, refused);
  GameRecord& r = d.rec;
  if (refused || !r.valid_slot(r.CurrentNode)) return;
  const int node = r.CurrentNode;
  // The root's FF is its side to move, not a parent.
  if (node > 1) {
    const int parent = r.node(node).FF;
    // The check on `parent != node` keeps a node listed as its own parent from having its list
    // edited.
    if (r.valid_slot(parent) && parent != node)
      r.node(parent).ZZ = promote_child(r.node(parent).ZZ, node);
  }
  r.Modified = true;
}

void RecordEdit::pop_menu_bjpd_Click() {
  d.setup.SHOW_tool(SetupTool::MarksPanel);
}

void RecordEdit::pop_menu_pdhhe_Click() {
  const GameRecord& r = d.rec;
  if (r.NodeCount < 1 || !r.valid_slot(r.CurrentNode)) return;
  // Level is halved with integer division; for example, Level 7 shows 3.
  d.ui.message(tr_args("当前节点回合数=%1", {std::to_string(r.node(r.CurrentNode).Level / 2)}),
               MsgButtons::Ok);
}

void RecordEdit::pop_menu_bjjd_bj_Click() {
  // Once kMaxBookmarks are stored, further presses are silently ignored.
  if (d.rec.NodeCount < 1 || !d.rec.valid_slot(d.rec.CurrentNode) || BookmarkCount >= kMaxBookmarks)
    return;
  BookmarkList[std::size_t(BookmarkCount)] = {d.rec.CurrentNode, d.pos.SideToMove};
  ++BookmarkCount;
  // Setting the cursor to the count makes the next go-to start from this newest bookmark.
  BookmarkCursor = BookmarkCount;
}

void RecordEdit::pop_menu_bjjd_zd_Click() {
  if (BookmarkCount < 1) {
    d.ui.message("没有做标记啊，大哥！", MsgButtons::Ok);
    return;
  }
  // A cursor out of range wraps to the newest. Example: count 3, cursor 0 becomes 3, bookmark
  // index 2 is used, and the cursor is left at 2.
  if (BookmarkCursor < 1 || BookmarkCursor > BookmarkCount) BookmarkCursor = BookmarkCount;
  const Bookmark b = BookmarkList[std::size_t(BookmarkCursor - 1)];
  // The cursor moves before the check below, so a bookmark whose node has gone is passed over on
  // the next press.
  --BookmarkCursor;
  if (b.node != 1 && !d.rec.in_use(b.node)) return;  // the node has gone since
  d.rec.CurrentNode = b.node;
  d.pos.SideToMove = b.side;
  d.record.st.LastAction = BoardAction::Navigated;
  d.nav.show_nod(b.node);
}

void RecordEdit::clear_bookmarks() {
  BookmarkList = {};
  BookmarkCount = 0;
  BookmarkCursor = 0;
}

void RecordEdit::bj_PANDIAN(int x, int y) {
  if (!on_board(x, y)) return;
  const SquareMark& m = d.record.st.SquareMarks[std::size_t(x)][std::size_t(y)];
  // A square that already has a marker or hint asks first, and Yes leaves it untouched.
  if (m.marker != 0 || m.hint) {
    const std::string q =
        std::string("已经有字符的地方！") + kBreak + "是：确实有字符" + kBreak + "否：没有字符";
    if (d.ui.message(q, MsgButtons::YesNo) == MsgAnswer::Yes) return;
  }
  // A square holds one character: a longer text keeps its first.
  const std::string mark = first_character(d.ctl.Text_pjpd.text);
  SquareText[std::size_t(x)][std::size_t(y)] = mark;
  if (!mark.empty()) {
    d.board.print_yuan_font(x, y, kMarkDotColour, mark, LabelAt::UpperLeft);
  } else {
    // With no mark, the square is redrawn from the live position so the old mark disappears.
    const SquareContent& s = d.pos.live(x, y);
    d.board.PLAY_bb(x, y, s.colour, s.piece);
  }
  d.rec.Modified = true;
}

void RecordEdit::show_BJPD(int node, MarksView view) {
  if (d.mode.RecordSource != kSourceOwn) return;
  if (view == MarksView::Draw && d.record.st.LastAction == BoardAction::PickedUp) return;
  // SquareText is cleared first, so a node without marks or an invalid node leaves it empty.
  clear_marks(SquareText);
  if (!d.rec.valid_slot(node) || d.rec.node(node).BJ.empty()) return;
  SquareText = parse_marks(d.rec.node(node).BJ);
  if (view != MarksView::ReadOnly) {
    const SquareMarkGrid& marks = d.record.st.SquareMarks;
    for (int x = 1; x <= 8; ++x)
      for (int y = 1; y <= 8; ++y) {
        const std::string& t = SquareText[std::size_t(x)][std::size_t(y)];
        const SquareMark& m = marks[std::size_t(x)][std::size_t(y)];
        // Squares that already show a marker or a hint keep it, and the mark text is not drawn
        // over them.
        if (!t.empty() && m.marker == 0 && !m.hint)
          d.board.print_yuan_font(x, y, kMarkDotColour, t, LabelAt::UpperLeft);
      }
  }
  // With the panel shut, Draw only paints the marks and does not keep them for editing.
  if (!d.ctl.Frame_BJPD.visible && view == MarksView::Draw) clear_marks(SquareText);
}

void RecordEdit::Option_bjpd_Click(int index) {
  if (index < 0 || index > 5) return;
  for (int i = 0; i < 6; ++i) d.ctl.Option_bjpd[i].checked = i == index;
  // Index 5 sets an empty text, which bj_PANDIAN treats as removing the mark.
  d.ctl.Text_pjpd.text = index == 5 ? std::string() : std::string(kMarkCaptions[index]);
}

void RecordEdit::Command_bjpd_save_Click() {
  GameRecord& r = d.rec;
  if (!r.valid_slot(r.CurrentNode)) return;
  const std::string bj = format_marks(SquareText);
  // Saving identical marks leaves Modified unchanged.
  if (r.node(r.CurrentNode).BJ == bj) return;
  r.node(r.CurrentNode).BJ = bj;
  r.Modified = true;
}

void RecordEdit::Command_pdbj_close_Click() {
  d.ctl.Frame_BJPD.visible = false;
}

void RecordEdit::mark_with_key(const std::string& mark, int x, int y) {
  if (!d.rec.valid_slot(d.rec.CurrentNode)) return;
  d.ctl.Text_pjpd.text = mark;
  // While the panel is open SquareText already holds the marks being edited.
  if (!d.ctl.Frame_BJPD.visible) show_BJPD(d.rec.CurrentNode, MarksView::ReadOnly);
  bj_PANDIAN(x, y);
  // Each key press stores the node's marks at once, without the panel's save button.
  Command_bjpd_save_Click();
}

}  // namespace pawnkin
