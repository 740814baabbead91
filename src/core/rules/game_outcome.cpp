// The outcome procedures on the main window's state (d.outcome): the check,
// mate and draw tests after a move, with their sounds, voices and messages.
#include "rules/game_outcome.h"

#include <array>

#include "shell/daro.h"
#include "speech/sound.h"

namespace pawnkin {

namespace {

// How an outcome sounds without speech: a message box, then a sound effect;
// a plain move also turns the check indicator back to green.
struct QuietForm {
  const char* message = nullptr;
  MsgIcon icon = MsgIcon::None;
  const char* sound = nullptr;
  bool clearsCheck = false;
};

// One of the spoken forms of an outcome, chosen by a draw r of 0..10.
enum class Say {
  Pair,           // English, then Chinese; both on the pane when it is empty
  PairOnPane,     // English, then Chinese; both on the pane
  Chinese,        // the Chinese text only
  ChineseOnPane,  // the Chinese text, also on the pane
  Quiet,          // the quiet form
  CaptureComment  // a comment on the piece just taken
};
struct SpokenForm {
  int upTo = 10;  // chosen when r is at most this (the first that fits)
  Say say = Say::Quiet;
  const char* english = nullptr;
  const char* chinese = nullptr;
};

struct OutcomeForms {
  QuietForm quiet;
  std::array<SpokenForm, 5> spoken;
  const char* soundAfterSpeech = nullptr;  // after every spoken form but the quiet one
  bool forgetsRemark = false;              // clears this announcement's remark flag
};

// Indexed by Outcome.
const OutcomeForms kForms[] = {
    // Move
    {{.sound = kMoveSound, .clearsCheck = true}, {{{10, Say::Quiet}}}, nullptr, true},
    // Check
    {{.sound = kCheckSound},
     {{{3, Say::Pair, "Check", "将军"},
       {6, Say::Pair, "Heroes, life ah!", "大侠，饶命啊！"},
       {7, Say::Chinese, nullptr, "将军！"},
       {8, Say::Chinese, nullptr, "大侠，饶命啊！"},
       {10, Say::Quiet}}}},
    // Mate
    {{kMateText, MsgIcon::Exclamation, kWinSound},
     {{{2, Say::ChineseOnPane, nullptr, kMateText},
       {8, Say::PairOnPane, "I win! Checkmate.", "我赢了， 将杀 。"},
       {10, Say::Quiet}}},
     kWinSound},
    // Stalemate
    {{kStalemateText, MsgIcon::Critical},
     {{{5, Say::PairOnPane, "Tie.  Peace. Stalemate.", "对方的王被逼和了!无子可动 "},
       {8, Say::ChineseOnPane, nullptr, kStalemateText},
       {10, Say::Quiet}}}},
    // Repetition
    {{kRepetitionText, MsgIcon::Exclamation},
     {{{4, Say::Chinese, nullptr, kRepetitionText}, {10, Say::Quiet}}}},
    // FiftyMoves
    {{kFiftyMovesText, MsgIcon::Exclamation},
     {{{4, Say::Chinese, nullptr, kFiftyMovesText}, {10, Say::Quiet}}}},
    // Capture
    {{.sound = kCaptureSound}, {{{10, Say::CaptureComment}}}},
};

const OutcomeForms* forms_of(Outcome o) {
  const auto i = std::size_t(o);
  return i < std::size(kForms) ? &kForms[i] : nullptr;
}

const SpokenForm& spoken_form(const OutcomeForms& f, int r) {
  for (const SpokenForm& s : f.spoken)
    if (r <= s.upTo) return s;
  return f.spoken.back();
}

}  // namespace

void GameEnd::wbjj_PD(i16 mover) {
  const MoveOutcome o =
      outcome_after_move(d.pos, d.rules.current_line(), d.rec, d.rec.CurrentNode, mover);
  if (o.check) d.ctl.Text_wbjj.back = kInCheckColour;
  for (Outcome a : o.announced) play_out(a);
}

bool GameEnd::Cfjm_3Cpd(int node) const {
  return pawnkin::Cfjm_3Cpd(d.rec, node);
}

bool GameEnd::BCZ_50bpd(int plyCount) const {
  return pawnkin::BCZ_50bpd(d.pos, plyCount);
}

void GameEnd::jshf_QB(int x, int y) {
  hints = destination_hints(d.pos, x, y);
}

void GameEnd::play_out2(Outcome outcome) {
  const OutcomeForms* f = forms_of(outcome);
  if (!f) return;
  if (f->quiet.clearsCheck) d.ctl.Text_wbjj.back = kNoCheckColour;
  if (f->quiet.message) d.ui.message(f->quiet.message, MsgButtons::Ok, f->quiet.icon);
  if (f->quiet.sound) d.sound.play_wav(f->quiet.sound);
}

void GameEnd::play_out(Outcome outcome) {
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
  if (const OutcomeForms* f = forms_of(outcome)) {
    const SpokenForm& s = spoken_form(*f, r);
    std::string& pane = d.ctl.txt_sm.text;
    switch (s.say) {
      case Say::Pair:
      case Say::PairOnPane: {
        v.ec_speak(s.english, s.chinese);
        const std::string both = std::string(s.english) + "\r\n" + s.chinese;
        if (s.say == Say::PairOnPane || pane.empty()) pane = both;
        break;
      }
      case Say::ChineseOnPane:
        pane = s.chinese;
        [[fallthrough]];
      case Say::Chinese:
        v.c_speak(s.chinese);
        break;
      case Say::Quiet:
        play_out2(outcome);
        break;
      case Say::CaptureComment:
        v.any_say_chizi();
        break;
    }
    if (s.say != Say::Quiet && f->soundAfterSpeech) d.sound.play_wav(f->soundAfterSpeech);
    if (f->forgetsRemark) v.RemarkFlags[std::size_t(count - 1)] = 0;
  }
  v.any_say_say(d.set.RemarkInterval);
}

}  // namespace pawnkin
