/*
 * Builds three hidden group boxes beside the board (promotion choice, piece set-up and a small
 * set-up toolbox) and routes each widget's click through the runner to a procedure on d_.entry or
 * d_.setup. While building, every widget is recorded beside the Control it mirrors, in frames_,
 * buttons_ and coloured_. sync() later copies those Controls onto the widgets: geometry,
 * visibility, enabled and checked state, captions, button colours and icons. The widgets hold no
 * state of their own, so a change in d_.ctl shows only once sync() runs. Pictures are reloaded
 * only when the joined list of their file names changes.
 */
#include "board_panels.h"
#include "qt_text.h"
#include "ui_language.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace pawnkin::app {

namespace {

// A picture that also reports double clicks.
class PictureButton : public QToolButton {
 public:
  using QToolButton::QToolButton;
  // When set, a double click calls this instead of the tool button's own handling; left empty, the
  // base class handles the double click as usual.
  std::function<void()> onDouble;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (onDouble)
      onDouble();
    else
      QToolButton::mouseDoubleClickEvent(e);
  }
};

// Auto-raise tool buttons with square icons of `size` pixels, so they look like plain pictures
// until hovered.
PictureButton* picture(QWidget* parent, const QString& name, int size) {
  auto* b = new PictureButton(parent);
  b->setObjectName(name);
  b->setIconSize(QSize(size, size));
  b->setAutoRaise(true);
  return b;
}

// Frames start hidden; sync() shows one only when its Control is marked visible.
QGroupBox* frame(QWidget* parent, const char* name) {
  auto* f = new QGroupBox(parent);
  f->setObjectName(name);
  f->setAutoFillBackground(true);
  f->hide();
  return f;
}

// Gives names such as "Picture_bsb_2" for item 2, matching the indexed control arrays.
QString indexed(const char* name, int i) {
  return QString("%1_%2").arg(name).arg(i);
}

}  // namespace

BoardPanels::BoardPanels(QWidget* parent, Daro& d, Runner run)
    : QObject(parent), d_(d), run_(std::move(run)) {
  build_promotion(parent);
  build_setup(parent);
  build_toolbox(parent);
}

// Every click goes through run_ rather than calling the procedure straight from the signal; f is
// moved into the lambda, so the connection keeps its own copy.
void BoardPanels::on(QAbstractButton* b, std::function<void()> f) {
  QObject::connect(b, &QAbstractButton::clicked, this, [this, f = std::move(f)] { run_(f); });
}

// Recorded in buttons_, so sync() keeps the button's enabled, visible and caption state in step
// with c.
QPushButton* BoardPanels::button(QWidget* parent, const char* name, const Control& c,
                                 std::function<void()> f) {
  auto* b = new QPushButton(q(c.text), parent);
  b->setObjectName(name);
  on(b, std::move(f));
  buttons_.push_back({b, &c});
  return b;
}

void BoardPanels::build_promotion(QWidget* parent) {
  Controls& c = d_.ctl;
  QGroupBox* f = frame(parent, "Frame_bsb");
  // The designed rectangle is the fallback for any side of the geometry that the control leaves
  // negative.
  frames_.push_back({f, &c.Frame_bsb, QRect(8, 0, 540, 240)});
  auto* g = new QGridLayout(f);
  for (int i = 0; i < 4; ++i) {
    PictureButton* p = picture(f, indexed("Picture_bsb", i), 72);
    on(p, [this, i] { d_.entry.Picture_bsb_Click(i); });
    // The double click is wired apart from on()'s click connection, and it also runs through run_.
    p->onDouble = [this, i] { run_([this, i] { d_.entry.Picture_bsb_DblClick(i); }); };
    promotionPictures_.push_back(p);
    g->addWidget(p, 0, i, Qt::AlignCenter);

    auto* option = new QRadioButton(q(promotion_piece_name(kPromotionPieces[i])), f);
    option->setObjectName(indexed("Option_bsb", i));
    // Auto-exclusion is off, so the radio buttons in one box don't uncheck each other; their ticks
    // come only from the controls through sync().
    option->setAutoExclusive(false);
    on(option, [this, i] { d_.entry.Option_bsb_Click(i); });
    buttons_.push_back({option, &c.Option_bsb[i]});
    g->addWidget(option, 1, i, Qt::AlignCenter);

    // Ticked where the record already holds that promotion; for reading only.
    auto* recorded = new QCheckBox(f);
    recorded->setObjectName(indexed("Check_bsb", i));
    // The box ignores the mouse and takes no focus, so only sync() can tick it, from Check_bsb.
    recorded->setAttribute(Qt::WA_TransparentForMouseEvents);
    recorded->setFocusPolicy(Qt::NoFocus);
    buttons_.push_back({recorded, &c.Check_bsb[i]});
    g->addWidget(recorded, 2, i, Qt::AlignCenter);
  }
  labelBsb_ = new QLabel(q(c.Label_bsb.text), f);
  labelBsb_->setObjectName("Label_bsb");
  g->addWidget(labelBsb_, 2, 4);

  textSb_ = new QLineEdit(f);
  textSb_->setObjectName("Text_sb");
  textSb_->setReadOnly(true);
  textSb_->setAlignment(Qt::AlignCenter);
  textSb_->setMaximumWidth(60);
  g->addWidget(textSb_, 3, 0);
  g->addWidget(button(f, "Cmd_ok", c.Cmd_ok, [this] { d_.entry.Cmd_ok_Click(); }), 3, 1);
  g->addWidget(button(f, "Cmd_bsb_hyy", c.Cmd_bsb_hyy, [this] { d_.entry.Cmd_bsb_hyy_Click(); }), 3,
               2);
  g->addWidget(
      button(f, "Cmd_bsb_close", c.Cmd_bsb_close, [this] { d_.entry.Cmd_bsb_close_Click(); }), 3,
      3);
}

void BoardPanels::build_setup(QWidget* parent) {
  Controls& c = d_.ctl;
  QGroupBox* f = frame(parent, "Frame_bfqz");
  f->setTitle(QStringLiteral("摆放棋子"));
  frames_.push_back({f, &c.Frame_bfqz, QRect(570, 430, 420, 250)});
  auto* g = new QGridLayout(f);
  g->addWidget(new QLabel(QStringLiteral("白"), f), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("黑"), f), 1, 0);
  // The seventh column has no piece name; sync() gives its two pictures the remove and invert
  // images.
  static const char* const kNames[7] = {"王", "后", "车", "马", "象", "兵", ""};
  for (int i = 0; i < 7; ++i) {
    PictureButton* white = picture(f, indexed("Picture_qz", i), 36);
    on(white, [this, i] { d_.setup.Picture_qz_Click(i); });
    PictureButton* black = picture(f, indexed("Picture_qzh", i), 36);
    on(black, [this, i] { d_.setup.Picture_qzh_Click(i); });
    // White is pushed before black, so setupPictures_[2*i] is column i's white button and [2*i+1]
    // its black one, the order sync() relies on.
    setupPictures_.push_back(white);
    setupPictures_.push_back(black);
    g->addWidget(white, 0, i + 1);
    g->addWidget(black, 1, i + 1);

    auto* option = new QRadioButton(QString::fromUtf8(kNames[i]), f);
    option->setObjectName(indexed("Option_bzbf", i));
    option->setAutoExclusive(false);
    on(option, [this, i] { d_.setup.Option_bzbf_Click(i); });
    buttons_.push_back({option, &c.Option_bzbf[i]});
    g->addWidget(option, 2, i + 1);
  }
  auto* row = new QGridLayout;
  row->addWidget(button(f, "Cmd_bzjs", c.Cmd_bzjs, [this] { d_.setup.Cmd_bzjs_Click(); }), 0, 0);
  row->addWidget(button(f, "Cmd_qkqp", c.Cmd_qkqp, [this] { d_.setup.Cmd_qkqp_Click(); }), 0, 1);
  row->addWidget(button(f, "Cmd_bfqp", c.Cmd_bfqp, [this] { d_.setup.Cmd_bfqp_Click(); }), 0, 2);
  row->addWidget(
      button(f, "Command_pzbajs", c.Command_pzbajs, [this] { d_.setup.Command_pzbajs_Click(); }), 1,
      0);
  auto* midGame = new QCheckBox(q(c.Check_pzpz.text), f);
  midGame->setObjectName("Check_pzpz");
  // This box doesn't use on(): the new checked state is written to Check_pzpz before the procedure
  // runs, so the procedure reads the value just clicked.
  QObject::connect(midGame, &QCheckBox::clicked, this, [this](bool checked) {
    run_([this, checked] {
      d_.ctl.Check_pzpz.checked = checked;
      d_.setup.Check_pzpz_Click();
    });
  });
  buttons_.push_back({midGame, &c.Check_pzpz});
  row->addWidget(midGame, 1, 1);
  row->addWidget(button(f, "Command_closebfqz", c.Command_closebfqz,
                        [this] { d_.setup.Command_closebfqz_Click(); }),
                 1, 2);
  // The row spans eight columns: the colour labels plus the seven piece columns.
  g->addLayout(row, 3, 0, 1, 8);
}

void BoardPanels::build_toolbox(QWidget* parent) {
  Controls& c = d_.ctl;
  QGroupBox* f = frame(parent, "Frame_tsmall");
  frames_.push_back({f, &c.Frame_tsmall, QRect(8, 560, 540, 130)});
  auto* g = new QGridLayout(f);
  g->setSpacing(3);
  for (int i = 0; i < 7; ++i) {
    QPushButton* white = button(f, qPrintable(indexed("Text_HHb", i)), c.Text_HHb[i],
                                [this, i] { d_.setup.Text_HHb_Click(i); });
    QPushButton* black = button(f, qPrintable(indexed("Text_WHh", i)), c.Text_WHh[i],
                                [this, i] { d_.setup.Text_WHh_Click(i); });
    // coloured_ lets sync() paint these buttons' background from each control's back colour.
    coloured_.push_back({white, &c.Text_HHb[i]});
    coloured_.push_back({black, &c.Text_WHh[i]});
    g->addWidget(white, 0, i);
    g->addWidget(black, 1, i);
  }
  auto* row = new QGridLayout;
  for (int i = 0; i < 5; ++i)
    row->addWidget(button(f, qPrintable(indexed("Command_TT", i)), c.Command_TT[i],
                          [this, i] { d_.setup.Command_TT_Click(i); }),
                   0, i);
  g->addLayout(row, 2, 0, 1, 7);
}

void BoardPanels::sync() {
  Controls& c = d_.ctl;
  for (Bound& b : frames_) {
    const Control& ctl = *b.control;
    // Each side falls back on its own. For example, on Frame_bsb a left of -1 and a top of 100
    // give x 8 and y 100.
    const QRect r(ctl.left >= 0 ? ctl.left : b.designed.x(),
                  ctl.top >= 0 ? ctl.top : b.designed.y(),
                  ctl.width >= 0 ? ctl.width : b.designed.width(),
                  ctl.height >= 0 ? ctl.height : b.designed.height());
    // Only changed values are written back, so an unchanged frame is left alone on every sync.
    if (b.widget->geometry() != r) b.widget->setGeometry(r);
    if (b.widget->isVisible() != ctl.visible) {
      b.widget->setVisible(ctl.visible);
      // A frame that appears is raised above its siblings under the same parent.
      if (ctl.visible) b.widget->raise();
    }
    // frames_ holds only boxes made by frame(), so the cast holds.
    auto* box = static_cast<QGroupBox*>(b.widget);
    const QString title = shown(ctl.text, box->objectName());
    // Empty control text leaves the title as built, such as the set-up frame's fixed title.
    if (!ctl.text.empty() && box->title() != title) box->setTitle(title);
  }
  for (auto& [b, ctl] : buttons_) {
    b->setEnabled(ctl->enabled);
    b->setVisible(ctl->visible);
    // Only checkable buttons take the checked state; push buttons skip it.
    if (b->isCheckable() && b->isChecked() != ctl->checked) b->setChecked(ctl->checked);
    const QString caption = shown(ctl->text, b->objectName());
    if (!ctl->text.empty() && b->text() != caption) b->setText(caption);
  }
  for (auto& [w, ctl] : coloured_) {
    QPalette pal = w->palette();
    // kSystemWindowColour selects the application's default button colour; any other value is
    // split into red, green and blue.
    const QColor back = ctl->back == kSystemWindowColour
                            ? QApplication::palette().color(QPalette::Button)
                            : QColor(red_of(ctl->back), green_of(ctl->back), blue_of(ctl->back));
    if (pal.color(QPalette::Button) != back) {
      pal.setColor(QPalette::Button, back);
      w->setPalette(pal);
    }
  }
  if (textSb_->text() != shown(c.Text_sb.text)) textSb_->setText(shown(c.Text_sb.text));
  // Unlike Text_sb, the label is set on every sync, whether or not it changed.
  labelBsb_->setText(shown(c.Label_bsb.text));

  // Pictures: the promotion actors and the set-up pieces, loaded when their files change.
  QString files;
  // The key joins every picture path with '|', so a change in any one of them triggers a reload.
  for (const Control& p : c.Picture_bsb) files += q(p.text) + '|';
  // bfqz_xsqz() is called while the remove picture path is still empty, before the set-up pictures
  // are read.
  if (d_.board.setupPictures.remove.empty()) d_.board.bfqz_xsqz();
  const SetupPanelPictures& sp = d_.board.setupPictures;
  for (int colour = 1; colour <= 2; ++colour)
    for (int piece = 1; piece <= 6; ++piece) files += q(sp.piece[colour][piece]) + '|';
  files += q(sp.remove) + '|' + q(sp.invert);
  // Icons are rebuilt only when the key differs from the one last shown.
  if (files != shownPictures_) {
    shownPictures_ = files;
    for (int i = 0; i < 4; ++i) promotionPictures_[i]->setIcon(QIcon(q(c.Picture_bsb[i].text)));
    for (int i = 0; i < 7; ++i) {
      // Column 6 takes the remove image in the white row and the invert image in the black row.
      const std::string white = i < 6 ? sp.piece[1][i + 1] : sp.remove;
      const std::string black = i < 6 ? sp.piece[2][i + 1] : sp.invert;
      setupPictures_[2 * i]->setIcon(QIcon(q(white)));
      setupPictures_[2 * i + 1]->setIcon(QIcon(q(black)));
    }
  }
}

}  // namespace pawnkin::app
