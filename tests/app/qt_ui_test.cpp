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
  static void SetUpTestSuite() {
    setup_application(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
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
  EXPECT_EQ(ui.message("当前棋谱有修改，是否保存？", MsgButtons::YesNoCancel, MsgIcon::Question),
            MsgAnswer::No);
  EXPECT_EQ(title, QString(kProgramTitle));
  EXPECT_EQ(text, QString("当前棋谱有修改，是否保存？"));
  EXPECT_EQ(buttons.size(), 3);
  // Qt's own texts come from its Chinese translation, not "&Yes"/"&No".
  for (const QString& b : buttons)
    EXPECT_FALSE(b.contains("Yes") || b.contains("No") || b.contains("Cancel")) << b.toStdString();
}

TEST_F(QtUiMessageTest, ClosingAQuestionWithEscapeMeansNoOrCancel) {
  struct Case {
    MsgButtons buttons;
    MsgAnswer expected;
  };
  for (const Case& c :
       {Case{MsgButtons::YesNo, MsgAnswer::No}, Case{MsgButtons::YesNoCancel, MsgAnswer::Cancel},
        Case{MsgButtons::Ok, MsgAnswer::Ok}}) {
    on_next_message_box([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(ui.message("?", c.buttons), c.expected);
  }
}

}  // namespace
}  // namespace pawnkin::app

namespace pawnkin::app {
namespace {

// Before a message box the window brings itself up to date; a window that
// opens through the port opens centred on the main window.
TEST(QtUiWindows, MessagesComeAfterTheWindowIsUpToDateAndWindowsOpenCentred) {
  QWidget main;
  main.setGeometry(100, 80, 800, 600);
  main.show();
  QtUi ui(&main);
  QStringList order;
  ui.set_before_dialog([&] { order << "sync"; });
  on_next_message_box([&](QMessageBox* box) {
    order << "box";
    box->button(QMessageBox::Ok)->click();
  });
  ui.message("看棋盘");
  EXPECT_EQ(order, (QStringList{"sync", "box"}));

  auto* form = new QWidget(&main, Qt::Window);
  form->setObjectName("Form_test");
  form->resize(300, 200);
  ui.register_window("Form_test", [form] { form->show(); });
  ui.show_window("Form_test");
  EXPECT_EQ(form->frameGeometry().center(), main.frameGeometry().center());
  // Shown again while open, it stays where the user put it.
  form->move(0, 0);
  ui.show_window("Form_test");
  EXPECT_EQ(form->pos(), QPoint(0, 0));
}

}  // namespace
}  // namespace pawnkin::app
