/*
 * Keeps the running executable's path and the profile folder still to be made as state of this
 * file, and derives the profile and help file names from them. FindExecutable must run first,
 * because ExecutableFolder and MakeDefaultINIFileName read its result. MakeDefaultINIFileName
 * remembers the configuration folder only when the default profile went there. MakeINIFileName
 * clears it, so PrepareProfileFolder creates nothing for a profile named on the command line.
 */
#include "app/file_names.h"

#include <unistd.h>

#include <system_error>

#include "platform/xdg_dirs.h"
#include "settings/settings.h"

namespace fs = std::filesystem;

std::string HelpFileName;

namespace {

constexpr const char ProfileExtension[] = ".INI";
constexpr const char HelpLibrarySuffix[] = ".help/index.html";
constexpr const char ConfigFolderName[] = "zentally";

fs::path g_executable;
// The folder made for the default profile in the user's configuration folder; empty when the
// profile lives elsewhere.
fs::path g_profileFolderToMake;

FolderAccess AccessOf(const fs::path& folder) {
  // access() also says no for a read-only file system, where root may otherwise write.
  return ::access(folder.c_str(), W_OK) == 0 ? FolderAccess::Writable : FolderAccess::ReadOnly;
}

}  // namespace

void FindExecutable(const char* argv0) {
  std::error_code error;
  fs::path resolved = fs::read_symlink("/proc/self/exe", error);
  // When both the link and fs::absolute fail, the error-code overload leaves an empty path.
  if (error || resolved.empty()) resolved = fs::absolute(argv0 ? argv0 : "", error);
  g_executable = resolved;
}

const fs::path& ExecutablePath() { return g_executable; }

fs::path ExecutableFolder() { return g_executable.parent_path(); }

std::string NameWithExtension(const std::string& path, const char* suffix) {
  const std::size_t lastSlash = path.rfind('/');
  const std::size_t nameStart = lastSlash == std::string::npos ? 0 : lastSlash + 1;
  const std::size_t dot = path.rfind('.');
  std::string name = path;
  // Only a dot after the name's first character counts. In "/opt/my.dir/calc" the dot is at 7,
  // before the name at 12. In ".zentally" it is at 0. Neither is cut.
  if (dot != std::string::npos && dot > nameStart) name.erase(dot);
  return name + suffix;
}

void MakeINIFileName(const char* path) {
  INIFileName = NameWithExtension(path, ProfileExtension);
  g_profileFolderToMake.clear();
}

void MakeHelpFileName(const char* path) { HelpFileName = NameWithExtension(path, HelpLibrarySuffix); }

std::string DefaultINIFileName(const fs::path& executable, FolderAccess folderAccess, const fs::path& configHome) {
  const std::string beside = NameWithExtension(executable.string(), ProfileExtension);
  if (folderAccess == FolderAccess::Writable || configHome.empty()) return beside;
  return (configHome / ConfigFolderName / fs::path(beside).filename()).string();
}

void MakeDefaultINIFileName() {
  const std::optional<XdgFolders> folders = XdgFoldersOfUser();
  const fs::path configHome = folders ? folders->configHome : fs::path();
  INIFileName = DefaultINIFileName(g_executable, AccessOf(ExecutableFolder()), configHome);
  g_profileFolderToMake.clear();
  // This match holds only when DefaultINIFileName chose the configuration folder over the
  // executable's own.
  if (!configHome.empty() && fs::path(INIFileName).parent_path() == configHome / ConfigFolderName)
    g_profileFolderToMake = configHome / ConfigFolderName;
}

void PrepareProfileFolder() {
  if (g_profileFolderToMake.empty()) return;
  std::error_code ignored;  // a folder that cannot be made shows up as a failed save
  fs::create_directories(g_profileFolderToMake, ignored);
}
