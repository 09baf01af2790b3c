// Writing a whole file so that readers see either the old content or the new, never a mix.
// Every file the program writes goes through WriteFileAtomically.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// What to do when the path names a symbolic link.
enum class LinkAtPath {
  Follow,   // the link's target is replaced; the link stays (a profile kept elsewhere)
  Replace,  // the link itself is replaced by the new file (a launcher must not write through)
};

enum class MissingFolders { Fail, Make };

struct WriteOptions {
  LinkAtPath link = LinkAtPath::Follow;
  MissingFolders folders = MissingFolders::Fail;
  // The new file's permission bits. Without one, the file keeps the bits of the file it
  // replaces, and a new file gets 0666 less the umask.
  std::optional<mode_t> mode;
};

// Launchers on the desktop must be executable to be trusted.
constexpr mode_t ExecutableMode = 0755;
constexpr mode_t RegularMode = 0644;

// Writes bytes to a temporary file beside path (beside the link's target when a link is
// followed), checks every write, flushes it to the disk with fsync, renames it over path and
// then flushes the folder. Returns false when any step fails (a full disk, a file size
// limit, no permission, a missing folder): path then keeps its previous content byte for
// byte (or stays absent) and the temporary file is removed. A failure to flush the folder
// after the rename is not reported: the new file is in place by then.
//
// The temporary file is named ".<name>.tmp-<pid>-<random>" and is locked while it is
// written. One that a killed writer left behind is removed by the next write of the same
// path: a temporary file that nobody holds locked is stale. A temporary of a writer still
// at work, in this process or another one, is never touched.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, const WriteOptions& options);
// The same with the default options; its address is the profile's writer (settings/profile.h).
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Makes a write beyond the file size limit (ulimit -f) fail with EFBIG, which the writer
// reports as it reports a full disk, instead of killing the process with SIGXFSZ half-way.
// For the whole process; called once at start-up.
void FailWritesBeyondFileSizeLimit();

// The steps of an atomic write, in order. Commit flushes and renames.
enum class WriteStep { Open, Write, Commit };
constexpr WriteStep WriteSteps[] = {WriteStep::Open, WriteStep::Write, WriteStep::Commit};

// Tests make a step fail, or hold a writer at a step: the hook runs before each step, and
// false makes that step fail as a full disk or a lost file system would. Null restores
// normal writing.
using WriteStepHook = bool (*)(WriteStep step);
void SetWriteStepHook(WriteStepHook hook);

// True when name is what WriteFileAtomically calls its temporary files for a target named
// target (file names only, no folder).
bool IsTemporaryNameFor(std::string_view name, std::string_view target);

}  // namespace plat
