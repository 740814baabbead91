// The contents of a tree view (record tree, course tree, toolbox) as plain
// data: items with a key, a text, an image name, a text colour, an expanded
// flag and an ordered list of children. The program shows a TreeModel in a
// QTreeView through an adaptor that listens to its changes; the core and the
// tests only ever touch this model.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/controls.h"

namespace pawnkin {

// Item text colour meaning "the view's normal text colour".
constexpr ColorRef kDefaultItemColour = 0xFFFFFFFFu;

struct TreeItem {
  std::string key;  // unique within the model ("T1", "T2", ...)
  std::string text;
  std::string image;  // name of the item's picture ("1", "2"); "" = none
  ColorRef fore = kDefaultItemColour;
  bool expanded = false;
  int parent = 0;             // id of the parent; 0 = a top-level item
  std::vector<int> children;  // ids, in display order
  bool alive = false;
};

// Told about every change, so that a view can follow it. Ids stay valid until
// the item is removed or the model is cleared.
class TreeListener {
 public:
  virtual ~TreeListener() = default;
  virtual void tree_about_to_reset() = 0;
  virtual void tree_reset() = 0;
  // `row` is the position under `parent` (0 = the invisible top).
  virtual void tree_about_to_insert(int parent, int row) = 0;
  virtual void tree_inserted(int id) = 0;
  virtual void tree_about_to_remove(int parent, int row) = 0;
  virtual void tree_removed(int parent) = 0;
  virtual void tree_changed(int id) = 0;            // text, image or colour
  virtual void tree_expanded_changed(int id) = 0;   // expanded flag
  virtual void tree_selection_changed(int id) = 0;  // 0 = nothing selected
};

class TreeModel {
 public:
  // Where a new item goes relative to an existing one.
  enum class Place { LastChild, FirstChild, Before, After };

  // Id 0 is the invisible top; real items have ids >= 1.
  static constexpr int kTop = 0;

  TreeModel();

  // Removes every item (one reset for a listener).
  void clear();
  // Adds an item; `relative` is the key of an existing item ("" = the top, only
  // with LastChild or FirstChild). Returns the new id, or 0 when the key is
  // empty or already used, or the relative item does not exist.
  int add(const std::string& relative, Place place, const std::string& key, const std::string& text,
          const std::string& image = {});
  // Shorthand: the last child of `parentKey` ("" = a top-level item).
  int add_child(const std::string& parentKey, const std::string& key, const std::string& text,
                const std::string& image = {}) {
    return add(parentKey, Place::LastChild, key, text, image);
  }
  // Removes the item and its whole subtree; false when the key is unknown.
  bool remove(const std::string& key);

  // Looking items up. find() returns 0 for an unknown key.
  int find(const std::string& key) const;
  bool valid(int id) const {
    return id >= 1 && std::size_t(id) < items_.size() && items_[std::size_t(id)].alive;
  }
  const TreeItem& item(int id) const { return items_[std::size_t(id)]; }
  const std::vector<int>& children(int id) const { return items_[std::size_t(id)].children; }
  int parent(int id) const { return items_[std::size_t(id)].parent; }
  int row(int id) const;  // position among its siblings
  std::size_t count() const { return count_; }
  // Every live id in display order (depth first).
  std::vector<int> all_ids() const;

  // Changing items (no-ops on an unknown id).
  void set_text(int id, const std::string& text);
  void set_image(int id, const std::string& image);
  void set_colour(int id, ColorRef fore);
  void set_expanded(int id, bool expanded);
  void collapse_all();

  int selected() const { return selected_; }
  void select(int id);  // 0 clears the selection

  // A batch of many changes (a rebuild): listeners get one reset at the end
  // instead of one notice per item. Batches nest.
  void begin_batch();
  void end_batch();

  void set_listener(TreeListener* l) { listener_ = l; }
  TreeListener* listener() const { return listener_; }

 private:
  TreeItem& at(int id) { return items_[std::size_t(id)]; }
  void remove_subtree(int id);
  bool notify() const { return listener_ && batch_ == 0; }

  std::vector<TreeItem> items_;  // [0] is the invisible top
  std::unordered_map<std::string, int> byKey_;
  std::size_t count_ = 0;
  int selected_ = 0;
  int batch_ = 0;
  TreeListener* listener_ = nullptr;
};

// The three tree views of the main window.
struct Trees {
  TreeModel TV_SGF;       // course tree
  TreeModel TV_CMD;       // demonstration toolbox
  TreeModel Tv_goputree;  // record tree
};

}  // namespace pawnkin
