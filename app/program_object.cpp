// The desktop launcher: zentally.desktop in the desktop folder and in the applications
// folder, with the calculator's icon in the user's hicolor theme.
#include "app/program_object.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "app/desktop_entry.h"
#include "app/file_names.h"
#include "core/report_error.h"
#include "platform/files.h"
#include "zentally_icon.h"  // generated from data/zentally.svg

namespace fs = std::filesystem;

namespace {

constexpr const char* LauncherName = "zentally.desktop";

// Missing folders are made; a link where a file goes is replaced, never written through.
bool ReplaceFile(const fs::path& path, std::string_view content, mode_t mode) {
  return plat::WriteFileAtomically(path.string(), content,
                                   {plat::LinkAtPath::Replace, plat::MissingFolders::Make, mode});
}

fs::path IconPath(const XdgFolders& folders) {
  return folders.dataHome / "icons" / "hicolor" / "scalable" / "apps" / "zentally.svg";
}

}  // namespace

std::string LauncherExecutable(const char* executablePath) {
  const std::string given = executablePath ? executablePath : "";
  if (given.find('/') != std::string::npos) {
    std::error_code error;
    const fs::path absolute = fs::absolute(given, error);
    return error ? given : absolute.string();
  }
  // A bare name was found on the PATH: the launcher names the program that is running.
  if (ExecutablePath().empty()) FindExecutable(given.c_str());
  return ExecutablePath().string();
}

bool WriteProgramObject(std::string_view executablePath, const XdgFolders& folders) {
  const fs::path icon = IconPath(folders);
  // The icon is named by its full path, so the launcher shows it whatever the icon theme.
  const std::optional<std::string> entry = DesktopEntryText(executablePath, icon.string());
  if (!entry) return false;
  return ReplaceFile(icon, ZentallyIconSvg, plat::RegularMode) &&
         ReplaceFile(folders.dataHome / "applications" / LauncherName, *entry, plat::ExecutableMode) &&
         ReplaceFile(DesktopFolder(folders) / LauncherName, *entry, plat::ExecutableMode);
}

void CreateProgramObject(const char* executablePath) {
  const std::optional<XdgFolders> folders = XdgFoldersOfUser();
  if (!folders || !WriteProgramObject(LauncherExecutable(executablePath), *folders)) {
    ReportError("CreateProgramObject", __LINE__, "Unable to create program object.");
  }
}
