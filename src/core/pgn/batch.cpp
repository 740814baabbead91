/*
 * Drives the batch window. Command_st_Click walks the chosen folder and processes window events
 * before each folder and file, so "结束" can set StopFlag. file_chuli rewrites each file found and
 * appends its log line.
 */
#include "pgn/batch.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "record/record_file.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"
#include "shell/table_store.h"

namespace fs = std::filesystem;

namespace pawnkin {

void BatchWindow::Command_st_Click() {
  // Events run during the walk, so a second click on "开始" must not start a nested run.
  if (Running) return;
  d.ctl.Text_jg.text.clear();
  StopFlag = 0;
  FileCount = 0;
  Running = true;
  walk_record_folder(
      d.ctl.Dir1.text,
      [this] {
        d.ui.process_events();
        return StopFlag == 1;
      },
      [this](const std::string& p) { file_chuli(p); });
  Running = false;
}

void BatchWindow::file_chuli(const std::string& path) {
  if (FileCount < 32767) ++FileCount;
  const std::string title = get_file_title(path);
  d.ctl.Text_fname.text = title;
  if (title == kBatchSkipTitle) return;
  std::string why;
  const RewriteResult r = rewrite_record_file(path, d.paths.rec(kRecordTemplate), &why);
  d.ctl.Text_jg.text += batch_log_line(title, r) + "\r\n";
}

}  // namespace pawnkin
