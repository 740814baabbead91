// Every text the record library tools show: the opening library, the merge
// into a mother record, the same-position search, the record clipboard and
// the parking list. The commands pick a reason; this catalogue holds its words.
#pragma once

#include <string>

namespace pawnkin {

enum class LibraryText {
  // opening library
  NoCollection,       // extraction without an open collection
  PlyLimitQuestion,   // Yes 40 plies, No 160, Cancel
  LoadFirstQuestion,  // load the saved main library before extracting?
  LoadFirstHint,
  SaveTitle,
  OpenTitle,
  MissingFile,
  DamagedLibrary,
  // merge
  NoMother,
  DifferentStart,
  EmptyRecord,
  SameRecord,
  TooManyPairs,
  MotherFull,
  RecordFull,
  // same-position search
  NoRecord,
  NoKeys,
  SearchQuestion,
  ReturnToQuery,
  NoSearchYet,
  BeyondResults,
  NothingFound,
  // clipboard
  ClipboardEmpty,
  PasteQuestion,
  SideDiffers,
  PositionDiffers,
  StartDiffers,
  // parking list
  ParkQuestion,
  ParkDuringSetup,
  ParkNoFile,
  ParkForeign,
  ParkEmptyPlace,
};

// The exact text shown for `t`.
std::string library_text(LibraryText t);

// The texts below carry a number or a name; each is one template in the
// interface language, its places filled (see tr_args).

// "ok saved  布局库" and the number of entries saved.
std::string library_saved_text(int count);
// "布局库没有保存：" and why.
std::string library_save_failed_text(const std::string& why);
// The extraction report's line on the games whose moves stopped early.
std::string cut_short_games_text(int count);
// "n个新节点加入了。": the report after a merge or a paste.
std::string nodes_added_text(int count);
// The merge menu entry, naming the mother record's file title.
std::string merge_caption(const std::string& motherTitle);

// "发现这样的节点共（n）个" and the hint where the menu is: the report after a
// search that found n nodes.
std::string found_nodes_text(int n);

// A same-position menu caption: "同形同先= （" + what + "）"; `what` is a
// number or a text of this catalogue.
std::string same_position_caption(const std::string& what);

// A parking place's caption: empty (how to park and open), or holding a
// record, named by its node (a) and its file title (b).
std::string parking_caption_empty();
std::string parking_caption(const std::string& a, const std::string& b);

}  // namespace pawnkin
