// The calculator's sounds: the error alarm and tones of a given pitch and length.
#pragma once

namespace plat {

// The error alarm of the window system (a user error).
void Alarm();
// One tone of the given frequency and duration; blocks for the duration. Falls back to the
// window system's bell when there is no sound output; never fails.
void Beep(unsigned frequencyHz, unsigned durationMs);

// Tests replace the sound output to count tones without waiting for them.
using ToneHook = void (*)(unsigned frequencyHz, unsigned durationMs);
void SetToneHook(ToneHook hook);

}  // namespace plat
