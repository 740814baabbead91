// pawnkin-tool's commands register themselves here: one file per command
// family, each with a static Registrar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/paths.h"

namespace pawnkin::tool {

struct Command {
  std::string name;
  std::string usage;                                             // one line for --help
  std::function<int(const std::vector<std::string>& args)> run;  // exit status
};

std::vector<Command>& commands();

struct Registrar {
  explicit Registrar(Command c) { commands().push_back(std::move(c)); }
};

// The commands that draw run in a second program beside this one,
// pawnkin-tool-gui, which starts a GUI application (fonts, images); the other
// commands then start without loading the GUI libraries. pawnkin-tool hands
// these on to it unchanged.
inline const char* const kRenderBoardUsage =
    "render-board OUT.png|OUT.bmp [--size N] [--scheme 0|1]   the initial position as a picture "
    "N pixels square (90..4500, default 720)";
inline const char* const kShowUsage =
    "show FILE.pcgo            the record file as text, one tab-separated line per node";
// jump runs the main window's own procedures on a whole context, which
// draws, so it runs there too.
inline const char* const kJumpUsage =
    "jump FILE.pgn|FILE.pcgo|FILE.pcbu GAME STEP...   steps through a record as the window does "
    "(k: main-line node k, back, start, branch, e2e4); the state after each step as FEN";
// export-pgn makes rich-text comments plain with a text document.
inline const char* const kExportPgnUsage =
    "export-pgn IN.pcgo|COURSE.PGNgx OUT.pgn   an own record as a PGN game (variations, comments, "
    "names, marks); a user course as one game per linked record";

inline const char* const kCourseUsage =
    "course FILE.ppgg|FILE.PGNgx    the displayed course tree: index, name, link, tag, description "
    "length";
inline const char* const kCourseRecordUsage =
    "course-record FILE.ppgg|FILE.PGNgx N OUT.pcgo   the record course node N opens, as a record "
    "file";
// say needs the speech engine, which the other commands should not load.
inline const char* const kSayUsage =
    "say [--lang auto|zh|en] TEXT OUT.wav   speak TEXT into a WAV file; prints the language and "
    "seconds";

// ProgramDir for commands that need the data folder (templates): beside the
// tool, as for the program.
std::string program_dir();

// The data folder's paths (for its templates); false, with a message on
// stderr, when the data folder is not beside the tool.
bool data_paths(Paths& paths);

}  // namespace pawnkin::tool
