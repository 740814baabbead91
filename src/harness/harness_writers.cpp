// The writers of today's file kinds, for the crash harness. Each version 1 is
// large enough that a save takes a while, so that kills land inside it.
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "board/board_painter.h"
#include "course/course_tree.h"
#include "course/linked_record.h"
#include "harness.h"
#include "library/opening_library.h"
#include "pgn/batch.h"
#include "pgn/game_db.h"
#include "pgn/pgn_export.h"
#include "record/record_file.h"
#include "shell/comment_list.h"
#include "shell/daro.h"
#include "shell/safe_file.h"
#include "shell/settings_file.h"
#include "shell/table_store.h"
#include "shell/ui.h"

namespace pawnkin::harness {

// A function-local static is built on first call, so registrars in any translation unit can push
// into it during static initialisation without depending on the order of initialisation; entries
// keep their registration order.
std::vector<HarnessWriter>& writers() {
  static std::vector<HarnessWriter> list;
  return list;
}

namespace {

// A record of one line of `moves` nodes below the root, each with a comment.
GameRecord line_record(int moves, const std::string& tag) {
  // Node storage is sized moves + 2 and nodes 1 through moves + 1 are filled, so NodeCount counts
  // the root plus the moves; for moves = 5, nodes 1..6 are set, nodes 1..5 get ZZ values "2,"
  // through "6," and node 6 gets none.
  GameRecord r(std::size_t(moves) + 2);
  r.NodeCount = i16(moves + 1);
  RecordNode& root = r.node(1);
  root.FF = 1;
  root.QIP = "11111";
  // Every node below the root gets the same MOV and QIP; only SM carries the tag and the node
  // number, so old and new records differ in text as well as in length.
  for (int s = 1; s <= moves + 1; ++s) {
    RecordNode& n = r.node(s);
    if (s > 1) {
      n.FF = i16(s - 1);
      n.MOV = "5254";
      n.QIP = "1234512345";
      n.SM = tag + " comment " + std::to_string(s);
    }
    if (s <= moves) n.ZZ = std::to_string(s + 1) + ",";
  }
  return r;
}

// Rows are flattened into comparable text: each cell becomes name=value|, with integers in decimal
// and strings as they are, one line per row; a cell holding neither alternative writes just
// name=|.
std::string rows_text(const std::vector<Row>& rows) {
  std::string out;
  for (const Row& row : rows) {
    for (const auto& [name, value] : row.cells()) {
      out += name + "=";
      if (const auto* i = std::get_if<int64_t>(&value)) out += std::to_string(*i);
      if (const auto* t = std::get_if<std::string>(&value)) out += *t;
      out += '|';
    }
    out += '\n';
  }
  return out;
}

// Any failed read gives nullopt, which the harness counts as lost instead of comparing.
std::optional<std::string> read_record(const std::string& target) {
  GameRecord r;
  if (!read_record_file(target, r).ok()) return std::nullopt;
  return rows_text(record_rows(r));
}

// Every table of a data file: its fields and rows, as text.
std::optional<std::string> table_dump(const std::string& target) {
  // Each step that can fail (opening, listing tables, listing fields, reading a row) returns
  // nullopt instead of a partial dump.
  TableStore s;
  if (!s.open(target)) return std::nullopt;
  const auto tables = s.tables();
  if (!tables) return std::nullopt;
  std::string out;
  for (const std::string& t : *tables) {
    const auto fields = s.fields(t);
    if (!fields) return std::nullopt;
    out += "table " + t + "\n";
    for (Cursor c = s.read(t); c.next();) {
      for (const std::string& f : *fields) out += c.text(f) + "|";
      out += '\n';
      // This is checked after each row is appended, so a failed cursor discards everything read so
      // far.
      if (!c.ok()) return std::nullopt;
    }
  }
  return out;
}

// Returns raw bytes, used by the picture and PGN writers; the result is nullopt only when the file
// cannot be opened.
std::optional<std::string> file_bytes(const std::string& target) {
  std::ifstream f(target, std::ios::binary);
  if (!f) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Version 1 has 3000 moves against 5 and a different tag in each comment, so the two read-backs
// differ.
const WriterRegistrar record{{"record", "r.pcgo",
                              [](const Paths& p, int v, const std::string& t) {
                                return write_record_file(
                                    t, p.sys(kRecordTemplate),
                                    line_record(v ? 3000 : 5, v ? "new" : "old"));
                              },
                              [](const Paths&, const std::string& t) { return read_record(t); }}};

// The backup goes through the timer as in the program: sixty ticks write
// "0000.pcgo" in the record folder (here the writer's work folder).
const WriterRegistrar backup{{"backup", "0000.pcgo",
                              [](const Paths& p, int v, const std::string& t) {
                                // The return is always true; whether the timer's save happened is
                                // judged only by reading the target afterwards.
                                QuietUi ui;
                                Paths here = p;
                                // RecordDir keeps the trailing slash: a target of
                                // /w/backup/0000.pcgo gives /w/backup/.
                                here.RecordDir = t.substr(0, t.find_last_of('/') + 1);
                                Daro d(ui, here);
                                d.rec = line_record(v ? 3000 : 5, v ? "new" : "old");
                                for (int i = 0; i < kAutosaveTicks; ++i)
                                  d.file.Timer_autosave_Timer();
                                return true;
                              },
                              [](const Paths&, const std::string& t) { return read_record(t); }}};

const WriterRegistrar settings{{"settings", "set.ppgo",
                                [](const Paths& p, int v, const std::string& t) {
                                  // Only the two fields set from the version differ between 0 and
                                  // 1, so the table dumps tell the versions apart.
                                  Settings s;
                                  s.SavePrompt = i16(v);
                                  s.GameListWindow = i16(v);
                                  return write_settings_file(t, p.sys(kSettingsTemplate), s);
                                },
                                [](const Paths&, const std::string& t) { return table_dump(t); }}};

const WriterRegistrar gamedb{{"gamedb", "games.pcbu",
                              [](const Paths& p, int v, const std::string& t) {
                                // Version 1 holds 20000 one-game PGN texts numbered from 1, and
                                // version 0 holds three.
                                std::vector<std::string> games;
                                for (int i = 1; i <= (v ? 20000 : 3); ++i)
                                  games.push_back("[Event \"" + std::to_string(i) +
                                                  "\"]\n\n1. e4 e5 *\n");
                                return write_pcbu_file(t, p.sys(kGameDbTemplate), games);
                              },
                              [](const Paths&, const std::string& t) { return table_dump(t); }}};

// Version 0 is a record file in an earlier layout (without MOV2 and BJ);
// version 1 is the batch rewrite of it into the current one.
const WriterRegistrar rewrite{
    {"rewrite", "old.pcgo",
     [](const Paths& p, int v, const std::string& t) {
       // Version 1 counts only RewriteResult::Rewritten as success; any other result is a failed
       // write.
       if (v == 1)
         return rewrite_record_file(t, p.rec(kRecordTemplate)) == RewriteResult::Rewritten;
       ::unlink(t.c_str());
       // The old file was unlinked just before, so the table store builds version 0 from nothing
       // instead of on top of an earlier trial's file.
       TableStore s;
       if (!s.create_empty(t) ||
           !s.create_table(kRecordTable,
                           fields_ii_int({"II", "MC", "ZZ", "SM", "FF", "MOV", "QIP"})))
         return false;
       // 3000 nodes make the rewrite long; each row is rebuilt with every cell except MOV2 and BJ,
       // keeping integer and string cells under their names.
       std::vector<Row> rows = record_rows(line_record(3000, "layout"));
       for (Row& r : rows) {
         Row old;
         for (const auto& [name, value] : r.cells()) {
           if (name == "MOV2" || name == "BJ") continue;
           if (const auto* i = std::get_if<int64_t>(&value)) old.set(name, *i);
           if (const auto* s2 = std::get_if<std::string>(&value)) old.set(name, *s2);
         }
         r = std::move(old);
       }
       return s.append_all(kRecordTable, rows);
     },
     [](const Paths&, const std::string& t) { return table_dump(t); }}};

// Version 0 is a short placeholder written with write_file_safely, not a picture; version 1 draws
// the board at cell size 200. The trailing true marks the writer as needing a GUI application,
// which the child creates before writing.
const WriterRegistrar bmp{{"bmp", "board.bmp",
                           [](const Paths& p, int v, const std::string& t) {
                             if (v == 0) return write_file_safely(t, "old picture");
                             QuietUi ui;
                             Daro d(ui, p);
                             d.pic.CellSize = 200;
                             d.board.SHOW_JB(1, Layer1::FromNode);
                             return BoardPainter().save_bmp(d.pic, t);
                           },
                           [](const Paths&, const std::string& t) { return file_bytes(t); }, true}};

// A course tree of `count` named entries, each the child of the one before.
CourseTree chain_course(CourseKind kind, const std::string& path, int count,
                        const std::string& tag) {
  // Entries 1..count are made after make_room(count); every entry but the last gets ZZ naming the
  // next index, and highest is set to count.
  CourseTree t;
  t.kind = kind;
  t.path = path;
  t.make_room(count);
  for (int i = 1; i <= count; ++i) {
    CourseNode& n = t.at(i);
    n.MC = tag + " lesson " + std::to_string(i);
    n.SM = tag + " text " + std::to_string(i);
    if (i < count) n.ZZ = std::to_string(i + 1) + ",";
    if (kind == CourseKind::System) n.TZM = "ABCDEF" + std::to_string(i);  // fixed, to compare
  }
  t.highest = count;
  return t;
}

// A new user course file as MENU_FILE_zdy_kcs_new_Click makes it: a copy of
// the template.
bool new_user_course(const Paths& p, const std::string& target) {
  ::unlink(target.c_str());
  // The target has just been unlinked; success needs both begin and commit, and nothing is written
  // between them.
  SafeFileWriter w(target, p.sys(kUserCourseTemplate));
  return w.begin() && w.commit();
}

const WriterRegistrar course{
    {"course", "Kcs.ppgg",
     [](const Paths& p, int v, const std::string& t) {
       // The tree has 4000 entries against 5, with the tag in each MC and SM, and is written over
       // the system course template.
       return write_course_file(
           chain_course(CourseKind::System, t, v ? 4000 : 5, v ? "new" : "old"),
           p.sys(kSystemCourseTemplate));
     },
     [](const Paths&, const std::string& t) { return table_dump(t); }}};

// The user layout is rewritten through a copy of itself: the linked record
// stored in version 0 must survive in version 1.
const WriterRegistrar usercourse{
    {"usercourse", "lessons.PGNgx",
     [](const Paths& p, int v, const std::string& t) {
       // Version 1 writes the tree alone with an empty template argument; version 0 is built in
       // three steps, each needing the file the step before left, and && stops at the first
       // failure.
       if (v == 1) return write_course_file(chain_course(CourseKind::User, t, 4000, "new"), {});
       return new_user_course(p, t) &&
              write_course_file(chain_course(CourseKind::User, t, 5, "old"), {}) &&
              write_linked_record(t, 2, line_record(5, "linked"));
     },
     [](const Paths&, const std::string& t) { return table_dump(t); }}};

const WriterRegistrar linked{{"linked", "linked.PGNgx",
                              [](const Paths& p, int v, const std::string& t) {
                                // Version 1 rewrites only the record linked at 2, with 3000 nodes;
                                // version 0 builds the file as usercourse does, with an old-tagged
                                // linked record.
                                if (v == 1)
                                  return write_linked_record(t, 2, line_record(3000, "new"));
                                return new_user_course(p, t) &&
                                       write_course_file(
                                           chain_course(CourseKind::User, t, 5, "old"), {}) &&
                                       write_linked_record(t, 2, line_record(5, "old"));
                              },
                              [](const Paths&, const std::string& t) { return table_dump(t); }}};

const WriterRegistrar library{{"library", "openings.pcBJK",
                               [](const Paths& p, int v, const std::string& t) {
                                 OpeningLibrary lib;
                                 // Each entry comes from bjkz_new, whose result indexes entries;
                                 // parent and depth are both i - 1, and moves alternate by parity:
                                 // i = 2 gives Nf3 and i = 3 gives Nf6, while entry 1 has none.
                                 const int count = v ? 10000 : 5;
                                 for (int i = 1; i <= count; ++i) {
                                   LibraryNode& n = lib.entries[std::size_t(bjkz_new(lib))];
                                   n.parent = i - 1;
                                   n.depth = i - 1;
                                   if (i > 1) n.move = i % 2 ? "Nf6" : "Nf3";
                                   if (i < count) n.children = std::to_string(i + 1) + ",";
                                 }
                                 return write_library_file(t, p.sys(kLibraryTemplate), lib);
                               },
                               [](const Paths&, const std::string& t) { return table_dump(t); }}};

const WriterRegistrar comments{
    {"comments", "PLLIST.ppLST",
     [](const Paths& p, int v, const std::string& t) {
       // There are always kMaxPhrases phrases; in version 1 each is 20000 copies of one letter,
       // 'a' + i % 26, so i = 1 gives 'b' and i = 26 gives 'a'.
       std::vector<std::string> phrases;
       for (int i = 1; i <= kMaxPhrases; ++i)
         phrases.push_back(v ? std::string(20000, 'a' + char(i % 26)) : "old " + std::to_string(i));
       return write_comment_list(t, p.sys(kCommentListTemplate), phrases);
     },
     [](const Paths&, const std::string& t) { return table_dump(t); }}};

// The merge's save as in the program: the file is opened as the mother, a
// record with another first move is merged into it ("合并到母谱"), and the
// grown mother is written over its file.
const WriterRegistrar mother{{"mother", "mother.pcgo",
                              [](const Paths& p, int v, const std::string& t) {
                                // Version 0 is a plain 5-move record file; version 1 goes through
                                // the merge menus instead of a direct write.
                                if (v == 0)
                                  return write_record_file(t, p.sys(kRecordTemplate),
                                                           line_record(5, "old"));
                                QuietUi ui;
                                Daro d(ui, p);
                                // The version-0 file is loaded into d.rec and given the target's
                                // name before the set-mother click.
                                if (!read_record_file(t, d.rec).ok()) return false;
                                d.rec.RecordFileName = t;
                                d.merge.menu_kifu_hebing_set_Click();
                                d.merge.Mother.Modified = true;  // until the save succeeds
                                // The record to merge has 2000 nodes and a different move at node
                                // 2 ("4244" rather than "5254"), under a different file name.
                                d.rec = line_record(2000, "new");
                                d.rec.node(2).MOV = "4244";
                                d.rec.RecordFileName = t + ".other.pcgo";
                                d.merge.menu_kifu_hebing_HB_Click();
                                // Success is read from the state after the merge: d.rec must be
                                // unmodified and named as the target.
                                return !d.rec.Modified && d.rec.RecordFileName == t;
                              },
                              [](const Paths&, const std::string& t) { return read_record(t); }}};

const WriterRegistrar pgn{{"pgn", "game.pgn",
                           [](const Paths&, int v, const std::string& t) {
                             std::string text;
                             // 30000 games against 1 go into one text, written with
                             // write_text_file and compared byte for byte.
                             for (int i = 1; i <= (v ? 30000 : 1); ++i)
                               text += "[Event \"" + std::to_string(i) +
                                       "\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n\n";
                             return write_text_file(t, text);
                           },
                           [](const Paths&, const std::string& t) { return file_bytes(t); }}};

}  // namespace
}  // namespace pawnkin::harness
