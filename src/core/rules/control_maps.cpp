/*
 * Computes the teaching control maps and draws them. side_control, king_safe_squares and
 * territory_map copy the live board onto layer 2 and build attack maps there. piece_control builds
 * the map from the live board through js_dbkzd. Each computation ends by reading squares out of
 * the shared attack map. The ControlMaps methods run one of these, redraw the board and print a
 * coloured dot on each resulting square. They are reached either by a pop-up menu index or by a
 * toolbox row whose text and code both match. Every display except the territory map is refused
 * while the course tree is edited.
 */
#include "rules/control_maps.h"

#include "rules/attack.h"
#include "shell/daro.h"
#include "shell/language.h"

namespace pawnkin {

namespace {

// Ends each line of the territory report.
constexpr const char* kBreak = "\r\n";

}  // namespace

SquareList marked_squares(const AttackMap& a) {
  SquareList out;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (a.at(x, y) != 0) out.push_back({x, y});
  return out;
}

SquareList side_control(Position& p, i16 side) {
  // build_attack_map reads layer 2, so the live board must be copied there first or a stale trial
  // board would be mapped.
  copy_board_layer(p, 1, 2);
  build_attack_map(p, side, true);
  return marked_squares(p.attack);
}

SquareList piece_control(Position& p, int x, int y) {
  if (!on_board(x, y)) return {};
  const SquareContent s = p.live(x, y);
  // An empty square returns before js_dbkzd, so the attack map is not cleared in that case.
  if (s.colour == kNoColour || s.piece == kNoPiece) return {};
  js_dbkzd(p, s.colour, s.piece, x, y);
  return marked_squares(p.attack);
}

SquareList king_safe_squares(Position& p, i16 side) {
  int kx = 0, ky = 0;
  // No break: a later king found in the scan replaces an earlier one, so with two kings the last
  // counts.
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (p.live(x, y).colour == side && p.live(x, y).piece == kKing) kx = x, ky = y;
  if (kx == 0) return {};

  const i16 other = opponent(side);
  copy_board_layer(p, 1, 2);
  // The map is of the opponent's attacks, with its king included, so squares next to the enemy
  // king are excluded.
  build_attack_map(p, other, true);
  SquareList candidates;
  // All nine offsets, centre included; the centre holds the king itself, whose colour is the
  // side's, so the colour test drops it.
  for (int dx = 1; dx >= -1; --dx)
    for (int dy = 1; dy >= -1; --dy) {
      const int x = kx + dx, y = ky + dy;
      // This first pass uses the map of the board as it stands; it cannot see a slider's line that
      // the king itself blocks.
      if (on_board(x, y) && p.attack.at(x, y) == 0 && p.live(x, y).colour != side)
        candidates.push_back({x, y});
    }

  SquareList safe;
  for (const BoardSquare& c : candidates) {
    copy_board_layer(p, 1, 2);
    // Emptying the king's own square lets a checking rook, bishop or queen extend its ray through
    // it. A king on (5,1) checked by a rook on (5,8) cannot step to (5,2), because that square is
    // now marked.
    p.sq(2, kx, ky) = {};
    p.sq(2, c.x, c.y) = {side, kKing};
    // Rebuilt once per candidate, each time from a fresh copy, so no trial king is left on layer 2
    // for the next candidate.
    build_attack_map(p, other, true);
    if (p.attack.at(c.x, c.y) == 0) safe.push_back(c);
  }
  return safe;
}

Territory territory_map(Position& p) {
  copy_board_layer(p, 1, 2);
  build_attack_map(p, kWhite, true);
  // Copied because building Black's map clears and overwrites the shared attack map.
  const AttackMap white = p.attack;
  copy_board_layer(p, 1, 2);
  build_attack_map(p, kBlack, true);

  Territory t;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      // A square marked by neither side keeps owner 0 and adds to no count.
      const bool w = white.at(x, y) != 0, b = p.attack.at(x, y) != 0;
      if (w && b) {
        t.owner[x][y] = kTerritoryCommon;
        ++t.common;
      } else if (w) {
        t.owner[x][y] = kTerritoryWhite;
        ++t.white;
      } else if (b) {
        t.owner[x][y] = kTerritoryBlack;
        ++t.black;
      }
    }
  return t;
}

std::string territory_text(const Territory& t) {
  std::string s;
  s += tr_args("白控制了%1", {std::to_string(t.white)}) + kBreak;
  s += tr_args("黑控制了%1", {std::to_string(t.black)}) + kBreak;
  s += tr_args("公共控了%1", {std::to_string(t.common)}) + kBreak;
  // The lead is White's count minus Black's, so it is negative when Black controls more.
  s += tr_args("白比黑多%1", {std::to_string(t.lead())}) + kBreak;
  return s;
}

// Accepts two or three characters: a file letter and one or two digits.
BoardSquare square_from_label(const std::string& text) {
  if (text.size() < 2 || text.size() > 3) return {};
  // Lower-case letters map 'a'→1 … 'h'→8; upper case and other characters fall outside 1..8 and
  // are rejected by on_board.
  const int x = text[0] - 96;
  int y = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return {};
    y = y * 10 + (text[i] - '0');
  }
  // "e4" gives (5, 4), while "a9" and "e10" parse but are rejected here and give (0, 0).
  if (!on_board(x, y)) return {};
  return {x, y};
}

// ---------------------------------------------------------------------------
// ControlMaps

bool ControlMaps::refused_in_course_editing() {
  if (d.mode.CourseTreeEdit == 0) return false;
  d.ui.message(gate_refusal_text(GateRefusal::CourseTreeEditing), MsgButtons::Ok);
  return true;
}

void ControlMaps::show_current_node() {
  // Without a record (pieces being placed on an empty record) the live board
  // is what the user sees; show it rather than an empty board.
  if (d.rec.NodeCount < 1)
    d.board.redraw();
  else
    d.nav.show_nod(d.rec.CurrentNode);
}

BoardSquare ControlMaps::selection() const {
  const auto& sel = d.record.st.SelectedSquare;
  if (on_board(sel[0], sel[1])) return {sel[0], sel[1]};
  // Recording a move clears the picked-up square; the piece that just moved
  // is then the current one.
  const GameRecord& r = d.rec;
  // Nodes below 2 count as having no move leading to them, so the root yields no square.
  if (r.NodeCount < 1 || r.CurrentNode < 2 || !r.valid_slot(r.CurrentNode)) return {};
  const std::string& mov = r.node(r.CurrentNode).MOV;
  const MoveKind kind = classify_move(mov);
  // Only ordinary moves and promotions give a destination here; castling, en passant and any other
  // kind give (0, 0).
  if (kind != MoveKind::Ordinary && kind != MoveKind::Promotion) return {};
  const MoveSquares m = move_squares(mov);
  if (!on_board(m.x2, m.y2)) return {};
  return {m.x2, m.y2};
}

void ControlMaps::show_side(i16 side) {
  const SquareList squares = side_control(d.pos, side);
  d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
  for (const BoardSquare& s : squares)
    d.board.print_yuan_font(s.x, s.y, kDotCyan, "", LabelAt::Centre);
}

void ControlMaps::show_piece(BoardSquare s) {
  if (!on_board(s.x, s.y)) return;
  const SquareContent here = d.pos.live(s.x, s.y);
  if (here.colour == kNoColour || here.piece == kNoPiece) return;
  const SquareList squares = piece_control(d.pos, s.x, s.y);
  d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
  d.board.print_yuan_font(s.x, s.y, kDotRed, "", LabelAt::Centre);
  for (const BoardSquare& m : squares)
    d.board.print_yuan_font(m.x, m.y, kDotCyan, "", LabelAt::Centre);
}

void ControlMaps::pop_menu_zcxs0_Click(int index) {
  // Checked before the range test and the course-editing refusal, so index 7 always draws.
  if (index == 7) {
    kzd_2gslhft();  // the territory map works in every edit state
    return;
  }
  // Any index outside 0..7 does nothing.
  if (index < 0 || index > 6) return;
  if (refused_in_course_editing()) return;
  switch (index) {
    case 0:
      show_current_node();
      break;
    case 1:
      show_side(kWhite);
      break;
    case 2:
      show_side(kBlack);
      break;
    case 3:
      show_piece(selection());
      break;
    case 4:
      wdhd_KJ(kWhite);
      break;
    case 5:
      wdhd_KJ(kBlack);
      break;
    case 6:
      // Display 6 takes its square from the text control, so an unreadable label gives (0, 0),
      // which show_piece ignores.
      show_piece(square_from_label(d.ctl.Text_selxy.text));
      break;
    default:
      break;
  }
}

void ControlMaps::wdhd_KJ(int side) {
  // Any value other than the two colours does nothing, and no message appears.
  if (side != kWhite && side != kBlack) return;
  if (refused_in_course_editing()) return;
  const SquareList safe = king_safe_squares(d.pos, i16(side));
  d.board.redraw();
  for (const BoardSquare& s : safe)
    d.board.print_yuan_font(s.x, s.y, kDotCyan, "", LabelAt::Centre);
  // The message appears after the redraw, so the board shows no dots when there is no safe square.
  if (safe.empty()) d.ui.message("0", MsgButtons::Ok);
}

void ControlMaps::kzd_2gslhft() {
  const Territory t = territory_map(d.pos);
  d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      switch (t.owner[x][y]) {
        case kTerritoryCommon:
          d.board.print_yuan_font(x, y, kDotYellow, "", LabelAt::Centre);
          break;
        case kTerritoryWhite:
          d.board.print_yuan_font(x, y, kDotRed, "", LabelAt::Centre);
          break;
        case kTerritoryBlack:
          d.board.print_yuan_font(x, y, kDotBlue, "", LabelAt::Centre);
          break;
        default:
          break;
      }
    }
  d.ui.message(territory_text(t), MsgButtons::Ok);
}

bool ControlMaps::toolbox_entry(const std::string& text, const std::string& code) {
  const auto is = [&](const char* t, const char* c) { return text == t && code == c; };
  // The two "current piece" rows: the square last clicked when there is one.
  const auto current_piece = [&] {
    // If the text control names a playing square, display 6 is used; otherwise display 3 takes the
    // selection.
    pop_menu_zcxs0_Click(square_from_label(d.ctl.Text_selxy.text).x != 0 ? 6 : 3);
  };
  if (is("关闭工具箱", "DGGIPE2791"))
    d.ctl.Frame_fzys.visible = false;
  else if (is("恢复正常显示", "BKDAJM3522"))
    pop_menu_zcxs0_Click(0);
  else if (is("当前棋子控制点", "OAIEAR0946") || is("当前选子控制点", "XOXOBN0597"))
    current_piece();
  else if (is("白棋全部控制点", "RQUBLG6885"))
    pop_menu_zcxs0_Click(1);
  else if (is("黑棋全部控制点", "OKMMCX2773"))
    pop_menu_zcxs0_Click(2);
  else if (is("白王的活动空间", "GYHBQY2152"))
    wdhd_KJ(kWhite);
  else if (is("黑王的活动空间", "MUBUVW5736"))
    wdhd_KJ(kBlack);
  else if (is("两国势力划分图", "LQQDQV7634"))
    kzd_2gslhft();
  else
    return false;
  return true;
}

void ControlMaps::add_board_menu_entries() {
  Controls& c = d.ctl;
  MenuEntry sub{"pop_menu_xskzd", &c.pop_menu_xskzd};
  // Eight entries, one for each index 0..7 of pop_menu_zcxs0_Click, each bound to its own index.
  for (int i = 0; i < 8; ++i) {
    MenuEntry e{"pop_menu_zcxs0(" + std::to_string(i) + ")", &c.pop_menu_zcxs0[i]};
    // The action keeps this, so the ControlMaps object must outlive the menu entries.
    e.action = [this, i] { pop_menu_zcxs0_Click(i); };
    sub.children.push_back(std::move(e));
  }
  d.menus.pop_menu.entries.push_back(std::move(sub));
}

}  // namespace pawnkin
