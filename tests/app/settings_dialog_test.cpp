// Start-up, the settings window and closing in the real program, offscreen:
// the timers started by the start-up, the settings window opened from the
// menu and storing its choices, and the closing question.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "app_test_support.h"
#include "main_window.h"
#include "settings_dialog.h"
#include "shell/settings_file.h"
#include "shell/settings_window.h"

namespace pawnkin::app {
namespace {

using testing::on_next_message_box;
using testing::TempProgramDir;

// Each test gets a fresh MainWindow built in its own temporary program folder, started up, then
// sized and shown. The application setup runs once for the whole suite, not once per test.
class StartupAppTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process-wide application must already exist as a QApplication; the cast hands that same
    // instance to setup_application.
    setup_application(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void SetUp() override {
    w = std::make_unique<MainWindow>(dir.path());
    // start_up runs before show, so the timers it starts are already running when a test body
    // begins.
    w->start_up();
    w->resize(1280, 800);
    w->show();
  }
  // The window's program state: the record, paths and settings that the tests check.
  Daro& d() { return w->context(); }
  QAction* action(const char* name) { return w->findChild<QAction*>(name); }

  // dir is declared before w, so the folder is created before the window and removed only after
  // the window is destroyed.
  TempProgramDir dir;
  std::unique_ptr<MainWindow> w;
};

TEST_F(StartupAppTest, StartUpShowsTheStartRecordThenTheOpeningRecord) {
  // The timers are looked up by object name; the ASSERTs stop the test before a missing one would
  // be used.
  auto* tt = w->findChild<QTimer*>("Timer_tt");
  auto* autosave = w->findChild<QTimer*>("Timer_autosave");
  ASSERT_NE(tt, nullptr);
  ASSERT_NE(autosave, nullptr);
  EXPECT_TRUE(tt->isActive());
  EXPECT_EQ(tt->interval(), 1500);
  EXPECT_TRUE(autosave->isActive());
  EXPECT_EQ(autosave->interval(), 1000);
  // Straight after start-up, the loaded record is the start record from the record folder.
  EXPECT_EQ(d().rec.RecordFileName, d().paths.rec("软件启动.pcgo"));

  // The animation is off by default: the opening record follows after one tick.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !tt->isActive(); }, 5000));
  // Once tt has stopped, the record has been replaced by the opening record.
  EXPECT_EQ(d().rec.RecordFileName, d().paths.rec("布局开始.pcgo"));
}

TEST_F(StartupAppTest, TheSettingsWindowStoresTheChosenSettings) {
  QAction* yj = action("menu_set_yj");
  ASSERT_NE(yj, nullptr);
  EXPECT_EQ(yj->text(), QString("永久设置"));
  // Triggering the menu action opens the settings window as a child of the main window, named
  // Form_set.
  yj->trigger();
  auto* dlg = w->findChild<SettingsDialog*>("Form_set");
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->windowTitle(), QString("系统设置（Pawnkin）"));
  EXPECT_TRUE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
  // These checks are the defaults shown when no settings have been changed.
  EXPECT_TRUE(dlg->findChild<QRadioButton*>("Option_yytsgb")->isChecked());
  EXPECT_TRUE(dlg->findChild<QRadioButton*>("Option_qpdx1")->isChecked());
  EXPECT_EQ(dlg->findChild<QComboBox*>("Combo_tsjg")->currentText(), QString("3"));

  dlg->findChild<QRadioButton*>("Option_yyts_jlds")->click();
  EXPECT_FALSE(dlg->findChild<QRadioButton*>("Option_yytsgb")->isChecked());  // one of a group
  dlg->findChild<QComboBox*>("Combo_tsjg")->setCurrentText("6");
  dlg->findChild<QComboBox*>("Combo_fz")->setCurrentText("18");
  // Moving the slider writes its value straight into the speed text box, so the two stay in step.
  dlg->findChild<QSlider*>("Slider_e")->setValue(-3);
  EXPECT_EQ(dlg->findChild<QLineEdit*>("Text_tts_speed")->text(), QString("-3"));

  QString said;
  // Saving confirms with a message box. The handler records its text and accepts it, so the click
  // below can return.
  on_next_message_box([&](QMessageBox* box) {
    said = box->text();
    box->accept();
  });
  dlg->findChild<QPushButton*>("Command_save")->click();
  EXPECT_EQ(said, QString("ok saved  set"));
  // Speech 2 is the value stored for the Option_yyts_jlds choice. The two combo texts are stored
  // as the numbers 6 and 18.
  EXPECT_EQ(d().set.Speech, 2);
  EXPECT_EQ(d().set.RemarkInterval, 6);
  EXPECT_EQ(d().set.FontSize, 18);
  EXPECT_EQ(d().set.SpeechRate, -3);

  // Reading the file back and comparing the whole struct shows that every field was written, not
  // only the ones changed here.
  Settings stored;
  EXPECT_EQ(read_settings_file(d().paths.sys("Sysset.pset"), stored).status,
            SettingsFileRead::Status::Read);
  EXPECT_EQ(stored, d().set);
}

TEST_F(StartupAppTest, SettingsMenuPairsShowTheirCheckMarks) {
  // The two actions form a pair: triggering one checks it, unchecks the other and sets ShowHints
  // to match.
  QAction* off = action("menu_set_xs_xsnot");
  QAction* on = action("menu_set_xs_xs");
  ASSERT_TRUE(off && on);
  EXPECT_TRUE(on->isChecked());
  off->trigger();
  EXPECT_EQ(d().set.ShowHints, 0);
  EXPECT_TRUE(off->isChecked());
  EXPECT_FALSE(on->isChecked());
}

TEST_F(StartupAppTest, ClosingAsksAboutAModifiedRecord) {
  // A modified record is what makes closing ask its question.
  d().rec.Modified = true;
  QString asked;
  on_next_message_box([&](QMessageBox* box) {
    asked = box->text();
    // Answering No lets the window close without saving.
    box->button(QMessageBox::No)->click();
  });
  // close returns true because the close event was accepted after the answer.
  EXPECT_TRUE(w->close());
  EXPECT_EQ(asked, QString("当前棋谱有修改，是否保存？"));
  EXPECT_FALSE(w->isVisible());
  // Closing also stops the tt timer.
  EXPECT_FALSE(w->findChild<QTimer*>("Timer_tt")->isActive());
}

}  // namespace
}  // namespace pawnkin::app
