#include "form_pcl.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace pawnkin::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FormPcl::FormPcl(Daro& dd, Runner run, QWidget* parent) : QWidget(parent, Qt::Window), d(dd), run_(std::move(run)) {
  setObjectName("Form_pcl");
  setWindowTitle(q(d.ctl.Form_pcl.text));
  auto* top = new QVBoxLayout(this);

  auto* folder = new QHBoxLayout;
  folder->addWidget(new QLabel(QStringLiteral("文件夹")));
  dir1_ = new QLineEdit;
  dir1_->setObjectName("Dir1");
  folder->addWidget(dir1_, 1);
  auto* browse = new QPushButton(QStringLiteral("选择…"));
  browse->setObjectName("Cmd_dir");
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("选择要处理的文件夹"), dir1_->text());
    if (!chosen.isEmpty()) dir1_->setText(chosen);
  });
  folder->addWidget(browse);
  top->addLayout(folder);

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
    d.ctl.Dir1.text = dir1_->text().toStdString();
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
  if (dir1_->text().isEmpty())
    dir1_->setText(d.ctl.Dir1.text.empty() ? q(d.paths.RecordDir) : q(d.ctl.Dir1.text));
  sync_from_context();
  show();
  raise();
  activateWindow();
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
