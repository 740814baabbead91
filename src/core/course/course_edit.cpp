// Editing the course tree through menu_pop_kcs: the gate, its catalogue of
// texts and the commands.
#include <algorithm>

#include "course/course.h"
#include "shell/daro.h"
#include "shell/language.h"

namespace pawnkin {

namespace {

constexpr const char* kBreak = "\r\n";
constexpr int kMaxBatch = 10;          // children made by one batch
constexpr int kMaxBaseNameChars = 20;  // a batch's base name is shorter
constexpr int kMoveReminders = 2;

// Characters of a UTF-8 text.
int char_count(const std::string& s) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "单车" (six bytes) counts
  // 2.
  return int(std::count_if(s.begin(), s.end(),
                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A number typed into a box, as a 16-bit integer (the leading digits; 0 when none).
int box_number(const std::string& text) {
  // Skips leading spaces and takes an optional sign. Digits stop being added once v passes 32768,
  // and the result is clamped to 16 bits: " 12ab" gives 12, "40000" gives 32767, "-5" gives -5 and
  // "abc" gives 0.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && v <= 32768; ++i)
    v = v * 10 + (text[i] - '0');
  v = negative ? -v : v;
  return int(std::clamp<long>(v, -32768, 32767));
}

}  // namespace

CourseRefusal course_gate(const CourseGateInput& in, CourseCommand cmd) {
  using C = CourseCommand;
  using R = CourseRefusal;
  // The tree-kind check for LinkFile comes before the edit flag, so linking from a user tree is
  // refused for its kind even when editing is off.
  if (cmd == C::LinkFile && in.kind != CourseKind::System) return R::WrongTreeSystem;
  if (in.CourseTreeEdit != 1) return R::NotEditing;
  if (in.FullScreenPlay == 1) return R::FullScreen;
  switch (cmd) {
    case C::ElderSibling:
    case C::YoungerSibling:
      if (in.atRoot) return R::RootNoSiblings;
      break;
    case C::MoveUp:
    case C::MoveDown:
      if (in.atRoot) return R::Silent;
      break;
    case C::Cut:
      if (in.atRoot) return R::Silent;
      if (in.kind == CourseKind::User) return R::NotAvailable;
      break;
    case C::Paste:
      // Paste checks for a cut node before the root check, so pasting at the root with nothing cut
      // reports NoCutNode, not silence.
      if (in.cutNode == 0) return R::NoCutNode;
      if (in.atRoot) return R::Silent;
      if (in.kind == CourseKind::User) return R::NotAvailable;
      break;
    default:
      break;
  }
  // Checked after every command-specific test. Paste's child check comes last, so a paste onto a
  // node with children is first required to have that node selected.
  if (!in.selectedIsCurrent) return R::NotSelected;
  if (cmd == C::Paste && in.hasChildren) return R::HasChildren;
  return R::None;
}

std::string course_refusal_text(CourseRefusal r) {
  switch (r) {
    case CourseRefusal::None:
    case CourseRefusal::Silent:
      return {};
    case CourseRefusal::WrongTreeSystem:
      return "你搞错了吧，现在不是系统课程树！";
    case CourseRefusal::NotEditing:
      return "请设置[   设置为（编辑课程树  ）状态  ]";
    case CourseRefusal::FullScreen:
      return "全屏幕播放模式不支持该操作！";
    case CourseRefusal::RootNoSiblings:
      return "根节点无兄弟！";
    case CourseRefusal::NotAvailable:
      return "暂时无此功能";
    case CourseRefusal::NoCutNode:
      return "没有剪切节点！";
    case CourseRefusal::NotSelected:
      return "请选中当前节点！";
    case CourseRefusal::HasChildren:
      return "当前节点含有子节点！";
    case CourseRefusal::IntoOwnSubtree:
      return "不能粘贴到剪切节点自己的下面！";
  }
  return {};
}

std::string batch_help_text() {
  return std::string("棋盘下面第1个黑白文本框输入起点数字如 1") + kBreak +
         "棋盘下面第2个绿红文本框输入终点数字如 9" + kBreak +
         "棋盘下面第3个文本框输入主名称如  单车杀王" + kBreak;
}

std::string move_reminder_text() {
  return std::string("总共提醒2次，别烦恼！") + kBreak +
         "前后移动暂时导致他们的子节点无法随他们一起移动" + kBreak + "保存后，载入，恢复正常。" +
         kBreak;
}

std::string deleted_text(int count) {
  return tr_args("删除了（%1）个节点！", {std::to_string(count)});
}

CourseGateInput Course::gate_input() const {
  CourseGateInput in;
  in.CourseTreeEdit = d.mode.CourseTreeEdit;
  in.FullScreenPlay = d.board.FullScreenPlay;
  in.kind = tree.kind;
  in.atRoot = tree.current == 1;
  const TreeModel& v = d.trees.TV_SGF;
  const int sel = v.selected();
  // The selected item matches only when its key's view number maps, through viewMap, back to the
  // current entry. An item whose label alone matches does not count.
  in.selectedIsCurrent = tree.valid(tree.current) && v.valid(sel) &&
                         tree.node_at_view(course_view_of_key(v.item(sel).key)) == tree.current;
  in.hasChildren = tree.valid(tree.current) && !course_children(tree.at(tree.current).ZZ).empty();
  in.cutNode = tree.cutNode;
  return in;
}

bool Course::allows(CourseCommand cmd) {
  const CourseRefusal r = course_gate(gate_input(), cmd);
  if (r == CourseRefusal::None) return true;
  // Silent refusals, such as moving or cutting the root, return false without a message box.
  if (r != CourseRefusal::Silent) d.ui.message(course_refusal_text(r), MsgButtons::Ok);
  return false;
}

void Course::show_new_node(int n, int anchor, TreeModel::Place place) {
  CourseNode& node = tree.at(n);
  ++tree.viewCount;
  node.view = i16(tree.viewCount);
  // viewMap must hold an entry for every view number, because gate_input and move_node look nodes
  // up through it.
  tree.viewMap.resize(std::size_t(tree.viewCount) + 1);
  tree.viewMap[std::size_t(tree.viewCount)] = n;
  // Keys come from view numbers, so the new item is placed relative to the anchor's item. The
  // image alternates with the new node's depth: odd depth gets "1", even gets "2".
  d.trees.TV_SGF.add(course_key(tree.at(anchor).view), place, course_key(tree.viewCount), node.MC,
                     node.depth % 2 == 1 ? "1" : "2");
}

int Course::add_child(int c, const std::string& name) {
  const int n = gcTP_new(tree);
  if (n == 0) return 0;
  CourseNode& node = tree.at(n);
  // With no name given the node is called after its entry, for example "41NEW".
  node.MC = name.empty() ? std::to_string(n) + "NEW" : name;
  node.parent = i16(c);
  node.depth = i16(tree.at(c).depth + 1);
  // The child is appended to c's list in the same "n," form that course_children parses.
  tree.at(c).ZZ += std::to_string(n) + ",";
  show_new_node(n, c, TreeModel::Place::LastChild);
  return n;
}

void Course::menu_pop_kcs_addzjd_Click() {
  if (!allows(CourseCommand::Add)) return;
  if (add_child(tree.current, {}) == 0) return;
  d.ctl.txt_sm.text.clear();
  tree.modified = -1;
}

void Course::menu_pop_kcs_add_zjd_pl_Click() {
  if (!allows(CourseCommand::Batch)) return;
  Controls& c = d.ctl;
  const std::string base = c.text_ffff.text;
  const int start = box_number(c.text_xhs.text), end = box_number(c.Text_wbjj.text);
  // Both number boxes are emptied before the checks, so a refusal for size leaves them empty. Only
  // the help case refills them with the sample 1, 9 and "单车杀王".
  c.text_xhs.text.clear();
  c.Text_wbjj.text.clear();
  if (base.empty() || char_count(base) >= kMaxBaseNameChars || end <= start) {
    c.text_xhs.text = "1";
    c.Text_wbjj.text = "9";
    c.text_ffff.text = "单车杀王";
    d.ui.message(batch_help_text(), MsgButtons::Ok);
    return;
  }
  // The count is end − start + 1: 1..10 makes ten children, while 1..11 is refused.
  if (end - start >= kMaxBatch) {
    d.ui.message(kBatchTooLarge, MsgButtons::Ok);
    return;
  }
  // Children made before the tree runs out of free entries are kept, and the tree is still marked
  // modified.
  for (int i = start; i <= end; ++i)
    if (add_child(tree.current, base + std::to_string(i)) == 0) break;
  d.ctl.txt_sm.text.clear();
  tree.modified = -1;
}

void Course::insert_sibling(bool elder) {
  if (!allows(elder ? CourseCommand::ElderSibling : CourseCommand::YoungerSibling)) return;
  const int c = tree.current;
  const int p = tree.at(c).parent;
  if (!tree.valid(p)) return;
  const int n = gcTP_new(tree);
  if (n == 0) return;
  CourseNode& node = tree.at(n);
  node.MC = std::to_string(n) + "NEW";
  node.parent = i16(p);
  node.depth = tree.at(c).depth;
  d.ctl.txt_sm.text.clear();
  std::vector<int> kids = course_children(tree.at(p).ZZ);
  // If c is missing from its parent's list, an elder sibling goes to the front and a younger one
  // to the end. Otherwise the new node goes just before or just after c.
  auto at = std::find(kids.begin(), kids.end(), c);
  if (at == kids.end())
    at = elder ? kids.begin() : kids.end();
  else if (!elder)
    ++at;
  kids.insert(at, n);
  tree.at(p).ZZ = course_child_list(kids);
  // Only the new item is added to TV_SGF; the rest of the display stays as it is.
  show_new_node(n, c, elder ? TreeModel::Place::Before : TreeModel::Place::After);
  tree.modified = -1;
}

void Course::menu_pop_kcs_qc_Click() {
  insert_sibling(true);
}
void Course::menu_pop_kcs_hb_Click() {
  insert_sibling(false);
}

void Course::menu_pop_kcs_xg_Click(bool fromNameBox) {
  if (!allows(CourseCommand::Modify)) return;
  TreeModel& v = d.trees.TV_SGF;
  const int sel = v.selected();
  CourseNode& node = tree.at(tree.current);
  // The selected item already shows the current node (the gate checked it), so without fromNameBox
  // the node simply takes the item's label. Either way the description comes from txt_sm and the
  // item shows the new name.
  node.MC = fromNameBox ? d.ctl.text_ffff.text : v.item(sel).text;
  node.SM = d.ctl.txt_sm.text;
  v.set_text(sel, node.MC);
  tree.modified = -1;
}

void Course::move_node(bool up) {
  if (!allows(up ? CourseCommand::MoveUp : CourseCommand::MoveDown)) return;
  const int c = tree.current;
  const int p = tree.at(c).parent;
  if (!tree.valid(p)) return;
  std::vector<int> kids = course_children(tree.at(p).ZZ);
  const auto at = std::find(kids.begin(), kids.end(), c);
  if (at == kids.end()) return;
  const std::size_t k = std::size_t(at - kids.begin());
  // The first child cannot move up and the last cannot move down. Each case has its own message,
  // and the model is left unchanged.
  if (up && k == 0) {
    d.ui.message(kFirstChildUp, MsgButtons::Ok);
    return;
  }
  if (!up && k + 1 == kids.size()) {
    d.ui.message(kLastChildDown, MsgButtons::Ok);
    return;
  }
  const std::size_t j = up ? k - 1 : k + 1;
  const int other = kids[j];
  std::swap(kids[k], kids[j]);
  tree.at(p).ZZ = course_child_list(kids);
  // The two items swap their labels and view numbers; their children stay
  // where they are displayed until the tree is built again.
  TreeModel& v = d.trees.TV_SGF;
  CourseNode& a = tree.at(c);
  CourseNode& b = tree.at(other);
  v.set_text(v.find(course_key(a.view)), b.MC);
  v.set_text(v.find(course_key(b.view)), a.MC);
  std::swap(a.view, b.view);
  // viewMap is updated only for view numbers it already maps, keeping it consistent with the
  // swapped view fields.
  if (tree.node_at_view(a.view)) tree.viewMap[std::size_t(a.view)] = c;
  if (tree.node_at_view(b.view)) tree.viewMap[std::size_t(b.view)] = other;
  // The selection follows the moved node.
  v.select(v.find(course_key(a.view)));
  tree.modified = -1;
  // The counter only grows, so the reminder appears on the first two moves of the run and never
  // again.
  if (++moveReminders <= kMoveReminders)
    d.ui.message(move_reminder_text(), MsgButtons::Ok, MsgIcon::Exclamation);
}

void Course::menu_pop_kcs_moveQ_Click() {
  move_node(true);
}
void Course::menu_pop_kcs_moveH_Click() {
  move_node(false);
}

int Course::del_kcs_nod(int c, bool keepSelf) {
  int freed = 0;
  std::vector<int> queue{c};
  // The queue walks the subtree breadth first. seen keeps an entry listed twice, or reached
  // through a loop, from being counted twice.
  std::vector<char> seen(tree.nodes.size(), 0);
  seen[std::size_t(c)] = 1;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const int n = queue[i];
    for (int k : course_children(tree.at(n).ZZ)) {
      if (!tree.valid(k) || seen[std::size_t(k)]) continue;
      seen[std::size_t(k)] = 1;
      queue.push_back(k);
    }
    // Entries are freed by clearing their names, and their child lists are left as they were. For
    // a node with two children and one grandchild, this returns 4, or 3 with keepSelf.
    if (n == c && keepSelf) continue;
    tree.at(n).MC.clear();
    ++freed;
  }
  return freed;
}

void Course::delete_node(bool keepSelf) {
  if (!allows(CourseCommand::Delete)) return;
  const int c = tree.current;
  if (!course_children(tree.at(c).ZZ).empty()) d.ui.message(kHasChildrenWarning, MsgButtons::Ok);
  // Any answer other than Yes ends the command before anything changes, even after the children
  // warning has been shown.
  if (d.ui.message(kDeleteQuestion, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  const int p = tree.at(c).parent;
  // current moves to the parent before the entries are freed, so it never points at a freed entry.
  // For the root, whose parent is -1, current stays 1.
  if (tree.valid(p)) tree.current = p;
  // The root itself is never freed: deleting it keeps it and empties it.
  const bool keep = keepSelf || c == 1;
  d.ui.message(deleted_text(del_kcs_nod(c, keep)), MsgButtons::Ok);
  // When the node is kept, only its child list is emptied. Otherwise it is unlinked from its
  // parent's list, and its item is relabelled "Deleted" rather than removed, so its children's
  // items stay on screen until the tree is rebuilt.
  if (keep) {
    tree.at(c).ZZ.clear();
  } else {
    std::vector<int> kids = course_children(tree.at(p).ZZ);
    kids.erase(std::remove(kids.begin(), kids.end(), c), kids.end());
    tree.at(p).ZZ = course_child_list(kids);
    TreeModel& v = d.trees.TV_SGF;
    v.set_text(v.selected(), "Deleted");
  }
  tree.modified = -1;
}

void Course::menu_pop_kcs_del_Click() {
  delete_node(false);
}
void Course::menu_pop_kcs_del_zjd_Click() {
  delete_node(true);
}

void Course::menu_pop_kcs_cut_Click() {
  if (!allows(CourseCommand::Cut)) return;
  tree.cutNode = tree.current;
}

void Course::menu_pop_kcs_paste_Click() {
  if (!allows(CourseCommand::Paste)) return;
  const int c = tree.current, cut = tree.cutNode;
  // A node cannot be pasted onto itself or below itself: its subtree would
  // hang from a freed entry and be lost.
  for (int a = c, guard = 0; tree.valid(a) && guard <= kMaxCourseIndex;
       a = tree.at(a).parent, ++guard) {
    // The climb from c through parents hits cut when c is cut itself or lies below it. guard
    // bounds the climb even if parent links form a loop.
    if (a == cut) {
      d.ui.message(course_refusal_text(CourseRefusal::IntoOwnSubtree), MsgButtons::Ok);
      return;
    }
  }
  TreeModel& v = d.trees.TV_SGF;
  // Only the selected item's label changes here. The cut subtree's items stay where they were
  // until the tree is loaded again, as kPasteDone tells the user.
  v.set_text(v.selected(), tree.at(cut).MC);
  CourseNode& node = tree.at(c);
  const CourseNode& from = tree.at(cut);
  const i16 parent = node.parent, view = node.view, depth = node.depth;
  // The current node takes the cut node's name, children, description, link and tag, but keeps its
  // own place (parent, view and depth). The gate already ensured it had no children to lose.
  node = from;
  node.parent = parent;
  node.view = view;
  node.depth = depth;
  const int cutParent = tree.at(cut).parent;
  // Clearing the name frees the cut entry, and removing it from its parent's list leaves its
  // former children reachable only through the pasted node.
  tree.at(cut).MC.clear();
  if (tree.valid(cutParent)) {
    std::vector<int> kids = course_children(tree.at(cutParent).ZZ);
    kids.erase(std::remove(kids.begin(), kids.end(), cut), kids.end());
    tree.at(cutParent).ZZ = course_child_list(kids);
  }
  // A cut can be pasted only once; the next paste needs a new cut.
  tree.cutNode = 0;
  // The subtree has moved: closing without saving would lose it.
  tree.modified = -1;
  d.ui.message(kPasteDone, MsgButtons::Ok);
}

void Course::menu_pop_kcs_cwxt_Click() {
  d.ui.message(kNotDesigned, MsgButtons::Ok);
}

}  // namespace pawnkin
