// Copy and Paste through the desktop's clipboard.
#pragma once

#include <string_view>

void CopyToClipboard();
void PasteFromClipboard();
// Enters utf8 as Paste enters the clipboard's text: a line of the tape entered again.
void EnterPastedText(std::string_view utf8);
