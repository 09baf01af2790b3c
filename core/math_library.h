// The math library's power and sine, with the audible alarm when the library reports an
// error (domain, pole, overflow or underflow): MathErrorAlarm sounds once, before the
// caller shows the result, and the library's default result is returned unchanged.
#pragma once

double LibraryPower(double base, double exponent);
double LibrarySine(double radians);
