// The batch window Form_pcl ("棋谱文件批处理(棋谱格式转换)"): a folder chooser
// (Dir1), the file being handled (Text_fname), the log (Text_jg) and the
// buttons "开始" and "结束". While a run goes on the window shows its progress
// and "结束" stays usable.
#pragma once

#include <QWidget>
#include <functional>

#include "shell/daro.h"

class QLineEdit;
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

 private:
  Daro& d;
  Runner run_;
  QLineEdit* dir1_ = nullptr;
  QLineEdit* textFname_ = nullptr;
  QPlainTextEdit* textJg_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
  QTimer* progress_ = nullptr;
};

}  // namespace pawnkin::app
