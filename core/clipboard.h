// Copy and Paste through the desktop's clipboard.
#pragma once

void CopyToClipboard();
void PasteFromClipboard();
