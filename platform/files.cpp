// The one atomic file writer: a locked temporary file beside the target, every write checked,
// fsync, rename, fsync of the folder. Plain POSIX: Qt's QSaveFile renames even when its
// buffered last write failed, so it cannot be trusted with a full disk.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace plat {
namespace {

namespace fs = std::filesystem;

WriteStepHook g_writeStepHook = nullptr;

bool StepAllowed(WriteStep step) { return !g_writeStepHook || g_writeStepHook(step); }

// Room for the rest of the temporary name within the 255 bytes a file name may have.
constexpr std::size_t MaxTargetPart = 200;
constexpr std::size_t RandomLength = 6;
constexpr int MaxLinks = 40;  // as the kernel's own limit on nested links
constexpr int MaxAttempts = 100;

std::string TemporaryPrefix(std::string_view target) {
  return "." + std::string(target.substr(0, MaxTargetPart)) + ".tmp-";
}

bool IsAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The pid in a temporary's name, or 0 when the name is not one of ours.
pid_t PidInName(std::string_view name, std::string_view target) {
  const std::string prefix = TemporaryPrefix(target);
  if (name.size() <= prefix.size() + 1 + RandomLength || name.substr(0, prefix.size()) != prefix) return 0;
  std::string_view rest = name.substr(prefix.size());
  const std::string_view random = rest.substr(rest.size() - RandomLength);
  rest.remove_suffix(RandomLength);
  if (rest.back() != '-') return 0;
  rest.remove_suffix(1);
  if (rest.empty() || rest.size() > 9) return 0;
  pid_t pid = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  for (char c : random)
    if (!IsAlphanumeric(c)) return 0;
  return pid;
}

bool ProcessAlive(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

std::string RandomPart() {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[RandomLength] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // No entropy yet this early after boot: the clock will do, O_EXCL catches a clash.
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    std::uint64_t mix = static_cast<std::uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15u + static_cast<std::uint64_t>(now.tv_sec);
    for (unsigned char& b : bytes) {
      b = static_cast<unsigned char>(mix);
      mix = mix * 6364136223846793005u + 1442695040888963407u;
    }
  }
  std::string text;
  for (unsigned char b : bytes) text += Letters[b % (sizeof Letters - 1)];
  return text;
}

// The file a write of path lands in: with Follow, the end of the chain of links (which may
// not exist yet), else path itself.
std::string ResolveTarget(const std::string& path, LinkAtPath link) {
  if (link == LinkAtPath::Replace) return path;
  fs::path current = path;
  for (int i = 0; i < MaxLinks; ++i) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) break;
    const fs::path target = fs::read_symlink(current, error);
    if (error) break;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current.string();
}

// A lock held only by a writer at work: a writer that is gone, killed or crashed, holds none.
// The name is compared with the open file afterwards, so that a file renamed away or made
// anew under that name in the meantime is left alone.
void RemoveStaleTemporaries(const std::string& folder, std::string_view target) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int folderFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t pid = PidInName(entry->d_name, target);
    if (pid == 0) continue;
    const int fd = ::openat(folderFd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;  // another user's, or gone already
    struct stat held {};
    bool stale = false;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        stale = true;
      else if (errno != EWOULDBLOCK)
        stale = !ProcessAlive(pid);  // a file system without locks: the pid is all there is
    }
    struct stat named {};
    if (stale && ::fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
      ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

// Creates and locks a new temporary file; -1 when none can be made. A cleaner in another
// process may take the lock of a file just made, before this writer locks it, and remove
// it: then another name is tried.
int CreateTemporary(const std::string& folder, std::string_view target, std::string& name) {
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    name = folder + "/" + TemporaryPrefix(target) + std::to_string(::getpid()) + "-" + RandomPart();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno == EWOULDBLOCK) {  // a cleaner holds it and is removing it
      ::close(fd);
      continue;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_nlink == 0) {  // removed before the lock was taken
      ::close(fd);
      continue;
    }
    return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;  // EFBIG, ENOSPC, EDQUOT, EIO
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool SetMode(int fd, const std::string& target, const std::optional<mode_t>& mode) {
  if (mode) return ::fchmod(fd, *mode) == 0;
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return true;  // 0666 less the umask
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void SetWriteStepHook(WriteStepHook hook) { g_writeStepHook = hook; }

void FailWritesBeyondFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

bool IsTemporaryNameFor(std::string_view name, std::string_view target) { return PidInName(name, target) != 0; }

bool WriteFileAtomically(const std::string& path, std::string_view bytes, const WriteOptions& options) {
  const std::string target = ResolveTarget(path, options.link);
  const fs::path targetPath(target);
  const std::string name = targetPath.filename().string();
  if (name.empty() || name == "." || name == "..") return false;
  const std::string folder = targetPath.has_parent_path() ? targetPath.parent_path().string() : std::string(".");
  if (options.folders == MissingFolders::Make) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return false;
  }

  if (!StepAllowed(WriteStep::Open)) return false;
  RemoveStaleTemporaries(folder, name);
  std::string temporary;
  const int fd = CreateTemporary(folder, name, temporary);
  if (fd < 0) return false;
  auto fail = [&] {
    ::unlink(temporary.c_str());  // still locked, so no cleaner mistakes it for another's
    ::close(fd);
    return false;
  };
  if (!SetMode(fd, target, options.mode)) return fail();
  if (!StepAllowed(WriteStep::Write) || !WriteAll(fd, bytes)) return fail();
  if (!StepAllowed(WriteStep::Commit) || ::fsync(fd) != 0) return fail();
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail();
  // The data reached the disk with fsync: close can report nothing new, and the lock goes
  // with it only now, after the rename.
  ::close(fd);
  SyncFolder(folder);
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  return WriteFileAtomically(path, bytes, WriteOptions{});
}

}  // namespace plat
