// The generic binding, offscreen: each kind of widget shows its control's
// state and gives the user's changes back, found by name alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "control_binding.h"
#include "fake_ui.h"
#include "shell/daro.h"

namespace pawnkin::app {
namespace {

class ControlBindingTest : public ::testing::Test {
 protected:
  ControlBindingTest() : d(ui, Paths::under(tmp.path().toStdString())), binding(d) {
    window.setObjectName("Form_main");
    window.resize(600, 400);
  }
  template <class T>
  T* add(const char* name, QWidget* parent = nullptr) {
    auto* w = new T(parent ? parent : &window);
    w->setObjectName(name);
    return w;
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
  ControlBinding binding;
  QWidget window;
};

TEST_F(ControlBindingTest, EachKindShowsItsControl) {
  auto* box = add<QLineEdit>("Text_wbjj");
  auto* pane = add<QTextEdit>("txt_sm");
  auto* label = add<QLabel>("Label_bsb");
  auto* button = add<QPushButton>("Cmd_ok");
  auto* check = add<QCheckBox>("Check_pzpz");
  auto* option = add<QRadioButton>("Option_bsb_2");
  auto* picture = add<QToolButton>("Picture_qz_0");
  auto* frame = add<QGroupBox>("Frame_BJPD");
  auto* inFrame = add<QPushButton>("Option_bjpd_1", frame);
  auto* combo = add<QComboBox>("Combo_ymjd");
  auto* unnamed = add<QPushButton>("not_a_control");
  QMenu menu;
  QAction* entry = menu.addAction("designed");
  entry->setObjectName("MENU_FIRST");
  entry->setParent(&window);
  entry->setCheckable(true);
  unnamed->setText("mine");
  button->setText("designed caption");
  inFrame->setGeometry(12, 28, 46, 40);
  binding.add_root(&window);
  binding.set_designed(frame, QRect(10, 20, 300, 120));

  Controls& c = d.ctl;
  c.Text_wbjj = {.enabled = false, .text = "将军", .back = rgb(255, 0, 0), .fore = rgb(0, 0, 255)};
  c.txt_sm.text = "<p>白方<b>挺兵</b></p>";
  c.Label_bsb.text = "";
  c.Cmd_ok.text = "确定";
  c.Check_pzpz.checked = true;
  c.Option_bsb[2].checked = true;
  c.Picture_qz[0].text = "/some/picture.bmp";
  c.Frame_BJPD = {.visible = true, .text = "标记盘点", .left = 40, .width = 320};
  c.Combo_ymjd.list = {"开局", "中局"};
  c.Combo_ymjd.listIndex = 1;
  c.MENU_FIRST = {.visible = false, .enabled = false, .checked = true};
  c.Frame_play.visible = false;
  binding.push();

  EXPECT_EQ(box->text(), "将军");
  EXPECT_FALSE(box->isEnabled());
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(pane->toPlainText(), "白方挺兵");
  EXPECT_EQ(label->text(), "");  // neither control nor design gives a caption
  EXPECT_EQ(button->text(), "确定");
  EXPECT_TRUE(check->isChecked());
  EXPECT_TRUE(option->isChecked());
  EXPECT_EQ(picture->text(), "");  // a picture's control text is its file
  EXPECT_EQ(frame->title(), "标记盘点");
  EXPECT_EQ(frame->geometry(), QRect(40, 20, 320, 120));  // control's fields over the design
  EXPECT_EQ(inFrame->geometry(), QRect(12, 28, 46, 40));  // no geometry anywhere: left alone
  EXPECT_EQ(inFrame->text(), "☆");
  EXPECT_EQ(combo->currentText(), "中局");
  EXPECT_EQ(combo->count(), 2);
  EXPECT_FALSE(entry->isVisible());
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_TRUE(entry->isChecked());
  EXPECT_EQ(entry->text(), "designed");  // an empty control text keeps the caption
  EXPECT_EQ(unnamed->text(), "mine");

  // Back to the designed caption and the system colour.
  c.Cmd_ok.text.clear();
  c.Text_wbjj.back = kSystemWindowColour;
  binding.push();
  EXPECT_EQ(button->text(), "designed caption");
  EXPECT_EQ(box->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

TEST_F(ControlBindingTest, RichPaneShowsPlainAndRichTextAndEmptiesForAnEmptyComment) {
  auto* pane = add<QTextEdit>("txt_sm");
  binding.add_root(&window);
  const struct {
    std::string text;
    QString shown;
  } cases[] = {
      {"常见开局：意大利开局", "常见开局：意大利开局"},
      {"第一行\r\n第二行", "第一行\n第二行"},
      {"<html><body><p>白方挺起王前兵</p></body></html>", "白方挺起王前兵"},
      {"  <p>a &lt; b</p>", "a < b"},
      {"", ""},
  };
  for (const auto& k : cases) {
    d.ctl.txt_sm.text = k.text;
    binding.push();
    EXPECT_EQ(pane->toPlainText(), k.shown) << k.text;
  }
  // Typed text goes to the control; the next node's empty comment clears it.
  pane->setFocus();
  QTest::keyClicks(pane, "typed");
  EXPECT_NE(d.ctl.txt_sm.text.find("typed"), std::string::npos);
  d.ctl.txt_sm.text = "";
  binding.push();
  EXPECT_EQ(pane->toPlainText(), "");
}

TEST_F(ControlBindingTest, UserChangesGoBackAndNothingElse) {
  auto* box = add<QLineEdit>("text_ffff");
  auto* check = add<QCheckBox>("Check_gpzzys");
  auto* combo = add<QComboBox>("Combo_ymjd");
  auto* frame = add<QGroupBox>("Frame_BJPD");
  frame->setCheckable(true);
  binding.add_root(&window);
  Controls& c = d.ctl;
  c.Combo_ymjd.list = {"开局", "中局", "残局"};
  c.Combo_ymjd.listIndex = 0;
  binding.push();

  // Nothing changed by the user: the core's own changes stand.
  c.text_ffff.text = "core";
  c.Check_gpzzys.checked = true;
  c.Combo_ymjd.listIndex = 2;
  binding.read_back();
  EXPECT_EQ(c.text_ffff.text, "core");
  EXPECT_TRUE(c.Check_gpzzys.checked);
  EXPECT_EQ(c.Combo_ymjd.listIndex, 2);
  binding.push();

  QTest::keyClicks(box, "X");
  EXPECT_EQ(c.text_ffff.text, "coreX");  // as it is typed
  check->setChecked(false);
  combo->setCurrentIndex(1);
  frame->setChecked(false);
  binding.read_back();
  EXPECT_FALSE(c.Check_gpzzys.checked);
  EXPECT_EQ(c.Combo_ymjd.listIndex, 1);
  EXPECT_EQ(c.Combo_ymjd.text, "中局");
  EXPECT_FALSE(c.Frame_BJPD.checked);
}

TEST_F(ControlBindingTest, WindowsMadeLaterAreBoundOnTheNextPush) {
  binding.add_root(&window);
  auto* later = new QWidget(&window, Qt::Window);
  later->setObjectName("Form_pgn");
  auto* total = add<QLineEdit>("Text_zs", later);
  d.ctl.Text_zs.text = "42";
  binding.push();
  EXPECT_EQ(total->text(), "42");
  EXPECT_NE(binding.control_of(total), nullptr);
  // A closed window's control hides it; opening it is a command of its own.
  later->show();
  d.ctl.Form_pgn.visible = false;
  binding.push();
  EXPECT_FALSE(later->isVisible());
  // The user closing a window tells the control; a pop-up menu closing does not.
  d.ctl.Form_pgn.visible = true;
  later->show();
  later->close();
  EXPECT_FALSE(d.ctl.Form_pgn.visible);
  auto* menu = new QMenu(&window);
  menu->setObjectName("MENU_FILE");
  binding.push();
  menu->popup(QPoint(0, 0));
  menu->close();
  EXPECT_TRUE(d.ctl.MENU_FILE.visible);
  // A widget that goes leaves no binding at its address.
  const QObject* address = menu;
  delete menu;
  EXPECT_EQ(binding.control_of(address), nullptr);
}

}  // namespace
}  // namespace pawnkin::app
