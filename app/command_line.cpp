/*
 * Turns the arguments into StartOptions and builds the three texts printed instead of starting.
 * ParseCommandLine walks the arguments once, left to right, and changes state only once: after
 * "--" every word is a profile. The first word starting with "--" stops the walk and picks the
 * action through QuestionAction. Otherwise Action keeps its default, Run.
 */
#include "app/command_line.h"

#include <strings.h>

#include <cstring>

#ifndef ZENTALLY_VERSION
#error "ZENTALLY_VERSION comes from the build (the project's version)"
#endif

namespace {

bool IsQuestion(const char* argument) { return std::strncmp(argument, "--", 2) == 0; }

// The answer to a "--word", or Run for "--" itself.
StartAction QuestionAction(const char* argument) {
  if (::strcasecmp(argument, "--help") == 0) return StartAction::ShowUsage;
  if (::strcasecmp(argument, "--version") == 0) return StartAction::ShowVersion;
  return StartAction::BadOption;
}

}  // namespace

StartOptions ParseCommandLine(int argc, const char* const* argv) {
  StartOptions options;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    // A null entry is read as an empty word, which then names the profile.
    const char* argument = argv[i] ? argv[i] : "";
    if (optionsEnded) {
      // Each later word overwrites the path, so the last one wins: "-- --help x" gives x.
      options.ProfilePath = argument;
    } else if (std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
    } else if (IsQuestion(argument)) {
      options.Action = QuestionAction(argument);
      if (options.Action == StartAction::BadOption) options.BadOption = argument;
      // Returning here leaves every later word unread, so "--bogus --help" stays BadOption.
      return options;
    } else if (::strcasecmp(argument, "/min") == 0) {
      options.StartMinimized = true;
    } else if (::strcasecmp(argument, "/max") == 0) {
      // Both flags may be set together; neither clears the other.
      options.StartMaximized = true;
    } else if (::strcasecmp(argument, "/nosave") == 0) {
      options.SaveOnExit = false;
    } else {
      // One-dash words such as "-reverse" reach this branch, because only a leading "--" marks a
      // question.
      options.ProfilePath = argument;
    }
  }
  return options;
}

std::string VersionText() { return std::string("zentally ") + ZENTALLY_VERSION + "\n"; }

std::string UsageText(const std::string& defaultProfile, const std::string& keysHelp) {
  std::string text =
      "Usage: zentally [/min] [/max] [/nosave] [settings file]\n"
      "A desktop calculator.\n"
      "\n"
      "  /min           start minimised\n"
      "  /max           start maximised (also with /min)\n"
      "  /nosave        do not write the settings file when the window closes\n"
      "  settings file  keep the settings in this file; its extension is replaced by .INI\n"
      "                 (work.cfg selects work.INI); of several, the last one counts\n"
      "  --help         show this text and exit\n"
      "  --version      show the version and exit\n"
      "\n"
      "The options may be written in any case. Every other word names the settings file,\n"
      "words starting with one dash too (-reverse selects -reverse.INI); after \"--\" every\n"
      "word does. The window system is chosen with QT_QPA_PLATFORM (xcb, wayland).\n"
      "\n"
      "Settings file by default: ";
  text += defaultProfile;
  text += "\nKeys: the help page ";
  // Without a help library, the page is named only as keys.html.
  text += keysHelp.empty() ? std::string("keys.html") : keysHelp;
  text += "\n      (F1 in the calculator opens the help)\n";
  return text;
}

std::string BadOptionText(const std::string& option) {
  return "zentally: unknown option " + option + "\n(a settings file of that name is given after \"--\")\n\n";
}
