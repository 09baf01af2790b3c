// Where the program finds itself, its settings profile and its help library.
#pragma once

#include <filesystem>
#include <string>

// The full name of the help library (see MakeHelpFileName).
extern std::string HelpFileName;

// Resolves the running executable through /proc/self/exe; falls back to argv0 made absolute
// when that link cannot be read. Call once, first thing at start-up.
void FindExecutable(const char* argv0);
// The executable's resolved path ("/usr/bin/zentally") and folder ("/usr/bin").
const std::filesystem::path& ExecutablePath();
std::filesystem::path ExecutableFolder();

// path with the extension of its last component cut and suffix appended: "my.cfg" and "my"
// give "my.INI", "/opt/my.dir/calc" gives "/opt/my.dir/calc.INI", and a leading dot is no
// extension (".zentally" gives ".zentally.INI").
std::string NameWithExtension(const std::string& path, const char* suffix);

// INIFileName = NameWithExtension(path, ".INI"): a profile named on the command line.
void MakeINIFileName(const char* path);
// HelpFileName = the library beside the executable: "/opt/z/zentally" gives
// "/opt/z/zentally.help/index.html".
void MakeHelpFileName(const char* path);

enum class FolderAccess { Writable, ReadOnly };

// The default profile for an executable: beside it under its name ("/opt/z/zentally" gives
// "/opt/z/zentally.INI") when its folder is writable; otherwise, as for an installed program,
// configHome/zentally/<name>.INI ("/usr/bin/zentally" gives "~/.config/zentally/zentally.INI").
// An empty configHome (no home folder at all) keeps the profile beside the executable.
std::string DefaultINIFileName(const std::filesystem::path& executable, FolderAccess folderAccess,
                               const std::filesystem::path& configHome);
// INIFileName = DefaultINIFileName for the running executable, its folder and the user's
// $XDG_CONFIG_HOME (else ~/.config).
void MakeDefaultINIFileName();
// Makes the folder of the default profile in the user's configuration folder when the profile
// lives there and is about to be written. Nothing else is created.
void PrepareProfileFolder();
