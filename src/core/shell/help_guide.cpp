/*
 * Finds the user guide's first page, preferring the English copy when the interface is English,
 * and hands it to the desktop opener.
 */
#include "shell/help_guide.h"

#include <filesystem>

#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin {

std::string help_index_path(const Daro& d, Language l) {
  const std::string guide = d.paths.ProgramDir + "/" + kHelpFolder;
  if (l == Language::English) {
    const std::string english = guide + "/en/index.html";
    std::error_code ec;
    // The error code keeps a failed check from throwing, so a failure simply falls back to the
    // Chinese page.
    if (std::filesystem::is_regular_file(std::filesystem::path(english), ec)) return english;
  }
  return guide + "/index.html";
}

bool menu_help_guide_Click(Daro& d) {
  // On failure the message is shown and false is returned.
  if (shell_open(help_index_path(d, interface_language()), d.desktopOpener)) return true;
  d.ui.message(kNoHelpMessage, MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace pawnkin
