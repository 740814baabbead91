/*
 * Stores tree items in a vector indexed by id, with a key map for lookup, and reports each change
 * to an optional listener. Slot 0 is the invisible top, and its children are the top-level items.
 * Removed items are reset in place rather than erased, so ids never shift, and a dead slot is
 * never reused until clear(). Mutations send the listener an about-to notice and a done notice
 * around the change. While a batch is open, begin_batch and end_batch send a single reset instead.
 */
#include "shell/tree_model.h"

#include <algorithm>

namespace pawnkin {

// Slot 0 is alive so it can serve as a parent; valid() still rejects id 0.
TreeModel::TreeModel() : items_(1) {
  items_[0].alive = true;
}

void TreeModel::clear() {
  if (notify()) listener_->tree_about_to_reset();
  // One fresh top slot is left, so ids start again at 1 after a clear.
  items_.assign(1, TreeItem{});
  items_[0].alive = true;
  byKey_.clear();
  count_ = 0;
  selected_ = 0;
  if (notify()) listener_->tree_reset();
}

int TreeModel::add(const std::string& relative, Place place, const std::string& key,
                   const std::string& text, const std::string& image) {
  // Empty or duplicate keys are refused before anything changes, so the listener hears nothing.
  if (key.empty() || byKey_.count(key)) return 0;
  int parent = kTop;
  int row = 0;
  if (relative.empty()) {
    // Before and After need a sibling, so without a relative only the two child places are
    // allowed.
    if (place == Place::Before || place == Place::After) return 0;
  } else {
    const int rel = find(relative);
    if (!rel) return 0;
    if (place == Place::Before || place == Place::After) {
      parent = at(rel).parent;
      // After puts the new item one row past the relative: a relative at row 2 gives row 3.
      row = this->row(rel) + (place == Place::After ? 1 : 0);
    } else {
      parent = rel;
    }
  }
  // These fix the row for the child places only; for Before and After it was set above.
  if (place == Place::LastChild) row = int(at(parent).children.size());
  if (place == Place::FirstChild) row = 0;

  // The about-to notice goes out before the children vector changes; the new id is the current
  // vector size.
  if (notify()) listener_->tree_about_to_insert(parent, row);
  const int id = int(items_.size());
  TreeItem it;
  it.key = key;
  it.text = text;
  it.image = image;
  it.parent = parent;
  it.alive = true;
  items_.push_back(std::move(it));
  auto& sibs = at(parent).children;
  sibs.insert(sibs.begin() + row, id);
  byKey_[key] = id;
  ++count_;
  if (notify()) listener_->tree_inserted(id);
  return id;
}

void TreeModel::remove_subtree(int id) {
  // Walks the subtree with an explicit stack and wipes each slot to a dead default item; the
  // selection drops to 0 if it lay inside.
  std::vector<int> stack{id};
  while (!stack.empty()) {
    const int cur = stack.back();
    stack.pop_back();
    TreeItem& it = at(cur);
    stack.insert(stack.end(), it.children.begin(), it.children.end());
    byKey_.erase(it.key);
    if (selected_ == cur) selected_ = 0;
    it = TreeItem{};
    --count_;
  }
}

bool TreeModel::remove(const std::string& key) {
  const int id = find(key);
  if (!id) return false;
  const int parent = at(id).parent;
  const int r = row(id);
  // Records only whether anything was selected; a change is reported when the removal then left
  // the selection at 0.
  const bool wasSelected = selected_ != 0;
  if (notify()) listener_->tree_about_to_remove(parent, r);
  auto& sibs = at(parent).children;
  // The id is unlinked from its parent before the subtree is wiped, between the two listener
  // notices.
  sibs.erase(sibs.begin() + r);
  remove_subtree(id);
  if (notify()) {
    listener_->tree_removed(parent);
    if (wasSelected && selected_ == 0) listener_->tree_selection_changed(0);
  }
  return true;
}

int TreeModel::find(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? 0 : it->second;
}

int TreeModel::row(int id) const {
  // Linear search among the siblings; an id not among them gives the sibling count.
  const auto& sibs = items_[std::size_t(items_[std::size_t(id)].parent)].children;
  return int(std::find(sibs.begin(), sibs.end(), id) - sibs.begin());
}

std::vector<int> TreeModel::all_ids() const {
  std::vector<int> out;
  out.reserve(count_);
  // Children are pushed in reverse so the first pops first, giving pre-order: A with children A1
  // and A2, then B, yields A, A1, A2, B.
  std::vector<int> stack(items_[0].children.rbegin(), items_[0].children.rend());
  while (!stack.empty()) {
    const int id = stack.back();
    stack.pop_back();
    out.push_back(id);
    const auto& ch = items_[std::size_t(id)].children;
    stack.insert(stack.end(), ch.rbegin(), ch.rend());
  }
  return out;
}

void TreeModel::set_text(int id, const std::string& text) {
  // An equal value returns early, so listeners only hear about real changes.
  if (!valid(id) || at(id).text == text) return;
  at(id).text = text;
  if (notify()) listener_->tree_changed(id);
}

void TreeModel::set_image(int id, const std::string& image) {
  if (!valid(id) || at(id).image == image) return;
  at(id).image = image;
  if (notify()) listener_->tree_changed(id);
}

void TreeModel::set_colour(int id, ColorRef fore) {
  if (!valid(id) || at(id).fore == fore) return;
  at(id).fore = fore;
  if (notify()) listener_->tree_changed(id);
}

void TreeModel::set_expanded(int id, bool expanded) {
  if (!valid(id) || at(id).expanded == expanded) return;
  at(id).expanded = expanded;
  if (notify()) listener_->tree_expanded_changed(id);
}

void TreeModel::collapse_all() {
  for (std::size_t i = 1; i < items_.size(); ++i) {
    // Dead slots are skipped; each live expanded item sends its own notice unless a batch is open.
    if (items_[i].alive) set_expanded(int(i), false);
  }
}

void TreeModel::select(int id) {
  // 0 is always accepted and clears the selection; any other id must be live.
  if (id != 0 && !valid(id)) return;
  if (selected_ == id) return;
  selected_ = id;
  if (notify()) listener_->tree_selection_changed(id);
}

void TreeModel::begin_batch() {
  // Only the outermost begin sends about-to-reset and only the matching outermost end sends reset;
  // these bypass notify(), which is false inside a batch.
  if (batch_++ == 0 && listener_) listener_->tree_about_to_reset();
}

void TreeModel::end_batch() {
  // An unmatched end is ignored, so the count never goes negative.
  if (batch_ == 0) return;
  if (--batch_ == 0 && listener_) listener_->tree_reset();
}

}  // namespace pawnkin
