// The desktop's clipboard (the X11 CLIPBOARD selection), as UTF-8 text.
#pragma once

#include <optional>
#include <string>

namespace plat {

// False when there is no clipboard to be had (no window system is running).
bool ClipboardAvailable();
// Puts text on the clipboard, as its only content: the program takes the clipboard with its
// text and reads nothing of what was there. False when the clipboard cannot be had.
bool SetClipboardText(const std::string& utf8);
// The clipboard's text; nullopt when it holds no text, when its owner does not answer within
// about a second, or when there is no clipboard.
std::optional<std::string> QueryClipboardText();

}  // namespace plat
