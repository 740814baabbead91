/*
 * Board set-up editing: pieces go onto layer 1 from held keys, the set-up panel or the small
 * toolbox, and placing a coloured piece is first tried on a copy in layer 2 and refused if the
 * quick check fails. When set-up begins layer 1 is copied to layer 4, so comparing the two tells
 * whether the board changed. SetupActive, the red text_ffff background, st.Carrying and st.MidGame
 * carry the state between presses. Set-up ends in Cmd_bzjs_Click with a new record, or in
 * Command_pzbajs_Click with a child node.
 */
#include "rules/setup.h"

#include "rules/attack.h"
#include "shell/daro.h"

namespace pawnkin {

namespace {

constexpr const char* kBreak = "\r\n";
constexpr ColorRef kSetupRed = rgb(255, 0, 0);

// An empty square never keeps a colour.
SquareContent normalised(SquareContent c) {
  // A square with no piece, or with a colour other than white or black, becomes empty: {kWhite,
  // kNoPiece} gives {}.
  if (c.piece == kNoPiece || (c.colour != kWhite && c.colour != kBlack)) return {};
  return c;
}

SquareContent inverted(SquareContent c) {
  if (c.colour == kWhite || c.colour == kBlack) c.colour = opponent(c.colour);
  return normalised(c);
}

}  // namespace

i16 setup_key_code(int shift, const std::set<char>& heldKeys) {
  // Ctrl wins over any held letter. Letters are tried in table order in either case, so with A and
  // Z both held the result is 1; Alt counts only when no letter is held.
  if (shift & kCtrlKey) return kKeyDelete;
  // Positive codes are white pieces and negative ones black by piece code, e.g. 'C' gives -3, a
  // black rook.
  static constexpr struct {
    char key;
    i16 code;
  } kLetters[] = {{'A', 1},  {'S', 2},  {'D', 3},        {'F', 4},         {'G', 5},
                  {'H', 6},  {'Z', -1}, {'X', -2},       {'C', -3},        {'V', -4},
                  {'B', -5}, {'N', -6}, {'O', kKeyMark}, {'L', kKeyUnmark}};
  for (const auto& k : kLetters)
    if (heldKeys.count(k.key) || heldKeys.count(char(k.key - 'A' + 'a'))) return k.code;
  if (shift & kAltKey) return kKeyInvert;
  return kKeyNone;
}

bool setup_board_changed(const Position& p) {
  // Layer 4 holds the board as it was when set-up began; any of the 64 squares differing means
  // changed.
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (!(p.sq(1, x, y) == p.sq(4, x, y))) return true;
  return false;
}

// ---------------------------------------------------------------------------

i16 Setup::READ_key(int shift) const {
  return setup_key_code(shift, d.heldKeys);
}

int Setup::BZ_HFXpd(int mode) {
  // Mode 1 runs the full check, keeps the side in check for Cmd_bzjs_Click and shows a reminder
  // after success; other modes run the quick check with 2, and place() fills layer 2 just before
  // calling it.
  if (mode == 1) {
    const SetupVerdict v = setup_full_check(d.pos);
    st.CheckedSide = v.CheckedSide;
    if (!v.ok) {
      d.ui.message(v.refusal, MsgButtons::Ok);
      return 0;
    }
    if (!v.reminder.empty()) d.ui.message(v.reminder, MsgButtons::Ok);
    return 1;
  }
  const std::string refusal = setup_quick_refusal(d.pos, 2);
  if (refusal.empty()) return 1;
  d.ui.message(refusal, MsgButtons::Ok);
  return 0;
}

int Setup::BZjs_pdjmxg() const {
  return setup_board_changed(d.pos) ? 1 : 0;
}

void Setup::begin_if_needed() {
  // The snapshot is taken only on entry, so several key presses in one set-up still compare with
  // the board from before the first.
  if (!d.mode.SetupActive) copy_board_layer(d.pos, 1, 4);
}

bool Setup::place(int x, int y, SquareContent content, bool trial) {
  content = normalised(content);
  // A trial copies all of layer 1 to layer 2 and changes the one square there; on refusal the live
  // board is untouched and false is returned.
  if (trial) {
    copy_board_layer(d.pos, 1, 2);
    d.pos.sq(2, x, y) = content;
    if (BZ_HFXpd(0) == 0) return false;
  }
  d.pos.live(x, y) = content;
  d.board.PLAY_bb(x, y, content.colour, content.piece);
  return true;
}

bool Setup::board_press(int x, int y, int shift) {
  if (!on_board(x, y)) return false;
  // Keys act only on the normal board view (no full screen, transform or colour swap) with
  // keyboard set-up set to 0.
  const bool keys = d.board.FullScreenPlay == 0 && d.board.TransformMode == 0 &&
                    !d.board.ColourSwap && d.set.KeyboardSetup == 0;
  if (keys) {
    // Ctrl with Alt on an occupied square lifts the piece to carry; this test precedes READ_key
    // because Ctrl alone reads as delete.
    if ((shift & kCtrlKey) && (shift & kAltKey) && d.pos.live(x, y).piece != kNoPiece) {
      begin_if_needed();
      st.Carried = d.pos.live(x, y);
      st.Carrying = true;
      d.pos.live(x, y) = {};
      d.board.PLAY_bb(x, y, 0, 0);
      d.mode.SetupActive = true;
      d.ctl.text_ffff.back = kSetupRed;
      return true;
    }
    if (const i16 code = READ_key(shift); code != kKeyNone) {
      baiF_QZ2(code, x, y);
      return true;
    }
  }
  // Without a held key the order is: drop a carried piece, then the small toolbox, then the set-up
  // panel; false means set-up did not use the press.
  if (st.Carrying) {
    paste_qz(x, y);
    return true;
  }
  if (d.ctl.Frame_tsmall.visible) {
    baiF_QZ3(x, y);
    return true;
  }
  if (d.ctl.Frame_bfqz.visible) {
    baiF_QZ(x, y);
    return true;
  }
  return false;
}

void Setup::baiF_QZ(int x, int y) {
  Controls& c = d.ctl;
  // A press while the panel is hidden only opens it and hides the marks panel.
  if (!c.Frame_bfqz.visible) {
    c.Frame_bfqz.visible = true;
    c.Frame_BJPD.visible = false;
    return;
  }
  int tool = -1;
  for (int i = 0; i < 7; ++i)
    if (c.Option_bzbf[i].checked) tool = i;
  // With no tool chosen a press places nothing.
  if (tool < 0) return;
  SquareContent content;
  // Option 6 inverts the square when its caption is the one the black row sets and empties it
  // otherwise; options 0..5 give index + 1, so option 2 is a rook.
  if (tool == 6)
    content = c.Option_bzbf[6].text == "反色" ? inverted(d.pos.live(x, y)) : SquareContent{};
  else
    content = {st.SetupColour, i16(tool + 1)};
  place(x, y, content, true);
}

void Setup::baiF_QZ3(int x, int y) {
  Controls& c = d.ctl;
  int tool = -1;
  i16 colour = 0;
  // The chosen tool is the red cell; a later index overrides an earlier one, and at the same index
  // the black row wins.
  for (int i = 0; i < 7; ++i) {
    if (c.Text_HHb[i].back == kSetupRed) tool = i, colour = kWhite;
    if (c.Text_WHh[i].back == kSetupRed) tool = i, colour = kBlack;
  }
  if (tool < 0) return;
  SquareContent content;
  if (tool == 6) {
    // Tool 6 inverts from the black row and clears from the white row.
    content = colour == kBlack ? inverted(d.pos.live(x, y)) : SquareContent{};
  } else {
    content = {colour, i16(tool + 1)};
    // Placing on an occupied square asks first; any answer but Yes places nothing.
    if (d.pos.live(x, y).piece != kNoPiece &&
        d.ui.message(std::string("该处已经有兵把守，") + kBreak + "是否调兵换将？",
                     MsgButtons::YesNo) != MsgAnswer::Yes)
      return;
  }
  place(x, y, content, true);
}

void Setup::baiF_QZ2(int code, int x, int y) {
  // Marking keys work only outside set-up; O sets the mark and L clears it.
  if (code == kKeyMark || code == kKeyUnmark) {
    if (d.mode.SetupActive) {
      d.ui.message("摆子结束，才能标记盘点", MsgButtons::Ok);
      return;
    }
    d.edit.mark_with_key(code == kKeyMark ? "⊙" : "", x, y);
    return;
  }
  SquareContent content;
  // 1..6 are white pieces and -1..-6 black ones by piece code: -4 gives a black knight.
  if (code >= 1 && code <= 6)
    content = {kWhite, i16(code)};
  else if (code <= -1 && code >= -6)
    content = {kBlack, i16(-code)};
  else if (code == kKeyDelete)
    content = {};
  else if (code == kKeyInvert)
    content = inverted(d.pos.live(x, y));
  else
    return;
  begin_if_needed();
  // Only a square gaining a coloured piece is tried; clearing, and inverting an empty square, skip
  // the check. SetupActive is set only once a placement succeeds.
  if (!place(x, y, content, content.colour != 0)) return;
  d.mode.SetupActive = true;
  d.ctl.text_ffff.back = kSetupRed;
}

void Setup::paste_qz(int x, int y) {
  // The carried piece replaces whatever stands on the square, with no trial check.
  d.pos.live(x, y) = st.Carried;
  st.Carrying = false;
  d.board.PLAY_bb(x, y, st.Carried.colour, st.Carried.piece);
  d.mode.SetupActive = true;
}

bool Setup::ask_save_if_modified() {
  // True only when the user chose to save; callers then stop, so the action must be asked for
  // again. A nonzero SavePrompt turns the question off.
  if (!d.rec.Modified || d.set.SavePrompt != 0) return false;
  if (d.ui.message("当前棋谱有修改，是否保存？", MsgButtons::YesNo) != MsgAnswer::Yes) return false;
  d.file.MENU_FILE_save_Click();
  return true;
}

void Setup::SHOW_tool(SetupTool tool) {
  Controls& c = d.ctl;
  if (tool == SetupTool::MarksPanel) {
    // The marks panel needs the clipboard gate and takes no snapshot.
    if (!d.gate.allows(kGateClipboard)) return;
    c.Frame_BJPD.visible = true;
    c.Frame_bfqz.visible = false;
    d.edit.show_BJPD(d.rec.CurrentNode, MarksView::Draw);
    return;
  }
  if (tool != SetupTool::SetupPanel && tool != SetupTool::SmallToolbox) return;
  if (!d.gate.allows(kGateBoard)) return;
  if (ask_save_if_modified()) return;
  // Opening either set-up panel takes the layer 4 snapshot and clears Modified.
  copy_board_layer(d.pos, 1, 4);
  if (tool == SetupTool::SetupPanel) {
    c.Frame_bfqz.visible = true;
    c.Frame_BJPD.visible = false;
  } else {
    c.Frame_tsmall.visible = true;
  }
  d.mode.SetupActive = true;
  d.rec.Modified = false;
  c.text_ffff.back = kSetupRed;
}

void Setup::leave_setup() {
  // Layer 1 keeps what was placed; only the set-up flags, panels and indicator colour are reset.
  d.mode.SetupActive = false;
  st.MidGame = false;
  st.Carrying = false;
  d.ctl.Frame_bfqz.visible = false;
  d.ctl.Frame_tsmall.visible = false;
  d.ctl.text_ffff.back = kSystemWindowColour;
}

void Setup::BBB_bzks() {
  Controls& c = d.ctl;
  if (d.rec.NodeCount < 1) {
    d.ui.message(std::string("空棋谱不支持该操作！") + kBreak, MsgButtons::Ok);
    // Each refusal unticks Check_pzpz, so the tick shows only a started mid-game set-up.
    c.Check_pzpz.checked = false;
    return;
  }
  if (!c.Frame_bfqz.visible && !d.gate.allows(kGateModify)) {
    c.Check_pzpz.checked = false;
    return;
  }
  const bool white = d.pos.SideToMove != kBlack;
  const std::string text =
      std::string(white ? "提醒！！！！当前为白走" : "提醒！！！！当前为黑走") + kBreak +
      (white ? "如果想在摆子结束后也白走" : "如果想在摆子结束后也黑走") + kBreak +
      "应该前面有个PASS节点" + kBreak + "是：谢谢提醒，我要继续操作！" + kBreak +
      "否：想清楚了再来！" + kBreak;
  if (d.ui.message(text, MsgButtons::YesNo) != MsgAnswer::Yes) {
    c.Check_pzpz.checked = false;
    return;
  }
  copy_board_layer(d.pos, 1, 4);
  c.Frame_bfqz.visible = true;
  c.Frame_BJPD.visible = false;
  d.mode.SetupActive = true;
  // MidGame makes Cmd_bzjs_Click and Cmd_bfqp_Click refuse, so this set-up ends only through
  // Command_pzbajs_Click or leave_setup.
  st.MidGame = true;
}

void Setup::Cmd_bzjs_Click() {
  Controls& c = d.ctl;
  if (st.MidGame) {
    d.ui.message("点盘中摆子结束吧，大哥！", MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  // The unchanged test is skipped while a panel is open; then the full check always runs.
  if (!c.Frame_bfqz.visible && !c.Frame_tsmall.visible && BZjs_pdjmxg() == 0) {
    d.ui.message("局面没有修改！", MsgButtons::Ok);
    leave_setup();
    return;
  }
  if (!d.gate.allows(kGateBoard)) return;
  if (BZ_HFXpd(1) == 0) return;

  i16 side = kWhite;
  // A side in check (1 or 2) must move first; otherwise Yes gives white, No black and Cancel stops
  // with nothing changed.
  if (st.CheckedSide == 1 || st.CheckedSide == 2) {
    side = st.CheckedSide;
    d.ui.message("被将军方必须先走! ", MsgButtons::Ok);
  } else {
    const std::string q = std::string("  是：接下白走") + kBreak + "  否：接下黑走" + kBreak +
                          "取消：想想再说" + kBreak + "发现错误，回到局面，重点本按钮！" + kBreak;
    const MsgAnswer a = d.ui.message(q, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Cancel) return;
    side = a == MsgAnswer::Yes ? kWhite : kBlack;
  }
  d.pos.SideToMove = side;
  d.board.show_ts_hb(side);
  c.text_ffff.back = kSystemWindowColour;
  d.mode.SetupActive = false;
  c.Frame_bfqz.visible = false;

  new_record(d.rec, jlbz_XX(d.pos), side);
  d.record.record_replaced(kSourceOwn);
  leave_setup();
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.nav.cmdTP_PALY_tree(0);
}

void Setup::Command_pzbajs_Click() {
  Controls& c = d.ctl;
  if (BZjs_pdjmxg() == 0) {
    d.ui.message("局面没有修改！", MsgButtons::Ok);
    leave_setup();
    return;
  }
  if (!d.gate.allows(kGateRefTarget)) return;
  if (BZ_HFXpd(1) == 0) return;
  GameRecord& r = d.rec;
  const int parent = r.CurrentNode;
  // The gate lets this kind through without a record; there is nothing to hang the node on.
  if (!r.in_use(parent)) {
    d.ui.message(std::string("空棋谱不支持该操作！") + kBreak, MsgButtons::Ok);
    return;
  }
  RecordWindowState& rs = d.record.st;
  // A free square for the reference marker is needed; sq[0] of 0 means none and the press ends
  // silently.
  const auto sq = first_free_marker_square(d.pos, rs.SquareMarks, rs.ContinuationMarkers);
  if (sq[0] == 0) return;
  // The child's move text is "0000" and it carries the set-up position's key; slot 0 means the
  // record is full.
  const int slot = add_child_node(r, parent, "0000", jlbz_XX(d.pos));
  if (slot == 0) {
    d.ui.message("棋谱节点太多，不能再记录新的棋步！", MsgButtons::Ok);
    return;
  }
  const i16 side = d.pos.SideToMove;
  r.node(slot).MOV = record_move_text(sq[0], sq[1], side, side, 0, slot);
  rs.ContinuationMarkers.push_back({i16(sq[0]), i16(sq[1]), MarkerKind::Reference, i16(slot)});
  // The square stores the marker's 1-based index, which is the list size right after the push.
  rs.SquareMarks[sq[0]][sq[1]].marker = i16(rs.ContinuationMarkers.size());
  r.CurrentNode = i16(slot);
  d.record.show_comment("");
  r.Modified = true;
  c.text_ffff.back = kSystemWindowColour;

  leave_setup();
  c.Check_pzpz.checked = false;
  d.nav.Cmd_syfz_Click();
}

void Setup::empty_record_for_new_board() {
  d.ctl.Command_pzbajs.enabled = false;
  // Command_TT[3] also leads to Command_pzbajs_Click; both are disabled because the record is
  // emptied next.
  d.ctl.Command_TT[3].enabled = false;
  d.pos.EnPassantX = d.pos.EnPassantY = 0;
  d.pos.CastleFlags = {1, 1, 1, 1};
  clear_record(d.rec);
  d.record.st.RefTarget = {};
}

void Setup::Cmd_bfqp_Click() {
  if (!d.gate.allows(kGateBoard)) return;
  // A mid-game set-up must be ended as such: refuse before the record is emptied.
  if (st.MidGame) {
    d.ui.message("点盘中摆子结束吧，大哥！", MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  if (ask_save_if_modified()) return;
  empty_record_for_new_board();
  baizi_ALL(d.pos, 1);
  d.board.redraw();
  d.rec.Modified = true;
  d.pos.SideToMove = kWhite;
  d.board.show_ts_hb(kWhite);
  // The old record is gone: the new board always counts as changed.
  cls_BDsj(d.pos, 4);
  // Ending goes through the full check and the side question like any set-up end.
  Cmd_bzjs_Click();
}

void Setup::Cmd_qkqp_Click() {
  if (!d.gate.allows(kGateBoard)) return;
  if (ask_save_if_modified()) return;
  empty_record_for_new_board();
  cls_BDsj(d.pos, 1);
  d.record.clear_markers();
  d.record.show_comment("");
  d.board.show_newboard();
  d.rec.Modified = false;
  d.record.st.TreeItems = {};
  TreeModel& m = d.trees.Tv_goputree;
  m.clear();
  m.add_child("", "T1", "空棋谱", "1");
}

void Setup::err_tscz(int) {
  if (BZjs_pdjmxg() == 0) {
    d.ui.message("局面没有修改！", MsgButtons::Ok);
    leave_setup();
    return;
  }
  const std::string q = std::string("请点<摆子结束>或者<非常编辑-盘中摆子结束>") + kBreak +
                        "是  ：摆子结束 新的独立棋谱" + kBreak + "否  ：盘中摆子结束 Y 特殊节点" +
                        kBreak + "取消：继续摆子 或者 取消摆子状态" + kBreak;
  // Yes ends as a new record, No as a child node; otherwise a second question either leaves set-up
  // or keeps it.
  switch (d.ui.message(q, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
      Cmd_bzjs_Click();
      return;
    case MsgAnswer::No:
      Command_pzbajs_Click();
      return;
    default:
      break;
  }
  if (d.ui.message(std::string("是：取消摆子状态 正常下棋") + kBreak + "否：继续摆子",
                   MsgButtons::YesNo) == MsgAnswer::Yes)
    leave_setup();
}

void Setup::Picture_qz_Click(int index) {
  // The white row's option 6 empties squares; Picture_qzh_Click gives the same option the
  // inverting caption.
  if (index < 0 || index > 6) return;
  Option_bzbf_Click(index);
  st.SetupColour = kWhite;
  if (index == 6) d.ctl.Option_bzbf[6].text = "删除";
}

void Setup::Picture_qzh_Click(int index) {
  if (index < 0 || index > 6) return;
  Option_bzbf_Click(index);
  st.SetupColour = kBlack;
  if (index == 6) d.ctl.Option_bzbf[6].text = "反色";
}

void Setup::Option_bzbf_Click(int index) {
  if (index < 0 || index > 6) return;
  for (int i = 0; i < 7; ++i) d.ctl.Option_bzbf[i].checked = i == index;
}

void Setup::Command_closebfqz_Click() {
  d.ctl.Frame_bfqz.visible = false;
}

void Setup::Check_pzpz_Click() {
  if (d.ctl.Check_pzpz.checked) BBB_bzks();
}

void Setup::Text_HHb_Click(int index) {
  if (index < 0 || index > 6) return;
  // Both rows are reset so only one cell across the toolbox stays red.
  for (int i = 0; i < 7; ++i) d.ctl.Text_HHb[i].back = d.ctl.Text_WHh[i].back = kSystemWindowColour;
  d.ctl.Text_HHb[index].back = kSetupRed;
}

void Setup::Text_WHh_Click(int index) {
  if (index < 0 || index > 6) return;
  for (int i = 0; i < 7; ++i) d.ctl.Text_HHb[i].back = d.ctl.Text_WHh[i].back = kSystemWindowColour;
  d.ctl.Text_WHh[index].back = kSetupRed;
}

void Setup::Command_TT_Click(int index) {
  switch (index) {
    case 0:
      Cmd_bfqp_Click();
      break;
    case 1:
      Cmd_qkqp_Click();
      break;
    case 2:
      Cmd_bzjs_Click();
      break;
    case 3:
      Command_pzbajs_Click();
      break;
    case 4:
      d.ctl.Frame_tsmall.visible = false;
      break;
    default:
      break;
  }
}

void Setup::pop_menu_bfqiedit_Click(int index) {
  if (d.set.BoardSize != 0 || d.board.FullScreenPlay != 0) {
    d.ui.message("小盘才能编辑局面！", MsgButtons::Ok);
    return;
  }
  switch (index) {
    case 0:
      SHOW_tool(SetupTool::SetupPanel);
      break;
    case 1:
      Cmd_bzjs_Click();
      break;
    case 2:
      Cmd_qkqp_Click();
      break;
    case 3:
      Cmd_bfqp_Click();
      break;
    default:
      break;
  }
}

void Setup::pop_menu_bcy_help_jpbz000_Click(int index) {
  switch (index) {
    case 0:
      // The box is ticked first so BBB_bzks can untick it on refusal.
      d.ctl.Check_pzpz.checked = true;
      BBB_bzks();
      break;
    case 1:
      Command_pzbajs_Click();
      break;
    case 2:
      d.record.BBB_yyjd_sz();
      break;
    case 3:
      d.record.BBB_yyjd_yy();
      break;
    default:
      break;
  }
}

}  // namespace pawnkin
