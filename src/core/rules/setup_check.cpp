/*
 * Judges a set-up position on one board layer: count_layer tallies kings, pawns, all pieces and
 * bishops by square colour for each side, setup_quick_refusal turns the tallies into the trial
 * refusal text, and setup_full_check turns them into a SetupVerdict. The full check first copies
 * layer 1 onto layer 2 and judges the copy, so whatever trial placement layer 2 held is
 * overwritten. The check test runs only once the count rules pass.
 */
#include "rules/setup_check.h"

#include "rules/attack.h"
#include "shell/language.h"

namespace pawnkin {

namespace {

constexpr const char* kBreak = "\r\n";

// Per-side tallies are indexed by the colour code; the two edge-rank flags are shared by both
// colours.
struct Counts {
  int kings[3]{}, pawns[3]{}, pieces[3]{};
  int bishopsDark[3]{}, bishopsLight[3]{};
  bool pawnOnFirst = false, pawnOnLast = false;
};

Counts count_layer(const Position& p, int layer) {
  Counts c;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const SquareContent& s = p.sq(layer, x, y);
      // Empty squares and any colour other than kWhite or kBlack are skipped, so they never reach
      // the arrays.
      if (s.piece == kNoPiece || (s.colour != kWhite && s.colour != kBlack)) continue;
      c.pieces[s.colour]++;
      if (s.piece == kKing) c.kings[s.colour]++;
      if (s.piece == kPawn) {
        c.pawns[s.colour]++;
        if (y == 1) c.pawnOnFirst = true;
        if (y == 8) c.pawnOnLast = true;
      }
      if (s.piece == kBishop) (square_is_light(x, y) ? c.bishopsLight : c.bishopsDark)[s.colour]++;
    }
  return c;
}

}  // namespace

std::string setup_quick_refusal(const Position& p, int layer) {
  const Counts c = count_layer(p, layer);
  std::string out;
  for (int colour : {kWhite, kBlack}) {
    // These run on without a line break: each is put in the interface
    // language here, as the shown message cannot be looked up line by line.
    if (c.kings[colour] >= 2) out += shown_text("一个国家不能有2个国王！");
    if (c.pawns[colour] >= 9) out += shown_text("一个国家不能超过8个士兵！");
  }
  // Unlike the count messages, each rank message starts with kBreak: two white kings plus a pawn
  // on rank 8 give the king text, then kBreak and the rank text.
  if (c.pawnOnFirst) out += std::string(kBreak) + "一路有兵天下乱！";
  if (c.pawnOnLast) out += std::string(kBreak) + "八路兵的死拉死拉的有！";
  return out;
}

SetupVerdict setup_full_check(Position& p) {
  copy_board_layer(p, 1, 2);
  const Counts c = count_layer(p, 2);
  SetupVerdict v;
  auto reason = [&v](const char* text) { v.refusal += std::string(kBreak) + text; };
  for (int colour : {kWhite, kBlack}) {
    if (c.kings[colour] == 0) reason("国不可一日无王！");
    if (c.kings[colour] >= 2) reason("一国两王天下乱！");
  }
  if (c.pawnOnFirst) reason("一路有兵天下乱！");
  if (c.pawnOnLast) reason("八路兵的死拉死拉的有！");
  if (c.pieces[kWhite] > 16) reason("白子数可以超过16个么！");
  if (c.pieces[kBlack] > 16) reason("黑子数可以超过16个么！");
  // Count refusals return here with CheckedSide still 0.
  if (!v.refusal.empty()) return v;

  const bool whiteChecks = waqx_BJJ(p, kWhite);
  const bool blackChecks = waqx_BJJ(p, kBlack);
  if (whiteChecks && blackChecks) {
    v.CheckedSide = 3;
    reason("双方的王都被将军，合理么！");
    return v;
  }
  // A true test for kWhite alone gives 2, for kBlack alone 1, for neither 0.
  v.CheckedSide = whiteChecks ? 2 : blackChecks ? 1 : 0;

  std::string extra;
  for (int colour : {kWhite, kBlack}) {
    const bool white = colour == kWhite;
    if (c.bishopsDark[colour] > 1)
      extra += kBreak + tr_args(white ? "白有（%1）个黑格象" : "黑有（%1）个黑格象",
                                {std::to_string(c.bishopsDark[colour])});
    if (c.bishopsLight[colour] > 1)
      extra += kBreak + tr_args(white ? "白有（%1）个白格象" : "黑有（%1）个白格象",
                                {std::to_string(c.bishopsLight[colour])});
  }
  // Several bishops on one square colour only remind and never refuse: two white dark-square
  // bishops add kBreak and that text with %1 replaced by 2.
  if (!extra.empty()) v.reminder = std::string("提醒消息：") + kBreak + extra;
  v.ok = true;
  return v;
}

}  // namespace pawnkin
