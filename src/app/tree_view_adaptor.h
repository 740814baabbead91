// Shows a core TreeModel in a QTreeView: keys, texts, pictures, item colours (as the background),
// the expanded state and the selection follow the model; the user's expanding,
// collapsing and clicking are written back to the model and reported by key.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QMap>
#include <QPointer>
#include <QTreeView>
#include <functional>
#include <string>

#include "shell/tree_model.h"

namespace pawnkin::app {

class TreeViewAdaptor : public QAbstractItemModel, public TreeListener {
  Q_OBJECT

 public:
  // Data role that carries an item's key.
  static constexpr int KeyRole = Qt::UserRole + 1;

  explicit TreeViewAdaptor(TreeModel& model, QObject* parent = nullptr);
  ~TreeViewAdaptor() override;

  // Shows the model in `view` (one view per adaptor) and keeps them in step.
  void attach(QTreeView* view);
  QTreeView* view() const { return view_; }
  // The picture shown for an item whose image name is `name`.
  void set_icon(const QString& name, const QIcon& icon);
  // How an item's text is shown (as it is, unless set); texts_changed() after
  // the way changes (the interface language).
  void set_shown_text(std::function<std::string(const std::string&)> f) { shown_ = std::move(f); }
  void texts_changed();

  QModelIndex index_of(int id) const;
  int id_of(const QModelIndex& index) const;

  // QAbstractItemModel
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // TreeListener
  void tree_about_to_reset() override;
  void tree_reset() override;
  void tree_about_to_insert(int parent, int row) override;
  void tree_inserted(int id) override;
  void tree_about_to_remove(int parent, int row) override;
  void tree_removed(int parent) override;
  void tree_changed(int id) override;
  void tree_expanded_changed(int id) override;
  void tree_selection_changed(int id) override;

 Q_SIGNALS:
  // The user clicked an item (left button) or moved to it with the keys, after
  // the model's selection moved to it.
  void itemClicked(const QString& key);
  // The user expanded or collapsed an item, after the model took the change.
  void itemExpanded(const QString& key);
  void itemCollapsed(const QString& key);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::function<std::string(const std::string&)> shown_;
  void apply_expanded(int id);
  void apply_all_expanded();
  void apply_selection();
  void on_view_expanded(const QModelIndex& index, bool expanded);
  void on_view_clicked(const QModelIndex& index);

  TreeModel& model_;
  QPointer<QTreeView> view_;
  QMap<QString, QIcon> icons_;
  bool applying_ = false;  // true while the view is being brought in line with the model
  bool keyMove_ = false;   // a key press is being handled by the view
};

}  // namespace pawnkin::app
