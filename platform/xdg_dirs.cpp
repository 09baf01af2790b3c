// Finding the user's configuration, data and desktop folders.
#include "platform/xdg_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// user-dirs.dirs is a few lines long; a larger file is not one.
constexpr std::streamsize UserDirsMaxBytes = 64 * 1024;

std::optional<fs::path> AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// The value between double quotes, with the shell's backslash escapes undone:
// "$HOME/My \"Desk\"" gives $HOME/My "Desk". nullopt without a closing quote.
std::optional<std::string> QuotedValue(std::string_view s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') return value;
    if (c == '\\' && i + 1 < s.size()) {
      value += s[++i];
      continue;
    }
    value += c;
  }
  return std::nullopt;
}

}  // namespace

std::optional<XdgFolders> XdgFoldersOfUser() {
  XdgFolders folders;
  if (auto home = AbsoluteVariable("HOME")) {
    folders.home = *home;
  } else if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/') {
    folders.home = entry->pw_dir;
  } else {
    return std::nullopt;
  }
  folders.configHome = AbsoluteVariable("XDG_CONFIG_HOME").value_or(folders.home / ".config");
  folders.dataHome = AbsoluteVariable("XDG_DATA_HOME").value_or(folders.home / ".local" / "share");
  folders.stateHome = AbsoluteVariable("XDG_STATE_HOME").value_or(folders.home / ".local" / "state");
  folders.cacheHome = AbsoluteVariable("XDG_CACHE_HOME").value_or(folders.home / ".cache");
  return folders;
}

std::optional<fs::path> DesktopFolderFromUserDirs(std::string_view fileText, const fs::path& home) {
  constexpr std::string_view Key = "XDG_DESKTOP_DIR";
  std::optional<fs::path> found;
  while (!fileText.empty()) {
    const std::size_t end = fileText.find('\n');
    std::string_view line = TrimLeft(fileText.substr(0, end));
    fileText = end == std::string_view::npos ? std::string_view() : fileText.substr(end + 1);
    if (!line.starts_with(Key)) continue;
    line = TrimLeft(line.substr(Key.size()));
    if (!line.starts_with('=')) continue;
    const std::optional<std::string> value = QuotedValue(TrimLeft(line.substr(1)));
    if (!value) continue;
    // Only two forms are valid: "$HOME/relative" (or "$HOME" itself) and "/absolute".
    constexpr std::string_view HomeVariable = "$HOME";
    std::string_view v = *value;
    if (v.starts_with(HomeVariable) && (v.size() == HomeVariable.size() || v[HomeVariable.size()] == '/')) {
      v.remove_prefix(HomeVariable.size());
      while (v.starts_with('/')) v.remove_prefix(1);
      found = v.empty() ? home : home / v;
    } else if (v.starts_with('/')) {
      found = fs::path(v);
    }
    // A later line wins, as when the file is sourced by a shell.
  }
  return found;
}

fs::path DesktopFolder(const XdgFolders& folders) {
  std::ifstream file(folders.configHome / "user-dirs.dirs", std::ios::binary);
  if (file) {
    std::string text(UserDirsMaxBytes, '\0');
    file.read(text.data(), UserDirsMaxBytes);
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (auto desktop = DesktopFolderFromUserDirs(text, folders.home)) return *desktop;
  }
  return folders.home / "Desktop";
}
