#pragma once
#include <QString>
#include <cstdint>

// Shared numeric helpers. Arithmetic is done in double and the result stored to the
// declared width; conversions to integers round halves to even.

/// Distance of two points with integer coordinates, in the unit of the coordinates.
float Distance(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
/// Direction of (dx, dy) from the positive x axis towards the positive y axis, in radians,
/// with the constant 3.14159 for pi; in (-pi/2, 3pi/2), and 0 for the zero vector.
float Angle(float dx, float dy);
/// a when a > b, otherwise b.
float Max(float a, float b);
/// b when a > b, otherwise a.
float Min(float a, float b);

/// The value of the longest leading part of `text` that reads as a decimal number: an optional
/// sign, digits and at most one decimal point ("." or ","), skipping blanks, tabs and line
/// feeds; 0 when there are no digits. Whatever `IsValidNumber` accepts is read by this, so it
/// never fails.
double Val(const QString& text);
/// Whether a text box holds an acceptable number. Flags 0 turn the check off; bit 2 allows a
/// leading minus, bit 8 one decimal point, "." or "," (without it either makes the text
/// invalid). Letters A-Z and a-z are refused; the value read by `Val` must not exceed `maximum`
/// in magnitude.
bool IsValidNumber(int16_t flags, const QString& text, int16_t maximum);

/// Rounds half to even into 16 bits, clamping values outside the range.
int16_t CInt(double v);
/// Rounds half to even into 32 bits, clamping values outside the range.
int32_t CLng(double v);
/// Sign of v: -1, 0 or +1.
int16_t Sgn(double v);

/// Shortest plain decimal text (no exponent) of a 32-bit float, up to 7 significant digits.
QString FloatText(float v);
