/*
 * Prints the terminal answer chosen by the command line and turns a failed print into a nonzero
 * exit status.
 */
#include "app/usage.h"

#include <cstdio>
#include <string>

#include "app/help_instance.h"
#include "settings/settings.h"

namespace {

constexpr const char KeysPage[] = "keys.html";

std::string KeysHelpPage() {
  const std::filesystem::path library = FindProgramHelpLibrary();
  // The keys page sits beside the contents page: "/opt/z/zentally.help/index.html" gives
  // "/opt/z/zentally.help/keys.html".
  return library.empty() ? std::string() : (library.parent_path() / KeysPage).string();
}

int Print(std::FILE* stream, const std::string& text, int status) {
  std::fputs(text.c_str(), stream);
  // A closed or full standard output (zentally --help >/dev/full) is a failure to say so.
  if (std::fflush(stream) != 0 || std::ferror(stream)) return status == ExitAnswered ? 1 : status;
  return status;
}

}  // namespace

int AnswerOnTerminal(const StartOptions& options) {
  switch (options.Action) {
    case StartAction::ShowVersion:
      return Print(stdout, VersionText(), ExitAnswered);
    case StartAction::ShowUsage:
      return Print(stdout, UsageText(INIFileName, KeysHelpPage()), ExitAnswered);
    case StartAction::BadOption:
      return Print(stderr, BadOptionText(options.BadOption) + UsageText(INIFileName, KeysHelpPage()), ExitBadOption);
    case StartAction::Run:
      break;
  }
  // Run prints nothing and yields status 0.
  return ExitAnswered;
}
