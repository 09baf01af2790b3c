// The program's life: start-up, the message loop and shutdown.
#pragma once

#include "app/command_line.h"
#include "platform/frame.h"
#include "core/persisted.h"

// Runs the calculator from start to a normal close and returns the exit status (0). Internal
// errors end the process earlier, through ReportError, with status 1.
int RunCalculator(int argc, char** argv);

// The rectangle the frame starts at: PosX, PosY, Width, Height as stored. A hand-edited
// profile may hold anything, so the size is kept between 1 pixel and four screens and the
// position within four screens of the origin; every sensible value passes unchanged,
// negative positions included.
plat::FrameRect StartRect(const PersistedSettings& settings, int screenWidth, int screenHeight);

// While FirstUse is set, offers the desktop launcher ("Hello New User!!") and clears FirstUse
// whatever the answer.
void AskFirstUseQuestion(const char* executablePath);

// Records the frame's rectangle into PosX, PosY, Width and Height: the one it is restored to
// when it is minimised or maximised, else the one it has.
void RecordWindowRect();
