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
  LibrarySaved,       // followed by the entry count
  LibrarySaveFailed,  // followed by the reason
  OpenTitle,
  MissingFile,
  DamagedLibrary,
  CutShortGames,  // followed by the number of games cut short
  // merge
  NoMother,
  DifferentStart,
  EmptyRecord,
  SameRecord,
  TooManyPairs,
  MotherFull,
  RecordFull,
  NodesAdded,    // preceded by the count
  MergeCaption,  // "合并到母谱"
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
  ParkCaption,
  ParkHere,
  ParkOpen,
};

// The exact text shown for `t`.
std::string library_text(LibraryText t);

// "发现这样的节点共（n）个" and the hint where the menu is: the report after a
// search that found n nodes.
std::string found_nodes_text(int n);

// A same-position menu caption: "同形同先= （" + what + "）".
std::string same_position_caption(const std::string& what);

}  // namespace pawnkin
