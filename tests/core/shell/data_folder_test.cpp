// The data folders that the build generates (pawnkin-mkdata): every template,
// picture and sound the program opens is there and usable, and the generator
// is deterministic, leaves other files alone and refuses broken sources.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "pgn/pgn_resolve.h"
#include "record/game_record.h"
#include "record/record_file.h"
#include "rules/position.h"
#include "shell/table_store.h"

using namespace pawnkin;

namespace {

// Build and source folders are compiled in; the generator's output is read from the first, its
// source lists from the second.
const QString kBuild = QString::fromUtf8(PAWNKIN_BINARY_DIR);
const QString kSource = QString::fromUtf8(PAWNKIN_SOURCE_DIR);

// Path of a file in the build's system data folder.
QString sys(const QString& name) {
  return kBuild + "/系统数据/" + name;
}

// A missing or unreadable file gives an empty array.
QByteArray slurp(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- templates ----

struct TemplateCase {
  const char* path;  // below the program folder
  // Name of the only table the template may hold.
  const char* table;
  // field names with their declared SQL types, in order
  std::vector<std::pair<std::string, std::string>> fields;
};

// The KQP template sits in both data folders, and both copies must declare the same nine fields.
const std::vector<TemplateCase> kTemplates = {
    {"系统数据/KQP.ppgo",
     "TP",
     {{"II", "INTEGER"},
      {"MC", "TEXT"},
      {"ZZ", "TEXT"},
      {"SM", "TEXT"},
      {"MOV", "TEXT"},
      {"MOV2", "TEXT"},
      {"QIP", "TEXT"},
      {"FF", "INTEGER"},
      {"BJ", "TEXT"}}},
    {"内部棋谱/KQP.ppgo",
     "TP",
     {{"II", "INTEGER"},
      {"MC", "TEXT"},
      {"ZZ", "TEXT"},
      {"SM", "TEXT"},
      {"MOV", "TEXT"},
      {"MOV2", "TEXT"},
      {"QIP", "TEXT"},
      {"FF", "INTEGER"},
      {"BJ", "TEXT"}}},
    {"系统数据/KTP.ppgg",
     "TP",
     {{"II", "INTEGER"},
      {"MC", "TEXT"},
      {"ZZ", "TEXT"},
      {"DZ", "TEXT"},
      {"SM", "TEXT"},
      {"TZM", "TEXT"}}},
    {"系统数据/pkn.ppgo",
     "KCS",
     {{"II", "INTEGER"}, {"MC", "TEXT"}, {"ZZ", "TEXT"}, {"SM", "TEXT"}}},
    {"系统数据/BJKK.pcb",
     "QP",
     {{"II", "INTEGER"}, {"ZZ", "TEXT"}, {"MOV2", "TEXT"}, {"FF", "INTEGER"}, {"LV", "INTEGER"}}},
    {"系统数据/ppbk.ppgo", "QP", {{"II", "INTEGER"}, {"QP", "TEXT"}}},
    {"系统数据/SETK.pset", "QP", {{"II", "INTEGER"}, {"MC", "TEXT"}, {"SET", "INTEGER"}}},
};

// Declared column types straight from SQLite, independent of our store.
std::vector<std::pair<std::string, std::string>> sqlite_columns(const std::string& path,
                                                                const std::string& table) {
  std::vector<std::pair<std::string, std::string>> cols;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?1)", -1, &st, nullptr) ==
        SQLITE_OK) {
      // SQLITE_TRANSIENT makes SQLite copy the name, so the binding does not depend on the
      // string's storage.
      sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
      while (sqlite3_step(st) == SQLITE_ROW)
        cols.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                          reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    }
    // sqlite3_finalize and sqlite3_close accept null, so both run on every path; a failed open can
    // still return a handle that has to be closed.
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return cols;
}

TEST(DataFolder, GivenBuildWhenTemplatesOpenedThenEachHasOnlyItsTableWithItsFields) {
  for (const TemplateCase& c : kTemplates) {
    SCOPED_TRACE(c.path);
    const std::string path = (kBuild + "/" + QString::fromUtf8(c.path)).toStdString();
    TableStore s;
    ASSERT_TRUE(s.open(path)) << s.last_error();
    // Exactly one table, so any extra table in a template fails here.
    EXPECT_EQ(s.tables(), std::vector<std::string>{c.table});
    EXPECT_EQ(sqlite_columns(path, c.table), c.fields);
    // The KCS course template starts with its root row, checked in the next test; every other
    // template must be empty.
    if (std::string(c.table) != "KCS") {
      EXPECT_EQ(s.count(c.table), 0);
    }
  }
}

TEST(DataFolder, GivenNewCourseTemplateThenItHoldsOnlyTheRootNode) {
  TableStore s;
  ASSERT_TRUE(s.open(sys("pkn.ppgo").toStdString())) << s.last_error();
  Cursor c = s.read("KCS");
  // Exactly one row: the root, index 1, with the course title, an empty child list and empty text.
  ASSERT_TRUE(c.next()) << c.error();
  EXPECT_EQ(c.int32("II"), 1);
  EXPECT_EQ(c.text("MC"), "国际象棋教程");
  EXPECT_EQ(c.text("ZZ"), "");
  EXPECT_EQ(c.text("SM"), "");
  EXPECT_FALSE(c.next());
  EXPECT_TRUE(c.ok()) << c.error();
}

// ---- pictures ----

// Brightness at a point of the picture given on the drawings' 100 x 100 grid.
int brightness_at(const QImage& img, double gx, double gy) {
  // gx and gy run 0 to 100; on a 128-pixel picture (50, 85) lands on pixel (64, 108), because 85 *
  // 128 / 100 = 108.8 is cut down. qGray weights the three channels into 0 to 255.
  return qGray(img.pixel(int(gx * img.width() / 100), int(gy * img.height() / 100)));
}

TEST(DataFolder, GivenPieceBitmapsThenSquareAndPieceColoursMatchTheirNames) {
  const struct {
    const char* colour;
    bool white;
  } colours[] = {{"白棋", true}, {"黑棋", false}};
  const struct {
    const char* square;
    QRgb rgb;
  } squares[] = {{"白格", qRgb(0xC8, 0xC3, 0x65)}, {"黑格", qRgb(0x77, 0xA2, 0x6D)}};
  // 2 colours, 2 squares and 6 pieces give 24 bitmaps, each named colour + square + piece.
  for (const auto& c : colours) {
    for (const auto& sq : squares) {
      for (const char* piece : {"王", "后", "车", "马", "象", "兵"}) {
        const QString name = QString::fromUtf8(c.colour) + QString::fromUtf8(sq.square) +
                             QString::fromUtf8(piece) + ".bmp";
        SCOPED_TRACE(name.toStdString());
        const QImage img(sys(name));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(128, 128));
        // The mask drops the alpha byte, so only red, green and blue are compared.
        EXPECT_EQ(img.pixel(1, 1) & 0xFFFFFF, sq.rgb & 0xFFFFFF);  // the square's own colour
        // every piece stands on a base at the bottom middle: light or dark
        const int base = brightness_at(img, 50, 85);
        if (c.white)
          EXPECT_GT(base, 150);
        else
          EXPECT_LT(base, 90);
      }
    }
  }
}

TEST(DataFolder, GivenOtherPicturesThenEachLoadsAtFullSize) {
  // kings and queens of the second scheme: the robe shows the piece colour
  const struct {
    const char* file;
    bool white;
  } characters[] = {{"atm.JPG", true}, {"myy.JPG", true}, {"htl.JPG", false}, {"htll.JPG", false}};
  for (const auto& c : characters) {
    SCOPED_TRACE(c.file);
    const QImage img(sys(c.file));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(128, 128));
    // (40, 92) is pixel (51, 117) on a 128-pixel picture.
    const int robe = brightness_at(img, 40, 92);
    if (c.white)
      EXPECT_GT(robe, 170);
    else
      EXPECT_LT(robe, 90);
  }
  QByteArray previous;
  // Each file's bytes are compared with the previous file's; the first is compared with an empty
  // array.
  for (const char* file : {"2.bmp", "3.bmp", "4.bmp", "5.bmp", "删除棋子.bmp", "棋子反色.bmp"}) {
    SCOPED_TRACE(file);
    const QImage img(sys(QString::fromUtf8(file)));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(128, 128));
    const QByteArray bytes = slurp(sys(QString::fromUtf8(file)));
    EXPECT_NE(bytes, previous);  // each shows its own piece or tool
    previous = bytes;
  }
}

// ---- sounds ----

std::uint32_t le(const QByteArray& b, int at, int bytes) {
  // Little-endian: the last byte is shifted in first and ends up most significant, so bytes 44 AC
  // 00 00 read with bytes = 4 give 0xAC44 = 44100.
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + i]);
  return v;
}

TEST(DataFolder, GivenSoundEffectsThenEachIsAShortAudible16BitPcmWave) {
  for (const char* file : {"MOVE.WAV", "CHECK.WAV", "WIN.WAV", "chizi.WAV"}) {
    SCOPED_TRACE(file);
    const QByteArray w = slurp(sys(file));
    // Longer than the 44-byte canonical header, so at least one byte of samples follows it.
    ASSERT_GT(w.size(), 44);
    EXPECT_EQ(w.left(4), "RIFF");
    EXPECT_EQ(w.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(w, 20, 2), 1u);   // PCM
    EXPECT_EQ(le(w, 34, 2), 16u);  // bits per sample
    // Offsets in the canonical 44-byte WAVE header: channels at 22, sample rate at 24, data size
    // at 40.
    const std::uint32_t channels = le(w, 22, 2), rate = le(w, 24, 4), size = le(w, 40, 4);
    ASSERT_EQ(w.mid(36, 4), "data");
    // The data chunk must fill the rest of the file, with nothing after it.
    ASSERT_EQ(size, std::uint32_t(w.size() - 44));
    // Two bytes per 16-bit sample: 1 channel at 22050 Hz with 44100 data bytes lasts exactly 1
    // second.
    const double seconds = double(size) / (2.0 * channels * rate);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 4.0);
    int peak = 0;
    // Samples are read as signed 16-bit values; -32768 gives 32768, so a full-scale negative
    // sample also fails the upper bound.
    for (int i = 44; i + 1 < w.size(); i += 2)
      peak = std::max(peak, std::abs(int(std::int16_t(le(w, i, 2)))));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767);  // never clipped
  }
}

TEST(DataFolder, GivenLameWhenBuiltThenMusicClipsAreMp3) {
  // lame is looked up on the executable search path.
  if (QStandardPaths::findExecutable("lame").isEmpty())
    GTEST_SKIP() << "no lame: the build skips the clips";
  for (const char* file : {"che.mp3", "xiang.mp3", "ma.mp3", "ma2.mp3"}) {
    SCOPED_TRACE(file);
    const QByteArray m = slurp(sys(file));
    ASSERT_GT(m.size(), 10000);           // a few seconds of music
    // 0xFF followed by three set high bits is the 11-bit MPEG frame sync, so the file starts with
    // audio rather than a tag.
    EXPECT_EQ(std::uint8_t(m[0]), 0xFF);  // an MPEG frame starts the file
    EXPECT_EQ(std::uint8_t(m[1]) & 0xE0, 0xE0);
  }
}

// ---- the course ----

struct CourseRow {
  std::string MC, ZZ, DZ, SM, TZM;
};

// Maps each node index of the course tree's TP table to its row; a null II is stored under 0, and
// a later row with the same index replaces the earlier one.
std::map<int, CourseRow> read_course_tree() {
  std::map<int, CourseRow> t;
  TableStore s;
  EXPECT_TRUE(s.open(sys("Kcs.ppgg").toStdString())) << s.last_error();
  for (Cursor c = s.read("TP"); c.next();)
    t[int(c.int32("II").value_or(0))] = {c.text("MC"), c.text("ZZ"), c.text("DZ"), c.text("SM"),
                                         c.text("TZM")};
  return t;
}

// The nodes a walk along the child lists reaches from `root`, each once, with
// their depth (1 for the root).
std::map<int, int> reached_from(const std::map<int, CourseRow>& t, int root) {
  // Breadth-first: the queue grows while it is read, so i reaches nodes added during the walk. For
  // 1 listing 2 and 3, and 2 listing 4, the result is {1:1, 2:2, 3:2, 4:3}.
  std::map<int, int> depth{{root, 1}};
  std::vector<int> queue{root};
  for (size_t i = 0; i < queue.size(); ++i) {
    const auto row = t.find(queue[i]);
    // A listed child without its own row keeps its depth but has no children to follow.
    if (row == t.end()) continue;
    for (int c : parse_child_list(row->second.ZZ)) {
      EXPECT_EQ(depth.count(c), 0u) << "node " << c << " is listed twice";
      // emplace fails for a node already seen, so a node listed twice or in a cycle is reported
      // once above and never queued again.
      if (depth.emplace(c, depth[queue[i]] + 1).second) queue.push_back(c);
    }
  }
  return depth;
}

// Replays every node of a record from its root with the rules: each move must
// be legal where it stands and give the position key stored with it. Returns
// what is wrong, or "".
std::string replay_fault(const GameRecord& r) {
  Position root;
  if (!root_position(r, root)) return "no root position";
  struct Item {
    int node;
    Position p;
    LineContext line;
  };
  // Node 1 is the root; its line starts with no moves and the side the record gives for the root.
  std::vector<Item> stack{{1, root, {{}, root_side(r)}}};
  while (!stack.empty()) {
    // The last item pushed is taken first, so the walk is depth-first and the first fault found is
    // returned.
    Item it = std::move(stack.back());
    stack.pop_back();
    for (int c : children_of(r, it.node)) {
      // Each child starts from a copy of its parent's position and line, so siblings never see
      // each other's moves.
      Item next{c, it.p, it.line};
      const RecordNode& n = r.node(c);
      if (!play_move_text(next.p, next.line, n.MOV))
        return "node " + std::to_string(c) + ": illegal move " + n.MOV;
      // The key computed after the move must equal the one stored in QIP.
      if (jlbz_XX(next.p) != n.QIP) return "node " + std::to_string(c) + ": wrong position key";
      next.line.moves.push_back(n.MOV);
      stack.push_back(std::move(next));
    }
  }
  return "";
}

TEST(DataFolder, GivenCourseTreeThenSpecialNodesSitAtTheirIndices) {
  const std::map<int, CourseRow> t = read_course_tree();
  // Depths from the root; nodes not reached, such as the title row, are absent from this map.
  const std::map<int, int> tree = reached_from(t, 1);
  ASSERT_TRUE(t.count(1));
  EXPECT_EQ(t.at(1295).MC, "国际象棋");  // the window title
  for (int n : {481, 1255, 1256, 1112}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(tree.count(n));  // clickable lessons
    EXPECT_FALSE(t.at(n).MC.empty());
  }
  // Node 1112 sits two levels below the root, the depth the next test treats as a lesson.
  EXPECT_EQ(tree.at(1112), 3);
  EXPECT_FALSE(tree.count(1295));  // the title and the toolbox are no lessons
  EXPECT_FALSE(tree.count(1233));

  const struct {
    int node;
    const char* name;
    const char* code;
  } tools[] = {{2791, "关闭工具箱", "DGGIPE2791"},     {3522, "恢复正常显示", "BKDAJM3522"},
               {946, "当前棋子控制点", "OAIEAR0946"},  {597, "当前选子控制点", "XOXOBN0597"},
               {6885, "白棋全部控制点", "RQUBLG6885"}, {2773, "黑棋全部控制点", "OKMMCX2773"},
               {2152, "白王的活动空间", "GYHBQY2152"}, {5736, "黑王的活动空间", "MUBUVW5736"},
               {7634, "两国势力划分图", "LQQDQV7634"}};
  std::vector<int> order;
  for (const auto& tool : tools) {
    SCOPED_TRACE(tool.code);
    order.push_back(tool.node);
    ASSERT_TRUE(t.count(tool.node));
    EXPECT_EQ(t.at(tool.node).MC, tool.name);
    EXPECT_EQ(t.at(tool.node).TZM, tool.code);
  }
  // The toolbox node 1233 must list the tool nodes in exactly the order of the table above.
  EXPECT_EQ(parse_child_list(t.at(1233).ZZ), order);

  // every other node carries a tag of six capitals and its index
  for (const auto& [n, row] : t) {
    // Tool nodes are skipped; their tags are fixed above.
    if (std::find(order.begin(), order.end(), n) != order.end()) continue;
    SCOPED_TRACE(n);
    const QString tag = QString::fromStdString(row.TZM);
    // The first six characters must be letters A to Y; for node 481 the rest must then be exactly
    // "481", with no zero padding.
    EXPECT_TRUE(tag.left(6).contains(QRegularExpression("^[A-Y]{6}$")));
    EXPECT_EQ(tag.mid(6), QString::number(n));
  }
}

TEST(DataFolder, GivenCourseTreeThenEveryLessonOpensALegalRecordInsideTheProgramFolder) {
  const std::map<int, CourseRow> t = read_course_tree();
  const std::map<int, int> tree = reached_from(t, 1);
  // canonicalFilePath resolves links and "..", and is empty for a missing file; the trailing slash
  // stops a neighbouring folder whose name merely begins the same from passing.
  const QString programDir = QFileInfo(kBuild).canonicalFilePath() + "/";
  int lessons = 0;
  bool helpGroup = false;
  for (const auto& [n, depth] : tree) {
    const CourseRow& row = t.at(n);
    SCOPED_TRACE(row.MC);
    EXPECT_FALSE(comment_plain_text(row.SM).empty());  // every node explains itself
    // The help group is a depth-2 node of that name; depth 3 marks a lesson.
    helpGroup |= depth == 2 && row.MC == "本软件使用方法";
    if (depth != 3) continue;
    ++lessons;
    // A lesson's DZ is a path from the program folder and must begin with "/".
    ASSERT_EQ(row.DZ.substr(0, 1), "/");
    const QString file = QFileInfo(kBuild + QString::fromStdString(row.DZ)).canonicalFilePath();
    // A missing file gives an empty path and fails here, as does a link that resolves outside the
    // folder.
    ASSERT_TRUE(file.startsWith(programDir)) << row.DZ;  // exists, inside the program folder
    GameRecord r;
    ASSERT_TRUE(read_record_file(file.toStdString(), r).ok());
    EXPECT_GE(r.NodeCount, 2);  // the lesson shows at least one move
    EXPECT_EQ(replay_fault(r), "");
  }
  EXPECT_TRUE(helpGroup);  // the help texts send the user there
  EXPECT_GE(lessons, 50);

  GameRecord openings;  // what the lesson at node 1112 opens
  ASSERT_TRUE(read_record_file(sys("ppbjk.ppgo").toStdString(), openings).ok());
  EXPECT_GT(openings.NodeCount, 20);
  EXPECT_EQ(replay_fault(openings), "");
}

// ---- the generator itself ----

struct GeneratorRun {
  // Stays -1 when the process did not exit normally, such as after a crash.
  int code = -1;
  QString out;
};

GeneratorRun run_generator(const QString& source, const QString& programDir) {
  QProcess p;
  p.start(kBuild + "/pawnkin-mkdata", {source, programDir});
  // Waits at most 60 seconds.
  p.waitForFinished(60000);
  // Standard output first, then standard error, in one string.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// Every file below dir, hidden ones too, as paths relative to dir, sorted so two listings compare
// in order.
QStringList files_below(const QString& dir) {
  QStringList names;
  QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) names << QDir(dir).relativeFilePath(it.next());
  names.sort();
  return names;
}

TEST(DataFolder, GivenFolderWithUserFilesWhenGeneratedTwiceThenSameBytesAndUserFilesKept) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString dir = tmp.path();
  // files the program writes itself: its settings and a user's record
  const QStringList userFiles = {"系统数据/Sysset.pset", "内部棋谱/我的棋谱.pcgo"};
  // Both user files are written before the generator runs, so it meets them already present.
  for (const QString& name : userFiles) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dir + "/" + name).path()));
    QFile user(dir + "/" + name);
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("user data");
  }

  const GeneratorRun first = run_generator(kSource + "/data", dir);
  ASSERT_EQ(first.code, 0) << first.out.toStdString();
  // the same bytes as the build's own folder: nothing depends on time or chance
  QStringList made = files_below(dir);
  for (const QString& name : userFiles) {
    EXPECT_EQ(slurp(dir + "/" + name), "user data");
    made.removeAll(name);
  }
  // Every generated file must match the build's own copy byte for byte, which shows the output
  // depends only on its sources.
  for (const QString& f : made)
    EXPECT_EQ(slurp(dir + "/" + f), slurp(kBuild + "/" + f)) << f.toStdString();
  // At least 49 files besides the two user files.
  EXPECT_GE(made.size(), 49);

  const GeneratorRun second = run_generator(kSource + "/data", dir);
  ASSERT_EQ(second.code, 0) << second.out.toStdString();
  // The second run finds everything up to date and writes nothing.
  EXPECT_TRUE(second.out.contains(" 0 files written")) << second.out.toStdString();
  // The count is unchanged, so no temporary files remain.
  EXPECT_EQ(files_below(dir).size(),
            made.size() + userFiles.size());  // no scratch files left behind
}

TEST(DataFolder, GivenBrokenSourceListWhenGeneratingThenFailsNamingTheLine) {
  const struct {
    const char* file;
    const char* line;
  } cases[] = {
      {"templates/templates.txt", "table TP II:int MC:blob"},
      {"templates/templates.txt", "file ../outside.ppgo"},
      {"pictures/pictures.txt", "picture x.bmp piece dragon white dark"},
      {"pictures/pictures.txt", "picture ../x.bmp tool remove"},
      {"sounds/clips.txt", "bell H9:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString src = tmp.path() + "/data";
    // Each case copies all three lists into a fresh folder and appends its bad line only to the
    // list it names.
    for (const char* list :
         {"templates/templates.txt", "pictures/pictures.txt", "sounds/clips.txt"}) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(src + "/" + list).path()));
      QByteArray text = slurp(kSource + "/data/" + list);
      if (QByteArray(list) == c.file) text += "\n" + QByteArray(c.line) + "\n";
      QFile f(src + "/" + list);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(text);
    }
    const GeneratorRun r = run_generator(src, tmp.path() + "/out");
    // Besides exit code 1 and a message naming a line, the two existence checks show that paths
    // leading out with "../" wrote nothing, in the output folder or above it.
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(" line ")) << r.out.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.path() + "/out/x.bmp"));
    EXPECT_FALSE(QFile::exists(tmp.path() + "/outside.ppgo"));
  }
}

// A copy of the source folder without pictures and sounds (slow to make and
// not needed here), with `line` added at the end of `changed` (a new file when
// there is none) and, when given, a new lesson whose source is `lesson`.
bool copy_sources_with(const QString& to, const QString& changed, const QByteArray& line,
                       const QByteArray& lesson) {
  const QDir from(kSource + "/data");
  std::map<QString, QByteArray> files;
  QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString rel = from.relativeFilePath(it.next());
    // The picture and sound lists are kept but emptied, so no picture or sound is made.
    files[rel] = rel == "pictures/pictures.txt" || rel == "sounds/clips.txt"
                     ? QByteArray()
                     : slurp(from.filePath(rel));
  }
  // operator[] creates an empty entry when changed names no existing file, so the line then
  // becomes a file of its own.
  files[changed] += "\n" + line + "\n";
  if (!lesson.isEmpty()) {
    files["course/course.txt"] += "\nlesson 新课 新课.txt\n";
    files["course/新课.txt"] = lesson + "\n";
  }
  for (const auto& [rel, text] : files) {
    if (!QDir().mkpath(QFileInfo(to + "/" + rel).path())) return false;
    QFile f(to + "/" + rel);
    // A short write counts as failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return false;
  }
  return true;
}

TEST(DataFolder, GivenBrokenLessonWhenGeneratingThenFailsNamingFileAndLineAndWritesNoTree) {
  const struct {
    const char* file;
    const char* line;
    const char* lesson;  // the source of a new lesson, or ""
    const char* message;
  } cases[] = {
      {"course/王的走法.txt", "line 1. Kd3", "", "王的走法.txt line 9: cannot play \"Kd3\""},
      {"course/将军.txt", "line 1. Qa4", "",
       "将军.txt line 9: \"Qa4\" gives check but is not marked"},
      {"course/将死.txt", "line 1. Ra7#", "", "将死.txt line 8: \"Ra7#\" is marked mate"},
      {"course/王的走法.txt", "start 8/8/8/8/8/8/8/K7 w - - 0 1", "",
       "line 9: \"start\" must come first"},
      {"course/新课.txt", "", "start 8/8/8/8/8/8/8/K7 w - - 0 1",
       "新课.txt line 1: each side needs exactly one king"},
      {"course/新课.txt", "", "start 7k/6Q1/8/8/8/8/8/K7 w - - 0 1",
       "新课.txt line 1: the side not to move is in check"},
      {"course/course.txt", "node 重复 at 481", "", "index 481 is taken"},
      {"course/course.txt", "lesson 新课 link /内部棋谱/没有.pcgo", "", "which is not made"},
      {"course/course.txt", "lesson 外面 link /../外面.pcgo", "", "a link is"},
      {"course/course.txt", "lesson 无谱", "", "a lesson needs its record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(copy_sources_with(tmp.path() + "/data", c.file, c.line, c.lesson));
    const GeneratorRun r = run_generator(tmp.path() + "/data", tmp.path() + "/out");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.message))) << r.out.toStdString();
    // A failed lesson check must leave no course tree behind, not even a partial one.
    EXPECT_FALSE(QFile::exists(tmp.path() + "/out/系统数据/Kcs.ppgg"));
  }
}

}  // namespace

namespace {

TEST(DataFolder, GivenBrokenHelpPageWhenGeneratingThenFailsNamingFileAndLine) {
  const struct {
    const char* file;
    const char* line;
    const char* message;
  } cases[] = {
      // the English page would redraw the Chinese page's picture as another position
      {"help/en/board.html", "@board moves 8/8/8/8/8/8/8/K6k_w_-_-_0_1",
       "help/en/board.html line 30: the picture moves is drawn differently elsewhere"},
      {"help/en/index.html", "@board bad 8/8/8/8/8/8/8/8/K6k_w_-_-_0_1", "not a FEN"},
      {"help/en/index.html", "@board dots 8/8/8/8/8/8/8/K6k_w_-_-_0_1 e4 i9", "not a square: i9"},
      {"help/en/pages.txt", "page ../index.html Escape",
       "help/en/pages.txt line 13: not a page file name: ../index.html"},
      {"help/en/pages.txt", "page missing.html Missing", "help/en/pages.txt line 13: "},
  };
  // Each case appends its line to one help file of a stripped copy; the run must end with code 1
  // and the message, which names file and line where the case gives them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(copy_sources_with(tmp.path() + "/data", c.file, c.line, ""));
    const GeneratorRun r = run_generator(tmp.path() + "/data", tmp.path() + "/out");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.message))) << r.out.toStdString();
  }
}

}  // namespace
