/*
 * Converts a GameRecord to rows of table TP and back again. record_rows feeds write_record_file,
 * which fills a copy of the template through SafeFileWriter and commits only when every row has
 * been appended. Reading runs read_record_file, then read_record_rows: it checks the table's
 * fields and loads each row into a scratch record that make_room grows. check_record then looks
 * for bad parents, bad keys and child loops. Only a record that passes replaces `out`; any fault
 * clears `out` instead.
 */
#include "record/record_io.h"

#include <QString>
#include <algorithm>
#include <charconv>

#include "record/record_file.h"
#include "record/comment_text.h"
#include "record/record_tree.h"
#include "shell/file_helpers.h"

namespace pawnkin {

namespace {

// The number of rows between calls to the options' pump. A read of 10000 rows calls it twice, at
// rows 4096 and 8192.
constexpr int kPumpEveryRows = 4096;

RecordReadResult fault(RecordFault f, std::string detail) {
  return {f, std::move(detail)};
}

// Lengths 0, 5, 10 … up to kMaxKeyLength pass, so an empty key is accepted. Lengths 7 or 325 fail.
bool key_length_ok(const std::string& key) {
  return key.size() % 5 == 0 && key.size() <= std::size_t(kMaxKeyLength);
}

// The slot array holds `slot`, growing by whole steps of kSlotGrowth.
void make_room(GameRecord& r, int slot) {
  // A slot already inside the array needs nothing. Otherwise the capacity becomes slot +
  // kSlotGrowth, capped at kMaxSlot, and the array gets one more entry than that so index
  // NodeCapacity exists.
  if (slot < int(r.slots.size())) return;
  r.NodeCapacity = i16(std::min(slot + kSlotGrowth, kMaxSlot));
  r.slots.resize(std::size_t(std::max<int>(r.NodeCapacity, slot) + 1));
}

// A header row's value: the integer in its "MOV", 0 when empty or not a number.
int header_value(const std::string& mov) {
  int v = 0;
  // from_chars must consume the whole text. "2" gives 2, while "2x", " 2" or an empty text give 0.
  const auto [end, ec] = std::from_chars(mov.data(), mov.data() + mov.size(), v);
  return ec == std::errc() && end == mov.data() + mov.size() ? v : 0;
}

}  // namespace

const std::vector<std::string>& record_fields() {
  static const std::vector<std::string> f = {"II",   "MC",  "ZZ", "SM", "MOV",
                                             "MOV2", "QIP", "FF", "BJ"};
  return f;
}

std::vector<Row> record_rows(const GameRecord& r) {
  std::vector<Row> rows;
  // Slots past the array's end are never read, even when NodeCount claims more. A NodeCount below
  // 1 gives no rows.
  const int last = std::min<int>(r.NodeCount, int(r.slots.size()) - 1);
  if (last < 1) return rows;
  rows.reserve(std::size_t(last));
  for (int i = 1; i <= last; ++i) {
    const RecordNode& n = r.node(i);
    // Slot 1 is written even when it reports free, so a saved record always has a root row. Freed
    // slots after it leave gaps in II.
    if (i != 1 && n.is_free()) continue;
    Row row;
    row.set("II", i)
        .set("MC", n.MC)
        .set("ZZ", n.ZZ)
        .set("SM", n.SM)
        .set("MOV", n.MOV)
        .set("MOV2", n.MOV2)
        .set("QIP", n.QIP)
        .set("FF", n.FF)
        .set("BJ", n.BJ);
    rows.push_back(std::move(row));
  }
  return rows;
}

bool write_record_file(const std::string& path, const std::string& templatePath,
                       const GameRecord& r, std::string* error) {
  const auto failed = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // Checked before the writer starts, so nothing is created for an empty record.
  if (r.NodeCount < 1) return failed("the record has no node");
  SafeFileWriter w(native_path(path), templatePath);
  // Every return before commit leaves the partial rows only in the writer's temporary copy.
  if (!w.begin()) return failed(w.error());
  if (!w.store().has_table(kRecordTable))
    return failed("template without table TP: " + templatePath);
  if (!w.store().append_all(kRecordTable, record_rows(r))) return failed(w.store().last_error());
  if (!w.commit()) return failed(w.error());
  return true;
}

RecordReadResult check_record(const GameRecord& r) {
  // Uses the same bound as record_rows; a record with no node passes.
  const int count = std::min<int>(r.NodeCount, int(r.slots.size()) - 1);
  if (count < 1) return {};
  if (!key_length_ok(r.node(1).QIP))
    return fault(RecordFault::BadKey,
                 "slot 1: position key of length " + std::to_string(r.node(1).QIP.size()));
  // The root is exempt from the parent check because its FF holds the side to move. A slot 5 with
  // FF 0, 5, count+1 or a freed slot is refused; FF 1 is always accepted.
  for (int s = 2; s <= count; ++s) {
    const RecordNode& n = r.node(s);
    if (n.is_free()) continue;
    // The parent must be a node: a record saved again keeps only its nodes,
    // so a parent slot without one would be outside the record next time.
    if (n.FF < 1 || n.FF > count || n.FF == s || (n.FF > 1 && r.node(n.FF).is_free()))
      return fault(RecordFault::BadParent,
                   "slot " + std::to_string(s) + ": parent " + std::to_string(n.FF));
    if (!key_length_ok(n.QIP))
      return fault(RecordFault::BadKey, "slot " + std::to_string(s) + ": position key of length " +
                                            std::to_string(n.QIP.size()));
  }

  // A child list that leads back to the node itself or one of its ancestors:
  // a depth-first walk over every node, each node entered once.
  enum : char { kNew, kOnPath, kDone };
  // kids keeps only the child entries that name in-use slots within 1..count; other entries are
  // dropped.
  std::vector<char> state(std::size_t(count) + 1, kNew);
  std::vector<std::vector<int>> kids(std::size_t(count) + 1);
  const auto node_at = [&](int s) { return s == 1 || !r.node(s).is_free(); };
  for (int s = 1; s <= count; ++s) {
    if (!node_at(s)) continue;
    for (int c : parse_child_list(r.node(s).ZZ))
      if (c >= 1 && c <= count && node_at(c)) kids[std::size_t(s)].push_back(c);
  }
  // The walk uses an explicit stack instead of recursion, so long lines stay off the call stack.
  // next is the index of the frame's next child to visit.
  struct Frame {
    int node;
    std::size_t next;
  };
  std::vector<Frame> stack;
  // Each unvisited node is tried as a start, so loops in parts that slot 1 does not reach are
  // found too.
  for (int start = 1; start <= count; ++start) {
    if (state[std::size_t(start)] != kNew || !node_at(start)) continue;
    stack.push_back({start, 0});
    state[std::size_t(start)] = kOnPath;
    while (!stack.empty()) {
      Frame& f = stack.back();
      const std::vector<int>& list = kids[std::size_t(f.node)];
      if (f.next == list.size()) {
        state[std::size_t(f.node)] = kDone;
        stack.pop_back();
        continue;
      }
      const int c = list[f.next++];
      // A child still on the path is an ancestor of f.node or the node itself. For example, with
      // 1→3→7 and 7 listing 3, the result is ChildLoop. A kDone child is shared with another
      // branch and is not entered again.
      if (state[std::size_t(c)] == kOnPath)
        return fault(RecordFault::ChildLoop, "slot " + std::to_string(f.node) +
                                                 ": child list leads back to slot " +
                                                 std::to_string(c));
      if (state[std::size_t(c)] == kNew) {
        state[std::size_t(c)] = kOnPath;
        stack.push_back({c, 0});
      }
    }
  }
  return {};
}

RecordReadResult read_record_rows(TableStore& store, GameRecord& out, const RecordReadOptions& o) {
  GameRecord r;
  // Each fault clears `out`. On success `out` is assigned only at the end, from the scratch record
  // r.
  const auto refuse = [&](RecordReadResult res) {
    clear_record(out);
    return res;
  };
  const std::string& table = o.table;
  const auto fields = store.fields(table);
  if (!fields) return refuse(fault(RecordFault::NotRecord, "no table " + table));
  const auto has = [&](const std::string& want) {
    // Field names are matched without regard to case.
    return std::any_of(fields->begin(), fields->end(), [&](const std::string& f) {
      return QString::fromStdString(f).compare(QString::fromStdString(want), Qt::CaseInsensitive) ==
             0;
    });
  };
  // MOV2 is required only in table TP. In other tables it may be missing, and then every node's
  // MOV2 stays empty.
  const bool hasMov2 = has("MOV2");
  for (const std::string& want : record_fields()) {
    if (want == "MOV2" && table != kRecordTable) continue;
    if (!has(want))
      return refuse(fault(RecordFault::NotRecord, "table " + table + " has no field " + want));
  }

  int header = 0;
  bool rootSeen = false;
  long rowNo = 0;
  Cursor c = store.read(table);
  while (c.next()) {
    ++rowNo;
    if (o.pump && rowNo % kPumpEveryRows == 0) o.pump();
    const std::optional<int64_t> ii = c.int64("II");
    // II is checked before anything else in the row. A missing or non-integer value, or one
    // outside -1..kMaxSlot, stops the read at that row.
    if (!ii || *ii < -1 || *ii > kMaxSlot)
      return refuse(
          fault(RecordFault::BadSlot, "row " + std::to_string(rowNo) + ": slot number " +
                                          (ii ? std::to_string(*ii) : "'" + c.text("II") + "'")));
    if (*ii == -1) {
      // Only the latest header value is kept, and it reaches the root only if it comes before slot
      // 1's row.
      header = header_value(c.text("MOV"));
      continue;
    }
    if (*ii == 0) continue;  // not a node
    const int slot = int(*ii);
    const std::optional<int16_t> ff = c.int16("FF");
    if (!ff)
      return refuse(fault(RecordFault::BadNumber,
                          "row " + std::to_string(rowNo) + ": parent '" + c.text("FF") + "'"));
    // Rows may come in any order. A higher slot grows the array and NodeCount, while a lower one
    // fills an existing entry. A slot seen twice keeps its last row, because n is reset first.
    if (slot > r.NodeCount) {
      make_room(r, slot);
      r.NodeCount = i16(slot);
    }
    RecordNode& n = r.node(slot);
    n = RecordNode{};
    n.ZZ = c.text("ZZ");
    n.MOV = c.text("MOV");
    if (hasMov2) n.MOV2 = c.text("MOV2");
    n.SM = limit_comment_nesting(c.text("SM"));
    n.QIP = c.text("QIP");
    n.BJ = c.text("BJ");
    n.FF = *ff;
    n.MC = c.text("MC");
    if (slot == 1) {
      rootSeen = true;
      // Only a header value of 1 or 2 overrides the root's FF. Header 2 makes FF 2; header 0 or 5
      // leaves the row's own FF.
      if (header == 1 || header == 2) n.FF = i16(header);
    }
    if (n.MC.find("（") == std::string::npos) n.MC.clear();
    // The label is built from r as it stands, so the parent's data is used only if its row came
    // earlier.
    if (slot > 1) n.Label = GET_mc_gopu(r, slot, 0, o.shortLabels);
  }
  if (!c.ok()) return refuse(fault(RecordFault::Unreadable, c.error()));
  // Only header rows, rows with II 0, or no rows at all count as a successful read of an empty
  // record.
  if (r.NodeCount < 1) {
    clear_record(out);
    return {};
  }
  if (!rootSeen) return refuse(fault(RecordFault::NoRoot, "no row for slot 1"));
  if (RecordReadResult res = check_record(r); !res.ok()) return refuse(std::move(res));

  // check_record accepts any root FF, so a value other than 1 or 2 is turned into 1 here.
  if (r.node(1).FF != 1 && r.node(1).FF != 2) r.node(1).FF = 1;
  rebuild_levels(r);
  r.CurrentNode = 1;
  r.Modified = false;
  out = std::move(r);
  return {};
}

RecordReadResult read_record_file(const std::string& path, GameRecord& out,
                                  const RecordReadOptions& o) {
  TableStore store;
  // When the store cannot be opened, `out` is cleared just as for a fault found while reading
  // rows.
  if (!store.open(native_path(path))) {
    clear_record(out);
    return fault(RecordFault::Unreadable, store.last_error());
  }
  return read_record_rows(store, out, o);
}

}  // namespace pawnkin
