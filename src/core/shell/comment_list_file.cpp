// The comment-list file "PLLIST.ppLST": reading and writing it, apart from
// the list's commands (the data generator and the fuzz target use these alone).
#include <map>

#include "shell/comment_list.h"
#include "shell/file_helpers.h"
#include "shell/table_store.h"

namespace pawnkin {

std::vector<std::string> read_comment_list(const std::string& path) {
  // A missing file, an unopenable store, or a missing table or field each give an empty list, not
  // an error.
  if (file_exists(path) == 0) return {};
  TableStore store;
  if (!store.open(path) || !store.has_table(kCommentListTable)) return {};
  Cursor c = store.read(kCommentListTable);
  if (!c.has_field("II") || !c.has_field("QP")) return {};
  // The map sorts by number, so gaps close up: rows numbered 3, 1 and 7 come out as the phrases of
  // 1, 3 and 7.
  std::map<int, std::string> byNumber;
  while (c.next()) {
    const std::optional<int64_t> n = c.int64("II");
    // The first row carrying a number wins; later repeats are skipped.
    if (!n || *n < 1 || *n > kMaxPhrases || byNumber.count(int(*n))) continue;
    byNumber[int(*n)] = c.text("QP");
  }
  std::vector<std::string> out;
  for (auto& [n, text] : byNumber) out.push_back(std::move(text));
  return out;
}

bool write_comment_list(const std::string& path, const std::string& templatePath,
                        const std::vector<std::string>& phrases, std::string* error) {
  std::vector<Row> rows;
  for (std::size_t i = 0; i < phrases.size() && i < std::size_t(kMaxPhrases); ++i) {
    Row r;
    // Numbers are rebuilt from position, so a list read with gaps is saved as 1, 2, 3 and so on.
    r.set("II", int(i + 1)).set("QP", phrases[i]);
    rows.push_back(std::move(r));
  }
  SafeFileWriter w(path, templatePath);
  const bool ok = w.begin() && w.store().append_all(kCommentListTable, rows) && w.commit();
  // The writer's own error is preferred; the store's last error fills in only when the writer
  // reported none.
  if (!ok && error) *error = w.error().empty() ? w.store().last_error() : w.error();
  return ok;
}

}  // namespace pawnkin
