#include "app/help_instance.h"

#include <system_error>

#include "engine/help_command.h"
#include "platform/help.h"
#include "zentally_install_dirs.h"  // generated: where the installed program keeps its data

namespace fs = std::filesystem;

namespace {

constexpr const char* HelpTitle = "Zentally Help";
constexpr const char* ContentsPage = "index.html";

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

fs::path FindHelpLibrary(const fs::path& executable, const fs::path& dataFolder) {
  if (!executable.empty()) {
    fs::path beside = executable.parent_path() / executable.stem();
    beside += ".help";
    if (IsFile(beside / ContentsPage)) return beside / ContentsPage;
  }
  const fs::path installed = dataFolder / "zentally" / "help" / ContentsPage;
  if (!dataFolder.empty() && IsFile(installed)) return installed;
  return {};
}

void CreateHelpInstance() {
  std::error_code error;
  // The running executable itself, wherever it was started from and however it was named.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  const fs::path library = FindHelpLibrary(error ? fs::path() : executable, InstalledDataFolder);
  if (library.empty()) return;
  HelpInstance = plat::CreateHelpWindow(HelpTitle, library.string());
}
