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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/table_store.h"

using namespace pawnkin;

namespace {

const QString kBuild = QString::fromUtf8(PAWNKIN_BINARY_DIR);
const QString kSource = QString::fromUtf8(PAWNKIN_SOURCE_DIR);

QString sys(const QString& name) { return kBuild + "/系统数据/" + name; }

QByteArray slurp(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- templates ----

struct TemplateCase {
  const char* path;   // below the program folder
  const char* table;
  // field names with their declared SQL types, in order
  std::vector<std::pair<std::string, std::string>> fields;
};

const std::vector<TemplateCase> kTemplates = {
    {"系统数据/KQP.ppgo", "TP",
     {{"II", "INTEGER"}, {"MC", "TEXT"}, {"ZZ", "TEXT"}, {"SM", "TEXT"}, {"MOV", "TEXT"},
      {"MOV2", "TEXT"}, {"QIP", "TEXT"}, {"FF", "INTEGER"}, {"BJ", "TEXT"}}},
    {"内部棋谱/KQP.ppgo", "TP",
     {{"II", "INTEGER"}, {"MC", "TEXT"}, {"ZZ", "TEXT"}, {"SM", "TEXT"}, {"MOV", "TEXT"},
      {"MOV2", "TEXT"}, {"QIP", "TEXT"}, {"FF", "INTEGER"}, {"BJ", "TEXT"}}},
    {"系统数据/KTP.ppgg", "TP",
     {{"II", "INTEGER"}, {"MC", "TEXT"}, {"ZZ", "TEXT"}, {"DZ", "TEXT"}, {"SM", "TEXT"}, {"TZM", "TEXT"}}},
    {"系统数据/pkn.ppgo", "KCS", {{"II", "INTEGER"}, {"MC", "TEXT"}, {"ZZ", "TEXT"}, {"SM", "TEXT"}}},
    {"系统数据/BJKK.pcb", "QP",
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
      sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
      while (sqlite3_step(st) == SQLITE_ROW)
        cols.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                          reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    }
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
    EXPECT_EQ(s.tables(), std::vector<std::string>{c.table});
    EXPECT_EQ(sqlite_columns(path, c.table), c.fields);
    if (std::string(c.table) != "KCS") {
      EXPECT_EQ(s.count(c.table), 0);
    }
  }
}

TEST(DataFolder, GivenNewCourseTemplateThenItHoldsOnlyTheRootNode) {
  TableStore s;
  ASSERT_TRUE(s.open(sys("pkn.ppgo").toStdString())) << s.last_error();
  Cursor c = s.read("KCS");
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
  for (const auto& c : colours) {
    for (const auto& sq : squares) {
      for (const char* piece : {"王", "后", "车", "马", "象", "兵"}) {
        const QString name = QString::fromUtf8(c.colour) + QString::fromUtf8(sq.square) +
                             QString::fromUtf8(piece) + ".bmp";
        SCOPED_TRACE(name.toStdString());
        const QImage img(sys(name));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(128, 128));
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
    const int robe = brightness_at(img, 40, 92);
    if (c.white)
      EXPECT_GT(robe, 170);
    else
      EXPECT_LT(robe, 90);
  }
  QByteArray previous;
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
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + i]);
  return v;
}

TEST(DataFolder, GivenSoundEffectsThenEachIsAShortAudible16BitPcmWave) {
  for (const char* file : {"MOVE.WAV", "CHECK.WAV", "WIN.WAV", "chizi.WAV"}) {
    SCOPED_TRACE(file);
    const QByteArray w = slurp(sys(file));
    ASSERT_GT(w.size(), 44);
    EXPECT_EQ(w.left(4), "RIFF");
    EXPECT_EQ(w.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(w, 20, 2), 1u);   // PCM
    EXPECT_EQ(le(w, 34, 2), 16u);  // bits per sample
    const std::uint32_t channels = le(w, 22, 2), rate = le(w, 24, 4), size = le(w, 40, 4);
    ASSERT_EQ(w.mid(36, 4), "data");
    ASSERT_EQ(size, std::uint32_t(w.size() - 44));
    const double seconds = double(size) / (2.0 * channels * rate);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 4.0);
    int peak = 0;
    for (int i = 44; i + 1 < w.size(); i += 2) peak = std::max(peak, std::abs(int(std::int16_t(le(w, i, 2)))));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767);  // never clipped
  }
}

TEST(DataFolder, GivenLameWhenBuiltThenMusicClipsAreMp3) {
  if (QStandardPaths::findExecutable("lame").isEmpty()) GTEST_SKIP() << "no lame: the build skips the clips";
  for (const char* file : {"che.mp3", "xiang.mp3", "ma.mp3", "ma2.mp3"}) {
    SCOPED_TRACE(file);
    const QByteArray m = slurp(sys(file));
    ASSERT_GT(m.size(), 10000);  // a few seconds of music
    EXPECT_EQ(std::uint8_t(m[0]), 0xFF);  // an MPEG frame starts the file
    EXPECT_EQ(std::uint8_t(m[1]) & 0xE0, 0xE0);
  }
}

// ---- the generator itself ----

struct GeneratorRun {
  int code = -1;
  QString out;
};

GeneratorRun run_generator(const QString& source, const QString& programDir) {
  QProcess p;
  p.start(kBuild + "/pawnkin-mkdata", {source, programDir});
  p.waitForFinished(60000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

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
  ASSERT_TRUE(QDir().mkpath(dir + "/系统数据"));
  {
    QFile user(dir + "/系统数据/Kcs.ppgg");  // the program's own course tree
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("user data");
  }

  const GeneratorRun first = run_generator(kSource + "/data", dir);
  ASSERT_EQ(first.code, 0) << first.out.toStdString();
  EXPECT_EQ(slurp(dir + "/系统数据/Kcs.ppgg"), "user data");
  // the same bytes as the build's own folder: nothing depends on time or chance
  QStringList made = files_below(dir);
  made.removeAll("系统数据/Kcs.ppgg");
  for (const QString& f : made) EXPECT_EQ(slurp(dir + "/" + f), slurp(kBuild + "/" + f)) << f.toStdString();
  EXPECT_GE(made.size(), 49);

  const GeneratorRun second = run_generator(kSource + "/data", dir);
  ASSERT_EQ(second.code, 0) << second.out.toStdString();
  EXPECT_TRUE(second.out.contains(" 0 files written")) << second.out.toStdString();
  EXPECT_EQ(files_below(dir).size(), made.size() + 1);  // no scratch files left behind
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
    for (const char* list : {"templates/templates.txt", "pictures/pictures.txt", "sounds/clips.txt"}) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(src + "/" + list).path()));
      QByteArray text = slurp(kSource + "/data/" + list);
      if (QByteArray(list) == c.file) text += "\n" + QByteArray(c.line) + "\n";
      QFile f(src + "/" + list);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(text);
    }
    const GeneratorRun r = run_generator(src, tmp.path() + "/out");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(" line ")) << r.out.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.path() + "/out/x.bmp"));
    EXPECT_FALSE(QFile::exists(tmp.path() + "/outside.ppgo"));
  }
}

}  // namespace
