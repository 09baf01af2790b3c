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

#include "core/report_error.h"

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

std::size_t FindOrAddSection(Profile& profile, std::string_view application) {
  const auto [at, added] = profile.sectionIndex.try_emplace(Folded(application), profile.sections.size());
  if (added) profile.sections.push_back(ProfileSection{std::string(application), {}});
  return at->second;
}

ProfileItem& FindOrAddItem(Profile& profile, const char* application, const char* key) {
  const auto [at, added] = profile.index.try_emplace(ItemIndexKey(application, key), profile.items.size());
  if (added) profile.items.push_back(ProfileItem{application, key, {}, 0, {}, FindOrAddSection(profile, application)});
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
  std::string whole;     // the line being read, kept to spare an allocation a line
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
  const std::size_t section = FindOrAddSection(reader.profile, application);
  reader.profile.sections[section].comments += TakeComments(reader);
}

// inih's line reader: like fgets, but the rest of an overlong line is skipped, so that its
// tail is never taken for a line of its own (a 1 MB face cannot smuggle in "Decimals=9").
// A comment line is kept whole, however long.
char* ReadProfileLine(char* line, int size, void* stream) {
  auto& reader = *static_cast<ProfileReader*>(stream);
  std::string& whole = reader.whole;
  whole.clear();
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
  // About one item in 16 bytes; growing the tables costs more than the reading.
  const auto expected = static_cast<std::size_t>(std::min<off_t>(info.st_size / 16, off_t{1} << 20));
  profile.index.reserve(expected);
  profile.sectionIndex.reserve(expected / 4);
  ProfileReader reader{file, profile, {}, {}};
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
  delete ProfileHandle;
  ProfileHandle = nullptr;
  auto profile = std::make_unique<Profile>();
  profile->name = name;
  if (!ReadProfileFile(name, *profile)) ReportError("OpenINIFile", __LINE__, "Unable to open .INI file");
  ProfileHandle = profile.release();
}

void CloseINIFile(ProfileWriter write) {
  if (!ProfileHandle) return;
  std::unique_ptr<Profile> profile(ProfileHandle);
  ProfileHandle = nullptr;
  if (profile->writeCount == 0) return;
  if (!write || !write(profile->name, ProfileText(*profile)))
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

  constexpr std::size_t Unranked = static_cast<std::size_t>(-1);
  std::vector<std::size_t> rankOfSection(profile.sections.size(), Unranked);
  std::vector<std::size_t> sectionOfRank;
  auto rank = [&](std::size_t section) {
    if (rankOfSection[section] == Unranked) {
      rankOfSection[section] = sectionOfRank.size();
      sectionOfRank.push_back(section);
    }
    return rankOfSection[section];
  };
  for (std::size_t i : written) rank(profile.items[i].section);
  for (std::size_t section = 0; section < profile.sections.size(); ++section) rank(section);

  // The items grouped by rank (a counting sort): written ones first, in their order, then
  // the others in the file's order.
  std::vector<std::size_t> first(sectionOfRank.size() + 1, 0);
  for (const ProfileItem& item : profile.items) ++first[rankOfSection[item.section] + 1];
  for (std::size_t r = 1; r < first.size(); ++r) first[r] += first[r - 1];
  std::vector<std::size_t> order(profile.items.size());
  std::vector<std::size_t> next(first.begin(), first.end() - 1);
  for (std::size_t i : written) order[next[rankOfSection[profile.items[i].section]]++] = i;
  for (std::size_t i = 0; i < profile.items.size(); ++i)
    if (profile.items[i].writeOrder == 0) order[next[rankOfSection[profile.items[i].section]]++] = i;

  std::string text = ProfileHeader;
  for (std::size_t r = 0; r < sectionOfRank.size(); ++r) {
    const ProfileSection& section = profile.sections[sectionOfRank[r]];
    // A section without items is kept only for its comments.
    if (first[r] == first[r + 1] && section.comments.empty()) continue;
    text += '\n';
    text += section.comments;
    text += '[';
    text += first[r] == first[r + 1] ? section.application : profile.items[order[first[r]]].application;
    text += "]\n";
    for (std::size_t at = first[r]; at < first[r + 1]; ++at) {
      const ProfileItem& item = profile.items[order[at]];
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
