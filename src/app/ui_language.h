// The window side of the interface language. Texts the window takes from the
// program's controls are shown through `shown` each time they are pushed;
// texts a window sets once when it is built (its own captions, window titles)
// are translated by `retranslate`, which remembers each one's Chinese source
// so that switching back restores it. A filter on the application retranslates
// every window as it is shown while English is chosen (dialogs and pop-up
// menus built later included).
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "shell/language.h"

class QWidget;

namespace pawnkin::app {

// A program text as the window shows it, in the interface language; `which`
// is the name of the object that shows it (see shown_text).
QString shown(const std::string& text, const QString& which = {});
QString shown(const QString& text, const QString& which = {});

// The Chinese source of a caption `now` that retranslate may have translated
// (itself when it was not).
QString source_text(const QObject* o, const QString& now);

// Loads or drops Qt's own Chinese texts (standard buttons, dialogs).
void use_qt_texts(Language l);

// Retranslates the captions, titles and list entries of `root` and everything
// in it.
void retranslate(QWidget* root);

// Follows a change of the interface language: Qt's own texts (standard
// buttons, dialogs) in the same language, then every window retranslated.
void apply_window_language(Language l);

// Retranslates each window when it is shown, while English is chosen.
class LanguageWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace pawnkin::app
