// Writing a file of the program's own so that it is replaced whole or not at all.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

enum class FileMode : mode_t {
  Regular = 0644,
  Executable = 0755,  // launchers on the desktop must be executable to be trusted
};

// Writes content through a temporary file beside path and renames it over path, so a reader
// sees the old file or the new one, never half of one; a symbolic link at path is replaced,
// not followed. Missing folders are made. False (path untouched) when anything fails.
bool ReplaceFile(const std::filesystem::path& path, std::string_view content, FileMode mode);
