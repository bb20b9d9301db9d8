#include "store/KeyArrays.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/RecordFile.h"

namespace store {

std::string CharacterDataPath(const std::string& dataFolder, CategoryIndex category) {
    return platform::ResolvePath(dataFolder, CategoryPrefix(category) + "Data.dta");
}

std::string EncodeKeyArrays(const CharacterMatrix& characters, const MeasurementTable& measurements,
                            int speciesCount) {
    const auto n = static_cast<std::size_t>(speciesCount);
    std::string out = platform::IntText(speciesCount);
    out += '\0';
    out.reserve(out.size() + n * (4 * kMatrixBoxes + kMatrixCharacters));
    for (int b = 0; b < kMatrixBoxes; ++b) {
        for (int s = 0; s < speciesCount; ++s) {
            float v = measurements.Get(s, b);
            std::uint32_t bits;
            std::memcpy(&bits, &v, 4);
            for (int k = 0; k < 4; ++k) out += static_cast<char>((bits >> (8 * k)) & 0xFF);
        }
    }
    const auto& bytes = characters.Bytes();
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return out;
}

KeyArraysRead DecodeKeyArrays(const std::string& bytes, int speciesCount, CharacterMatrix& characters,
                              MeasurementTable& measurements) {
    characters.Reset(speciesCount);
    measurements.Reset(speciesCount);
    KeyArraysRead result;
    // The count: at most five digits, then the zero byte.
    std::size_t zero = bytes.find('\0');
    if (zero == std::string::npos || zero == 0 || zero > 5) return result;
    long count = 0;
    for (std::size_t k = 0; k < zero; ++k) {
        char c = bytes[k];
        if (c < '0' || c > '9') return result;
        count = count * 10 + (c - '0');
    }
    if (count > kMaxSpecies) return result;
    result.FileCount = static_cast<int>(count);
    const std::size_t fileN = static_cast<std::size_t>(count);
    const std::size_t base = zero + 1;
    result.Truncated = bytes.size() < base + fileN * (4 * kMatrixBoxes + kMatrixCharacters);
    const int species = std::min(result.FileCount, speciesCount);
    // The file's tables are laid out as the program's are (box- and
    // character-major), only with the file's species count as the stride:
    // each row is copied whole, as far as the file reaches.
    const auto copyRow = [&](std::size_t from, std::size_t unit, void* to) {
        if (from >= bytes.size()) return;
        const std::size_t whole = std::min(static_cast<std::size_t>(species), (bytes.size() - from) / unit);
        // Tables of no species have no room at all, not even an address.
        if (whole > 0) std::memcpy(to, bytes.data() + from, whole * unit);
    };
    float* values = measurements.Values().data();
    const auto stride = static_cast<std::size_t>(speciesCount);
    for (int b = 0; b < kMatrixBoxes; ++b) {
        const std::size_t from = base + 4 * static_cast<std::size_t>(b) * fileN;
        if constexpr (std::endian::native == std::endian::little) {
            copyRow(from, 4, values + static_cast<std::size_t>(b) * stride);
        } else {
            for (int s = 0; s < species; ++s) {
                std::size_t at = from + 4 * static_cast<std::size_t>(s);
                if (at + 4 > bytes.size()) break;
                std::uint32_t bits = 0;
                for (int k = 0; k < 4; ++k)
                    bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]))
                            << (8 * k);
                float v;
                std::memcpy(&v, &bits, 4);
                measurements.Set(s, b, v);
            }
        }
    }
    const std::size_t matrix = base + 4 * kMatrixBoxes * fileN;
    std::uint8_t* cells = characters.Bytes().data();
    for (int c = 0; c < kMatrixCharacters; ++c)
        copyRow(matrix + static_cast<std::size_t>(c) * fileN, 1, cells + static_cast<std::size_t>(c) * stride);
    return result;
}

bool ReadCharacterTables(const std::string& dataFolder, CategoryIndex category, int speciesCount,
                         platform::Prompter& prompter, CharacterTables& c) {
    const std::string path = CharacterDataPath(dataFolder, category);
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        c.Characters.Reset(speciesCount);
        c.Measurements.Reset(speciesCount);
        c.KeyArraysWrongSize = kTrue;
        ShowFileProblem(prompter, path, "The character data file cannot be opened.");
        return false;
    }
    KeyArraysRead read = DecodeKeyArrays(*bytes, speciesCount, c.Characters, c.Measurements);
    if (read.FileCount != speciesCount) {
        c.KeyArraysWrongSize = kTrue;
        // Not a note to read past: the rows no longer belong to the species
        // beside them, so the user is told how to get whole data back.
        prompter.MsgBox("ASSERT! Key Array is Wrong Size!\r\nPlease contact the authors\r\n\r\n" +
                        RestoreAdviceText());
        return false;
    }
    if (read.Truncated) {
        c.KeyArraysWrongSize = kTrue;
        ShowFileProblem(prompter, path, "The character data file is shorter than its species count says.");
        return false;
    }
    c.KeyArraysWrongSize = kFalse;
    return true;
}

bool ReadKeyArrays(StoreContext& ctx) {
    return ReadCharacterTables(ctx.main.DataFolder, ctx.main.CurrentCategory, ctx.category.SpeciesCount, ctx.prompter,
                               ctx.category);
}

bool WriteKeyArrays(StoreContext& ctx) {
    CategoryState& c = ctx.category;
    const std::string path = CharacterDataPath(ctx.main.DataFolder, ctx.main.CurrentCategory);
    if (c.KeyArraysWrongSize == kTrue) {
        ctx.prompter.MsgBox("The character data of this category did not match its species when it was read, so "
                            "it is not saved.\r\n" + RestoreAdviceText(),
                            platform::Buttons::Ok, {}, platform::Icon::Warning);
        return false;
    }
    if (c.Characters.SpeciesCount() != c.SpeciesCount || c.Measurements.SpeciesCount() != c.SpeciesCount) {
        ctx.prompter.MsgBox("ASSERT! Key Array is Wrong Size!\r\nPlease contact the authors");
        return false;
    }
    std::string error;
    if (!platform::WriteFileAtomic(path, EncodeKeyArrays(c.Characters, c.Measurements, c.SpeciesCount), &error)) {
        ctx.prompter.MsgBox(platform::Utf8ToCp1252(error), platform::Buttons::Ok, {}, platform::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace store
