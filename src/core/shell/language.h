// The interface language. Every text of the program is written in Chinese in
// the source and stays Chinese in the program's state (control captions,
// messages handed to the Ui); what the user sees and hears is looked up in the
// English translation (i18n/pawnkin_en.ts, compiled into the program) when
// English is chosen. The lookup goes line by line, so that a message joined
// from several texts with line breaks is translated piece by piece.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/position.h"

namespace pawnkin {

enum class Language : i16 { Chinese = 0, English = 1 };

// The translations' context in the .ts file.
inline constexpr const char* kTextContext = "pawnkin";

// Chooses the interface language: installs the English translation (or takes
// it away). Returns false when the translation cannot be loaded; the
// language then stays Chinese.
bool set_interface_language(Language l);
Language interface_language();

// A text as the user sees it: unchanged in Chinese; in English each line's
// translation (surrounding spaces kept), a line without one as it is. `which`
// names the control that shows the text: where one Chinese word has two
// meanings ("关闭" is "Off" on an option and "Close" on a button), the
// translation file holds a second entry for that control's name, and it wins.
std::string shown_text(const std::string& text, std::string_view which = {});

// A text with places %1..%9, in the interface language, the places filled in
// order: tr_args("删除了（%1）个节点！", {"3"}). Used where a message carries
// a number or a name, so that it is translated as a whole.
std::string tr_args(const char* text, std::initializer_list<std::string_view> args);

// Whether a text holds a Chinese character (CJK ideographs and punctuation).
bool has_chinese(std::string_view text);

}  // namespace pawnkin
