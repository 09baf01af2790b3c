// The settings profile: a text file of [application] sections holding key=value items.
// It is open only inside LoadSettings and SaveSettings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "settings/profile_values.h"

struct ProfileItem {
  std::string application;
  std::string key;
  std::string value;
  std::size_t writeOrder;  // 0: as read from the file; else 1, 2, ... in the order written
  std::string comments;    // the comment lines above it in the file, each ending in '\n'
  std::size_t section;     // its application's position in Profile::sections
};

// An application: a [section] header met in the file, with the comment lines above it, or
// one that items were first written to.
struct ProfileSection {
  std::string application;  // spelled as first met
  std::string comments;
};

// The open profile: its items in the file's order, then the ones added since.
struct Profile {
  std::string name;
  std::vector<ProfileItem> items;
  std::unordered_map<std::string, std::size_t> index;  // folded "application\0key" -> position in items
  std::vector<ProfileSection> sections;                // in the file's order, then the new ones
  std::unordered_map<std::string, std::size_t> sectionIndex;  // folded application -> position in sections
  std::string trailingComments;  // comment lines after the last item or section
  std::size_t writeCount = 0;
};

// Replaces the file at path with text whole, or leaves it as it was and returns false. The
// program passes the platform's atomic writer; settings/ itself writes no files.
using ProfileWriter = bool (*)(const std::string& path, std::string_view text);

// Null when no profile is open.
extern Profile* ProfileHandle;

// Reads the named profile. A name that does not exist opens as an empty profile; a name
// that exists but cannot be read as a regular file (a folder, a device, no permission) ends
// the program through ReportError with "Unable to open .INI file". Lines that do not parse
// are skipped, an overlong line is cut, and of two items with one name the last counts.
// Application and key names are matched without regard to case.
void OpenINIFile(const char* name);
// Writes the profile when something was written to it: the items in the order they were
// written, grouped by application, then the items of the file that were not rewritten. A
// comment line of the file (';' or '#' first) stays above the item or section header that
// followed it, comments at the end stay at the end, and the program's own header comment
// is written once. The text goes to write, which replaces the file whole; when it fails (or
// is null though items were written) the program ends through ReportError with "Unable to
// write to INI file". Does nothing when no profile is open; a profile only read needs no
// writer.
void CloseINIFile(ProfileWriter write);

// Each reader leaves its destination unchanged when the item is missing or does not parse.
void ReadINIULong(const char* application, const char* key, std::uint32_t* destination);
void ReadINIDouble(const char* application, const char* key, double* destination);
// Copies at most size - 1 bytes and always terminates; the rest of the buffer is zero-filled.
void ReadINIString(const char* application, const char* key, std::size_t size, char* destination);
void ReadINIColor(const char* key, std::uint32_t* destination);
void ReadINIFont(const char* key, std::size_t size, char* destination);

void WriteINIULong(const char* application, const char* key, std::uint32_t value, IntegerText style);
void WriteINIDouble(const char* application, const char* key, double value);
void WriteINIString(const char* application, const char* key, const char* text);
void WriteINIColor(const char* key, std::uint32_t value);
void WriteINIFont(const char* key, const char* text);

// The text CloseINIFile writes for the open profile, in time linear in its size.
std::string ProfileText(const Profile& profile);
