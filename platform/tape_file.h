// The tape's file: plain UTF-8 text, one calculation a line, the newest last.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The tape keeps this many lines; older ones are dropped as new ones come.
constexpr std::size_t TapeLineLimit = 1000;
// Of a larger file only the last bytes are read: far more than TapeLineLimit lines of
// calculations ever take.
constexpr std::size_t TapeReadLimit = 1024 * 1024;
// A line longer than this is cut (a calculation rarely passes a few hundred characters).
constexpr std::size_t TapeLineBytes = 4096;

// $XDG_STATE_HOME/zentally/tape.txt, else ~/.local/state/zentally/tape.txt, as
// XdgFoldersOfUser finds them; empty when there is no home folder.
std::string DefaultTapeFilePath();

// The lines of a tape file's text: at most the last TapeLineLimit, each valid UTF-8 (a
// malformed sequence becomes U+FFFD), without its line end ("\n" or "\r\n"), at most
// TapeLineBytes long; empty lines are skipped. When the text was cut at its front
// (cutAtFront), its first line is only the end of one and is dropped.
std::vector<std::string> TapeLinesOfText(std::string_view text, bool cutAtFront = false);
// The file's text for lines: the last TapeLineLimit, each followed by "\n". A line end inside
// a line becomes a blank.
std::string TapeFileText(const std::vector<std::string>& lines);

// The lines of the file at path (nothing when it is missing or cannot be read), reading at
// most its last TapeReadLimit bytes.
std::vector<std::string> ReadTapeFile(const std::string& path);
// Replaces the file at path whole with lines (its folder is made when missing); false when
// that failed, and the previous file is then left as it was.
bool WriteTapeFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace plat
