// The plain parts of the main window: user.txt, start-up values, the layout
// arithmetic, list rows and the colouring of descriptions.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "mainwindow/DescriptionFormat.h"
#include "mainwindow/ListFiles.h"
#include "mainwindow/ListRows.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/StartUp.h"
#include "mainwindow/UserSettingsFile.h"
#include "platform/Files.h"
#include "quiz/SpeciesData.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

using namespace mainwindow;
using mainwindowtest::UserLines;

// ------------------------------------------------------------------ user.txt

TEST(UserSettingsFile, RoundTripKeepsEveryFieldAndPrintForm) {
    // The fields are set in the order of their lines in user.txt, so the field set k-th here is
    // entry k - 1 of the vector and line k of the file. StartCategory is entry 0, ListFontItalic
    // entry 6, ShowInstructions entry 16 and CommonListFile entry 27, which makes 28. The other
    // tests address lines by these positions, so moving a field breaks their indexes too.
    store::UserSettings s;
    s.StartCategory = 4;
    s.MeasurementUnits = 1;
    // Both default-font flags are off here. With -1 in the list font flag the parser puts its own
    // font in place of the four font lines, and the font set below could not survive the round
    // trip.
    s.DefaultListFont = 0;
    s.DefaultDescriptionFont = 0;
    s.ListFontName = "DejaVu Sans Mono";
    s.ListFontSize = 9;
    s.ListFontItalic = -1;
    s.ListFontBold = 0;
    // The blanks at both ends are deliberate. Text lines must come back untrimmed, while number
    // lines tolerate blanks around the digits.
    s.DescriptionFontName = " Spaced Font ";
    s.DescriptionFontSize = 14;
    s.DescriptionFontItalic = 0;
    s.DescriptionFontBold = -1;
    s.HeadingColor = 0x00FF00;
    // 2147483647 is the largest signed 32-bit number. The two colour lines need that width; most
    // other numbers in the file are held to a smaller range, as BadLinesAreNamed shows with 70000.
    s.SpeciesNameColor = 2147483647;
    s.DescriptionWindowLimit = 2;
    s.AllowMultipleIllustrations = -1;
    s.ShowInstructions = 0;
    s.ShowRequiredButton = 0;
    s.ShowNeverButton = -1;
    s.GoodCharactersOnly = -1;
    s.CompareAllFeatures = -1;
    s.CompareDifferences = 0;
    s.IllustrationMode = 4;
    s.IllustrationPosition = 3;
    s.ShortDescriptions = -1;
    s.ShowCommonOnly = -1;
    s.ShowGlossaryHyperlinks = 1;
    s.CommonListFile = "/srv/lists/mine.qzc";

    auto lines = SerializeUserSettings(s);
    ASSERT_EQ(lines.size(), 28u);
    // A number is written with a place for its sign in front and a blank behind: 4 gives " 4 " and
    // -1 gives "-1 ". The form matters because whole lines are compared as text, both here and
    // when a save looks for changed lines.
    EXPECT_EQ(lines[0], " 4 ");
    EXPECT_EQ(lines[6], "-1 ");
    EXPECT_EQ(lines[10], " 0 ");
    EXPECT_EQ(lines[8], " Spaced Font ");
    EXPECT_EQ(lines[26], " 1 ");
    auto back = ParseUserSettings(lines, "/data");
    ASSERT_TRUE(back);
    // Comparing the serialised lines covers the 28 fields at once, and it also proves that writing
    // what was read reproduces the file. The common list is an absolute path, so the folder
    // "/data" given to the parser must not be put in front of it.
    EXPECT_EQ(SerializeUserSettings(*back), lines);
    EXPECT_EQ(back->CommonListFile, "/srv/lists/mine.qzc");
    EXPECT_EQ(back->ShowGlossaryHyperlinks, 1);  // 1 is "off" and stays 1
}

TEST(UserSettingsFile, DefaultFontFlagIgnoresTheFontLines) {
    auto lines = UserLines();
    // Entry 2 is the list font flag, and -1 switches the default font on. Entries 4 to 7 (name,
    // size, italic, bold) may then hold text that would otherwise be refused, such as an empty
    // size or "junk" for bold, without the file counting as damaged.
    lines[2] = "-1 ";
    lines[4] = "Comic";
    lines[5] = "";
    lines[6] = "";
    lines[7] = "junk";
    auto s = ParseUserSettings(lines, "/data");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ListFontName, "Times New Roman");
    EXPECT_EQ(s->ListFontSize, 12);
    // The defaults replace the unusable lines in the settings themselves, so the next whole write
    // puts valid text there: "Comic" becomes "Times New Roman" and the empty size becomes " 12 ".
    auto out = SerializeUserSettings(*s);
    EXPECT_EQ(out[4], "Times New Roman");
    EXPECT_EQ(out[5], " 12 ");
    EXPECT_EQ(out[6], " 0 ");
}

TEST(UserSettingsFile, RelativeCommonListLivesInTheDataFolder) {
    testsupport::TempDir dir;
    auto lines = UserLines();
    auto s = ParseUserSettings(lines, dir.path());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->CommonListFile, dir.path() + "/Everything.qzc");
    // A relative path is joined to the data folder and its backslashes become slashes, so a list
    // named in the Windows manner opens here as well. "lists\mine.qzc" becomes the folder followed
    // by "/lists/mine.qzc".
    lines[27] = "lists\\mine.qzc";
    EXPECT_EQ(ParseUserSettings(lines, dir.path())->CommonListFile, dir.path() + "/lists/mine.qzc");
    // An empty line means that no common list is chosen. It has to stay empty: joined to the
    // folder like other relative names, it would turn into the path of a directory.
    lines[27] = "";
    EXPECT_EQ(ParseUserSettings(lines, dir.path())->CommonListFile, "");
}

TEST(UserSettingsFile, BadLinesAreNamed) {
    // Each case breaks one line in its own way: letters, nothing at all, digits followed by a
    // letter, 70000 where a 16-bit number is expected (the largest is 32767), a number beyond 32
    // bits in a colour line, and a fraction. Line numbers count from 1, as a user would count them
    // in an editor, hence the c.line - 1 below.
    struct Case {
        int line;
        std::string value;
    } cases[] = {{1, "x"}, {2, ""}, {13, "12a"}, {15, "70000"}, {14, "99999999999"}, {27, "1.5"}};
    for (const auto& c : cases) {
        auto lines = UserLines();
        lines[static_cast<std::size_t>(c.line - 1)] = c.value;
        int bad = 0;
        EXPECT_FALSE(ParseUserSettings(lines, "/d", &bad)) << c.line;
        EXPECT_EQ(bad, c.line);
    }
    auto lines = UserLines();
    lines[12] = "  16711935  ";  // blanks around a 32-bit number are fine
    EXPECT_EQ(ParseUserSettings(lines, "/d")->HeadingColor, 16711935);
    // With the last line gone, the line reported is the first one absent, 28, and not the last one
    // present. The parser thus treats a short file as damaged rather than filling the gap with a
    // default.
    lines.resize(27);
    int bad = 0;
    EXPECT_FALSE(ParseUserSettings(lines, "/d", &bad));
    EXPECT_EQ(bad, 28);
}

TEST(UserSettingsFile, FallsBackToOriginalThenBuiltIn) {
    testsupport::TempDir dir;
    // The argument of UserLines sets the start category. Giving userorig.txt 6 and the later
    // user.txt 12 lets StartCategory tell which file the settings came from, independently of what
    // the source field claims.
    auto orig = UserLines(6);
    dir.WriteLines("userorig.txt", orig);
    // Missing user.txt: the shipped settings, said once.
    auto a = LoadUserSettingsFile(dir.path());
    EXPECT_EQ(a.source, LoadedSettings::Source::OriginalFile);
    EXPECT_EQ(a.settings.StartCategory, 6);
    EXPECT_NE(a.message.find("user.txt"), std::string::npos);
    // A short user.txt is damaged too.
    dir.WriteLines("user.txt", {" 1 ", " 0 "});
    EXPECT_EQ(LoadUserSettingsFile(dir.path()).source, LoadedSettings::Source::OriginalFile);
    // Both damaged: built-in values.
    dir.WriteLines("userorig.txt", {"nonsense"});
    auto b = LoadUserSettingsFile(dir.path());
    EXPECT_EQ(b.source, LoadedSettings::Source::BuiltIn);
    // The built-in settings still depend on the folder: their common list is Everything.qzc inside
    // the folder passed in, not a fixed path.
    EXPECT_EQ(b.settings.CommonListFile, dir.path() + "/Everything.qzc");
    EXPECT_NE(b.message.find("userorig.txt"), std::string::npos);
    // A good user.txt wins, silently.
    dir.WriteLines("user.txt", UserLines(12));
    auto c = LoadUserSettingsFile(dir.path());
    EXPECT_EQ(c.source, LoadedSettings::Source::UserFile);
    EXPECT_EQ(c.settings.StartCategory, 12);
    // An empty message is how the caller learns that there is nothing to tell the user, so a
    // normal start must leave it empty.
    EXPECT_TRUE(c.message.empty());
}

// A missing user.txt is written from the fallback, so the next start is
// quiet; a damaged one is never overwritten by a start.
TEST(UserSettingsFile, AMissingFileIsWrittenOnceADamagedOneIsLeftAlone) {
    testsupport::TempDir dir;
    dir.WriteLines("userorig.txt", UserLines(6));
    // Unlike LoadUserSettingsFile, this call may also write. It does so just when user.txt is
    // absent, and createdUserFile tells that the write succeeded.
    auto first = LoadOrCreateUserSettings(dir.path());
    EXPECT_EQ(first.source, LoadedSettings::Source::OriginalFile);
    EXPECT_TRUE(first.createdUserFile);
    EXPECT_NE(first.message.find("\"user.txt\" is missing"), std::string::npos) << first.message;
    EXPECT_NE(first.message.find(dir / "user.txt"), std::string::npos) << first.message;
    // ReadLines gives an optional, so this comparison fails both when the file was not written and
    // when its lines differ. The file must hold exactly the settings that were returned, or the
    // next start would behave differently from this one.
    EXPECT_EQ(platform::ReadLines(dir / "user.txt"), SerializeUserSettings(first.settings));
    auto second = LoadOrCreateUserSettings(dir.path());
    EXPECT_EQ(second.source, LoadedSettings::Source::UserFile);
    EXPECT_TRUE(second.message.empty());
    EXPECT_EQ(second.settings.StartCategory, 6);

    // Neither file: the built-in values are written.
    testsupport::TempDir bare;
    auto builtIn = LoadOrCreateUserSettings(bare.path());
    EXPECT_EQ(builtIn.source, LoadedSettings::Source::BuiltIn);
    EXPECT_TRUE(builtIn.createdUserFile);
    EXPECT_EQ(platform::ReadLines(bare / "user.txt")->size(), 28u);

    // A damaged file keeps its bytes and is reported at every start.
    dir.WriteLines("user.txt", {" 1 ", " 0 "});
    // The two-line file now replaces the good one from the first part. Its bytes are kept for
    // comparison because a start must not repair it: the user may still want to rescue something
    // from it.
    const std::string damaged = dir.Read("user.txt");
    // The second round matters more than the first. Had the first start rewritten the file, the
    // second would find valid settings, report UserFile as the source and say nothing.
    for (int start = 0; start < 2; ++start) {
        auto d = LoadOrCreateUserSettings(dir.path());
        EXPECT_EQ(d.source, LoadedSettings::Source::OriginalFile);
        EXPECT_FALSE(d.createdUserFile);
        EXPECT_NE(d.message.find("holds 2 of its 28 lines"), std::string::npos) << d.message;
        EXPECT_EQ(dir.Read("user.txt"), damaged);
    }
    // A folder that cannot be written: said, and nothing is left behind.
    if (geteuid() != 0) {
        // Root ignores permission bits, so this part runs for ordinary users only. Mode 0500 lets
        // the folder be read and entered but no file be created in it. The mode is set back
        // straight after the call, since entries cannot be deleted from a folder without write
        // permission.
        testsupport::TempDir locked;
        locked.WriteLines("userorig.txt", UserLines(2));
        chmod(locked.path().c_str(), 0500);
        auto l = LoadOrCreateUserSettings(locked.path());
        chmod(locked.path().c_str(), 0700);
        EXPECT_FALSE(l.createdUserFile);
        EXPECT_NE(l.message.find("could not be saved"), std::string::npos) << l.message;
        EXPECT_FALSE(platform::FileExists(locked / "user.txt"));
    }
}

TEST(UserSettingsFile, SaveWritesExactBytesAndFailsCleanly) {
    testsupport::TempDir dir;
    store::UserSettings s;
    s.CommonListFile = "/x/Everything.qzc";
    ASSERT_TRUE(SaveUserSettingsFile(dir.path(), s));
    std::string bytes = dir.Read("user.txt");
    // The ten bytes are the default start category 14 as " 14 " with its CR LF (six bytes), then "
    // 0 " and the CR of the second line (four). The last line is ended by CR LF too, which makes
    // its tail 17 + 2 = 19 bytes.
    EXPECT_EQ(bytes.substr(0, 10), " 14 \r\n 0 \r");
    EXPECT_EQ(bytes.substr(bytes.size() - 19), "/x/Everything.qzc\r\n");
    EXPECT_EQ(platform::ReadLines(dir / "user.txt")->size(), 28u);
    // An unwritable folder: false and the old file untouched.
    if (geteuid() != 0) {
        chmod(dir.path().c_str(), 0500);
        // The changed start category makes the refused save differ from what is on disk. Without
        // it, a save that had wrongly gone through could leave the same bytes and pass the last
        // check.
        s.StartCategory = 3;
        std::string error;
        EXPECT_FALSE(SaveUserSettingsFile(dir.path(), s, &error));
        chmod(dir.path().c_str(), 0700);
        EXPECT_EQ(dir.Read("user.txt"), bytes);
    }
}

// Two running copies on one data folder: B saves an option after A changed
// the unit (with the data) and another option. B writes only the line it
// changed: A's unit and option stay, and lines B never touched keep their
// form (the common list stays relative). A file that holds no valid
// settings is written whole, as before.
TEST(UserSettingsFile, ASaveWritesOnlyTheLinesThisCopyChanged) {
    testsupport::TempDir dir;
    dir.WriteLines("user.txt", UserLines());
    // The save compares three states: base, as this copy loaded it; mine, as it is now; and the
    // file as it stands at the moment of saving. A line is taken from mine where mine differs from
    // base, and otherwise from the file. The base must therefore be kept from loading time and not
    // be read again just before the save.
    const store::UserSettings base = LoadUserSettingsFile(dir.path()).settings;
    store::UserSettings mine = base;
    mine.ShowInstructions = 1;  // line 17, 0 in UserLines

    auto theirs = UserLines();
    theirs[1] = " 1 ";    // A changed every size to inches
    theirs[19] = "-1 ";   // and ticked Good Characters Only
    dir.WriteLines("user.txt", theirs);
    ASSERT_TRUE(SaveUserSettingsFile(dir.path(), base, mine));
    // Entry 16 is the one line in which mine differs from base. Entries 1 and 19 differ between
    // base and the file, but not between base and mine, so the other copy's text stays.
    auto expected = theirs;
    expected[16] = " 1 ";
    EXPECT_EQ(platform::ReadLines(dir / "user.txt").value(), expected);

    // The unit goes into the file only with the data it describes.
    store::UserSettings stale = base;
    // The unit follows a stricter rule than the other lines. The file says 1 and this copy says 0:
    // without the last argument the file's unit is kept, and with true this copy's unit is
    // written. A copy that has not converted the sizes must not relabel them.
    stale.MeasurementUnits = 0;
    stale.ShowInstructions = 0;
    EXPECT_EQ(MergedUserSettings(dir.path(), base, stale)[1], " 1 ");
    EXPECT_EQ(MergedUserSettings(dir.path(), base, stale, true)[1], " 0 ");

    // Two lines cannot be parsed as settings, so there is nothing to merge into and mine is
    // written in full. The common list then appears as the full path it was resolved to on
    // loading, because no earlier line is left to preserve.
    dir.WriteLines("user.txt", {" 14 ", "garbage"});
    ASSERT_TRUE(SaveUserSettingsFile(dir.path(), base, mine));
    EXPECT_EQ(platform::ReadLines(dir / "user.txt").value(), SerializeUserSettings(mine));
}

// ------------------------------------------------------------ start-up values

TEST(StartUp, WindowPlacement) {
    // 1280 x 984 work area at 15 twips per pixel: nine tenths, centred.
    std::array<std::int32_t, 4> area{0, 0, 1280 * 15, 984 * 15};
    // The area is 19200 by 14760 twips. Nine tenths give 17280 by 13284, and half of what remains
    // gives the left edge (19200 - 17280) / 2 = 960 and the top (14760 - 13284) / 2 = 738.
    EXPECT_EQ(MainWindowPlacement(area, 1, 15), (TwipRect{960, 738, 17280, 13284}));
    // 120 dots per inch: the whole work area.
    std::array<std::int32_t, 4> area12{0, 0, 1280 * 12, 984 * 12};
    EXPECT_EQ(MainWindowPlacement(area12, 1, 12), (TwipRect{0, 0, 15360, 11808}));
    // A small screen: the whole work area too.
    EXPECT_EQ(MainWindowPlacement(area, 0, 15), (TwipRect{0, 0, 19200, 14760}));
}

TEST(StartUp, StartCategoryMapping) {
    // The stored number is not the category's own index but is mapped to one. 14, the default in
    // the settings, means the gilled mushrooms, and so does a number outside the range, such as 15
    // or -1, so that a strange value still opens a category.
    struct Case {
        int start;
        store::CategoryIndex opens;
    } cases[] = {{0, store::kBoletes}, {4, store::kCups},      {5, store::kMorels}, {6, store::kPuffballs},
                 {12, store::kBirdsNests}, {13, store::kOther}, {14, store::kGilled}, {15, store::kGilled},
                 {-1, store::kGilled}};
    for (const auto& c : cases) EXPECT_EQ(StartCategoryIndex(c.start), c.opens) << c.start;
}

TEST(StartUp, ContextHelpLines) {
    mainwindowtest::DataFolder data;
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadContextHelp(data.path(), lines));
    // The vector has a fixed 2825 entries and is indexed by topic number, which is why entry 9
    // holds topic 9. A blank line keeps its place as an empty entry; dropping it would shift the
    // help of the topics after it.
    ASSERT_EQ(lines.size(), 2825u);
    EXPECT_EQ(lines[9], "Topic 9 \\ Help 9.");
    EXPECT_EQ(lines[10], "");
    // A longer file is cut at the fixed size: of these 3000 lines the last 175 are ignored.
    std::vector<std::string> many(3000, "a \\ b");
    data.dir.WriteLines("context_sensitive.txt", many);
    ASSERT_TRUE(ReadContextHelp(data.path(), lines));
    EXPECT_EQ(lines.size(), 2825u);
    // On failure the vector is still set to 2825 empty entries. The text of the previous read is
    // gone, and a caller that ignores the result can go on indexing by topic without leaving the
    // range.
    testsupport::TempDir empty;
    EXPECT_FALSE(ReadContextHelp(empty.path(), lines));
    EXPECT_EQ(lines.size(), 2825u);
    EXPECT_EQ(lines[0], "");
}

TEST(StartUp, Caption) {
    store::UserSettings s;
    EXPECT_EQ(MainCaption(store::kBoletes, s), "Fendrel (Sorvanta) - BOLETES - All Species");
    s.ShowCommonOnly = -1;
    // The caption names the common list by its file name alone, and just when common species are
    // shown; the first caption has no list name.
    s.CommonListFile = "/home/a/lists/mine.qzc";
    EXPECT_EQ(MainCaption(store::kGilled, s), "Fendrel (Sorvanta) - GILLED MUSHROOMS - Common Species - mine.qzc");
}

// --------------------------------------------------------------------- layout

TEST(MainLayout, ListsPanelAndPanes) {
    MainLayoutInput in;
    in.scaleWidth = 17100;
    in.scaleHeight = 12000;
    in.width = 17220;
    in.height = 12700;
    in.largeScreen = 1;
    MainLayout L = PositionMainControls(in);
    // The list width 5600 is 2 * 17100 / 6 - 100, the divisor 6 belonging to a large screen at 15
    // twips per pixel. The height leaves 600 twips below the list, and the frame starts 50 twips
    // right of the text's left edge at 5800.
    EXPECT_EQ(L.list, (TwipRect{120, 50, 5600, 11400}));
    EXPECT_EQ(L.frame1, (TwipRect{5850, 0, 11150, 11650}));
    EXPECT_EQ(L.text1Left, 5800);
    EXPECT_EQ(L.text1Width, 17100 - 5800);
    EXPECT_EQ(L.picture1.left, 450);
    // The welcome buttons read the anchor before it moves.
    EXPECT_EQ(L.command1[0].left, 5850 + 2130 + 3360 + 280);
    // The layout takes the picture's present place as input and returns a new one, so the first
    // and second calls differ. Fed back, the anchor moves from 2130 to 450 and the buttons stand
    // 1680 twips further left. Later calls with the same input give the settled layout.
    in.picture1 = L.picture1;
    EXPECT_EQ(PositionMainControls(in).command1[0].left, 5850 + 450 + 3360 + 280);
    EXPECT_EQ(L.reduceButton.left, 17220 - 3800);
    EXPECT_EQ(L.percentLabel.top, 12000 - 350);
}

namespace {
// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at 10 and
// one starting at 10 are apart. The layout may therefore place things edge to edge.
bool Overlap(const TwipRect& a, const TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}
}  // namespace

// The welcome panel: the buttons and the photo credit stand right of the
// picture on every screen, and a panel too low for its contents (a small
// screen, a scaled desktop) gets them all, picture shrunk, boxes moved up.
TEST(MainLayout, WelcomePanelClearOfThePictureAndOnThePanel) {
    struct Case {
        std::int16_t largeScreen;
        std::int32_t scaleHeight;
    } cases[] = {{1, 12000}, {0, 12000}, {0, 8160}, {0, 6735}, {0, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.largeScreen) + " " + std::to_string(c.scaleHeight));
        MainLayoutInput in;
        in.scaleWidth = 9930;
        in.scaleHeight = c.scaleHeight;
        in.width = 10000;
        in.largeScreen = c.largeScreen;
        in.picture1 = PositionMainControls(in).picture1;  // the second layout onwards
        const MainLayout L = PositionMainControls(in);
        const TwipRect image = L.image1;
        // In frame coordinates: the buttons lie on the window.
        for (TwipRect b : L.command1) {
            // The buttons are given in window coordinates, while the picture, the boxes and the
            // photo credit are relative to the frame. Taking off the frame's left edge brings them
            // together; without it the comparison with the picture would pass far too easily.
            b.left -= L.frame1.left;
            EXPECT_GE(b.left, image.left + image.width);
            EXPECT_GT(b.height, 0);
        }
        EXPECT_GE(L.lblOrlick.left, image.left + image.width);
        // A box that keeps its design place is returned as an empty optional, so the initial
        // rectangle stands in for it here. A caller has to leave the control where it is in that
        // case.
        const TwipRect box = L.shape3.value_or(kShape3Initial);
        const TwipRect credit = L.shape5.value_or(kShape5Initial);
        EXPECT_GE(box.top, image.top + image.height);
        for (TwipRect b : L.command1) {
            b.left -= L.frame1.left;
            EXPECT_FALSE(Overlap(b, box));
        }
        EXPECT_FALSE(Overlap(L.lblOrlick, box));
        EXPECT_GE(credit.top, box.top + box.height);
        // At 5000 twips the contents are still kept in order and apart, but are not required to
        // end within the panel. From 6735 upwards they must fit.
        if (c.scaleHeight >= 6735) {
            EXPECT_LE(credit.top + credit.height, L.frame1.height);
        }
        if (c.scaleHeight == 12000) {
            EXPECT_EQ(image, kImage1);  // room enough: the design's own places
            EXPECT_EQ(box, kShape3Initial);
        } else {
            // The labels move with their boxes.
            ASSERT_TRUE(L.instructionLabels && L.label9);
            EXPECT_EQ((*L.instructionLabels)[0].rect.top - box.top, kInstructionLabelsInitial[0].top - kShape3Initial.top);
            EXPECT_EQ(L.label9->rect.top - credit.top, kLabel9Initial.top - kShape5Initial.top);
        }
    }
}

TEST(MainLayout, DivisorsAndNarrowWindows) {
    // The width is twice the window's width over a divisor, less 100. The divisor is 6 or 5 at 15
    // twips and 5 or 4 at 12, the smaller one going with the small screen, so 11800 at 15 twips
    // gives 23600 / 5 - 100 = 4620. For a width of 200, 400 / 6 - 100 is negative, and the whole
    // width is used.
    EXPECT_EQ(ListWidth(11800, 0, 15), 4620);
    EXPECT_EQ(ListWidth(11800, 0, 12), 23600 / 4 - 100);
    EXPECT_EQ(ListWidth(11800, 1, 12), 23600 / 5 - 100);
    EXPECT_EQ(ListWidth(200, 1, 15), 200);  // not positive: the whole width
    MainLayoutInput in;
    in.scaleWidth = 200;
    in.scaleHeight = 300;
    in.width = 5000;
    in.twipsPerPixel = 12;
    in.largeScreen = 0;
    MainLayout L = PositionMainControls(in);
    EXPECT_EQ(L.list.height, 300);
    EXPECT_EQ(L.text1Left, 200);
    EXPECT_EQ(L.reduceButton.left, 0);
    EXPECT_EQ(L.reduceButton.top, 0);
    ASSERT_TRUE(L.label12.fontSize);
    EXPECT_EQ(*L.label12.fontSize, 8.0);
    EXPECT_EQ(L.picture1.width, 2688);
    // The width is the window's less 5250 and the left edge. 17000 gives 11630, but 5000 would
    // give -370, so a fixed 8000 is used there.
    EXPECT_EQ(StatusLineRect(120, 9000, 5000).width, 8000);
    EXPECT_EQ(StatusLineRect(120, 9000, 17000), (TwipRect{120, 8650, 17000 - 5250 - 120, 200}));
    // The bar is 1000 twips narrower than its space and 950 above the bottom: 11000 and 12000 give
    // a width of 10000 and a top of 11050. For 900 and 900 both results would be negative, and
    // they are held at 1 and 0.
    EXPECT_EQ(ProgressBarRect(5800, 900, 900), (TwipRect{6300, 0, 1, 45}));
    EXPECT_EQ(ProgressBarRect(5800, 11000, 12000), (TwipRect{6300, 11050, 10000, 45}));
}

// ------------------------------------------------------------------ list rows

TEST(ListRows, NameKindsAndCuts) {
    store::CategoryState c;
    c.SpeciesCount = 2;
    c.LatinNames = {"Agaricus campestris*", "Amanita muscaria"};
    // CommonIndexes holds species indexes as text, as they stand in the file; "1" makes Amanita
    // muscaria the one common species. The number in a row is the species index too, not the row's
    // position, so a click finds the species whatever the list leaves out.
    c.CommonIndexes = {"1"};
    c.CommonCount = 1;
    c.AlternateNames = {{0, "arvensis, Agaricus* = Agaricus campestris"}, {1, "plain name"}};
    c.AlternateNameCounts = {0, 2};  // (0) common rows, (1) all rows
    c.EnglishNames = {{1, "Fly agaric"}, {0, "Meadow mushroom*"}};
    c.CommonEnglishNames = {{1, "Fly agaric"}};
    c.EnglishNameCounts = {2, 1};    // (0) all rows, (1) common rows
    auto rows = NameListRows(ListAlternate, c, false);
    ASSERT_EQ(rows.size(), 2u);
    // The text is cut at " = ", which separates the alternate name from the species it belongs to.
    // The illustration star inside the name stays.
    EXPECT_EQ(rows[0], (ListRow{"arvensis, Agaricus*", 0}));
    EXPECT_EQ(rows[1].text, "plain name");
    EXPECT_EQ(NameListRows(ListCategory, c, true), (std::vector<ListRow>{{"Amanita muscaria", 1}}));
    EXPECT_TRUE(NameListRows(ListAlternate, c, true).empty());
    EXPECT_EQ(NameListRows(ListEnglishNames, c, false).size(), 2u);
    EXPECT_EQ(NameListRows(ListEnglishNames, c, true), (std::vector<ListRow>{{"Fly agaric", 1}}));
    c.AllSpecies = {{"gil", "Agaricus campestris*"}, {"bol", "Boletus edulis"}};
    c.AllSpeciesCounts = {2, 0};
    // This table holds positions in AllSpecies, not names, so the gallery row gets both its text
    // and its number from entry 0 there. The second count of each pair is for common species, and
    // 0 leaves that list empty.
    c.AllIllustratedSpecies = {0};
    c.AllIllustratedCounts = {1, 0};
    EXPECT_EQ(NameListRows(ListAllSpecies, c, false).size(), 2u);
    EXPECT_EQ(NameListRows(ListAllGallery, c, false), (std::vector<ListRow>{{"Agaricus campestris*", 0}}));
    EXPECT_TRUE(NameListRows(ListAllGallery, c, true).empty());

    // Upper-case SECT. and SUBG. are part of a genus row and are kept; a lower-case "sect." and
    // what follows is cut off. The match must stay case-sensitive to tell the two apart.
    EXPECT_EQ(TaxonRow("Agenus SECT. Primae", true), "Agenus SECT. Primae");
    EXPECT_EQ(TaxonRow("Agenus SUBG. X", true), "Agenus SUBG. X");
    EXPECT_EQ(TaxonRow("Agenus sect. x", true), "Agenus");
    EXPECT_EQ(TaxonRow("Testaceae SEC", false), "Testaceae");
    EXPECT_EQ(TaxonStatusText("2  ", true, 15, 1), "2   genera listed.  Click with left mouse button on genus desired.");
    EXPECT_EQ(TaxonStatusText("1", false, 12, 0), "1 families listed.");

    // A row's text must lead back to the bare species name, so the star and the score are removed
    // in both forms: "  85%" from the matched list and " (71%)" from the similar list. A section
    // name holds neither and passes unchanged.
    EXPECT_EQ(SavedRowText("Amanita muscaria*  85%"), "Amanita muscaria");
    EXPECT_EQ(SavedRowText("Amanita muscaria (71%)"), "Amanita muscaria");
    EXPECT_EQ(SavedRowText("Agenus SECT. Primae"), "Agenus SECT. Primae");
    EXPECT_EQ(GlossaryRowText("Volva #A. Person"), "Volva*");
    // The cut is made at " #", so of the two blanks before the sign one remains. The row text
    // above turns the same credit into a star instead.
    EXPECT_EQ(GlossaryHeading("Volva  #A. Person"), "Volva ");
    EXPECT_EQ(GlossaryRowText("Annulus"), "Annulus");
}

TEST(ListRows, MatchedListNegatedAndCommonOnly) {
    store::CategoryState cat;
    cat.LatinNames = {"A a", "B b*", "C c", "D d"};
    cat.SpeciesCount = 4;
    cat.CommonFlags = {0, 1, 0, 1};
    matching::MatchState m;
    m.MatchFlags = {1, 0, 1, 1};
    m.MatchPercent = {90, 10, 80, 70};
    std::vector<std::int16_t> matched;
    auto rows = MatchedListRows(cat, m, false, matched);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ListRow{"A a  90%", 0}));
    EXPECT_EQ(matched, (std::vector<std::int16_t>{0, 2, 3}));
    // Negating the search lists the species whose flag is 0 instead of 1. That leaves B alone,
    // with its own score of 10 % and not the complement of it.
    m.SearchNegated = -1;
    rows = MatchedListRows(cat, m, false, matched);
    EXPECT_EQ(rows, (std::vector<ListRow>{{"B b*  10%", 1}}));
    m.SearchNegated = 0;
    rows = MatchedListRows(cat, m, true, matched);
    EXPECT_EQ(rows, (std::vector<ListRow>{{"D d  70%", 3}}));
    EXPECT_EQ(matched.size(), 3u);  // every listed species, rows or not
}

TEST(ListRows, SimilarityScores) {
    store::CategoryState cat;
    cat.SpeciesCount = 8;
    cat.Measurements.Reset(8);
    cat.Characters.Reset(8);
    // Box 0 of the reference holds 5.
    const float values[8] = {5, 4, 3, 6, 99, 0, 100, 5};
    for (int s = 0; s < 8; ++s) cat.Measurements.Set(s, 0, values[s]);
    // Just the sizes count in these calls, the character limit being 0. With a single size set,
    // the result can be no more than 100 or 0, which shows directly whether that size scored.
    auto pct = [&](int s, int j) { return SimilarityPercent(cat, s, j, 10, 0); };
    // The difference is taken over the sum of both sizes and must be under 0.2. 5 against 4 gives
    // 1/9, about 0.11, and scores; 5 against 3 gives 2/8 = 0.25 and does not. The test applies
    // just when the reference is the larger of the two.
    EXPECT_EQ(pct(0, 1), 100);  // (5-4)/9 < 0.2
    EXPECT_EQ(pct(0, 2), 0);    // 0.25
    EXPECT_EQ(pct(0, 3), 100);  // larger always scores
    EXPECT_EQ(pct(0, 4), 100);
    // A size of 0 or of 100 is left out altogether, while 99 still counts. With no size left to
    // compare, the score is 0.
    EXPECT_EQ(pct(0, 5), 0);    // out of the count
    EXPECT_EQ(pct(0, 6), 0);
    cat.Measurements.Set(0, 0, 6);
    EXPECT_EQ(pct(0, 1), 0);    // 6 vs 4 is exactly 0.2f
    // 5 of 7 points: 71 %.
    store::CategoryState c2;
    c2.SpeciesCount = 2;
    c2.Measurements.Reset(2);
    c2.Characters.Reset(2);
    // The reference has seven ticks and the other species five of them: 500 / 7 is 71.4, cut to
    // 71. An empty comparison has to give 0 without dividing by the number of points.
    for (int i = 0; i < 7; ++i) c2.Characters.Set(0, i, 1);
    for (int i = 0; i < 5; ++i) c2.Characters.Set(1, i, 1);
    EXPECT_EQ(SimilarityPercent(c2, 0, 1, 10, 498), 71);
    EXPECT_EQ(SimilarityPercent(c2, 1, 0, 0, 0), 0);  // nothing to compare

    c2.LatinNames = {"A a", "B b"};
    c2.CommonFlags = {1, 0};
    auto rows = SimilarListRows(c2, 0, 10, 498, false);
    EXPECT_EQ(rows, (std::vector<ListRow>{{"A a (100%)", 0}, {"B b (71%)", 1}}));
    // Common only keeps species 0 when it is common.
    EXPECT_EQ(SimilarListRows(c2, 1, 10, 498, true), (std::vector<ListRow>{{"A a (100%)", 0}}));
}

// A category within the species limit can give more name rows than 16 bits
// count: 8,200 species with two English names of three words (each name and
// its turned form, four rows) and four alternate names give 32,800 rows of
// each kind. The key lists every one, and the quiz reads every English row
// of the file the key wrote.
TEST(ListRows, NameRowsPastSixteenBitsAreAllListedAndReadByTheQuiz) {
    constexpr int kSpecies = 8200, kRows = 4 * kSpecies;
    // Three letters are made from the number in base 26, lowest digit first: 0 gives "aaa" and 27
    // gives "bba". 26 * 26 * 26 is 17576, more than 8200, so no two species share a word.
    auto word = [](int i) {
        std::string w;
        for (int k = 0; k < 3; ++k, i /= 26) w += static_cast<char>('a' + i % 26);
        return w;
    };
    testsupport::TempDir dir;
    testsupport::FixtureOptions options;
    auto& gilled = options.Category(store::kGilled);
    for (int i = 0; i < kSpecies; ++i) {
        testsupport::FixtureSpecies s;
        const std::string w = word(i);
        s.Latin = "Agenus " + w + "; =Bgenus " + w + "; =Cgenus " + w + "; =Dgenus " + w + "; =Egenus " + w;
        s.English = "Big Brown " + w + ", Little Red " + w;
        gilled.Species.push_back(std::move(s));
    }
    // The words do not rise with the number: 1 gives "baa" but 26 gives "aba". The species must
    // therefore be sorted by name before they are written as a category.
    gilled.Species = testsupport::SortedByBareName(std::move(gilled.Species));
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    matching::Program program;
    platform::ScriptedPrompter prompter;
    ASSERT_TRUE(testsupport::OpenFixtureCategory(program, dir.path(), store::kGilled, prompter));
    ASSERT_EQ(program.category.SpeciesCount, kSpecies);

    EXPECT_EQ(program.category.EnglishNameCounts[0], kRows);
    EXPECT_EQ(program.category.AlternateNameCounts[1], kRows);
    EXPECT_EQ(NameListRows(ListEnglishNames, program.category, false).size(), static_cast<std::size_t>(kRows));
    EXPECT_EQ(NameListRows(ListAlternate, program.category, false).size(), static_cast<std::size_t>(kRows));

    quiz::SpeciesSet set;
    std::string unreadable;
    ASSERT_TRUE(quiz::GetLatinNames(dir.path(), 0, set, &unreadable)) << unreadable;
    ASSERT_TRUE(quiz::GetEnglishNames(dir.path(), 0, set, &unreadable)) << unreadable;
    EXPECT_EQ(set.EnglishCount, kRows);
    EXPECT_EQ(std::count_if(set.EnglishNames.begin(), set.EnglishNames.end(), [](const std::string& n) {
                  return n.rfind("Big Brown ", 0) == 0 || n.rfind("Little Red ", 0) == 0;
              }),
              kSpecies);
}

TEST(ListRows, StatusHints) {
    StatusHintInput in;
    in.kind = ListCategory;
    // One row gives the singular "taxon", and 0 below gives the plural. Of the common list's path
    // just the file name is shown, to keep the hint short.
    in.rowCount = 1;
    in.commonListFile = "/d/Everything.qzc";
    EXPECT_EQ(ListStatusText(in),
              "1 taxon. Click for description. Double click for illustrations. Press INS/F2 to add to Common List - "
              "Everything.qzc");
    in.rowCount = 0;
    in.commonOnly = true;
    in.kind = ListSelectedSpecies;
    in.illustrationMode = 4;
    EXPECT_EQ(ListStatusText(in), "0 common taxa. Click for description and illustrations. Press DEL/F1 to remove from Matched List.");
    in.kind = ListAllGallery;
    in.commonOnly = false;
    in.rowCount = 5;
    // The gallery hint counts pictures as well as species. The images of both photo groups are
    // added, 3 + 4 = 7, and stand before the 5 taxa that are the rows.
    in.gilledPhotoCount = 3;
    in.nongilledPhotoCount = 4;
    in.illustrationMode = 3;
    EXPECT_EQ(ListStatusText(in),
              "7 images of 5 illustrated taxa. (ALL CATEGORIES) Click for description. Use menu for illustrations. "
              "Press INS/F2 to add to Common List - Everything.qzc");
    // On a small screen the counts in front are dropped so that the instructions have room; the
    // text then starts with the category note, which is 17 characters long with its blank.
    in.largeScreen = 0;
    EXPECT_EQ(ListStatusText(in).substr(0, 17), "(ALL CATEGORIES) ");
}

// -------------------------------------------------------------- formatting

TEST(DescriptionFormat, HeadingsAndNameWords) {
    // The line breaks are normalised first because spans are offsets into the text as shown.
    // Offsets taken from the form with CR LF would drift by one character at each line end.
    std::string t = NormaliseLineBreaks("LATIN NAME(S)  Amanita muscaria\r\nCAP  red. CAPS no. cap no.\r\nOUTER SURFACE  x\r\nLATIN NAME(S) again");
    auto spans = DescriptionSpans(t, "Amanita muscaria*");
    auto has = [&](int start, int len, ColourSpan::Kind k) {
        return std::find(spans.begin(), spans.end(), ColourSpan{start, len, k}) != spans.end();
    };
    EXPECT_TRUE(has(0, 13, ColourSpan::Heading));
    int second = static_cast<int>(t.rfind("LATIN NAME(S)"));
    EXPECT_FALSE(has(second, 13, ColourSpan::Heading));  // a heading at the start is coloured once
    int cap = static_cast<int>(t.find("CAP  red"));
    EXPECT_TRUE(has(cap, 3, ColourSpan::Heading));
    // A heading must be a whole word: "CAP" followed by a blank is coloured, the same letters in
    // "CAPS" are not.
    EXPECT_FALSE(has(static_cast<int>(t.find("CAPS")), 3, ColourSpan::Heading));
    int outer = static_cast<int>(t.find("OUTER SURFACE"));
    EXPECT_TRUE(has(outer, 13, ColourSpan::Heading));
    EXPECT_TRUE(has(outer + 6, 7, ColourSpan::Heading));  // SURFACE again
    // The heading takes 13 characters and two blanks follow, so the genus starts at 15 with 7
    // letters and the epithet at 23 with 8. The star of the list name is not in the description
    // and must be dropped before the words are searched for.
    EXPECT_TRUE(has(15, 7, ColourSpan::Name));
    EXPECT_TRUE(has(23, 8, ColourSpan::Name));
    // A missing word restarts the next search at the start.
    auto s2 = DescriptionSpans("abc Genus x epithet", "Genus var. epithet");
    // "var." does not occur in the text, but the words on either side of it do, which gives two
    // name spans. A failed search must not end the loop over the words.
    EXPECT_EQ(std::count_if(s2.begin(), s2.end(), [](auto& s) { return s.kind == ColourSpan::Name; }), 2);
    // Nine words: every word is looked for.
    auto s3 = DescriptionSpans("a b c d e f g h i", "a b c d e f g h i");
    EXPECT_EQ(s3.size(), 9u);
    EXPECT_TRUE(DescriptionSpans("", "A b").empty());
}

TEST(DescriptionFormat, FirstLine) {
    // The span covers the genus alone and stops before " SECT.", or at the line break when the
    // line is just the genus. With the flag set, the whole first line counts: "Cap cuticle" is 11
    // characters.
    EXPECT_EQ(FirstLineSpan("Agenus SECT. x\nText", false), (ColourSpan{0, 6, ColourSpan::Name}));
    EXPECT_EQ(FirstLineSpan("Agenus\nText more", false).length, 6);
    EXPECT_EQ(FirstLineSpan("Cap cuticle\nThe skin", true).length, 11);
}
