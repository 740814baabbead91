// Handing documents, folders and web addresses to the desktop, with the
// refusals that keep programs and scripts from being run.
#pragma once

#include <functional>
#include <string>

namespace pawnkin {

// What an accepted target is handed to, as the URL text the desktop would
// open. An empty opener is the desktop itself.
using ShellOpener = std::function<void(const std::string& url)>;

// Hands a web address (http, https) or an existing document or folder to
// `opener` (the desktop when empty). Programs, scripts and other address
// schemes are refused. Shows nothing either way; returns whether the target
// was handed over.
bool shell_open(const std::string& target, const ShellOpener& opener = {});

}  // namespace pawnkin
