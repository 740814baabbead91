/*
 * Switches the visible texts of Qt objects between their Chinese source and the shown language.
 * Each text an object displays is read, its Chinese source and the text shown for it are stored in
 * dynamic properties, and the result of shown() is written back. Because the source is kept per
 * object and per text key, later switches translate from the remembered source rather than from an
 * earlier translation. use_qt_texts loads or removes Qt's own translators, and
 * apply_window_language runs both steps over every top-level widget. LanguageWatch retranslates
 * windows as they are shown while English is the interface language.
 */
#include "ui_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>
#include <QWidget>
#include <vector>

namespace pawnkin::app {

namespace {

// The properties that remember a text's Chinese source and what was shown for it.
constexpr const char* kSourceProperty = "pawnkinSourceText";
// Each text key is appended to these names: "" for the main text, "tip", "title", "hint" or a
// combo item's index. For example, a tooltip's source is stored under "pawnkinSourceTexttip".
constexpr const char* kShownProperty = "pawnkinShownText";

// The Chinese source of the text `key` of an object that shows `now`: the one
// remembered when `now` is what was shown for it, else `now` itself (a text
// changed since it was last shown is the new source).
QString remembered_source(const QObject* o, const char* key, const QString& now, bool* known) {
  // The stored source is used only while the current text still equals what was last shown. If a
  // label showed T for source S and the program then set it to S2, S2 differs from T and becomes
  // the new source.
  const QVariant remembered = o->property((QByteArray(kSourceProperty) + key).constData());
  *known = remembered.isValid();
  return *known && now == o->property((QByteArray(kShownProperty) + key).constData()).toString()
             ? remembered.toString()
             : now;
}

// One text of an object: read it, and set it.
template <class Get, class Set>
void retranslate_text(QObject* o, const char* key, Get get, Set set) {
  const QString now = get();
  const QByteArray src = QByteArray(kSourceProperty) + key;
  const QByteArray was = QByteArray(kShownProperty) + key;
  bool known = false;
  const QString source = remembered_source(o, key, now, &known);
  // Texts without Chinese that were never handled are left alone. A text handled once is processed
  // again even without Chinese, so it can go back to its source.
  if (!has_chinese(source.toStdString()) && !known) return;
  const QString text = shown(source, o->objectName());
  // The object's name goes to shown() along with the source. The widget is written only when the
  // text actually changes.
  o->setProperty(src.constData(), source);
  o->setProperty(was.constData(), text);
  if (text != now) set(text);
}

void retranslate_object(QObject* o) {
  // An action has only its text and tooltip handled.
  if (auto* a = qobject_cast<QAction*>(o)) {
    retranslate_text(
        o, "", [a] { return a->text(); }, [a](const QString& t) { a->setText(t); });
    retranslate_text(
        o, "tip", [a] { return a->toolTip(); }, [a](const QString& t) { a->setToolTip(t); });
    return;
  }
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return;
  retranslate_text(
      o, "tip", [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); });
  // Windows get their title handled, but menus do not: a menu's title is handled as its main text
  // below.
  if (w->isWindow() && !qobject_cast<QMenu*>(w))
    retranslate_text(
        o, "title", [w] { return w->windowTitle(); },
        [w](const QString& t) { w->setWindowTitle(t); });
  // Only the first matching widget kind gets its main text or placeholder handled. Combo items are
  // keyed by position, and editable combo boxes are left as they are.
  if (auto* m = qobject_cast<QMenu*>(w))
    retranslate_text(
        o, "", [m] { return m->title(); }, [m](const QString& t) { m->setTitle(t); });
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    retranslate_text(
        o, "", [b] { return b->text(); }, [b](const QString& t) { b->setText(t); });
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    retranslate_text(
        o, "", [g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); });
  else if (auto* l = qobject_cast<QLabel*>(w))
    retranslate_text(
        o, "", [l] { return l->text(); }, [l](const QString& t) { l->setText(t); });
  else if (auto* e = qobject_cast<QLineEdit*>(w))
    retranslate_text(
        o, "hint", [e] { return e->placeholderText(); },
        [e](const QString& t) { e->setPlaceholderText(t); });
  else if (auto* e = qobject_cast<QTextEdit*>(w))
    retranslate_text(
        o, "hint", [e] { return e->placeholderText(); },
        [e](const QString& t) { e->setPlaceholderText(t); });
  else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
    for (int i = 0; i < c->count(); ++i)
      retranslate_text(
          o, QByteArray::number(i).constData(), [c, i] { return c->itemText(i); },
          [c, i](const QString& t) { c->setItemText(i, t); });
}

std::vector<QTranslator*>& qt_own_texts() {
  // A single list of the installed translators, shared by every call of use_qt_texts.
  static std::vector<QTranslator*> t;
  return t;
}

}  // namespace

QString shown(const std::string& text, const QString& which) {
  return QString::fromStdString(shown_text(text, which.toStdString()));
}

QString shown(const QString& text, const QString& which) {
  // In the Chinese interface the text is returned as it is, without the round trip through
  // std::string.
  return interface_language() == Language::Chinese ? text : shown(text.toStdString(), which);
}

void retranslate(QWidget* root) {
  retranslate_object(root);
  // findChildren searches all descendants, not only direct children. retranslate_object ignores
  // every object that is neither an action nor a widget.
  for (QObject* o : root->findChildren<QObject*>()) retranslate_object(o);
}

QString source_text(const QObject* o, const QString& now) {
  bool known = false;
  // Gives the remembered source of the object's main text, or `now` when nothing is remembered or
  // the text has changed since.
  return remembered_source(o, "", now, &known);
}

void use_qt_texts(Language l) {
  std::vector<QTranslator*>& loaded = qt_own_texts();
  // English removes and deletes every installed translator and empties the list.
  if (l == Language::English) {
    for (QTranslator* t : loaded) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    loaded.clear();
    return;
  }
  // A non-empty list means the translators are already installed. A file that fails to load is
  // deleted, so if both fail the list stays empty and the next call tries again.
  if (!loaded.empty()) return;
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* name : {"qtbase", "qtmultimedia"}) {
    auto* t = new QTranslator(qApp);
    if (t->load(QLocale(QLocale::Chinese, QLocale::China), name, "_", dir)) {
      QCoreApplication::installTranslator(t);
      loaded.push_back(t);
    } else {
      delete t;
    }
  }
}

void apply_window_language(Language l) {
  // Qt's own translators are switched before the widgets are walked.
  use_qt_texts(l);
  for (QWidget* w : QApplication::topLevelWidgets()) retranslate(w);
}

bool LanguageWatch::eventFilter(QObject* o, QEvent* e) {
  // Only windows are retranslated here, each together with all its descendants. Returning false
  // lets every event continue to its object.
  if (e->type() == QEvent::Show && interface_language() == Language::English)
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) retranslate(w);
  return false;
}

}  // namespace pawnkin::app
