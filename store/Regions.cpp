#include "store/Regions.h"

#include "platform/Text.h"
#include "store/TextHelpers.h"

#include <array>
#include <bit>
#include <cstring>
#include <cstdint>
#include <string_view>

namespace store {

namespace {

std::vector<std::vector<std::string>> MakeRegionTable() {
    std::vector<std::vector<std::string>> t(kRegionCount + 1);
    const char* states[] = {"AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "IA",
                            "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS",
                            "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA",
                            "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY"};
    int r = 1;
    for (const char* s : states) t[static_cast<std::size_t>(r++)] = {s};
    const std::vector<std::vector<std::string>> canada = {{"AB"}, {"BC"}, {"MB"}, {"NB"}, {"NF", "NL"},
                                                          {"NS"}, {"NT"}, {"NU"}, {"ON"}, {"PE"},
                                                          {"PQ", "QC"}, {"SK"}, {"YT"}};
    for (const auto& c : canada) t[static_cast<std::size_t>(r++)] = c;
    const char* countries[] = {"Belize",   "Costa Rica", "Cuba",   "Dominican Republic", "El Salvador",
                               "Guatemala", "Haiti",     "Honduras", "Jamaica",          "Mexico",
                               "Nicaragua", "Panama",    "Puerto Rico", "Trinidad"};
    for (const char* c : countries) t[static_cast<std::size_t>(r++)] = {c};
    return t;
}

const std::vector<std::vector<std::string>>& RegionTable() {
    static const auto table = MakeRegionTable();
    return table;
}

struct RegionWord {
    std::string_view Text;
    int Region;
    std::size_t FirstWordLength;  // its letters up to the first other character
};

// notes[p...] begins with text (the first letter is known to agree). Most
// texts are two-letter codes: compared in place rather than by a library call.
bool SameText(std::string_view notes, std::size_t p, std::string_view text) {
    if (notes.size() - p < text.size()) return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (notes[p + i] != text[i]) return false;
    return true;
}

std::size_t LetterRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsAsciiLetter(text[end])) ++end;
    return end - from;
}

// The region texts (Mexico aside): the two-letter codes by their letters,
// and the longer texts by their first letter, with the lengths of their
// first words as bits. Most runs of letters in the notes ("Common", "woods")
// have no text of their letter and length to compare.
struct RegionWordIndex {
    std::array<std::array<std::uint8_t, 26>, 26> Codes{};  // region, 0 for none
    std::array<std::vector<RegionWord>, 256> ByLetter;
    std::array<std::uint64_t, 256> FirstWordLengths{};
};

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

const RegionWordIndex& RegionWords() {
    static const auto index = [] {
        RegionWordIndex words;
        for (int r = 1; r <= kRegionCount; ++r) {
            if (r == kMexicoRegion) continue;
            for (const auto& text : RegionTable()[static_cast<std::size_t>(r)]) {
                if (text.size() == 2 && IsCapital(text[0]) && IsCapital(text[1])) {
                    words.Codes[static_cast<std::size_t>(text[0] - 'A')][static_cast<std::size_t>(text[1] - 'A')] =
                        static_cast<std::uint8_t>(r);
                    continue;
                }
                const auto letter = static_cast<unsigned char>(text[0]);
                const std::size_t first = LetterRun(text, 0);
                words.ByLetter[letter].push_back({text, r, first});
                if (first < 64) words.FirstWordLengths[letter] |= std::uint64_t{1} << first;
            }
        }
        return words;
    }();
    return index;
}

}  // namespace

const std::vector<std::string>& RegionTexts(int region) {
    static const std::vector<std::string> none;
    if (region < 1 || region > kRegionCount) return none;
    return RegionTable()[static_cast<std::size_t>(region)];
}

namespace {

// The place of the first capital letter at or after `from`, or the size.
// Notes are mostly small letters: eight bytes are looked at at once.
std::size_t NextCapital(std::string_view text, std::size_t from) {
    std::size_t p = from;
    for (; p + 8 <= text.size(); p += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + p, 8);
        if (const std::uint64_t capitals = platform::BytesBetween(w, 'A', 'Z'))
            return p + static_cast<std::size_t>(std::countr_zero(capitals) / 8);
    }
    for (; p < text.size(); ++p)
        if (IsCapital(text[p])) return p;
    return text.size();
}

}  // namespace

void SetRegionsFromNotes(std::string_view notes, RegionRow& row) {
    // Every region text starts with a capital and ends with a letter, so a
    // whole-word match can only begin where a run of letters begins with a
    // capital, and its first word must be that whole run: only the texts of
    // that letter and first-word length are compared there.
    const auto& index = RegionWords();
    // Only the first whole "Mexico" is looked at, a run of its own; it counts
    // unless it ends "New Mexico". Its place is a size: a NOTES line longer
    // than 32 KB must not wrap it.
    std::size_t mexico = std::string_view::npos;
    constexpr std::string_view kMexico = "Mexico";
    for (std::size_t p = NextCapital(notes, 0); p < notes.size(); p = NextCapital(notes, p)) {
        if (p > 0 && IsAsciiLetter(notes[p - 1])) {
            ++p;  // inside a run
            continue;
        }
        const std::size_t run = LetterRun(notes, p);
        const auto letter = static_cast<unsigned char>(notes[p]);
        // A whole word of two capitals may be a code.
        if (run == 2 && IsCapital(notes[p + 1]))
            if (const int r = index.Codes[static_cast<std::size_t>(notes[p] - 'A')]
                                         [static_cast<std::size_t>(notes[p + 1] - 'A')])
                row[static_cast<std::size_t>(r)] = 1;
        if (run < 64 && (index.FirstWordLengths[letter] >> run & 1u)) {
            for (const RegionWord& w : index.ByLetter[letter]) {
                if (w.FirstWordLength != run) continue;
                if (!SameText(notes, p, w.Text)) continue;
                const std::size_t after = p + w.Text.size();
                if (after < notes.size() && IsAsciiLetter(notes[after])) continue;
                row[static_cast<std::size_t>(w.Region)] = 1;
            }
        }
        if (run == kMexico.size() && mexico == std::string_view::npos && notes.substr(p, run) == kMexico) mexico = p;
        p += run;  // the rest of the run starts no word
    }
    if (mexico != std::string_view::npos && (mexico < 4 || notes.substr(mexico - 4, 3) != "New"))
        row[kMexicoRegion] = 1;
}

void SetRangeRegions(CategoryState& category, std::int16_t species) {
    if (species < 0 || static_cast<std::size_t>(species) >= category.RegionFlags.size()) return;
    const std::string_view notes = category.RecordLines.size() > 4 ? std::string_view(category.RecordLines[4])
                                                                   : std::string_view();
    SetRegionsFromNotes(notes, category.RegionFlags[static_cast<std::size_t>(species)]);
}

}  // namespace store
