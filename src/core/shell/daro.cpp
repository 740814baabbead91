#include "shell/daro.h"

namespace pawnkin {

Daro::Daro(Ui& u, Paths p) : ui(u), paths(std::move(p)) {
  rules.speaker = [this](const std::string& text) { voices.c_speak(text); };
}

Daro::~Daro() = default;

void Daro::Picturego_MouseDown(int button, int shift, double x, double y) {
  lastBoardPress = {button, shift, x, y, lastBoardPress.count + 1};
}

}  // namespace pawnkin
