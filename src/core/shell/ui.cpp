/*
 * Answers each message box with the declining choice: Ok when it is the only button, otherwise
 * Cancel or No, printing the text only when verbose.
 */
#include "shell/ui.h"

#include <cstdio>

namespace pawnkin {

MsgAnswer QuietUi::message(const std::string& text, MsgButtons buttons, MsgIcon) {
  if (verbose) std::fprintf(stderr, "%s\n", text.c_str());
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgAnswer::Ok;
    case MsgButtons::OkCancel:
      return MsgAnswer::Cancel;
    case MsgButtons::YesNo:
      return MsgAnswer::No;
    case MsgButtons::YesNoCancel:
      return MsgAnswer::Cancel;
  }
  return MsgAnswer::Ok;
}

}  // namespace pawnkin
