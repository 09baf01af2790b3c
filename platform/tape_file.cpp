#include "platform/tape_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include "platform/files.h"
#include "platform/xdg_dirs.h"

namespace plat {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at the front of s, or 0 when it is malformed
// (overlong forms, surrogates and code points past U+10FFFF are malformed too).
std::size_t ValidSequenceLength(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// line as valid UTF-8 without control characters, at most TapeLineBytes long.
std::string CleanLine(std::string_view line) {
  std::string clean;
  while (!line.empty() && clean.size() < TapeLineBytes) {
    const std::size_t length = ValidSequenceLength(line);
    if (length == 0) {
      clean += ReplacementCharacter;
      line.remove_prefix(1);
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(line.front());
    if (length == 1 && (c < 0x20 || c == 0x7F)) {
      clean += ' ';
    } else {
      clean += line.substr(0, length);
    }
    line.remove_prefix(length);
  }
  return clean;
}

}  // namespace

std::string DefaultTapeFilePath() {
  const std::optional<XdgFolders> folders = XdgFoldersOfUser();
  if (!folders) return {};
  return (folders->stateHome / "zentally" / "tape.txt").string();
}

std::vector<std::string> TapeLinesOfText(std::string_view text, bool cutAtFront) {
  if (cutAtFront) {
    const std::size_t end = text.find('\n');
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  // The text is at most TapeReadLimit bytes when read from a file: split it all, clean only
  // the lines that are kept.
  std::vector<std::string_view> all;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t newline = text.find('\n', at);
    if (newline == std::string_view::npos) newline = text.size();
    std::string_view line = text.substr(at, newline - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) all.push_back(line);
    at = newline + 1;
  }
  const std::size_t first = all.size() > TapeLineLimit ? all.size() - TapeLineLimit : 0;
  std::vector<std::string> lines;
  lines.reserve(all.size() - first);
  for (std::size_t i = first; i < all.size(); ++i) lines.push_back(CleanLine(all[i]));
  return lines;
}

std::string TapeFileText(const std::vector<std::string>& lines) {
  const std::size_t first = lines.size() > TapeLineLimit ? lines.size() - TapeLineLimit : 0;
  std::string text;
  for (std::size_t i = first; i < lines.size(); ++i) {
    for (const char c : lines[i]) text += (c == '\n' || c == '\r') ? ' ' : c;
    text += '\n';
  }
  return text;
}

std::vector<std::string> ReadTapeFile(const std::string& path) {
  // Non-blocking: a FIFO put at the path must not hold the start-up; only a regular file
  // is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  const std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
    ::close(*f);
    delete f;
  });
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return {};
  const auto size = static_cast<std::size_t>(info.st_size);
  const bool cut = size > TapeReadLimit;
  if (cut && ::lseek(fd, static_cast<off_t>(size - TapeReadLimit), SEEK_SET) < 0) return {};
  std::string text(std::min(size, TapeReadLimit), '\0');
  std::size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;  // the file shrank while it was read
    filled += static_cast<std::size_t>(got);
  }
  text.resize(filled);
  return TapeLinesOfText(text, cut);
}

bool WriteTapeFile(const std::string& path, const std::vector<std::string>& lines) {
  WriteOptions options;
  options.folders = MissingFolders::Make;
  return WriteFileAtomically(path, TapeFileText(lines), options);
}

}  // namespace plat
