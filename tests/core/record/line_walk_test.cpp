// Showing a node by any path leaves the state that playing the moves from the
// root gives: random games with variations are played through the window's
// move recording, then nodes are shown in random order by every navigation
// command and compared with a fresh replay of their path. Also the walk's own
// rules: PGN moves resolved on the right board, a null move as a Pass, set-up
// nodes, and a path that cannot be played.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "fake_ui.h"
#include "pgn/pgn_resolve.h"
#include "record/line_walk.h"
#include "rules/apply.h"
#include "shell/daro.h"

namespace pawnkin {
namespace {

// The state playing the node's move texts from the initial position gives.
Position replayed(const GameRecord& r, int node) {
  Position p;
  baizi_ALL(p, 1);
  set_root_state(p, root_side(r), r.node(1).MOV, r.node(1).MOV2);
  LineContext line;
  line.rootSide = root_side(r);
  for (const std::string& m : moves_from_root(r, node)) {
    EXPECT_TRUE(play_move_text(p, line, m)) << m;
    line.moves.push_back(m);
  }
  return p;
}

// Every item of the position state that the rules read.
void expect_same_state(const Position& a, const Position& b, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(position_key(a, 1), position_key(b, 1));
  EXPECT_EQ(a.SideToMove, b.SideToMove);
  EXPECT_EQ(a.CastleFlags, b.CastleFlags);
  EXPECT_EQ(a.EnPassantX, b.EnPassantX);
  EXPECT_EQ(a.EnPassantY, b.EnPassantY);
  ASSERT_EQ(a.PlyCount, b.PlyCount);
  for (int ply = 1; ply <= a.PlyCount + 1; ++ply) {
    EXPECT_EQ(a.CapturedHistory[ply], b.CapturedHistory[ply]) << "ply " << ply;
    EXPECT_EQ(a.MovedHistory[ply], b.MovedHistory[ply]) << "ply " << ply;
  }
}

class LineWalkTest : public ::testing::Test {
 protected:
  LineWalkTest() : d(ui, Paths::under(tmp.path().toStdString())), st(d.record.st) {
    QDir().mkpath(tmp.path() + "/系统数据");
    d.sound.enabled = false;
    d.pic.CellSize = 60;
    new_record(d.rec, "", kWhite);
    d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
    d.nav.cmdTP_PALY_tree(0);
  }

  // A move as the move entry records it: pick up, apply, record.
  void play(const Move& m) {
    st.SelectedSquare = {m.x1, m.y1};
    apply_move(d.pos, m.x1, m.y1, m.x2, m.y2, m.kind, m.promo ? m.promo : i16(kQueen));
    st.PendingMove = {m.x1, m.y1, m.x2, m.y2};
    st.PromotionChoice = m.promo;
    d.board.SHOW_JB(d.rec.CurrentNode, Layer1::Keep);
    d.record.show_nod_ADD(d.rec.CurrentNode);
    st.PromotionChoice = 0;
  }

  // The tree item key of a node, "" when it has none.
  std::string item_key(int node) const {
    const int n = d.rec.node(node).TreeSlot;
    const auto& items = st.TreeItems.items;
    return n >= 1 && std::size_t(n) < items.size() && items[std::size_t(n)].node == node
               ? items[std::size_t(n)].key
               : std::string();
  }

  QTemporaryDir tmp;
  FakeUi ui;
  Daro d;
  RecordWindowState& st;
};

TEST_F(LineWalkTest,
       GivenRandomGamesWithVariationsWhenNodesAreShownByAnyPathThenTheStateIsTheReplayedOne) {
  std::mt19937 rng(20261213);
  const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };

  // Grow a record: from a random node shown by a random command, a few random
  // moves (now and then a Pass), each compared with the replay as it is made.
  for (int round = 0; round < 40; ++round) {
    const int from = 1 + pick(d.rec.NodeCount);
    if (d.rec.node(from).is_free() && from != 1) continue;
    d.nav.show_nod(from);
    for (int k = 0, len = 1 + pick(12); k < len; ++k) {
      if (pick(15) == 0) {
        d.nav.Cmd_pass_Click();
      } else {
        const std::vector<Move> moves = legal_moves(d.pos, d.rules.current_line());
        if (moves.empty()) break;
        play(moves[std::size_t(pick(int(moves.size())))]);
      }
      expect_same_state(d.pos, replayed(d.rec, d.rec.CurrentNode),
                        "after a move at node " + std::to_string(d.rec.CurrentNode));
    }
  }
  d.nav.cmdTP_PALY_tree(0);
  ASSERT_GT(d.rec.NodeCount, 100);

  // Jump around in random order, by every path that shows a node.
  for (int jump = 0; jump < 300; ++jump) {
    const int node = 1 + pick(d.rec.NodeCount);
    switch (pick(5)) {
      case 0:
        d.nav.show_nod(node);
        break;
      case 1:
        if (const std::string key = item_key(node); !key.empty()) d.nav.Tv_goputree_NodeClick(key);
        break;
      case 2:
        d.nav.Cmd_pri_Click();
        break;
      case 3:
        d.nav.Cmd_syfz_Click();
        break;
      default:
        d.nav.Cmd_first_Click();
        break;
    }
    expect_same_state(d.pos, replayed(d.rec, d.rec.CurrentNode),
                      "shown node " + std::to_string(d.rec.CurrentNode));
    if (HasFailure()) return;
  }
  EXPECT_TRUE(std::none_of(ui.messages.begin(), ui.messages.end(), [](const FakeUi::Message& m) {
    return m.text.starts_with("棋谱中这一步走不通，只能显示到它前面的局面：");
  }));
}

// A PGN game opened as the game list opens it.
class PgnWalkTest : public LineWalkTest {
 protected:
  void open(const std::string& movetext) {
    ASSERT_TRUE(d.games.PGN_open("[Event \"t\"]\n\n" + movetext));
  }
  int main_line(int plies) const {
    int n = 1;
    for (int i = 0; i < plies; ++i) n = children_of(d.rec, n).front();
    return n;
  }
};

TEST_F(PgnWalkTest, GivenAFreshGameWhenALaterNodeIsClickedThenItsMovesAreResolvedOnTheRightBoard) {
  open("1. e3 d5 2. e4 *");
  const int d5 = main_line(2), e4 = main_line(3);
  d.nav.Tv_goputree_NodeClick(item_key(d5));
  EXPECT_EQ(d.rec.CurrentNode, d5);
  EXPECT_EQ(d.rec.node(d5).MOV, "4745");
  EXPECT_EQ(d.rec.node(e4).MOV, "5354");  // the child, from the board after 1...d5
  expect_same_state(d.pos, replayed(d.rec, d5), "d5");
  // Playing the game by hand follows the nodes: nothing new, nothing modified.
  const int nodes = d.rec.NodeCount;
  d.nav.Cmd_first_Click();
  for (const Move& m : {Move{5, 2, 5, 3, kMoveOrdinary, 0}, Move{4, 7, 4, 5, kMoveOrdinary, 0},
                        Move{5, 3, 5, 4, kMoveOrdinary, 0}})
    play(m);
  EXPECT_EQ(d.rec.CurrentNode, e4);
  EXPECT_EQ(d.rec.NodeCount, nodes);
  EXPECT_FALSE(d.rec.Modified);
}

TEST_F(PgnWalkTest, GivenANullMoveThenItIsAPassInTheWindowAsInTheReplay) {
  open("1. e4 -- 2. d4 *");
  const int pass = main_line(2), d4 = main_line(3);
  d.nav.show_nod(d4);
  EXPECT_EQ(d.rec.CurrentNode, d4);
  EXPECT_EQ(classify_move(d.rec.node(pass).MOV), MoveKind::Pass);
  EXPECT_EQ(d.pos.SideToMove, kBlack);
  EXPECT_EQ(d.pos.PlyCount, 3);
  expect_same_state(d.pos, replayed(d.rec, d4), "after the Pass");
  // The Pass child shows its "P" marker at the node before it.
  d.nav.show_nod(main_line(1));
  ASSERT_EQ(st.ContinuationMarkers.size(), 1u);
  EXPECT_EQ(st.ContinuationMarkers[0].kind, MarkerKind::Pass);
}

TEST_F(PgnWalkTest,
       GivenAnUnplayableMoveWhenANodeBelowIsShownThenTheLastPlayableNodeIsShownWithAMessage) {
  open("1. e4 e5 2. Ke3 Nc6 *");
  d.nav.show_nod(main_line(4));
  EXPECT_EQ(d.rec.CurrentNode, main_line(2));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "棋谱中这一步走不通，只能显示到它前面的局面：Ke3");
  expect_same_state(d.pos, replayed(d.rec, main_line(2)), "e5");
  // Nothing below the bad move was resolved on a wrong board.
  EXPECT_EQ(d.rec.node(main_line(3)).MOV, "");
  EXPECT_EQ(d.rec.node(main_line(4)).MOV, "");
}

TEST_F(PgnWalkTest, GivenAGameLongerThan500PliesThenItsLastNodeIsReachedWhole) {
  std::string moves;
  for (int m = 1; m <= 140; ++m)
    moves += std::to_string(2 * m - 1) + ". Nf3 Nf6 " + std::to_string(2 * m) + ". Ng1 Ng8 ";
  open(moves + "*");
  const int last = main_line(560);
  d.nav.show_nod(last);
  EXPECT_EQ(d.rec.CurrentNode, last);
  EXPECT_EQ(d.pos.PlyCount, 560);
  expect_same_state(d.pos, replayed(d.rec, last), "ply 560");
}

TEST_F(PgnWalkTest, GivenMoreVariationsThanTheReaderKeepsThenTheWindowSaysSo) {
  std::string wide = "1. e4";
  for (int i = 0; i < 23; ++i) wide += " (1. d4)";
  open(wide + " *");
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text,
            "这盘棋有3个变着没有读入（一步棋最多20个变着，或变着的回合数不对）。");
}

TEST_F(LineWalkTest, GivenASetUpNodeThenItsPlacementAndSideHoldBelowIt) {
  // A mid-game set-up is a node referring to itself with its own placement.
  play({5, 2, 5, 4, kMoveOrdinary, 0});
  const int setupNode = add_child_node(d.rec, d.rec.CurrentNode, "0000", "1113,5111,5821,");
  d.rec.node(setupNode).MOV = record_move_text(6, 6, kWhite, kWhite, 0, setupNode);
  const int below = add_child_node(d.rec, setupNode, "1112", "");  // Ra1-a2
  Position p;
  LineContext line;
  const WalkResult w = walk_to_node(d.rec, below, p, line);
  EXPECT_TRUE(w.ok());
  EXPECT_EQ(jlbz_XX(p), "1213,5111,5821,");
  EXPECT_EQ(p.SideToMove, kBlack);
  EXPECT_EQ(p.EnPassantX, 0);
  EXPECT_EQ(d.rec.node(below).QIP, "1213,5111,5821,");  // filled from the walk
}

}  // namespace
}  // namespace pawnkin
