// Finding the help library and preparing the help window at start-up.
#pragma once

#include <filesystem>
#include <vector>

// Sets HelpInstance to a help window on the library found by FindHelpLibrary; leaves it null
// when there is none (the Help command then says so).
void CreateHelpInstance();

// The library's contents page: beside the executable under its name ("/opt/z/zentally"
// looks for "/opt/z/zentally.help/index.html"), else the first of the data folders that
// holds zentally/help/index.html. Empty when none does.
std::filesystem::path FindHelpLibrary(const std::filesystem::path& executable,
                                      const std::vector<std::filesystem::path>& dataFolders);
