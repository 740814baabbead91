/*
 * Builds the record tree view's contents as plain data from a GameRecord: node display texts,
 * their English rendering, the grouping of children by from-square, and the list of tree items.
 * build_record_tree walks the record breadth first from node 1, passes each listed node's unseen
 * children through grouped_children, and appends one item per child with append_tree_item, which
 * takes its text from GET_mc_gopu. The walk also writes into the record: TreeSlot, Level and FF of
 * every node it reaches. Later lookups from a node to its item therefore go through TreeSlot.
 */
#include "record/record_tree.h"

#include <algorithm>
#include <string_view>

#include "shell/language.h"

namespace pawnkin {

namespace {

// Indexed by piece code; piece_name accepts only codes 1 to 6 and gives an empty name for any
// other.
const char* const kPieceNames[] = {"", "王", "后", "车", "马", "象", "兵"};

std::string piece_name(int piece) {
  return piece >= 1 && piece <= 6 ? kPieceNames[piece] : "";
}

// The file letter of a digit character: '1' gives "a".
std::string file_letter(char digit) {
  // Adds the digit's value to 96: '3' gives 96 + 3 = 99, the letter c.
  return std::string(1, char(96 + (digit - '0')));
}

// The piece on (x, y) in the initial position.
i16 initial_piece(int x, int y) {
  static constexpr i16 back[9] = {0,     kRook,   kKnight, kBishop, kQueen,
                                  kKing, kBishop, kKnight, kRook};
  // Files outside 1 to 8 hold nothing, ranks 2 and 7 hold pawns, and ranks 1 and 8 take back[x];
  // back[0] is only padding for 1-based files.
  if (x < 1 || x > 8) return 0;
  if (y == 2 || y == 7) return kPawn;
  if (y == 1 || y == 8) return back[x];
  return 0;
}

// The piece on (x, y) in the position a node's children start from.
i16 piece_before_move(const GameRecord& r, int node, int x, int y) {
  const int parent = r.node(node).FF;
  // A root or a node that is its own parent has no position before its move, so every square reads
  // empty.
  if (!r.valid_slot(parent) || parent == node) return 0;
  const std::string& key = r.node(parent).QIP;
  // While the root has no stored key, the initial position is assumed for its children.
  if (parent == 1 && key.empty()) return initial_piece(x, y);
  return piece_in_key(key, x, y);
}

}  // namespace

i16 piece_in_key(const std::string& key, int x, int y) {
  const char cx = char('0' + x), cy = char('0' + y);
  // Entries are five characters apart: x digit, y digit, a character not read here, then the piece
  // digit; i + 4 <= size guarantees the first four are present.
  for (std::size_t i = 0; i + 4 <= key.size(); i += 5)
    if (key[i] == cx && key[i + 1] == cy) {
      const int piece = key[i + 3] - '0';
      return piece >= 1 && piece <= 6 ? i16(piece) : 0;
    }
  return 0;
}

std::string shown_move_text(const std::string& text) {
  // Only English changes the text; every other language gets it as stored.
  if (interface_language() != Language::English) return text;
  static const std::pair<std::string_view, std::string_view> kLetters[] = {
      {"王", "K"}, {"后", "Q"}, {"车", "R"}, {"马", "N"}, {"象", "B"}, {"兵", ""}};
  static constexpr std::string_view kPromotion = "升变=", kReference = "引用到";
  std::string_view rest = text;
  std::string out;
  if (rest.starts_with(kReference)) {
    out = "Reference";
    rest.remove_prefix(kReference.size());
  } else {
    // A piece name counts only when a file letter a to h follows it, so a node name that merely
    // begins with one is left alone; the pawn maps to no letter, so "兵e2-e4" reads "e2-e4".
    for (const auto& [name, letter] : kLetters)
      if (rest.starts_with(name) && rest.size() > name.size() && rest[name.size()] >= 'a' &&
          rest[name.size()] <= 'h') {
        out = letter;
        rest.remove_prefix(name.size());
        break;
      }
  }
  // The squares, up to a promotion or the node's name.
  const std::size_t squares =
      std::min(rest.find(kPromotion), rest.find_first_of("\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEF"));
  out += rest.substr(0, squares);
  // The min keeps remove_prefix in range when squares is npos.
  rest.remove_prefix(std::min(squares, rest.size()));
  if (rest.starts_with(kPromotion)) {
    rest.remove_prefix(kPromotion.size());
    for (const auto& [name, letter] : kLetters)
      if (rest.starts_with(name)) {
        out += "=" + std::string(letter);
        rest.remove_prefix(name.size());
        break;
      }
  }
  // Anything after the squares and promotion, such as the node's name, is copied unchanged.
  out += rest;
  return out;
}

std::string GET_mc_gopu(const GameRecord& r, int node, int mode, bool shortNames) {
  // A slot outside the record gives an empty text.
  if (!r.valid_slot(node)) return {};
  const RecordNode& n = r.node(node);
  std::string text;
  const std::string& m = n.MOV;
  if (!n.Label.empty() && !shortNames) {
    text = n.Label;
  } else if (classify_move(m) == MoveKind::Promotion) {
    static const char* const promoted[] = {"", "", "后", "车", "马", "象"};
    // Characters 0 to 3 are the from and to squares as digits, and character 4 indexes promoted:
    // "57582" gives "兵e7-e8升变=后".
    text = "兵" + file_letter(m[0]) + m[1] + "-" + file_letter(m[2]) + m[3] +
           "升变=" + promoted[m[4] - '0'];
  } else if (m.find('=') != std::string::npos) {
    text = "引用到";
  } else if (classify_move(m) == MoveKind::Pass) {
    text = "Pass";
  } else if (classify_move(m) == MoveKind::Ordinary) {
    const MoveSquares s = move_squares(m);
    // The piece is looked up in the parent's position, because in the node's own position it has
    // already left the from-square.
    const std::string name = piece_name(piece_before_move(r, node, s.x1, s.y1));
    if (shortNames)
      text = name + file_letter(m[2]) + m[3];
    else
      text = name + file_letter(m[0]) + m[1] + "-" + file_letter(m[2]) + m[3];
  } else {
    // A move not yet worked out from its PGN text: show what is known of it.
    text = n.Label.empty() ? n.MOV2 : n.Label;
  }
  // MC is appended directly, without a separator.
  if (mode == 1) text += n.MC;
  return text;
}

std::vector<int> grouped_children(const GameRecord& r, const std::vector<int>& children) {
  std::vector<int> out;
  out.reserve(children.size());
  // used marks children already placed, so each child appears in the output exactly once.
  std::vector<char> used(children.size(), 0);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (used[i]) continue;
    // The first two characters of MOV are the from-square; the inner loop collects this child and
    // every later unused one with the same prefix. Example: children moving from e2, g1, e2 come
    // out as e2, e2, g1.
    const std::string from = r.node(children[i]).MOV.substr(0, 2);
    for (std::size_t j = i; j < children.size(); ++j)
      if (!used[j] && r.node(children[j]).MOV.compare(0, 2, from) == 0) {
        used[j] = 1;
        out.push_back(children[j]);
      }
  }
  return out;
}

int append_tree_item(RecordTree& t, GameRecord& r, int parentItem, int node, int parentNode,
                     const RecordTreeOptions& o) {
  RecordTreeItem it;
  const int n = int(t.items.size());
  // The key number equals the item's index, since items[0] is an unused placeholder.
  it.key = "T" + std::to_string(n);
  it.text = GET_mc_gopu(r, node, 1, o.shortNames);
  const bool oddParent = r.valid_slot(parentNode) && r.node(parentNode).Level % 2 != 0;
  // Every item gets image 2 while compressing; otherwise the image alternates with the parity of
  // the parent node's Level.
  it.image = (o.compress || oddParent) ? 2 : 1;
  it.parent = parentItem;
  it.node = node;
  t.items.push_back(std::move(it));
  // This link from node to item is what colouring and selecting items rely on.
  r.node(node).TreeSlot = i16(n);
  return n;
}

RecordTree build_record_tree(GameRecord& r, const RecordTreeOptions& o) {
  RecordTree t;
  if (r.NodeCount < 1) return t;
  // Slots beyond the storage are never touched, even when NodeCount is larger.
  const int count = std::min<int>(r.NodeCount, int(r.slots.size()) - 1);
  // Nodes the walk never reaches keep TreeSlot 0, meaning they have no item.
  for (int s = 1; s <= count; ++s) r.node(s).TreeSlot = 0;

  RecordTreeItem root;
  root.key = "T1";
  root.text = o.title.empty() ? "daro" : o.title;
  root.image = 1;
  root.node = 1;
  root.expanded = true;
  t.items.push_back(root);
  r.node(1).Level = 1;
  r.node(1).TreeSlot = 1;

  // seen gives each node at most one item, even when several child lists name it or the lists form
  // a cycle.
  std::vector<char> seen(std::size_t(count) + 1, 0);
  seen[1] = 1;
  std::vector<int> queue{1};
  queue.reserve(std::size_t(count));
  // The queue grows while it is being read, so it is indexed rather than iterated.
  for (std::size_t qi = 0; qi < queue.size(); ++qi) {
    const int p = queue[qi];
    const int pItem = r.node(p).TreeSlot;
    if (r.node(p).Visited) t.items[std::size_t(pItem)].colour = kTreeVisitedColour;

    // The node whose children are listed under p's item.
    int lister = p;
    // The root is left out so that its first move always gets an item.
    if (o.compress && p != 1) {
      for (;;) {
        const int z = is_FZ(r, lister);
        const int c = -z;
        // A non-negative is_FZ result ends the run, and a negative one is read as the negated
        // single child. The run also stops at a self-reference, at an already seen node or at a
        // free slot.
        if (z >= 0 || c == lister || seen[std::size_t(c)] || r.node(c).is_free()) break;
        seen[std::size_t(c)] = 1;
        r.node(c).FF = i16(lister);
        // Level is capped at kMaxSlot so that it still fits the i16 field.
        r.node(c).Level = i16(std::min(r.node(lister).Level + 1, int(kMaxSlot)));
        lister = c;
      }
    } else if (!r.node(p).ZZ.empty() && r.node(p).ZZ.find(',') == std::string::npos) {
      r.node(p).ZZ.clear();  // a child list without commas is malformed
    }

    std::vector<int> kids;
    // Children already seen or in free slots are dropped before grouping.
    for (int c : children_of(r, lister))
      if (!seen[std::size_t(c)] && !r.node(c).is_free()) {
        seen[std::size_t(c)] = 1;
        kids.push_back(c);
      }
    for (int c : grouped_children(r, kids)) {
      // With compression, FF points to the run's last node, while the item hangs under p's item.
      r.node(c).FF = i16(lister);
      r.node(c).Level = i16(std::min(r.node(lister).Level + 1, int(kMaxSlot)));
      append_tree_item(t, r, pItem, c, lister, o);
      queue.push_back(c);
    }
  }

  // Named nodes are collected in slot order, reached or not, up to kMaxNamedNodes.
  for (int s = 1; s <= count && int(t.namedNodes.size()) < kMaxNamedNodes; ++s)
    if (!r.node(s).is_free() && !r.node(s).MC.empty()) t.namedNodes.push_back(s);
  return t;
}

}  // namespace pawnkin
