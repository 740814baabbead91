/*
 * Builds the Form_pgn window: a menu, a row of buttons and read-only boxes whose object names
 * match controls, and a grid table. Each button, the menu's open entry and a grid click run their
 * d.games handler through the Runner given to the constructor. sync_from_context copies d.games.mg
 * into the item model, with mg's row 0 used as the column headers and its later rows as games.
 */
#include "form_pgn.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "qt_text.h"
#include "ui_language.h"

namespace pawnkin::app {

FormPgn::FormPgn(Daro& dd, Runner run, QWidget* parent)
    : QWidget(parent, Qt::Window), d(dd), run_(std::move(run)) {
  setObjectName("Form_pgn");
  setWindowTitle(q(d.ctl.Form_pgn.text));

  auto* top = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(QStringLiteral("文件(&F)"));
  file->setObjectName("menu_file");
  QAction* open = file->addAction(QStringLiteral("打开"));
  open->setObjectName("menu_file_open");
  connect(open, &QAction::triggered, this,
          [this] { run_([this] { d.games.menu_file_open_Click(); }); });
  QAction* closing = file->addAction(QStringLiteral("关闭"));
  closing->setObjectName("menu_file_close");
  closing->setShortcut(Qt::Key_Escape);
  addAction(closing);  // Esc works with the menu closed
  connect(closing, &QAction::triggered, this, &QWidget::close);
  // setMenuBar places the bar above the layout's contents instead of inside the layout.
  top->setMenuBar(bar);

  auto* row = new QHBoxLayout;
  const auto button = [&](const QString& text, const char* name, std::function<void()> f) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    // f is captured by value, because the helper's parameter goes out of scope when the helper
    // returns.
    connect(b, &QPushButton::clicked, this, [this, f] { run_(f); });
    row->addWidget(b);
  };
  button(QStringLiteral("转为pcbu格式"), "cmd_pgn_to_pcbu",
         [this] { d.games.cmd_pgn_to_pcbu_Click(); });
  button(QStringLiteral("存为pcbu格式"), "Cmd_saveaspcbu",
         [this] { d.games.Cmd_saveaspcbu_Click(); });
  const auto box = [&](const QString& label, const char* name) {
    row->addWidget(new QLabel(label));
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setMaximumWidth(90);
    row->addWidget(e);
  };
  box(QStringLiteral("总数"), "Text_zs");
  box(QStringLiteral("当前开始"), "Text_dqks");
  row->addStretch(1);
  button(QStringLiteral("<第一谱>"), "menu_dpfirst", [this] { d.games.menu_dpfirst_Click(); });
  button(QStringLiteral("<上一谱>"), "menu_dppri", [this] { d.games.menu_dppri_Click(); });
  button(QStringLiteral("<下一谱>"), "menu_dpnext", [this] { d.games.menu_dpnext_Click(); });
  button(QStringLiteral("<最后谱>"), "menu_dplast", [this] { d.games.menu_dplast_Click(); });
  top->addLayout(row);

  // The model has a fixed size of kGridRows by kGridColumns, and sync_from_context fills cells
  // without ever adding rows.
  model_ = new QStandardItemModel(kGridRows, kGridColumns, this);
  mg_ = new QTableView;
  mg_->setObjectName("mg");
  mg_->setModel(model_);
  mg_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  mg_->setSelectionBehavior(QAbstractItemView::SelectRows);
  mg_->setSelectionMode(QAbstractItemView::SingleSelection);
  mg_->verticalHeader()->hide();
  mg_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The first column stays at 48 pixels while the others share the remaining width.
  mg_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  mg_->setColumnWidth(0, 48);
  // Grid row r + 1 is game r + 1: the header row is the grid's row 0.
  connect(mg_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    run_([this, r = i.row() + 1] { d.games.mg_RowClick(r); });
  });
  top->addWidget(mg_, 1);
  resize(980, 620);
}

void FormPgn::open_window() {
  sync_from_context();
  show();
  raise();
  activateWindow();
}

// Every row of mg must hold at least kGridColumns cells, because cells are indexed without a
// bounds check.
void FormPgn::sync_from_context() {
  const auto& rows = d.games.mg.rows;
  // When mg holds no rows yet, the headers come from game_grid_headers().
  const auto& head = rows.empty() ? game_grid_headers() : rows[0];
  for (int c = 0; c < kGridColumns; ++c)
    model_->setHorizontalHeaderItem(c, new QStandardItem(shown(head[std::size_t(c)])));
  // Grid row r goes to model row r - 1, and rows that mg does not hold are blanked. For example,
  // mg with 4 rows (headers plus 3 games) fills model rows 0 to 2 and empties the rest.
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const QString text =
          std::size_t(r) < rows.size() ? q(rows[std::size_t(r)][std::size_t(c)]) : QString();
      QStandardItem* item = model_->item(r - 1, c);
      // Items are created only where missing, and existing text is changed only on a difference,
      // which avoids needless item change signals.
      if (!item)
        model_->setItem(r - 1, c, new QStandardItem(text));
      else if (item->text() != text)
        item->setText(text);
    }
}

}  // namespace pawnkin::app
