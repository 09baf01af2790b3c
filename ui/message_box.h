// The program's message boxes (the first-use question, the internal error, the calculator's
// messages).
#pragma once

#include <cstdint>
#include <string>

#include "core/calculator_view.h"

// A modal message box owned by the desktop; texts are UTF-8, style is MessageStyle bits.
// Returns the button chosen. Offscreen, where nobody can answer, the text goes to the
// standard error and the answer is No for a question, else OK.
MessageAnswer ShowMessageBox(const std::string& text, const std::string& title, std::uint32_t style);
// Tests answer message boxes through a hook instead of a person; null restores the dialog.
using MessageBoxHook = MessageAnswer (*)(const std::string& text, const std::string& title, std::uint32_t style);
void SetMessageBoxHook(MessageBoxHook hook);
