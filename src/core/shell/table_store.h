// The table store: every data file of the program (records, course trees,
// opening libraries, game databases, settings) is an SQLite database of named
// tables whose rows hold named fields. This is a thin wrapper over SQLite's C
// API that keeps to what those files need:
//
//   - open a file (read-only unless asked otherwise), check it is one of ours;
//   - open a table, append rows with fields addressed by name, read the rows
//     back in the order they were appended, count them, empty the table;
//   - create a table at run time, list the tables;
//   - write a whole file safely (SafeFileWriter): a copy of a template in a
//     temporary file beside the target, renamed over it only when complete.
//
// SQL is built only from constant texts and bound values. Table and field
// names are accepted only when they are plain identifiers (ASCII letters,
// digits, underscore) and are always quoted, so "12QP" is a valid table name.
// Nothing here talks to the user or throws: failures return false / empty
// and leave a readable reason in last_error().
//
// Field kinds: SQLite is dynamically typed. "II" is an integer column; other
// fields are text unless a file says otherwise. A caller may bind a text or
// an integer to any field and read any field as text or as an integer.
// Unset fields are stored as NULL and read back as "" (text) or 0 (integer).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "shell/safe_file.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pawnkin {

// The SQLite application id that marks a file as one of ours ("PwKn").
inline constexpr int32_t kTableStoreAppId = 0x50774B6E;

// True for a name made only of ASCII letters, digits and "_" (1..64 chars).
bool is_plain_identifier(std::string_view name);

enum class FieldKind { Integer, Text };

struct FieldDef {
  std::string name;
  FieldKind kind = FieldKind::Text;
};

// The usual field list: "II" an integer, every other name text.
std::vector<FieldDef> fields_ii_int(std::initializer_list<const char*> names);

// One row to append: fields set by name; fields not set stay empty (NULL).
class Row {
 public:
  using Value = std::variant<std::monostate, int64_t, std::string>;

  Row& set(std::string_view field, std::string_view text);
  Row& set(std::string_view field, const char* text) { return set(field, std::string_view(text)); }
  Row& set(std::string_view field, const std::string& text) {
    return set(field, std::string_view(text));
  }
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> &&
           !std::is_same_v<T, char>) Row& set(std::string_view field, T value) {
    return set_int(field, static_cast<int64_t>(value));
  }
  void clear() {
    cells_.clear();
    next_ = 0;
  }

  const std::vector<std::pair<std::string, Value>>& cells() const { return cells_; }

 private:
  Row& set_int(std::string_view field, int64_t value);
  Value* find(std::string_view field);
  std::vector<std::pair<std::string, Value>> cells_;
  std::size_t next_ = 0;  // where the next field is looked for first
};

// One value of a row that append_rows writes: NULL, an integer or a text
// (which must stay valid until append_rows returns).
struct Cell {
  enum class Kind : std::uint8_t { Null, Integer, Text };
  Kind kind = Kind::Null;
  int64_t integer = 0;
  std::string_view text;
  Cell() = default;
  Cell(int64_t v) : kind(Kind::Integer), integer(v) {}
  Cell(std::string_view t) : kind(Kind::Text), text(t) {}
};

// A forward cursor over all rows of one table, in append (rowid) order.
// Must not outlive the TableStore that made it.
//   for (auto c = store.read("TP"); c.next();) { c.text("MC"); c.int32("II"); }
//   if (!c.ok()) ... c.error()
class Cursor {
 public:
  Cursor() = default;
  Cursor(Cursor&& o) noexcept;
  Cursor& operator=(Cursor&& o) noexcept;
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;
  ~Cursor();

  // Moves to the next row (the first on the first call). False at the end or
  // on an error (then ok() is false).
  bool next();
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Column index of a field (names compare case-insensitively), or -1.
  int column(std::string_view field) const;
  bool has_field(std::string_view field) const { return column(field) >= 0; }
  bool is_null(std::string_view field) const;

  // The field's value as text ("" when empty). An unknown field gives ""
  // and marks the cursor failed.
  std::string text(std::string_view field);
  // The field's value as an integer: 0 when empty; nullopt when it is not an
  // integer or does not fit (the caller decides what a bad value means). An
  // unknown field gives nullopt and marks the cursor failed.
  std::optional<int64_t> int64(std::string_view field);
  std::optional<int32_t> int32(std::string_view field);
  std::optional<int16_t> int16(std::string_view field);

 private:
  friend class TableStore;
  Cursor(sqlite3_stmt* st, std::string error);
  int need(std::string_view field);

  sqlite3_stmt* st_ = nullptr;
  bool done_ = false;
  std::string error_;
  std::vector<std::string> names_;
};

class TableStore {
 public:
  enum class Mode { Read, ReadWrite };

  TableStore() = default;
  TableStore(const TableStore&) = delete;
  TableStore& operator=(const TableStore&) = delete;
  ~TableStore();

  // Opens an existing data file. Fails when the file is missing, not a
  // regular file, empty, not SQLite, not one of ours, or damaged: shorter
  // than the pages its header counts, or failing SQLite's check of every
  // page (quick_check). Read-only unless mode says otherwise.
  bool open(const std::string& path, Mode mode = Mode::Read);
  // Makes a new, empty data file of ours at path (refused if the path exists)
  // and keeps it open for writing: for the data generator and tests.
  bool create_empty(const std::string& path);
  void close();
  bool is_open() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  const std::string& last_error() const { return error_; }

  // Table names, in creation order.
  std::optional<std::vector<std::string>> tables();
  // True when a table of exactly this name exists.
  bool has_table(std::string_view table);
  // Field names of a table, in order; nullopt when it is missing.
  std::optional<std::vector<std::string>> fields(std::string_view table);
  // Creates a table ("II" and other integer fields as 32-bit integers, text
  // fields allowing the empty string). Fails if it exists already.
  bool create_table(std::string_view table, const std::vector<FieldDef>& fields);

  bool append(std::string_view table, const Row& row);
  // All rows in one transaction (or inside the caller's open transaction).
  bool append_all(std::string_view table, const std::vector<Row>& rows);
  // `count` rows of the same fields, written as append_all writes them, in
  // one transaction (or the caller's): fill(row, cells) gives row `row`'s
  // value of each field, in the order of `fields` (NULL where it sets none).
  // For writers of many rows, which need no Row for each.
  bool append_rows(std::string_view table, const std::vector<std::string_view>& fields,
                   std::size_t count, const std::function<void(std::size_t, Cell*)>& fill);
  Cursor read(std::string_view table);
  std::optional<int64_t> count(std::string_view table);
  // Deletes every row of the table (before it is written again).
  bool delete_all(std::string_view table);

  // Transactions: a write of many rows goes inside one.
  bool begin();
  bool commit();
  bool rollback();
  bool in_transaction() const;

 private:
  friend class SafeFileWriter;
  bool fail(std::string msg);
  bool fail_db(const std::string& what);
  bool exec(const char* sql);
  bool check_table(std::string_view table);
  // An insert statement kept prepared for runs of appends: `rows` rows of
  // the fields `fields` into `table`.
  struct InsertStmt {
    sqlite3_stmt* st = nullptr;
    std::string table;
    std::vector<std::string> fields;
    std::size_t rows = 0;
  };
  sqlite3_stmt* insert_stmt(std::string_view table, const std::vector<std::string_view>& fields,
                            std::size_t rows);
  bool bind_cell(sqlite3_stmt* st, int index, const Cell& cell, std::string_view table);
  bool bind_row(sqlite3_stmt* st, int first, const Row& row, std::string_view table);
  bool step_insert(sqlite3_stmt* st, std::string_view table);
  void drop_cache();
  bool configure(bool forWriting);

  sqlite3* db_ = nullptr;
  std::string path_;
  std::string error_;
  // The last single-row insert, and the last one of many rows (append_all).
  InsertStmt ins_, batch_;
};

// A transaction for a scope: rolled back unless commit() was called. Inside
// a transaction that is open already (a SafeFileWriter's), it joins that one
// and leaves committing to its owner.
class Transaction {
 public:
  explicit Transaction(TableStore& s)
      : s_(s), owner_(!s.in_transaction()), ok_(!owner_ || s.begin()) {}
  ~Transaction() {
    if (owner_ && ok_ && !done_) s_.rollback();
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool ok() const { return ok_; }
  bool commit() {
    done_ = true;
    return ok_ && (!owner_ || s_.commit());
  }

 private:
  TableStore& s_;
  bool owner_;
  bool ok_;
  bool done_ = false;
};

// Writes a whole data file safely. The base file (a template, or the target
// itself for an update) is copied to a temporary file in the target's folder;
// the caller fills it through store() inside one transaction; commit() closes
// it, flushes it to disk and renames it over the target. On any failure, or
// when the writer is dropped without commit(), the temporary file is removed
// and the target is left as it was.
//   SafeFileWriter w(target, templatePath);
//   if (!w.begin()) return error(w.error());
//   w.store().append("TP", row) ...;
//   if (!w.commit()) return error(w.error());
class SafeFileWriter {
 public:
  SafeFileWriter(std::string target, std::string base);
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;
  ~SafeFileWriter();

  bool begin();
  TableStore& store() { return store_; }
  bool commit();
  void abandon();
  const std::string& error() const { return error_; }
  const std::string& temp_path() const { return temp_.path(); }

 private:
  bool fail(std::string msg);

  std::string target_, base_;
  TempBeside temp_;
  TableStore store_;
  std::string error_;
  bool begun_ = false;
};

}  // namespace pawnkin
