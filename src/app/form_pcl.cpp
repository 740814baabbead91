#include "form_pcl.h"
#include "qt_text.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace pawnkin::app {

FormPcl::FormPcl(Daro& dd, Runner run, QWidget* parent)
    : QWidget(parent, Qt::Window), d(dd), run_(std::move(run)) {
  setObjectName("Form_pcl");
  setWindowTitle(q(d.ctl.Form_pcl.text));
  auto* top = new QVBoxLayout(this);

  // The drives: every mounted volume's root, as the system lists them.
  drive1_ = new QComboBox;
  drive1_->setObjectName("Drive1");
  QStringList roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir() &&
        !roots.contains(v.rootPath()))
      roots << v.rootPath();  // not a single file mounted on its own
  if (!roots.contains(QDir::rootPath())) roots << QDir::rootPath();
  roots.sort();
  for (const QString& r : roots) drive1_->addItem(r, r);

  dirModel_ = new QFileSystemModel(this);
  dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  dir1_ = new QTreeView;
  dir1_->setObjectName("Dir1");
  dir1_->setModel(dirModel_);
  dir1_->setHeaderHidden(true);
  for (int c = 1; c < dirModel_->columnCount(); ++c) dir1_->hideColumn(c);

  fileModel_ = new QFileSystemModel(this);
  fileModel_->setFilter(QDir::Files);
  fileModel_->setNameFilters({QStringLiteral("*.pcgo")});
  fileModel_->setNameFilterDisables(false);
  file1_ = new QListView;
  file1_->setObjectName("File1");
  file1_->setModel(fileModel_);

  textDir_ = new QLineEdit;
  textDir_->setObjectName("Text_dir");

  auto* lists = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(drive1_);
  left->addWidget(dir1_, 1);
  lists->addLayout(left, 1);
  lists->addWidget(file1_, 1);
  top->addLayout(lists, 2);
  auto* path = new QHBoxLayout;
  path->addWidget(new QLabel(QStringLiteral("文件夹")));
  path->addWidget(textDir_, 1);
  top->addLayout(path);

  // The folder model reads and sorts folders in the background: while the
  // folders on the way to the chosen one come in (shortly after it was
  // chosen), it is brought into view again, so that it ends up opened and shown.
  const auto reveal = [this] {
    if (folder_.isEmpty() || !chosenAt_.isValid() || chosenAt_.elapsed() > 1500) return;
    const QModelIndex here = dirModel_->index(folder_);
    dir1_->setCurrentIndex(here);
    dir1_->scrollTo(here);
  };
  connect(dirModel_, &QFileSystemModel::directoryLoaded, this, reveal);
  connect(dirModel_, &QFileSystemModel::layoutChanged, this, reveal);
  connect(drive1_, &QComboBox::activated, this,
          [this](int i) { set_folder(drive1_->itemData(i).toString()); });
  connect(dir1_, &QTreeView::clicked, this,
          [this](const QModelIndex& i) { set_folder(dirModel_->filePath(i)); });
  connect(textDir_, &QLineEdit::editingFinished, this, [this] {
    if (!set_folder(textDir_->text())) textDir_->setText(folder());
  });

  auto* now = new QHBoxLayout;
  now->addWidget(new QLabel(QStringLiteral("正在处理")));
  textFname_ = new QLineEdit;
  textFname_->setObjectName("Text_fname");
  textFname_->setReadOnly(true);
  now->addWidget(textFname_, 1);
  start_ = new QPushButton(q(d.ctl.Command_st.text));
  start_->setObjectName("Command_st");
  stop_ = new QPushButton(q(d.ctl.Command_end.text));
  stop_->setObjectName("Command_end");
  now->addWidget(start_);
  now->addWidget(stop_);
  top->addLayout(now);

  textJg_ = new QPlainTextEdit;
  textJg_->setObjectName("Text_jg");
  textJg_->setReadOnly(true);
  top->addWidget(textJg_, 1);

  // The log and the file name are brought up to date while the run lets
  // window events through.
  progress_ = new QTimer(this);
  progress_->setInterval(150);
  connect(progress_, &QTimer::timeout, this, [this] { sync_from_context(); });

  connect(start_, &QPushButton::clicked, this, [this] {
    if (d.batch.Running) return;
    if (!set_folder(textDir_->text())) return;  // a typed path that is no folder
    d.ctl.Dir1.text = folder().toStdString();
    progress_->start();
    run_([this] { d.batch.Command_st_Click(); });
    progress_->stop();
    sync_from_context();
  });
  // Pressed during a run: only the flag changes; the walk sees it at its next test.
  connect(stop_, &QPushButton::clicked, this, [this] { d.batch.Command_end_Click(); });
  resize(640, 480);
}

void FormPcl::open_window() {
  if (folder().isEmpty() && !set_folder(q(d.ctl.Dir1.text))) set_folder(q(d.paths.RecordDir));
  sync_from_context();
  show();
  raise();
  activateWindow();
}

bool FormPcl::set_folder(const QString& wanted) {
  const QFileInfo info(wanted);
  if (wanted.isEmpty() || !info.isDir()) return false;
  const QString path = info.absoluteFilePath();
  // The drive is the volume whose root is the longest start of the path.
  int drive = -1;
  qsizetype best = -1;
  for (int i = 0; i < drive1_->count(); ++i) {
    const QString root = drive1_->itemData(i).toString();
    const bool under = path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
    if (under && root.size() > best) {
      best = root.size();
      drive = i;
    }
  }
  if (drive < 0) return false;
  drive1_->setCurrentIndex(drive);
  const QString root = drive1_->itemData(drive).toString();
  dir1_->setRootIndex(dirModel_->setRootPath(root));
  const QModelIndex here = dirModel_->index(path);
  dir1_->setCurrentIndex(here);
  dir1_->scrollTo(here);
  file1_->setRootIndex(fileModel_->setRootPath(path));
  textDir_->setText(path);
  folder_ = path;
  chosenAt_.start();
  return true;
}

void FormPcl::sync_from_context() {
  textFname_->setText(q(d.ctl.Text_fname.text));
  QString log = q(d.ctl.Text_jg.text);
  log.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (textJg_->toPlainText() != log) {
    textJg_->setPlainText(log);
    textJg_->moveCursor(QTextCursor::End);
  }
  start_->setEnabled(!d.batch.Running);
}

}  // namespace pawnkin::app
