#include "app/help_instance.h"

#include <system_error>
#include <vector>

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

fs::path FindHelpLibrary(const fs::path& executable, const std::vector<fs::path>& dataFolders) {
  if (!executable.empty()) {
    fs::path beside = executable.parent_path() / executable.stem();
    beside += ".help";
    if (IsFile(beside / ContentsPage)) return beside / ContentsPage;
  }
  for (const fs::path& dataFolder : dataFolders) {
    const fs::path installed = dataFolder / "zentally" / "help" / ContentsPage;
    if (!dataFolder.empty() && IsFile(installed)) return installed;
  }
  return {};
}

void CreateHelpInstance() {
  std::error_code error;
  // The running executable itself, wherever it was started from and however it was named.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  // An installed program looks in the data folder of its own prefix first ("/opt/z/bin"
  // gives "/opt/z/share"), so a tree installed with another prefix or moved still finds it.
  std::vector<fs::path> dataFolders;
  if (!error) dataFolders.push_back(executable.parent_path() / DataFolderFromProgram);
  dataFolders.push_back(InstalledDataFolder);
  const fs::path library = FindHelpLibrary(error ? fs::path() : executable, dataFolders);
  if (library.empty()) return;
  HelpInstance = plat::CreateHelpWindow(HelpTitle, library.string());
}
