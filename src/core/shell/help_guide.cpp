#include "shell/help_guide.h"

#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin {

std::string help_index_path(const Daro& d) {
  return d.paths.ProgramDir + "/" + kHelpFolder + "/index.html";
}

bool menu_help_guide_Click(Daro& d) {
  if (shell_open(help_index_path(d), d.desktopOpener)) return true;
  d.ui.message(kNoHelpMessage, MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace pawnkin
