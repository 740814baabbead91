// The user guide: the built pages, Chinese and English, hold every page of
// their page lists, and their links and pictures all lead somewhere;
// "使用说明" hands the first page in the interface language to the desktop
// (the Chinese one when there is no English guide), or says that it is missing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "fake_ui.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"
#include "shell/help_guide.h"
#include "shell/language.h"

namespace pawnkin {
namespace {

// Gives an empty string when the file cannot be opened, which the page loop below takes as a
// missing page.
QString read_all(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// For each guide, reads pages.txt from the source tree and checks the built copy of every page it
// lists in the build folder.
TEST(HelpGuide, GivenTheBuiltGuides_ThenEveryListedPageIsThereAndItsLinksAndPicturesResolve) {
  const struct {
    const char* source;  // below data/help
    const char* built;   // below the program folder
    const char* lang;
    const char* other;  // the link to the other guide
  } guides[] = {
      {"", "帮助/", "zh-CN", "en/index.html"},
      {"en/", "帮助/en/", "en", "../index.html"},
  };
  for (const auto& g : guides) {
    SCOPED_TRACE(g.built);
    const QString dir = QString::fromUtf8(PAWNKIN_BINARY_DIR "/") + QString::fromUtf8(g.built);
    const QString list = read_all(QString::fromUtf8(PAWNKIN_SOURCE_DIR "/data/help/") +
                                  QString::fromUtf8(g.source) + "pages.txt");
    // A listed page is the word "page", a space-free file name and a space at the start of a line.
    // MultilineOption lets ^ match at every line.
    const QRegularExpression page("^page (\\S+) ", QRegularExpression::MultilineOption);
    int pages = 0, pictures = 0;
    // The loop increment counts the pages, which must come to 6 per guide.
    for (auto m = page.globalMatch(list); m.hasNext(); ++pages) {
      const QString file = m.next().captured(1);
      const QString html = read_all(dir + file);
      ASSERT_FALSE(html.isEmpty()) << file.toStdString();
      EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">")) << file.toStdString();
      EXPECT_TRUE(html.contains(QString("<html lang=\"%1\">").arg(g.lang))) << file.toStdString();
      EXPECT_TRUE(html.contains(QString("<a href=\"%1\">").arg(g.other))) << file.toStdString();
      // In the English guide, the text before the first <nav> must hold no Chinese characters.
      if (QByteArray(g.lang) == "en") {  // an English title
        EXPECT_FALSE(has_chinese(html.section("<nav>", 0, 0).toStdString())) << file.toStdString();
      }
      // The class excludes '#' and ':' up to the closing quote, so anchors, links with a fragment
      // and scheme URLs are skipped. Only relative files are checked.
      const QRegularExpression ref("(?:href|src)=\"([^\"#:]+)\"");
      for (auto r = ref.globalMatch(html); r.hasNext();) {
        const QString target = r.next().captured(1);
        EXPECT_TRUE(QFile::exists(dir + target))
            << file.toStdString() << " -> " << target.toStdString();
        if (target.endsWith(".png")) {
          ++pictures;
          // Every picture must be 9 * 40 = 360 pixels wide.
          EXPECT_EQ(QImage(dir + target).width(), 9 * 40) << target.toStdString();
        }
      }
    }
    EXPECT_EQ(pages, 6);
    EXPECT_GT(pictures, 0);
  }
}

// The English index is chosen only for the English language and only when it exists as a file;
// every other case gets the Chinese index. The file is created by the third case and rewritten by
// the fourth.
TEST(HelpGuide, GivenEachLanguage_ThenTheIndexIsItsGuidesOrTheChineseWhenTheEnglishIsMissing) {
  QTemporaryDir tmp;
  const std::string pd = tmp.path().toStdString();
  FakeUi ui;
  Daro d(ui, Paths::under(pd));
  const std::string zh = pd + "/帮助/index.html", en = pd + "/帮助/en/index.html";
  const struct {
    bool english;  // whether the English index exists
    Language lang;
    std::string index;
  } cases[] = {
      {false, Language::Chinese, zh},
      {false, Language::English, zh},
      {true, Language::Chinese, zh},
      {true, Language::English, en},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index + (c.english ? " with" : " without") + " the English guide");
    if (c.english) {
      ASSERT_TRUE(QDir().mkpath(tmp.path() + "/帮助/en"));
      QFile f(QString::fromStdString(en));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(help_index_path(d, c.lang), c.index);
  }
  // a folder in the English page's place is no page
  QFile::remove(QString::fromStdString(en));
  // A folder in the English file's place must send English back to the Chinese index.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(en)));
  EXPECT_EQ(help_index_path(d, Language::English), zh);
}

TEST(HelpGuide, GivenTheGuideOrNot_WhenChosenFromTheHelpMenu_ThenItOpensOrTheUserIsTold) {
  QTemporaryDir tmp;
  const std::string pd = tmp.path().toStdString();
  FakeUi ui;
  Daro d(ui, Paths::under(pd));
  std::vector<std::string> opened;
  // Records the chosen guide's URL instead of opening it.
  d.desktopOpener = [&](const std::string& url) { opened.push_back(url); };

  // With no guide folder, the click returns false, shows kNoHelpMessage as the only text and opens
  // nothing.
  EXPECT_FALSE(menu_help_guide_Click(d));
  EXPECT_EQ(ui.texts(), std::vector<std::string>{kNoHelpMessage});
  EXPECT_TRUE(opened.empty());

  QDir().mkpath(tmp.path() + "/帮助");
  QFile f(tmp.path() + "/帮助/index.html");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(menu_help_guide_Click(d));
  ASSERT_EQ(opened.size(), 1u);
  // Compares canonical local paths, so symlinks in the temporary folder's path cannot make the two
  // differ.
  EXPECT_EQ(QUrl(QString::fromStdString(opened[0])).toLocalFile(),
            QFileInfo(tmp.path() + "/帮助/index.html").canonicalFilePath());
  // Opening the guide adds no message; the single message is still the earlier one.
  EXPECT_EQ(ui.messages.size(), 1u);

  // with the English interface: the English guide, once it is there
  ASSERT_TRUE(set_interface_language(Language::English));
  // Before the English index exists, the English interface still opens the Chinese one, which
  // becomes opened[1].
  EXPECT_TRUE(menu_help_guide_Click(d));
  QDir().mkpath(tmp.path() + "/帮助/en");
  QFile en(tmp.path() + "/帮助/en/index.html");
  ASSERT_TRUE(en.open(QIODevice::WriteOnly));
  en.close();
  EXPECT_TRUE(menu_help_guide_Click(d));
  // Reset before the ASSERT below, which would return early and leave the English interface for
  // later tests.
  set_interface_language(Language::Chinese);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(QUrl(QString::fromStdString(opened[1])).toLocalFile(),
            QFileInfo(tmp.path() + "/帮助/index.html").canonicalFilePath());
  EXPECT_EQ(QUrl(QString::fromStdString(opened[2])).toLocalFile(),
            QFileInfo(tmp.path() + "/帮助/en/index.html").canonicalFilePath());
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace pawnkin
