// The outcome procedures on the main window's state (d.outcome): the check,
// mate and draw tests after a move, with their sounds, voices and messages.
#include "rules/game_end.h"
#include "shell/daro.h"
#include "speech/sound.h"

namespace pawnkin {

void GameEnd::wbjj_PD(i16 mover) {
  if (mover != kWhite && mover != kBlack) return;
  Position& p = d.pos;
  const LineContext line = d.rules.current_line();
  const bool check = waqx_BJJ(p, mover) == 1;
  const bool canMove = has_legal_move(p, line, opponent(mover));
  if (check) {
    d.ctl.Text_wbjj.back = kInCheckColour;
    play_out(canMove ? kOutcomeCheck : kOutcomeMate);
  } else {
    const int ply = p.PlyCount;
    const bool capture = ply >= kHistoryMin && p.CapturedHistory[ply] >= 1;
    play_out(capture ? kOutcomeCapture : kOutcomeMove);
    if (!canMove) play_out(kOutcomeStalemate);
  }
  if (Cfjm_3Cpd(d.rec.CurrentNode)) play_out(kOutcomeRepetition);
  if (BCZ_50bpd(p.PlyCount)) play_out(kOutcomeFiftyMoves);
}

int GameEnd::Cfjm_3Cpd(int node) const {
  return pawnkin::Cfjm_3Cpd(d.rec, node);
}

int GameEnd::BCZ_50bpd(int plyCount) const {
  return pawnkin::BCZ_50bpd(d.pos, plyCount);
}

void GameEnd::jshf_QB(int x, int y) {
  hints = destination_hints(d.pos, x, y);
}

void GameEnd::play_out2(i16 outcome) {
  switch (outcome) {
    case kOutcomeMove:
      d.ctl.Text_wbjj.back = kNoCheckColour;
      d.sound.play_wav(kMoveSound);
      break;
    case kOutcomeCheck:
      d.sound.play_wav(kCheckSound);
      break;
    case kOutcomeMate:
      d.ui.message(kMateText, MsgButtons::Ok, MsgIcon::Exclamation);
      d.sound.play_wav(kWinSound);
      break;
    case kOutcomeStalemate:
      d.ui.message(kStalemateText, MsgButtons::Ok, MsgIcon::Critical);
      break;
    case kOutcomeRepetition:
      d.ui.message(kRepetitionText, MsgButtons::Ok, MsgIcon::Exclamation);
      break;
    case kOutcomeFiftyMoves:
      d.ui.message(kFiftyMovesText, MsgButtons::Ok, MsgIcon::Exclamation);
      break;
    case kOutcomeCapture:
      d.sound.play_wav(kCaptureSound);
      break;
    default:
      break;
  }
}

void GameEnd::set_pane_if_empty(const std::string& text) {
  if (d.ctl.txt_sm.text.empty()) d.ctl.txt_sm.text = text;
}

void GameEnd::play_out(i16 outcome) {
  Voices& v = d.voices;
  if (v.CaptureCommentFlag) {
    // The capture comment is still being said: this announcement only sounds.
    v.CaptureCommentFlag = 0;
    play_out2(outcome);
    return;
  }
  if (!v.speaking()) {
    play_out2(outcome);
    return;
  }
  const i16 count = v.next_announcement();
  const int r = v.draw(10);
  auto pair = [&](const std::string& en, const std::string& cn, bool paneAlways) {
    v.ec_speak(en, cn);
    if (paneAlways)
      d.ctl.txt_sm.text = en + "\r\n" + cn;
    else
      set_pane_if_empty(en + "\r\n" + cn);
  };
  switch (outcome) {
    case kOutcomeMove:
      d.ctl.Text_wbjj.back = kNoCheckColour;
      d.sound.play_wav(kMoveSound);
      v.RemarkFlags[std::size_t(count - 1)] = 0;
      break;
    case kOutcomeCheck:
      if (r <= 3)
        pair("Check", "将军", false);
      else if (r <= 6)
        pair("Heroes, life ah!", "大侠，饶命啊！", false);
      else if (r == 7)
        v.c_speak("将军！");
      else if (r == 8)
        v.c_speak("大侠，饶命啊！");
      else
        d.sound.play_wav(kCheckSound);
      break;
    case kOutcomeMate:
      if (r <= 2) {
        d.ctl.txt_sm.text = kMateText;
        v.c_speak(kMateText);
      } else if (r <= 8) {
        pair("I win! Checkmate.", "我赢了， 将杀 。", true);
      } else {
        d.ui.message(kMateText, MsgButtons::Ok, MsgIcon::Exclamation);
      }
      d.sound.play_wav(kWinSound);
      break;
    case kOutcomeStalemate:
      if (r <= 5) {
        pair("Tie.  Peace. Stalemate.", "对方的王被逼和了!无子可动 ", true);
      } else if (r <= 8) {
        d.ctl.txt_sm.text = kStalemateText;
        v.c_speak(kStalemateText);
      } else {
        d.ui.message(kStalemateText, MsgButtons::Ok, MsgIcon::Critical);
      }
      break;
    case kOutcomeRepetition:
      if (r <= 4)
        v.c_speak(kRepetitionText);
      else
        d.ui.message(kRepetitionText, MsgButtons::Ok, MsgIcon::Exclamation);
      break;
    case kOutcomeFiftyMoves:
      if (r <= 4)
        v.c_speak(kFiftyMovesText);
      else
        d.ui.message(kFiftyMovesText, MsgButtons::Ok, MsgIcon::Exclamation);
      break;
    case kOutcomeCapture:
      v.any_say_chizi();
      break;
    default:
      break;
  }
  v.any_say_say(d.set.RemarkInterval);
}

}  // namespace pawnkin
