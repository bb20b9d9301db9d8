// Large record files built from a small input, read as a category load
// reads them: thousands of species, lines of megabytes, English names that
// begin one another, Latin names all alike or out of order. The input
// chooses the shape and gives the texts; the file is always well formed
// (the other targets feed the readers broken files), so every load must
// succeed and find every species and name.
//
// Most inputs build small files (up to 24 species, lines of a few
// kilobytes); one in 512 builds a large one: 1,000 to 3,000 species, a
// NOTES line of up to three megabytes, up to 2,500 English names that begin
// one another. Which inputs build large files is decided by a hash of the
// whole input, so that an input always builds the same file, and so that
// large files stay one input in 512 however the corpus grows: a large file
// takes some 100 ms to build and load under the sanitizers, a small one a
// third of a millisecond.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "platform/Text.h"
#include "store/CategoryLoad.h"
#include "store/CategoryTable.h"
#include "store/RecordFile.h"
#include "store/RecordReader.h"
#include "store/TextHelpers.h"

using fuzzsupport::Check;

namespace {

enum class LatinShape { Distinct, AllAlike, Beginnings, Reversed };

struct Shape {
    store::CategoryIndex Category = 0;
    int Species = 0;
    LatinShape Latin = LatinShape::Distinct;
    int ChainSpecies = -1;  // the species whose English names begin one another; -1 none
    int ChainNames = 0;
    int LongSpecies = 0;    // the species with the long NOTES line
    std::size_t NotesBytes = 0;
    int Alternates = 0;     // alternate names of each species
    std::string Family, Word, Text;
};

// Input texts become record text: a line end would end the record line.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// FNV-1a over the whole input.
std::uint32_t HashOf(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t k = 0; k < size; ++k) h = (h ^ data[k]) * 16777619u;
    return h;
}

Shape ShapeOf(FuzzedDataProvider& in, bool large) {
    Shape s;
    s.Category = static_cast<store::CategoryIndex>(in.ConsumeIntegralInRange<int>(0, store::kCategoryCount - 1));
    s.Species = large ? in.ConsumeIntegralInRange<int>(1000, 3000) : in.ConsumeIntegralInRange<int>(0, 24);
    s.Latin = static_cast<LatinShape>(in.ConsumeIntegralInRange<int>(0, 3));
    if (s.Species > 0 && in.ConsumeBool()) {
        s.ChainSpecies = in.ConsumeIntegralInRange<int>(0, s.Species - 1);
        s.ChainNames = large ? in.ConsumeIntegralInRange<int>(100, 2500) : in.ConsumeIntegralInRange<int>(1, 60);
    }
    s.LongSpecies = s.Species > 0 ? in.ConsumeIntegralInRange<int>(0, s.Species - 1) : 0;
    s.NotesBytes = large ? in.ConsumeIntegralInRange<std::size_t>(0, 3'000'000) : in.ConsumeIntegralInRange<std::size_t>(0, 2000);
    s.Alternates = in.ConsumeIntegralInRange<int>(0, large ? 2 : 6);
    s.Family = OneLine(in.ConsumeRandomLengthString(40));
    s.Word = OneLine(in.ConsumeRandomLengthString(20));
    s.Text = OneLine(in.ConsumeRemainingBytesAsString());
    return s;
}

// The bare name of species k: a genus and an epithet in the shape asked for.
std::string LatinOf(const Shape& s, int k) {
    switch (s.Latin) {
        case LatinShape::AllAlike: return "Genus alike";
        // Runs of 200 names, each beginning the next one.
        case LatinShape::Beginnings:
            return "Genus g" + platform::IntText(1000 + k / 200) + std::string(static_cast<std::size_t>(k % 200 + 1), 'a');
        case LatinShape::Reversed: return "Genus s" + platform::IntText(199999 - k);
        default: return "Genus s" + platform::IntText(100000 + k);
    }
}

std::string BuildFile(const Shape& s) {
    const auto keywords = store::RecordKeywords(s.Category);
    const bool gilled = s.Category == store::kGilled;
    const std::string family = gilled ? s.Family + "aceae of Order " + s.Word
                                      : s.Family + "aceae, Order " + s.Word + ", Class C, Phylum P";
    std::string alternates;
    for (int a = 0; a < s.Alternates; ++a) alternates += "; =Alter" + s.Word + " alt" + platform::IntText(a);
    const std::string english = s.Word + " Fungus";
    const std::string piece = " " + s.Word + " BC, NL, " + s.Text.substr(0, 40);
    const std::string filler = s.Text.substr(0, 40);
    std::string out = "1\r\n" + platform::IntText(s.Species) + "\r\n";
    out.reserve(static_cast<std::size_t>(s.Species) * (keywords.size() * 24 + 200) + s.NotesBytes + piece.size() +
                static_cast<std::size_t>(s.ChainNames) * static_cast<std::size_t>(s.ChainNames + 3) / 2);
    for (int k = 0; k < s.Species; ++k) {
        for (std::size_t j = 0; j < keywords.size(); ++j) {
            const std::string& key = keywords[j];
            const std::size_t lineStart = out.size();
            if (j == 0) {
                out += platform::IntText(k + 1);
            } else {
                out.append(key).append("  ");
                if (key == "FAMILY") {
                    out += family;
                } else if (key == "LATIN NAME(S)") {
                    out.append(LatinOf(s, k)).append(" Auth.").append(alternates);
                } else if (key == "ENGLISH NAME(S)") {
                    if (k == s.ChainSpecies) {
                        for (int c = 1; c <= s.ChainNames; ++c) {
                            if (c > 1) out += ", ";
                            out.append(static_cast<std::size_t>(c), 'A');
                        }
                    } else {
                        out.append(english).append(1, static_cast<char>('A' + k % 26));
                    }
                } else if (key == "NOTES") {
                    out.append("RANGE WA, OR, ").append(s.Word);
                    if (k == s.LongSpecies)
                        while (out.size() - lineStart < s.NotesBytes) out += piece;
                } else {
                    out += filler;
                }
            }
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Shape s = ShapeOf(in, HashOf(data, size) % 512 == 0);
    const std::string bytes = BuildFile(s);
    const int n = store::Category(s.Category).RecordLineCount;

    std::string error;
    auto reader = store::RecordReader::OverBytes(bytes, n, &error);
    Check(reader.has_value(), "a well-formed file opens");
    store::CategoryRecords loaded;
    const std::vector<std::string> photos = {LatinOf(s, 0) + " # Fuzz.jpg", ""};
    Check(store::ReadCategoryRecords(*reader, s.Category, photos, {LatinOf(s, s.Species / 2)}, loaded, &error),
          "a well-formed file loads");
    const store::CategoryTables& t = loaded.Tables;
    Check(t.SpeciesCount == s.Species && static_cast<int>(t.LatinNames.size()) == s.Species,
          "every species is loaded");
    Check(!loaded.NumberedWrong, "the records are numbered right");
    const bool ordered = s.Latin != LatinShape::Reversed || s.Species < 2;
    Check((loaded.OutOfOrder == 0) == ordered, "records out of order are found, and only those");
    if (ordered && s.Species > 0)
        Check(t.LatinNames[0] == LatinOf(s, 0) + "*", "the first species has its photograph");

    if (s.ChainSpecies >= 0) {
        int chain = 0;
        for (std::size_t r = 0; r < t.EnglishNames.size(); ++r)
            if (t.EnglishNames.Species(r) == s.ChainSpecies) ++chain;
        Check(chain == s.ChainNames, "every English name that begins another is listed");
    }
    for (const store::NameTable* list : {&t.EnglishNames, &t.SpeciesNames, &t.AlternateNames})
        for (std::size_t r = 1; r < list->size(); ++r)
            Check(!fuzzsupport::UpperLess(list->Text(r), list->Text(r - 1)), "the name lists are sorted");

    // The whole-file reader too, on files of a size it is used for.
    if (bytes.size() > 1'000'000) return 0;
    const auto whole = store::ParseRecordFile(bytes, n, &error);
    Check(whole && whole->SpeciesCount == s.Species, "the whole-file reader reads it too");
    if (s.Species > 0)
        Check(whole->Line(s.Species - 1, 2) == t.RecordLines[2], "both readers find the same last record");
    return 0;
}
