/*
 * Replaces a file through a temporary one made by mkstemp in the same folder. The temporary is
 * written, given its mode, synced, closed and then renamed over the target. Any failure on the way
 * removes the temporary and leaves the target as it was.
 */
#include "app/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, so the loop cannot spin forever.
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool ReplaceFile(const fs::path& path, std::string_view content, FileMode mode) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return false;
  // mkstemp makes a new file of its own name (never an existing one or a link's target).
  const std::string pattern = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool ok = WriteAll(fd, content) && ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && ::fsync(fd) == 0;
  // The descriptor is closed even after a failed step, and a failing close fails the whole call.
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporary.data(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.data());
  return ok;
}
