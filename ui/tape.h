// The calculation tape beside the window: the lines the calculator completes
// (CalculatorView::TapeLineAdded), the window that lists them, and the file that keeps them
// from one run to the next. The window is made the first time it is shown.
#pragma once

#include <string>
#include <vector>

enum class TapeSaving { Save, DoNotSave };

// Reads the tape from path and keeps it there (TapeSaving::DoNotSave: never written, as
// under /nosave). A missing or unreadable file is an empty tape.
void OpenTapeFile(const std::string& path, TapeSaving saving);
// Writes the tape's file now, when it changed since it was read or last written.
void SaveTapeFile();

// A completed calculation, newest last; the oldest lines go beyond the line limit. The file
// is written shortly after, once the window system runs (and at the end in any case).
void AddTapeLine(const std::string& utf8);
void ClearTape();
const std::vector<std::string>& TapeLines();

// The tape window, opened and closed by Ctrl+T and from the background menu.
void ShowTapeWindow(bool shown);
void ToggleTapeWindow();
bool TapeWindowShown();
// The window's place and whether it is shown, from and into State.Extras (whether it is shown
// is written there as it opens and closes).
void RestoreTapeWindow();
void RecordTapeWindow();
// Destroys the window (the lines stay), as the frame is destroyed at the end.
void DestroyTapeWindow();
