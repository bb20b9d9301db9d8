#include "entryforms/Steps.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Text.h"

namespace entryforms {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double ReadSizeValue(std::string_view text) {
    // Gather the characters of the number, skipping blanks, then parse them.
    std::string number;
    bool digits = false, point = false, exponent = false, exponentDigits = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        if (IsDigit(c)) {
            number += c;
            if (exponent) exponentDigits = true;
            else digits = true;
        } else if ((c == '+' || c == '-') && (number.empty() || ((number.back() == 'e') && !exponentDigits))) {
            number += c;
        } else if (c == '.' && !point && !exponent) {
            number += c;
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) {
            number += 'e';
            exponent = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    // A dangling exponent mark ("2e", "2e-") reads as the mantissa alone.
    if (exponent && !exponentDigits) number.erase(number.find('e'));
    return std::strtod(number.c_str(), nullptr);
}

std::string FormatSizeValue(double value) {
    if (value == 0.0) return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::optional<int> PercentValue(std::string_view text) {
    const std::string core = platform::TrimBlanks(text);
    if (core.empty()) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (core[i] == '+' || core[i] == '-') negative = core[i++] == '-';
    bool digits = false, point = false;
    for (std::size_t j = i; j < core.size(); ++j) {
        if (IsDigit(core[j])) digits = true;
        else if (core[j] == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    double v = std::strtod(std::string(core.substr(i)).c_str(), nullptr);
    if (negative) v = -v;
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    v = std::nearbyint(v);
    std::fesetround(saved);
    if (v < 0 || v > 32767) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> PercentStepDown(int v) {
    if (v <= 0) return std::nullopt;
    if (v <= 70) return ((v - 10) / 10) * 10;
    if (v <= 90) return ((v - 5) / 5) * 5;
    return v - 1;
}

std::optional<int> PercentStepUp(int v) {
    if (v == 100) return std::nullopt;
    if (v >= 90) return v + 1;
    if (v >= 70) return ((v + 5) / 5) * 5;
    return ((v + 10) / 10) * 10;
}

}  // namespace entryforms
