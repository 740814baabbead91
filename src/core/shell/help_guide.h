// The Help menu's user guide: HTML pages that the data generator writes into
// the program folder's "帮助" folder (the English pages in "帮助/en"), shown
// by the desktop's browser.
#pragma once

#include <string>

#include "shell/language.h"

namespace pawnkin {

class Daro;

inline constexpr const char* kHelpFolder = "帮助";
inline constexpr const char* kNoHelpMessage = "找不到使用说明！";

// help_index_path: the guide's first page in the language `l`:
// ProgramDir/帮助/en/index.html for English when that page exists, else
// ProgramDir/帮助/index.html (whether it exists or not).
std::string help_index_path(const Daro& d, Language l);

// menu_help_guide_Click: "使用说明": hands the first page in the interface
// language to shell_open (which opens only existing documents). A missing
// page: kNoHelpMessage. Returns whether the page was handed on.
bool menu_help_guide_Click(Daro& d);

}  // namespace pawnkin
