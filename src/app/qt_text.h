// The core's texts (UTF-8 std::string) as the QStrings the windows show.
#pragma once

#include <QString>
#include <string>

namespace pawnkin::app {

inline QString q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace pawnkin::app
