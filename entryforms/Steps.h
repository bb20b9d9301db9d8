#pragma once
// Pure arithmetic of the measurement and percent boxes.
#include <optional>
#include <string>
#include <string_view>

namespace entryforms {

// The number at the start of a size box's text: a point as decimal mark,
// an optional sign and exponent, blanks skipped wherever they stand; reading
// stops at the first character that cannot continue the number. A text that
// does not start with a number reads as 0.
double ReadSizeValue(std::string_view text);

// A value written back by a spin step: at most 15 significant digits, a
// point, no trailing zeros (0.3 - 0.1 gives "0.2", 0.1 - 0.1 gives "0").
std::string FormatSizeValue(double value);

// The whole number in the percent box: blanks around the digits allowed, a
// decimal rounded to the nearest whole number (a half to the even one). No
// value when the text holds no number or one outside 0..32767.
std::optional<int> PercentValue(std::string_view text);

// The next value of the percent steps; no value where the step beeps
// (down from 0 or below, up from exactly 100).
std::optional<int> PercentStepDown(int v);
std::optional<int> PercentStepUp(int v);

}  // namespace entryforms
