#include "app/help_instance.h"

#include <system_error>

#include "app/file_names.h"
#include "ui/help_command.h"
#include "ui/help_window.h"
#include "zentally_install_dirs.h"  // generated: where the installed program keeps its data

namespace fs = std::filesystem;

namespace {

constexpr const char* HelpTitle = "Zentally Help";
constexpr const char* ContentsPage = "index.html";

bool IsFile(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

fs::path FindHelpLibrary(const fs::path& besideProgram, const std::vector<fs::path>& dataFolders) {
  if (IsFile(besideProgram)) return besideProgram;
  for (const fs::path& dataFolder : dataFolders) {
    if (dataFolder.empty()) continue;
    const fs::path installed = dataFolder / "zentally" / "help" / ContentsPage;
    if (IsFile(installed)) return installed;
  }
  return {};
}

fs::path FindProgramHelpLibrary() {
  // An installed program looks in the data folder of its own prefix first ("/opt/z/bin"
  // gives "/opt/z/share"), so a tree installed with another prefix, or moved, still finds it.
  std::vector<fs::path> dataFolders;
  if (!ExecutablePath().empty()) dataFolders.push_back(ExecutableFolder() / DataFolderFromProgram);
  dataFolders.push_back(InstalledDataFolder);
  return FindHelpLibrary(HelpFileName, dataFolders);
}

void CreateHelpInstance() {
  const fs::path library = FindProgramHelpLibrary();
  if (library.empty()) return;
  HelpInstance = CreateHelpWindow(HelpTitle, library.string());
}
