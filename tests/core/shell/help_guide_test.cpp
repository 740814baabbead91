// The user guide: the built pages hold every page of data/help/pages.txt, and
// their links and pictures all lead somewhere; "使用说明" hands the first page
// to the desktop, or says that it is missing.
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

namespace pawnkin {
namespace {

QString read_all(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(HelpGuide, GivenTheBuiltGuide_ThenEveryListedPageIsThereAndItsLinksAndPicturesResolve) {
  const QString dir = QString::fromUtf8(PAWNKIN_BINARY_DIR "/帮助/");
  const QString list = read_all(QString::fromUtf8(PAWNKIN_SOURCE_DIR "/data/help/pages.txt"));
  const QRegularExpression page("^page (\\S+) ", QRegularExpression::MultilineOption);
  int pages = 0, pictures = 0;
  for (auto m = page.globalMatch(list); m.hasNext(); ++pages) {
    const QString file = m.next().captured(1);
    const QString html = read_all(dir + file);
    ASSERT_FALSE(html.isEmpty()) << file.toStdString();
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">")) << file.toStdString();
    const QRegularExpression ref("(?:href|src)=\"([^\"#:]+)\"");
    for (auto r = ref.globalMatch(html); r.hasNext();) {
      const QString target = r.next().captured(1);
      EXPECT_TRUE(QFile::exists(dir + target))
          << file.toStdString() << " -> " << target.toStdString();
      if (target.endsWith(".png")) {
        ++pictures;
        EXPECT_EQ(QImage(dir + target).width(), 9 * 40) << target.toStdString();
      }
    }
  }
  EXPECT_EQ(pages, 6);
  EXPECT_GT(pictures, 0);
}

TEST(HelpGuide, GivenTheGuideOrNot_WhenChosenFromTheHelpMenu_ThenItOpensOrTheUserIsTold) {
  QTemporaryDir tmp;
  const std::string pd = tmp.path().toStdString();
  FakeUi ui;
  Daro d(ui, Paths::under(pd));
  std::vector<std::string> opened;
  d.desktopOpener = [&](const std::string& url) { opened.push_back(url); };

  EXPECT_FALSE(menu_help_guide_Click(d));
  EXPECT_EQ(ui.texts(), std::vector<std::string>{kNoHelpMessage});
  EXPECT_TRUE(opened.empty());

  QDir().mkpath(tmp.path() + "/帮助");
  QFile f(QString::fromStdString(help_index_path(d)));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(menu_help_guide_Click(d));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(QUrl(QString::fromStdString(opened[0])).toLocalFile(),
            QFileInfo(QString::fromStdString(help_index_path(d))).canonicalFilePath());
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace pawnkin
