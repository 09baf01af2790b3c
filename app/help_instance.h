// Finding the help library and preparing the help window at start-up.
#pragma once

#include <filesystem>
#include <vector>

// Sets HelpInstance to a help window on the library found by FindHelpLibrary, from
// HelpFileName (beside the executable) and the installed data folders; leaves it null when
// there is none (the Help command then says so).
void CreateHelpInstance();

// The library's contents page: besideProgram when it exists (HelpFileName,
// "/opt/z/zentally.help/index.html"), else the first of the data folders that holds
// zentally/help/index.html. Empty when none does.
std::filesystem::path FindHelpLibrary(const std::filesystem::path& besideProgram,
                                      const std::vector<std::filesystem::path>& dataFolders);

// FindHelpLibrary for the running program: HelpFileName, then the data folder of the
// program's own prefix, then the one it was installed for. Only looks; creates nothing.
std::filesystem::path FindProgramHelpLibrary();
