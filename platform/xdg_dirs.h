// The program's one way to find the user's folders, as the freedesktop base-directory and
// user-dirs conventions name them.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

struct XdgFolders {
  std::filesystem::path home;
  std::filesystem::path configHome;  // $XDG_CONFIG_HOME, else ~/.config
  std::filesystem::path dataHome;    // $XDG_DATA_HOME, else ~/.local/share
  std::filesystem::path cacheHome;   // $XDG_CACHE_HOME, else ~/.cache
  std::filesystem::path stateHome;   // $XDG_STATE_HOME, else ~/.local/state
};

// The folders of this process's user: $HOME (else the password database) and the XDG
// variables, which count only when they hold an absolute path. nullopt without a home.
std::optional<XdgFolders> XdgFoldersOfUser();

// The desktop folder: XDG_DESKTOP_DIR of configHome/user-dirs.dirs, else ~/Desktop.
std::filesystem::path DesktopFolder(const XdgFolders& folders);

// XDG_DESKTOP_DIR of the text of a user-dirs.dirs file: "$HOME/Schreibtisch" gives
// home/Schreibtisch, "/srv/desk" stays; nullopt when the line is missing or malformed.
std::optional<std::filesystem::path> DesktopFolderFromUserDirs(std::string_view fileText,
                                                               const std::filesystem::path& home);
