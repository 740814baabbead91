/*
 * Keeps the record linked to a course node as the table n + "QP" inside the course file itself.
 * Writing turns the record into rows with linked_record_rows, then replaces the table's contents
 * inside a SafeFileWriter that works on a copy of the course file and puts it in place on commit.
 * Reading opens the file directly and hands that one table to the record reader. has_linked_record
 * only checks that the table is there.
 */
#include "course/linked_record.h"

#include "shell/file_helpers.h"

namespace pawnkin {

std::string linked_table(int node) {
  return std::to_string(node) + "QP";
}

std::vector<Row> linked_record_rows(const GameRecord& r) {
  std::vector<Row> rows;
  // The last slot is capped by both NodeCount and the slot vector, so a NodeCount of 50 with 31
  // slots writes at most slots 1..30 and never indexes past the vector.
  const int last = std::min<int>(r.NodeCount, int(r.slots.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const RecordNode& n = r.node(i);
    // Slot 1 is always written; any other slot with an empty MOV counts as unused and is skipped,
    // so the stored II values can have gaps.
    if (i != 1 && n.MOV.empty()) continue;
    Row row;
    row.set("II", i)
        .set("FF", n.FF)
        .set("MC", n.MC)
        .set("MOV", n.MOV)
        .set("QIP", n.QIP)
        .set("ZZ", n.ZZ);
    row.set("SM", n.SM).set("BJ", n.BJ);
    rows.push_back(std::move(row));
  }
  return rows;
}

bool has_linked_record(const std::string& coursePath, int node) {
  TableStore s;
  return s.open(native_path(coursePath)) && s.has_table(linked_table(node));
}

bool write_linked_record(const std::string& coursePath, int node, const GameRecord& r,
                         std::string* error) {
  const auto failed = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (r.NodeCount < 1) return failed("the record has no node");
  const std::string path = native_path(coursePath);
  const std::string table = linked_table(node);
  // Source and target are the same path: the copy starts from the course file itself, so its other
  // tables stay.
  SafeFileWriter w(path, path);
  if (!w.begin()) return failed(w.error());
  TableStore& s = w.store();
  if (!s.has_table(table)) {
    std::vector<FieldDef> fields =
        fields_ii_int({"II", "FF", "MC", "MOV", "QIP", "ZZ", "SM", "BJ"});
    fields[1].kind = FieldKind::Integer;  // FF is a slot number like II
    if (!s.create_table(table, fields)) return failed(s.last_error());
  }
  // If the delete or the append fails, the function returns before commit and the file on disk is
  // left unchanged.
  if (!s.delete_all(table) || !s.append_all(table, linked_record_rows(r)))
    return failed(s.last_error());
  if (!w.commit()) return failed(w.error());
  return true;
}

LinkedRead read_linked_record(const std::string& coursePath, int node, GameRecord& out,
                              const RecordReadOptions& o, std::string* detail) {
  // Cleared first, so `out` is empty on Missing and on Failed alike.
  clear_record(out);
  TableStore s;
  if (!s.open(native_path(coursePath))) {
    if (detail) *detail = s.last_error();
    return LinkedRead::Failed;
  }
  if (!s.has_table(linked_table(node))) return LinkedRead::Missing;
  // The caller's options are copied so that only the table name is overridden.
  RecordReadOptions opt = o;
  opt.table = linked_table(node);
  const RecordReadResult res = read_record_rows(s, out, opt);
  if (!res.ok()) {
    if (detail) *detail = res.detail;
    return LinkedRead::Failed;
  }
  return LinkedRead::Read;
}

}  // namespace pawnkin
