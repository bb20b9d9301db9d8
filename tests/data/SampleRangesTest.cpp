// The range passages of the gilled species' sample records: each species
// carries its own range, and each range names regions the map can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/SampleData.h"
#include "platform/Files.h"
#include "store/Regions.h"

namespace {

struct RangeEntry {
    std::string latin;
    std::string range;  // the text after "RANGE ", without any chemical reactions
};

// Reads each record's Latin name and the RANGE passage of its NOTES line,
// joining continuation lines (those starting with a blank) to their field.
std::vector<RangeEntry> GilledRanges() {
    std::vector<RangeEntry> out;
    auto lines = platform::ReadLines(sampledata::DefaultSourceFolder() + "/species/gil.txt");
    if (!lines) return out;
    std::vector<std::string> fields;
    auto finish = [&] {
        if (fields.empty()) return;
        RangeEntry e;
        for (const auto& f : fields) {
            if (f.rfind("LATIN NAME(S)", 0) == 0) {
                e.latin = f.substr(13);
                e.latin.erase(0, e.latin.find_first_not_of(' '));
                e.latin = e.latin.substr(0, e.latin.find(' ', e.latin.find(' ') + 1));
            } else if (f.rfind("NOTES", 0) == 0) {
                const auto at = f.find(" RANGE ");
                if (at == std::string::npos) continue;
                std::string r = f.substr(at + 7);
                const auto chem = r.find(" CHEMICAL REACTIONS ");
                if (chem != std::string::npos) r.erase(chem);
                while (!r.empty() && r.back() == ' ') r.pop_back();
                e.range = r;
            }
        }
        out.push_back(e);
        fields.clear();
    };
    bool inRecord = false;
    for (auto line : *lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "@@") {
            finish();
            inRecord = true;
        } else if (inRecord && !line.empty() && line[0] == ' ' && !fields.empty()) {
            fields.back() += line;
        } else if (inRecord && !line.empty()) {
            fields.push_back(line);
        }
    }
    finish();
    return out;
}

TEST(SampleRanges, EveryGilledSpeciesHasARangeThatSetsRegions) {
    const auto entries = GilledRanges();
    ASSERT_EQ(entries.size(), 144u);
    for (const auto& e : entries) {
        ASSERT_FALSE(e.latin.empty());
        EXPECT_FALSE(e.range.empty()) << e.latin << " has no RANGE passage";
        store::RegionRow row{};
        store::SetRegionsFromNotes(e.range, row);
        EXPECT_TRUE(std::any_of(row.begin(), row.end(), [](auto v) { return v != 0; }))
            << e.latin << ": its range names no region: " << e.range;
    }
}

TEST(SampleRanges, NoTwoGilledSpeciesShareTheirOwnRangeText) {
    std::map<std::string, std::vector<std::string>> byText;
    for (const auto& e : GilledRanges()) byText[e.range].push_back(e.latin);
    for (const auto& [text, names] : byText) {
        if (names.size() < 2) continue;
        std::string list;
        for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
        ADD_FAILURE() << "the same range is given to " << list << ": " << text;
    }
}

}  // namespace
