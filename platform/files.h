// Writing a whole file so that readers see either the old content or the new, never a mix.
#pragma once

#include <string>

namespace plat {

// The steps of an atomic write, in order.
enum class WriteStep { Open, Write, Commit };
constexpr WriteStep WriteSteps[] = {WriteStep::Open, WriteStep::Write, WriteStep::Commit};

// Writes bytes to a temporary file beside path, flushes it to the disk and renames it over
// path. A symbolic link at path is followed: its target is replaced. Returns false when any
// step fails; path then keeps its previous content (or stays absent) and no temporary file
// is left behind. The parent folder must exist.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// Tests make a step fail: the hook runs before each step, and false makes that step fail as
// a full disk or a lost file system would. Null restores normal writing.
using WriteStepHook = bool (*)(WriteStep step);
void SetWriteStepHook(WriteStepHook hook);

}  // namespace plat
