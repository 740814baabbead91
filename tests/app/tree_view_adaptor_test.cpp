// The adaptor that shows a core TreeModel in a QTreeView.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "tree_view_adaptor.h"

namespace pawnkin::app {
namespace {

// Collects the model tester's complaints instead of printing them.
QStringList* gModelFailures = nullptr;
// Kept so that collect can pass other messages on and TearDown can put it back.
QtMessageHandler gPreviousHandler = nullptr;
// While a failure list is installed, messages containing FAIL! are stored in it rather than
// printed. Every other message, and every message when no list is installed, goes to the previous
// handler if there is one.
void collect(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  if (gModelFailures && msg.contains("FAIL!")) {
    gModelFailures->append(msg);
    return;
  }
  if (gPreviousHandler) gPreviousHandler(type, ctx, msg);
}

// Each test gets an adaptor over its own TreeModel, watched by a QAbstractItemModelTester and
// shown in a real QTreeView.
class TreeViewAdaptorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gModelFailures = &failures;
    // The handler is installed before the tester exists, so complaints made while the tester is
    // being built are caught too.
    gPreviousHandler = qInstallMessageHandler(collect);
    adaptor = std::make_unique<TreeViewAdaptor>(model);
    // Warning mode makes the tester log its complaints instead of stopping the program, so they
    // reach collect.
    tester = std::make_unique<QAbstractItemModelTester>(
        adaptor.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // The view is attached only after the tester is in place, so the tester sees every change the
    // view causes.
    adaptor->attach(&view);
    view.resize(300, 400);
    view.show();
  }
  void TearDown() override {
    // The tester is destroyed first, so it stops watching the adaptor before its handler is
    // removed.
    tester.reset();
    qInstallMessageHandler(gPreviousHandler);
    gModelFailures = nullptr;
    // Any collected complaint fails the test, with all of them joined one per line.
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
  }
  // root T1 with children T2 (child T4) and T3.
  void build_small() {
    // The arguments are parent key, key, text and picture name; an empty parent key makes a root
    // item.
    model.add_child("", "T1", "国际象棋教程", "1");
    model.add_child("T1", "T2", "第一课", "2");
    model.add_child("T1", "T3", "第二课", "2");
    model.add_child("T2", "T4", "棋盘", "1");
  }
  // Goes from a key to the model's item and then to the adaptor's index for that item.
  QModelIndex idx(const std::string& key) { return adaptor->index_of(model.find(key)); }

  // Declaration order destroys the tester, then the adaptor, before the model, so the model
  // outlives the adaptor.
  QStringList failures;
  TreeModel model;
  QTreeView view;
  std::unique_ptr<TreeViewAdaptor> adaptor;
  std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(TreeViewAdaptorTest, ShowsKeysTextsPicturesAndColoursInTreeOrder) {
  // The picture is registered before any item is added, so items named "1" show it from the moment
  // they are inserted.
  adaptor->set_icon("1", QIcon(QPixmap(8, 8)));
  build_small();
  // A plain 255 has only the red channel set, as the QColor(255, 0, 0) check below shows.
  model.set_colour(model.find("T3"), 255);  // red, as the system writes it

  // Only T1 is at the top level.
  ASSERT_EQ(adaptor->rowCount(), 1);
  const QModelIndex root = adaptor->index(0, 0);
  EXPECT_EQ(root.data().toString(), QString("国际象棋教程"));
  EXPECT_EQ(root.data(TreeViewAdaptor::KeyRole).toString(), QString("T1"));
  EXPECT_FALSE(root.data(Qt::DecorationRole).value<QIcon>().isNull());
  // An item without a colour supplies no text colour, leaving the view's default.
  EXPECT_FALSE(root.data(Qt::ForegroundRole).isValid());
  ASSERT_EQ(adaptor->rowCount(root), 2);
  const QModelIndex second = adaptor->index(1, 0, root);
  EXPECT_EQ(second.data(TreeViewAdaptor::KeyRole).toString(), QString("T3"));
  // The colour fills the item's background, under readable text.
  EXPECT_EQ(second.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
  // White text on red and black text on yellow: the text colour changes with the background so the
  // text stays readable.
  EXPECT_EQ(second.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
  EXPECT_FALSE(root.data(Qt::BackgroundRole).isValid());
  model.set_colour(model.find("T3"), rgb(255, 255, 0));  // a visited move's yellow
  EXPECT_EQ(second.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
  // The decoration is empty when no picture was registered under the item's picture name.
  EXPECT_FALSE(second.data(Qt::DecorationRole).isValid());  // no picture named "2"
  EXPECT_EQ(adaptor->parent(idx("T4")), idx("T2"));
  EXPECT_EQ(adaptor->index(0, 0, idx("T2")), idx("T4"));
  // A row past the end gives an invalid index rather than a wrong item.
  EXPECT_FALSE(adaptor->index(5, 0, root).isValid());
}

TEST_F(TreeViewAdaptorTest, ExpandedStateFollowsTheModelAndTheUser) {
  build_small();
  // Expanded before it has children: the view opens it once they come.
  model.add_child("T3", "T5", "x");
  model.set_expanded(model.find("T1"), true);
  model.set_expanded(model.find("T5"), true);
  // When T6 arrives, the view opens T5.
  model.add_child("T5", "T6", "y");
  EXPECT_TRUE(view.isExpanded(idx("T1")));
  EXPECT_TRUE(view.isExpanded(idx("T5")));
  EXPECT_FALSE(view.isExpanded(idx("T2")));

  // Both signals carry the item's key as their first argument.
  QSignalSpy expanded(adaptor.get(), &TreeViewAdaptor::itemExpanded);
  QSignalSpy collapsed(adaptor.get(), &TreeViewAdaptor::itemCollapsed);
  // Expanding and collapsing in the view is written back into the model and reported once each.
  view.expand(idx("T2"));
  view.collapse(idx("T1"));
  EXPECT_TRUE(model.item(model.find("T2")).expanded);
  EXPECT_FALSE(model.item(model.find("T1")).expanded);
  ASSERT_EQ(expanded.count(), 1);
  EXPECT_EQ(expanded[0][0].toString(), QString("T2"));
  ASSERT_EQ(collapsed.count(), 1);
  EXPECT_EQ(collapsed[0][0].toString(), QString("T1"));

  // Changes made by the model are not reported back as the user's.
  model.set_expanded(model.find("T1"), true);
  // Neither this expand nor the collapse_all adds to the spies' counts.
  model.collapse_all();
  EXPECT_FALSE(view.isExpanded(idx("T1")));
  EXPECT_EQ(expanded.count(), 1);
  EXPECT_EQ(collapsed.count(), 1);
}

TEST_F(TreeViewAdaptorTest, ClickSelectsAndReportsTheKey) {
  build_small();
  model.set_expanded(model.find("T1"), true);
  QSignalSpy clicked(adaptor.get(), &TreeViewAdaptor::itemClicked);
  // T3's row is visible, and its rect valid, only because T1 was expanded above.
  const QRect r = view.visualRect(idx("T3"));
  ASSERT_TRUE(r.isValid());
  // A real mouse click at the row's centre goes through the view's own selection handling.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked[0][0].toString(), QString("T3"));
  // The click also records the selection in the model.
  EXPECT_EQ(model.selected(), model.find("T3"));
  // A key that moves the current item counts as a click on it.
  QTest::keyClick(&view, Qt::Key_Up);
  // T2 is collapsed and sits just above T3, so Up lands on it.
  ASSERT_EQ(clicked.count(), 2);
  EXPECT_EQ(clicked[1][0].toString(), QString("T2"));

  // The model's selection moves the view's current item, reporting nothing.
  model.select(model.find("T3"));
  // Selecting twice checks that the view follows the latest selection, not the first.
  model.select(model.find("T2"));
  EXPECT_EQ(view.currentIndex(), idx("T2"));
  EXPECT_EQ(clicked.count(), 2);
  // Removing the selected item leaves nothing selected.
  model.remove("T2");
  // This passes if there is no current index or if the current index is not selected.
  EXPECT_FALSE(view.currentIndex().isValid() &&
               view.selectionModel()->isSelected(view.currentIndex()));
  // 0 is the model's value for no selection.
  EXPECT_EQ(model.selected(), 0);
}

TEST_F(TreeViewAdaptorTest, ChangesReachTheViewAndARebuildIsOneReset) {
  build_small();
  // The spies are created after build_small, so only the changes below are counted.
  QSignalSpy changed(adaptor.get(), &QAbstractItemModel::dataChanged);
  QSignalSpy inserted(adaptor.get(), &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(adaptor.get(), &QAbstractItemModel::modelReset);

  // A text change is reported as a single dataChanged.
  model.set_text(model.find("T4"), "棋盘和棋子");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(idx("T4").data().toString(), QString("棋盘和棋子"));

  // Place::Before inserts T9 as a sibling in front of T3, which makes it row 1 under T1.
  model.add("T3", TreeModel::Place::Before, "T9", "插入");
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(adaptor->index(1, 0, idx("T1")), idx("T9"));
  // Removing T9 brings T1 back to its two children.
  model.remove("T9");
  EXPECT_EQ(adaptor->rowCount(idx("T1")), 2);

  inserted.clear();
  // Between begin_batch and end_batch the view gets no row signals. end_batch sends a single
  // modelReset, after which the expansion and selection made inside the batch still show.
  model.begin_batch();
  model.clear();
  model.add_child("", "T1", "daro", "1");
  for (int i = 2; i <= 300; ++i) model.add_child("T1", "T" + std::to_string(i), "move", "2");
  model.set_expanded(model.find("T1"), true);
  model.select(model.find("T150"));
  model.end_batch();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(inserted.count(), 0);
  // T2 to T300 makes 299 children.
  EXPECT_EQ(adaptor->rowCount(idx("T1")), 299);
  EXPECT_TRUE(view.isExpanded(idx("T1")));
  EXPECT_EQ(view.currentIndex(), idx("T150"));
}

// The tester and the view let go of the adaptor first, so nothing uses it after it is destroyed.
// Once it is gone, the model has no listener, and adding a child still returns a nonzero id.
TEST_F(TreeViewAdaptorTest, AnAdaptorGoneFirstLeavesTheModelUsable) {
  build_small();
  tester.reset();
  view.setModel(nullptr);
  adaptor.reset();
  EXPECT_EQ(model.listener(), nullptr);
  EXPECT_NE(model.add_child("T1", "T7", "still works"), 0);
}

}  // namespace
}  // namespace pawnkin::app
