// Turning entry text into numbers, in the C locale.
#pragma once

// strtod, except that an overflow to infinity gives EmptyValue. *end (when not null) is
// where the conversion stopped: text itself when no number was found.
double ParseDecimalNumber(const char* text, const char** end);
// A 32-bit unsigned number of radix 2, 8 or 16 as strtoul reads it (white space, a sign,
// "0x" for radix 16; a minus negates modulo 2^32). EmptyValue when it does not fit in 32
// bits, when there are no digits, or when any character is left.
double ParseUnsignedNumber(const char* text, int radix);
// The entry's value by entry mode; EmptyValue when the text does not parse.
double EntryValue(const char* text);
