// File and path helpers used by every persistence and file-opening path:
// copying a file, taking a path apart, testing whether a file exists.
//
// Paths are UTF-8 texts. Both "\" and "/" separate folders: the path
// functions split on either, and the file functions read "\" as "/", so a
// path stored with backslashes still names the same file. Positions count
// characters, not bytes, and lower-casing covers non-ASCII letters. None of
// these functions shows a message; each reports failure only through its
// result.
#pragma once

#include <cstdint>
#include <string>

namespace pawnkin {

// Copies source to destination, replacing an existing destination.
// 1 when the copy succeeded, 0 when it failed for any reason.
int16_t copy_file(std::string source, std::string destination);

// The lower-cased file name without folder and extension: "D:\Games\Match1.PGN"
// gives "match1". "" for a bare name with no folder, a name starting with
// ".", a name with no dot, or a path whose only dot lies in a folder name.
std::string get_file_title(const std::string& path);

// The lower-cased folder part without the trailing separator:
// "D:\Games\a.pcgo" gives "d:\games", "C:\a.pcgo" gives "c:". "" when there
// is no separator.
std::string get_file_dir(const std::string& path);

// The lower-cased text after the last "." anywhere in the path (the scan does
// not stop at separators): "D:\Games\A.PGN" gives "pgn", "D:\v1.2\readme"
// gives "2\readme", "readme" (no dot) gives "readme".
std::string get_file_ext(const std::string& path);

// 1 when a normal file matches the path, else 0. Folders and hidden (dot)
// files do not count; "*" and "?" in the file name match as wildcards.
int16_t file_exists(const std::string& path);

// Why a path the user chose cannot be opened as a file, as the message to
// show: "文件不存在！" when nothing is there, a message naming a folder or
// a pipe or device for those; "" for a regular file (links followed).
std::string not_a_file_message(const std::string& path);

// The path with "\" written as "/": paths stored or typed with "\" name the
// same file.
std::string native_path(std::string path);

}  // namespace pawnkin
