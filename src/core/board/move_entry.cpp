/*
 * Handles presses on the board picture and the pawn promotion panel, and adds the board's entries
 * to the pop-up menu. Picturego_MouseDown passes a press through a chain of handlers (margin hot
 * spots, a square wanted by another command, mode handling, blocking checks, continuation markers,
 * piece handling). Each handler returns true when it has used the press. Selection, the pending
 * move and the promotion snapshot live in d.record.st. move_to writes them and show_bsb,
 * Cmd_ok_Click and Cmd_bsb_close_Click read them. promotion_pending checks that the snapshot still
 * belongs to the node on show.
 */
#include "board/move_entry.h"

#include <cmath>

#include "board/palette.h"
#include "rules/apply.h"
#include "shell/daro.h"

namespace pawnkin {

namespace {

// Line break used inside the message-box texts.
constexpr const char* kBreak = "\r\n";
constexpr const char* kPromotionCaption = "小兵立功升大将（国王有旨 升什么官 任你选择）";

}  // namespace

// Only the four promotion pieces have a name; any other code gives "".
std::string promotion_piece_name(int piece) {
  switch (piece) {
    case kQueen:
      return "后";
    case kRook:
      return "车";
    case kKnight:
      return "马";
    case kBishop:
      return "象";
    default:
      return {};
  }
}

std::string square_label(int x, int y) {
  // The file letter is char(96 + x), so (5, 3) gives "e3".
  return std::string(1, char(96 + x)) + std::to_string(y);
}

HotSpot hot_spot(int x, int y) {
  // Order matters: the four corners are tested before the edge middles. Because of that, (0, 9)
  // and the out-of-picture (-1, 10) both open the set-up panel. Any other margin cell gives
  // Nothing.
  if (on_board(x, y)) return HotSpot::None;
  if (x <= 0 && y >= 9) return HotSpot::SetupPanel;
  if (x <= 0 && y <= 0) return HotSpot::SmallToolbox;
  if (x >= 9 && y >= 9) return HotSpot::MarksPanel;
  if (x >= 9 && y <= 0) return HotSpot::DemoToolbox;
  if (x >= 9 && y == 5) return HotSpot::RecordTree;
  if (x <= 0 && y == 5) return HotSpot::ParkingMenu;
  if (x == 5 && y >= 9) return HotSpot::SamePosMenu;
  return HotSpot::Nothing;
}

void MoveEntry::pop_up(const std::string& menu) {
  // Menus of parts of the program that are not there yet stay shut.
  if (d.menus.find(menu)) d.ctl.PopupMenu = menu;
}

void MoveEntry::toggle_marks_panel() {
  // Hides the marks panel when it is shown, and otherwise opens it through the set-up tools.
  if (d.ctl.Frame_BJPD.visible)
    d.ctl.Frame_BJPD.visible = false;
  else
    d.setup.SHOW_tool(SetupTool::MarksPanel);
}

void MoveEntry::Picturego_MouseDown(int button, int shift, double X, double Y) {
  // A point that is no point at all (or a board without size) hits nothing.
  if (!std::isfinite(X) || !std::isfinite(Y) || d.pic.CellSize <= 0) return;
  const ScreenSquare s = d.board.square_at(X, Y);
  int x = s.x, y = s.y;
  // These two checks use screen coordinates. Only after them is the square turned into board
  // coordinates for the rest of the chain.
  if (margin_press(hot_spot(x, y)) || square_wanted(x, y)) return;
  bbb_HHH(d.board.TransformMode, x, y);
  if (mode_press(button, shift, x, y) || move_entry_blocked() || marker_press(x, y)) return;
  piece_press(x, y);
}

bool MoveEntry::margin_press(HotSpot spot) {
  Controls& c = d.ctl;
  switch (spot) {
    case HotSpot::None:
      // Only a board square lets the press go on. Every margin spot, including Nothing, ends the
      // press here.
      return false;
    case HotSpot::SetupPanel:
      if (c.Frame_bfqz.visible)
        c.Frame_bfqz.visible = false;
      else
        d.setup.SHOW_tool(SetupTool::SetupPanel);
      break;
    case HotSpot::SmallToolbox:
      if (c.Frame_tsmall.visible)
        c.Frame_tsmall.visible = false;
      else
        d.setup.SHOW_tool(SetupTool::SmallToolbox);
      break;
    case HotSpot::MarksPanel:
      toggle_marks_panel();
      break;
    case HotSpot::DemoToolbox:
      d.paneMenu.toggle_toolbox();
      break;
    case HotSpot::RecordTree:
      d.nav.cmdTP_PALY_tree(0);
      break;
    case HotSpot::ParkingMenu:
      pop_up("menu_popselqp");
      break;
    case HotSpot::SamePosMenu:
      pop_up("menu_poptxtx");
      break;
    case HotSpot::Nothing:
      break;
  }
  return true;
}

bool MoveEntry::square_wanted(int x, int y) {
  Controls& c = d.ctl;
  // A square picked for another command.
  if (c.Check_qzxd.checked) {
    c.Text_selxy.text = square_label(x, y);
    c.Check_qzxd.checked = false;
    return true;
  }
  // Nothing to play on: the press opens the set-up.
  if ((d.record.is_kong_qp() || d.rec.NodeCount <= 0) && !c.Frame_bfqz.visible &&
      !c.Frame_tsmall.visible) {
    d.setup.pop_menu_bfqiedit_Click(0);
    return true;
  }
  return false;
}

bool MoveEntry::mode_press(int button, int shift, int x, int y) {
  Controls& c = d.ctl;
  // The right button fills in the square and opens the board menu. Any other button except the
  // left one is used up without doing anything.
  if (button == 2) {
    c.Text_selxy.text = square_label(x, y);
    c.PopupMenu = "pop_menu";
    return true;
  }
  if (button != 1) return true;
  if (d.mode.CourseTreeEdit == 1) {
    show_txcw(Reminder::Mode);
    return true;
  }
  // The set-up code gets the press first; the marks panel takes it only when set-up declines.
  if (d.setup.board_press(x, y, shift)) return true;
  if (c.Frame_BJPD.visible) {
    d.edit.bj_PANDIAN(x, y);
    return true;
  }
  return false;
}

bool MoveEntry::move_entry_blocked() {
  Controls& c = d.ctl;
  // There is no record, or no current node to add a move to.
  if (d.rec.NodeCount < 0 || d.rec.CurrentNode < 1) {
    d.ui.message("请打开棋谱或者编辑棋谱", MsgButtons::Ok);
    return true;
  }
  if (d.mode.SetupActive && !c.Frame_bfqz.visible) {
    d.setup.err_tscz(0);
    return true;
  }
  // While the promotion panel is open, no other move may start.
  if (c.Frame_bsb.visible) {
    speak_out_tx("先给小兵升个官啊，大王！");
    return true;
  }
  return false;
}

bool MoveEntry::marker_press(int x, int y) {
  // The first marker on the pressed square wins; Pass markers and other markers go to different
  // record views.
  for (const ContinuationMarker& m : d.record.st.ContinuationMarkers) {
    if (m.x != x || m.y != y) continue;
    if (m.kind == MarkerKind::Pass)
      d.record.show_PASS(m.node);
    else
      d.record.show_YYNOD(m.node);
    return true;
  }
  return false;
}

void MoveEntry::piece_press(int x, int y) {
  const RecordWindowState& rs = d.record.st;
  const SquareContent here = d.pos.live(x, y);
  // Pressing a piece of the side to move picks it up, even when another piece is already picked
  // up. The board is redrawn first so that earlier dots vanish, then the marks are drawn again on
  // top.
  if (here.piece != kNoPiece && here.colour == d.pos.SideToMove) {
    d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
    SHOW_ts_xb(x, y);
    d.edit.show_BJPD(d.rec.CurrentNode, MarksView::Draw);
    return;
  }

  const int sx = rs.SelectedSquare[0], sy = rs.SelectedSquare[1];
  // Any other square is a target only while the picked-up square still holds a piece of the side
  // to move.
  if (on_board(sx, sy) && d.pos.live(sx, sy).piece != kNoPiece &&
      d.pos.live(sx, sy).colour == d.pos.SideToMove) {
    move_to(x, y);
    return;
  }

  d.ctl.Text_selxy.text = square_label(x, y);
  show_txcw(Reminder::Turn);
}

void MoveEntry::move_to(int x, int y) {
  RecordWindowState& rs = d.record.st;
  Position& p = d.pos;
  const int sx = rs.SelectedSquare[0], sy = rs.SelectedSquare[1];
  d.ctl.Text_selxy.text = square_label(x, y);
  // Taken before the move is applied, while the piece still stands on its source square.
  rs.MovingPiece = p.live(sx, sy).piece;

  const i16 code = d.rules.CAN_move_ts(sx, sy, x, y);
  // An illegal move changes only the square label.
  if (code == kMoveIllegal) return;

  if (code == kMovePromotion) {
    // Keeps a copy of the position before the move, together with the move and its node, so that
    // closing the panel can undo the pawn's step and navigation can be detected.
    rs.BeforePromotion = std::make_shared<const Position>(p);
    rs.PromotionMove = {i16(sx), i16(sy), i16(x), i16(y)};
    rs.PromotionNode = d.rec.CurrentNode;
  }
  // A promoting pawn waits on the last rank until the panel is confirmed.
  apply_move(p, sx, sy, x, y, code == kMovePromotion ? i16(kMoveOrdinary) : code);
  rs.SpecialMove = code == kMoveEnPassant || code == kMoveCastling;
  // Set for every legal move; for a promotion it is compared with PromotionMove later.
  rs.PendingMove = {i16(sx), i16(sy), i16(x), i16(y)};

  if (code == kMovePromotion) {
    // The node is added only after the panel is confirmed in Cmd_ok_Click.
    show_bsb();
    return;
  }
  d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
  d.record.show_nod_ADD(d.rec.CurrentNode);
}

void MoveEntry::SHOW_ts_xb(int x, int y) {
  if (!on_board(x, y)) return;
  // The dot goes on the picture before the selection is stored.
  d.board.print_yuan_font(x, y, kDotRed, "", LabelAt::Above);
  RecordWindowState& rs = d.record.st;
  rs.SelectedSquare = {i16(x), i16(y)};
  rs.LastAction = BoardAction::PickedUp;
  d.ctl.Text_selxy.text = square_label(x, y);
  show_pickup_hints(x, y);
}

void MoveEntry::show_pickup_hints(int x, int y) {
  if (d.set.ShowHints == 0) return;
  // Tracks targets already dotted, so each target square gets at most one dot.
  std::array<std::array<bool, 9>, 9> marked{};

  // Run for the current node before ChildList is read.
  d.nav.fenj_HXQB(d.rec.CurrentNode);
  int number = 0;
  for (const ChildEntry& child : d.record.st.ChildList) {
    if (child.kind != ChildKind::Move) continue;
    const MoveSquares m = move_squares(child.move);
    if (m.x1 != x || m.y1 != y || !on_board(m.x2, m.y2)) continue;
    // Counts every child from this square, even those whose target already has a dot, so a label
    // may skip a number.
    ++number;
    if (marked[m.x2][m.y2]) continue;
    marked[m.x2][m.y2] = true;
    // Cyan for a child without a label, green for a labelled one.
    d.board.print_yuan_font(m.x2, m.y2, child.label.empty() ? kDotCyan : kDotGreen,
                            std::to_string(number), LabelAt::Above);
  }

  if (d.set.Speech == 2) d.voices.say_my_name(d.pos.live(x, y).piece);

  if (d.set.MoveHints >= 1) {
    d.outcome.jshf_QB(x, y);
    const HintList& h = d.outcome.hints;
    // Bounded by both HintCount and the array size kMax.
    for (int i = 0; i < h.HintCount && i < HintList::kMax; ++i) {
      const int hx = h.sq[std::size_t(i)][0], hy = h.sq[std::size_t(i)][1];
      // Squares already dotted from the record keep their colour.
      if (!on_board(hx, hy) || marked[hx][hy]) continue;
      marked[hx][hy] = true;
      d.board.print_yuan_font(hx, hy, kDotYellow, "", LabelAt::Above);
    }
  }
}

// ---------------------------------------------------------------------------
// Promotion

void MoveEntry::play_bsbbb(int) {
  // The argument is ignored; the four pictures are always the files "2.bmp" to "5.bmp".
  for (int i = 0; i < 4; ++i)
    d.ctl.Picture_bsb[i].text = d.paths.sys(std::to_string(i + 2) + ".bmp");
}

void MoveEntry::show_bsb() {
  Controls& c = d.ctl;
  d.record.st.ChosenPromotion = 0;
  c.Text_sb.text = "后";
  c.Frame_bsb.visible = true;
  c.Frame_bsb.text = kPromotionCaption;
  for (int i = 0; i < 4; ++i) c.Check_bsb[i].checked = c.Option_bsb[i].checked = false;
  play_bsbbb(2);

  const auto& pm = d.record.st.PendingMove;
  // The move text without a promotion piece. Children that equal it followed by a piece digit are
  // promotions already in the record.
  const std::string pending = record_move_text(pm[0], pm[1], pm[2], pm[3], 0, 0);
  d.nav.fenj_HXQB(d.rec.CurrentNode);
  int first = -1;
  for (const ChildEntry& child : d.record.st.ChildList)
    for (int piece = kQueen; piece <= kBishop; ++piece)
      if (child.move == pending + char('0' + piece)) {
        // piece - 2 gives index 0 to 3 for queen to bishop.
        c.Check_bsb[piece - 2].checked = true;
        if (first < 0) first = piece - 2;
      }
  // Preselects the first promotion already in the record, or index 0 when there is none.
  Picture_bsb_Click(first < 0 ? 0 : first);
}

void MoveEntry::Picture_bsb_Click(int index) {
  // Indexes outside 0..3 are ignored; otherwise the option buttons behave as one radio group.
  if (index < 0 || index > 3) return;
  i16& chosen = d.record.st.ChosenPromotion;
  chosen = kPromotionPieces[index];
  d.ctl.Text_sb.text = promotion_piece_name(chosen);
  for (int i = 0; i < 4; ++i) d.ctl.Option_bsb[i].checked = i == index;
}

void MoveEntry::Picture_bsb_DblClick(int index) {
  Picture_bsb_Click(index);
  Cmd_ok_Click();
}

bool MoveEntry::promotion_pending() const {
  // After navigation the board belongs to another node: nothing is pending any more.
  const RecordWindowState& rs = d.record.st;
  // All three must hold: a snapshot exists, the pending move is still the promotion move, and the
  // current node is the one the move was made at.
  return rs.BeforePromotion && rs.PendingMove == rs.PromotionMove &&
         d.rec.CurrentNode == rs.PromotionNode;
}

void MoveEntry::Cmd_ok_Click() {
  RecordWindowState& rs = d.record.st;
  d.ctl.Frame_bsb.visible = false;
  const bool pending = promotion_pending();
  // The snapshot is dropped in every case, so a second confirm or close finds nothing pending.
  rs.BeforePromotion.reset();
  if (!pending) return;
  // Confirming without a choice promotes to a queen.
  if (rs.ChosenPromotion == 0) rs.ChosenPromotion = kQueen;
  const int x = rs.PendingMove[2], y = rs.PendingMove[3];
  SquareContent& sq = d.pos.live(x, y);
  sq.piece = rs.ChosenPromotion;
  // Set only around the call to show_nod_ADD, then reset to 0 after it.
  rs.PromotionChoice = rs.ChosenPromotion;
  d.board.PLAY_bb(x, y, sq.colour, sq.piece);
  d.board.print_yuan_font(x, y, kDotCyan, "", LabelAt::Above);
  d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
  d.record.show_nod_ADD(d.rec.CurrentNode);
  rs.PromotionChoice = 0;
}

void MoveEntry::Cmd_bsb_close_Click() {
  d.ctl.Frame_bsb.visible = false;
  // Closing without a choice takes the pawn's step back, so the board and
  // the record never part; the pawn stays picked up for another try.
  RecordWindowState& rs = d.record.st;
  if (!promotion_pending()) {
    rs.BeforePromotion.reset();
    return;
  }
  // Brings back the position from before the pawn moved, so the board matches the record again.
  d.pos = *rs.BeforePromotion;
  rs.BeforePromotion.reset();
  const int sx = rs.PendingMove[0], sy = rs.PendingMove[1];
  rs.PendingMove = {};
  d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
  SHOW_ts_xb(sx, sy);
}

// ---------------------------------------------------------------------------

void MoveEntry::Picturego_DragDrop(const std::string& source, double X, double Y) {
  // Only the small toolbox can be dropped on the board, and only while it is shown.
  Control& box = d.ctl.Frame_tsmall;
  if (source != "Frame_tsmall" || !box.visible) return;
  // A negative offset of the picture counts as 0.
  box.left = std::max(0, d.ctl.Picturego.left) + int(X);
  box.top = std::max(0, d.ctl.Picturego.top) + int(Y);
}

void MoveEntry::speak_out_tx(const std::string& text) {
  d.rules.c_speak(text);
  d.ui.message(text, MsgButtons::Ok);
}

bool MoveEntry::show_txcw(Reminder kind) {
  if (d.mode.CourseTreeEdit == 1) {
    // The count stops at kReminderLimit. Because it goes up before the test, a limit of 3 shows
    // the reminder twice. Once the limit is reached, the press is still used up, but without a
    // message.
    if (st.ModeReminderCount < kReminderLimit) ++st.ModeReminderCount;
    if (st.ModeReminderCount >= kReminderLimit) return true;
    const std::string q = std::string("为什么，不能下棋了？") + kBreak + "点右键" + kBreak +
                          "设置为（编辑播放棋谱）状态" + kBreak + kBreak + "是: 提醒的好" + kBreak +
                          "否: 儿科级的提醒 下次别出现了";
    // Answering No silences this reminder from then on.
    if (d.ui.message(q, MsgButtons::YesNo) == MsgAnswer::No) st.ModeReminderCount = kReminderLimit;
    return true;
  }
  // Outside course-tree editing, a Mode reminder does nothing and lets the press go on.
  if (kind == Reminder::Mode) return false;
  if (st.TurnReminderCount < kReminderLimit) ++st.TurnReminderCount;
  if (st.TurnReminderCount >= kReminderLimit) return true;
  const std::string ask = "看清楚，该谁下棋了？";
  d.rules.c_speak(ask);
  const std::string q = ask + kBreak + kBreak + "是: 提醒的好" + kBreak +
                        "否: 儿科级的提醒 下次别出现了" + kBreak + "取消: 我要标记盘点" + kBreak +
                        kBreak + (d.pos.SideToMove == kBlack ? "该黑下" : "该白下");
  switch (d.ui.message(q, MsgButtons::YesNoCancel)) {
    case MsgAnswer::No:
      st.TurnReminderCount = kReminderLimit;
      break;
    case MsgAnswer::Cancel:
      // Cancel switches to marking: the marks panel opens and the set-up panel closes.
      d.ctl.Frame_BJPD.visible = true;
      d.ctl.Frame_bfqz.visible = false;
      break;
    default:
      break;
  }
  return true;
}

// ---------------------------------------------------------------------------

void MoveEntry::add_board_menu_entries() {
  Controls& c = d.ctl;
  PopupMenu& menu = d.menus.pop_menu;

  MenuEntry setup{"pop_menu_bfqiedit", &c.pop_menu_bfqiedit_menu};
  // Five child entries; the fifth has no control and no action.
  for (int i = 0; i < 5; ++i) {
    MenuEntry e{"pop_menu_bfqiedit(" + std::to_string(i) + ")",
                i < 4 ? &c.pop_menu_bfqiedit[i] : nullptr};
    if (i < 4) e.action = [this, i] { d.setup.pop_menu_bfqiedit_Click(i); };
    setup.children.push_back(std::move(e));
  }
  menu.entries.push_back(std::move(setup));

  MenuEntry special{"pop_menu_bcy", &c.pop_menu_bcy};
  for (int i = 0; i < 4; ++i) {
    MenuEntry e{"pop_menu_bcy_help_jpbz000(" + std::to_string(i) + ")",
                &c.pop_menu_bcy_help_jpbz000[i]};
    e.action = [this, i] { d.setup.pop_menu_bcy_help_jpbz000_Click(i); };
    special.children.push_back(std::move(e));
  }
  menu.entries.push_back(std::move(special));

  // An entry with neither a control nor an action.
  menu.entries.push_back(MenuEntry{"pop_menu_000", nullptr});
  MenuEntry kcs{"pop_menu_edit_kcs", &c.pop_menu_edit_kcs,
                [this] { d.gate.pop_menu_edit_kcs_Click(); }};
  // Both editing entries are checkable, and their clicks go to d.gate.
  kcs.checkable = true;
  MenuEntry qipu{"pop_menu_edit_qipu", &c.pop_menu_edit_qipu,
                 [this] { d.gate.pop_menu_edit_qipu_Click(); }};
  qipu.checkable = true;
  menu.entries.push_back(std::move(kcs));
  menu.entries.push_back(std::move(qipu));
}

}  // namespace pawnkin
