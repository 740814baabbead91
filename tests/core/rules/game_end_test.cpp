/*
 * Checks what happens when a move ends: the verdict for the side to move, the order in which
 * outcomes are announced, threefold repetition over keys up the record line, the fifty-move count,
 * and walks over looping records. The AfterMove fixture builds a Daro over a temporary directory
 * and an OrderUi that merges played sounds and message boxes into one ordered event list. Each
 * test plays coordinate moves through that fixture and compares the events. Spoken announcements
 * are steered by a fixed random draw. Destination hints, the reach scan and the checker list are
 * tested directly on positions loaded from FEN.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <utility>

#include "fake_ui.h"
#include "pgn/fen.h"
#include "rules/apply.h"
#include "rules/game_end.h"
#include "shell/daro.h"

using namespace pawnkin;

namespace {

// ---- verdicts on positions ----

struct VerdictCase {
  // Becomes the gtest instance name through the lambda at the instantiation, so it may hold only
  // letters, digits and underscores.
  const char* name;
  const char* fen;  // the side to move is the one judged; the other has just moved
  Verdict verdict;
};

// Each row gives the verdict for the side to move; None means that side is neither in check nor
// without a move.
const VerdictCase kVerdicts[] = {
    {"scholars_mate", "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4",
     Verdict::Checkmate},
    {"fools_mate", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
     Verdict::Checkmate},
    {"back_rank_mate", "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", Verdict::Checkmate},
    {"back_rank_knight_blocks", "R5k1/3n1ppp/8/8/8/8/8/6K1 b - - 0 1", Verdict::Check},
    {"back_rank_rook_takes", "R5k1/5ppp/8/8/8/8/r7/6K1 b - - 0 1", Verdict::Check},
    {"bishop_check", "rnbqkbnr/ppp2ppp/3p4/1B2p3/4P3/8/PPPP1PPP/RNBQK1NR b KQkq - 1 3",
     Verdict::Check},
    // Rook e8 and knight f7 both give check; the queen can take the rook, but
    // the king still cannot move: mate.
    {"double_check_one_checker_takeable", "3qR2k/5Npp/8/8/8/8/8/6K1 b - - 0 1", Verdict::Checkmate},
    // Without the rook: the king steps to g8.
    {"knight_check_king_steps_out", "3q3k/5Npp/8/8/8/8/8/4R1K1 b - - 0 1", Verdict::Check},
    {"king_and_pawn_stalemate", "7k/7P/6K1/8/8/8/8/8 b - - 0 1", Verdict::Stalemate},
    {"queen_stalemate", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", Verdict::Stalemate},
    // White's only move is exd6 en passant: not stalemate.
    {"only_en_passant", "k5r1/8/4p3/3pP3/8/8/r7/7K w - d6 0 2", Verdict::None},
    {"same_without_en_passant", "k5r1/8/4p3/3pP3/8/8/r7/7K w - - 0 2", Verdict::Stalemate},
    {"only_king_capture", "7k/8/8/8/8/8/6q1/7K w - - 0 1", Verdict::Check},
    {"opening", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", Verdict::None},
};

class JudgeAfterMove : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(JudgeAfterMove, GivenPositionThenVerdictForTheSideToMove) {
  const VerdictCase& c = GetParam();
  Position p;
  RootState root;
  // load_fen also fills root, and root.FF becomes the second member of the LineContext built
  // below.
  ASSERT_TRUE(load_fen(p, c.fen, &root));
  // Judging must leave board layer 1 and the side to move exactly as they were, so both are copied
  // first and compared at the end.
  const BoardLayer before = p.layers[1];
  const i16 sideToMove = p.SideToMove;
  LineContext line{{}, root.FF};
  // The colour passed is the opponent of the side to move, which is the side that has just moved.
  EXPECT_EQ(judge_after_move(p, line, opponent(p.SideToMove)), c.verdict);
  // The two boolean judges must agree with the full verdict: the first is true only for Checkmate,
  // the second only for Stalemate.
  EXPECT_EQ(waqx_wjsPD(p, line, opponent(p.SideToMove)), c.verdict == Verdict::Checkmate);
  EXPECT_EQ(waqx_wbbh(p, line, opponent(p.SideToMove)), c.verdict == Verdict::Stalemate);
  EXPECT_EQ(p.layers[1], before);
  EXPECT_EQ(p.SideToMove, sideToMove);
}

INSTANTIATE_TEST_SUITE_P(Positions, JudgeAfterMove, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutcomeAfterMove, GivenTheMoversResultThenTheAnnouncementsComeInTheirOrder) {
  const struct {
    const char* fen;  // after the move; the mover is the side not to move
    bool captured;    // the move took a piece
    bool check;
    std::vector<Outcome> announced;
  } rows[] = {
      {"r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4",
       true,
       true,
       {Outcome::Mate}},
      {"rnbqkbnr/ppp2ppp/3p4/1B2p3/4P3/8/PPPP1PPP/RNBQK1NR b KQkq - 1 3",
       false,
       true,
       {Outcome::Check}},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", false, false, {Outcome::Move, Outcome::Stalemate}},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", true, false, {Outcome::Capture, Outcome::Stalemate}},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
       false,
       false,
       {Outcome::Move}},
  };
  for (const auto& r : rows) {
    Position p;
    RootState root;
    ASSERT_TRUE(load_fen(p, r.fen, &root));
    // Ply 1 stands for the move just made; writing kPawn into CapturedHistory[1] marks that move
    // as a capture.
    p.PlyCount = 1;
    if (r.captured) p.CapturedHistory[1] = kPawn;
    GameRecord rec;
    rec.NodeCount = 1;
    // The record holds one node keyed with this position, so the rows expect no repetition
    // announcement.
    rec.node(1).QIP = jlbz_XX(p);
    // Rows show the order: the stalemate position gives Move then Stalemate, or Capture then
    // Stalemate when marked as a capture, while the mate row, though a capture, announces only
    // Mate.
    const MoveOutcome o = outcome_after_move(p, {{}, root.FF}, rec, 1, opponent(p.SideToMove));
    EXPECT_EQ(o.check, r.check) << r.fen;
    EXPECT_EQ(o.announced, r.announced) << r.fen;
  }
  Position p;
  // A default position with kNoColour as the mover announces nothing.
  EXPECT_TRUE(outcome_after_move(p, {}, GameRecord{}, 1, kNoColour).announced.empty());
}

// ---- repetition and the fifty-move rule ----

TEST(ThirdRepetition, GivenKeysUpTheLineThenOnlyTwoEarlierOccurrencesWithTheSameSideCount) {
  using Keys = std::vector<std::string>;
  // The first key is the current position and the list runs back toward the root; here A recurs at
  // steps 2 and 4, both even, so the same side was to move and this is the third occurrence.
  EXPECT_TRUE(third_repetition(Keys{"A", "x", "A", "y", "A"}));
  EXPECT_TRUE(third_repetition(Keys{"A", "x", "A", "y", "z", "w", "A"}));
  EXPECT_FALSE(third_repetition(Keys{"A", "x", "A", "y"}));  // second occurrence
  // A recurs at steps 1, 3 and 5, all odd, so the other side was to move each time and none of
  // them counts.
  EXPECT_FALSE(
      third_repetition(Keys{"A", "A", "x", "A", "y", "A"}));   // odd steps: other side to move
  EXPECT_FALSE(third_repetition(Keys{"", "x", "", "y", ""}));  // unknown keys never match
  EXPECT_FALSE(third_repetition(Keys{}));
}

// The rule needs 100 plies after the last capture or pawn move: with a capture at ply 1, plies 2
// to 100 make only 99 and fail, while ply 101 makes 100 and passes; a pawn move at ply 51 leaves
// 99 quiet plies up to ply 150.
TEST(Bcz50bpd, GivenHistoriesThenTheRuleHoldsOnlyAfter100QuietPlies) {
  struct Row {
    int plyCount;
    int captureAt;  // 0 = none
    int pawnAt;     // 0 = none
    bool expected;
  };
  const Row rows[] = {
      {99, 0, 0, 0},  {100, 0, 0, 1},  {100, 1, 0, 0},  {101, 1, 0, 1},  {100, 0, 1, 0},
      {101, 0, 1, 1}, {149, 50, 0, 0}, {150, 50, 0, 1}, {150, 0, 51, 0}, {500, 0, 0, 1},
  };
  for (const Row& r : rows) {
    Position p;
    if (r.captureAt) p.CapturedHistory[r.captureAt] = kKnight;
    // Every ply is first given a knight mover, so only the chosen capture or pawn ply breaks the
    // quiet run; the pawn line runs after this loop so that it overrides it.
    for (int ply = 1; ply <= r.plyCount; ++ply) p.MovedHistory[ply] = kKnight;
    if (r.pawnAt) p.MovedHistory[r.pawnAt] = kPawn;
    EXPECT_EQ(BCZ_50bpd(p, r.plyCount), r.expected)
        << "ply " << r.plyCount << " capture " << r.captureAt << " pawn " << r.pawnAt;
  }
}

// Nodes 2 and 3 name each other in FF, forming a loop; line_keys must still return, with at most
// four keys, and Cfjm_3Cpd must not report a repetition from the keys the loop repeats.
TEST(LineKeys, GivenParentsThatLoopThenTheWalkStops) {
  GameRecord r;
  r.NodeCount = 3;
  r.node(1).FF = kWhite;
  r.node(2).FF = 3;
  r.node(3).FF = 2;
  r.node(2).QIP = r.node(3).QIP = "1111,";
  r.node(2).MOV = r.node(3).MOV = "1112";
  EXPECT_LE(line_keys(r, 2).size(), 4u);
  EXPECT_FALSE(Cfjm_3Cpd(r, 2));
  // Node 0 and a node beyond NodeCount both give an empty list.
  EXPECT_TRUE(line_keys(r, 0).empty());
  EXPECT_TRUE(line_keys(r, 99).empty());
}

// ---- the after-move sequence on the main window's state ----

// A Ui that also notes where the sound effects fall between the messages.
class OrderUi : public FakeUi {
 public:
  // Points at the Daro's list of played sound names, set by the fixture; soundsSeen counts how
  // many of them are already copied into events.
  const std::vector<std::string>* sounds = nullptr;
  std::vector<std::string> events;
  std::size_t soundsSeen = 0;

  // Pending sounds are flushed before the message is recorded, so a sound played before the box
  // comes earlier in events.
  MsgAnswer message(const std::string& text, MsgButtons buttons, MsgIcon icon) override {
    flush();
    events.push_back("msg:" + text);
    return FakeUi::message(text, buttons, icon);
  }
  // Copies each newly played sound with a "wav:" prefix; with no list attached it adds nothing.
  void flush() {
    for (; sounds && soundsSeen < sounds->size(); ++soundsSeen)
      events.push_back("wav:" + (*sounds)[soundsSeen]);
  }
};

class AfterMove : public ::testing::Test {
 protected:
  // tmp is declared before ui and d, so the temporary directory and the Ui exist before d is built
  // from them; sound is disabled, but played sound names are still recorded.
  AfterMove() : d(ui, Paths::under(tmp.path().toStdString())) {
    d.sound.enabled = false;
    ui.sounds = &d.sound.played;
  }

  // A new record at the position of `fen`, as set-up leaves it.
  void start(const char* fen) {
    RootState root;
    // Node 1 takes over the root state's fields and the position key, and becomes the current
    // node.
    ASSERT_TRUE(load_fen(d.pos, fen, &root));
    d.rec = GameRecord{};
    d.rec.NodeCount = 1;
    d.rec.CurrentNode = 1;
    RecordNode& r = d.rec.node(1);
    r.FF = root.FF;
    r.MOV = root.MOV;
    r.MOV2 = root.MOV2;
    r.QIP = jlbz_XX(d.pos);
  }

  // Play a move ("g1f3") and record it the way the record tree does: apply,
  // add the node, hand the move over, then the after-move sequence.
  void play(const std::string& m) {
    // For "g1f3": x1 = 'g' - 'a' + 1 = 7, y1 = 1, x2 = 6, y2 = 3.
    const int x1 = m[0] - 'a' + 1, y1 = m[1] - '0', x2 = m[2] - 'a' + 1, y2 = m[3] - '0';
    // A kind of 0 means the move was refused, so the test stops there rather than applying it.
    const i16 kind = test_move_silent(d.pos, d.rules.current_line(), x1, y1, x2, y2);
    ASSERT_NE(kind, 0) << m;
    apply_move(d.pos, x1, y1, x2, y2, kind);
    // The new node goes in the next free slot, and its number followed by a comma is appended to
    // the current node's ZZ.
    const int slot = d.rec.NodeCount + 1;
    d.rec.NodeCount = i16(slot);
    RecordNode& n = d.rec.node(slot);
    n.FF = d.rec.CurrentNode;
    n.MOV = square_text(x1, y1) + square_text(x2, y2);
    n.QIP = jlbz_XX(d.pos);
    d.rec.node(d.rec.CurrentNode).ZZ += std::to_string(slot) + ",";
    d.rec.CurrentNode = i16(slot);
    // The mover is read before switch_side, because afterwards SideToMove names the opponent;
    // wbjj_PD receives the side that moved.
    const i16 mover = d.pos.SideToMove;
    switch_side(d.pos);
    d.outcome.wbjj_PD(mover);
  }

  void play_all(std::initializer_list<const char*> moves) {
    for (const char* m : moves) play(m);
  }

  std::vector<std::string> events() {
    ui.flush();
    return ui.events;
  }
  // Clears both the event list and the FakeUi's own record; soundsSeen is kept, so sounds already
  // copied are not added again.
  void forget() {
    ui.flush();
    ui.events.clear();
    ui.clear();
  }

  QTemporaryDir tmp;
  OrderUi ui;
  Daro d;
};

// Expected events carry the "msg:" prefix that OrderUi gives to message texts.
const std::string kMsgMate = std::string("msg:") + "恭喜大王，将死对方了！";
const std::string kMsgStalemate = std::string("msg:") + "对方的王被逼和了！";
const std::string kMsgRepetition = std::string("msg:") + "3次重复局面，和谈成功了，大王！";
const std::string kMsgFifty =
    std::string("msg:") + "两国国王被授予国际象棋和平奖\r\n理由：交战50回合，没有杀对方一兵一将";

// After f3, e5 and g4, Qd8-h4 mates; the colour of Text_wbjj is changed first, so the final check
// shows that the mate itself turns it to rgb(255, 0, 0).
TEST_F(AfterMove, GivenFoolsMateThenCheckmateIsAnnouncedWithTheWinSound) {
  start("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  play_all({"f2f3", "e7e5", "g2g4"});
  forget();
  d.ctl.Text_wbjj.back = rgb(192, 255, 192);
  play("d8h4");
  EXPECT_EQ(events(), (std::vector<std::string>{kMsgMate, "wav:WIN.WAV"}));
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(d.ctl.Text_wbjj.back, rgb(255, 0, 0));
}

// A check turns the colour red and a quiet move turns it back to rgb(192, 255, 192); each move has
// one sound.
TEST_F(AfterMove, GivenCheckThenCapturesThenPlainMovesThenEachHasItsSoundAndColour) {
  start("rnbqkbnr/ppp2ppp/3p4/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3");
  play("f1b5");
  EXPECT_EQ(events(), (std::vector<std::string>{"wav:CHECK.WAV"}));
  EXPECT_EQ(d.ctl.Text_wbjj.back, rgb(255, 0, 0));
  forget();
  play("c7c6");
  EXPECT_EQ(events(), (std::vector<std::string>{"wav:MOVE.WAV"}));
  EXPECT_EQ(d.ctl.Text_wbjj.back, rgb(192, 255, 192));
  forget();
  play("b5c6");
  EXPECT_EQ(events(),
            (std::vector<std::string>{"wav:CHECK.WAV"}));  // a capture that checks is a check
  forget();
  play("b7c6");
  EXPECT_EQ(events(), (std::vector<std::string>{"wav:chizi.WAV"}));
  EXPECT_TRUE(ui.messages.empty());
}

// Qxf7 takes the pawn and leaves the h8 king with no move; the capture sound comes before the
// stalemate box, whose icon is Critical rather than the Exclamation used for mate.
TEST_F(AfterMove, GivenACaptureThatStalematesThenTheCaptureComesBeforeTheStalemate) {
  start("7k/5p2/6K1/8/8/8/8/5Q2 w - - 0 1");
  play("f1f7");
  EXPECT_EQ(events(), (std::vector<std::string>{"wav:chizi.WAV", kMsgStalemate}));
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
}

// After d7-d5, White's only move is exd6 in passing, so only the move sound follows.
TEST_F(AfterMove, GivenTheOnlyMoveIsEnPassantThenNoStalemateIsAnnounced) {
  start("k5r1/3p4/4p3/4P3/8/8/r7/7K b - - 0 1");
  play("d7d5");
  EXPECT_EQ(events(), (std::vector<std::string>{"wav:MOVE.WAV"}));
}

TEST_F(AfterMove, GivenADiscoveredMateThenNoUndecidedMessageIsShown) {
  // The bishop steps off the long diagonal and uncovers the queen's mate.
  start("6bk/7p/8/8/8/2B5/1Q6/K7 w - - 0 1");
  // The bishop leaves the b2-h8 diagonal, and the queen on b2 gives mate along it.
  play("c3e1");
  EXPECT_EQ(events(), (std::vector<std::string>{kMsgMate, "wav:WIN.WAV"}));
}

TEST_F(AfterMove, GivenKnightsShuffleThenRepetitionComesOnTheThirdOccurrenceAfterTheMoveSound) {
  start("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  // The third occurrence must still be found even though the root's key is empty.
  d.rec.node(1).QIP.clear();  // a record from the initial position may keep the root key empty
  play_all({"g1f3", "g8f6", "f3g1", "f6g8"});  // the initial position for the second time
  EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), kMsgRepetition), 0);
  play_all({"g1f3", "g8f6", "f3g1"});
  forget();
  play("f6g8");  // and the third time
  EXPECT_EQ(events(), (std::vector<std::string>{"wav:MOVE.WAV", kMsgRepetition}));
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
  forget();
  // The position after Nf3 with Black to move also occurred after plies 1 and 5.
  play("g1f3");  // Nf3 with Black to move, for the third time too
  EXPECT_EQ(events(), (std::vector<std::string>{"wav:MOVE.WAV", kMsgRepetition}));
}

TEST_F(AfterMove, GivenAHundredQuietPliesThenTheFiftyMoveDrawIsAnnouncedOnEveryMove) {
  // The rook and king only shuffle, so no capture or pawn move ever resets the count.
  start("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
  const char* tour[] = {"a1a2", "e8d8", "a2a1", "d8e8"};
  // Plies 1 to 99 are one short of the 100 quiet plies the rule needs.
  for (int i = 0; i < 99; ++i) play(tour[i % 4]);
  EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), kMsgFifty), 0);
  forget();
  play(tour[99 % 4]);
  ASSERT_EQ(d.pos.PlyCount, 100);
  EXPECT_EQ(events().back(), kMsgFifty);
  EXPECT_EQ(ui.messages.back().icon, MsgIcon::Exclamation);
  forget();
  // The draw message comes again on the 101st ply, not only once.
  play(tour[100 % 4]);
  EXPECT_EQ(events().back(), kMsgFifty);
}

TEST_F(AfterMove, GivenRealSoundWithoutAudioDeviceOrFileThenMovesGoOnSilently) {
  // A real (tiny) MOVE.WAV beside a missing CHECK.WAV; whether or not this
  // machine has an audio device, playing must neither fail nor wait.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(d.paths.SystemDataDir)));
  QFile wav(QString::fromStdString(d.paths.sys("MOVE.WAV")));
  ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
  // The header is written without the terminating NUL of the string literal, and four zero bytes
  // follow it.
  const char header[] =
      "RIFF\x28\0\0\0WAVEfmt "
      "\x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x04\0\0\0";
  wav.write(header, sizeof header - 1);
  wav.write("\0\0\0\0", 4);
  wav.close();
  d.sound.enabled = true;
  start("rnbqkbnr/ppp2ppp/3p4/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3");
  // The first two moves are quiet and f1b5 gives check, so MOVE.WAV, MOVE.WAV and CHECK.WAV are
  // asked for.
  play("g1f3");
  play("c8g4");
  play("f1b5");
  d.sound.play_mp3("missing.mp3");
  // CHECK.WAV and missing.mp3 were never written, yet both are listed: the list records the names
  // asked for, whether or not they exist.
  EXPECT_EQ(d.sound.played,
            (std::vector<std::string>{"MOVE.WAV", "MOVE.WAV", "CHECK.WAV", "missing.mp3"}));
}

TEST_F(AfterMove, GivenNoMoverThenNothingHappens) {
  start("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
  // Neither 0 nor 3 names a mover, so both calls produce no events.
  d.outcome.wbjj_PD(0);
  d.outcome.wbjj_PD(3);
  EXPECT_TRUE(events().empty());
}

// ---- spoken announcements ----

struct SpokenCase {
  const char* name;
  Outcome outcome;
  double draw;  // the uniform draw: r = draw * 10 rounded half to even (2.5 -> 2, 7.5 -> 8)
  std::vector<std::string> spoken;
  std::string pane;  // text pane afterwards (it starts empty)
  std::vector<std::string> events;
};

class SpokenAnnouncement : public AfterMove, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenAnnouncement, GivenSpeechOnThenTheDrawChoosesWhatIsSaid) {
  const SpokenCase& c = GetParam();
  d.set.Speech = 1;
  d.voices.ChineseUsable = d.voices.EnglishUsable = -1;
  // The fixed draw picks the branch: with r = draw * 10, 0.3 gives 3, 0.75 gives 7.5 rounded to 8,
  // and 0.96 gives 9.6, about 10.
  d.voices.random = [&] { return c.draw; };
  d.outcome.play_out(c.outcome);
  d.voices.english_finished();  // the English half has been said
  EXPECT_EQ(d.voices.spoken, c.spoken);
  EXPECT_EQ(d.ctl.txt_sm.text, c.pane);
  EXPECT_EQ(events(), c.events);
  // Each play_out counts one announcement.
  EXPECT_EQ(d.voices.AnnouncementCounter, 1);
}

const std::string kMate = "恭喜大王，将死对方了！";
const std::string kStale = "对方的王被逼和了！";
const std::string kRep = "3次重复局面，和谈成功了，大王！";
const std::string kFifty = "两国国王被授予国际象棋和平奖\r\n理由：交战50回合，没有杀对方一兵一将";

// Only some branches fill the pane: the English-Chinese pairs, mate_cn and stalemate_cn write it,
// while check_cn, repetition_cn and fifty_cn speak and leave it empty; mate always adds WIN.WAV,
// and the box branches show a message instead of speaking.
INSTANTIATE_TEST_SUITE_P(
    Table, SpokenAnnouncement,
    ::testing::Values(
        SpokenCase{"move", Outcome::Move, 0.5, {}, "", {"wav:MOVE.WAV"}},
        SpokenCase{"check_pair", Outcome::Check, 0.3, {"en:Check", "cn:将军"}, "Check\r\n将军", {}},
        SpokenCase{"check_heroes",
                   Outcome::Check,
                   0.6,
                   {"en:Heroes, life ah!", "cn:大侠，饶命啊！"},
                   "Heroes, life ah!\r\n大侠，饶命啊！",
                   {}},
        SpokenCase{"check_cn", Outcome::Check, 0.7, {"cn:将军！"}, "", {}},
        SpokenCase{"check_cn_mercy", Outcome::Check, 0.75, {"cn:大侠，饶命啊！"}, "", {}},
        SpokenCase{"check_sound", Outcome::Check, 0.96, {}, "", {"wav:CHECK.WAV"}},
        SpokenCase{"mate_cn", Outcome::Mate, 0.25, {"cn:" + kMate}, kMate, {"wav:WIN.WAV"}},
        SpokenCase{"mate_pair",
                   Outcome::Mate,
                   0.5,
                   {"en:I win! Checkmate.", "cn:我赢了， 将杀 。"},
                   "I win! Checkmate.\r\n我赢了， 将杀 。",
                   {"wav:WIN.WAV"}},
        SpokenCase{"mate_box", Outcome::Mate, 0.9, {}, "", {"msg:" + kMate, "wav:WIN.WAV"}},
        SpokenCase{"stalemate_pair",
                   Outcome::Stalemate,
                   0.5,
                   {"en:Tie.  Peace. Stalemate.", "cn:对方的王被逼和了!无子可动 "},
                   "Tie.  Peace. Stalemate.\r\n对方的王被逼和了!无子可动 ",
                   {}},
        SpokenCase{"stalemate_cn", Outcome::Stalemate, 0.8, {"cn:" + kStale}, kStale, {}},
        SpokenCase{"stalemate_box", Outcome::Stalemate, 0.95, {}, "", {"msg:" + kStale}},
        SpokenCase{"repetition_cn", Outcome::Repetition, 0.4, {"cn:" + kRep}, "", {}},
        SpokenCase{"repetition_box", Outcome::Repetition, 0.5, {}, "", {"msg:" + kRep}},
        SpokenCase{"fifty_cn", Outcome::FiftyMoves, 0.0, {"cn:" + kFifty}, "", {}},
        SpokenCase{"fifty_box", Outcome::FiftyMoves, 0.55, {}, "", {"msg:" + kFifty}}),
    [](const auto& info) { return std::string(info.param.name); });

// The draw of 0.5 makes the capture comment be spoken; the stalemate that follows only shows a
// box, and CaptureCommentFlag goes back to 0.
TEST_F(AfterMove, GivenASpokenCaptureCommentThenTheNextAnnouncementOnlySounds) {
  start("7k/5p2/6K1/8/8/8/8/5Q2 w - - 0 1");
  d.set.Speech = 1;
  d.voices.ChineseUsable = d.voices.EnglishUsable = -1;
  d.voices.random = [] { return 0.5; };
  play("f1f7");  // takes a pawn and stalemates
  d.voices.english_finished();
  EXPECT_EQ(d.voices.spoken, (std::vector<std::string>{"en:Capture your Pawn .", "cn:吃你个兵。"}));
  EXPECT_EQ(d.ctl.txt_sm.text, "Capture your Pawn .\r\n吃你个兵。");
  // The stalemate comes as a message box, not spoken, and the flag is spent.
  EXPECT_EQ(events(), (std::vector<std::string>{kMsgStalemate}));
  EXPECT_EQ(d.voices.CaptureCommentFlag, 0);
}

// Speech switched off, and an English voice marked 0, each leave only the check sound.
TEST_F(AfterMove, GivenSpeechSwitchOffOrNoVoicesThenAnnouncementsOnlySound) {
  d.set.Speech = 0;
  d.voices.ChineseUsable = d.voices.EnglishUsable = -1;
  d.outcome.play_out(Outcome::Check);
  d.set.Speech = 1;
  d.voices.EnglishUsable = 0;
  d.outcome.play_out(Outcome::Check);
  EXPECT_TRUE(d.voices.spoken.empty());
  EXPECT_EQ(events(), (std::vector<std::string>{"wav:CHECK.WAV", "wav:CHECK.WAV"}));
}

// With only ChineseUsable set, c_speak's text is heard with the "cn:" prefix.
TEST_F(AfterMove, GivenRulesSpeakThenTheChineseVoiceSaysIt) {
  d.set.Speech = 1;
  d.voices.ChineseUsable = -1;
  d.rules.c_speak("兵只能前进，不能后退的！");
  EXPECT_EQ(d.voices.spoken, (std::vector<std::string>{"cn:兵只能前进，不能后退的！"}));
}

// ---- pick-up hints and the reach scan ----

using SquareSet = std::set<std::pair<int, int>>;

// Only the first HintCount entries count; a set ignores their order and any repeats.
SquareSet hint_set(const HintList& h) {
  SquareSet s;
  for (int i = 0; i < h.HintCount; ++i)
    s.insert({h.sq[std::size_t(i)][0], h.sq[std::size_t(i)][1]});
  return s;
}

// Squares are (file, rank) from 1 to 8, so (7, 1) is g1 and (5, 2) is e2.
TEST(DestinationHints, GivenPiecesThenTheirShapeDestinations) {
  struct Row {
    const char* fen;
    int x, y;
    SquareSet expected;
  };
  // Castling is offered by shape alone: g1 and c1 both appear for the e1 king, and c1 disappears
  // once a knight stands on b1.
  const Row rows[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 7, 1, {{6, 3}, {8, 3}}},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 2, {{5, 3}, {5, 4}}},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 1, {}},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 4, {}},  // empty square
      // En passant after d7-d5, and a capture; e6 is blocked.
      {"4k3/8/4n3/3pP3/8/8/8/4K3 w - d6 0 1", 5, 5, {{4, 6}}},
      {"4k3/8/5n2/3pP3/8/8/8/4K3 w - d6 0 1", 5, 5, {{4, 6}, {5, 6}, {6, 6}}},
      {"4k3/8/8/8/8/8/4p3/K7 b - - 0 1", 5, 2, {{5, 1}}},
      // The king's steps and castling by shape only, even with f1 attacked.
      {"4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1",
       5,
       1,
       {{4, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 1}, {3, 1}}},
      {"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", 5, 1, {{4, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 1}}},
      // A rook stops at its own piece and takes the enemy's.
      {"4k3/8/8/8/p7/8/8/R1N1K3 w - - 0 1", 1, 1, {{1, 2}, {1, 3}, {1, 4}, {2, 1}}},
  };
  for (const Row& r : rows) {
    Position p;
    ASSERT_TRUE(load_fen(p, r.fen));
    EXPECT_EQ(hint_set(destination_hints(p, r.x, r.y)), r.expected) << r.fen << " " << r.x << r.y;
  }
  Position p;
  ASSERT_TRUE(load_fen(p, "8/8/8/8/3Q4/8/8/k6K w - - 0 1"));
  // The queen on d4 reaches 14 squares on its rank and file and 13 on its diagonals; a1, holding
  // the enemy king, counts as a capture.
  EXPECT_EQ(destination_hints(p, 4, 4).HintCount, 27);
  // A square off the board gives no hints.
  EXPECT_EQ(destination_hints(p, 0, 9).HintCount, 0);
}

TEST_F(AfterMove, GivenAPickedUpKnightThenJshfQbFillsTheHints) {
  start("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  // jshf_QB(2, 1) picks up the b1 knight and leaves its two targets, a3 and c3, in hints.
  d.outcome.jshf_QB(2, 1);
  EXPECT_EQ(hint_set(d.outcome.hints), (SquareSet{{1, 3}, {3, 3}}));
}

TEST(ReachScan, GivenTheInitialPositionThenSixteenSquaresAndNonKingMovers) {
  Position p;
  ASSERT_TRUE(load_fen(p, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
  LineContext line;
  ReachMap reach;
  // For White in the initial position the scan gives 16, and c3 is marked while e2, holding a
  // White pawn, is not.
  EXPECT_EQ(jsqb_BD(p, line, kWhite, false, reach), 16);
  EXPECT_EQ(reach.at(6, 3), 1);
  EXPECT_EQ(reach.at(5, 2), 0);  // own pieces are never marked
  // e4 is reached by a non-king White mover through the e2 pawn's double step; e5 is not.
  EXPECT_TRUE(waqx_czjw_knxpd(p, line, kWhite, 5, 4));
  EXPECT_FALSE(waqx_czjw_knxpd(p, line, kWhite, 5, 5));
}

TEST(Checkers, GivenADoubleCheckThenBothCheckersAreListed) {
  Position p;
  ASSERT_TRUE(load_fen(p, "3qR2k/5Npp/8/8/8/8/8/6K1 b - - 0 1"));
  CheckerList list;
  // The list starts at index 1: the rook on e8 first, then the knight on f7.
  ASSERT_EQ(waqx_SSSjjj(p, 8, 8, kBlack, list), 2);
  EXPECT_EQ(list.sq[1], (std::array<i16, 2>{5, 8}));
  EXPECT_EQ(list.sq[2], (std::array<i16, 2>{6, 7}));
}

}  // namespace
