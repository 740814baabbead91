// The tree model behind the course tree, toolbox and record tree views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/tree_model.h"

namespace pawnkin {
namespace {

// all_ids walks depth first, each item before its children, so the keys come out in display order.
std::vector<std::string> keys_in_order(const TreeModel& m) {
  std::vector<std::string> out;
  for (int id : m.all_ids()) out.push_back(m.item(id).key);
  return out;
}

// An empty parent key stands for the top level, reached through kTop; otherwise find maps the key
// to its id.
std::vector<std::string> child_keys(const TreeModel& m, const std::string& parent) {
  std::vector<std::string> out;
  for (int id : m.children(parent.empty() ? TreeModel::kTop : m.find(parent)))
    out.push_back(m.item(id).key);
  return out;
}

// Records what a view would be told, one line per notice.
struct Recorder : TreeListener {
  // Holds the notices in the order the model sends them. Parents and items appear as ids, with 0
  // for the top level.
  std::vector<std::string> log;
  void tree_about_to_reset() override { log.push_back("about_to_reset"); }
  void tree_reset() override { log.push_back("reset"); }
  void tree_about_to_insert(int parent, int row) override {
    log.push_back("insert " + std::to_string(parent) + "@" + std::to_string(row));
  }
  void tree_inserted(int id) override { log.push_back("inserted " + std::to_string(id)); }
  void tree_about_to_remove(int parent, int row) override {
    log.push_back("remove " + std::to_string(parent) + "@" + std::to_string(row));
  }
  void tree_removed(int parent) override { log.push_back("removed " + std::to_string(parent)); }
  void tree_changed(int id) override { log.push_back("changed " + std::to_string(id)); }
  void tree_expanded_changed(int id) override { log.push_back("expanded " + std::to_string(id)); }
  void tree_selection_changed(int id) override { log.push_back("selected " + std::to_string(id)); }
};

TEST(TreeModel, ItemsGoWherePlacedAndBadAddsAreRefused) {
  TreeModel m;
  // The first item gets id 1, and a refused add returns 0, which the checks below rely on.
  ASSERT_EQ(m.add_child("", "T1", "根", "1"), 1);
  EXPECT_NE(m.add_child("T1", "T3", "c"), 0);
  EXPECT_NE(m.add("T1", TreeModel::Place::FirstChild, "T2", "b"), 0);
  // Before and After place a sibling next to the relative, and FirstChild places at the front, so
  // T1's children end up as T2, T2b, T3, T4.
  EXPECT_NE(m.add("T3", TreeModel::Place::Before, "T2b", "b2"), 0);
  EXPECT_NE(m.add("T3", TreeModel::Place::After, "T4", "d"), 0);
  EXPECT_NE(m.add_child("T2", "T5", "b.1"), 0);
  // After on a top-level item adds another top-level item.
  EXPECT_NE(m.add("T1", TreeModel::Place::After, "R2", "second top"), 0);

  EXPECT_EQ(child_keys(m, "T1"), (std::vector<std::string>{"T2", "T2b", "T3", "T4"}));
  EXPECT_EQ(child_keys(m, ""), (std::vector<std::string>{"T1", "R2"}));
  EXPECT_EQ(keys_in_order(m),
            (std::vector<std::string>{"T1", "T2", "T5", "T2b", "T3", "T4", "R2"}));
  EXPECT_EQ(m.count(), 7u);
  // row counts from 0 among siblings, so T2, T2b, T3 puts T3 at 2.
  EXPECT_EQ(m.row(m.find("T3")), 2);
  EXPECT_EQ(m.parent(m.find("T5")), m.find("T2"));
  EXPECT_EQ(m.item(m.find("T1")).image, "1");

  struct Bad {
    std::string relative;
    TreeModel::Place place;
    std::string key;
  };
  const Bad bad[] = {
      {"T1", TreeModel::Place::LastChild, "T3"},  // key already used
      {"T1", TreeModel::Place::LastChild, ""},    // no key
      {"T99", TreeModel::Place::LastChild, "X"},  // no such relative
      {"", TreeModel::Place::Before, "X"},        // nothing to be before
      {"", TreeModel::Place::After, "X"},
  };
  for (const Bad& b : bad) {
    EXPECT_EQ(m.add(b.relative, b.place, b.key, "x"), 0) << b.relative << " / " << b.key;
  }
  // None of the refused adds changed the count.
  EXPECT_EQ(m.count(), 7u);
}

TEST(TreeModel, RemovingTakesTheSubtreeAndFreesItsKeys) {
  TreeModel m;
  m.add_child("", "T1", "root");
  m.add_child("T1", "T2", "a");
  m.add_child("T2", "T3", "a.1");
  m.add_child("T3", "T4", "a.1.1");
  m.add_child("T1", "T5", "b");
  m.select(m.find("T4"));

  // Removing T2 also removes T3 and T4 below it. The selection was on T4, so it falls back to 0.
  EXPECT_TRUE(m.remove("T2"));
  EXPECT_FALSE(m.remove("T2"));
  EXPECT_EQ(m.find("T3"), 0);
  EXPECT_EQ(m.find("T4"), 0);
  EXPECT_EQ(m.selected(), 0);
  EXPECT_EQ(m.count(), 2u);
  EXPECT_EQ(keys_in_order(m), (std::vector<std::string>{"T1", "T5"}));
  // The freed key can be used again.
  EXPECT_NE(m.add_child("T5", "T3", "again"), 0);

  // clear empties the model and frees every key.
  m.clear();
  EXPECT_EQ(m.count(), 0u);
  EXPECT_EQ(m.find("T1"), 0);
  EXPECT_TRUE(m.all_ids().empty());
}

TEST(TreeModel, LongChainsAreBuiltWalkedAndRemovedWithoutRecursion) {
  TreeModel m;
  // Each item is the only child of the one before it, making a chain 20000 deep.
  const int n = 20000;
  m.begin_batch();
  m.add_child("", "T1", "root");
  for (int i = 2; i <= n; ++i)
    m.add_child("T" + std::to_string(i - 1), "T" + std::to_string(i), "x");
  m.end_batch();
  EXPECT_EQ(m.all_ids().size(), std::size_t(n));
  // Removing the top item takes the whole chain with it.
  EXPECT_TRUE(m.remove("T1"));
  EXPECT_EQ(m.count(), 0u);
}

TEST(TreeModel, ListenerHearsEachChangeOnceAndOneResetForABatch) {
  TreeModel m;
  Recorder r;
  m.set_listener(&r);
  const int root = m.add_child("", "T1", "root");
  const int a = m.add_child("T1", "T2", "a");
  m.set_text(a, "a");  // unchanged: nothing
  m.set_text(a, "A");
  m.set_colour(a, 255);
  m.set_colour(a, 255);  // unchanged: nothing
  m.set_image(a, "2");
  m.set_expanded(root, true);
  m.set_expanded(root, true);  // unchanged: nothing
  m.select(a);
  m.select(12345);  // not an item: ignored
  m.remove("T2");
  // Each add sends insert with its parent and row, then inserted with the new id. The three real
  // changes to item 2 each give one changed notice. Removing the selected item 2 sends remove and
  // removed, then selected 0.
  EXPECT_EQ(r.log,
            (std::vector<std::string>{"insert 0@0", "inserted 1", "insert 1@0", "inserted 2",
                                      "changed 2", "changed 2", "changed 2", "expanded 1",
                                      "selected 2", "remove 1@0", "removed 1", "selected 0"}));

  r.log.clear();
  // Everything between this begin_batch and its matching end_batch, nested batch included, is
  // reported as one reset pair. The extra end_batch sends nothing.
  m.begin_batch();
  m.clear();
  m.add_child("", "T1", "new root");
  m.begin_batch();  // nested
  m.add_child("T1", "T2", "child");
  m.end_batch();
  m.set_expanded(m.find("T1"), true);
  m.end_batch();
  m.end_batch();  // unbalanced: ignored
  EXPECT_EQ(r.log, (std::vector<std::string>{"about_to_reset", "reset"}));
  // Changes made inside the batch still take effect, even though no expanded notice was sent for
  // them.
  EXPECT_TRUE(m.item(m.find("T1")).expanded);
}

}  // namespace
}  // namespace pawnkin
