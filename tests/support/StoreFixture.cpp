#include "tests/support/StoreFixture.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CategoryTable.h"
#include "store/KeyArrays.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

namespace testsupport {

namespace {

std::vector<std::string> DefaultNames(int category) {
    switch (category) {
        case store::kBoletes: return {"Boletus edulis Bull.", "Leccinum scabrum (Bull.) Gray", "Suillus luteus (L.) Roussel"};
        case store::kPolypores: return {"Fomes fomentarius (L.) Fr.", "Ganoderma applanatum (Pers.) Pat.", "Trametes versicolor (L.) Lloyd"};
        case store::kToothed: return {"Hericium erinaceus (Bull.) Pers.", "Hydnum repandum L.", "Sarcodon imbricatus (L.) P. Karst."};
        case store::kVeined: return {"Cantharellus cibarius Fr.", "Craterellus cornucopioides (L.) Pers.", "Gomphus clavatus (Pers.) Gray"};
        case store::kMorels: return {"Gyromitra esculenta (Pers.) Fr.", "Morchella esculenta (L.) Pers.", "Verpa bohemica (Krombh.) J. Schr\xF6t."};
        case store::kCups: return {"Aleuria aurantia (Pers.) Fuckel", "Peziza badia Pers.", "Sarcoscypha coccinea (Jacq.) Sacc."};
        case store::kBirdsNests: return {"Crucibulum laeve (Huds.) Kambly", "Cyathus striatus (Huds.) Willd.", "Nidula candida (Peck) V.T. Brodie"};
        case store::kCorals: return {"Clavulina cristata (Holmsk.) J. Schr\xF6t.", "Ramaria formosa (Pers.) Qu\xE9l.", "Sparassis crispa (Wulfen) Fr."};
        case store::kClubs: return {"Clavaria fragilis Holmsk.", "Clavariadelphus pistillaris (L.) Donk", "Cordyceps militaris (L.) Fr."};
        case store::kJelly: return {"Auricularia auricula-judae (Bull.) Qu\xE9l.", "Dacrymyces chrysospermus Berk. & M.A. Curtis", "Tremella mesenterica Retz."};
        case store::kCrusts: return {"Phlebia radiata Fr.", "Stereum hirsutum (Willd.) Pers.", "Terana caerulea (Lam.) Kuntze"};
        case store::kPuffballs: return {"Calvatia gigantea (Batsch) Lloyd", "Geastrum saccatum Fr.", "Lycoperdon perlatum Pers."};
        case store::kTruffles: return {"Elaphomyces granulatus Fr.", "Rhizopogon roseolus (Corda) Th. Fr.", "Tuber melanosporum Vittad."};
        case store::kOther: return {"Daldinia concentrica (Bolton) Ces. & De Not.", "Xylaria polymorpha (Pers.) Grev."};
        default:
            return {"Agaricus augustus Fr.; =Agaricus perrarus Schulzer; Psalliota augusta (Fr.) Qu\xE9l.",
                    "Amanita muscaria var. formosa (Pers.) Bertill.; Amanita formosa", "Mycena rosea Gramberg"};
    }
}

std::string GenusOf(const std::string& latin) {
    std::string bare = store::GetBareName(latin);
    return bare.substr(0, bare.find(' '));
}

std::string CategoryCode(int category) { return store::CategoryPrefix(static_cast<store::CategoryIndex>(category)); }

}  // namespace

std::vector<FixtureSpecies> DefaultFixtureSpecies(int category) {
    std::vector<FixtureSpecies> out;
    int s = 0;
    const int characters = store::Category(static_cast<store::CategoryIndex>(category)).CharacterCount;
    const int boxes = store::Category(static_cast<store::CategoryIndex>(category)).MeasurementCount;
    for (const auto& name : DefaultNames(category)) {
        FixtureSpecies sp;
        sp.Latin = name;
        for (int c : {s, s + 1, 2 * s + 5})
            if (c < characters) sp.Characters.push_back(c);
        if (boxes >= 2) {
            sp.Sizes[0] = 1.0f + static_cast<float>(s);
            sp.Sizes[1] = 3.5f + static_cast<float>(s);
        }
        out.push_back(std::move(sp));
        ++s;
    }
    return out;
}

std::vector<FixtureSpecies> SortedByBareName(std::vector<FixtureSpecies> species) {
    std::stable_sort(species.begin(), species.end(), [](const FixtureSpecies& a, const FixtureSpecies& b) {
        return store::GetBareName(a.Latin) < store::GetBareName(b.Latin);
    });
    return species;
}

std::vector<std::string> FixtureRecordLines(int category, const std::vector<FixtureSpecies>& species) {
    const auto keywords = store::RecordKeywords(static_cast<store::CategoryIndex>(category));
    std::vector<std::string> lines = {"1", platform::IntText(static_cast<long long>(species.size()))};
    int number = 1;
    for (const auto& sp : species) {
        std::string genus = GenusOf(sp.Latin);
        for (std::size_t j = 0; j < keywords.size(); ++j) {
            std::string text;
            auto given = sp.Lines.find(static_cast<int>(j));
            if (j == 0) {
                lines.push_back(platform::IntText(number++));
                continue;
            }
            if (given != sp.Lines.end()) {
                text = given->second;
            } else if (keywords[j] == "FAMILY") {
                text = !sp.Family.empty() ? sp.Family
                       : category == store::kGilled
                           ? genus + "aceae of Order Agaricales"
                           : genus + "aceae, Order Fixturales, Class Fixturomycetes, Phylum Basidiomycota";
            } else if (keywords[j] == "LATIN NAME(S)") {
                text = sp.Latin;
            } else if (keywords[j] == "ENGLISH NAME(S)") {
                text = sp.English.empty() ? genus + " Fixture" : sp.English;
            } else if (keywords[j] == "NOTES") {
                text = sp.Notes.empty() ? "Fixture species. RANGE WA, OR, BC" : sp.Notes;
            } else if (keywords[j] == "SOURCES") {
                text = "Test data.";
            } else if (keywords[j] != "NAME ORIGIN" && keywords[j] != "SIMILAR") {
                text = "Fixture " + platform::LowerCase(keywords[j]) + ".";
            }
            lines.push_back(keywords[j] + "  " + text);
        }
    }
    return lines;
}

void WriteFixtureDataFolder(const std::string& path, const FixtureOptions& options) {
    platform::MakeFolders(path);
    platform::MakeFolders(platform::JoinPath(path, "browse"));
    for (int c = 0; c < store::kCategoryCount; ++c) {
        FixtureCategory cat;
        if (options.Categories[static_cast<std::size_t>(c)]) cat = *options.Categories[static_cast<std::size_t>(c)];
        else cat.Species = DefaultFixtureSpecies(c);
        std::vector<FixtureSpecies> species = cat.KeepOrder ? cat.Species : SortedByBareName(cat.Species);
        const std::string code = CategoryCode(c);
        if (cat.WriteRecordFile)
            platform::WriteLinesAtomic(platform::JoinPath(path, code + ".txt"), FixtureRecordLines(c, species));
        if (cat.WriteCharacterData) {
            const int n = static_cast<int>(species.size());
            store::CharacterMatrix characters;
            store::MeasurementTable measurements;
            characters.Reset(n);
            measurements.Reset(n);
            for (int s = 0; s < n; ++s) {
                for (int ch : species[static_cast<std::size_t>(s)].Characters) characters.Set(s, ch, 1);
                for (int b = 0; b < store::kMatrixBoxes; ++b)
                    measurements.Set(s, b, species[static_cast<std::size_t>(s)].Sizes[static_cast<std::size_t>(b)]);
            }
            std::string bytes = store::EncodeKeyArrays(characters, measurements, n);
            if (cat.CharacterDataCount) {
                std::size_t zero = bytes.find('\0');
                bytes = platform::IntText(*cat.CharacterDataCount) + bytes.substr(zero);
            }
            platform::WriteFileAtomic(platform::JoinPath(path, code + "Data.dta"), bytes);
        }
    }
    auto writeEmpty = [&](const std::string& folder, const std::vector<std::string>& names) {
        if (names.empty()) return;
        platform::MakeFolders(platform::JoinPath(path, folder));
        for (const auto& n : names)
            platform::WriteFileAtomic(platform::JoinPath(platform::JoinPath(path, folder), platform::Cp1252ToUtf8(n)), "");
    };
    writeEmpty("Images_G", options.GilledPhotos);
    writeEmpty("Images_N", options.NongilledPhotos);
    writeEmpty("GlosItem", options.GlossaryPictures);
    platform::WriteLinesAtomic(platform::JoinPath(path, "glossary.txt"), options.GlossaryLines);
    platform::WriteLinesAtomic(platform::JoinPath(path, "glossary2.txt"), options.Glossary2Lines);
    if (!options.CommonListName.empty())
        platform::WriteLinesAtomic(platform::JoinPath(path, options.CommonListName), options.CommonList);
}

}  // namespace testsupport
