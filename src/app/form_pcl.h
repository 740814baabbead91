// The batch window Form_pcl ("棋谱文件批处理(棋谱格式转换)"): the drive list
// (Drive1: the mounted volumes), the folder tree of that drive (Dir1), the
// record files of the chosen folder (File1), the folder's path (Text_dir, which
// can also be typed), the file being handled (Text_fname), the log (Text_jg)
// and the buttons "开始" and "结束". While a run goes on the window shows its
// progress and "结束" stays usable.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>

#include "shell/daro.h"

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QTreeView;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace pawnkin::app {

class FormPcl : public QWidget {
  Q_OBJECT

 public:
  using Runner = std::function<void(const std::function<void()>&)>;
  FormPcl(Daro& d, Runner run, QWidget* parent = nullptr);

  void open_window();
  void sync_from_context();
  // Shows `folder` in the drive list, the folder tree, the file list and the
  // path box; false (nothing changes) when it is not an existing folder.
  bool set_folder(const QString& folder);
  QString folder() const { return folder_; }

 private:
  Daro& d;
  Runner run_;
  QComboBox* drive1_ = nullptr;
  QTreeView* dir1_ = nullptr;
  QListView* file1_ = nullptr;
  QFileSystemModel* dirModel_ = nullptr;
  QFileSystemModel* fileModel_ = nullptr;
  QLineEdit* textDir_ = nullptr;
  QString folder_;          // the folder shown; "" before the first
  QElapsedTimer chosenAt_;  // when it was chosen
  QLineEdit* textFname_ = nullptr;
  QPlainTextEdit* textJg_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
  QTimer* progress_ = nullptr;
};

}  // namespace pawnkin::app
