// The main window's menus of the record library tools, built from the core's
// menu models so that their captions and states come from the context.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "main_window.h"

namespace pawnkin::app {

// Makes a submenu under `menu`, or on the menu bar when `menu` is null, and gives the menu and its
// action the model's name so lookups and dumps find them. Its entries are rebuilt from the model
// on every opening.
QMenu* MainWindow::add_model_menu(QMenu* menu, const std::string& name, const Control& caption) {
  const QString objectName = QString::fromStdString(name);
  auto* m = new QMenu(QString::fromStdString(caption.text),
                      menu ? static_cast<QWidget*>(menu) : menuBar());
  m->setObjectName(objectName);
  m->menuAction()->setObjectName(objectName);
  if (menu)
    menu->addMenu(m);
  else
    menuBar()->addMenu(m);
  connect(m, &QMenu::aboutToShow, this, [this, m, name] {
    // Clearing first keeps entries from piling up across openings; if the model is not found the
    // menu opens empty.
    m->clear();
    if (const PopupMenu* model = d_->menus.find(name)) fill_menu(m, model->entries);
  });
  connect(m, &QMenu::triggered, this, [this, name](QAction* a) {
    // The action's data holds the entry's name, which the model's trigger takes; run_call brings
    // the widgets in line afterwards.
    const std::string entry = a->data().toString().toStdString();
    run_call([&] {
      if (PopupMenu* model = d_->menus.find(name)) model->trigger(entry);
    });
  });
  return m;
}

void MainWindow::build_library_menus(QMenu* file) {
  Daro& d = *d_;
  file->addSeparator();
  // add_action gets no slot here, so each handler is connected by hand just below.
  QAction* open =
      add_action(file, &d.openings.MENU_FILE_open_bujuku, "MENU_FILE_open_bujuku",
                 QString::fromStdString(d.openings.MENU_FILE_open_bujuku.text), nullptr);
  connect(open, &QAction::triggered, this,
          [this] { run_call([this] { d_->openings.MENU_FILE_open_bujuku_Click(); }); });
  QAction* extract = add_action(file, &d.ctl.MENU_FILE_tqdbjk, "MENU_FILE_tqdbjk",
                                QString::fromStdString(d.ctl.MENU_FILE_tqdbjk.text), nullptr);
  connect(extract, &QAction::triggered, this,
          [this] { run_call([this] { d_->openings.MENU_FILE_tqdbjk_Click(); }); });
  add_model_menu(file, d.clip.menu.name, d.clip.MENU_FILE_copy_paste);
  // A null parent menu puts these two on the menu bar itself.
  add_model_menu(nullptr, d.openings.menu.name, d.openings.MENU_BJK);
  add_model_menu(nullptr, d.merge.menu.name, d.merge.menu_kifu_hebing);
}

}  // namespace pawnkin::app
