// The course tree: its files in any row order, the displayed tree (keys,
// images, one open branch), what a click does, the editing commands with
// their gate and messages, large trees, links that must stay inside the
// program folder, and linked records stored inside a user course file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fake_ui.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

namespace fs = std::filesystem;

// One row of a course file as course_file writes it: ii is the row's index, mc its name, zz its
// child list of comma-terminated indices such as "4,5,", sm its description, and dz its link,
// which only system rows store.
struct Entry {
  int ii;
  std::string mc, zz, dz = {}, sm = {};
};

// Starts from the position baizi_ALL sets up and plays each four-digit move, turning each digit
// character into its number ("4244" passes 4, 2, 4, 4), then returns jlbz_XX of the result.
std::string key_after(std::initializer_list<const char*> moves) {
  Position p;
  baizi_ALL(p, 1);
  for (const char* m : moves) apply_move_basic(p, m[0] - '0', m[1] - '0', m[2] - '0', m[3] - '0');
  return jlbz_XX(p);
}

// 1 root and 3 moves (e4 e5 Nf3) in slots 3..5; slot 2 held the variation d4
// and was deleted, so the record has a free slot between used ones.
GameRecord small_record() {
  GameRecord r;
  new_record(r, key_after({}), kWhite);
  const int v = add_child_node(r, 1, "4244", key_after({"4244"}));
  const int a = add_child_node(r, 1, "5254", key_after({"5254"}));
  const int b = add_child_node(r, a, "5755", key_after({"5254", "5755"}));
  add_child_node(r, b, "7163", key_after({"5254", "5755", "7163"}));
  // Deleting slot 2 after slots 3 to 5 exist leaves a free slot below used ones, so NodeCount
  // stays 5; the stored-record tests check that this slot is left out on writing and comes back
  // free on reading.
  delete_NODE(r, v);
  // Node 3's name is in full-width brackets and node 4's is not; reading the record back from a
  // user course keeps the first and turns the second into an empty name.
  r.node(a).MC = "（王兵开局）";
  r.node(b).MC = "no brackets";
  r.node(b).SM = "<p>黑方也走中心</p>";
  return r;
}

// Each test gets a fresh temporary program folder, a FakeUi that records messages and supplies
// scripted answers and file names, and a Daro built over both.
class CourseTest : public ::testing::Test {
 protected:
  CourseTest() : d(ui, Paths::under(tmp.path().toStdString())) {
    // The folders must exist before the templates are copied in; system courses are built from
    // KTP.ppgg, user courses from pkn.ppgo, and record files from KQP.ppgo.
    QDir().mkpath(tmp.path() + "/系统数据");
    QDir().mkpath(tmp.path() + "/内部棋谱");
    for (const char* t : {"KTP.ppgg", "pkn.ppgo", "KQP.ppgo"})
      QFile::copy(QString(PAWNKIN_BINARY_DIR "/系统数据/") + t,
                  QString::fromStdString(d.paths.sys(t)));
    d.sound.enabled = false;
    d.pic.CellSize = 60;
  }

  // A course file of `kind` holding exactly these rows, in this order.
  std::string course_file(const std::string& path, CourseKind kind,
                          const std::vector<Entry>& entries) {
    const bool system = kind == CourseKind::System;
    SafeFileWriter w(path, d.paths.sys(system ? "KTP.ppgg" : "pkn.ppgo"));
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning void
    // and this one returns the path.
    EXPECT_TRUE(w.begin()) << w.error();
    const char* table = system ? "TP" : "KCS";
    // The template's table is emptied first; otherwise the file would not hold exactly the given
    // rows.
    EXPECT_TRUE(w.store().delete_all(table));
    for (const Entry& e : entries) {
      Row r;
      r.set("II", e.ii).set("MC", e.mc).set("ZZ", e.zz).set("SM", e.sm);
      // Only system rows carry DZ and TZM; TZM is "ABCDEF" plus the index, which the toolbox test
      // reads back as a command.
      if (system) r.set("DZ", e.dz).set("TZM", "ABCDEF" + std::to_string(e.ii));
      EXPECT_TRUE(w.store().append(table, r)) << w.store().last_error();
    }
    EXPECT_TRUE(w.commit()) << w.error();
    return path;
  }

  // The system course tree from these rows, loaded and shown.
  void load_system(const std::vector<Entry>& entries) {
    // The system course is read from Kcs.ppgg in the system folder, so writing it there and
    // calling load_at_startup reproduces a program start.
    course_file(d.paths.sys("Kcs.ppgg"), CourseKind::System, entries);
    d.course.load_at_startup();
  }
  std::string load_user(const std::vector<Entry>& entries) {
    const std::string path = tmp.path().toStdString() + "/课程.PGNgx";
    course_file(path, CourseKind::User, entries);
    d.course.open_PGNgx(path);
    d.course.sgf_PALY_root();
    return path;
  }

  // The displayed tree as "key text image" lines, depth first.
  std::vector<std::string> shown() const {
    // Keys are "T" plus a view number, which loading hands out breadth first, while all_ids walks
    // depth first, so kLessons comes out T1 T2 T4 T5 T3. In these expectations the image is 1 at
    // depths 1 and 3 and 2 at depth 2.
    std::vector<std::string> out;
    const TreeModel& v = d.trees.TV_SGF;
    for (int id : v.all_ids())
      out.push_back(v.item(id).key + " " + v.item(id).text + " " + v.item(id).image);
    return out;
  }
  // A node is reached through its view number, so once a move swaps view numbers the same key
  // points at a different node.
  std::string key_of(int node) const { return course_key(d.course.tree.at(node).view); }
  void click(int node) { d.course.TV_SGF_NodeClick(key_of(node)); }
  void edit_mode() { d.mode.CourseTreeEdit = 1; }
  std::string zz(int node) const { return d.course.tree.at(node).ZZ; }
  const std::string& mc(int node) const { return d.course.tree.at(node).MC; }

  // Members are built in declaration order, so tmp exists before d is constructed over its path.
  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

// The lessons most tests use: 1 ─ 2 ─ 4, 5 ; 1 ─ 3 ; 9 is reached by no list.
const std::vector<Entry> kLessons = {
    {9, "孤儿", ""}, {5, "马", ""},       {3, "吃子", ""},
    {4, "车", ""},   {2, "棋子", "4,5,"}, {1, "课程", "2,3,"},
};

// ---- files and the displayed tree ----

TEST(CourseChildren, GivenChildListsThenIndicesInOrderAndTextAfterTheLastCommaIgnored) {
  // A number counts only when a comma follows it, so "2,3" gives {2}; in "x,7,,0,40000,8," the
  // text, the empty entry, 0 and 40000 are dropped, leaving {7, 8}.
  const std::vector<std::pair<std::string, std::vector<int>>> cases = {
      {"2,5,3,", {2, 5, 3}}, {"2,3", {2}}, {"", {}}, {"x,7,,0,40000,8,", {7, 8}}};
  for (const auto& [zz, want] : cases) EXPECT_EQ(course_children(zz), want) << zz;
}

TEST_F(CourseTest, GivenRowsInAnyOrderWhenLoadedThenDisplayedBreadthFirstWithKeysAndImages) {
  // kLessons lists children before parents and puts the unreached 9 first, so the shown order
  // cannot come from row order.
  load_system(kLessons);
  EXPECT_EQ(shown(), (std::vector<std::string>{"T1 课程 1", "T2 棋子 2", "T4 车 1", "T5 马 1",
                                               "T3 吃子 2"}));
  // Only the five nodes reached from root 1 get a view; node 4 is view 4 because views go 1, then
  // 2 and 3, then 4 and 5.
  EXPECT_EQ(d.course.tree.viewCount, 5);
  EXPECT_EQ(d.course.tree.node_at_view(4), 4);
  EXPECT_EQ(d.course.tree.at(4).depth, 3);
  EXPECT_EQ(d.course.tree.at(4).parent, 2);
  EXPECT_EQ(d.course.tree.at(9).view, 0);  // not reached, not shown
  EXPECT_EQ(d.course.tree.current, 1);
  const TreeModel& v = d.trees.TV_SGF;
  EXPECT_TRUE(v.item(v.find("T1")).expanded);
  EXPECT_FALSE(v.item(v.find("T2")).expanded);
}

TEST_F(CourseTest, GivenALoopingOrSharedChildListThenEachNodeIsShownOnce) {
  // Node 1 lists 2 twice, 2 lists its parent back, and 3 lists 2 again; the walk still gives each
  // node one view and ends.
  load_system({{1, "根", "2,2,"}, {2, "甲", "1,3,"}, {3, "乙", "2,"}});
  EXPECT_EQ(shown(), (std::vector<std::string>{"T1 根 1", "T2 甲 2", "T3 乙 1"}));
}

TEST_F(CourseTest, GivenASavedTreeThenSystemRowsKeepFreeEntriesAndUserRowsSkipThem) {
  load_system(kLessons);
  // A system save writes a row for every index from 1 to highest, so 6, 7 and 8, which no input
  // row had, appear as free entries.
  ASSERT_TRUE(d.course.menu_pop_kcs_save_Click());
  EXPECT_EQ(ui.last(), "ok saved  课程树");
  TableStore s;
  ASSERT_TRUE(s.open(d.paths.sys("Kcs.ppgg")));
  std::vector<int> ii;
  for (auto c = s.read("TP"); c.next();) ii.push_back(int(*c.int64("II")));
  EXPECT_EQ(ii, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // The user save writes only used nodes, so the gap between 1 and 7 stays empty.
  const std::string path = load_user({{7, "七", ""}, {1, "根", "7,"}});
  ASSERT_TRUE(d.course.menu_pop_kcs_save_Click());
  TableStore u;
  ASSERT_TRUE(u.open(path));
  ii.clear();
  for (auto c = u.read("KCS"); c.next();) ii.push_back(int(*c.int64("II")));
  EXPECT_EQ(ii, (std::vector<int>{1, 7}));
}

TEST_F(CourseTest, GivenAnIndexFarAboveTheStartingCapacityThenTheTableGrowsToHoldIt) {
  // Index 30000 forces the table to grow to at least 30500 slots while the row is still loaded and
  // shown.
  load_system({{1, "根", "30000,"}, {30000, "远", ""}});
  EXPECT_EQ(d.course.tree.highest, 30000);
  EXPECT_GE(d.course.tree.capacity, 30500);
  EXPECT_EQ(shown(), (std::vector<std::string>{"T1 根 1", "T2 远 2"}));
}

TEST_F(CourseTest, GivenADamagedOrForeignFileThenTheTreeIsEmptyAndNothingIsShown) {
  // A plain text file where the database should be gives an empty tree and no message.
  std::ofstream(d.paths.sys("Kcs.ppgg")) << "not a database";
  d.course.load_at_startup();
  EXPECT_EQ(d.course.tree.highest, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CourseTest, WhenANodeIsExpandedThenItsOpenSiblingsClose) {
  load_system({{1, "根", "2,3,"}, {2, "甲", "4,"}, {3, "乙", "5,"}, {4, "丙", ""}, {5, "丁", ""}});
  TreeModel& v = d.trees.TV_SGF;
  // T2 and T3 are siblings, so opening T3 closes T2.
  d.course.TV_SGF_Expand("T2");
  d.course.TV_SGF_Expand("T3");
  EXPECT_FALSE(v.item(v.find("T2")).expanded);
  EXPECT_TRUE(v.item(v.find("T3")).expanded);
}

TEST_F(CourseTest, SwappingPutsTheCourseTreeInTheBoardsPlaceAndBack) {
  Controls& c = d.ctl;
  c.Picturego = {.visible = true, .left = 10, .top = 20, .width = 480, .height = 480};
  c.Frame_kcs = {.visible = true, .left = 600, .top = 0, .width = 400, .height = 300};
  // The first call hides the board and puts the frame at the board's left, top and width, with the
  // tree 16 narrower; the second shows the board and returns the frame to its own 600 and 400.
  d.course.Cmd_show_kcs_Click();
  EXPECT_FALSE(c.Picturego.visible);
  EXPECT_TRUE(c.Frame_kcs.visible);
  EXPECT_EQ(std::make_tuple(c.Frame_kcs.left, c.Frame_kcs.top, c.Frame_kcs.width),
            std::make_tuple(10, 20, 480));
  EXPECT_EQ(c.TV_SGF.width, 480 - 16);
  d.course.Cmd_show_kcs_Click();
  EXPECT_TRUE(c.Picturego.visible);
  EXPECT_EQ(std::make_tuple(c.Frame_kcs.left, c.Frame_kcs.width), std::make_tuple(600, 400));
}

// ---- clicks ----

TEST_F(CourseTest, WhenALessonIsClickedThenNameDescriptionAndItsRecordShow) {
  // The record file is named after the lesson, and lesson 2 has no DZ, so the click must find it
  // by name and store the link it found.
  ASSERT_TRUE(write_record_file(d.paths.rec("车.pcgo"), d.paths.sys("KQP.ppgo"), small_record()));
  load_system({{1, "课程", "2,"}, {2, "车", "", "", "<p>车走直线</p>"}});
  click(2);
  EXPECT_EQ(d.ctl.text_ffff.text, "车");
  EXPECT_EQ(d.ctl.txt_sm.text, "<p>车走直线</p>");
  // small_record has slots 1 to 5 with slot 2 free, hence 5.
  EXPECT_EQ(d.rec.NodeCount, 5);
  // The file named after the lesson became its link.
  EXPECT_EQ(d.course.tree.at(2).DZ, "\\内部棋谱\\车.pcgo");
  EXPECT_EQ(d.course.tree.clickedLink, "");
}

TEST_F(CourseTest, GivenNoLinkedFileWhenClickedThenAnEmptyRecordNamedAfterTheLesson) {
  load_system({{1, "课程", "2,"}, {2, "马", ""}});
  click(2);
  EXPECT_LT(d.rec.NodeCount, 1);
  // With no file, the empty record is named after the lesson plus its index: 马 and 2 give 马2.pcgo.
  EXPECT_EQ(d.rec.RecordFileName, d.paths.ProgramDir + "/内部棋谱/马2.pcgo");
}

TEST_F(CourseTest, GivenCourseTreeEditingWhenClickedThenNoRecordOpens) {
  ASSERT_TRUE(write_record_file(d.paths.rec("车.pcgo"), d.paths.sys("KQP.ppgo"), small_record()));
  load_system({{1, "课程", "2,"}, {2, "车", "", "\\内部棋谱\\车.pcgo"}});
  edit_mode();
  click(2);
  // The link is set and the file exists, so only the edit flag keeps the record from opening.
  EXPECT_LT(d.rec.NodeCount, 1);
}

TEST_F(CourseTest, GivenTheSpecialNodesThenTitleAndPieceSchemesFollowThem) {
  // Node 1295 is not listed by the root, yet its name reaches the window title inside full-width
  // brackets.
  load_system({{1, "课程", "481,1255,1256,"},
               {481, "换", ""},
               {1255, "默认", ""},
               {1256, "第二", ""},
               {1295, "儿童国际象棋", ""}});
  EXPECT_EQ(d.ctl.Form_main.text, "Pawnkin （儿童国际象棋）");
  d.set.ShowHints = 0;
  // Clicking 481 switches between the second and default schemes and turns hints on; 1256 and 1255
  // each pick one scheme outright.
  click(481);
  EXPECT_EQ(d.board.PieceScheme, kSchemeSecond);
  EXPECT_EQ(d.set.ShowHints, 1);
  click(481);
  EXPECT_EQ(d.board.PieceScheme, kSchemeDefault);
  click(1256);
  EXPECT_EQ(d.board.PieceScheme, kSchemeSecond);
  click(1255);
  EXPECT_EQ(d.board.PieceScheme, kSchemeDefault);
}

TEST_F(CourseTest, GivenTheToolboxNodeThenTheToolboxTreeHoldsItsSubtreeWithCommands) {
  // 1233 is not under the root, yet its subtree fills the toolbox tree: 1233, 2791 and 3522, three
  // items.
  load_system({{1, "课程", ""},
               {1233, "工具箱", "2791,3522,"},
               {2791, "白方控制", ""},
               {3522, "黑方控制", ""}});
  EXPECT_EQ(d.trees.TV_CMD.count(), 3u);
  // toolboxCommands is indexed by toolbox view number: view 2 is node 2791, whose TZM is
  // ABCDEF2791.
  EXPECT_EQ(d.course.toolboxCommands[2], "ABCDEF2791");
  EXPECT_TRUE(d.ctl.Frame_fz.visible);
  d.course.TV_CMD_NodeClick("T3");
  EXPECT_EQ(d.ctl.Text_CMD.text, "黑方控制");
}

// ---- links ----

TEST_F(CourseTest, LinksResolveOnlyInsideTheProgramFolder) {
  const std::string pd = d.paths.ProgramDir;
  const std::string outside = tmp.path().toStdString() + "_outside";
  fs::create_directories(outside);
  std::ofstream(outside + "/x.pcgo") << "x";
  std::ofstream(pd + "/内部棋谱/x.pcgo") << "x";
  fs::create_symlink(outside, pd + "/内部棋谱/out");
  fs::create_directories(pd + "2");  // a sibling folder whose name starts with ProgramDir
  std::ofstream(pd + "2/y.pcgo") << "y";

  // Links are stored relative to the program folder with backslashes; resolving accepts either
  // separator and folds "sub/.." away.
  EXPECT_EQ(link_for_file(pd, pd + "/内部棋谱/x.pcgo"), "\\内部棋谱\\x.pcgo");
  EXPECT_EQ(resolve_link(pd, "\\内部棋谱\\x.pcgo"), pd + "/内部棋谱/x.pcgo");
  EXPECT_EQ(resolve_link(pd, "/内部棋谱/sub/../x.pcgo"), pd + "/内部棋谱/x.pcgo");
  // Each must fail: climbing out with "..", passing through the symlink to the outside folder,
  // climbing far above, and an empty link.
  for (const std::string& link : {"\\..\\" + fs::path(outside).filename().string() + "\\x.pcgo",
                                  std::string("\\内部棋谱\\out\\x.pcgo"),
                                  std::string("\\..\\..\\etc\\passwd"), std::string("")})
    EXPECT_FALSE(resolve_link(pd, link)) << link;
  EXPECT_FALSE(link_for_file(pd, outside + "/x.pcgo"));
  EXPECT_FALSE(link_for_file(pd, pd + "/内部棋谱/out/x.pcgo"));
  // pd + "2" starts with pd as text, so the check must compare whole folder names, not string
  // prefixes.
  EXPECT_FALSE(link_for_file(pd, pd + "2/y.pcgo"));
  // Both folders sit beside the temporary folder, not in it, so they are removed here.
  fs::remove_all(outside);
  fs::remove_all(pd + "2");
}

TEST_F(CourseTest, GivenALinkOutsideTheProgramFolderInTheFileWhenClickedThenRefused) {
  load_system({{1, "课程", "2,"}, {2, "坏", "", "\\..\\..\\etc\\passwd"}});
  click(2);
  EXPECT_EQ(ui.last(), "关联棋谱必须位于程序目录内部！");
  EXPECT_LT(d.rec.NodeCount, 1);
}

TEST_F(CourseTest, LinkingAFileToASystemNodeKeepsItInsideTheProgramFolder) {
  std::ofstream(d.paths.rec("x.pcgo")) << "x";
  load_system({{1, "课程", "2,"}, {2, "车", ""}});
  click(2);
  ui.clear();
  // Without edit mode the gate answers with its reminder to set course-tree editing.
  d.course.menu_pop_kcs_glqp_Click();
  EXPECT_EQ(ui.last(), "请设置[   设置为（编辑课程树  ）状态  ]");
  edit_mode();
  const std::string outside = tmp.path().toStdString() + "_x.pcgo";
  std::ofstream(outside) << "x";
  // The two file dialogs take these answers in order: first a file outside the program folder,
  // then one inside the record folder.
  ui.fileAnswers = {outside, d.paths.rec("x.pcgo")};
  d.course.menu_pop_kcs_glqp_Click();
  EXPECT_EQ(ui.last(), "关联棋谱必须位于程序目录内部！");
  // A refused link leaves modified at 0; the accepted one sets it to -1.
  EXPECT_EQ(d.course.tree.modified, 0);
  d.course.menu_pop_kcs_glqp_Click();
  EXPECT_EQ(d.course.tree.at(2).DZ, "\\内部棋谱\\x.pcgo");
  EXPECT_EQ(d.course.tree.modified, -1);
  // Linking again asks before replacing.
  ui.answers = {MsgAnswer::No};
  d.course.menu_pop_kcs_glqp_Click();
  EXPECT_EQ(ui.last(), "关联棋谱已存在，是否替换？");
  fs::remove(outside);
}

// ---- editing ----

TEST(CourseGate, RefusesInTheGatesOrder) {
  using C = CourseCommand;
  using R = CourseRefusal;
  // Each case changes one field from ok. cutNode is 5 on root, user and withKids so a paste there
  // is not first refused for lacking a cut node.
  const CourseGateInput ok{.CourseTreeEdit = 1};
  struct Case {
    CourseGateInput in;
    C cmd;
    R want;
  };
  CourseGateInput notEditing = ok, full = ok, root = ok, user = ok, unselected = ok, withKids = ok,
                  cut = ok;
  notEditing.CourseTreeEdit = 0;
  full.FullScreenPlay = 1;
  root.atRoot = true;
  root.cutNode = 5;
  user.kind = CourseKind::User;
  user.cutNode = 5;
  unselected.selectedIsCurrent = false;
  withKids.hasChildren = true;
  withKids.cutNode = 5;
  cut.cutNode = 5;
  // Not editing and full screen refuse anything; at the root, sibling inserts get a message,
  // moving and cutting are refused silently and adding is allowed; a user tree refuses cut and
  // paste.
  const std::vector<Case> cases = {
      {ok, C::Add, R::None},
      {notEditing, C::Add, R::NotEditing},
      {full, C::Delete, R::FullScreen},
      {root, C::ElderSibling, R::RootNoSiblings},
      {root, C::YoungerSibling, R::RootNoSiblings},
      {root, C::MoveUp, R::Silent},
      {root, C::Cut, R::Silent},
      {root, C::Add, R::None},
      {user, C::Cut, R::NotAvailable},
      {user, C::Paste, R::NotAvailable},
      {ok, C::Paste, R::NoCutNode},
      {unselected, C::Modify, R::NotSelected},
      {withKids, C::Paste, R::HasChildren},
      {cut, C::Paste, R::None},
      {user, C::LinkFile, R::WrongTreeSystem},
  };
  for (const Case& c : cases)
    EXPECT_EQ(course_gate(c.in, c.cmd), c.want) << int(c.cmd) << " " << int(c.want);
}

TEST_F(CourseTest, AddingChildrenOneByOneAndInABatch) {
  load_system({{1, "课程", "2,"}, {2, "棋子", ""}});
  click(1);
  edit_mode();
  // The new child takes the next free index, 3, is named index plus NEW, and marks the tree
  // modified.
  d.course.menu_pop_kcs_addzjd_Click();
  EXPECT_EQ(zz(1), "2,3,");
  EXPECT_EQ(mc(3), "3NEW");
  EXPECT_EQ(d.course.tree.modified, -1);
  EXPECT_EQ(shown().back(), "T3 3NEW 2");

  struct Batch {
    std::string start, end, base;
    std::string message;  // "" none
    int added;
  };
  const std::string help = batch_help_text();
  // 1 to 9 adds nine children named base plus number, 1 to 11 is refused as over ten, 1 to 10 adds
  // ten; an equal start and end, or a 20-character name, shows the help text and adds none.
  const std::vector<Batch> batches = {
      {"1", "9", "单车杀王", "", 9},
      {"1", "11", "单车杀王", "一批不能超过10个", 0},
      {"1", "10", "双车", "", 10},
      {"3", "3", "后王杀王", help, 0},
      {"1", "9", "一二三四五六七八九十一二三四五六七八九十", help, 0},
  };
  for (const Batch& b : batches) {
    ui.clear();
    const std::size_t before = course_children(zz(1)).size();
    d.ctl.text_xhs.text = b.start;
    d.ctl.Text_wbjj.text = b.end;
    d.ctl.text_ffff.text = b.base;
    d.course.menu_pop_kcs_add_zjd_pl_Click();
    EXPECT_EQ(ui.last(), b.message) << b.base << b.end;
    EXPECT_EQ(course_children(zz(1)).size() - before, std::size_t(b.added)) << b.base << b.end;
  }
  // The root's children are 2 and 3 before the first batch, so its first child sits at position 2
  // and its ninth at 10.
  EXPECT_EQ(mc(course_children(zz(1))[2]), "单车杀王1");
  EXPECT_EQ(mc(course_children(zz(1))[10]), "单车杀王9");
  // Showing the help text also fills the boxes with its example.
  EXPECT_EQ(d.ctl.text_ffff.text, "单车杀王");  // the example after the help text
  EXPECT_EQ(d.ctl.Text_wbjj.text, "9");
}

TEST_F(CourseTest, InsertingSiblingsPutsThemBeforeOrAfterTheNode) {
  load_system({{1, "课程", "2,3,"}, {2, "甲", ""}, {3, "乙", ""}});
  edit_mode();
  click(1);
  d.course.menu_pop_kcs_qc_Click();
  EXPECT_EQ(ui.last(), "根节点无兄弟！");
  click(2);
  // Inserting before node 2 takes free index 4 and puts it first; inserting after node 3 takes
  // index 5 and puts it last.
  d.course.menu_pop_kcs_qc_Click();  // node 4
  click(3);
  d.course.menu_pop_kcs_hb_Click();  // node 5
  EXPECT_EQ(zz(1), "4,2,3,5,");
  EXPECT_EQ(shown(), (std::vector<std::string>{"T1 课程 1", "T4 4NEW 2", "T2 甲 2", "T3 乙 2",
                                               "T5 5NEW 2"}));
}

TEST_F(CourseTest, MovingSwapsNeighboursAndTheViewMapWithTwoReminders) {
  load_system({{1, "课程", "2,3,4,"}, {2, "甲", ""}, {3, "乙", ""}, {4, "丙", ""}});
  edit_mode();
  click(2);
  d.course.menu_pop_kcs_moveQ_Click();
  EXPECT_EQ(ui.last(), "长子节点无法前移！");
  d.course.menu_pop_kcs_moveH_Click();
  // Moving swaps the node with its neighbour in the parent's list and also swaps their view
  // numbers, so T2 now shows 乙 and T3 shows 甲.
  EXPECT_EQ(zz(1), "3,2,4,");
  EXPECT_EQ(shown(), (std::vector<std::string>{"T1 课程 1", "T2 乙 2", "T3 甲 2", "T4 丙 2"}));
  EXPECT_EQ(d.course.tree.node_at_view(2), 3);
  EXPECT_EQ(d.course.tree.node_at_view(3), 2);
  EXPECT_EQ(ui.messages.back().icon, MsgIcon::Exclamation);
  // The second move takes 2 to the end, "3,4,2,"; a third asks to move the last child later and is
  // refused.
  d.course.menu_pop_kcs_moveH_Click();
  ui.clear();
  d.course.menu_pop_kcs_moveH_Click();
  EXPECT_EQ(ui.last(), "最小儿子后移去火星啊，大哥！");
  click(4);
  // 4 is second in "3,4,2,", so moving it earlier gives "4,3,2,"; no reminder follows, so the
  // refusal stays last.
  d.course.menu_pop_kcs_moveQ_Click();  // a third move: no reminder
  EXPECT_EQ(zz(1), "4,3,2,");
  EXPECT_EQ(ui.last(), "最小儿子后移去火星啊，大哥！");
}

TEST_F(CourseTest, DeletingCountsTheNodesFreed) {
  load_system(
      {{1, "课程", "2,"}, {2, "甲", "3,4,"}, {3, "乙", "5,"}, {4, "丙", ""}, {5, "丁", ""}});
  edit_mode();
  click(2);
  ui.answers = {MsgAnswer::Yes};
  // Deleting only the children warns, asks to confirm, then reports 3 freed (3, 4 and grandchild
  // 5); node 2 keeps its name with an empty list.
  d.course.menu_pop_kcs_del_zjd_Click();
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"提醒，有子节点！", "真的要删除么？\r\n",
                                                  "删除了（3）个节点！"}));
  EXPECT_EQ(mc(2), "甲");
  EXPECT_EQ(zz(2), "");
  EXPECT_TRUE(mc(3).empty() && mc(4).empty() && mc(5).empty());

  load_system(
      {{1, "课程", "2,"}, {2, "甲", "3,4,"}, {3, "乙", "5,"}, {4, "丙", ""}, {5, "丁", ""}});
  click(2);
  ui.clear();
  // The first delete is answered No and changes nothing; the second frees node 2 and its three
  // descendants, 4 in all.
  ui.answers = {MsgAnswer::No, MsgAnswer::Yes};
  d.course.menu_pop_kcs_del_Click();
  EXPECT_EQ(mc(2), "甲");  // No: nothing changed
  d.course.menu_pop_kcs_del_Click();
  EXPECT_EQ(ui.last(), "删除了（4）个节点！");
  EXPECT_EQ(zz(1), "");
  // The parent becomes current, and the old display item stays, relabeled Deleted.
  EXPECT_EQ(d.course.tree.current, 1);
  EXPECT_EQ(shown()[1], "T2 Deleted 2");
}

TEST_F(CourseTest, CutAndPasteMovesTheSubtreeAndMarksTheTreeModified) {
  load_system({{1, "课程", "2,3,"}, {2, "甲", "4,"}, {3, "乙", ""}, {4, "丙", ""}});
  edit_mode();
  click(3);
  d.course.menu_pop_kcs_paste_Click();
  EXPECT_EQ(ui.last(), "没有剪切节点！");
  click(2);
  d.course.menu_pop_kcs_cut_Click();
  click(4);
  // Node 4 is a child of the cut node 2, so pasting there is refused.
  d.course.menu_pop_kcs_paste_Click();
  EXPECT_EQ(ui.last(), "不能粘贴到剪切节点自己的下面！");
  click(3);
  // Pasting onto node 3 overwrites it: node 3 takes 甲's name and child list, node 2 is freed and
  // the root lists only 3, so 乙 is gone until a save and reload shows the result.
  d.course.menu_pop_kcs_paste_Click();
  EXPECT_EQ(ui.last(), "保存后重新载入有效");
  EXPECT_EQ(d.course.tree.modified, -1);
  EXPECT_EQ(mc(3), "甲");
  EXPECT_EQ(zz(3), "4,");
  EXPECT_TRUE(mc(2).empty());
  EXPECT_EQ(zz(1), "3,");
  ASSERT_TRUE(d.course.menu_pop_kcs_save_Click());
  // Reloading rebuilds views, so node 3 shows as T2 and its child 4 as T3 at depth 3.
  d.course.menu_pop_kcs_zr_Click();
  EXPECT_EQ(shown(), (std::vector<std::string>{"T1 课程 1", "T2 甲 2", "T3 丙 1"}));
}

TEST_F(CourseTest, GivenLargeFamiliesThenMovingInsertingAndDeletingReachEveryNode) {
  // 400 children of the root, each with 3 children: 1600 nodes below the root.
  std::vector<Entry> rows{{1, "根", ""}};
  // The root lists 2 to 401; each child gets three leaves numbered on from 402, ending at 1601,
  // 1200 leaves in all; child rows follow their leaves.
  int next = 402;
  for (int c = 2; c <= 401; ++c) {
    rows[0].zz += std::to_string(c) + ",";
    Entry e{c, "节点" + std::to_string(c), ""};
    for (int k = 0; k < 3; ++k, ++next) {
      e.zz += std::to_string(next) + ",";
      rows.push_back({next, "叶", ""});
    }
    rows.push_back(e);
  }
  load_system(rows);
  edit_mode();
  click(401);
  // 401 is the last of 400 children, at position 399; moving it earlier puts it at 398, and the
  // insert after it makes 401 children.
  d.course.menu_pop_kcs_moveQ_Click();
  EXPECT_EQ(course_children(zz(1))[398], 401);
  d.course.menu_pop_kcs_hb_Click();
  EXPECT_EQ(course_children(zz(1)).size(), 401u);
  click(1);
  ui.answers = {MsgAnswer::Yes};
  // Deleting the root's children frees 400 children, 1200 leaves and the inserted sibling: 1601.
  d.course.menu_pop_kcs_del_zjd_Click();
  EXPECT_EQ(ui.last(), "删除了（1601）个节点！");
}

TEST_F(CourseTest, ModifyingTakesTheNameAndTheDescription) {
  load_system({{1, "课程", "2,"}, {2, "甲", ""}});
  edit_mode();
  click(2);
  d.ctl.text_ffff.text = "王的走法";
  d.ctl.txt_sm.text = "<p>王一次走一格</p>";
  // With true the command takes both the name box and the description box.
  d.course.menu_pop_kcs_xg_Click(true);
  EXPECT_EQ(mc(2), "王的走法");
  EXPECT_EQ(d.course.tree.at(2).SM, "<p>王一次走一格</p>");
  EXPECT_EQ(shown()[1], "T2 王的走法 2");
}

TEST_F(CourseTest, GivenAModifiedTreeWhenTheWindowClosesThenTheQuestionSavesIt) {
  load_system({{1, "课程", "2,"}, {2, "甲", ""}});
  edit_mode();
  click(2);
  d.course.menu_pop_kcs_addzjd_Click();
  ui.answers = {MsgAnswer::Yes};
  // With a modified tree, closing asks to save; Yes saves, so a second close asks nothing and
  // returns false.
  EXPECT_TRUE(d.startup.Form_QueryUnload());
  EXPECT_EQ(ui.texts().front(), "当前课程树有修改，是否保存？");
  EXPECT_FALSE(d.course.modified());
  EXPECT_FALSE(d.startup.Form_QueryUnload());
}

// ---- user courses and their linked records ----

TEST_F(CourseTest, NewCourseFileStoresAndOpensLinkedRecords) {
  const std::string path = tmp.path().toStdString() + "/新课.PGNgx";
  ui.fileAnswers = {path};
  d.course.MENU_FILE_zdy_kcs_new_Click();
  EXPECT_EQ(ui.dialogs.back().fileName, "国际象棋教程");
  EXPECT_EQ(shown(), (std::vector<std::string>{"T1 国际象棋教程 1"}));
  edit_mode();
  click(1);
  // Seven adds under the root take indices 2 to 8, so node 7 is the sixth.
  for (int i = 0; i < 7; ++i) d.course.menu_pop_kcs_addzjd_Click();
  EXPECT_EQ(mc(7), "7NEW");

  d.rec = small_record();
  d.course.tree.current = 7;
  ui.answers = {MsgAnswer::Yes};
  // Storing under node 7 writes table 7QP, named after the node index.
  d.course.menu_pop_kcs_glqp_PGNgx_Click();
  EXPECT_EQ(ui.last(), "保存PGNgx格式关联棋谱文件成功");
  TableStore s;
  ASSERT_TRUE(s.open(path));
  EXPECT_EQ(s.count("7QP"), 4);  // the root and three moves; the deleted slot stays out
  s.close();

  // Storing again and answering No leaves the table as it was.
  GameRecord other;
  new_record(other, key_after({}), kWhite);
  d.rec = other;
  ui.answers = {MsgAnswer::No};
  // A second store finds the table, asks, and on No returns false without touching it.
  EXPECT_FALSE(d.course.AAA_save_PGNgxQP(7));
  ASSERT_TRUE(s.open(path));
  EXPECT_EQ(s.count("7QP"), 4);
  s.close();

  ASSERT_TRUE(d.course.menu_pop_kcs_save_Click());
  d.mode.CourseTreeEdit = 0;
  // Switching to the system course before loading the user file makes the reads come from disk,
  // not memory.
  d.course.MENU_FILE_zdy_kcs_load_xt_Click();
  ui.fileAnswers = {path};
  d.course.MENU_FILE_zdy_kcs_load_Click();
  EXPECT_EQ(d.course.tree.kind, CourseKind::User);
  click(7);
  const GameRecord want = small_record();
  ASSERT_EQ(d.rec.NodeCount, want.NodeCount);
  // The read-back record matches node by node, including which slot is free, each move and each
  // child list.
  for (int i = 1; i <= want.NodeCount; ++i) {
    EXPECT_EQ(d.rec.node(i).is_free(), want.node(i).is_free()) << i;
    EXPECT_EQ(d.rec.node(i).MOV, want.node(i).MOV) << i;
    EXPECT_EQ(d.rec.node(i).ZZ, want.node(i).ZZ) << i;
  }
  EXPECT_TRUE(d.rec.node(2).is_free());
  EXPECT_EQ(d.rec.node(3).MC, "（王兵开局）");
  EXPECT_EQ(d.rec.node(4).MC, "");  // a name without "（" reads back as none
  EXPECT_EQ(d.rec.node(4).SM, "<p>黑方也走中心</p>");
  // The record lives inside the course file, so no record file name is set.
  EXPECT_EQ(d.rec.RecordFileName, "");

  click(3);  // no table for node 3
  // Node 3 has no table, so NodeCount is kNoRecord.
  EXPECT_EQ(d.rec.NodeCount, kNoRecord);
}

TEST_F(CourseTest, GivenAStoreThatFailsHalfWayThenTheOldLinkedRecordStays) {
  const std::string path = load_user({{1, "根", "2,"}, {2, "一", ""}});
  ASSERT_TRUE(write_linked_record(path, 2, small_record()));
  GameRecord other;
  new_record(other, key_after({}), kWhite);
  d.rec = other;
  ui.answers = {MsgAnswer::Yes};
  {
    // The replacement rename returns false and lives only in this block, so the store fails at its
    // rename step.
    const RenameForTests failing([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(d.course.AAA_save_PGNgxQP(2));
  }
  EXPECT_EQ(ui.last(), "错误");
  GameRecord back;
  ASSERT_EQ(read_linked_record(path, 2, back), LinkedRead::Read);
  // The failure is reported and reading back still gives the old record.
  EXPECT_EQ(back.NodeCount, small_record().NodeCount);
}

TEST_F(CourseTest, GivenAUserCourseThenCutAndSystemLinksAreRefused) {
  load_user({{1, "幼儿课程", "2,"}, {2, "一", ""}});
  EXPECT_EQ(d.board.PieceScheme, kSchemeSecond);  // "幼儿" in the root's name
  edit_mode();
  click(2);
  // A user tree refuses cut and the system link command; an empty record cannot be stored as a
  // linked record.
  d.course.menu_pop_kcs_cut_Click();
  EXPECT_EQ(ui.last(), "暂时无此功能");
  d.course.menu_pop_kcs_glqp_Click();
  EXPECT_EQ(ui.last(), "你搞错了吧，现在不是系统课程树！");
  d.rec = GameRecord{};
  d.course.menu_pop_kcs_glqp_PGNgx_Click();
  EXPECT_EQ(ui.last(), "你搞错了吧，空棋盘！");
}

// ---- the name box's pop-up menu ----

TEST_F(CourseTest, TheNameBoxMenuCopiesAndPastesWithinTheBoxSelection) {
  PopupMenu& menu = *d.menus.find("menu_popFF");
  // The menu opens only when EditMenus is set.
  EXPECT_FALSE(d.course.text_ffff_MouseUp(2, 0, 0)) << "only with the edit menus on";
  d.set.EditMenus = 1;
  d.ctl.text_ffff.text = "王的走法练习";
  // The last two arguments are selection start and length in characters: start 2, length 2 in
  // 王的走法练习 selects 走法.
  ASSERT_TRUE(d.course.text_ffff_MouseUp(2, 2, 2));
  EXPECT_EQ(d.ctl.PopupMenu, "menu_popFF");
  ASSERT_TRUE(menu.trigger("menu_popFF_copy"));
  EXPECT_EQ(ui.clip, "走法");
  // The clipboard replaces the selection; positions count as the box does.
  ui.clip = "车";
  // Start 0, length 1 selects 王, which the pasted 车 replaces.
  d.course.text_ffff_MouseUp(2, 0, 1);
  ASSERT_TRUE(menu.trigger("menu_popFF_paste"));
  EXPECT_EQ(d.ctl.text_ffff.text, "车的走法练习");
  // A selection beyond the text (the box changed since) is clamped.
  d.course.text_ffff_MouseUp(2, 40, 3);
  menu.trigger("menu_popFF_paste");
  EXPECT_EQ(d.ctl.text_ffff.text, "车的走法练习车");
}

TEST_F(CourseTest, TheNameBoxNamesTheCurrentRecordNodeOnlyWhereThatIsAllowed) {
  PopupMenu& menu = *d.menus.find("menu_popFF");
  d.rec = small_record();
  d.rec.Modified = false;
  d.ctl.text_ffff.text = "意大利开局";
  struct Case {
    int node;
    i16 courseEdit, source;
    const char* message;  // "" when the node is named
  };
  // Each case breaks one condition, course editing on, a PGN record or the record root selected,
  // and is refused with its message.
  for (const Case& c :
       {Case{4, 1, kSourceOwn, "现在是课程树编辑状态，大哥！"},
        Case{4, 0, kSourcePgn, "本命令只支持内部棋谱，外部棋谱PGN或布局库不支持！ "},
        Case{1, 0, kSourceOwn, "棋谱根节点不支持该操作！"}}) {
    ui.clear();
    d.rec.CurrentNode = c.node;
    d.mode.CourseTreeEdit = c.courseEdit;
    d.mode.RecordSource = c.source;
    menu.trigger("menu_popFF_xiug_qpjd_mc");
    EXPECT_EQ(ui.last(), c.message);
  }
  EXPECT_EQ(d.rec.node(4).MC, "no brackets");
  EXPECT_FALSE(d.rec.Modified);

  // With default modes, node 4 takes the box text in full-width brackets and the record is marked
  // modified.
  d.mode = {};
  d.rec.CurrentNode = 4;
  menu.trigger("menu_popFF_xiug_qpjd_mc");
  EXPECT_EQ(d.rec.node(4).MC, "（意大利开局）");
  EXPECT_TRUE(d.rec.Modified) << "a new name must not be lost on closing";
  // An empty box clears the name rather than storing empty brackets.
  d.ctl.text_ffff.text.clear();
  menu.trigger("menu_popFF_xiug_qpjd_mc");
  EXPECT_EQ(d.rec.node(4).MC, "");
}

TEST_F(CourseTest, TheNameBoxsModifyAndSaveServeTheCourseWhileItIsEditedAndTheRecordOtherwise) {
  PopupMenu& menu = *d.menus.find("menu_popFF");
  load_system({{1, "课程", "2,"}, {2, "甲", ""}});
  edit_mode();
  click(2);
  d.ctl.text_ffff.text = "王的走法";
  // While the course is edited, the modify entry renames the selected course node and the save
  // entry saves the course tree.
  menu.trigger("menu_popFF_xiugjd");
  EXPECT_EQ(mc(2), "王的走法");
  EXPECT_TRUE(d.course.modified());
  menu.trigger("menu_popFF_savefile");
  EXPECT_FALSE(d.course.modified());

  d.mode.CourseTreeEdit = 0;
  d.rec = small_record();
  d.rec.CurrentNode = 4;
  d.ctl.txt_sm.text = "<p>双方都走中心</p>";
  // Out of edit mode the same entry writes the description box into the current record node; the
  // save entry then asks for a file, writes the record there and clears Modified.
  menu.trigger("menu_popFF_xiugjd");
  EXPECT_EQ(d.rec.node(4).SM, "<p>双方都走中心</p>");
  EXPECT_EQ(mc(2), "王的走法");
  const std::string path = tmp.path().toStdString() + "/名字.pcgo";
  ui.fileAnswers = {path};
  menu.trigger("menu_popFF_savefile");
  EXPECT_TRUE(fs::exists(path));
  EXPECT_FALSE(d.rec.Modified);
}

}  // namespace
}  // namespace pawnkin
