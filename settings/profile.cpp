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
#include <string_view>
#include <unordered_map>

#include "engine/report_error.h"
#include "platform/files.h"

Profile* ProfileHandle = nullptr;

namespace {

constexpr const char ProfileHeader[] =
    "; Zentally settings. Edit this file while the calculator is closed: it is rewritten\n"
    "; whole when a setting changed during a run. Colours are 0xRRGGBB, an empty register\n"
    "; is inf, and comments stand on lines of their own.\n";

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

std::string ItemIndexKey(std::string_view application, std::string_view key) {
  std::string folded = Folded(application);
  folded += '\0';
  folded += Folded(key);
  return folded;
}

ProfileSection& FindOrAddSection(Profile& profile, std::string_view application) {
  const auto [at, added] = profile.sectionIndex.try_emplace(Folded(application), profile.sections.size());
  if (added) profile.sections.push_back(ProfileSection{std::string(application), {}});
  return profile.sections[at->second];
}

ProfileItem& FindOrAddItem(Profile& profile, const char* application, const char* key) {
  const auto [at, added] = profile.index.try_emplace(ItemIndexKey(application, key), profile.items.size());
  if (added) profile.items.push_back(ProfileItem{application, key, {}, 0, {}});
  return profile.items[at->second];
}

const std::string* FindValue(const char* application, const char* key) {
  if (!ProfileHandle) return nullptr;
  auto found = ProfileHandle->index.find(ItemIndexKey(application, key));
  return found == ProfileHandle->index.end() ? nullptr : &ProfileHandle->items[found->second].value;
}

// inih reports items only; the line reader sees every line on its way to inih and keeps the
// comment lines for the item or section header that follows them.
struct ProfileReader {
  std::FILE* file;
  Profile& profile;
  std::string comments;  // waiting for the next item or section header
  bool firstLine = true;
  bool headerDropped = false;  // the program's own header, dropped from the first comments
};

// inih's limit on a section name (MAX_SECTION, with its terminator): a longer one is cut.
constexpr std::size_t MaxSectionName = 50 - 1;

std::string_view Trimmed(std::string_view text) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The comments waiting, less the program's header the first time they are taken: it is
// written anew at every save.
std::string TakeComments(ProfileReader& reader) {
  std::string comments = std::move(reader.comments);
  reader.comments.clear();
  if (!reader.headerDropped) {
    reader.headerDropped = true;
    const std::size_t at = comments.find(ProfileHeader);
    if (at != std::string::npos && (at == 0 || comments[at - 1] == '\n'))
      comments.erase(at, sizeof ProfileHeader - 1);
  }
  return comments;
}

// Notes what inih is about to see on this line, as inih reads it: the line as cut to fit
// inih's buffer (seen), the whole line (whole).
void NoteLine(ProfileReader& reader, std::string_view seen, std::string_view whole) {
  if (reader.firstLine && whole.substr(0, 3) == "\xEF\xBB\xBF") {  // inih skips a UTF-8 BOM
    seen.remove_prefix(std::min<std::size_t>(3, seen.size()));
    whole.remove_prefix(3);
  }
  reader.firstLine = false;
  while (!whole.empty() && (whole.back() == '\n' || whole.back() == '\r')) whole.remove_suffix(1);
  const std::string_view text = Trimmed(whole);
  if (text.empty()) return;
  if (text.front() != '\0' && std::strchr(ini_start_comment_prefixes, text.front())) {
    reader.comments.append(whole);
    reader.comments += '\n';
    return;
  }
  seen = Trimmed(seen.substr(0, seen.find('\0')));  // inih reads the line as a C string
  if (seen.empty() || seen.front() != '[') return;  // an item: the handler takes the comments
  const std::size_t close = seen.find(']');
  if (close == std::string_view::npos) return;  // not a header to inih either
  const std::string_view application = seen.substr(1, std::min(close - 1, MaxSectionName));
  FindOrAddSection(reader.profile, application).comments += TakeComments(reader);
}

// inih's line reader: like fgets, but the rest of an overlong line is skipped, so that its
// tail is never taken for a line of its own (a 1 MB face cannot smuggle in "Decimals=9").
// A comment line is kept whole, however long.
char* ReadProfileLine(char* line, int size, void* stream) {
  auto& reader = *static_cast<ProfileReader*>(stream);
  std::string whole;
  int length = 0;
  int c = EOF;
  while ((c = std::getc(reader.file)) != EOF) {
    if (length < size - 1) line[length++] = static_cast<char>(c);
    whole += static_cast<char>(c);
    if (c == '\n') break;
  }
  if (length == 0 && c == EOF) return nullptr;
  line[length] = '\0';
  NoteLine(reader, std::string_view(line, static_cast<std::size_t>(length)), whole);
  return line;
}

int AddParsedItem(void* user, const char* section, const char* name, const char* value) {
  auto& reader = *static_cast<ProfileReader*>(user);
  FindOrAddSection(reader.profile, section);
  ProfileItem& item = FindOrAddItem(reader.profile, section, name);
  item.value = value;
  item.comments += TakeComments(reader);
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
  ProfileReader reader{file, profile, {}};
  ini_parse_stream(ReadProfileLine, &reader, AddParsedItem, &reader);
  profile.trailingComments = TakeComments(reader);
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
  // Applications in the order first written, then those only read from the file, in the
  // file's order; within one, the items written in their order, then the file's other
  // items in the file's order.
  std::vector<std::size_t> written;
  for (std::size_t i = 0; i < profile.items.size(); ++i)
    if (profile.items[i].writeOrder != 0) written.push_back(i);
  std::sort(written.begin(), written.end(), [&](std::size_t a, std::size_t b) {
    return profile.items[a].writeOrder < profile.items[b].writeOrder;
  });

  std::unordered_map<std::string, std::size_t> rankOfFolded;
  std::vector<std::string> folded;               // by rank
  std::vector<std::vector<std::size_t>> members;  // items by rank, in their order
  auto rankOf = [&](const std::string& application) {
    std::string name = Folded(application);
    const auto [at, added] = rankOfFolded.try_emplace(name, folded.size());
    if (added) {
      folded.push_back(std::move(name));
      members.emplace_back();
    }
    return at->second;
  };
  for (std::size_t i : written) members[rankOf(profile.items[i].application)].push_back(i);
  for (const ProfileSection& section : profile.sections) rankOf(section.application);
  for (std::size_t i = 0; i < profile.items.size(); ++i)
    if (profile.items[i].writeOrder == 0) members[rankOf(profile.items[i].application)].push_back(i);

  std::string text = ProfileHeader;
  for (std::size_t rank = 0; rank < folded.size(); ++rank) {
    const auto found = profile.sectionIndex.find(folded[rank]);
    const ProfileSection* section = found == profile.sectionIndex.end() ? nullptr : &profile.sections[found->second];
    const std::vector<std::size_t>& items = members[rank];
    // A section without items is kept only for its comments.
    if (items.empty() && (!section || section->comments.empty())) continue;
    text += '\n';
    if (section) text += section->comments;
    text += '[';
    text += items.empty() ? section->application : profile.items[items.front()].application;
    text += "]\n";
    for (std::size_t i : items) {
      const ProfileItem& item = profile.items[i];
      text += item.comments;
      text += item.key;
      text += '=';
      text += item.value;
      text += '\n';
    }
  }
  if (!profile.trailingComments.empty()) text += '\n' + profile.trailingComments;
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
