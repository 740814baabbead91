// Damaged and odd files handed to every loader: truncated at many offsets,
// pages zeroed or copied over others, bits flipped, foreign and WAL-mode
// databases, empty files, folders and pipes in place of files. A loader
// either refuses the file or reads exactly what was written; it never
// returns a shorter record or list as if nothing had happened, never crashes
// and never hangs.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "fake_ui.h"
#include "line_record.h"
#include "pgn/batch.h"
#include "pgn/game_db.h"
#include "pgn/pgn_load.h"
#include "record/record_file.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"
#include "shell/settings_file.h"
#include "shell/table_store.h"

namespace pawnkin {
namespace {

namespace fs = std::filesystem;

// Folder of the generated templates; the fixture copies two of them into its data folder, and the
// tests write fresh files from the others.
const std::string kTemplates = PAWNKIN_BINARY_DIR "/系统数据/";

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const std::string& path, const std::string& bytes) {
  // trunc makes a shorter variant replace the previous, longer one completely instead of leaving
  // its tail behind.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

GameRecord sample_record(int moves) {
  return testing_support::line_record(moves, 150);
}

// Flattens every row of the record into one name=value; string, so two records compare equal only
// when every cell matches in order; int64 and string cells are written out, any other cell kind
// gives only its name.
std::string rows_of(const GameRecord& r) {
  std::string out;
  for (const Row& row : record_rows(r))
    for (const auto& [name, value] : row.cells()) {
      out += name + "=";
      if (const auto* i = std::get_if<int64_t>(&value)) out += std::to_string(*i);
      if (const auto* t = std::get_if<std::string>(&value)) out += *t;
      out += ";";
    }
  return out;
}

// Builds n PGN games that differ only in their event number; the 60 spaces pad each game's text.
std::vector<std::string> sample_games(int n) {
  std::vector<std::string> g;
  for (int i = 1; i <= n; ++i)
    g.push_back("[Event \"Cup " + std::to_string(i) + "\"]\n[White \"W\"]\n\n1. e4 e5 2. Nf3 " +
                std::string(60, ' ') + "*\n\n");
  return g;
}

// The damaged variants of a file: name and bytes.
std::vector<std::pair<std::string, std::string>> damaged_variants(const std::string& good) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::size_t page = 4096;
  // Only whole pages count, so a trailing partial page is cut but never zeroed or overwritten.
  const std::size_t pages = good.size() / page;
  // Cuts at the start, inside the first 100 bytes, around the first page boundary and one byte
  // short of the end; the loop adds each later page start, one byte past it and 2000 bytes into
  // it. For 5 full pages p runs 1 to 4 and adds 4096, 4097, 6096, 8192 … 18384; 4096 and 4097 then
  // appear twice and are tried twice.
  std::vector<std::size_t> cuts = {0, 1, 50, 99, 100, 101, 4095, 4096, 4097, good.size() - 1};
  for (std::size_t p = 1; p < pages; ++p)
    cuts.insert(cuts.end(), {p * page, p * page + 1, p * page + 2000});
  for (std::size_t c : cuts)
    if (c < good.size()) out.push_back({"cut at " + std::to_string(c), good.substr(0, c)});
  for (std::size_t p = 1; p < pages; ++p) {
    std::string z = good;
    // Index p is the (p+1)th page, so the name counts from 1: p = 1 is reported as page 2, and
    // page 1 is never zeroed.
    std::fill(z.begin() + std::ptrdiff_t(p * page), z.begin() + std::ptrdiff_t((p + 1) * page),
              '\0');
    out.push_back({"page " + std::to_string(p + 1) + " zeroed", z});
  }
  for (std::size_t p = 2; p < pages; ++p) {
    std::string c = good;
    // Every page from the third on is in turn replaced by page 2, so the file keeps its length but
    // holds one page twice.
    c.replace(p * page, page, good.substr(page, page));
    out.push_back({"page 2 copied over page " + std::to_string(p + 1), c});
  }
  std::string wal = good;
  // In the SQLite file header, bytes 18 and 19 are the write and read format versions; 2 in both
  // marks a write-ahead-log database.
  wal[18] = wal[19] = 2;
  out.push_back({"WAL mode", wal});
  std::string foreign = good;
  // Bytes 68 to 71 of the SQLite header hold the application id; this variant zeroes all four.
  foreign[68] = foreign[69] = foreign[70] = foreign[71] = 0;
  out.push_back({"another program's database", foreign});
  out.push_back({"text", "just some text\n"});
  return out;
}

class DamagedFiles : public ::testing::Test {
 protected:
  // d is built from tmp.path(), which works because tmp is declared before d: members are built in
  // declaration order, so moving tmp below d would hand Daro the path of an unbuilt directory.
  DamagedFiles() : d(ui, Paths::under(tmp.path().toStdString())) {
    QDir().mkpath(tmp.path() + "/系统数据");
    QDir().mkpath(tmp.path() + "/内部棋谱");
    for (const char* t : {"ppbk.ppgo", "KQP.ppgo"})
      QFile::copy(QString::fromStdString(kTemplates + t), QString::fromStdString(d.paths.sys(t)));
    // Sound is off so no effect plays while files are opened.
    d.sound.enabled = false;
    d.pic.CellSize = 60;
  }
  std::string path(const std::string& name) const { return tmp.path().toStdString() + "/" + name; }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
};

TEST_F(DamagedFiles, GivenDamagedRecordThenEveryLoaderRefusesOrReadsItWhole) {
  const GameRecord want = sample_record(120);
  const std::string good = path("good.pcgo");
  ASSERT_TRUE(write_record_file(good, kTemplates + kRecordTemplate, want));
  const std::string wantRows = rows_of(want);
  const std::string goodBytes = slurp(good);
  // More than five pages, so damaged_variants has pages to zero and copy and yields dozens of
  // variants.
  ASSERT_GT(goodBytes.size(), 5 * 4096u);

  int refused = 0;
  for (const auto& [what, bytes] : damaged_variants(goodBytes)) {
    const std::string p = path("bad.pcgo");
    put(p, bytes);
    GameRecord r;
    const RecordReadResult res = read_record_file(p, r);
    if (res.ok()) {
      // An accepted file must give back exactly the written rows; a shorter record reported as
      // success fails here.
      EXPECT_EQ(rows_of(r), wantRows) << what << ": read as a different record";
    } else {
      ++refused;
      // The batch rewrite leaves such a file as it is.
      EXPECT_NE(rewrite_record_file(p, kTemplates + kRecordTemplate), RewriteResult::Rewritten)
          << what;
      EXPECT_EQ(slurp(p), bytes) << what;
    }
  }
  // Most variants lose data, so at least 21 of them must be refused.
  EXPECT_GT(refused, 20);

  // In the window: the message, and no part of the file shown as the record.
  put(path("cut.pcgo"), goodBytes.substr(0, 4097));
  EXPECT_FALSE(d.file.open_pcgo(path("cut.pcgo")));
  EXPECT_EQ(ui.last(), kDamagedRecordMessage);
  // Below 2 nodes means at most the root is shown, so no move from the cut file reached the
  // window.
  EXPECT_LT(d.rec.NodeCount, 2);
}

TEST_F(DamagedFiles, GivenDamagedGameDatabaseThenRefusedAndTheShownRecordAndListStay) {
  const std::vector<std::string> games = sample_games(400);
  const std::string good = path("good.pcbu");
  ASSERT_TRUE(write_pcbu_file(good, kTemplates + kGameDbTemplate, games));
  const std::string goodBytes = slurp(good);

  for (const auto& [what, bytes] : damaged_variants(goodBytes)) {
    const std::string p = path("bad.pcbu");
    put(p, bytes);
    // Slot 0 and count 1 hold what the caller already has; a refusal must leave count at 1.
    std::vector<std::string> texts = {"", "kept"};
    int count = 1;
    const PcbuRead r = read_pcbu_file(p, texts, count);
    if (!r.opened) {
      EXPECT_EQ(count, 1) << what;  // untouched
      continue;
    }
    EXPECT_TRUE(r.complete) << what;
    // A read that opens must deliver all 400 games from index 1 on, never part of the list.
    ASSERT_EQ(texts.size(), games.size() + 1) << what;
    EXPECT_TRUE(std::equal(games.begin(), games.end(), texts.begin() + 1)) << what;
  }

  // The window keeps its record and its list, and says why.
  ASSERT_TRUE(d.games.open_pcbu(good));
  ASSERT_EQ(d.games.GameCount, 400);
  // Three moves plus the root give the 4 nodes checked after each refused open below.
  d.rec = sample_record(3);
  // Drops the last page, so the database ends early.
  put(path("cut.pcbu"), goodBytes.substr(0, goodBytes.size() - 4096));
  // An empty PGN file exists but holds no game.
  put(path("none.pgn"), "");
  const struct {
    std::string path;
    std::string message;
  } cases[] = {{path("cut.pcbu"), kDamagedRecordMessage},
               {path("none.pgn"), kNoGameMessage},
               {path("missing.pgn"), "文件不存在！"}};
  // Each failed open must show its own message and leave the 400-game list and the 4-node record
  // as they were.
  for (const auto& c : cases) {
    EXPECT_FALSE(get_file_ext(c.path) == "pgn" ? d.games.open_pgn(c.path)
                                               : d.games.open_pcbu(c.path))
        << c.path;
    EXPECT_EQ(ui.last(), c.message) << c.path;
    EXPECT_EQ(d.games.GameCount, 400) << c.path;
    EXPECT_EQ(d.rec.NodeCount, 4) << c.path;
  }
}

TEST_F(DamagedFiles, GivenDamagedSettingsThenValuesStayOrAreReadWhole) {
  Settings want;
  want.SavePrompt = 1;
  want.GameListWindow = 1;
  want.SpeechRate = 2;
  const std::string good = path("Sysset.pset");
  ASSERT_TRUE(write_settings_file(good, kTemplates + kSettingsTemplate, want));
  // The variants all come from the bytes read once before the loop, so overwriting the same file
  // each round is harmless.
  for (const auto& [what, bytes] : damaged_variants(slurp(good))) {
    put(good, bytes);
    Settings s;
    const SettingsFileRead r = read_settings_file(good, s);
    // Read is only allowed together with every settings row used and the written values; any
    // partial read must report another status.
    if (r.status == SettingsFileRead::Status::Read && r.rowsUsed == kSettingRows)
      EXPECT_EQ(s, want) << what;
    else
      EXPECT_NE(r.status, SettingsFileRead::Status::Read) << what << ": part of the settings read";
  }
}

TEST_F(DamagedFiles, GivenRandomBitFlipsThenNoLoaderCrashesAndWhatIsReadPassesTheChecks) {
  const std::string rec = path("r.pcgo"), db = path("g.pcbu");
  ASSERT_TRUE(write_record_file(rec, kTemplates + kRecordTemplate, sample_record(60)));
  ASSERT_TRUE(write_pcbu_file(db, kTemplates + kGameDbTemplate, sample_games(50)));
  const std::string recBytes = slurp(rec), dbBytes = slurp(db);
  // The fixed seed makes the 300 rounds identical on every run, so a crash can be repeated.
  std::mt19937 rng(16);
  for (int i = 0; i < 300; ++i) {
    std::string r = recBytes, g = dbBytes;
    for (int k = 0; k < 4; ++k) {
      // Each round flips 4 single bits in each file at fresh positions; rng() % 8 picks the bit
      // within the byte.
      r[rng() % r.size()] ^= char(1 << (rng() % 8));
      g[rng() % g.size()] ^= char(1 << (rng() % 8));
    }
    put(path("f.pcgo"), r);
    put(path("f.pcbu"), g);
    GameRecord out;
    if (read_record_file(path("f.pcgo"), out).ok()) {
      // An accepted record must still pass the record checks, whatever the flips changed.
      EXPECT_TRUE(check_record(out).ok()) << i;
    }
    (void)read_collection(path("f.pcbu"));
  }
}

TEST_F(DamagedFiles, GivenNoRegularFileThenEveryLoaderSaysWhatItIsWithoutBlocking) {
  const std::string folder = path("folder.pcgo"), fifo = path("pipe.pgn"), zero = path("zero.pgn");
  // Directories named like each kind of file.
  fs::create_directories(folder);
  fs::create_directories(path("folder.pgn"));
  fs::create_directories(path("folder.pcbu"));
  // A named pipe with no writer: a plain POSIX open for reading blocks until a writer appears, so
  // a loader that simply opened it would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // /dev/zero reads as endless zero bytes, so a loader that read to the end would never finish.
  fs::create_symlink("/dev/zero", zero);
  put(path("empty.pcgo"), "");

  GameRecord r;
  for (const std::string& p : {folder, fifo, zero, path("empty.pcgo")})
    EXPECT_FALSE(read_record_file(p, r).ok()) << p;
  for (const std::string& p : {path("folder.pgn"), fifo, zero}) {
    const PgnFileRead f = read_pgn_file(p);
    EXPECT_FALSE(f.opened) << p;
    EXPECT_FALSE(f.error.empty()) << p;
  }

  const struct {
    std::string path;
    std::string message;
  } cases[] = {{folder, "这是一个文件夹，不是文件，无法打开！"},
               {fifo, "这不是普通文件（是管道或设备），无法打开！"},
               {zero, "这不是普通文件（是管道或设备），无法打开！"},
               {path("missing.pcgo"), "文件不存在！"}};
  for (const auto& c : cases) {
    // Only the message shown is checked here, not the return value.
    d.file.open_pcgo(c.path);
    EXPECT_EQ(ui.last(), c.message) << c.path;
  }
  EXPECT_FALSE(d.games.open_pgn(fifo));
  EXPECT_EQ(ui.last(), "这不是普通文件（是管道或设备），无法打开！");
  EXPECT_FALSE(d.games.open_pcbu(path("folder.pcbu")));
  EXPECT_EQ(ui.last(), "这是一个文件夹，不是文件，无法打开！");
}

TEST_F(DamagedFiles, GivenHugeLinesAndDeepNestingThenReadersFinish) {
  // A 10 MB line without a break, and a game with 100,000 nested variations.
  put(path("line.pgn"), "[Event \"x\"]\n\n1. e4 {" + std::string(10 << 20, 'a') + "} *\n");
  // 10 << 20 is 10,485,760 bytes of comment on one line.
  const CollectionRead a = read_collection(path("line.pgn"));
  EXPECT_TRUE(a.ok);
  ASSERT_EQ(a.games.size(), 1u);
  EXPECT_TRUE(pgn_load_game(a.games[0]).ok);

  std::string nested = "[Event \"x\"]\n\n1. e4 ";
  // 100,000 open parentheses, each starting a variation, closed all at once below.
  for (int i = 0; i < 100000; ++i) nested += "( 1. d4 ";
  nested += std::string(100000, ')') + " *\n";
  put(path("nested.pgn"), nested);
  const CollectionRead b = read_collection(path("nested.pgn"));
  ASSERT_EQ(b.games.size(), 1u);
  const PgnGame g = pgn_load_game(b.games[0]);
  // The loader may refuse nesting this deep, but a game it accepts must pass the record checks.
  if (g.ok) {
    EXPECT_TRUE(check_record(g.record).ok());
  }
}

}  // namespace
}  // namespace pawnkin
