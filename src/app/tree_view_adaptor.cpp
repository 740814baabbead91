/*
 * Presents a TreeModel to a QTreeView as a one-column QAbstractItemModel whose indexes carry the
 * model's item id as their internal id. The adaptor registers itself as the model's listener and
 * turns each tree_* notification into the matching begin/end row or reset calls. It then pushes
 * the expanded state and the selection into the view. The view's expanded, collapsed, clicked and
 * current-changed signals go back into the model and are re-emitted with the item's key. applying_
 * is raised whenever the adaptor itself moves the view, so those moves are not fed back to the
 * model. keyMove_ marks a key press so that a keyboard move of the current item is reported like a
 * click.
 */
#include "tree_view_adaptor.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

#include <QColor>
#include <QItemSelectionModel>
#include <QTreeView>

namespace pawnkin::app {

TreeViewAdaptor::TreeViewAdaptor(TreeModel& model, QObject* parent)
    : QAbstractItemModel(parent), model_(model) {
  model_.set_listener(this);
}

TreeViewAdaptor::~TreeViewAdaptor() {
  // Clears the listener only when it is still this adaptor, so an adaptor that later took over the
  // model is not unhooked.
  if (model_.listener() == this) model_.set_listener(nullptr);
}

namespace {

// The current item keeps its own colour: the selection is drawn as a frame
// around it instead of a fill over it.
class FramedSelection : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Only selected items that have their own background colour are drawn differently; every other
    // item gets the default painting.
    if (!(option.state & QStyle::State_Selected) || !index.data(Qt::BackgroundRole).isValid()) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    // Clears the selected state on a copy so the item's background colour is painted. It then
    // draws a 2-pixel frame in the highlight colour, inset by one pixel so the pen stays inside
    // the cell.
    QStyleOptionViewItem o(option);
    o.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(p, o, index);
    p->save();
    p->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
    p->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    p->restore();
  }
};

}  // namespace

bool TreeViewAdaptor::eventFilter(QObject* o, QEvent* e) {
  // A key that moves the current item moves the selection the user sees: it
  // counts as a click on the item it lands on. The event type is tested
  // first: while the view is being destroyed it is no longer a QTreeView, and
  // the comparison with view_ would cast it to one.
  if (e->type() == QEvent::KeyPress && o == view_) {
    // The press reaches this filter before the view handles it, so keyMove_ is already set when
    // the view changes the current item. The zero-delay timer clears the flag once control returns
    // to the event loop, even if no key release arrives.
    keyMove_ = true;
    QTimer::singleShot(0, this, [this] { keyMove_ = false; });
  } else if (e->type() == QEvent::KeyRelease && o == view_) {
    keyMove_ = false;
  }
  // The event is never consumed here; the view still handles every key.
  return QAbstractItemModel::eventFilter(o, e);
}

// The delegate is owned by the view. setModel must come before selectionModel() is connected,
// because setting a model gives the view a new selection model. The final two calls make a freshly
// attached view match the model's expanded items and selection.
void TreeViewAdaptor::attach(QTreeView* view) {
  view_ = view;
  view->installEventFilter(this);
  view->setItemDelegate(new FramedSelection(view));
  view->setModel(this);
  view->setHeaderHidden(true);
  view->setUniformRowHeights(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(view, &QTreeView::expanded, this,
          [this](const QModelIndex& i) { on_view_expanded(i, true); });
  connect(view, &QTreeView::collapsed, this,
          [this](const QModelIndex& i) { on_view_expanded(i, false); });
  connect(view, &QTreeView::clicked, this, &TreeViewAdaptor::on_view_clicked);
  connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& cur) {
            // id_of gives 0 for an invalid current index, and that 0 is passed to select(). Only a
            // keyboard move onto a real item is reported as a click.
            if (applying_) return;
            const int id = id_of(cur);
            model_.select(id);
            if (keyMove_ && id) Q_EMIT itemClicked(QString::fromStdString(model_.item(id).key));
          });
  apply_all_expanded();
  apply_selection();
}

void TreeViewAdaptor::set_icon(const QString& name, const QIcon& icon) {
  icons_[name] = icon;
  // Emits dataChanged for every item whose image name matches, so views repaint the new picture.
  if (model_.count() > 0) {
    for (int id : model_.all_ids()) {
      if (QString::fromStdString(model_.item(id).image) == name) tree_changed(id);
    }
  }
}

QModelIndex TreeViewAdaptor::index_of(int id) const {
  // An id the model does not accept gives the invalid index, which Qt treats as the root.
  if (!model_.valid(id)) return {};
  return createIndex(model_.row(id), 0, quintptr(id));
}

int TreeViewAdaptor::id_of(const QModelIndex& index) const {
  // 0 means "no item" throughout: it is returned for an invalid index, an index of another model,
  // or an id the model no longer holds.
  if (!index.isValid() || index.model() != this) return 0;
  const int id = int(index.internalId());
  return model_.valid(id) ? id : 0;
}

QModelIndex TreeViewAdaptor::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  // An invalid parent means the top level. A valid parent whose item has gone gives no index
  // rather than top-level rows.
  const int pid = parent.isValid() ? id_of(parent) : TreeModel::kTop;
  if (parent.isValid() && !pid) return {};
  const auto& ch = model_.children(pid);
  if (std::size_t(row) >= ch.size()) return {};
  return createIndex(row, 0, quintptr(ch[std::size_t(row)]));
}

QModelIndex TreeViewAdaptor::parent(const QModelIndex& child) const {
  const int id = id_of(child);
  if (!id) return {};
  return index_of(model_.parent(id));
}

int TreeViewAdaptor::rowCount(const QModelIndex& parent) const {
  // Only column 0 has children.
  if (parent.isValid() && parent.column() != 0) return 0;
  const int pid = parent.isValid() ? id_of(parent) : TreeModel::kTop;
  if (parent.isValid() && !pid) return 0;
  return int(model_.children(pid).size());
}

int TreeViewAdaptor::columnCount(const QModelIndex&) const {
  return 1;
}

QVariant TreeViewAdaptor::data(const QModelIndex& index, int role) const {
  const int id = id_of(index);
  if (!id) return {};
  const TreeItem& it = model_.item(id);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      // The tooltip repeats the shown text, which passes through shown_ when it is set.
      return QString::fromStdString(shown_ ? shown_(it.text) : it.text);
    case Qt::DecorationRole: {
      // An image name with no registered icon gives no picture.
      auto ic = icons_.find(QString::fromStdString(it.image));
      return ic == icons_.end() ? QVariant() : QVariant(*ic);
    }
    // An item's colour fills its background, with black or white text on it,
    // so that pale marks (visited moves) stay readable.
    case Qt::BackgroundRole:
      if (it.fore == kDefaultItemColour) return {};
      return QColor(red_of(it.fore), green_of(it.fore), blue_of(it.fore));
    case Qt::ForegroundRole: {
      if (it.fore == kDefaultItemColour) return {};
      const QColor c(red_of(it.fore), green_of(it.fore), blue_of(it.fore));
      // White text goes on dark colours and on strong reds, black text on the rest. Pure red
      // (255,0,0) has a lightness of 0.5 but gets white through the red rule. Yellow (255,255,0),
      // also 0.5, gets black. Navy (0,0,128), about 0.25, gets white.
      return c.lightnessF() < 0.45 || (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                 ? QColor(Qt::white)
                 : QColor(Qt::black);
    }
    case KeyRole:
      return QString::fromStdString(it.key);
    default:
      return {};
  }
}

// While the model changes shape the view moves its current item by itself;
// those moves are not the user's and are not written back.
void TreeViewAdaptor::tree_about_to_reset() {
  // Raised before beginResetModel, because the view drops its current item during the reset.
  applying_ = true;
  beginResetModel();
}

// A reset leaves every item in the view collapsed with no current item, so both the expanded state
// and the selection are pushed again.
void TreeViewAdaptor::tree_reset() {
  endResetModel();
  applying_ = false;
  apply_all_expanded();
  apply_selection();
}

void TreeViewAdaptor::tree_about_to_insert(int parent, int row) {
  applying_ = true;
  // The model announces one row at a time.
  beginInsertRows(index_of(parent), row, row);
}

void TreeViewAdaptor::tree_inserted(int id) {
  endInsertRows();
  // applying_ is lowered before apply_expanded, which raises and restores it on its own.
  applying_ = false;
  // A view does not open an item that had no children; do it now they exist.
  const int parent = model_.parent(id);
  if (parent && model_.item(parent).expanded) apply_expanded(parent);
}

void TreeViewAdaptor::tree_about_to_remove(int parent, int row) {
  applying_ = true;
  beginRemoveRows(index_of(parent), row, row);
}

void TreeViewAdaptor::tree_removed(int) {
  endRemoveRows();
  applying_ = false;
  // The view may have moved its current item to a neighbouring row, so the model's selection is
  // shown again.
  apply_selection();
}

void TreeViewAdaptor::tree_changed(int id) {
  const QModelIndex i = index_of(id);
  // No role list is given, so views refetch every role of the item.
  if (i.isValid()) Q_EMIT dataChanged(i, i);
}

void TreeViewAdaptor::tree_expanded_changed(int id) {
  apply_expanded(id);
}

void TreeViewAdaptor::tree_selection_changed(int) {
  apply_selection();
}

void TreeViewAdaptor::apply_expanded(int id) {
  if (!view_) return;
  const QModelIndex i = index_of(id);
  if (!i.isValid()) return;
  // The previous value is saved and restored so that a call made while a reset or insert is in
  // progress keeps the outer flag. setExpanded makes the view emit expanded or collapsed, which
  // on_view_expanded then ignores.
  const bool was = applying_;
  applying_ = true;
  view_->setExpanded(i, model_.item(id).expanded);
  applying_ = was;
}

void TreeViewAdaptor::apply_all_expanded() {
  if (!view_) return;
  // Only expanded items are pushed, because after a reset or in a fresh view every item starts
  // collapsed.
  for (int id : model_.all_ids()) {
    if (model_.item(id).expanded) apply_expanded(id);
  }
}

void TreeViewAdaptor::apply_selection() {
  if (!view_) return;
  const bool was = applying_;
  applying_ = true;
  // When the model has no valid selected item, the view's selection is cleared instead.
  const QModelIndex i = index_of(model_.selected());
  if (i.isValid()) {
    view_->setCurrentIndex(i);
    view_->scrollTo(i);
  } else if (view_->selectionModel()) {
    view_->selectionModel()->clear();
  }
  applying_ = was;
}

void TreeViewAdaptor::on_view_expanded(const QModelIndex& index, bool expanded) {
  // Expansions the adaptor itself made are not written back to the model. The model takes the
  // change before the signal goes out.
  if (applying_) return;
  const int id = id_of(index);
  if (!id) return;
  model_.set_expanded(id, expanded);
  const QString key = QString::fromStdString(model_.item(id).key);
  if (expanded)
    Q_EMIT itemExpanded(key);
  else
    Q_EMIT itemCollapsed(key);
}

void TreeViewAdaptor::on_view_clicked(const QModelIndex& index) {
  const int id = id_of(index);
  if (!id) return;
  // This runs on every click, including a click on the item that is already current, where
  // currentChanged does not fire.
  model_.select(id);
  Q_EMIT itemClicked(QString::fromStdString(model_.item(id).key));
}

void TreeViewAdaptor::texts_changed() {
  // Announcing a layout change makes the view fetch every text again while keeping its expansion
  // and current item, which a reset would lose.
  Q_EMIT layoutAboutToBeChanged();
  Q_EMIT layoutChanged();
}

}  // namespace pawnkin::app
