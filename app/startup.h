// The program's life: start-up, the event loop and shutdown.
#pragma once

#include <vector>

#include "app/command_line.h"
#include "core/persisted.h"
#include "ui/frame_placement.h"

// Runs the calculator from start to a normal close and returns the exit status (0). Internal
// errors end the process earlier, through ReportError, with status 1.
int RunCalculator(int argc, char** argv);

// The rectangle the frame starts at: PosX, PosY, Width, Height as stored. A hand-edited
// profile may hold anything. A rectangle smaller than 100 x 75 (no room for the keypad, or a
// size of 0 or less) or overlapping no screen gives the default rectangle (20, 20, 400 x 300).
// Otherwise the size is kept within four screens (the first one given, the primary) and the
// position within four screens of the origin; every sensible value passes unchanged,
// negative positions partly off the left and bottom edges included.
FrameRect StartRect(const PersistedSettings& settings, const std::vector<FrameRect>& screens);

// While FirstUse is set, offers the desktop launcher ("Hello New User!!") and clears FirstUse
// whatever the answer.
void AskFirstUseQuestion(const char* executablePath);

// Records the frame's rectangle into PosX, PosY, Width and Height: the one it is restored to
// when it is minimised or maximised, else the one it has.
void RecordWindowRect();
