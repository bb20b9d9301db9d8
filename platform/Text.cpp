#include "platform/Text.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Unicode code points of 0x80..0x9F; 0 marks a byte the code page leaves
// undefined, which we carry as the C1 control of the same number.
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char FromCodePoint(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp || (kHigh[i] == 0 && cp == 0x80u + i)) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// The multi-byte UTF-8 sequence that starts at s[i]: its code point and its
// length in bytes. Length 0 where none starts there (an ASCII byte, or a
// byte that is no UTF-8): that byte stands for itself.
struct Utf8Sequence {
    std::uint32_t CodePoint = 0;
    std::size_t Length = 0;
};

Utf8Sequence SequenceAt(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return {};
    std::uint32_t cp = len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, len};
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            std::uint32_t cp = kHigh[b - 0x80];
            AppendUtf8(out, cp ? cp : b);
        } else {
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::string CodePointToUtf8(std::uint32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = 0xFFFD;
    std::string out;
    AppendUtf8(out, codePoint);
    return out;
}

std::string Utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Sequence seq = SequenceAt(s, i);
        // ASCII and bytes that are no UTF-8 are kept as they are.
        out += seq.Length == 0 ? s[i] : FromCodePoint(seq.CodePoint);
        i += seq.Length == 0 ? 1 : seq.Length;
    }
    return out;
}

std::optional<CharacterOutsideCp1252> FirstOutsideCp1252(std::string_view s) {
    for (std::size_t i = 0, index = 0; i < s.size(); ++index) {
        const Utf8Sequence seq = SequenceAt(s, i);
        if (seq.Length > 0 && FromCodePoint(seq.CodePoint) == '?') return CharacterOutsideCp1252{index, seq.CodePoint};
        i += seq.Length == 0 ? 1 : seq.Length;
    }
    return std::nullopt;
}

char LowerCaseChar(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    switch (b) {
        case 0x8A: return static_cast<char>(0x9A);
        case 0x8C: return static_cast<char>(0x9C);
        case 0x8E: return static_cast<char>(0x9E);
        case 0x9F: return static_cast<char>(0xFF);
        default: return c;
    }
}

void UpperCaseInto(std::string_view text, char* out) {
    // Eight bytes at a time while they are plain ASCII, where a small letter
    // differs from its capital by one bit; a byte above 127 goes through the
    // code page's table.
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        if (w & kHigh) {
            for (std::size_t k = 0; k < 8; ++k) out[i + k] = UpperCaseChar(text[i + k]);
            continue;
        }
        w ^= BytesBetween(w, 'a', 'z') >> 2;  // 0x80 >> 2 is the case bit
        std::memcpy(out + i, &w, 8);
    }
    // The last few bytes of a text of eight or more: its last eight bytes
    // cased again, which gives the bytes already written the same values.
    if (i < text.size() && text.size() >= 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + text.size() - 8, 8);
        if (!(w & kHigh)) {
            w ^= BytesBetween(w, 'a', 'z') >> 2;
            std::memcpy(out + text.size() - 8, &w, 8);
            return;
        }
    }
    for (; i < text.size(); ++i) out[i] = UpperCaseChar(text[i]);
}

std::string UpperCase(std::string_view text) {
    std::string out(text.size(), '\0');
    UpperCaseInto(text, out.data());
    return out;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerCaseChar(c);
    return out;
}

std::string TrimBlanks(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && text[a] == ' ') ++a;
    while (b > a && text[b - 1] == ' ') --b;
    return std::string(text.substr(a, b - a));
}

std::string TrimRightBlanks(std::string_view text) {
    std::size_t b = text.size();
    while (b > 0 && text[b - 1] == ' ') --b;
    return std::string(text.substr(0, b));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    if (from.empty()) return std::string(text);
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string IntText(long long value) { return std::to_string(value); }

}  // namespace platform
