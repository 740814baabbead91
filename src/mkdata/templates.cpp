// The template databases: read from data/templates/templates.txt and made
// through the program's table store, so they carry its marks and read back
// exactly as the program's own files do.
#include <QFile>
#include <QStringList>
#include <vector>

#include "mkdata.h"
#include "shell/table_store.h"

namespace pawnkin::mkdata {

namespace {

// Reads templates.txt, whose "file", "table" and "row" lines describe template files with their
// tables, fields and rows, then builds each template through TableStore and hands its bytes to
// Output. The whole text is parsed and checked before any template is built, so a bad line stops
// the run before anything is put. make_templates then builds and puts one template at a time and
// stops at the first that fails.
struct TableDef {
  QString name;
  std::vector<FieldDef> fields;
  std::vector<Row> rows;
};

struct TemplateFile {
  QString path;  // below the program folder, "/"-separated
  std::vector<TableDef> tables;
};

// Each "table" line attaches to the last "file" above it, and each "row" line to a table of that
// same file.
bool parse_templates(const QString& text, std::vector<TemplateFile>* files, QString* err) {
  const bool read = for_each_source_line(
      text, "templates.txt", err, [&](const QStringList& t, int, const LineFail& fail) {
        if (t[0] == "file") {
          if (t.size() != 2) return fail("expected: file PATH");
          const QString path = t[1];
          const QStringList parts = path.split('/');
          // The path must have exactly two parts: one of the two folders, then a name that is not
          // empty, does not start with '.' and has no backslash. For example, "系统数据/a" passes,
          // while "系统数据/x/a" has three parts and fails.
          const bool inFolder =
              parts.size() == 2 && (parts[0] == "系统数据" || parts[0] == "内部棋谱") &&
              !parts[1].isEmpty() && !parts[1].startsWith('.') && !parts[1].contains('\\');
          if (!inFolder) return fail("a template lies directly in 系统数据/ or 内部棋谱/: " + path);
          for (const TemplateFile& f : *files)
            if (f.path == path) return fail("template listed twice: " + path);
          files->push_back({path, {}});
        } else if (t[0] == "table") {
          if (files->empty()) return fail("a table before the first file");
          if (t.size() < 3) return fail("expected: table NAME FIELD:KIND ...");
          TableDef table{t[1], {}, {}};
          if (!is_plain_identifier(table.name.toStdString()))
            return fail("bad table name " + table.name);
          // Duplicate table names are refused regardless of case, but the row lookup below matches
          // names exactly.
          for (const TableDef& other : files->back().tables)
            if (other.name.compare(table.name, Qt::CaseInsensitive) == 0)
              return fail("table listed twice: " + table.name);
          // Tokens from the third on are NAME:int or NAME:text, so "id:int" gives an Integer field
          // named id.
          for (int i = 2; i < t.size(); ++i) {
            const QStringList nk = t[i].split(':');
            if (nk.size() != 2 || (nk[1] != "int" && nk[1] != "text"))
              return fail("expected FIELD:int or FIELD:text, got " + t[i]);
            if (!is_plain_identifier(nk[0].toStdString())) return fail("bad field name " + nk[0]);
            for (const FieldDef& f : table.fields)
              if (QString::fromStdString(f.name).compare(nk[0], Qt::CaseInsensitive) == 0)
                return fail("field listed twice: " + nk[0]);
            table.fields.push_back(
                {nk[0].toStdString(), nk[1] == "int" ? FieldKind::Integer : FieldKind::Text});
          }
          files->back().tables.push_back(std::move(table));
        } else if (t[0] == "row") {
          if (files->empty() || t.size() < 2)
            return fail("expected: row TABLE FIELD=VALUE ... after a file");
          TableDef* table = nullptr;
          // Table names are unique within a file, so at most one matches.
          for (TableDef& d : files->back().tables)
            if (d.name == t[1]) table = &d;
          if (!table) return fail("row for a table not listed above: " + t[1]);
          Row row;
          for (int i = 2; i < t.size(); ++i) {
            const int eq = t[i].indexOf('=');
            // A result of -1 (no '=') or 0 (empty name) is refused. The value may be empty, which
            // gives empty text or fails the integer check.
            if (eq <= 0) return fail("expected FIELD=VALUE, got " + t[i]);
            const QString name = t[i].left(eq), value = t[i].mid(eq + 1);
            const FieldDef* field = nullptr;
            for (const FieldDef& f : table->fields)
              if (QString::fromStdString(f.name) == name) field = &f;
            if (!field) return fail("no field " + name + " in table " + table->name);
            if (field->kind == FieldKind::Integer) {
              bool ok = false;
              // An integer field needs the whole value to parse as an int; "12a" fails here.
              const int v = value.toInt(&ok);
              if (!ok) return fail("not an integer: " + t[i]);
              row.set(name.toStdString(), v);
            } else {
              row.set(name.toStdString(), value.toStdString());
            }
          }
          table->rows.push_back(std::move(row));
        } else {
          return fail("unknown line: " + t[0]);
        }
        return true;
      });
  if (!read) return false;
  // Every listed template must end up with at least one table.
  for (const TemplateFile& f : *files) {
    if (f.tables.empty()) {
      *err = "templates.txt: " + f.path + " has no tables";
      return false;
    }
  }
  return true;
}

// Builds one template in a scratch file beside its target and returns its
// bytes; the scratch file is always removed.
bool build(const TemplateFile& t, const QString& scratch, QByteArray* bytes, QString* err) {
  // Removing any leftover scratch file lets create_empty start from nothing.
  QFile::remove(scratch);
  bool ok = false;
  {
    TableStore s;
    ok = s.create_empty(scratch.toStdString());
    if (ok) {
      Transaction tx(s);
      // Once ok is false, the later create_table, append_all and commit calls are skipped. The
      // transaction is committed only when every table and row went in.
      ok = tx.ok();
      for (const TableDef& d : t.tables) {
        ok = ok && s.create_table(d.name.toStdString(), d.fields);
        ok = ok && s.append_all(d.name.toStdString(), d.rows);
      }
      ok = ok && tx.commit();
    }
    if (!ok) *err = t.path + ": " + QString::fromStdString(s.last_error());
  }
  if (ok) {
    QFile f(scratch);
    ok = f.open(QIODevice::ReadOnly);
    *bytes = f.readAll();
    // A file that opens but reads back empty also counts as a failure.
    if (!ok || bytes->isEmpty()) {
      ok = false;
      *err = "cannot read back " + scratch;
    }
  }
  QFile::remove(scratch);
  return ok;
}

}  // namespace

bool make_templates(const QString& sourceDataDir, Output& out, QString* err) {
  QString text;
  if (!read_source(sourceDataDir + "/templates/templates.txt", &text, err)) return false;
  std::vector<TemplateFile> files;
  if (!parse_templates(text, &files, err)) return false;
  for (const TemplateFile& t : files) {
    const QString target = out.programDir + "/" + t.path;
    QByteArray bytes;
    // Each template is built beside its target as target + ".mkdata-tmp" and only then handed to
    // out.put.
    if (!build(t, target + ".mkdata-tmp", &bytes, err) || !out.put(target, bytes, err))
      return false;
  }
  return true;
}

}  // namespace pawnkin::mkdata
