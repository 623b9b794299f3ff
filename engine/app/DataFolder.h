// Where the game keeps its saved files (preferences, progress) on this machine.
//
// The first of these that is set wins: the --data-dir option, the
// KESTREL_DATA_DIR environment variable, $XDG_DATA_HOME/kestrel, then
// $HOME/.local/share/kestrel. The program stores the answer in
// Application::State().persistentDataPath before any scene loads.
#pragma once

#include <optional>
#include <string>

namespace engine {

// Creates the folder if needed and returns its absolute path, or "" (with one
// error line, which says the run goes on without saving) when no candidate is
// set or the folder cannot be made. Whatever reads an empty data folder later
// keeps its data in memory without another complaint.
std::string ResolveDataFolder(const std::optional<std::string>& commandLineDir);

}  // namespace engine
