// Browse pages and the all-species index.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Files.h"
#include "platform/Text.h"
#include "store/AllSpecies.h"
#include "store/Browse.h"
#include "store/CategoryLoad.h"
#include "store/RecordFile.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

using namespace store;
using testsupport::FixtureSpecies;
using testsupport::StoreHarness;
using testsupport::TempDir;

namespace {

std::vector<std::string> Lines(const TempDir& dir, const std::string& relative) {
    auto lines = platform::ReadLines(dir / relative);
    return lines ? *lines : std::vector<std::string>{};
}

FixtureSpecies Sp(const std::string& latin) { return FixtureSpecies{latin, "", "", "", {}, {}, {}}; }

}  // namespace

TEST(BrowsePages, FirstGilledBlockExactlyAsTheExample) {
    TempDir dir;
    testsupport::FixtureOptions options;
    options.GilledPhotos = {"Agaricus augustus # A.jpg", "Agaricus augustus %1 B.jpg", "Unknown thing # Z.jpg"};
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    ASSERT_TRUE(MakeGilledBrowseFiles(h.ctx, h.category));

    auto page = Lines(dir, "browse/_gil_Agaricus.htm");
    std::vector<std::string> head = {"<html>", "<A name=\"T\"></A>", "<TITLE>AGARICUS</TITLE>", "<center>",
                                     "<H1>AGARICUS</H1>",
                                     "<body text=\"#000000\" background=back.jpg BGCOLOR=\"#000000\">",
                                     "<font face=\"Verdana, Arial, Helvetica, sans-serif\" color=\"#000000\">",
                                     "<table align=\"CENTER\" border=\"0\" cellspacing = \"0\">"};
    std::vector<std::string> block = {
        "<tr align=\"right\"><td><A name=\"n0\"></A><A href=\"#T\">Top</A> <A href=\"#B\">Bottom</A> <A "
        "href=\"#n-1\">Previous</A> <A href=\"#n1\">Next</A></td></tr>",
        "<tr align=\"center\" valign=\"center\">",
        "<td><I><font size=\"+2\">",
        "Agaricus augustus  </I>(1)",
        "</font><br><br><img src=\"..\\Images_G\\Agaricus%20augustus%20%23%20A.jpg\" alt=\"Agaricus augustus\"><br><Font "
        "size=\"+1\"><br> &copy; A</font><br><br><br>",
        "</td>",
        "</tr>"};
    ASSERT_GE(page.size(), head.size() + 14);
    EXPECT_EQ(std::vector<std::string>(page.begin(), page.begin() + 8), head);
    EXPECT_EQ(std::vector<std::string>(page.begin() + 8, page.begin() + 15), block);
    EXPECT_EQ(page[8 + 7 + 3], "Agaricus augustus  </I>(2)");
    EXPECT_NE(page[8 + 7 + 4].find("..\\Images_G\\Agaricus%20augustus%20%251%20B.jpg"), std::string::npos);
    EXPECT_NE(page[8 + 7 + 4].find("&copy; B</font>"), std::string::npos);
    EXPECT_EQ(page.back(), "</table></html>");
    EXPECT_EQ(page[page.size() - 2], "<tr><td><A href=\"gilled.htm\">GILLED</A></td></tr>");
    EXPECT_EQ(dir.Read("browse/gilled_A.htm").find("<A href=\"_gil_Agaricus.htm\">Agaricus</A>&nbsp\r\n") !=
                  std::string::npos,
              true);
    // A letter without genera: head, empty table and footer only.
    auto b = Lines(dir, "browse/gilled_B.htm");
    EXPECT_EQ(b[8], "</table><A name=\"B\"></A>");
    auto index = Lines(dir, "browse/gilled.htm");
    EXPECT_EQ(index[7], "Latin name begins with <br><br><H1>");
    EXPECT_EQ(index[8], "<A href=\"gilled_A.htm\">A</A>&nbsp;&nbsp;&nbsp;");
    EXPECT_EQ(index.back(), "</H2></html>");
    EXPECT_FALSE(platform::FileExists(dir / "browse/_gil_Unknown.htm"));

    // With the marker present nothing is written again.
    platform::RemoveFile(dir / "browse/gilled_A.htm");
    ASSERT_TRUE(MakeGilledBrowseFiles(h.ctx, h.category));
    EXPECT_FALSE(platform::FileExists(dir / "browse/gilled_A.htm"));
}

TEST(BrowsePages, DataCannotBreakAPageOrLeaveTheFolder) {
    TempDir dir;
    testsupport::FixtureOptions options;
    options.Category(kGilled).Species = {Sp("Ev\\il x"), Sp("Mycena rosea")};
    options.GilledPhotos = {"Mycena rosea # Q \"R\" <S>.jpg"};
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    std::ofstream(dir / "Images_G/Ev\\il x # A&B.jpg");  // a backslash is a plain character on disk
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    ASSERT_TRUE(MakeGilledBrowseFiles(h.ctx, h.category));
    auto page = dir.Read("browse/_gil_Mycena.htm");
    EXPECT_NE(page.find("&copy; Q &quot;R&quot; &lt;S&gt;</font>"), std::string::npos);
    EXPECT_NE(page.find("src=\"..\\Images_G\\Mycena%20rosea%20%23%20Q%20&quot;R&quot;%20&lt;S&gt;.jpg\""),
              std::string::npos);
    // A genus with a backslash names a page inside browse/ only.
    EXPECT_TRUE(platform::FileExists(dir / "browse/_gil_Ev_il.htm"));
    EXPECT_NE(dir.Read("browse/gilled_E.htm").find("<A href=\"_gil_Ev_il.htm\">Ev\\il</A>&nbsp"),
              std::string::npos);
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.path().extension() == ".htm";
    EXPECT_EQ(files, 0u);

    EXPECT_EQ(SafeGenusForFileName("a<b/c"), "a_b_c");
    EXPECT_EQ(SafeGenusForFileName(".."), "__");
    EXPECT_EQ(SafeGenusForFileName(""), "_");
    EXPECT_EQ(EscapeHtml("a<b/c & \"d\""), "a&lt;b/c &amp; &quot;d&quot;");
    EXPECT_EQ(BrowsePicturePath("Images_N", "A b %2 50% #x.jpg"), "..\\Images_N\\A%20b%20%252%2050%25%20%23x.jpg");
}

TEST(BrowsePages, EscapedGenusPageAndLink) {
    // A genus with "<" and "/" in the species names of a category.
    TempDir dir;
    testsupport::FixtureOptions options;
    options.Category(kBoletes).Species = {Sp("Bo<le/tus edulis"), Sp("Suillus luteus")};
    options.NongilledPhotos = {"Bo<le_tus edulis # X.jpg", "Suillus luteus # Y.jpg"};
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    // The walk compares names with the record; give it the name with "/".
    std::vector<PhotoRow> rows;
    StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    std::vector<std::string> names;
    ReadCategoryLatinNames(dir.path(), names, kBoletes);
    ASSERT_EQ(names[0], "Bo<le/tus edulis");
    ASSERT_TRUE(MakeNongilledBrowseFiles(h.ctx));
    auto bol = dir.Read("browse/bol.htm");
    EXPECT_NE(bol.find("<A href=\"_bol_Suillus.htm\">Suillus</A>&nbsp"), std::string::npos);
    EXPECT_TRUE(platform::FileExists(dir / "browse/_bol_Suillus.htm"));
    // Nothing was written outside browse/.
    EXPECT_FALSE(platform::FileExists(dir / "browse/_bol_Bo<le"));
    EXPECT_FALSE(platform::FolderExists(dir / "browse/_bol_Bo<le"));
}

TEST(BrowsePages, GenusFromThePhotoNameIsEscapedAndSafe) {
    TempDir dir;
    testsupport::FixtureOptions options;
    options.Category(kCups).Species = {Sp("Pe<zi&za badia")};
    options.NongilledPhotos = {"Pe<zi&za badia # X.jpg"};
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kCups);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    ASSERT_TRUE(MakeNongilledBrowseFiles(h.ctx));
    auto cup = dir.Read("browse/cup.htm");
    EXPECT_NE(cup.find("<A href=\"_cup_Pe_zi_za.htm\">Pe&lt;zi&amp;za</A>&nbsp"), std::string::npos);
    auto genus = dir.Read("browse/_cup_Pe_zi_za.htm");
    EXPECT_NE(genus.find("<TITLE>Pe&lt;zi&amp;za</TITLE>"), std::string::npos);
    EXPECT_NE(genus.find("Pe&lt;zi&amp;za badia  </I>(1)"), std::string::npos);
    EXPECT_NE(genus.find("src=\"..\\Images_N\\Pe&lt;zi&amp;za%20badia%20%23%20X.jpg\""), std::string::npos);
}

TEST(BrowsePages, MissingBrowseFolderIsCreated) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    std::filesystem::remove_all(dir / "browse");
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    ASSERT_TRUE(MakeGilledBrowseFiles(h.ctx, h.category));
    ASSERT_TRUE(MakeNongilledBrowseFiles(h.ctx));
    EXPECT_TRUE(platform::FileExists(dir / "browse/gilled.htm"));
    EXPECT_TRUE(platform::FileExists(dir / "browse/bol.htm"));
    EXPECT_TRUE(platform::FileExists(dir / "browse/_bol_Boletus.htm"));
    EXPECT_TRUE(platform::FileExists(dir / "browse/oth.htm"));
}

TEST(AllSpeciesIndex, BuiltAcrossFifteenCategoriesAndCurrentCategoryRestored) {
    TempDir dir;
    testsupport::FixtureOptions options;
    // The same species in two other categories, and one also gilled.
    options.Category(kVeined).Species = testsupport::DefaultFixtureSpecies(kVeined);
    options.Category(kVeined).Species.push_back(Sp("Mycena rosea Gramberg"));
    options.Category(kMorels).Species = testsupport::DefaultFixtureSpecies(kMorels);
    options.Category(kMorels).Species.push_back(Sp("Boletus edulis Bull."));
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kCups);
    h.settings.CommonListFile = "Everything.qzc";
    ASSERT_TRUE(RefreshCategory(h.ctx));
    h.services.progressShown = 0;
    ASSERT_TRUE(EnsureAllSpeciesIndex(h.ctx));
    EXPECT_TRUE(h.prompter.messages.empty());
    EXPECT_EQ(h.main.CurrentCategory, kCups);
    EXPECT_EQ(h.category.LoadedCategory, kCups);
    EXPECT_EQ(h.category.LatinNames[0], "Aleuria aurantia");
    EXPECT_EQ(h.category.AllSpeciesLoaded[0], kTrue);
    EXPECT_TRUE(platform::FileExists(dir / "browse/gilled.htm"));

    const auto& rows = h.category.AllSpecies;
    const int count = h.category.AllSpeciesCounts[0];
    // 13 x 3, 2 of OTHER, 3 gilled; the two extra rows repeat names already listed.
    EXPECT_EQ(count, 3 * 13 + 2 + 3);
    for (int i = 1; i < count; ++i)
        EXPECT_LE(platform::UpperCase(rows[static_cast<std::size_t>(i - 1)].DisplayName),
                  platform::UpperCase(rows[static_cast<std::size_t>(i)].DisplayName));
    auto find = [&](const std::string& name) {
        for (int i = 0; i < count; ++i)
            if (rows[static_cast<std::size_t>(i)].DisplayName == name) return i;
        return -1;
    };
    int boletus = find("Boletus edulis*");
    ASSERT_GE(boletus, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(boletus)].Prefix, "bol");  // the lower category is kept
    EXPECT_EQ(find("Boletus edulis"), -1);
    int agaricus = find("Agaricus augustus*");
    ASSERT_GE(agaricus, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(agaricus)].Prefix, "gil");
    // Mycena rosea is gilled and veined, without a photo in either: listed once.
    int mycena = find("Mycena rosea");
    ASSERT_GE(mycena, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(mycena)].Prefix, "gil");
    EXPECT_EQ(h.category.AllCommonSpecies,
              (std::vector<std::int16_t>{static_cast<std::int16_t>(agaricus), static_cast<std::int16_t>(boletus)}));
    EXPECT_EQ(h.category.AllSpeciesCounts[1], 2);
    EXPECT_EQ(h.category.AllIllustratedSpecies.size(), 2u);
    EXPECT_EQ(h.category.AllIllustratedCommonSpecies.size(), 2u);

    // Built once until marked stale.
    int shown = h.services.progressShown;
    ASSERT_TRUE(EnsureAllSpeciesIndex(h.ctx));
    EXPECT_EQ(h.services.progressShown, shown);
}

TEST(AllSpeciesIndex, AFailedBuildStaysUnbuiltAndARetryWorks) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    const std::string puf = dir.Read("puf.txt");
    platform::RemoveFile(dir / "puf.txt");
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_FALSE(EnsureAllSpeciesIndex(h.ctx));
    EXPECT_EQ(h.category.AllSpeciesLoaded[0], kFalse);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    // The restore advice as the user knows it opens the box; the file follows.
    const std::string& box = h.prompter.messages[0].text;
    EXPECT_EQ(box.rfind(RestoreAdviceText() + "\r\n", 0), 0u) << box;
    EXPECT_EQ(RestoreAdviceText().rfind("Error has occurred.\r\nAt next opportunity\r\n", 0), 0u);
    EXPECT_NE(box.find("puf.txt"), std::string::npos);
    EXPECT_FALSE(h.services.busy);
    dir.Write("puf.txt", puf);
    EXPECT_TRUE(EnsureAllSpeciesIndex(h.ctx));
    EXPECT_EQ(h.category.AllSpeciesLoaded[0], kTrue);
    EXPECT_EQ(h.category.AllSpeciesCounts[0], 3 * 13 + 2 + 3);
}

TEST(AllSpeciesIndex, OutOfOrderRecordsAreReportedAndStillIndexed) {
    TempDir dir;
    testsupport::FixtureOptions options;
    options.Category(kCrusts).Species = {Sp("Zeta z"), Sp("Alpha a"), Sp("Beta b")};
    options.Category(kCrusts).KeepOrder = true;
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    h.prompter.messages.clear();
    SeedAllSpeciesIndex(h.category, h.category);
    ASSERT_TRUE(LoadAllNongilledSpecies(h.ctx, h.category));
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text, "ASSERT! Alpha a found after Zeta z\r\nPlease contact the authors");
    EXPECT_EQ(h.category.AllSpecies[0].DisplayName, "Agaricus augustus*");
}

TEST(AllSpeciesIndex, BrowseIllustrationsBuildsBothSetsAndNamesThePage) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kPuffballs);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    auto page = PrepareBrowseIllustrations(h.ctx);
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, dir / "browse/puf.htm");
    EXPECT_TRUE(platform::FileExists(*page));
    EXPECT_TRUE(platform::FileExists(dir / "browse/gilled.htm"));
    EXPECT_EQ(h.category.LoadedCategory, kPuffballs);
    EXPECT_EQ(h.main.CurrentCategory, kPuffballs);
    EXPECT_EQ(h.category.AllSpeciesLoaded[0], kTrue);
}

// The index and the gilled browse pages read the gilled category beside the
// loaded one: the loaded tables stay as they are, not read again (which
// would drop what only they hold).
TEST(AllSpeciesIndex, TheGilledCategoryIsReadBesideTheLoadedOne) {
    const std::pair<const char*, std::function<bool(StoreContext&)>> commands[] = {
        {"index", [](StoreContext& ctx) { return EnsureAllSpeciesIndex(ctx); }},
        {"browse", [](StoreContext& ctx) { return PrepareBrowseIllustrations(ctx).has_value(); }},
    };
    for (const auto& [name, command] : commands) {
        TempDir dir;
        testsupport::WriteFixtureDataFolder(dir.path());
        StoreHarness h(dir.path(), kCups);
        ASSERT_TRUE(RefreshCategory(h.ctx));
        h.category.LatinNames[0] = "Held only in memory";
        ASSERT_TRUE(command(h.ctx)) << name;
        EXPECT_EQ(h.category.LoadedCategory, kCups) << name;
        EXPECT_EQ(h.category.LatinNames[0], "Held only in memory") << name;
        EXPECT_EQ(h.main.CurrentCategory, kCups) << name;
        EXPECT_EQ(h.category.AllSpeciesLoaded[0], kTrue) << name;
        EXPECT_EQ(h.category.AllSpeciesCounts[0], 3 * 13 + 2 + 3) << name;
        EXPECT_FALSE(h.category.GilledImages.empty()) << name;
        EXPECT_TRUE(platform::FileExists(dir / "browse/gilled.htm")) << name;
    }
}

TEST(BrowsePages, GenusWithLessThanAndSlashIsEscapedAndKeptInsideBrowse) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    // Tables as a user-added species and photo name could make them.
    h.category.SpeciesCount = 1;
    h.category.LatinNames = {"Ev<il/x y*"};
    h.category.GilledImages = {{dir / "Images_G/", "Ev<il/x y # A.jpg"}};
    ASSERT_TRUE(MakeGilledBrowseFiles(h.ctx, h.category));
    const std::string page = dir.Read("browse/_gil_Ev_il_x.htm");
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("<TITLE>EV&lt;IL/X</TITLE>"), std::string::npos);
    EXPECT_NE(page.find("Ev&lt;il/x y  </I>(1)"), std::string::npos);
    EXPECT_NE(page.find("alt=\"Ev&lt;il/x y\""), std::string::npos);
    EXPECT_NE(dir.Read("browse/gilled_E.htm").find("<A href=\"_gil_Ev_il_x.htm\">Ev&lt;il/x</A>&nbsp"),
              std::string::npos);
    std::size_t pages = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
        if (e.path().extension() == ".htm") {
            ++pages;
            EXPECT_EQ(e.path().parent_path().filename(), "browse") << e.path();
        }
    EXPECT_EQ(pages, 1u + 26u + 1u);
}
