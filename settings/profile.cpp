#include "settings/profile.h"

#include <fcntl.h>
#include <ini.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>

#include "core/report_error.h"
#include "platform/files.h"

Profile* ProfileHandle = nullptr;

namespace {

constexpr const char ProfileHeader[] =
    "; Zentally settings. Edit this file while the calculator is closed: it is rewritten\n"
    "; whole when a setting changed during a run. Colours are 0xRRGGBB, an empty register\n"
    "; is inf, and comments stand on lines of their own.\n";

std::string ItemIndexKey(std::string_view application, std::string_view key) {
  std::string folded;
  folded.reserve(application.size() + 1 + key.size());
  for (char c : application) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  folded += '\0';
  for (char c : key) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

ProfileItem& FindOrAddItem(Profile& profile, const char* application, const char* key) {
  const std::string folded = ItemIndexKey(application, key);
  auto found = profile.index.find(folded);
  if (found != profile.index.end()) return profile.items[found->second];
  profile.index.emplace(folded, profile.items.size());
  profile.items.push_back(ProfileItem{application, key, {}, 0});
  return profile.items.back();
}

const std::string* FindValue(const char* application, const char* key) {
  if (!ProfileHandle) return nullptr;
  auto found = ProfileHandle->index.find(ItemIndexKey(application, key));
  return found == ProfileHandle->index.end() ? nullptr : &ProfileHandle->items[found->second].value;
}

// inih's line reader: like fgets, but the rest of an overlong line is skipped, so that its
// tail is never taken for a line of its own (a 1 MB face cannot smuggle in "Decimals=9").
char* ReadProfileLine(char* line, int size, void* stream) {
  auto* file = static_cast<std::FILE*>(stream);
  int length = 0;
  int c = EOF;
  while ((c = std::getc(file)) != EOF) {
    if (length < size - 1) line[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (length == 0 && c == EOF) return nullptr;
  line[length] = '\0';
  return line;
}

int AddParsedItem(void* user, const char* section, const char* name, const char* value) {
  auto* profile = static_cast<Profile*>(user);
  FindOrAddItem(*profile, section, name).value = value;
  return 1;
}

// Reads an existing profile into profile; false when it exists but cannot be read.
bool ReadProfileFile(const char* name, Profile& profile) {
  // Non-blocking, so that a FIFO or a device named as the profile cannot hang the start.
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  std::FILE* file = ::fdopen(fd, "r");
  if (!file) {
    ::close(fd);
    return false;
  }
  // A face may hold " ;" and no value continues on the next line.
  ini_allow_inline_comments = false;
  ini_allow_multiline = false;
  ini_parse_stream(ReadProfileLine, file, AddParsedItem, &profile);
  const bool readFailed = std::ferror(file) != 0;
  std::fclose(file);
  return !readFailed;
}

void WriteItem(const char* application, const char* key, std::string value) {
  if (!ProfileHandle) return;
  ProfileItem& item = FindOrAddItem(*ProfileHandle, application, key);
  item.application = application;  // the program's spelling wins over a hand-edited one
  item.key = key;
  item.value = std::move(value);
  item.writeOrder = ++ProfileHandle->writeCount;
}

}  // namespace

void OpenINIFile(const char* name) {
  CloseINIFile();
  auto profile = std::make_unique<Profile>();
  profile->name = name;
  if (!ReadProfileFile(name, *profile)) ReportError("OpenINIFile", __LINE__, "Unable to open .INI file");
  ProfileHandle = profile.release();
}

void CloseINIFile() {
  if (!ProfileHandle) return;
  std::unique_ptr<Profile> profile(ProfileHandle);
  ProfileHandle = nullptr;
  if (profile->writeCount == 0) return;
  if (!plat::WriteFileAtomically(profile->name, ProfileText(*profile)))
    ReportError("CloseINIFile", __LINE__, "Unable to write to INI file");
}

std::string ProfileText(const Profile& profile) {
  // Applications in the order first written, then those only read from the file; within
  // one, the items written in their order, then the file's other items in the file's order.
  std::vector<std::size_t> order(profile.items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  auto written = [&](std::size_t i) { return profile.items[i].writeOrder != 0; };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (written(a) != written(b)) return written(a);
    return written(a) && profile.items[a].writeOrder < profile.items[b].writeOrder;
  });
  std::vector<std::string> applications;  // folded names, in rank order
  auto rankOf = [&](const ProfileItem& item) {
    const std::string folded = ItemIndexKey(item.application, {});
    auto at = std::find(applications.begin(), applications.end(), folded);
    if (at == applications.end()) at = applications.insert(applications.end(), folded);
    return static_cast<std::size_t>(at - applications.begin());
  };
  std::vector<std::size_t> rank(profile.items.size());
  for (std::size_t i : order) rank[i] = rankOf(profile.items[i]);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank[a] < rank[b]; });

  std::string text = ProfileHeader;
  std::size_t currentRank = applications.size();
  for (std::size_t i : order) {
    const ProfileItem& item = profile.items[i];
    if (rank[i] != currentRank) {
      currentRank = rank[i];
      text += "\n[" + item.application + "]\n";
    }
    text += item.key + "=" + item.value + "\n";
  }
  return text;
}

void ReadINIULong(const char* application, const char* key, std::uint32_t* destination) {
  const std::string* text = FindValue(application, key);
  if (!text) return;
  if (auto value = ParseInteger(*text)) *destination = *value;
}

void ReadINIDouble(const char* application, const char* key, double* destination) {
  const std::string* text = FindValue(application, key);
  if (!text) return;
  if (auto value = ParseDouble(*text)) *destination = *value;
}

void ReadINIString(const char* application, const char* key, std::size_t size, char* destination) {
  const std::string* text = FindValue(application, key);
  if (!text || size == 0) return;
  const std::string value = ParseFace(*text);
  const std::size_t length = std::min(std::strlen(value.c_str()), size - 1);
  std::memset(destination, 0, size);
  std::memcpy(destination, value.data(), length);
}

void ReadINIColor(const char* key, std::uint32_t* destination) { ReadINIULong("Colors", key, destination); }

void ReadINIFont(const char* key, std::size_t size, char* destination) {
  ReadINIString("Fonts", key, size, destination);
}

void WriteINIULong(const char* application, const char* key, std::uint32_t value, IntegerText style) {
  WriteItem(application, key, FormatInteger(value, style));
}

void WriteINIDouble(const char* application, const char* key, double value) {
  WriteItem(application, key, FormatDouble(value));
}

void WriteINIString(const char* application, const char* key, const char* text) {
  WriteItem(application, key, FormatFace(text));
}

void WriteINIColor(const char* key, std::uint32_t value) {
  WriteINIULong("Colors", key, value, IntegerText::Hex);
}

void WriteINIFont(const char* key, const char* text) { WriteINIString("Fonts", key, text); }
