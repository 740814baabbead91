// The opening library: extraction into the tree (branching, the ply limit,
// set-up games counted twice, games cut short at a move that cannot be
// played), the extraction command's questions and report, saving and
// loading, browsing a library on the board, and damaged library files.
#include "library/opening_library.h"
#include "library_test_util.h"
#include "shell/table_store.h"

namespace pawnkin {
namespace {

// Builds one PGN game text: an Event tag, any extra `tags` (each ending in a newline), a blank
// line, the moves and the "*" result. For example, game("1. e4") gives "[Event \"t\"]\n\n1. e4
// *\n".
std::string game(const std::string& moves, const std::string& tags = "") {
  return "[Event \"t\"]\n" + tags + "\n" + moves + " *\n";
}

// The entries as "depth:move" strings in index order, the root as "0:".
std::vector<std::string> entries(const OpeningLibrary& lib) {
  std::vector<std::string> out;
  // Entries are read from index 1 to `count` inclusive, so slot 0 is never looked at and the root
  // is index 1.
  for (int i = 1; i <= lib.count; ++i)
    out.push_back(std::to_string(lib.entries[std::size_t(i)].depth) + ":" +
                  lib.entries[std::size_t(i)].move);
  return out;
}

// 1.Nf3 Nf6 2.Ng1 Ng8 over and over: `moves` full moves.
std::string shuffle(int moves) {
  std::string s;
  // Odd full moves play Nf3 Nf6 and even ones Ng1 Ng8, so the position repeats every four plies.
  // shuffle(2) is "1. Nf3 Nf6 2. Ng1 Ng8 ", and shuffle(n) holds 2n plies.
  for (int m = 1; m <= moves; ++m) s += std::to_string(m) + (m % 2 ? ". Nf3 Nf6 " : ". Ng1 Ng8 ");
  return s;
}

TEST(Extraction, TreesCountsAndLimits) {
  struct Case {
    const char* what;
    std::vector<std::string> games;
    int plies;
    std::vector<std::string> entries;
    int shortGames, cutShort;
  };
  // Each case starts from an empty library with zeroed counters. The expected entries show
  // castling stored as "OO" and each branch listed after the line it leaves.
  const Case cases[] = {
      {"two games share 1.e4",
       {game("1. e4 e5 2. Nf3"), game("1. e4 c5")},
       40,
       {"0:", "1:e4", "2:e5", "3:Nf3", "2:c5"},
       2,
       0},
      {"a line already in the library adds nothing",
       {game("1. e4 e5 2. Nf3"), game("1. e4 e5")},
       40,
       {"0:", "1:e4", "2:e5", "3:Nf3"},
       2,
       0},
      {"variations are not taken", {game("1. e4 (1. d4 d5) e5")}, 40, {"0:", "1:e4", "2:e5"}, 1, 0},
      {"a variation below the last move continues the line",
       {game("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O (5... Be7 6. Re1)")},
       40,
       {"0:", "1:e4", "2:e5", "3:Nf3", "4:Nc6", "5:Bb5", "6:a6", "7:Ba4", "8:Nf6", "9:OO", "10:Be7",
        "11:Re1"},
       0,
       0},
      {"a short main line with long variations is not a short game",
       {game("1. e4 (1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5) e5")},
       40,
       {"0:", "1:e4", "2:e5"},
       0,
       0},
      {"a set-up game is skipped and counted twice",
       {game("1. e4", "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n")},
       40,
       {"0:"},
       2,
       0},
      {"a FEN tag alone is a set-up game",
       {game("1. e4", "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n")},
       40,
       {"0:"},
       2,
       0},
      {"an illegal move cuts the line",
       {game("1. e4 e5 2. Nf3 Qxh7 3. Bc4")},
       40,
       {"0:", "1:e4", "2:e5", "3:Nf3"},
       1,
       1},
      {"a game that begins like the one before goes on from where it led: the king's walk "
       "still forbids castling, and the line cut there is cut again",
       {game("1. e4 e5 2. Ke2 Ke7 3. Ke1 Ke8 4. Nf3 Nf6 5. Be2 Be7 6. O-O"),
        game("1. e4 e5 2. Ke2 Ke7 3. Ke1 Ke8 4. Nf3 Nf6 5. Be2 Be7 6. O-O"),
        game("1. e4 e5 2. Ke2 Ke7 3. Ke1 Ke8 4. Nf3 Nf6 5. Be2 Be7 6. Rf1"),
        game("1. e4 e5 2. Ke2 Ke7 3. Ke1 Ke8 4. Nf3 Nf6 5. Be2 Be7 6. O-O")},
       40,
       {"0:", "1:e4", "2:e5", "3:Ke2", "4:Ke7", "5:Ke1", "6:Ke8", "7:Nf3", "8:Nf6", "9:Be2",
        "10:Be7", "11:Rf1"},
       0,
       3},
      {"an ambiguous move cuts it too",
       {game("1. Nc3 d5 2. Nf3 e5 3. Nb5 a6 4. Nd4")},
       40,
       {"0:", "1:Nc3", "2:d5", "3:Nf3", "4:e5", "5:Nb5", "6:a6"},
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpeningLibrary lib;
    ExtractionRun counts;
    // All games of a case go into the same library and counters in order, so a later game meets
    // the entries an earlier one made.
    for (const std::string& g : c.games) extract_game(lib, g, c.plies, counts);
    EXPECT_EQ(entries(lib), c.entries);
    EXPECT_EQ(counts.shortGames, c.shortGames);
    EXPECT_EQ(counts.cutShort, c.cutShort);
  }
}

TEST(Extraction, GivenSixtyMovesThenFortyPliesOrAllOfThemAndTheDeepestEntryHasNoChildren) {
  // Both games are the same 120 plies. The second adds nothing, so the count is the limit plus the
  // root: 41 for the 40-ply limit and 121 for 120. The count keeps growing through the repeats
  // every four plies, so entries follow the path, not the position.
  for (const auto& [plies, want] :
       {std::pair{kLibraryPlies, 40}, std::pair{kSubLibraryPlies, 120}}) {
    OpeningLibrary lib;
    ExtractionRun counts;
    extract_game(lib, game(shuffle(60)), plies, counts);
    extract_game(lib, game(shuffle(60)), plies, counts);
    ASSERT_EQ(lib.count, want + 1) << plies;
    EXPECT_EQ(lib.entries[std::size_t(lib.count)].depth, want);
    EXPECT_EQ(lib.entries[std::size_t(lib.count)].children, "");
    EXPECT_EQ(counts.shortGames, 0);
  }
}

class OpeningsTest : public LibraryTest {
 protected:
  // GameTexts is indexed from 1: an empty text is put in front so game i sits at index i.
  // GameCount is the real number of games.
  void open_collection(const std::vector<std::string>& games) {
    d.games.GameTexts = games;
    d.games.GameTexts.insert(d.games.GameTexts.begin(), "");
    d.games.GameCount = int(games.size());
  }
  // Extraction with 40 plies into an empty library, not loading one first.
  void extract40() {
    // Answers are used in the order the questions come. Yes picks the main library, and No
    // declines loading the existing one. These are the first two texts checked after extract40.
    ui.answers = {MsgAnswer::Yes, MsgAnswer::No};
    d.openings.MENU_FILE_tqdbjk_Click();
  }
  // Saved through the menu at `path`; the message shown.
  std::string save(const std::string& path) {
    ui.fileAnswers = {path};
    EXPECT_TRUE(d.openings.MENU_BJK_save_Click());
    return ui.last();
  }
};

TEST_F(OpeningsTest, ExtractSaveLoadAndBrowse) {
  // With no collection open, the command only shows its refusal.
  d.openings.MENU_FILE_tqdbjk_Click();
  EXPECT_EQ(ui.last(), "请打开棋谱啊，大哥！");

  std::vector<std::string> games;
  // The 29 equal 10-ply games share one line: root plus 10 entries makes 11. Then e4 e5 Nf3 adds 3
  // (14) and c5 adds 1, giving the 15 checked below.
  for (int i = 0; i < 29; ++i) games.push_back(game(shuffle(5)));
  games.push_back(game("1. e4 e5 2. Nf3"));
  games.push_back(game("1. e4 c5"));
  open_collection(games);
  ui.clear();
  extract40();
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{"是：提取前20回合到总开局库\r\n否：提取前80回合到分库",
                                      "是否载入已经有的布局库前20回合？", "2"}));
  EXPECT_EQ(d.ctl.text_ffff.text, "30==11");  // the 30th game, the entries made before it
  // At least one event pump for each of the 31 games.
  EXPECT_GE(ui.eventsPumped, 31);
  ASSERT_EQ(d.openings.lib.count, 15);

  const std::string path = d.paths.rec("lib.pcBJK");
  EXPECT_EQ(save(path), "ok saved  布局库15");
  EXPECT_EQ(ui.dialogs.back().title, "保存的布局库名称");
  EXPECT_EQ(ui.dialogs.back().filter, "pcBJK|*.pcBJK");

  // Loaded into a fresh library: the same entries.
  const OpeningLibrary built = d.openings.lib;
  // The library is emptied first, so equal entries afterwards can only come from the file.
  d.openings.lib = OpeningLibrary{};
  ui.fileAnswers = {path};
  d.openings.MENU_BJK_open_Click();
  EXPECT_EQ(entries(d.openings.lib), entries(built));
  // The caption shows the file name without its folder or extension.
  EXPECT_EQ(d.ctl.text_ffff.text, "lib");

  // Extracting again adds to the library in memory without asking to load it.
  ui.clear();
  // Only one answer is queued, since no load question comes. 1.d4 adds one entry: 15 becomes 16.
  ui.answers = {MsgAnswer::Yes};
  open_collection({game("1. d4")});
  d.openings.MENU_FILE_tqdbjk_Click();
  EXPECT_EQ(d.openings.lib.count, 16);

  // Opened on the board: a record to browse, whose hints are the library's moves.
  ui.fileAnswers = {path};
  // This opens the saved file, which still holds 15 entries; the d4 entry added in memory was
  // never saved. The root's hints list Nf3 before e4, the order their lines first entered the
  // library.
  d.openings.MENU_FILE_open_bujuku_Click();
  EXPECT_EQ(d.mode.RecordSource, kSourceLibrary);
  EXPECT_EQ(d.rec.NodeCount, 15);
  EXPECT_EQ(d.rec.CurrentNode, 1);
  std::vector<std::string> hints;
  for (const ChildEntry& c : d.record.st.ChildList) hints.push_back(c.move);
  EXPECT_EQ(hints, (std::vector<std::string>{"7163", "5254"}));
  // Index 1 is the second hint, the 1.e4 node. Its children are e5 then c5.
  const int e4 = d.record.st.ChildList[1].node;
  d.nav.show_nod(e4);
  hints.clear();
  for (const ChildEntry& c : d.record.st.ChildList) hints.push_back(c.move);
  EXPECT_EQ(hints, (std::vector<std::string>{"5755", "3735"}));
  ui.clear();
  // A record whose source is the library refuses saving.
  d.file.MENU_FILE_save_Click();
  EXPECT_EQ(ui.last(), "布局库不支持编辑操作！");
}

TEST_F(OpeningsTest,
       GivenOddOrDamagedLibraryFilesThenLoadingAndBrowsingRefuseOrPassOverWithoutHarm) {
  const std::string templ = d.paths.sys(kLibraryTemplate);
  // Writes `rows` into table "QP" of a copy of the library template. The writer must begin, append
  // and commit, and its error text is printed if any step fails.
  const auto file_with = [&](const std::string& name, const std::vector<Row>& rows) {
    const std::string path = d.paths.rec(name);
    SafeFileWriter w(path, templ);
    EXPECT_TRUE(w.begin() && w.store().append_all("QP", rows) && w.commit()) << w.error();
    return path;
  };
  // ZZ is a comma-ended child list and FF the parent index, as the cases use them: FF 7 is the
  // parent outside the library.
  const auto row = [](int i, const char* zz, const char* mov, int ff, int lv) {
    Row r;
    r.set("II", i).set("ZZ", zz).set("MOV2", mov).set("FF", ff).set("LV", lv);
    return r;
  };
  struct Case {
    const char* what;
    std::vector<Row> rows;
    bool loads;
    int count;
    bool browses;
  };
  // `loads` is what read_library_file returns and `count` the entries it keeps. `browses` is
  // expected from both library_as_record and open_pcbjk.
  const Case cases[] = {
      {"rows in any order", {row(2, "", "e4", 1, 1), row(1, "2,", "", 0, 0)}, true, 2, true},
      {"an index far beyond the rows is passed over",
       {row(1, "2,", "", 0, 0), row(2, "", "e4", 1, 1), row(2000000000, "", "d4", 1, 1)},
       true,
       2,
       true},
      {"children that loop back",
       {row(1, "2,", "", 0, 0), row(2, "2,1,", "e4", 1, 1)},
       true,
       2,
       false},
      {"a child list leading to an ancestor",
       {row(1, "2,", "", 0, 0), row(2, "3,", "e4", 1, 1), row(3, "2,", "e5", 2, 2)},
       true,
       3,
       false},
      {"a parent outside the library",
       {row(1, "2,", "", 0, 0), row(2, "", "e4", 7, 1)},
       true,
       2,
       false},
      {"no rows", {}, true, 0, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = file_with("case" + std::to_string(++n) + ".pcBJK", c.rows);
    OpeningLibrary lib;
    // ASSERT stops the loop at the first case whose load result differs, before its count and
    // browsing are checked.
    ASSERT_EQ(read_library_file(path, lib), c.loads);
    EXPECT_EQ(lib.count, c.count);
    GameRecord r;
    EXPECT_EQ(library_as_record(lib, r), c.browses);
    ui.clear();
    // Whenever browsing fails, the window shows the damaged-file message.
    EXPECT_EQ(d.openings.open_pcbjk(path), c.browses);
    if (!c.browses) {
      EXPECT_EQ(ui.last(), "布局库文件已损坏，无法打开！");
    }
  }
  // A file that is not a library at all.
  const std::string junk = d.paths.rec("junk.pcBJK");
  // Plain text in place of a database file; open_pcbjk2 refuses it with the same damaged-file
  // message.
  FILE* f = std::fopen(junk.c_str(), "wb");
  std::fputs("not a database", f);
  std::fclose(f);
  EXPECT_FALSE(d.openings.open_pcbjk2(junk));
  EXPECT_EQ(ui.last(), "布局库文件已损坏，无法打开！");
}

}  // namespace
}  // namespace pawnkin
