// The board pop-up's search and the ten-entry jump menu.
#include "library/library_texts.h"
#include "library/same_position.h"
#include "shell/daro.h"

namespace pawnkin {

SamePosition::SamePosition(Daro& d) : d(d) {
  // Entry i calls menu_poptxtx000_Click with its own captured i.
  for (int i = 0; i < kSamePositionEntries; ++i)
    menu.entries.push_back({"menu_poptxtx000(" + std::to_string(i) + ")",
                            &menu_poptxtx000[std::size_t(i)],
                            [this, i] { menu_poptxtx000_Click(i); }});
  d.menus.add(menu);
  // The search itself hangs on the board's shared pop-up menu.
  d.menus.pop_menu.entries.push_back(
      {"pop_menu_cztxtx", &pop_menu_cztxtx, [this] { pop_menu_cztxtx_Click(); }});
  reset();
}

void SamePosition::reset() {
  ResultCount = 0;
  Results.fill(0);
  for (Control& c : menu_poptxtx000) c.text = same_position_caption("");
}

void SamePosition::pop_menu_cztxtx_Click() {
  const GameRecord& r = d.rec;
  if (r.NodeCount <= 0 || r.CurrentNode <= 0) {
    d.ui.message(library_text(LibraryText::NoRecord), MsgButtons::Ok);
    return;
  }
  const int q = r.CurrentNode;
  if (r.node(q).QIP.empty()) {
    d.ui.message(library_text(LibraryText::NoKeys), MsgButtons::Ok);
    return;
  }
  const bool withChildren =
      d.ui.message(library_text(LibraryText::SearchQuestion), MsgButtons::YesNo) == MsgAnswer::Yes;
  const std::vector<int> found = find_same_position(r, q, withChildren);
  // Reset comes first, so entries left from a longer earlier search go back to empty captions.
  reset();
  Results[0] = q;
  // find_same_position returns at most nine nodes, so Results[i + 1] stays within the ten entries.
  for (std::size_t i = 0; i < found.size(); ++i) Results[i + 1] = found[i];
  ResultCount = int(found.size()) + 1;
  menu_poptxtx000[0].text = same_position_caption(library_text(LibraryText::ReturnToQuery));
  for (int i = 1; i < ResultCount; ++i)
    menu_poptxtx000[std::size_t(i)].text = same_position_caption(std::to_string(i));
  d.ui.message(
      found.empty() ? library_text(LibraryText::NothingFound) : found_nodes_text(int(found.size())),
      MsgButtons::Ok);
}

void SamePosition::menu_poptxtx000_Click(int index) {
  // ResultCount is also 1 after a search that found nothing, and that case is reported the same
  // way.
  if (ResultCount <= 1) {
    d.ui.message(library_text(LibraryText::NoSearchYet), MsgButtons::Ok);
    return;
  }
  // Valid indices are 0..ResultCount - 1. With three found, ResultCount is 4 and entry 4 is
  // refused.
  if (index < 0 || index + 1 > ResultCount) {
    d.ui.message(library_text(LibraryText::BeyondResults), MsgButtons::Ok);
    return;
  }
  const int node = Results[std::size_t(index)];
  // The record may have changed since the search, so the node is shown only if it is still in use.
  if (node > 0 && d.rec.in_use(node)) d.nav.show_nod(node);
}

}  // namespace pawnkin
