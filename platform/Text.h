#pragma once
// Text in the data folder is Windows-1252. The core keeps texts as those bytes
// in std::string; these helpers convert at the edges and upper-case by the
// code page, as the data's comparisons expect.
#include <cstdint>
#include <string>
#include <array>
#include <optional>
#include <string_view>

namespace platform {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, so
// no byte is lost on a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character outside the code page becomes '?';
// malformed UTF-8 bytes are taken as Windows-1252 bytes themselves.
std::string Utf8ToCp1252(std::string_view utf8);

// The first character of a UTF-8 text that Windows-1252 cannot hold (the
// one Utf8ToCp1252 turns into '?'): its place among the text's characters,
// which is its byte's place in the converted text, and its code point.
struct CharacterOutsideCp1252 {
    std::size_t Index = 0;
    std::uint32_t CodePoint = 0;
};
std::optional<CharacterOutsideCp1252> FirstOutsideCp1252(std::string_view utf8);

// One Unicode code point as UTF-8 (a surrogate or a value past U+10FFFF
// gives U+FFFD).
std::string CodePointToUtf8(std::uint32_t codePoint);

// Upper case of one Windows-1252 character (a-z, the accented letters and the
// three letters of 0x9A, 0x9C, 0x9E, plus 0xFF); other bytes are unchanged.
namespace detail {
constexpr char UpperOf(unsigned char b) {
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    switch (b) {
        case 0x9A: return static_cast<char>(0x8A);
        case 0x9C: return static_cast<char>(0x8C);
        case 0x9E: return static_cast<char>(0x8E);
        case 0xFF: return static_cast<char>(0x9F);
        default: return static_cast<char>(b);
    }
}
// Every sort key of every name list is upper-cased: one table look-up a byte.
inline constexpr std::array<char, 256> kUpperCase = [] {
    std::array<char, 256> table{};
    for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = UpperOf(static_cast<unsigned char>(b));
    return table;
}();
}  // namespace detail
inline char UpperCaseChar(char c) { return detail::kUpperCase[static_cast<unsigned char>(c)]; }
std::string UpperCase(std::string_view text);
// The same written to out[0 .. text.size()).
void UpperCaseInto(std::string_view text, char* out);

// Of eight bytes read as one number, those from `low` to `high` (both plain
// ASCII): the high bit of each such byte set, every other bit clear. Bytes
// above 127 are never in the range. For scans of text eight bytes at a time.
inline std::uint64_t BytesBetween(std::uint64_t bytes, char low, char high) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
    // On the low seven bits of each byte no sum carries into the next byte.
    const std::uint64_t seven = bytes & ~kHigh;
    const std::uint64_t fromLow = seven + kOnes * static_cast<std::uint64_t>(0x80 - low);    // high bit: byte >= low
    const std::uint64_t pastHigh = seven + kOnes * static_cast<std::uint64_t>(0x7F - high);  // high bit: byte > high
    return fromLow & ~pastHigh & ~bytes & kHigh;
}
char LowerCaseChar(char c);
std::string LowerCase(std::string_view text);

// Removes blanks (spaces only) at both ends / at the start / at the end.
std::string TrimBlanks(std::string_view text);
std::string TrimRightBlanks(std::string_view text);

// Replaces every occurrence of `from` (not empty) by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Decimal text of an integer, plain digits with a leading '-' when negative.
std::string IntText(long long value);

}  // namespace platform
