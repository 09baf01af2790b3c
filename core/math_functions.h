// The calculator's one-operand functions, the conversion of angles between the current
// angle mode and radians, and the 32-bit pattern of a value.
#pragma once

#include <cstdint>

// Every unary function takes the current value and returns the result; EmptyValue marks a
// domain error (asin 2, 1/0, sqrt -1, ln 0). An overflow returns an infinity, which
// ShowResult turns into EmptyValue in the same way.
using UnaryFunction = double (*)(double);

// Trigonometric functions read their argument (or give their result) in
// State.Settings.AngleMode. Sine and cosine are exact at the multiples of 30 and 45 degrees
// (50 grads, pi/6 and pi/4 radians): sin 30 is 0.5, cos 90 is 0, so tan 90 divides by zero.
double Sine(double x);
double Cosine(double x);
double Tangent(double x);
double ArcSine(double x);
double ArcCosine(double x);
double ArcTangent(double x);

double Reciprocal(double x);
double Square(double x);
double SquareRoot(double x);
double NaturalLog(double x);
double Exponential(double x);
double CommonLog(double x);
double PowerOfTen(double x);
// Truncated toward zero: int -2.7 is -2, frac -2.7 is -0.7.
double IntegerPart(double x);
double FractionalPart(double x);
double ChangeSign(double x);
// The complement of the 32-bit pattern, from 0 to 4294967295: Not -2 gives 1.
double BitwiseNot(double x);

// x truncated toward zero to a signed 64-bit integer, of which the low 32 bits are taken:
// -1 gives 0xFFFFFFFF, 2.9 gives 2, 2^32 gives 0. A value outside the signed 64-bit range
// (infinities and NaN included) gives 0.
std::uint32_t TruncateTo32Bits(double value);

// x, an angle in the current angle mode, reduced to less than one turn and expressed in
// radians; keeps the sign of x (390 degrees give pi/6, -30 give -pi/6). An angle mode out of
// range is an internal error that ends the program.
double AngleToRadians(double x);
// x, in radians, expressed in the current angle mode; internal error as above.
double RadiansToAngle(double x);
// Sine of r for r from 0 to pi/2, exact at 0, pi/6, pi/4, pi/3 and pi/2.
double ExactSine(double r);
// |a - b| < 5 * DBL_EPSILON.
bool NearlyEqual(double a, double b);
