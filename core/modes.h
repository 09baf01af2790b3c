// Stepping the entry mode, display mode, angle mode and decimals, and the names shown.
#pragma once

const char* EntryModeName();
const char* DisplayModeName();
const char* AngleModeName();

// Writes the three mode names into their fields.
void ShowModeNames();

// direction > 0 steps forward, anything else backward.
void CycleEntryMode(int direction);
void CycleDisplayMode(int direction);
void CycleAngleMode(int direction);
void CycleDecimals(int direction);
