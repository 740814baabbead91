#include "shell/daro.h"

namespace pawnkin {

Daro::Daro(Ui& u, Paths p) : ui(u), paths(std::move(p)) {}

Daro::~Daro() = default;

}  // namespace pawnkin
