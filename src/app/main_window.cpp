/*
 * Builds the main window's panels, trees, boxes and menus around the core context Daro and keeps
 * them in step with it. Every user event goes through run: the binding reads the widgets' edits
 * back into the controls, the core procedure runs, and sync_from_context pushes the controls'
 * state to the widgets, the board image, the timers and the child windows. Each widget is tied to
 * its control by bind, with a designed rectangle that sync adjusts and hands to the binding. The
 * PGN list, batch and settings windows are made on first use, and they route their events through
 * run with the dialog parent switched to themselves.
 */
#include "main_window.h"

#include <functional>

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QTextEdit>
#include <QTreeView>
#include <utility>

#include "board/board_view.h"
#include "board/drawn_position.h"
#include "board_panels.h"
#include "board_widget.h"
#include "control_binding.h"
#include "form_pcl.h"
#include "form_pgn.h"
#include "held_keys.h"
#include "pgn/fen.h"
#include "qt_text.h"
#include "record/record_tree.h"
#include "settings_dialog.h"
#include "shell/help_guide.h"
#include "tree_view_adaptor.h"
#include "ui_language.h"
#include "widget_dump.h"

#ifndef PAWNKIN_VERSION_TEXT
// Used for the application version and in the about box when the build does not define it.
#define PAWNKIN_VERSION_TEXT "0.1"
#endif

namespace pawnkin::app {

namespace {

// The interface font; the file below is loaded only when the family is not installed already.
constexpr const char* kFontFamily = "WenQuanYi Micro Hei";
constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// The window's background around the panels: a warm paper tone that goes with
// the board's margin.
const QColor kBackground(0xF3, 0xEC, 0xDD);

// The pictures of tree items: "1" a closed book, "2" an open page.
QIcon tree_icon(bool book) {
  QIcon icon;
  // Each size is drawn on a 16-unit grid scaled by u = s / 16. At s = 24, u is 1.5, so the book's
  // cover becomes 15 by 19.5 pixels.
  for (int s : {16, 24, 32}) {
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = s / 16.0;
    // Book: a blue cover, a light spine line near the left edge and a yellow title stripe.
    if (book) {
      p.setPen(QPen(QColor(0x2E, 0x5C, 0x8A), u));
      p.setBrush(QColor(0x4F, 0x8F, 0xCF));
      p.drawRoundedRect(QRectF(3 * u, 1.5 * u, 10 * u, 13 * u), 1.5 * u, 1.5 * u);
      p.setPen(QPen(QColor(0xF7, 0xF3, 0xE8), 1.2 * u));
      p.drawLine(QPointF(5 * u, 2 * u), QPointF(5 * u, 14 * u));
      p.setPen(QPen(QColor(0xFF, 0xD8, 0x5A), 1.2 * u));
      p.drawLine(QPointF(7 * u, 5 * u), QPointF(11 * u, 5 * u));
    } else {
      p.setPen(QPen(QColor(0x9A, 0x6A, 0x2E), u));
      p.setBrush(QColor(0xFF, 0xF6, 0xE0));
      // Page: the cut from (10, 1.5) to (12.5, 4) gives the folded top-right corner, and three
      // text lines follow below it.
      QPainterPath page;
      page.moveTo(3.5 * u, 1.5 * u);
      page.lineTo(10 * u, 1.5 * u);
      page.lineTo(12.5 * u, 4 * u);
      page.lineTo(12.5 * u, 14.5 * u);
      page.lineTo(3.5 * u, 14.5 * u);
      page.closeSubpath();
      p.drawPath(page);
      p.setPen(QPen(QColor(0xE0, 0x8A, 0x2E), u));
      for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(5.5 * u, (7 + 2.5 * i) * u), QPointF(10.5 * u, (7 + 2.5 * i) * u));
    }
    // Painting is finished before the pixmap is handed to the icon.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace

// Sets the application-wide name, style, font, locale, interface language and palette; it must run
// before any window is built.
void setup_application(QApplication& app) {
  QCoreApplication::setApplicationName("pawnkin");
  QCoreApplication::setApplicationVersion(PAWNKIN_VERSION_TEXT);
  QApplication::setStyle(QStyleFactory::create("Fusion"));

  // When the family is missing and the file is absent too, QFont falls back to another family.
  if (!QFontDatabase::families().contains(kFontFamily) && QFile::exists(kFontFile))
    QFontDatabase::addApplicationFont(kFontFile);
  QFont font(kFontFamily);
  font.setPointSize(11);
  font.setStyleStrategy(QFont::PreferAntialias);
  QApplication::setFont(font);

  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  use_qt_texts(Language::Chinese);  // until the settings choose the interface language
  // The language watcher is parented to the application, which owns it.
  app.installEventFilter(new LanguageWatch(&app));

  QPalette pal = QApplication::palette();
  pal.setColor(QPalette::Window, kBackground);
  pal.setColor(QPalette::Button, QColor(0xFB, 0xF7, 0xEF));
  pal.setColor(QPalette::Highlight, QColor(0x3D, 0x7E, 0xB8));
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::AlternateBase, QColor(0xF8, 0xF4, 0xEA));
  QApplication::setPalette(pal);
}

// The context takes ui_, and the binding takes the context, so both must exist before these
// members are built.
MainWindow::MainWindow(const std::string& programDir, QWidget* parent)
    : QMainWindow(parent),
      ui_(this),
      d_(std::make_unique<Daro>(ui_, Paths::under(programDir))),
      binding_(std::make_unique<ControlBinding>(*d_)) {
  setObjectName("Form_main");
  setWindowTitle(QStringLiteral("Pawnkin 国际象棋"));
  // build_panels creates the central widget, which BoardPanels and HeldKeys below are parented to,
  // so it must come first.
  build_panels();
  build_menus();
  build_play_controls();
  build_course_controls();
  panels_ =
      new BoardPanels(centralWidget(), *d_, [this](const std::function<void()>& f) { run(f); });
  new HeldKeys(*d_, centralWidget());  // goes with the central widget, before the context
  build_voice_windows();
  binding_->add_root(this);
  // Before a message, a question or a file dialog the window shows what the
  // message is about.
  ui_.set_before_dialog([this] {
    // repaint paints at once, before the modal dialog's own event loop takes over; update would
    // only schedule painting.
    sync_from_context();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->repaint();
  });
  // PAWNKIN_DUMP_WIDGETS=<file>: what every window shows, for tests.
  if (const QString path = qEnvironmentVariable("PAWNKIN_DUMP_WIDGETS"); !path.isEmpty()) {
    // The dump adds the core's own view of the board and of the record tree to what the widgets
    // show.
    widgetDump_ = new WidgetDump(path, *binding_, this);
    widgetDump_->set_core_extra("Picturego", [this](QJsonObject& o) {
      // Only the piece placement field of the position is written.
      o["text"] = QString::fromStdString(fen_placement(d_->pos));
    });
    widgetDump_->set_core_extra("Tv_goputree", [this](QJsonObject& o) {
      const TreeModel& t = d_->trees.Tv_goputree;
      // As the view shows it: in the interface language.
      o["text"] = t.valid(t.selected())
                      ? QString::fromStdString(shown_move_text(t.item(t.selected()).text))
                      : QString();
      o["items"] = int(t.count());
    });
  }
  // The widgets show the context's first state before start_up loads anything.
  sync_from_context();
}

MainWindow::~MainWindow() {
  // The views and their adaptors read the context: take them down before it goes.
  delete takeCentralWidget();
  // The adaptors are created without a Qt parent, so this vector owns them and deletes them here.
  qDeleteAll(adaptors_);
  adaptors_.clear();
}

// A null designed rectangle means the widget keeps the geometry set when it was built;
// sync_from_context passes on only non-null rectangles.
void MainWindow::bind(QWidget* w, Control& c, QRect designed) {
  bindings_.push_back({w, &c, designed});
}

void MainWindow::build_panels() {
  Controls& c = d_->ctl;
  auto* central = new QWidget(this);
  central->setObjectName("centralwidget");
  central->setAutoFillBackground(true);
  setCentralWidget(central);

  board_ = new BoardWidget(central);
  board_->setObjectName("Picturego");
  board_->onPress = [this](int button, int shift, double x, double y) {
    // The capture by reference holds because run calls the procedure before returning.
    run([&] { d_->Picturego_MouseDown(button, shift, x, y); });
  };
  bind(board_, c.Picturego, {8, 0, 540, 540});

  frameKcs_ = new QGroupBox(central);
  frameKcs_->setObjectName("Frame_kcs");
  QFont titleFont = frameKcs_->font();
  titleFont.setBold(true);
  frameKcs_->setFont(titleFont);
  bind(frameKcs_, c.Frame_kcs, {570, 0, 420, 420});

  // Each tree gets its own adaptor over the context's model, with the book picture for items of
  // kind "1" and the page picture for kind "2".
  auto make_tree = [&](const char* name, TreeModel& model, Control& ctl) {
    auto* view = new QTreeView(frameKcs_);
    view->setObjectName(name);
    view->setFont(QApplication::font());  // the frame's caption is bold, its trees are not
    view->setAnimated(true);
    view->setIconSize(QSize(18, 18));
    auto* adaptor = new TreeViewAdaptor(model);
    adaptor->set_icon("1", tree_icon(true));
    adaptor->set_icon("2", tree_icon(false));
    adaptor->attach(view);
    adaptors_.push_back(adaptor);
    // All three trees get the same designed rectangle inside Frame_kcs.
    bind(view, ctl, {8, 24, 400, 380});
    return view;
  };
  tvSgf_ = make_tree("TV_SGF", d_->trees.TV_SGF, c.TV_SGF);
  tvCmd_ = make_tree("TV_CMD", d_->trees.TV_CMD, c.TV_CMD);
  tvGopu_ = make_tree("Tv_goputree", d_->trees.Tv_goputree, c.Tv_goputree);
  // The record tree's moves and the toolbox's entries are the program's own
  // texts; the course tree holds the lessons' names, shown as they are.
  adaptors_.back()->set_shown_text(shown_move_text);
  adaptors_[1]->set_shown_text([](const std::string& t) { return shown_text(t); });

  frameTree_ = new QFrame(frameKcs_);
  frameTree_->setObjectName("Frame_tree");
  frameTree_->setFrameShape(QFrame::StyledPanel);
  bind(frameTree_, c.Frame_tree, {8, 300, 400, 96});

  framePlay_ = new QFrame(central);
  framePlay_->setObjectName("Frame_play");
  framePlay_->setFrameShape(QFrame::StyledPanel);
  bind(framePlay_, c.Frame_play, {8, 560, 540, 120});

  auto make_box = [&](const char* name, Control& ctl, const QString& tip, QRect designed) {
    auto* box = new QLineEdit(framePlay_);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setAlignment(Qt::AlignCenter);
    // textEdited fires only on the user's typing, so the binding's own pushes of text do not echo
    // back into the control.
    connect(box, &QLineEdit::textEdited, this,
            [&ctl](const QString& t) { ctl.text = t.toStdString(); });
    bind(box, ctl, designed);
    return box;
  };
  textXhs_ = make_box("text_xhs", c.text_xhs, QStringLiteral("走棋方：白色为白方走，黑色为黑方走"),
                      {12, 6, 30, 30});
  textWbjj_ =
      make_box("Text_wbjj", c.Text_wbjj, QStringLiteral("王被将军时变成红色"), {52, 6, 150, 30});
  textFfff_ = make_box("text_ffff", c.text_ffff, QStringLiteral("课程、棋谱或对局的名称"),
                       {212, 6, 200, 30});
  // Placed from the right (sync_from_context).
  textSelxy_ =
      make_box("Text_selxy", c.Text_selxy, QStringLiteral("最后点击的格子"), {0, 6, 64, 30});

  auto* cmdBh = new QPushButton(q(c.CMD_BH.text), framePlay_);
  cmdBh->setObjectName("CMD_BH");
  cmdBh->setToolTip(QStringLiteral("棋盘八变换：翻转、旋转或黑白互换棋盘的显示"));
  connect(cmdBh, &QPushButton::clicked, this, &MainWindow::on_transforms);
  bind(cmdBh, c.CMD_BH, {12, 58, 110, 34});

  txtSm_ = new QTextEdit(central);
  txtSm_->setObjectName("txt_sm");
  txtSm_->setPlaceholderText(QStringLiteral("课程说明和棋步注释显示在这里。"));
  bind(txtSm_, c.txt_sm, {570, 430, 420, 250});

  // The marks panel "标记盘点": choose a mark, press squares, keep or close.
  auto* frameBjpd = new QGroupBox(QStringLiteral("标记盘点"), central);
  frameBjpd->setObjectName("Frame_BJPD");
  // It covers the text pane while it is open.
  frameBjpd->setAutoFillBackground(true);
  // The six mark buttons are 46 pixels wide at a 52-pixel pitch, at x = 12, 64, … 272. They are
  // bound without a rectangle, so this geometry stays.
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(q(c.Option_bjpd[i].text), frameBjpd);
    b->setObjectName(QString("Option_bjpd_%1").arg(i));
    b->setGeometry(12 + i * 52, 28, 46, 40);
    connect(b, &QPushButton::clicked, this,
            [this, i] { run_call([this, i] { d_->edit.Option_bjpd_Click(i); }); });
    bind(b, c.Option_bjpd[i]);
  }
  auto* bjSave = new QPushButton(q(c.Command_bjpd_save.text), frameBjpd);
  bjSave->setObjectName("Command_bjpd_save");
  bjSave->setGeometry(12, 78, 120, 36);
  connect(bjSave, &QPushButton::clicked, this,
          [this] { run_call([this] { d_->edit.Command_bjpd_save_Click(); }); });
  bind(bjSave, c.Command_bjpd_save);
  auto* bjClose = new QPushButton(q(c.Command_pdbj_close.text), frameBjpd);
  bjClose->setObjectName("Command_pdbj_close");
  bjClose->setGeometry(140, 78, 120, 36);
  connect(bjClose, &QPushButton::clicked, this,
          [this] { run_call([this] { d_->edit.Command_pdbj_close_Click(); }); });
  bind(bjClose, c.Command_pdbj_close);
  // The panel is bound without a designed rectangle, so the binding does not place it from this
  // code.
  bind(frameBjpd, c.Frame_BJPD);

  // Sync places this frame to the right of the board (see sync_from_context).
  frameTool_ = new QFrame(central);
  frameTool_->setObjectName("Frame_tool");
  frameTool_->setFrameShape(QFrame::StyledPanel);
  auto* exitFull = new QPushButton(QStringLiteral("退出全屏"), frameTool_);
  exitFull->setObjectName("Cmd_tool_exit");
  exitFull->setToolTip(QStringLiteral("回到小盘（Esc）"));
  exitFull->setGeometry(16, 16, 168, 40);
  // The button runs the same core toggle as the "全屏播放" menu entry and the Esc key.
  connect(exitFull, &QPushButton::clicked, this, &MainWindow::on_full_play);
  bind(frameTool_, c.Frame_tool, {0, 0, 200, 72});
}

// The slot is connected only when it is given; otherwise the caller connects the action itself.
QAction* MainWindow::add_action(QMenu* menu, Control*, const QString& name, const QString& text,
                                void (MainWindow::*slot)()) {
  auto* a = menu->addAction(text);
  a->setObjectName(name);
  if (slot) connect(a, &QAction::triggered, this, slot);
  return a;
}

void MainWindow::build_menus() {
  Controls& c = d_->ctl;
  QMenuBar* bar = menuBar();

  QMenu* file = bar->addMenu(QStringLiteral("文件(&F)"));
  file->setObjectName("MENU_FILE");
  file->menuAction()->setObjectName("MENU_FILE");
  // topMenus_ pairs each top menu with its control; sync hides the whole menu bar when none of
  // them is visible.
  topMenus_.push_back({file, &c.MENU_FILE});
  // Records: open, save, save as (the record file commands of the core).
  const struct {
    Control* control;
    const char* name;
    std::function<void()> call;
  } recordEntries[] = {
      {&c.Cmd_open, "Cmd_open", [this] { d_->file.Cmd_open_Click(); }},
      {&c.menu_file_open, "menu_file_open", [this] { d_->file.menu_file_open_Click(); }},
      {&c.MENU_FILE_save, "MENU_FILE_save", [this] { d_->file.MENU_FILE_save_Click(); }},
      {&c.MENU_FILE_saveAS, "MENU_FILE_saveAS", [this] { d_->file.MENU_FILE_saveAS_Click(); }},
  };
  for (const auto& e : recordEntries) {
    QAction* a =
        add_action(file, e.control, e.name, QString::fromStdString(e.control->text), nullptr);
    // The call is copied into the lambda because recordEntries is a local array that is gone once
    // the menu is built.
    connect(a, &QAction::triggered, this, [this, call = e.call] { run_call(call); });
  }
  // These indexes count the record entries added just above: 0 is Cmd_open and 2 is
  // MENU_FILE_save.
  file->actions().at(2)->setShortcut(QKeySequence::Save);
  file->actions().at(0)->setShortcut(QKeySequence::Open);
  file->addSeparator();
  add_action(file, &c.MENU_FILE_saveasbmp, "MENU_FILE_saveasbmp", QStringLiteral("另存为BMP图片"),
             &MainWindow::on_saveasbmp);
  pgnOut_ = std::make_unique<PgnExportMenu>(*d_);
  add_model_menu(file, pgnOut_->menu.name, pgnOut_->MENU_FILE_export_pgn);
  build_game_menus(file);
  build_library_menus(file);
  file->addSeparator();
  // close() goes through closeEvent, so the core's unload query can still cancel quitting.
  QAction* quit = add_action(file, nullptr, "MENU_FILE_exit", QStringLiteral("退出"), nullptr);
  quit->setShortcut(QKeySequence::Quit);
  connect(quit, &QAction::triggered, this, &QWidget::close);

  QMenu* set = bar->addMenu(QStringLiteral("设置(&S)"));
  set->setObjectName("menu_set");
  topMenus_.push_back({set, &c.menu_set});
  QMenu* size = set->addMenu(QStringLiteral("棋盘大小"));
  size->setObjectName("menu_set_qpdx");

  add_action(size, &c.menu_set_qpdx_xiao, "menu_set_qpdx_xiao", QStringLiteral("小盘"),
             &MainWindow::on_size_small);
  add_action(size, &c.menu_set_qpdx_da, "menu_set_qpdx_da", QStringLiteral("大盘"),
             &MainWindow::on_size_large);
  add_action(size, &c.menu_set_qpdx_all, "menu_set_qpdx_all", QStringLiteral("全屏"),
             &MainWindow::on_size_full);
  size->addSeparator();
  add_action(size, &c.menu_set_qpdx_alltuic, "menu_set_qpdx_alltuic", QStringLiteral("全屏播放"),
             &MainWindow::on_full_play);
  // Only the three board sizes are checkable; full-screen play is a plain command.
  for (const char* name : {"menu_set_qpdx_xiao", "menu_set_qpdx_da", "menu_set_qpdx_all"})
    size->findChild<QAction*>(name)->setCheckable(true);

  QMenu* scheme = set->addMenu(QStringLiteral("棋子方案"));
  scheme->setObjectName("menu_set_qzfa");
  add_action(scheme, &c.menu_set_qzfa_mr, "menu_set_qzfa_mr", QStringLiteral("默认方案"),
             &MainWindow::on_scheme_default)
      ->setCheckable(true);
  add_action(scheme, &c.menu_set_qzfa_2t, "menu_set_qzfa_2t", QStringLiteral("第2方案"),
             &MainWindow::on_scheme_second)
      ->setCheckable(true);

  build_settings_menu(set);

  QMenu* help = bar->addMenu(QStringLiteral("帮助"));
  help->setObjectName("menu_help");
  topMenus_.push_back({help, &c.menu_help});
  QAction* guide =
      add_action(help, nullptr, "menu_help_guide", QStringLiteral("使用说明"), nullptr);
  guide->setShortcut(QKeySequence::HelpContents);
  connect(guide, &QAction::triggered, this,
          [this] { run_call([this] { menu_help_guide_Click(*d_); }); });
  add_action(help, nullptr, "menu_help_about", QStringLiteral("关于 Pawnkin"),
             &MainWindow::on_about);

  // One-key menu " 8 ": the board transforms.
  QAction* eight = bar->addAction(QStringLiteral(" 8 "));
  eight->setObjectName("MENU_888");
  eight->setToolTip(QStringLiteral("棋盘八变换"));
  connect(eight, &QAction::triggered, this, &MainWindow::on_transforms);

  build_one_key_menus(bar);
}

// The board size procedure runs inside run, so the widgets follow the new size.
void MainWindow::start() {
  run([&] { d_->board.set_QPdx(0); });
}

// read_back comes first, so the procedure sees the user's edits. depth_ counts the nested runs of
// procedures that open dialogs, and the timers and pop-up menus test it. Sync follows every run,
// nested or not.
template <class F>
void MainWindow::run(F&& f) {
  binding_->read_back();
  ++depth_;
  f();
  --depth_;
  sync_from_context();
}

// Gives callers a single entry point that takes a std::function, for calls stored in menu lists
// and connections.
void MainWindow::run_call(const std::function<void()>& f) {
  run(f);
}

void MainWindow::sync_from_context() {
  Daro& d = *d_;
  const Controls& c = d.ctl;
  // The child windows sync first, whether or not they are shown.
  if (formPgn_) formPgn_->sync_from_context();
  if (formPcl_) formPcl_->sync_from_context();

  // The menu bar goes when none of its menus is shown (full-screen play).
  bool anyTop = false;
  for (auto& [menu, ctl] : topMenus_) anyTop |= ctl->visible;
  if (menuBar()->isVisible() != anyTop) menuBar()->setVisible(anyTop);

  // The play panel's boxes sit in a row; the name box takes what is left.
  const int playW = c.Frame_play.width >= 0 ? c.Frame_play.width : 540;
  for (Binding& b : bindings_) {
    if (b.widget == textSelxy_) b.designed.moveLeft(std::max(0, playW - 12 - b.designed.width()));
    if (b.widget == textFfff_) b.designed.setWidth(std::max(60, playW - 12 - 64 - 10 - 212));
    // The play frame follows the board's left edge, and the tool frame sits 20 pixels to the
    // board's right at the board's top. Neither moves while the board's left is negative.
    if (b.widget == framePlay_ && c.Picturego.left >= 0) b.designed.moveLeft(c.Picturego.left);
    if (b.widget == frameTool_ && c.Picturego.left >= 0)
      b.designed.moveTopLeft(QPoint(c.Picturego.left + c.Picturego.width + 20, c.Picturego.top));
    if (!b.designed.isNull()) binding_->set_designed(b.widget, b.designed);
  }
  binding_->push();

  if (panels_) panels_->sync();
  sync_voice_windows();
  // The image is handed over on every sync. The placement text for the dump is rebuilt only when
  // the picture's revision number changes.
  board_->set_image(d.board.image());
  if (drawnRevision_ != d.pic.revision) {
    board_->setProperty("dumpText", QString::fromStdString(drawn_placement(d)));
    drawnRevision_ = d.pic.revision;
  }
  sync_timers();
  sync_play_controls();
  sync_course_controls();
  // The settings changed the interface language: the texts the windows set
  // themselves follow (the controls' texts were pushed in it above).
  if (shownLanguage_ != interface_language()) {
    shownLanguage_ = interface_language();
    apply_window_language(shownLanguage_);
    // The adaptors re-read their shown texts in the new language.
    for (TreeViewAdaptor* a : adaptors_) a->texts_changed();
  }
  if (widgetDump_) widgetDump_->schedule();

  // A procedure asked for a pop-up menu: open it at the mouse once.
  if (!d.ctl.PopupMenu.empty() && depth_ == 0) {
    // The request is cleared before popup runs. Popup's own run ends in another sync, which would
    // otherwise open the same menu again. The depth test keeps the menu from opening inside a
    // nested procedure.
    const std::string name = std::exchange(d.ctl.PopupMenu, std::string());
    popup(name);
  }
}

// An entry without a control becomes a separator, and an invisible control is skipped with its
// children. Entries with children become submenus, built recursively. Each leaf carries its name
// in data(), which popup hands back to the model.
void fill_menu(QMenu* menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    if (!e.control) {
      menu->addSeparator();
      continue;
    }
    if (!e.control->visible) continue;
    if (!e.children.empty()) {
      QMenu* sub = menu->addMenu(QString::fromStdString(e.control->text));
      sub->setEnabled(e.control->enabled);
      fill_menu(sub, e.children);
      continue;
    }
    QAction* a = menu->addAction(QString::fromStdString(e.control->text));
    a->setObjectName(QString::fromStdString(e.name));
    a->setData(QString::fromStdString(e.name));
    a->setEnabled(e.control->enabled);
    if (e.checkable) {
      a->setCheckable(true);
      a->setChecked(e.control->checked);
    }
  }
}

void MainWindow::popup(const std::string& name) {
  // The menu is built afresh from the model on each request; an unknown name or a menu with
  // nothing visible opens nothing.
  PopupMenu* model = d_->menus.find(name);
  if (!model) return;
  QMenu menu(this);
  menu.setObjectName(QString::fromStdString(name));
  fill_menu(&menu, model->entries);
  if (menu.isEmpty()) return;
  // exec blocks until the user chooses; dismissing the menu returns null and nothing runs.
  QAction* chosen = menu.exec(QCursor::pos());
  if (!chosen) return;
  const std::string entry = chosen->data().toString().toStdString();
  // Looked up again by name: the menu's model may have changed meanwhile.
  run([&] {
    if (PopupMenu* m = d_->menus.find(name)) m->trigger(entry);
  });
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  // Esc leaves full-screen play only while FullScreenPlay is 1; otherwise the key takes the
  // default path.
  if (e->key() == Qt::Key_Escape && d_->board.FullScreenPlay == 1) {
    on_full_play();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

// Each menu slot wraps one core click in run, so the edits are read back before it and the widgets
// are synced after it.
void MainWindow::on_saveasbmp() {
  run([&] { d_->board.MENU_FILE_saveasbmp_Click(); });
}
void MainWindow::on_size_small() {
  run([&] { d_->board.menu_set_qpdx_xiao_Click(); });
}
void MainWindow::on_size_large() {
  run([&] { d_->board.menu_set_qpdx_da_Click(); });
}
void MainWindow::on_size_full() {
  run([&] { d_->board.menu_set_qpdx_all_Click(); });
}
void MainWindow::on_full_play() {
  run([&] { d_->board.menu_set_qpdx_alltuic_Click(); });
}
void MainWindow::on_scheme_default() {
  run([&] { d_->board.menu_set_qzfa_mr_Click(); });
}
void MainWindow::on_transforms() {
  run([&] { d_->transforms.CMD_BH_Click(); });
}
void MainWindow::on_scheme_second() {
  run([&] { d_->board.menu_set_qzfa_2t_Click(); });
}

void MainWindow::on_about() {
  QMessageBox::about(this, shown(QStringLiteral("关于 Pawnkin")),
                     shown(QStringLiteral("<h3>Pawnkin 国际象棋 %1</h3>"
                                          "<p>教孩子下国际象棋，帮老师准备课程。</p>"
                                          "<p>A chess teaching program for children and their "
                                          "teachers.</p>"
                                          "<p>作者：Pawnkin 开发组 · Authors: the Pawnkin "
                                          "developers</p>"))
                         .arg(PAWNKIN_VERSION_TEXT));
}

// ---- start-up, settings and closing ----

void MainWindow::build_settings_menu(QMenu* set) {
  Controls& c = d_->ctl;
  // click is a pointer to a Startup member, called on the context's startup object inside run.
  const auto entry = [&](QMenu* menu, Control& ctl, const char* name, void (Startup::*click)(),
                         bool checkable) {
    QAction* a = add_action(menu, &ctl, name, q(ctl.text), nullptr);
    a->setCheckable(checkable);
    connect(a, &QAction::triggered, this, [this, click] { run([&] { (d_->startup.*click)(); }); });
  };
  // Each pair is a submenu of two checkable entries.
  const auto pair = [&](Control& title, const char* name, Control& first, const char* firstName,
                        void (Startup::*firstClick)(), Control& second, const char* secondName,
                        void (Startup::*secondClick)()) {
    QMenu* sub = set->addMenu(q(title.text));
    sub->setObjectName(name);
    entry(sub, first, firstName, firstClick, true);
    entry(sub, second, secondName, secondClick, true);
  };
  set->addSeparator();
  pair(c.menu_set_xs, "menu_set_xs", c.menu_set_xs_xs, "menu_set_xs_xs",
       &Startup::menu_set_xs_xs_Click, c.menu_set_xs_xsnot, "menu_set_xs_xsnot",
       &Startup::menu_set_xs_xsnot_Click);
  pair(c.menu_set_wjxgts, "menu_set_wjxgts", c.menu_set_wjxgts1, "menu_set_wjxgts1",
       &Startup::menu_set_wjxgts1_Click, c.menu_set_wjxgts2, "menu_set_wjxgts2",
       &Startup::menu_set_wjxgts2_Click);
  pair(c.menu_set_jpbz, "menu_set_jpbz", c.menu_set_jpbz_kq, "menu_set_jpbz_kq",
       &Startup::menu_set_jpbz_kq_Click, c.menu_set_jpbz_gb, "menu_set_jpbz_gb",
       &Startup::menu_set_jpbz_gb_Click);
  set->addSeparator();
  // These two entries are plain commands, not checkable.
  entry(set, c.menu_set_tts, "menu_set_tts", &Startup::menu_set_tts_Click, false);
  entry(set, c.menu_set_yj, "menu_set_yj", &Startup::menu_set_yj_Click, false);
  // The core opens the settings window by this name through ui_.
  ui_.register_window("Form_set", [this] { show_settings(); });
}

void MainWindow::build_game_menus(QMenu* file) {
  file->addSeparator();
  const auto entry = [&](const char* name, const QString& text, std::function<void()> f) {
    QAction* a = add_action(file, nullptr, name, text, nullptr);
    // f is copied into the connection because the entry's argument ends with this call.
    connect(a, &QAction::triggered, this, [this, f] { run(f); });
  };
  entry("MENU_FILE_open_png", QStringLiteral("打开PGN"),
        [this] { d_->games.MENU_FILE_open_png_Click(); });
  entry("menu_dpfirst", QStringLiteral("<第一谱>"), [this] { d_->games.menu_dpfirst_Click(); });
  entry("menu_dppri", QStringLiteral("<上一谱>"), [this] { d_->games.menu_dppri_Click(); });
  entry("menu_dpnext", QStringLiteral("<下一谱>"), [this] { d_->games.menu_dpnext_Click(); });
  entry("menu_dplast", QStringLiteral("<最后谱>"), [this] { d_->games.menu_dplast_Click(); });
  // This goes through the core's window lookup, which reaches show_form_pcl by the name registered
  // below.
  entry("menu_edit_pcl", QStringLiteral("棋谱文件批处理"),
        [this] { d_->ui.show_window("Form_pcl"); });
  ui_.register_window("Form_pgn", [this] { show_form_pgn(); });
  ui_.register_window("Form_pcl", [this] { show_form_pcl(); });
}

// The window is made once, as a child of this window, and reused. During each of its calls,
// dialogs are parented to it and then returned to the main window.
void MainWindow::show_form_pgn() {
  if (!formPgn_) {
    formPgn_ = new FormPgn(
        *d_,
        [this](const std::function<void()>& f) {
          ui_.set_parent(formPgn_);
          run(f);
          ui_.set_parent(this);
        },
        this);
  }
  formPgn_->open_window();
}

void MainWindow::show_form_pcl() {
  if (!formPcl_) {
    formPcl_ = new FormPcl(
        *d_,
        [this](const std::function<void()>& f) {
          ui_.set_parent(formPcl_);
          run(f);
          ui_.set_parent(this);
        },
        this);
  }
  // The control is marked visible before the window opens, so the next sync treats it as open.
  d_->ctl.Form_pcl.visible = true;
  formPcl_->open_window();
}

void MainWindow::show_settings() {
  if (!settings_) {
    // Messages of the settings window sit above it, not behind it.
    settings_ = new SettingsDialog(
        *d_,
        [this](const std::function<void()>& f) {
          ui_.set_parent(settings_);
          run(f);
          ui_.set_parent(this);
        },
        this);
  }
  settings_->open_window();
}

void MainWindow::start_up() {
  // The timers are created only on the first start_up; a later call just loads again and restarts
  // the autosave.
  if (!timerTt_) {
    timerTt_ = new QTimer(this);
    timerTt_->setObjectName("Timer_tt");
    connect(timerTt_, &QTimer::timeout, this, [this] {
      // A tick that comes while a message box of another command is open waits for the next one.
      if (depth_ == 0) {
        run([&] { d_->startup.Timer_tt_Timer(); });
        // ensure_record runs after every tick and after loading, outside run.
        ensure_record();
      }
    });
    timerAutosave_ = new QTimer(this);
    timerAutosave_->setObjectName("Timer_autosave");
    connect(timerAutosave_, &QTimer::timeout, this, [this] {
      if (depth_ == 0) run([&] { d_->file.Timer_autosave_Timer(); });
    });
  }
  run([&] { d_->startup.Form_Load(); });
  ensure_record();
  // The Timer_tt timer is not started here; sync_timers starts it from the core's interval.
  timerAutosave_->start(kAutosaveIntervalMs);
}

void MainWindow::sync_timers() {
  if (!timerTt_) return;
  const int interval = d_->startup.Timer_tt.Interval;
  // A zero or negative interval stops the timer. start() restarts the countdown, so it is called
  // only when the timer is idle or its interval changed; calling it on every sync would keep
  // delaying the tick.
  if (interval <= 0) {
    timerTt_->stop();
  } else if (!timerTt_->isActive() || timerTt_->interval() != interval) {
    timerTt_->start(interval);
  }
}

void MainWindow::closeEvent(QCloseEvent* e) {
  bool cancelled = false;
  // Form_QueryUnload returns true to cancel closing; the event is then ignored and the window
  // stays.
  run([&] { cancelled = d_->startup.Form_QueryUnload(); });
  if (cancelled) {
    e->ignore();
    return;
  }
  // The timers stop first, so no core tick runs while the windows close.
  if (timerTt_) timerTt_->stop();
  if (timerAutosave_) timerAutosave_->stop();
  // The program ends at once: every other window goes with this one.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  e->accept();
}

}  // namespace pawnkin::app
