// The Qt side of the Ui port: filter texts and message boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "app_test_support.h"
#include "main_window.h"
#include "qt_ui.h"

namespace pawnkin::app {
namespace {

using testing::on_next_message_box;

TEST(QtFilters, CommandFilterTextsBecomeQtFilters) {
  struct Case {
    std::string filter;
    QStringList expected;
  };
  const Case cases[] = {
      {"bmp*.bmp|*.bmp;", {"bmp*.bmp (*.bmp)"}},
      {"棋谱文件|*.pcgo;|所有文件|*.*", {"棋谱文件 (*.pcgo)", "所有文件 (*.*)"}},
      {"PGN|*.pgn;*.PGN;|", {"PGN (*.pgn *.PGN)"}},
      {"*.pcbu", {"*.pcbu (*.pcbu)"}},
      {"||课程树|*.PGNgx", {"课程树 (*.PGNgx)"}},
      {"", {"所有文件 (*)"}},
      {"文本", {"文本 (*)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(qt_filters(c.filter), c.expected) << c.filter;
}

class QtUiMessageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setup_application(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
  QtUi ui;
};

TEST_F(QtUiMessageTest, QuestionsShowChineseButtonsAndReturnTheAnswer) {
  QString title, text;
  QStringList buttons;
  on_next_message_box([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(ui.message("当前棋谱有修改，是否保存？", MsgButtons::YesNoCancel, MsgIcon::Question), MsgAnswer::No);
  EXPECT_EQ(title, QString(kProgramTitle));
  EXPECT_EQ(text, QString("当前棋谱有修改，是否保存？"));
  EXPECT_EQ(buttons.size(), 3);
  // Qt's own texts come from its Chinese translation, not "&Yes"/"&No".
  for (const QString& b : buttons) EXPECT_FALSE(b.contains("Yes") || b.contains("No") || b.contains("Cancel")) << b.toStdString();
}

TEST_F(QtUiMessageTest, ClosingAQuestionWithEscapeMeansNoOrCancel) {
  struct Case {
    MsgButtons buttons;
    MsgAnswer expected;
  };
  for (const Case& c : {Case{MsgButtons::YesNo, MsgAnswer::No}, Case{MsgButtons::YesNoCancel, MsgAnswer::Cancel},
                        Case{MsgButtons::Ok, MsgAnswer::Ok}}) {
    on_next_message_box([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(ui.message("?", c.buttons), c.expected);
  }
}

}  // namespace
}  // namespace pawnkin::app
