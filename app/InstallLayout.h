#pragma once
// Where the installed game finds what it ships, relative to its own executable, so a game
// installed under any prefix, or moved, still runs: <prefix>/bin/gorsan reads
// <prefix>/share/gorsan/data; a build tree has the same share/ beside the executable.
#include <string>
#include <vector>

namespace install_layout {

// The folder of the running executable; empty when the system does not say.
std::string ExecutableFolder();
// The data folders to try, in order, for an executable in `exeFolder`.
std::vector<std::string> DataFolderCandidates(const std::string& exeFolder);
// The first candidate that holds Globals.txt; empty (with the places tried in `tried`) when none.
std::string FindDataFolder(std::string& tried);

}  // namespace install_layout
