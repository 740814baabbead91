// The Help menu's user guide: HTML pages that the data generator writes into
// the program folder's "帮助" folder, shown by the desktop's browser.
#pragma once

#include <string>

namespace pawnkin {

class Daro;

inline constexpr const char* kHelpFolder = "帮助";
inline constexpr const char* kNoHelpMessage = "找不到使用说明！";

// The guide's first page: ProgramDir/帮助/index.html.
std::string help_index_path(const Daro& d);

// menu_help_guide_Click: "使用说明": hands the first page to shell_open (which
// opens only existing documents). A missing page: kNoHelpMessage. Returns
// whether the page was handed on.
bool menu_help_guide_Click(Daro& d);

}  // namespace pawnkin
