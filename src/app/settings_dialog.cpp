/*
 * Builds the settings window out of the control states in d.formSet.ctl and keeps the widgets and
 * those states in step by hand. The constructor lays out frames of radio buttons, two combo boxes,
 * a slider with a read-only rate box, and a read-only help text, and it records each radio button
 * with its Control in options_. open_window runs Form_Load through the runner and then
 * sync_from_context copies the states into the widgets. The Use and Save buttons call
 * copy_to_context, run the core's click procedure and then sync again, so the widgets show
 * whatever the procedure changed. syncing_ is raised while the widgets are being filled.
 */
#include "settings_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "qt_text.h"
#include "ui_language.h"

namespace pawnkin::app {

namespace {

// Makes a titled group box with a horizontal layout already set, so option() and the constructor
// can add widgets through box->layout(). The object name is also what retranslate passes to
// shown() for the box's texts.
QGroupBox* frame(const Control& c, const char* name) {
  auto* box = new QGroupBox(q(c.text));
  box->setObjectName(name);
  new QHBoxLayout(box);
  return box;
}

}  // namespace

SettingsDialog::SettingsDialog(Daro& dd, Runner run, QWidget* parent)
    : QDialog(parent), d(dd), run_(std::move(run)) {
  FormSetControls& c = d.formSet.ctl;
  setObjectName("Form_set");
  setWindowTitle(q(c.Form_set.text));

  auto* grid = new QGridLayout;
  int cell = 0;
  // Places the frames two per row, left cell first: cell 0 goes to (0,0), 1 to (0,1), 2 to (1,0).
  // The nine frames below fill cells 0 to 8, which leaves cell at 9.
  const auto place = [&](QWidget* w) {
    grid->addWidget(w, cell / 2, cell % 2);
    ++cell;
  };

  QGroupBox* size = frame(c.Frame_qpdx, "Frame_qpdx");
  option(size, c.Option_qpdx1, "Option_qpdx1");
  option(size, c.Option_qpdx2, "Option_qpdx2");
  size->layout()->addWidget(new QLabel(q(c.Label_fz.text)));
  comboFz_ = new QComboBox;
  comboFz_->setObjectName("Combo_fz");
  size->layout()->addWidget(comboFz_);
  place(size);

  QGroupBox* pgn = frame(c.Frame_show_pgn, "Frame_show_pgn");
  option(pgn, c.Option_show_pgn_1, "Option_show_pgn_1");
  option(pgn, c.Option_show_pgn_2, "Option_show_pgn_2");
  place(pgn);

  QGroupBox* hints = frame(c.Frame_xsts, "Frame_xsts");
  option(hints, c.Option_xsts1, "Option_xsts1");
  option(hints, c.Option_xsts2, "Option_xsts2");
  place(hints);

  QGroupBox* prompt = frame(c.Frame_wjxgts, "Frame_wjxgts");
  option(prompt, c.Option_wjxgts1, "Option_wjxgts1");
  option(prompt, c.Option_wjxgts2, "Option_wjxgts2");
  place(prompt);

  QGroupBox* keys = frame(c.Frame_jpbz, "Frame_jpbz");
  option(keys, c.Option_jpbzkq, "Option_jpbzkq");
  option(keys, c.Option_jpbzgb, "Option_jpbzgb");
  place(keys);

  QGroupBox* edit = frame(c.Frame_edit, "Frame_edit");
  option(edit, c.Option_edit_xsnot, "Option_edit_xsnot");
  option(edit, c.Option_edit_xs, "Option_edit_xs");
  place(edit);

  QGroupBox* anim = frame(c.Frame_qddh, "Frame_qddh");
  option(anim, c.Option_qddh_g, "Option_qddh_g");
  option(anim, c.Option_qddh_k, "Option_qddh_k");
  place(anim);

  QGroupBox* moves = frame(c.Frame_tsqb, "Frame_tsqb");
  option(moves, c.Option_tsqb_gb, "Option_tsqb_gb");
  option(moves, c.Option_tsqb_jb, "Option_tsqb_jb");
  option(moves, c.Option_tsqb_hf, "Option_tsqb_hf");
  place(moves);

  QGroupBox* language = frame(c.Frame_jmyy, "Frame_jmyy");
  option(language, c.Option_jmyy_zw, "Option_jmyy_zw");
  option(language, c.Option_jmyy_en, "Option_jmyy_en");
  place(language);

  // Speech takes a whole row: its switch, the remark interval and the rate.
  auto* speech = new QGroupBox(q(c.Frame_yyts.text));
  speech->setObjectName("Frame_yyts");
  auto* sv = new QVBoxLayout(speech);
  auto* row1 = new QWidget;
  new QHBoxLayout(row1);
  row1->layout()->setContentsMargins(0, 0, 0, 0);
  option(row1, c.Option_yytsgb, "Option_yytsgb");
  option(row1, c.Option_yytskq, "Option_yytskq");
  option(row1, c.Option_yyts_jlds, "Option_yyts_jlds");
  row1->layout()->addWidget(new QLabel(q(c.Label_tsjg.text)));
  comboTsjg_ = new QComboBox;
  comboTsjg_->setObjectName("Combo_tsjg");
  row1->layout()->addWidget(comboTsjg_);
  sv->addWidget(row1);
  auto* row2 = new QHBoxLayout;
  row2->addWidget(new QLabel(q(c.Label_tts_speed.text)));
  // The range is not set here but in sync_from_context, from Slider_e.Min and Slider_e.Max. A tick
  // interval and page step of 1 make each keyboard or page step one unit.
  slider_ = new QSlider(Qt::Horizontal);
  slider_->setObjectName("Slider_e");
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(1);
  slider_->setPageStep(1);
  row2->addWidget(slider_, 1);
  speed_ = new QLineEdit;
  speed_->setObjectName("Text_tts_speed");
  speed_->setReadOnly(true);
  speed_->setMaximumWidth(48);
  speed_->setAlignment(Qt::AlignCenter);
  row2->addWidget(speed_);
  sv->addLayout(row2);
  // Rounding up puts speech on the first row after the frames whether or not the last row is full.
  // With cell 9, (9+1)/2 is row 5, below the lone frame at row 4. With cell 8, (8+1)/2 is row 4.
  grid->addWidget(speech, (cell + 1) / 2, 0, 1, 2);

  // setRange and setValue in sync_from_context emit valueChanged, and syncing_ keeps those from
  // reaching the core. A move by the user calls Slider_e_Change directly, not through run_, and
  // then shows the rate text the core produced.
  connect(slider_, &QSlider::valueChanged, this, [this](int v) {
    if (syncing_) return;
    d.formSet.Slider_e_Change(v);
    speed_->setText(q(d.formSet.ctl.Text_tts_speed.text));
  });

  help_ = new QPlainTextEdit;
  help_->setObjectName("Text_sm");
  help_->setReadOnly(true);
  help_->setMinimumHeight(112);
  help_->setMaximumHeight(130);

  auto* use = new QPushButton(q(c.Command_use.text));
  use->setObjectName("Command_use");
  connect(use, &QPushButton::clicked, this, &SettingsDialog::on_use);
  auto* save = new QPushButton(q(c.Command_save.text));
  save->setObjectName("Command_save");
  connect(save, &QPushButton::clicked, this, &SettingsDialog::on_save);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(use);
  buttons->addWidget(save);

  auto* main = new QVBoxLayout(this);
  main->addLayout(grid);
  main->addWidget(help_);
  main->addLayout(buttons);
}

// Finds the QButtonGroup that is a direct child of `box`, or creates it for the first button. That
// makes the buttons of one box exclusive. The speech switch buttons sit in row1, a widget of their
// own, so they form a separate group. The binding keeps a pointer into d.formSet.ctl.
QRadioButton* SettingsDialog::option(QWidget* box, Control& c, const char* name) {
  auto* b = new QRadioButton(q(c.text));
  b->setObjectName(name);
  box->layout()->addWidget(b);
  // The buttons of one frame (or row) exclude one another.
  auto* group = box->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
  if (!group) group = new QButtonGroup(box);
  group->addButton(b);
  options_.push_back({b, &c});
  return b;
}

// Form_Load runs through run_ so the main window is brought in line. The Topmost flag is read only
// after Form_Load. Changing a window flag hides a visible Qt window, so show() has to come after
// setWindowFlag.
void SettingsDialog::open_window() {
  run_([&] { d.formSet.Form_Load(); });
  setWindowFlag(Qt::WindowStaysOnTopHint, d.formSet.ctl.Topmost);
  sync_from_context();
  show();
  raise();
  activateWindow();
}

void SettingsDialog::sync_from_context() {
  const FormSetControls& c = d.formSet.ctl;
  syncing_ = true;
  for (OptionBinding& o : options_) o.button->setChecked(o.control->checked);
  // Replaces the items only when their texts differ from the list, so an unchanged list is left
  // alone. The current item is chosen by lc.text, not by listIndex. A text that is not in the list
  // gives findText -1, which leaves no item selected.
  const auto fill = [](QComboBox* box, const ListControl& lc) {
    QStringList items;
    for (const std::string& s : lc.list) items << q(s);
    QStringList now;
    for (int i = 0; i < box->count(); ++i) now << box->itemText(i);
    if (now != items) {
      box->clear();
      box->addItems(items);
    }
    box->setCurrentIndex(int(box->findText(q(lc.text))));
  };
  fill(comboFz_, c.Combo_fz);
  fill(comboTsjg_, c.Combo_tsjg);
  // The range is set before the value so the new value is not clamped to the old range. For
  // example, with an old range of 0..10, a new value of 15 in a new range of 0..20 would otherwise
  // become 10.
  slider_->setRange(c.Slider_e.Min, c.Slider_e.Max);
  slider_->setValue(c.Slider_e.Value);
  speed_->setText(q(c.Text_tts_speed.text));
  // The text is compared with its shown form and replaced only when it differs, so an unchanged
  // help text keeps its scroll position.
  if (help_->toPlainText() != shown(c.Text_sm.text)) help_->setPlainText(shown(c.Text_sm.text));
  syncing_ = false;
}

// With no item selected, a combo box gives an empty text and listIndex -1. The rate box and the
// help text are read-only, so nothing is copied from them.
void SettingsDialog::copy_to_context() {
  FormSetControls& c = d.formSet.ctl;
  for (OptionBinding& o : options_) o.control->checked = o.button->isChecked();
  c.Combo_fz.text = comboFz_->currentText().toStdString();
  c.Combo_fz.listIndex = comboFz_->currentIndex();
  c.Combo_tsjg.text = comboTsjg_->currentText().toStdString();
  c.Combo_tsjg.listIndex = comboTsjg_->currentIndex();
  c.Slider_e.Value = slider_->value();
}

// Copying comes first so the core sees the choices not yet applied. The sync after the procedure
// shows the states the procedure left.
void SettingsDialog::on_use() {
  copy_to_context();
  run_([&] { d.formSet.Command_use_Click(); });
  sync_from_context();
}

void SettingsDialog::on_save() {
  copy_to_context();
  run_([&] { d.formSet.Command_save_Click(); });
  sync_from_context();
}

}  // namespace pawnkin::app
