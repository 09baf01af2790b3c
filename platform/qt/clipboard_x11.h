// The X11 CLIPBOARD selection's text, asked for on an X connection of the program's own with
// a bound on the wait. Qt's clipboard waits about five seconds for each request that the owner
// leaves unanswered and asks several times per text, which froze the window for many seconds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace plat::qt {

enum class ClipboardOwner {
  Nobody,       // no program holds the clipboard
  ThisProcess,  // the text is the program's own: Qt has it at hand, with no request to anyone
  Other,        // another program: its answer is in X11ClipboardText::utf8
};

struct X11ClipboardText {
  ClipboardOwner owner = ClipboardOwner::Nobody;
  // Another owner's text as UTF-8. nullopt when it offers no text, refuses, or does not answer
  // within about a second. A text longer than MaxX11ClipboardText bytes is cut after that
  // many bytes: no number is that long, so the entry refuses it as too long.
  std::optional<std::string> utf8;
};

inline constexpr std::size_t MaxX11ClipboardText = std::size_t{1} << 20;

// True when the application runs on X11 (Qt's "xcb" platform).
bool RunsOnX11();

// Asks the owner of CLIPBOARD for its text once (as UTF8_STRING; as Latin-1 STRING only when
// it refuses that), waiting at most about a second in all. Needs RunsOnX11(). An answer in
// increments (INCR) is read to its end within that second, what lies past the cut unread, so
// that its owner is not left waiting; data other than text (an image) is not kept.
X11ClipboardText QueryX11ClipboardText();

}  // namespace plat::qt
