/*
 * Wraps SQLite for the program's data files. TableStore opens a file only after its own header
 * check and SQLite's checks pass. It builds SQL only from quoted plain identifiers and bound
 * values, so it can list, create, append to, read, count and empty tables. Appends go through two
 * cached prepared insert statements, one for single rows and one for many-row batches, which are
 * reused while the table, field order and row count stay the same. Reads return a Cursor that owns
 * its statement, turns each field into text or a range-checked integer, and stops at the first
 * error it records. SafeFileWriter copies a base file into a temporary file, opens it with its own
 * TableStore inside one transaction for the caller to fill, and on commit closes the store before
 * temp_.commit() finishes the file; any failure discards the copy.
 */
#include "shell/table_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace pawnkin {

namespace {

// The longest text or blob a data file may hand us: far above any real
// comment, low enough that a crafted file cannot make us allocate gigabytes.
constexpr int kMaxValueBytes = 64 << 20;

// Only A–Z are folded, by adding 32, and every other byte must match exactly: "Mc" equals "MC",
// but the UTF-8 bytes of "É" and "é" differ.
bool ascii_iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// Only ever called with names that passed is_plain_identifier().
std::string quote_ident(std::string_view name) {
  // Adds no escaping inside the quotes; quoting lets a name that starts with a digit, such as
  // "12QP", be used as a table or field name.
  std::string s;
  s.reserve(name.size() + 2);
  s += '"';
  s += name;
  s += '"';
  return s;
}

// RAII for one prepared statement.
struct Stmt {
  sqlite3_stmt* st = nullptr;
  Stmt() = default;
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  // sqlite3_finalize does nothing for a null statement, so a Stmt that was never prepared, or
  // whose statement was handed off, can be destroyed at no cost.
  ~Stmt() { sqlite3_finalize(st); }
};

std::string errno_text(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

uint32_t be32(const unsigned char* p) {
  // SQLite's header stores integers big-endian: the bytes 00 00 10 00 give 4096.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Ours passed every check; Foreign is reported as "not a data file of this program", and Cut as a
// damaged file that was cut short.
enum class Header { Ours, Foreign, Cut };

// Looks at the 100-byte database header before SQLite does: the SQLite
// magic, the rollback-journal file format (ours never use a write-ahead log,
// which would make even a reader create files beside the data file) and our
// application id. Anything else is refused without being opened. A file
// shorter than the pages its header counts, or not a whole number of pages,
// lost its end: SQLite would read what is left as a valid, shorter database.
Header read_header(const std::string& path, uint64_t fileSize) {
  unsigned char h[100];
  // O_NONBLOCK keeps the open from waiting when the path is a FIFO. A file that cannot be opened
  // is treated as foreign.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Header::Foreign;
  size_t got = 0;
  while (got < sizeof h) {
    const ssize_t n = ::read(fd, h + got, sizeof h - got);
    // An interrupted read is retried; end of file or an error stops the loop, and a header shorter
    // than 100 bytes is then refused below.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got < sizeof h || std::memcmp(h, "SQLite format 3", 16) != 0) return Header::Foreign;
  // Bytes 18 and 19 are the write and read format versions. 1 means a rollback journal and 2 a
  // write-ahead log, so a WAL file is refused.
  if (h[18] != 1 || h[19] != 1) return Header::Foreign;
  // The application id sits at offset 68. The signed constant is cast to unsigned so the
  // comparison is of bit patterns.
  if (be32(h + 68) != static_cast<uint32_t>(kTableStoreAppId)) return Header::Foreign;

  const uint32_t raw = (uint32_t{h[16]} << 8) | h[17];
  // The two bytes at offset 16 give the page size, where 1 stands for 65536, which does not fit in
  // two bytes. Bytes 0x10 0x00 give 4096.
  const uint64_t pageSize = raw == 1 ? 65536 : raw;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return Header::Cut;
  if (fileSize % pageSize != 0) return Header::Cut;
  // The page count is trustworthy only when written by the same change as
  // the change counter (the "version valid for" number matches it).
  const uint32_t pages = be32(h + 28);
  // pageSize is 64-bit, so the product cannot overflow: 1000 pages of 4096 bytes need at least
  // 4,096,000 bytes. A zero count, or one whose counters at 24 and 92 differ, is not used.
  if (pages != 0 && be32(h + 24) == be32(h + 92) && fileSize < pages * pageSize) return Header::Cut;
  return Header::Ours;
}

}  // namespace

// At most 64 bytes, ASCII only, so nothing that needs escaping can reach quote_ident().
bool is_plain_identifier(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::vector<FieldDef> fields_ii_int(std::initializer_list<const char*> names) {
  std::vector<FieldDef> out;
  for (const char* n : names)
    out.push_back({n, std::string_view(n) == "II" ? FieldKind::Integer : FieldKind::Text});
  return out;
}

// ---- Row ----

// A row refilled in the order it was first filled finds each field at the
// first look. At most one cell has a name (set never adds a second).
Row::Value* Row::find(std::string_view field) {
  // The search starts at next_ and wraps around. With cells A,B,C, finding A sets next_ to 1, so
  // the next look-up for B succeeds at once. An empty row returns nullptr without looping.
  const std::size_t n = cells_.size();
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (next_ + k) % n;
    // The exact comparison is tried first as the cheap case; the case-blind one means that "mc"
    // finds the cell named "MC".
    if (cells_[i].first == field || ascii_iequal(cells_[i].first, field)) {
      next_ = i + 1;
      return &cells_[i].second;
    }
  }
  return nullptr;
}

Row& Row::set(std::string_view field, std::string_view text) {
  if (Value* value = find(field)) {
    // A text cell reuses its buffer. An empty or integer cell is replaced with a new string.
    if (auto* s = std::get_if<std::string>(value))
      s->assign(text);  // keeps its room for the next row
    else
      *value = std::string(text);
    return *this;
  }
  cells_.emplace_back(std::string(field), std::string(text));
  // next_ equal to the size wraps to 0 at the next search, so refilling a row in the same order
  // starts at its first cell.
  next_ = cells_.size();
  return *this;
}

Row& Row::set_int(std::string_view field, int64_t v) {
  if (Value* value = find(field)) {
    *value = v;
    return *this;
  }
  cells_.emplace_back(std::string(field), v);
  next_ = cells_.size();
  return *this;
}

// ---- Cursor ----

Cursor::Cursor(sqlite3_stmt* st, std::string error) : st_(st), error_(std::move(error)) {
  // Without a statement the cursor is born finished and failed: next() returns false at once and
  // ok() is false.
  if (!st_) {
    done_ = true;
    if (error_.empty()) error_ = "no statement";
    return;
  }
  // Names are copied once into strings, because the pointers SQLite returns live only as long as
  // the statement.
  const int n = sqlite3_column_count(st_);
  names_.reserve(n);
  for (int i = 0; i < n; ++i) {
    const char* name = sqlite3_column_name(st_, i);
    names_.emplace_back(name ? name : "");
  }
}

// The source's statement is nulled, so its destructor finalizes nothing.
Cursor::Cursor(Cursor&& o) noexcept
    : st_(std::exchange(o.st_, nullptr)),
      done_(o.done_),
      error_(std::move(o.error_)),
      names_(std::move(o.names_)) {}

Cursor& Cursor::operator=(Cursor&& o) noexcept {
  if (this != &o) {
    // This cursor's own statement is finalized before it takes over the other one.
    sqlite3_finalize(st_);
    st_ = std::exchange(o.st_, nullptr);
    done_ = o.done_;
    error_ = std::move(o.error_);
    names_ = std::move(o.names_);
  }
  return *this;
}

Cursor::~Cursor() {
  sqlite3_finalize(st_);
}

bool Cursor::next() {
  // Any recorded error, including an unknown field from need(), stops iteration even if rows
  // remain.
  if (!st_ || done_ || !error_.empty()) return false;
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  done_ = true;
  // A code other than SQLITE_DONE, such as busy or corrupt, turns the connection's message into
  // the cursor's error.
  if (rc != SQLITE_DONE) error_ = sqlite3_errmsg(sqlite3_db_handle(st_));
  return false;
}

int Cursor::column(std::string_view field) const {
  // A linear, case-blind search that returns the first matching column.
  for (size_t i = 0; i < names_.size(); ++i)
    if (ascii_iequal(names_[i], field)) return static_cast<int>(i);
  return -1;
}

int Cursor::need(std::string_view field) {
  const int c = column(field);
  if (c < 0 && error_.empty()) error_ = "no field " + std::string(field);
  // Only the first error is kept. The index is -1 when there is no current row, so callers never
  // read a column after the end.
  return st_ && !done_ ? c : -1;
}

bool Cursor::is_null(std::string_view field) const {
  const int c = column(field);
  // Records no error. An unknown field, a missing row or SQL NULL all count as null.
  return c < 0 || !st_ || done_ || sqlite3_column_type(st_, c) == SQLITE_NULL;
}

std::string Cursor::text(std::string_view field) {
  const int c = need(field);
  // NULL gives "" without asking SQLite for text. sqlite3_column_bytes is called after
  // sqlite3_column_text, so it counts the text form.
  if (c < 0 || sqlite3_column_type(st_, c) == SQLITE_NULL) return {};
  const unsigned char* p = sqlite3_column_text(st_, c);
  const int n = sqlite3_column_bytes(st_, c);
  if (!p || n <= 0) return {};
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n));
}

std::optional<int64_t> Cursor::int64(std::string_view field) {
  const int c = need(field);
  if (c < 0) return std::nullopt;
  switch (sqlite3_column_type(st_, c)) {
    case SQLITE_NULL:
      // NULL reads as 0, matching how unset fields are stored.
      return 0;
    case SQLITE_INTEGER:
      return sqlite3_column_int64(st_, c);
    case SQLITE_FLOAT: {
      const double d = sqlite3_column_double(st_, c);
      // Only whole, finite doubles within ±9.2e18, just inside int64's range, are converted, so
      // the cast is defined: 3.0 gives 3 and 3.5 gives nullopt.
      if (!std::isfinite(d) || d != std::floor(d) || d < -9.2e18 || d > 9.2e18) return std::nullopt;
      return static_cast<int64_t>(d);
    }
    case SQLITE_TEXT: {
      const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, c));
      const int n = sqlite3_column_bytes(st_, c);
      // Empty text reads as 0, like NULL.
      if (!p || n == 0) return 0;
      const char* b = p;
      const char* e = p + n;
      // from_chars accepts a leading '-' but not '+'. Skipping one '+' lets "+7" read as 7, while
      // "+" alone leaves b == e and gives nullopt.
      if (*b == '+') ++b;
      int64_t v = 0;
      auto [end, ec] = std::from_chars(b, e, v);
      // Trailing bytes such as "12 " or "1e3" leave end != e, and a value beyond int64 sets ec;
      // both give nullopt.
      if (ec != std::errc() || end != e || b == e) return std::nullopt;
      return v;
    }
    default:
      // BLOB values are not integers.
      return std::nullopt;
  }
}

std::optional<int32_t> Cursor::int32(std::string_view field) {
  const auto v = int64(field);
  // A nullopt from int64 passes through, and so does a value outside the range: 40000 fits int32
  // but not int16.
  if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<int16_t> Cursor::int16(std::string_view field) {
  const auto v = int64(field);
  if (!v || *v < std::numeric_limits<int16_t>::min() || *v > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(*v);
}

// ---- TableStore ----

TableStore::~TableStore() {
  close();
}

// Returns false so callers can write `return fail(...)`. With the comma operator, as in
// `fail(...), std::nullopt`, it records the reason and yields nullopt.
bool TableStore::fail(std::string msg) {
  error_ = std::move(msg);
  return false;
}

bool TableStore::fail_db(const std::string& what) {
  // Adds SQLite's message for the last call on this connection. It must run before close() nulls
  // db_.
  return fail(what + ": " + (db_ ? sqlite3_errmsg(db_) : "no database open"));
}

bool TableStore::exec(const char* sql) {
  if (!db_) return fail("no database open");
  // The failing SQL text itself becomes the prefix of the error.
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return fail_db(sql);
  return true;
}

bool TableStore::configure(bool forWriting) {
  // Our files hold plain tables only: a file that brings triggers or views
  // along gets none of them run, and nothing in it may reach outside.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  // Any text or blob longer than kMaxValueBytes is rejected when read or bound, rather than
  // allocated.
  sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
  // With a limit of 0, the connection cannot ATTACH other database files.
  sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
  // When another connection holds a lock, statements retry for up to two seconds before failing as
  // busy.
  sqlite3_busy_timeout(db_, 2000);
  (void)forWriting;
  // Makes SQLite check cell sizes as it reads each page, so more kinds of page damage are reported
  // as corruption instead of being read.
  return exec("PRAGMA cell_size_check=ON");
}

void TableStore::drop_cache() {
  // Both cache slots are finalized and emptied, so the next insert_stmt() prepares afresh; close()
  // calls this before closing the connection.
  for (InsertStmt* c : {&ins_, &batch_}) {
    sqlite3_finalize(c->st);
    *c = InsertStmt{};
  }
}

void TableStore::close() {
  drop_cache();
  if (db_) {
    // An open transaction is rolled back, so rows that were never committed are dropped instead of
    // written.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }
  db_ = nullptr;
  path_.clear();
}

bool TableStore::open(const std::string& path, Mode mode) {
  close();
  error_.clear();
  // Each check has its own message; the first that fails decides which one last_error() shows.
  if (path.empty()) return fail("no file name");
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return fail("file not found: " + path);
  if (!S_ISREG(st.st_mode)) return fail("not a file: " + path);
  if (st.st_size == 0) return fail("file is empty: " + path);

  // The header is read before SQLite ever opens the file, so a foreign or cut file is refused
  // without being parsed.
  switch (read_header(path, static_cast<uint64_t>(st.st_size))) {
    case Header::Foreign:
      return fail("not a data file of this program: " + path);
    case Header::Cut:
      return fail("damaged data file (cut short): " + path);
    case Header::Ours:
      break;
  }

  // A TableStore is used by one thread at a time (its own members are not
  // shared either), so the connection needs no mutex of its own.
  const int flags =
      (mode == Mode::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
  // sqlite3_open_v2 can set db_ even when it fails, so fail_db reads its message and close() then
  // releases the handle.
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    fail_db("cannot open " + path);
    close();
    return false;
  }
  path_ = path;
  if (!configure(mode == Mode::ReadWrite)) {
    close();
    return false;
  }
  // Reading the header and the schema tells a database from any other file
  // and finds a damaged schema before any caller reads rows.
  Stmt s;
  int64_t appId = 0;
  if (sqlite3_prepare_v2(db_, "PRAGMA application_id", -1, &s.st, nullptr) != SQLITE_OK ||
      sqlite3_step(s.st) != SQLITE_ROW) {
    fail_db("not a data file: " + path);
    // The exchange nulls s.st, so Stmt's destructor does not finalize the statement a second time.
    sqlite3_finalize(std::exchange(s.st, nullptr));
    close();
    return false;
  }
  appId = sqlite3_column_int64(s.st, 0);
  sqlite3_finalize(std::exchange(s.st, nullptr));
  // The id is checked again through SQLite, on the file it actually opened.
  if (appId != kTableStoreAppId) {
    close();
    return fail("not a data file of this program: " + path);
  }
  // Counting sqlite_master makes SQLite read and parse the schema, so a damaged schema fails here.
  if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &s.st, nullptr) !=
          SQLITE_OK ||
      sqlite3_step(s.st) != SQLITE_ROW) {
    fail_db("damaged data file: " + path);
    sqlite3_finalize(std::exchange(s.st, nullptr));
    close();
    return false;
  }
  sqlite3_finalize(std::exchange(s.st, nullptr));
  // A page copied over another or a broken tree reads as a valid database
  // that simply holds fewer rows; only a check of every page finds it.
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &s.st, nullptr) != SQLITE_OK ||
      sqlite3_step(s.st) != SQLITE_ROW) {
    fail_db("damaged data file: " + path);
    sqlite3_finalize(std::exchange(s.st, nullptr));
    close();
    return false;
  }
  // quick_check(1) returns one row: "ok", or the first problem found, which goes into the message.
  const unsigned char* verdict = sqlite3_column_text(s.st, 0);
  if (!verdict || std::strcmp(reinterpret_cast<const char*>(verdict), "ok") != 0) {
    const std::string why = verdict ? reinterpret_cast<const char*>(verdict) : "no answer";
    sqlite3_finalize(std::exchange(s.st, nullptr));
    close();
    return fail("damaged data file: " + path + ": " + why);
  }
  return true;
}

bool TableStore::create_empty(const std::string& path) {
  close();
  error_.clear();
  if (path.empty()) return fail("no file name");
  struct stat st {};
  // lstat makes even a dangling symbolic link count as existing, and the link is not followed.
  if (::lstat(path.c_str(), &st) == 0) return fail("file exists already: " + path);
  if (sqlite3_open_v2(path.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    fail_db("cannot create " + path);
    close();
    return false;
  }
  path_ = path;
  // The stamped id is what lets a later open() accept this file.
  const std::string stamp = "PRAGMA application_id=" + std::to_string(kTableStoreAppId);
  if (!configure(true) || !exec(stamp.c_str())) {
    const std::string e = error_;
    close();
    ::unlink(path.c_str());
    return fail(e);
  }
  return true;
}

std::optional<std::vector<std::string>> TableStore::tables() {
  if (!db_) return fail("no database open"), std::nullopt;
  Stmt s;
  if (sqlite3_prepare_v2(db_,
                         "SELECT name FROM sqlite_master WHERE type='table' "
                         "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid",
                         -1, &s.st, nullptr) != SQLITE_OK)
    return fail_db("list tables"), std::nullopt;
  std::vector<std::string> out;
  int rc;
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(s.st, 0);
    out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
  }
  if (rc != SQLITE_DONE) return fail_db("list tables"), std::nullopt;
  return out;
}

bool TableStore::has_table(std::string_view table) {
  // A name that is not plain gives false without touching the database or the error.
  if (!db_ || !is_plain_identifier(table)) return false;
  Stmt s;
  // The name is bound and compared with =, which is case-sensitive here: "tp" does not find "TP".
  if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1", -1,
                         &s.st, nullptr) != SQLITE_OK)
    return fail_db("look up table");
  sqlite3_bind_text(s.st, 1, table.data(), static_cast<int>(table.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(s.st);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) fail_db("look up table");
  return false;
}

bool TableStore::check_table(std::string_view table) {
  if (!db_) return fail("no database open");
  if (!is_plain_identifier(table)) return fail("bad table name");
  if (!has_table(table)) return fail("no table " + std::string(table));
  return true;
}

std::optional<std::vector<std::string>> TableStore::fields(std::string_view table) {
  if (!check_table(table)) return std::nullopt;
  Stmt s;
  if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", -1, &s.st,
                         nullptr) != SQLITE_OK)
    return fail_db("list fields"), std::nullopt;
  sqlite3_bind_text(s.st, 1, table.data(), static_cast<int>(table.size()), SQLITE_STATIC);
  std::vector<std::string> out;
  int rc;
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(s.st, 0);
    out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
  }
  if (rc != SQLITE_DONE) return fail_db("list fields"), std::nullopt;
  return out;
}

bool TableStore::create_table(std::string_view table, const std::vector<FieldDef>& defs) {
  if (!db_) return fail("no database open");
  if (!is_plain_identifier(table)) return fail("bad table name");
  if (defs.empty()) return fail("a table needs fields");
  std::string sql = "CREATE TABLE " + quote_ident(table) + " (";
  for (size_t i = 0; i < defs.size(); ++i) {
    // Duplicates are checked case-blind, as SQLite treats column names: {"II","Mc","MC"} fails
    // with "field named twice: MC".
    if (!is_plain_identifier(defs[i].name)) return fail("bad field name");
    for (size_t j = 0; j < i; ++j)
      if (ascii_iequal(defs[i].name, defs[j].name))
        return fail("field named twice: " + defs[i].name);
    if (i) sql += ", ";
    sql += quote_ident(defs[i].name);
    sql += defs[i].kind == FieldKind::Integer ? " INTEGER" : " TEXT";
  }
  sql += ")";
  // For table TP with II and MC this runs CREATE TABLE "TP" ("II" INTEGER, "MC" TEXT).
  return exec(sql.c_str());
}

namespace {

// Rows of the same fields go into the file this many at a time, in one
// statement: the statement's own cost (its start, end and reset) is then paid
// once for all of them. The count of values stays under SQLite's smallest
// limit of parameters.
constexpr std::size_t kRowsPerInsert = 32;
constexpr std::size_t kMaxParameters = 999;

// The views point into the row's names and stay valid only while the row is unchanged.
std::vector<std::string_view> field_names(const Row& row) {
  std::vector<std::string_view> names;
  names.reserve(row.cells().size());
  for (const auto& cell : row.cells()) names.emplace_back(cell.first);
  return names;
}

bool same_fields(const Row& a, const Row& b) {
  const auto& x = a.cells();
  const auto& y = b.cells();
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (x[i].first != y[i].first) return false;
  return true;
}

}  // namespace

sqlite3_stmt* TableStore::insert_stmt(std::string_view table,
                                      const std::vector<std::string_view>& fields,
                                      std::size_t rows) {
  // One slot holds single-row statements and the other many-row ones, so alternating append() and
  // batches do not evict each other.
  InsertStmt& c = rows == 1 ? ins_ : batch_;
  // A cached statement is reused only for the same row count, the exact table name and the same
  // fields in the same order; reset rewinds it for another step.
  if (c.st && c.rows == rows && c.table == table &&
      std::equal(c.fields.begin(), c.fields.end(), fields.begin(), fields.end())) {
    sqlite3_reset(c.st);
    return c.st;
  }
  sqlite3_finalize(c.st);
  c = InsertStmt{};
  // The table is checked only when a statement is built; a reused one skips this look-up.
  if (!check_table(table)) return nullptr;
  std::string sql = "INSERT INTO " + quote_ident(table);
  if (fields.empty()) {
    // With no fields, a single row of defaults is inserted, whatever `rows` says.
    sql += " DEFAULT VALUES";
  } else {
    sql += " (";
    for (size_t i = 0; i < fields.size(); ++i) {
      if (!is_plain_identifier(fields[i])) {
        fail("bad field name");
        return nullptr;
      }
      if (i) sql += ',';
      sql += quote_ident(fields[i]);
    }
    sql += ") VALUES ";
    // For TP with II and MC and rows = 2: INSERT INTO "TP" ("II","MC") VALUES (?,?),(?,?).
    for (size_t r = 0; r < rows; ++r) {
      sql += r ? ",(" : "(";
      for (size_t i = 0; i < fields.size(); ++i) sql += i ? ",?" : "?";
      sql += ')';
    }
  }
  // SQLITE_PREPARE_PERSISTENT tells SQLite this statement will be kept and reused many times.
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &c.st, nullptr) !=
      SQLITE_OK) {
    fail_db("append to " + std::string(table));
    sqlite3_finalize(c.st);
    c = InsertStmt{};
    return nullptr;
  }
  // Owned copies of the names are stored, because the views passed in may not outlive this call.
  c.table = std::string(table);
  c.fields.assign(fields.begin(), fields.end());
  c.rows = rows;
  return c.st;
}

bool TableStore::bind_cell(sqlite3_stmt* st, int index, const Cell& cell, std::string_view table) {
  int rc = SQLITE_OK;
  switch (cell.kind) {
    case Cell::Kind::Integer:
      rc = sqlite3_bind_int64(st, index, cell.integer);
      break;
    case Cell::Kind::Text:
      // Length is checked before binding, so the int cast below cannot overflow.
      if (cell.text.size() > static_cast<size_t>(kMaxValueBytes)) return fail("value too long");
      // The text outlives the step, so SQLite need not copy it.
      rc = sqlite3_bind_text(st, index, cell.text.data(), static_cast<int>(cell.text.size()),
                             SQLITE_STATIC);
      break;
    case Cell::Kind::Null:
      rc = sqlite3_bind_null(st, index);
      break;
  }
  if (rc != SQLITE_OK) return fail_db("append to " + std::string(table));
  return true;
}

// Binds the row's values to the parameters from `first` (1-based) on.
bool TableStore::bind_row(sqlite3_stmt* st, int first, const Row& row, std::string_view table) {
  const auto& cells = row.cells();
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto& v = cells[i].second;
    Cell cell;
    // A cell that is neither int64 nor string stays a default Cell and is bound as NULL.
    if (const auto* n = std::get_if<int64_t>(&v))
      cell = Cell(*n);
    else if (const auto* t = std::get_if<std::string>(&v))
      cell = Cell(std::string_view(*t));
    if (!bind_cell(st, first + static_cast<int>(i), cell, table)) return false;
  }
  return true;
}

// Every parameter is bound again before the next step (the statement has one
// per cell of each row), so the bindings need no clearing.
bool TableStore::step_insert(sqlite3_stmt* st, std::string_view table) {
  const int rc = sqlite3_step(st);
  // The reset runs on success and failure alike, so the cached statement is left ready and no
  // longer running.
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) return fail_db("append to " + std::string(table));
  return true;
}

bool TableStore::append(std::string_view table, const Row& row) {
  if (!db_) return fail("no database open");
  // Fields are bound in the row's own order; consecutive rows filled in the same order reuse the
  // cached statement.
  sqlite3_stmt* st = insert_stmt(table, field_names(row), 1);
  return st && bind_row(st, 1, row, table) && step_insert(st, table);
}

bool TableStore::append_all(std::string_view table, const std::vector<Row>& rows) {
  if (!db_) return fail("no database open");
  // Joins a caller's open transaction, such as a SafeFileWriter's, in which case any rollback is
  // left to that owner.
  Transaction t(*this);
  if (!t.ok()) return false;
  for (std::size_t i = 0; i < rows.size();) {
    const std::size_t fields = rows[i].cells().size();
    // Batch size is 32 rows capped by 999 parameters: 5 fields give min(32, 199) = 32, 40 fields
    // give min(32, 24) = 24, and 0 fields give 1.
    const std::size_t batch = fields == 0 ? 1 : std::min(kRowsPerInsert, kMaxParameters / fields);
    std::size_t run = 1;
    while (run < batch && i + run < rows.size() && same_fields(rows[i], rows[i + run])) ++run;
    // Only a full batch uses the many-row statement: 70 rows of 3 fields go as 32, then 32, then 6
    // single appends.
    if (batch > 1 && run == batch) {
      sqlite3_stmt* st = insert_stmt(table, field_names(rows[i]), batch);
      if (!st) return false;
      for (std::size_t r = 0; r < batch; ++r)
        if (!bind_row(st, 1 + int(r * fields), rows[i + r], table)) return false;
      if (!step_insert(st, table)) return false;
    } else {
      for (std::size_t r = 0; r < run; ++r)
        if (!append(table, rows[i + r])) return false;
    }
    i += run;
  }
  return t.commit();
}

bool TableStore::append_rows(std::string_view table, const std::vector<std::string_view>& fields,
                             std::size_t count,
                             const std::function<void(std::size_t, Cell*)>& fill) {
  if (!db_) return fail("no database open");
  Transaction t(*this);
  if (!t.ok()) return false;
  const std::size_t width = fields.size();
  const std::size_t batch = width == 0 ? 1 : std::min(kRowsPerInsert, kMaxParameters / width);
  // At least one cell is allocated, so data() points to storage even when there are no fields.
  std::vector<Cell> cells(std::max<std::size_t>(width, 1));
  // Rows [i, i + rows) with one statement of `rows` rows.
  const auto write = [&](std::size_t i, std::size_t rows) {
    sqlite3_stmt* st = insert_stmt(table, fields, rows);
    if (!st) return false;
    for (std::size_t r = 0; r < rows; ++r) {
      // Each row starts all NULL, so any field that fill leaves unset is written as NULL.
      std::fill(cells.begin(), cells.end(), Cell{});
      fill(i + r, cells.data());
      for (std::size_t k = 0; k < width; ++k)
        if (!bind_cell(st, int(1 + r * width + k), cells[k], table)) return false;
    }
    return step_insert(st, table);
  };
  std::size_t i = 0;
  // i never exceeds count, so count - i cannot wrap. With count 70 and batch 32, rows 0–63 go in
  // two statements and 64–69 one by one.
  if (batch > 1)
    for (; count - i >= batch; i += batch)
      if (!write(i, batch)) return false;
  for (; i < count; ++i)
    if (!write(i, 1)) return false;
  return t.commit();
}

Cursor TableStore::read(std::string_view table) {
  // The store's reason is handed to the cursor, so c.error() explains why it is empty.
  if (!check_table(table)) return Cursor(nullptr, error_);
  // Rowid order gives rows back in the order they were appended.
  const std::string sql = "SELECT * FROM " + quote_ident(table) + " ORDER BY rowid";
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    fail_db("read " + std::string(table));
    sqlite3_finalize(st);
    return Cursor(nullptr, error_);
  }
  // The cursor now owns the statement and finalizes it in its destructor.
  return Cursor(st, {});
}

std::optional<int64_t> TableStore::count(std::string_view table) {
  if (!check_table(table)) return std::nullopt;
  const std::string sql = "SELECT count(*) FROM " + quote_ident(table);
  Stmt s;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s.st, nullptr) != SQLITE_OK ||
      sqlite3_step(s.st) != SQLITE_ROW)
    return fail_db("count " + std::string(table)), std::nullopt;
  return sqlite3_column_int64(s.st, 0);
}

bool TableStore::delete_all(std::string_view table) {
  if (!check_table(table)) return false;
  const std::string sql = "DELETE FROM " + quote_ident(table);
  return exec(sql.c_str());
}

bool TableStore::begin() {
  if (!db_) return fail("no database open");
  // Nesting is refused; Transaction joins an open one instead of calling begin().
  if (in_transaction()) return fail("a transaction is open already");
  return exec("BEGIN");
}

bool TableStore::commit() {
  if (!db_) return fail("no database open");
  if (!in_transaction()) return fail("no transaction open");
  if (exec("COMMIT")) return true;
  const std::string e = error_;
  // If COMMIT failed but left the transaction open, it is rolled back so the store is not stuck
  // inside it; the commit error is the one reported.
  if (in_transaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return fail(e);
}

bool TableStore::rollback() {
  if (!db_) return fail("no database open");
  // With no transaction there is nothing to undo, so this returns true.
  if (!in_transaction()) return true;
  return exec("ROLLBACK");
}

bool TableStore::in_transaction() const {
  // SQLite leaves autocommit mode exactly while a BEGIN is open.
  return db_ && !sqlite3_get_autocommit(db_);
}

// ---- SafeFileWriter ----

namespace {

bool copy_bytes(int in, int out) {
  // Copies in 64 KiB chunks until end of file.
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buf, sizeof buf);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0) {
        // An interrupted write is retried with `done` unchanged; short writes loop until the whole
        // chunk is out.
        if (errno == EINTR) continue;
        return false;
      }
      done += w;
    }
  }
}

}  // namespace

// temp_ is declared after target_, so target_ already holds the moved-in path when temp_ is built
// from it.
SafeFileWriter::SafeFileWriter(std::string target, std::string base)
    : target_(std::move(target)), base_(std::move(base)), temp_(target_) {}

SafeFileWriter::~SafeFileWriter() {
  abandon();
}

bool SafeFileWriter::fail(std::string msg) {
  // abandon() runs before the message is stored, so the store is closed and the temporary file
  // given up whatever failed.
  abandon();
  error_ = std::move(msg);
  return false;
}

void SafeFileWriter::abandon() {
  // The connection to the temporary file is closed before the file itself is given up.
  store_.close();
  temp_.abandon();
  begun_ = false;
}

bool SafeFileWriter::begin() {
  // Through fail(), a second begin() also abandons the work already begun.
  if (begun_) return fail("writer already begun");
  error_.clear();
  if (!temp_.create()) return fail(temp_.error());
  target_ = temp_.target();

  const int in = ::open(base_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return fail(errno_text(base_.c_str()));
  const bool copied = copy_bytes(in, temp_.fd());
  // The errno text is built before close(in), which could change errno.
  const std::string copyErr = copied ? "" : errno_text(temp_.path().c_str());
  ::close(in);
  if (!copied) return fail(copyErr);

  // Opening the copy runs every check open() makes, so a foreign or damaged base file is refused;
  // the message names the base.
  if (!store_.open(temp_.path(), TableStore::Mode::ReadWrite))
    return fail(base_ + ": " + store_.last_error());
  // The temporary file is thrown away on any failure and flushed once before
  // the rename, so it needs neither a journal on disk nor a sync per step.
  if (!store_.exec("PRAGMA journal_mode=MEMORY") || !store_.exec("PRAGMA synchronous=OFF") ||
      !store_.exec("PRAGMA locking_mode=EXCLUSIVE") || !store_.begin())
    return fail(store_.last_error());
  begun_ = true;
  return true;
}

bool SafeFileWriter::commit() {
  // A writer that is not begun keeps any earlier reason rather than replacing it.
  if (!begun_) return fail(error_.empty() ? "writer not begun" : error_);
  if (store_.in_transaction() && !store_.commit()) return fail(store_.last_error());
  // Closing the connection first means no SQLite handle still holds the file when temp_.commit()
  // runs.
  store_.close();
  if (!temp_.commit()) return fail(temp_.error());
  begun_ = false;
  return true;
}

}  // namespace pawnkin
