// The mobile character export: the label table's header row, the
// description file built from the original records, the command that
// exports on every click, and the two files changing together or not at
// all when something is missing.
#include <gtest/gtest.h>

#include <functional>

#include "maintenance/MobileExport.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "store/CategoryLoad.h"
#include "store/KeyArrays.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

using maintenance::MobileHeaderRow;

std::string Header(const std::vector<std::string>& table) {
    std::string error;
    auto row = MobileHeaderRow(table, &error);
    return row ? *row : "FAILED: " + error;
}

TEST(MobileHeader, LabelsFillTheirSlotsAndBlanksStandInForGaps) {
    struct Case {
        std::vector<std::string> table;
        std::string header;
    };
    const Case cases[] = {
        {{"Slot,Label,"}, "ID,\r\n"},
        {{"h", "0,a,", "1,b,", "3,d,"}, "ID,a,b,BLANK,d,\r\n"},
        {{"h", "2,c,"}, "ID,BLANK,BLANK,c,\r\n"},
        {{"h", "5,Cap white,extra,"}, "ID,BLANK,BLANK,BLANK,BLANK,BLANK,Cap white|extra,\r\n"},
        {{"h", "1,b,", "1,again,", "0,back,"}, "ID,BLANK,b,again,back,\r\n"},  // no BLANK when not above
        {{"h", " 2.5 ,half,"}, "ID,BLANK,BLANK,half,\r\n"},                   // halves round to even
        {{"h", "x,none,"}, "ID,none,\r\n"},                                   // not a number: slot 0
    };
    for (const auto& c : cases) EXPECT_EQ(Header(c.table), c.header);
}

TEST(MobileHeader, BrokenTablesAreRefused) {
    EXPECT_EQ(Header({}), "FAILED: The slot-label table is empty.");
    for (const char* bad : {"", "7", "7,"}) {
        std::string error;
        EXPECT_FALSE(MobileHeaderRow({"h", "0,a,", bad}, &error)) << bad;
        EXPECT_NE(error.find("Line 3"), std::string::npos) << error;
    }
}

// gil_Origin.txt lines: header and one record per name.
std::vector<std::string> OriginLines(const std::vector<std::string>& latin, int first = 1) {
    std::vector<std::string> lines = {std::to_string(first), std::to_string(first + static_cast<int>(latin.size()) - 1)};
    for (std::size_t i = 0; i < latin.size(); ++i) {
        lines.push_back(std::to_string(first + static_cast<int>(i)));
        lines.push_back("FAMILY  Amanitaceae of Order Agaricales");
        lines.push_back("LATIN NAME(S)  " + latin[i]);
        for (int j = 3; j < 19; ++j) lines.push_back("LINE" + std::to_string(j) + "  text " + std::to_string(i));
    }
    return lines;
}

TEST(MobileDescription, TwentyLinesPerRecordFromTheOriginals) {
    std::string error;
    auto out = maintenance::MobileDescriptionLines(OriginLines({"Amanita 'muscaria'^ (L.) Lam.; =Agaricus muscarius",
                                                                "Amanita virosa Bertill."}, 7),
                                                   &error);
    ASSERT_TRUE(out) << error;
    ASSERT_EQ(out->size(), 2u + 2 * 20);
    EXPECT_EQ((*out)[0], "7");
    EXPECT_EQ((*out)[1], "8");
    EXPECT_EQ((*out)[2], "ID: 7");
    EXPECT_EQ((*out)[3], "Species: Amanita muscaria");
    EXPECT_EQ((*out)[4], "LATIN NAME(S)  Amanita 'muscaria'^ (L.) Lam.; =Agaricus muscarius");  // unchanged
    EXPECT_EQ((*out)[20], "LINE18  text 0");
    EXPECT_EQ((*out)[21], "FAMILY  Amanitaceae of Order Agaricales");
    EXPECT_EQ((*out)[22], "ID: 8");
}

TEST(MobileDescription, ShortFilesAndOneWordNamesAreRefused) {
    std::string error;
    auto lines = OriginLines({"Amanita muscaria", "Amanita virosa"});
    lines.pop_back();
    EXPECT_FALSE(maintenance::MobileDescriptionLines(lines, &error));
    EXPECT_NE(error.find("fewer records"), std::string::npos);
    EXPECT_FALSE(maintenance::MobileDescriptionLines(OriginLines({"Amanita"}), &error));
    EXPECT_NE(error.find("no species epithet"), std::string::npos);
}

TEST(MobileRow, NumberAndFiveHundredValues) {
    maintenance::MobileSlotRow slots{};
    slots[0] = slots[499] = 1;
    std::string row = maintenance::MobileRow(41, slots);
    EXPECT_EQ(row.substr(0, 7), "42,1,0,");
    EXPECT_EQ(row.substr(row.size() - 6), ",0,1\r\n");
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 500);
}

// A data folder whose gilled category is loaded, with gil_Origin.txt made
// from gil.txt and a label table.
struct ExportFolder {
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::StoreHarness> h;
    ExportFolder() {
        testsupport::FixtureOptions options;
        auto& gilled = options.Category(store::kGilled);
        gilled.Species = testsupport::DefaultFixtureSpecies(store::kGilled);
        gilled.Species[0].Characters = {323, 363};
        gilled.Species[0].Sizes = {3, 6, 5, 5, 0.5f, 1};
        testsupport::WriteFixtureDataFolder(dir.path(), options);
        platform::CopyFileOver(dir / "gil.txt", dir / "gil_Origin.txt");
        dir.WriteLines("gilTobrin.csv", {"Slot,Label,", "0,Cap tiny,", "2,Cap small,"});
        h = std::make_unique<testsupport::StoreHarness>(dir.path(), store::kGilled);
        EXPECT_TRUE(store::RefreshCategory(h->ctx));
        EXPECT_TRUE(store::ReadKeyArrays(h->ctx));
    }
    bool Click(bool centimetres = true) { return maintenance::CreateMobileCharacterFiles(h->ctx, centimetres); }
    const std::string& Said() const { return h->prompter.messages.back().text; }
};

TEST(MobileExport, WritesBothFilesAndSaysSo) {
    ExportFolder f;
    ASSERT_TRUE(f.Click());
    ASSERT_EQ(f.h->prompter.messages.size(), 2u);
    EXPECT_EQ(f.h->prompter.messages[0].text, "Creating the file '" + f.dir.path() +
                                                  "/gilQZM.dta'. You must be in GILLED and cm mode, and this "
                                                  "routine will read 'gilTobrin.csv'");
    const int species = f.h->category.SpeciesCount;
    EXPECT_EQ(f.Said(), "The mobile character files " + f.dir.path() + "/gilQZM.txt and gilQZM.dta were written (" +
                            std::to_string(species) + " species).");
    auto dta = platform::SplitLines(f.dir.Read("gilQZM.dta"));
    ASSERT_EQ(dta.size(), 1u + static_cast<std::size_t>(species));
    EXPECT_EQ(dta[0], "ID,Cap tiny,BLANK,Cap small,");
    for (int s = 0; s < species; ++s) {
        const auto& row = dta[static_cast<std::size_t>(s) + 1];
        EXPECT_EQ(row.substr(0, row.find(',')), std::to_string(s + 1));
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 500);
    }
    // Species 0: cap 3-6, stem length 5-5, width 0.5-1, characters 323 and 363.
    auto field = [&](int s, int slot) {
        std::string row = dta[static_cast<std::size_t>(s) + 1];
        return row[row.find(',') + 1 + 2 * static_cast<std::size_t>(slot)];
    };
    for (int slot : {5, 6, 161, 162, 179, 180, 312, 336, 337}) EXPECT_EQ(field(0, slot), '1') << slot;
    for (int slot : {0, 4, 7, 156, 177, 338, 323}) EXPECT_EQ(field(0, slot), '0') << slot;
    EXPECT_EQ(f.dir.Read("gilQZM.dta").substr(f.dir.Read("gilQZM.dta").size() - 2), "\r\n");

    auto txt = platform::SplitLines(f.dir.Read("gilQZM.txt"));
    EXPECT_EQ(txt.size(), 2u + 20u * static_cast<std::size_t>(species));
    EXPECT_EQ(txt[2], "ID: 1");
    EXPECT_FALSE(platform::FileExists(f.dir / "gil.commit"));
}

TEST(MobileExport, EveryClickExportsAfresh) {
    // A command, not a switch: the second click exports again, with the
    // labels as they are now.
    ExportFolder f;
    ASSERT_TRUE(f.Click());
    f.dir.WriteLines("gilTobrin.csv", {"Slot,Label,", "0,Cap minute,"});
    ASSERT_TRUE(f.Click());
    EXPECT_EQ(platform::SplitLines(f.dir.Read("gilQZM.dta"))[0], "ID,Cap minute,");
    EXPECT_EQ(f.h->prompter.messages.size(), 4u);
}

TEST(MobileExport, OtherCategoryOrInchesWriteNothingAndSaySo) {
    ExportFolder f;
    EXPECT_FALSE(f.Click(false));
    EXPECT_NE(f.Said().find("The mobile character files were not written."), std::string::npos);
    f.h->main.CurrentCategory = store::kBoletes;
    EXPECT_FALSE(f.Click(true));
    ASSERT_EQ(f.h->prompter.messages.size(), 4u);
    EXPECT_NE(f.h->prompter.messages[2].text.find("/bolQZM.dta'"), std::string::npos);
    EXPECT_NE(f.Said().find("The mobile character files were not written."), std::string::npos);
    EXPECT_FALSE(platform::FileExists(f.dir / "gilQZM.txt"));
    EXPECT_FALSE(platform::FileExists(f.dir / "bolQZM.dta"));
}

TEST(MobileExport, ASecondShorterExportLeavesNoOldBytes) {
    ExportFolder f;
    f.dir.Write("gilQZM.dta", std::string(100000, 'x'));
    ASSERT_TRUE(f.Click());
    std::string bytes = f.dir.Read("gilQZM.dta");
    EXPECT_EQ(bytes.find('x'), std::string::npos);
    EXPECT_LT(bytes.size(), 100000u);
}

TEST(MobileExport, BothFilesChangeTogetherOrNeitherDoes) {
    // Whatever stops the export, the two files that belong together stay
    // as they were: none new beside an old one.
    struct Case {
        const char* what;
        std::function<void(ExportFolder&)> spoil;
        const char* named;  // in the message
    };
    const Case cases[] = {
        {"no label table", [](ExportFolder& f) { platform::RemoveFile(f.dir / "gilTobrin.csv"); }, "gilTobrin.csv"},
        {"a broken label line", [](ExportFolder& f) { f.dir.WriteLines("gilTobrin.csv", {"Slot,Label,", "3"}); },
         "gilTobrin.csv"},
        {"an empty label table", [](ExportFolder& f) { f.dir.Write("gilTobrin.csv", ""); }, "gilTobrin.csv"},
        {"no originals", [](ExportFolder& f) { platform::RemoveFile(f.dir / "gil_Origin.txt"); }, "gil_Origin.txt"},
        {"originals out of step",
         [](ExportFolder& f) {
             auto origin = *platform::ReadLines(f.dir / "gil_Origin.txt");
             origin[1] = std::to_string(std::stoi(origin[1]) - 1);  // one species fewer than the working data
             platform::WriteLinesAtomic(f.dir / "gil_Origin.txt", origin);
         },
         "does not hold the species"},
        {"a file that cannot be replaced",
         [](ExportFolder& f) {
             platform::RemoveFile(f.dir / "gilQZM.dta");
             platform::MakeFolders(f.dir / "gilQZM.dta/in the way");
         },
         "gilQZM.dta"},
    };
    for (const Case& c : cases) {
        ExportFolder f;
        f.dir.Write("gilQZM.txt", "old descriptions");
        f.dir.Write("gilQZM.dta", "old characters");
        c.spoil(f);
        const bool dtaWasFile = platform::FileExists(f.dir / "gilQZM.dta");
        EXPECT_FALSE(f.Click()) << c.what;
        EXPECT_EQ(f.dir.Read("gilQZM.txt"), "old descriptions") << c.what;
        if (dtaWasFile) {
            EXPECT_EQ(f.dir.Read("gilQZM.dta"), "old characters") << c.what;
        }
        EXPECT_NE(f.Said().find(c.named), std::string::npos) << c.what << ": " << f.Said();
        EXPECT_NE(f.Said().find("The mobile character files were not written."), std::string::npos) << c.what;
        EXPECT_FALSE(platform::FileExists(f.dir / "gil.commit")) << c.what;
    }
}

}  // namespace
