// The system course tree "系统数据/Kcs.ppgg" and the records of its lessons,
// from data/course/course.txt. The tree is written through the program's
// table store as a copy of the course template KTP.ppgg (table "TP": II, MC,
// ZZ, DZ, SM, TZM); each lesson's record is built from its source with the
// record builder, so every move is replayed with the rules, and is written
// as "内部棋谱/" + name + ".pcgo", which the node's DZ names.
#include <QFile>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

#include "mkdata.h"
#include "record/game_record.h"
#include "shell/table_store.h"

namespace pawnkin::mkdata {

namespace {

constexpr int kMaxIndex = 32767;  // node indices are 16-bit

struct CourseNode {
  int index = 0;              // 0 until numbered
  int depth = 0;              // 1 root, 2 group, 3 lesson, 4 part; 0 outside the tree
  QString name;               // MC
  QString link;               // DZ: "/"-separated, relative to the program folder
  QString source;             // record source that makes the lesson's record
  QString tag;                // TZM when fixed (toolbox entries)
  QStringList text;           // description paragraphs
  std::vector<int> children;  // positions in the node list
  int line = 0;
};

struct ExtraRecord {
  QString path;  // below the program folder
  QString source;
  int line = 0;
};

struct Course {
  std::vector<CourseNode> nodes;
  std::vector<ExtraRecord> records;
};

bool plain_file_name(const QString& s) {
  return !s.isEmpty() && !s.startsWith('.') && !s.contains('/') && !s.contains('\\');
}

// A source names a file of data/course/, or of data/records/ as "records/NAME".
bool source_name_ok(const QString& s) {
  if (s.startsWith("records/")) return plain_file_name(s.mid(8));
  return plain_file_name(s);
}

QString source_path(const QString& dataDir, const QString& s) {
  return s.startsWith("records/") ? dataDir + "/" + s : dataDir + "/course/" + s;
}

// Text after "at" on a node line: a fixed index.
bool read_index(const QString& word, int* index) {
  bool ok = false;
  const int v = word.toInt(&ok);
  if (!ok || v < 2 || v > kMaxIndex) return false;
  *index = v;
  return true;
}

bool parse_course(const QString& text, Course* c, QString* err) {
  const QStringList lines = text.split('\n');
  std::vector<int> lastAtDepth(5, -1);  // the last node of each depth
  int toolbox = -1;
  for (int ln = 1; ln <= lines.size(); ++ln) {
    QString raw = lines[ln - 1];
    if (raw.endsWith('\r')) raw.chop(1);
    const QString line = raw.trimmed();
    auto fail = [&](const QString& why) {
      *err = QString("course.txt line %1: %2").arg(ln).arg(why);
      return false;
    };
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (raw.startsWith(' ') || raw.startsWith('\t')) {
      if (c->nodes.empty()) return fail("a description before the first node");
      c->nodes.back().text << line;
      continue;
    }
    const QStringList t = line.split(' ', Qt::SkipEmptyParts);
    const QString& key = t[0];
    if (key == "record") {
      if (t.size() != 3 || (!t[1].endsWith(".ppgo") && !t[1].endsWith(".pcgo")) ||
          !source_name_ok(t[2]))
        return fail("expected: record FOLDER/FILE SOURCE");
      const QStringList parts = t[1].split('/');
      if (parts.size() != 2 || (parts[0] != "系统数据" && parts[0] != "内部棋谱") ||
          !plain_file_name(parts[1]))
        return fail("a record lies directly in 系统数据/ or 内部棋谱/: " + t[1]);
      c->records.push_back({t[1], t[2], ln});
      continue;
    }
    static const std::map<QString, int> depths = {{"root", 1}, {"group", 2},   {"lesson", 3},
                                                  {"part", 4}, {"toolbox", 0}, {"tool", 0},
                                                  {"node", 0}};
    const auto d = depths.find(key);
    if (d == depths.end()) return fail("unknown line: " + key);
    if (t.size() < 2) return fail("a node without a name");
    CourseNode n;
    n.depth = d->second;
    n.name = t[1];
    n.line = ln;
    if (n.name.contains('\\') || n.name.contains('/') || n.name.startsWith('.'))
      return fail("a node name names its record file: no \"/\", \"\\\" or leading \".\": " +
                  n.name);
    int i = 2;
    if (key == "tool") {
      // A toolbox entry: its tag is its command code, whose digits are its index.
      if (t.size() < 3) return fail("expected: tool NAME CODE");
      n.tag = t[2];
      const QString letters = n.tag.left(6), digits = n.tag.mid(6);
      bool lettersOk = letters.size() == 6;
      for (QChar ch : letters) lettersOk = lettersOk && ch >= 'A' && ch <= 'Z';
      if (!lettersOk || !read_index(digits, &n.index))
        return fail("a command code is six capitals and the node index: " + n.tag);
      i = 3;
    }
    for (; i < t.size(); ++i) {
      if (t[i] == "at" && i + 1 < t.size()) {
        if (!read_index(t[++i], &n.index))
          return fail("a fixed index lies in 2.." + QString::number(kMaxIndex));
      } else if (t[i] == "link" && i + 1 < t.size()) {
        n.link = t[++i];
        const QStringList parts = n.link.split('/');
        if (parts.size() != 3 || !parts[0].isEmpty() ||
            (parts[1] != "系统数据" && parts[1] != "内部棋谱") || !plain_file_name(parts[2]))
          return fail("a link is \"/内部棋谱/FILE\" or \"/系统数据/FILE\": " + n.link);
      } else if (source_name_ok(t[i]) && t[i].endsWith(".txt") && n.source.isEmpty()) {
        n.source = t[i];
      } else {
        return fail("unexpected \"" + t[i] + "\"");
      }
    }
    if (!n.source.isEmpty() && !n.link.isEmpty())
      return fail("a node has a record source or a link, not both");
    if (key == "lesson" && n.source.isEmpty() && n.link.isEmpty())
      return fail("a lesson needs its record: " + n.name);
    if (!n.source.isEmpty()) n.link = "/内部棋谱/" + n.name + ".pcgo";
    if (key == "root") {
      if (!c->nodes.empty()) return fail("the root comes first");
      n.index = 1;
    } else if (c->nodes.empty()) {
      return fail("the first node is the root");
    }
    if (key == "node" && n.index == 0) return fail("a node outside the tree needs \"at N\"");
    const int self = int(c->nodes.size());
    if (key == "toolbox") {
      if (toolbox >= 0) return fail("one toolbox only");
      if (n.index == 0) return fail("the toolbox needs \"at N\"");
      toolbox = self;
    } else if (key == "tool") {
      if (toolbox < 0) return fail("a tool before the toolbox");
      c->nodes[toolbox].children.push_back(self);
    } else if (n.depth > 1) {
      const int parent = lastAtDepth[n.depth - 1];
      if (parent < 0) return fail("a " + key + " needs a node one level up before it");
      c->nodes[parent].children.push_back(self);
    }
    if (n.depth > 0) {
      lastAtDepth[n.depth] = self;
      for (int k = n.depth + 1; k < int(lastAtDepth.size()); ++k) lastAtDepth[k] = -1;
    }
    c->nodes.push_back(std::move(n));
  }
  if (c->nodes.empty()) {
    *err = "course.txt: no root";
    return false;
  }
  return true;
}

// Fixed indices first, then the rest numbered from 2 up in list order.
bool number_nodes(Course* c, QString* err) {
  std::set<int> used;
  std::set<QString> names;
  for (const CourseNode& n : c->nodes) {
    if (n.index != 0 && !used.insert(n.index).second) {
      *err = QString("course.txt line %1: index %2 is taken").arg(n.line).arg(n.index);
      return false;
    }
    if (!n.source.isEmpty() && !names.insert(n.name).second) {
      *err = QString("course.txt line %1: two lessons named %2 would share a record")
                 .arg(n.line)
                 .arg(n.name);
      return false;
    }
  }
  int next = 2;
  for (CourseNode& n : c->nodes) {
    if (n.index != 0) continue;
    while (used.count(next)) ++next;
    n.index = next;
    used.insert(next);
  }
  return true;
}

// Six capitals A..Y and the index, as the program tags its own nodes; here
// the letters come from the index, so the same tree gives the same bytes.
QString node_tag(int index) {
  quint32 r = quint32(index) * 2654435761u + 12345u;
  QString tag;
  for (int k = 0; k < 6; ++k) {
    r = r * 1103515245u + 12345u;
    tag += QChar('A' + int((r >> 16) % 25));
  }
  return tag + QString::number(index);
}

// The description as rich text: one paragraph per source line.
QString description(const QStringList& paragraphs) {
  QString html;
  for (const QString& p : paragraphs) html += "<p>" + p.toHtmlEscaped() + "</p>";
  return html;
}

bool write_tree(const Course& c, Output& out, QString* err) {
  const QString target = out.sys("Kcs.ppgg");
  const QString scratch = target + ".mkdata-tmp";
  QFile::remove(scratch);
  if (!QFile::copy(out.sys("KTP.ppgg"), scratch)) {
    *err = "cannot copy the course template to " + scratch;
    return false;
  }
  std::map<int, const CourseNode*> byIndex;
  for (const CourseNode& n : c.nodes) byIndex[n.index] = &n;
  std::vector<Row> rows;
  for (const auto& [index, n] : byIndex) {
    QString zz;
    for (int child : n->children) zz += QString::number(c.nodes[child].index) + ",";
    Row row;
    row.set("II", index)
        .set("MC", n->name.toStdString())
        .set("ZZ", zz.toStdString())
        .set("DZ", n->link.toStdString())
        .set("SM", description(n->text).toStdString())
        .set("TZM", (n->tag.isEmpty() ? node_tag(index) : n->tag).toStdString());
    rows.push_back(std::move(row));
  }
  bool ok = false;
  {
    TableStore s;
    ok = s.open(scratch.toStdString(), TableStore::Mode::ReadWrite) && s.append_all("TP", rows);
    if (!ok) *err = "Kcs.ppgg: " + QString::fromStdString(s.last_error());
  }
  if (!ok) {
    QFile::remove(scratch);
    return false;
  }
  return out.put_scratch(scratch, target, err);
}

bool make_one_record(const QString& dataDir, const QString& source, const QString& target,
                     Output& out, QString* err) {
  QString text;
  if (!read_source(source_path(dataDir, source), &text, err)) return false;
  GameRecord rec;
  return build_record(text, source, rec, err) && put_record(out, target, rec, err);
}

}  // namespace

bool make_course(const QString& sourceDataDir, Output& out, QString* err) {
  QString text;
  if (!read_source(sourceDataDir + "/course/course.txt", &text, err)) return false;
  Course c;
  if (!parse_course(text, &c, err) || !number_nodes(&c, err)) return false;
  for (const CourseNode& n : c.nodes) {
    if (!n.source.isEmpty() &&
        !make_one_record(sourceDataDir, n.source, out.rec(n.name + ".pcgo"), out, err))
      return false;
  }
  for (const ExtraRecord& r : c.records) {
    if (!make_one_record(sourceDataDir, r.source, out.programDir + "/" + r.path, out, err))
      return false;
  }
  // A link must name a file the program will find.
  for (const CourseNode& n : c.nodes) {
    if (!n.link.isEmpty() && !QFile::exists(out.programDir + n.link)) {
      *err = QString("course.txt line %1: %2 links to %3, which is not made")
                 .arg(n.line)
                 .arg(n.name, n.link);
      return false;
    }
  }
  return write_tree(c, out, err);
}

}  // namespace pawnkin::mkdata
