// The Options menu on the offscreen main window: every item driven through
// its menu action, its check marks, what it does on screen, and user.txt
// read back after it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <filesystem>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "mainwindow/MainWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/Files.h"
#include "platform/Prompter.h"
#include "store/KeyArrays.h"
#include "tests/mainwindow/MainWindowFixture.h"

using namespace mainwindow;
using mainwindowtest::Harness;
using mainwindowtest::UserLines;

namespace {

// The gilled mushrooms open, the chooser answered.
struct OptionsHarness : Harness {
    // The settings lines and the changes made by prepare must be in place before Start(), because
    // the start reads them; nothing set afterwards can alter what was loaded.
    explicit OptionsHarness(std::vector<std::string> lines = UserLines(),
                            const std::function<void(const testsupport::TempDir&)>& prepare = {}) {
        chooserPick = 14;
        userLines = std::move(lines);
        // The default prepare is an empty std::function, and calling an empty one throws
        // std::bad_function_call, hence the test.
        if (prepare) prepare(data.dir);
        Start();
        // Messages raised while starting are dropped, so a test counts from zero the ones its own
        // menu commands cause.
        prompter.messages.clear();
    }
    // Goes through QAction::trigger(), so a checkable item first flips its own mark and then runs
    // its handler, just as a click would. The ASSERT leaves this helper and not the calling test,
    // which goes on after a missing item.
    void Trigger(const char* item) {
        QAction* a = main->Action(item);
        ASSERT_TRUE(a) << item;
        a->trigger();
    }
    // The action is dereferenced without a test, so the item must be a name the window knows.
    bool Checked(const char* item) const { return main->Action(item)->isChecked(); }
    // Line n (1-based) of user.txt as it is on disk.
    std::string Line(int n) const { return platform::ReadLines(data.dir / "user.txt").value().at(static_cast<std::size_t>(n - 1)); }
    // Works as a pair with RemoveSettings: delete user.txt, trigger a command, and the presence of
    // the file tells whether that command saved. Reading a line back could not tell an unneeded
    // save from none, since both show the same text.
    bool SettingsOnDisk() const { return platform::FileExists(data.dir / "user.txt"); }
    // std::filesystem::remove returns false for a file that is already gone and does not throw, so
    // a test may call it without looking first.
    void RemoveSettings() const { std::filesystem::remove(data.dir / "user.txt"); }
    // Panes count from 0, unlike the lines of user.txt. Plain text drops the formatting, so
    // colours and fonts have to be read through a cursor.
    QString Pane(int i) const { return main->Descriptions().Text1(i)->toPlainText(); }
};

// Captions and names of a menu's items, submenus followed by their own.
void Collect(QMenu* menu, std::vector<std::pair<std::string, std::string>>& out) {
    for (QAction* a : menu->actions()) {
        // Separators are left out so that the expected list holds nothing but real entries.
        if (a->isSeparator()) continue;
        out.emplace_back(a->objectName().toStdString(), a->text().toStdString());
        // Descending right after adding the title puts a submenu's items between that title and
        // the next item of the parent menu, which is the order the expected list is written in.
        if (a->menu()) Collect(a->menu(), out);
    }
}

// The thirty-four include the two submenu titles, Position of Illustrations and Fonts, as entries
// of their own.
TEST(OptionsMenu, HoldsItsThirtyFourEntriesInOrder) {
    OptionsHarness h;
    QMenu* options = h.main->menuBar()->findChild<QMenu*>("mnuOptions");
    ASSERT_TRUE(options);
    std::vector<std::pair<std::string, std::string>> items;
    Collect(options, items);
    // The vectors are compared whole, so a moved item, a changed caption or a shifted & mnemonic
    // fails as surely as a missing one. The object names matter to the other tests too, which look
    // their actions up by them.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"mnuOptionsShowCommonOnly", "Show Common Onl&y"},
        {"mnuOptionsShowAllSpecies", "S&how All Species"},
        {"mnuOptionsChooseCommonList", "Choose Common &List..."},
        {"mnuOptionsShortDescriptions", "Sho&rt Descriptions"},
        {"mnuOptionsLongDescriptions", "Lo&ng Descriptions"},
        {"mnuOptionsShowGlossaryHyperlinks", "Sho&w Glossary Hyperlinks"},
        {"mnuOptionsPositionOfIllustrations", "&Position of Illustrations"},
        {"mnuOptionsPositionOfIllustrationsCenter", "&Center"},
        {"mnuOptionsPositionOfIllustrationsLowerLeft", "Lower &Left"},
        {"mnuOptionsPositionOfIllustrationsLowerRight", "Lower &Right"},
        {"mnuOptionsAllowMultipleIllustrations", "Allow &Multiple Illustrations"},
        {"mnuOptionsDoubleClickAllIllustrations", "DoubleClick->&All Illustrations"},
        {"mnuOptionsDoubleClickMainIllustration", "DoubleClick->Main Ill&ustration"},
        {"mnuOptionsDoubleClickNoIllustrations", "DoubleClick->N&o Illustrations"},
        {"mnuOptionsClickMainIllustration", "&Click->Main Illustration"},
        {"mnuOptionsCentimeters", "Centim&eters"},
        {"mnuOptionsInches", "&Inches"},
        {"mnuOptionsFonts", "&Fonts"},
        {"mnuOptionsFontsChooseFontForLists", "Choose Font for &Lists"},
        {"mnuOptionsFontsDefaultFontForLists", "Default Font for L&ists"},
        {"mnuOptionsFontsChooseFontForDescriptions", "Choose Font for &Descriptions"},
        {"mnuOptionsFontsDefaultFontForDescriptions", "Default Font for D&escriptions"},
        {"mnuOptionsFontsChooseColorForHeadings", "Choose Color for &Headings"},
        {"mnuOptionsFontsDefaultColorForHeadings", "Default Color for He&adings"},
        {"mnuOptionsFontsChooseColorForSpecies", "Choose Color For &Species"},
        {"mnuOptionsFontsDefaultColorForSpecies", "Default Color for S&pecies"},
        {"mnuOptionsRequiredCharacterButton", "Re&quired Character Button"},
        {"mnuOptionsNegativeCharacterButton", "Ne&ver Character Button"},
        {"mnuOptionsGoodCharactersOnly", "&Good Characters Only"},
        {"mnuOptionsEnableCompareAllFeatures", "Ena&ble Compare All Features"},
        {"mnuOptionsEnableCompareDifferences", "Enable Compare &Differences"},
        {"mnuOptions1DescriptionWindow", "&1 Description Window"},
        {"mnuOptions2DescriptionWindows", "&2 Description Windows"},
        {"mnuOptions3DescriptionWindows", "&3 Description Windows"},
    };
    EXPECT_EQ(items, expected);
    // The menu follows Advanced.
    QStringList bar;
    for (QAction* a : h.main->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar.indexOf("&Options"), bar.indexOf("&Advanced") + 1);
}

TEST(OptionsMenu, LoadedSettingsSetTheMarks) {
    // Indexes here are zero-based while Line() and the case tables count from 1, so lines[12] is
    // what Line(13) reads. Numbers are padded with a blank after them and a blank or a minus sign
    // before them: " 1 " but "-1 ".
    auto lines = UserLines();
    lines[1] = " 1 ";          // inches
    lines[12] = " 65280 ";     // a chosen heading colour
    // By index: 14 is the window count, 15 Allow Multiple, 20 Compare All Features, 22 the
    // illustration mode with 4 for Click->Main, 23 the position with 3 for lower right, 24 short
    // descriptions and 25 common species.
    lines[14] = " 2 ";
    lines[15] = "-1 ";
    lines[19] = " 1 ";         // any non-zero value checks Good Characters Only
    lines[20] = "-1 ";
    lines[22] = " 4 ";
    lines[23] = " 3 ";
    lines[24] = "-1 ";
    lines[25] = "-1 ";
    lines[26] = " 1 ";         // only -1 is on
    OptionsHarness h(lines);
    // Some of these marks come from values left as UserLines() gives them: the Required and Never
    // buttons, the default species colour and both default fonts. Changing the fixture's lines can
    // therefore break this list.
    for (const char* on : {"mnuOptionsInches", "mnuOptionsFontsChooseColorForHeadings",
                           "mnuOptionsFontsDefaultColorForSpecies", "mnuOptions2DescriptionWindows",
                           "mnuOptionsAllowMultipleIllustrations", "mnuOptionsGoodCharactersOnly",
                           "mnuOptionsEnableCompareAllFeatures", "mnuOptionsClickMainIllustration",
                           "mnuOptionsPositionOfIllustrationsLowerRight", "mnuOptionsShortDescriptions",
                           "mnuOptionsShowCommonOnly", "mnuOptionsRequiredCharacterButton",
                           "mnuOptionsNegativeCharacterButton", "mnuOptionsFontsDefaultFontForLists",
                           "mnuOptionsFontsDefaultFontForDescriptions"})
        EXPECT_TRUE(h.Checked(on)) << on;
    // Mostly the other halves of the choices above, to show that a loaded value clears its rivals
    // as well as setting its own mark. The glossary links are off because their line holds 1 and
    // not -1.
    for (const char* off : {"mnuOptionsCentimeters", "mnuOptionsFontsDefaultColorForHeadings",
                            "mnuOptionsFontsChooseColorForSpecies", "mnuOptions3DescriptionWindows",
                            "mnuOptions1DescriptionWindow", "mnuOptionsEnableCompareDifferences",
                            "mnuOptionsDoubleClickAllIllustrations", "mnuOptionsPositionOfIllustrationsCenter",
                            "mnuOptionsLongDescriptions", "mnuOptionsShowAllSpecies",
                            "mnuOptionsShowGlossaryHyperlinks", "mnuOptionsFontsChooseFontForLists"})
        EXPECT_FALSE(h.Checked(off)) << off;
    // Compare All Features was loaded as on, so Compare To has to appear at the start, without
    // either compare item being triggered.
    EXPECT_TRUE(h.main->Action("mnuSorvantaCompareTo")->isVisible());

    // A window count or an illustration mode out of range leaves the menu's own marks.
    lines = UserLines();
    // The menu offers 1 to 3 windows and modes 1 to 4, so 0 and 7 lie just below the one range and
    // well above the other.
    lines[14] = " 0 ";
    lines[22] = " 7 ";
    OptionsHarness odd(lines);
    EXPECT_TRUE(odd.Checked("mnuOptions3DescriptionWindows"));
    EXPECT_FALSE(odd.Checked("mnuOptionsDoubleClickAllIllustrations"));
}

// One window serves the whole table, so a case starts from the marks the case before it left. That
// is what shows an old mark being cleared.
TEST(OptionsMenu, ChoiceGroupsSetTheirValueAndOneMark) {
    struct Case {
        const char* item;
        int line;
        const char* written;
        std::vector<const char*> group;
    };
    const std::vector<const char*> windows = {"mnuOptions1DescriptionWindow", "mnuOptions2DescriptionWindows",
                                              "mnuOptions3DescriptionWindows"};
    const std::vector<const char*> modes = {"mnuOptionsDoubleClickAllIllustrations", "mnuOptionsDoubleClickMainIllustration",
                                            "mnuOptionsDoubleClickNoIllustrations", "mnuOptionsClickMainIllustration"};
    const std::vector<const char*> positions = {"mnuOptionsPositionOfIllustrationsCenter",
                                                "mnuOptionsPositionOfIllustrationsLowerLeft",
                                                "mnuOptionsPositionOfIllustrationsLowerRight"};
    // Neighbouring cases of a group choose different items, so from the second one on the choice
    // is a real change. The modes run 2, 3, 4 and then back to 1, which also covers returning to
    // the first item.
    const Case cases[] = {
        {"mnuOptions2DescriptionWindows", 15, " 2 ", windows},
        {"mnuOptions1DescriptionWindow", 15, " 1 ", windows},
        {"mnuOptionsDoubleClickMainIllustration", 23, " 2 ", modes},
        {"mnuOptionsDoubleClickNoIllustrations", 23, " 3 ", modes},
        {"mnuOptionsClickMainIllustration", 23, " 4 ", modes},
        {"mnuOptionsDoubleClickAllIllustrations", 23, " 1 ", modes},
        {"mnuOptionsPositionOfIllustrationsLowerLeft", 24, " 2 ", positions},
        {"mnuOptionsPositionOfIllustrationsLowerRight", 24, " 3 ", positions},
        {"mnuOptionsPositionOfIllustrationsCenter", 24, " 1 ", positions},
    };
    OptionsHarness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        h.Trigger(c.item);
        // The std::string makes this a comparison of text; two const char* would be compared by
        // address. Exactly the chosen item of the group may be checked.
        for (const char* other : c.group) EXPECT_EQ(h.Checked(other), other == std::string(c.item)) << other;
        EXPECT_EQ(h.Line(c.line), c.written);
        // A checkable action flips its mark when triggered, so without a guard a second choice
        // would leave the group with nothing checked.
        h.Trigger(c.item);  // chosen again: still chosen
        EXPECT_TRUE(h.Checked(c.item));
    }
    // None of these choices may put a question or an error to the user.
    EXPECT_TRUE(h.prompter.messages.empty());
}

TEST(OptionsMenu, FewerDescriptionWindowsCloseTheOldestPanes) {
    OptionsHarness h;
    auto* list = h.main->Results().comboBox1();
    // Three selections fill the three panes, which leaves row 2 as the newest description.
    for (int row : {0, 1, 2}) list->SetListIndex(row);
    ASSERT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 3);
    h.Trigger("mnuOptions3DescriptionWindows");
    EXPECT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 3);  // closes nothing, opens nothing
    h.Trigger("mnuOptions1DescriptionWindow");
    EXPECT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 1);
    // Row 2 was selected last. When three windows shrink to one, its text must be found in pane 0,
    // whichever pane it was in before.
    EXPECT_TRUE(h.Pane(0).contains("Coprinus comatus"));  // the newest stays
    EXPECT_FALSE(h.main->Descriptions().Text1(1)->isVisible());
    // The comparison switches to two windows through the same command.
    mainwindow::ReportServices(*h.main).UseTwoDescriptionWindows();
    // No menu item was triggered for this, yet the marks and the saved line must follow, or the
    // menu would contradict the panes.
    EXPECT_TRUE(h.Checked("mnuOptions2DescriptionWindows"));
    EXPECT_FALSE(h.Checked("mnuOptions1DescriptionWindow"));
    EXPECT_EQ(h.Line(15), " 2 ");
}

// Allow Multiple Illustrations, Required and Never test for 0, the others
// for -1: a hand-edited 1 goes off in the first three and on in the others.
TEST(OptionsMenu, SwitchesFlipWithTheirOwnDirectionTest) {
    // The line starts as 1; fromOne is what the first trigger writes and then what the second
    // writes. A test for 0 takes 1 as on, giving 1, 0, -1; a test for -1 takes 1 as off, giving 1,
    // -1, 0.
    struct Case {
        const char* item;
        int line;
        const char* fromOne;
        const char* then;
    };
    const Case cases[] = {
        {"mnuOptionsAllowMultipleIllustrations", 16, " 0 ", "-1 "},
        {"mnuOptionsRequiredCharacterButton", 18, " 0 ", "-1 "},
        {"mnuOptionsNegativeCharacterButton", 19, " 0 ", "-1 "},
        {"mnuOptionsGoodCharactersOnly", 20, "-1 ", " 0 "},
        {"mnuOptionsShowGlossaryHyperlinks", 27, "-1 ", " 0 "},
        {"mnuOptionsEnableCompareAllFeatures", 21, "-1 ", " 0 "},
        {"mnuOptionsEnableCompareDifferences", 22, "-1 ", " 0 "},
    };
    // Each case needs its own start, because the odd value 1 has to be loaded from user.txt; the
    // menu itself writes just 0 and -1 for these switches.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto lines = UserLines();
        lines[static_cast<std::size_t>(c.line - 1)] = " 1 ";
        OptionsHarness h(lines);
        h.Trigger(c.item);
        EXPECT_EQ(h.Line(c.line), c.fromOne);
        // The mark is checked against the saved text: checked goes with "-1 " and unchecked with "
        // 0 ", whichever way the switch tests its old value.
        EXPECT_EQ(h.Checked(c.item), std::string(c.fromOne) == "-1 ");
        h.Trigger(c.item);
        EXPECT_EQ(h.Line(c.line), c.then);
        EXPECT_EQ(h.Checked(c.item), std::string(c.then) == "-1 ");
    }
}

TEST(OptionsMenu, SwitchesReachTheEntryFormAndTheLinks) {
    OptionsHarness h;
    h.Trigger("mnuOptionsRequiredCharacterButton");  // -1 -> 0
    // Read from the program's settings in memory, so this shows that the running program sees the
    // change as well as the file.
    EXPECT_EQ(h.program.settings.ShowRequiredButton, 0);
    // A description is opened first, so the glossary switch is flipped with text on screen.
    h.main->Results().comboBox1()->SetListIndex(1);
    h.Trigger("mnuOptionsShowGlossaryHyperlinks");  // on -> off
    EXPECT_FALSE(h.main->GlossaryLinker());
    EXPECT_FALSE(h.Checked("mnuOptionsShowGlossaryHyperlinks"));
    h.Trigger("mnuOptionsShowGlossaryHyperlinks");
    EXPECT_TRUE(h.main->GlossaryLinker());
    EXPECT_TRUE(h.Checked("mnuOptionsShowGlossaryHyperlinks"));
    EXPECT_EQ(h.Line(27), "-1 ");
}

TEST(OptionsMenu, CompareSwitchesExcludeEachOtherAndShowCompareTo) {
    OptionsHarness h;
    QAction* compareTo = h.main->Action("mnuSorvantaCompareTo");
    // Both compare switches are off in the fixture's settings, so Compare To begins hidden.
    EXPECT_FALSE(compareTo->isVisible());
    h.Trigger("mnuOptionsEnableCompareAllFeatures");
    EXPECT_TRUE(compareTo->isVisible());
    // Switching one on while the other is on must move the choice across: the old switch loses its
    // mark and its saved -1, and Compare To stays visible because one of the two is still on.
    h.Trigger("mnuOptionsEnableCompareDifferences");
    EXPECT_TRUE(h.Checked("mnuOptionsEnableCompareDifferences"));
    EXPECT_FALSE(h.Checked("mnuOptionsEnableCompareAllFeatures"));
    EXPECT_TRUE(compareTo->isVisible());
    EXPECT_EQ(h.Line(21), " 0 ");
    EXPECT_EQ(h.Line(22), "-1 ");
    // Triggering the switch that is on turns it off and does not bring the other back, so neither
    // is left and Compare To goes.
    h.Trigger("mnuOptionsEnableCompareDifferences");
    EXPECT_FALSE(compareTo->isVisible());
    EXPECT_FALSE(h.Checked("mnuOptionsEnableCompareDifferences"));
    EXPECT_EQ(h.Line(22), " 0 ");
}

TEST(OptionsMenu, ShortAndLongActOnlyOnAChange) {
    OptionsHarness h;
    h.main->Results().comboBox1()->SetListIndex(1);
    // "More text." stands for the long form: the tests below tell long from short by whether the
    // pane contains it.
    ASSERT_TRUE(h.Pane(0).contains("More text."));
    // With user.txt gone, a command that writes settings betrays itself by creating the file
    // again.
    h.RemoveSettings();
    h.Trigger("mnuOptionsLongDescriptions");  // already long: nothing, not even a save
    EXPECT_FALSE(h.SettingsOnDisk());
    // The trigger alone could have cleared this mark, so doing nothing still has to leave Long
    // checked.
    EXPECT_TRUE(h.Checked("mnuOptionsLongDescriptions"));
    h.Trigger("mnuOptionsShortDescriptions");
    EXPECT_EQ(h.Line(25), "-1 ");
    EXPECT_TRUE(h.Checked("mnuOptionsShortDescriptions"));
    EXPECT_FALSE(h.Checked("mnuOptionsLongDescriptions"));
    EXPECT_TRUE(h.Pane(0).contains("Amanita muscaria"));  // shown again, in its short form
    EXPECT_FALSE(h.Pane(0).contains("More text."));
    h.RemoveSettings();
    // The same check from the other side: Short is now the state in force, so choosing it again
    // must not save.
    h.Trigger("mnuOptionsShortDescriptions");
    EXPECT_FALSE(h.SettingsOnDisk());
    h.Trigger("mnuOptionsLongDescriptions");
    EXPECT_EQ(h.Line(25), " 0 ");
    EXPECT_TRUE(h.Pane(0).contains("More text."));
}

TEST(OptionsMenu, ColoursComeFromTheDialogOrTheDefault) {
    OptionsHarness h;
    h.main->Results().comboBox1()->SetListIndex(1);
    // charFormat() describes the character before the cursor, so position 1 reads the first
    // character of the description. The cursor is made anew on each call, so it reads the pane as
    // it stands after the latest change.
    auto headingColour = [&] {
        QTextCursor c(h.main->Descriptions().Text1(0)->document());
        c.setPosition(1);
        return c.charFormat().foreground().color();
    };
    // The stored colour 255 is 0x0000FF in the order blue, green, red, which makes it pure red.
    ASSERT_EQ(headingColour(), QColor(255, 0, 0));

    h.RemoveSettings();
    h.prompter.colors = {std::nullopt};  // Cancel: nothing changes, nothing is saved
    h.Trigger("mnuOptionsFontsChooseColorForHeadings");
    EXPECT_FALSE(h.SettingsOnDisk());
    // Choosing the item may flip its mark before the dialog is even answered, so after Cancel both
    // marks must be back where they were.
    EXPECT_TRUE(h.Checked("mnuOptionsFontsDefaultColorForHeadings"));
    EXPECT_FALSE(h.Checked("mnuOptionsFontsChooseColorForHeadings"));

    h.prompter.colors = {0x00FF00};  // green, as 0x00BBGGRR
    h.Trigger("mnuOptionsFontsChooseColorForHeadings");
    // The dialog opens on the colour in use, here still the default 255, because the cancelled
    // attempt stored nothing.
    EXPECT_EQ(h.prompter.colorPresets.back(), 255);
    EXPECT_EQ(h.Line(13), " 65280 ");
    EXPECT_TRUE(h.Checked("mnuOptionsFontsChooseColorForHeadings"));
    EXPECT_FALSE(h.Checked("mnuOptionsFontsDefaultColorForHeadings"));
    EXPECT_EQ(headingColour(), QColor(0, 255, 0));  // the description shown takes it at once

    h.prompter.colors = {0x0000FF};
    h.Trigger("mnuOptionsFontsChooseColorForSpecies");
    // 16711680 is 0xFF0000, which is blue in this byte order. The species colour keeps its own
    // value, untouched by the green just given to the headings.
    EXPECT_EQ(h.prompter.colorPresets.back(), 16711680);
    EXPECT_EQ(h.Line(14), " 255 ");
    h.Trigger("mnuOptionsFontsDefaultColorForSpecies");
    EXPECT_EQ(h.Line(14), " 16711680 ");
    EXPECT_TRUE(h.Checked("mnuOptionsFontsDefaultColorForSpecies"));
    EXPECT_FALSE(h.Checked("mnuOptionsFontsChooseColorForSpecies"));

    // Pure red picked in the dialog checks Choose now, and Default after the
    // next start (the stored value is the default's).
    h.prompter.colors = {255};
    h.Trigger("mnuOptionsFontsChooseColorForHeadings");
    EXPECT_TRUE(h.Checked("mnuOptionsFontsChooseColorForHeadings"));
    EXPECT_EQ(h.Line(13), " 255 ");
    EXPECT_EQ(headingColour(), QColor(255, 0, 0));
    // A second start on the saved lines. The file holds the colour but not how it was picked, so a
    // stored 255 can be recognised only as the default.
    OptionsHarness again(platform::ReadLines(h.data.dir / "user.txt").value());
    EXPECT_TRUE(again.Checked("mnuOptionsFontsDefaultColorForHeadings"));
    EXPECT_FALSE(again.Checked("mnuOptionsFontsChooseColorForHeadings"));
}

TEST(OptionsMenu, FontsFromTheDialogRoundHalfToEven) {
    OptionsHarness h;
    h.main->Results().comboBox1()->SetListIndex(1);
    h.RemoveSettings();
    h.prompter.fonts = {std::nullopt};
    h.Trigger("mnuOptionsFontsChooseFontForLists");
    EXPECT_FALSE(h.SettingsOnDisk());
    EXPECT_TRUE(h.Checked("mnuOptionsFontsDefaultFontForLists"));

    // The fields are name, size, italic and bold, as the saved lines and the font checks below
    // show. A size of 10.5 is a tie: half to even gives 10, while rounding half up would give 11.
    h.prompter.fonts = {platform::FontChoice{"DejaVu Sans", 10.5, true, false}};
    h.Trigger("mnuOptionsFontsChooseFontForLists");
    // The preset carries size and style but an empty name, so the dialog is not told which family
    // is in use.
    EXPECT_EQ(h.prompter.fontPresets.back(), (platform::FontChoice{"", 12, false, false}));
    EXPECT_EQ(h.Line(3), " 0 ");
    EXPECT_EQ(h.Line(5), "DejaVu Sans");
    EXPECT_EQ(h.Line(6), " 10 ");
    EXPECT_EQ(h.Line(7), "-1 ");
    EXPECT_EQ(h.Line(8), " 0 ");
    EXPECT_EQ(h.main->Results().comboBox1()->font().family(), "DejaVu Sans");
    // The combo box has to take the rounded size that was saved, not the 10.5 from the dialog, or
    // the list would look different after the next start.
    EXPECT_EQ(h.main->Results().comboBox1()->font().pointSize(), 10);
    EXPECT_TRUE(h.main->Results().comboBox1()->font().italic());
    EXPECT_TRUE(h.Checked("mnuOptionsFontsChooseFontForLists"));
    EXPECT_FALSE(h.Checked("mnuOptionsFontsDefaultFontForLists"));

    // 11.5 is the other kind of tie: half to even goes up to 12, where cutting off the fraction
    // would give 11. Together with 10.5 above, this pins the rule down.
    h.prompter.fonts = {platform::FontChoice{"DejaVu Serif", 11.5, false, true}};
    h.Trigger("mnuOptionsFontsChooseFontForDescriptions");
    EXPECT_EQ(h.Line(4), " 0 ");
    EXPECT_EQ(h.Line(9), "DejaVu Serif");
    EXPECT_EQ(h.Line(10), " 12 ");
    EXPECT_EQ(h.Line(12), "-1 ");
    // The text already shown takes the font, and keeps its colours.
    QTextCursor c(h.main->Descriptions().Text1(0)->document());
    c.setPosition(1);
    // value(0) gives an empty string when the list has no family, so a missing font fails the
    // comparison and does not read past the end.
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), "DejaVu Serif");
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
    // The next dialog opens on the size and style in use.
    h.prompter.fonts = {std::nullopt};
    h.Trigger("mnuOptionsFontsChooseFontForDescriptions");
    // 12 is the rounded 11.5 and the last field is the bold chosen before, so the preset comes
    // from the stored settings and not from the earlier dialog answer.
    EXPECT_EQ(h.prompter.fontPresets.back(), (platform::FontChoice{"", 12, false, true}));

    // Going back to the default writes out the name, size and style again along with the flag, so
    // nothing of DejaVu Sans is left in the file.
    h.Trigger("mnuOptionsFontsDefaultFontForLists");
    EXPECT_EQ(h.Line(3), "-1 ");
    EXPECT_EQ(h.Line(5), "Times New Roman");
    EXPECT_EQ(h.Line(6), " 12 ");
    EXPECT_EQ(h.Line(7), " 0 ");
    EXPECT_TRUE(h.Checked("mnuOptionsFontsDefaultFontForLists"));
    EXPECT_FALSE(h.Checked("mnuOptionsFontsChooseFontForLists"));
    h.Trigger("mnuOptionsFontsDefaultFontForDescriptions");
    EXPECT_EQ(h.Line(4), "-1 ");
    EXPECT_EQ(h.Line(9), "Times New Roman");
    EXPECT_EQ(h.Line(12), " 0 ");
}

// The record and character files of the fixture folder, by name.
std::map<std::string, std::string> DataFiles(const testsupport::TempDir& dir) {
    // Whole file contents keyed by name, so comparing two of these maps shows whether a single
    // byte changed in the files of any category.
    std::map<std::string, std::string> files;
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c)
        for (const std::string& name : {store::CategoryPrefix(c) + ".txt", store::CategoryPrefix(c) + "Data.dta"})
            files[name] = dir.Read(name);
    return files;
}

TEST(OptionsMenu, UnitsConvertTheDataAfterConfirmation) {
    OptionsHarness h(UserLines(), [](const testsupport::TempDir& dir) {
        // The sizes written by a conversion have no blank before the unit. Taking it out
        // beforehand, 7 characters replaced by 6, lets the trip to inches and back reproduce the
        // file exactly; with "4-12 cm" the last comparison would fail on the blank.
        std::string gil = dir.Read("gil.txt");
        gil.replace(gil.find("4-12 cm"), 7, "4-12cm");  // the first species' cap, as the editor writes sizes
        dir.Write("gil.txt", gil);
    });
    // Opens the entry form, and the next line a description, so that the conversion has windows to
    // close.
    h.Trigger("mnuSorvantaMakeANewMatch");
    h.main->Results().comboBox1()->SetListIndex(1);
    // Taken after the edit to gil.txt, since this is the state the trip back to centimetres must
    // restore.
    const auto original = DataFiles(h.data.dir);

    h.RemoveSettings();
    h.Trigger("mnuOptionsCentimeters");  // already centimetres: no question, nothing written
    EXPECT_TRUE(h.prompter.messages.empty());
    EXPECT_FALSE(h.SettingsOnDisk());
    // One Cancel is queued. It must leave the settings unsaved and the description open, so the
    // tidying up has to wait for the confirmation.
    h.prompter.answers = {platform::Answer::Cancel};
    h.Trigger("mnuOptionsInches");
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text, "You are about to change the measurement format from cm to inches.");
    EXPECT_EQ(h.prompter.messages[0].buttons, platform::Buttons::OkCancel);
    EXPECT_FALSE(h.SettingsOnDisk());
    EXPECT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 1);

    h.Trigger("mnuOptionsInches");
    // One more message than before: the question itself. A conversion that succeeds reports
    // nothing further.
    EXPECT_EQ(h.prompter.messages.size(), 2u);
    EXPECT_EQ(h.Line(2), " 1 ");
    EXPECT_TRUE(h.Checked("mnuOptionsInches"));
    EXPECT_FALSE(h.Checked("mnuOptionsCentimeters"));
    // The figures fit a factor of 0.4: 4 cm becomes 1.6, 12 cm becomes 4.8, and below 3 becomes
    // 1.2 and 9 becomes 3.6. Dividing by 2.54 would give about 4.7 for 12.
    EXPECT_NE(h.data.dir.Read("gil.txt").find("CAP  1.6-4.8in, convex."), std::string::npos);
    // The measurements held in memory must change together with the files, or matching would
    // compare inches with centimetres.
    EXPECT_EQ(h.program.category.Measurements.Get(0, 0), 1.2f);  // 3 cm
    EXPECT_EQ(h.program.category.Measurements.Get(1, 1), 3.6f);  // 9 cm
    // Secondary windows and panes closed, the list shown again.
    EXPECT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 0);
    EXPECT_FALSE(h.main->Framework()->FormLoaded());
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), 4);
    // The list is filled again with nothing selected, which agrees with the closed panes.
    EXPECT_EQ(h.main->Results().comboBox1()->ListIndex(), -1);

    h.Trigger("mnuOptionsInches");  // already inches
    EXPECT_EQ(h.prompter.messages.size(), 2u);
    h.Trigger("mnuOptionsCentimeters");
    EXPECT_EQ(h.prompter.messages.back().text, "You are about to change the measurement format from inches to cm.");
    EXPECT_TRUE(h.Checked("mnuOptionsCentimeters"));
    // 1.6 and 4.8 divided by 0.4 give 4 and 12 again, so the data files must match the first
    // snapshot byte for byte.
    EXPECT_EQ(DataFiles(h.data.dir), original);
    // The commit journal and the hidden new and old copies must be gone after success, for a start
    // that finds a journal acts on it.
    for (const auto& name : {"allcategories.commit", ".gil.txt.allcategories.new", ".user.txt.allcategories.old"})
        EXPECT_FALSE(platform::FileExists(h.data.dir / name)) << name;
}

// A crash while a conversion put its files in place leaves its journal: the
// next start completes it before user.txt is read, so the unit shown is the
// unit of the data.
TEST(OptionsMenu, AnInterruptedUnitChangeIsCompletedBeforeTheSettingsAreRead) {
    auto inches = UserLines();
    inches[1] = " 1 ";
    // The lambda may hold inches by reference because the constructor calls it before returning.
    OptionsHarness h(UserLines(), [&](const testsupport::TempDir& dir) {
        dir.WriteLines(".user.txt.new", inches);
        // The replacement is a plain copy, so the data stays valid and the change to be seen is
        // the unit in user.txt.
        dir.Write(".gilData.dta.new", dir.Read("gilData.dta"));
        // After the word forward, each journal line names a target and the file that is to replace
        // it, separated by tabs and ended by CR LF.
        dir.Write("allcategories.commit", "forward\r\nuser.txt\t.user.txt.new\t\r\ngilData.dta\t.gilData.dta.new\t\r\n");
    });
    // The harness writes user.txt before the start: the completed change replaced it.
    EXPECT_EQ(h.Line(2), " 1 ");
    // The loaded value is the proof of the order: had user.txt been read before the journal was
    // completed, this would be 0 while the file already said 1.
    EXPECT_EQ(h.program.settings.MeasurementUnits, 1);
    EXPECT_TRUE(h.Checked("mnuOptionsInches"));
    EXPECT_FALSE(platform::FileExists(h.data.dir / "allcategories.commit"));
    EXPECT_FALSE(platform::FileExists(h.data.dir / ".user.txt.new"));
}

// Another running copy changed the data to inches: an option this copy
// saves keeps the unit of the file, and the lines it did not change as they
// are; choosing Inches then converts nothing a second time.
TEST(OptionsMenu, AnOptionSavedAfterAnotherCopyChangedTheUnitKeepsThatUnit) {
    // This copy has loaded centimetres. Rewriting user.txt below, behind its back, makes its
    // settings in memory out of date.
    OptionsHarness h;
    const auto original = DataFiles(h.data.dir);
    auto inches = UserLines();
    inches[1] = " 1 ";
    h.data.dir.WriteLines("user.txt", inches);
    h.Trigger("mnuOptionsShowCommonOnly");
    // Writing out everything held in memory would put 0 back here and mislabel the data, so a save
    // has to start from the lines on disk and replace what the option changed.
    EXPECT_EQ(h.Line(2), " 1 ");
    EXPECT_EQ(h.Line(26), "-1 ");
    EXPECT_EQ(h.Line(28), "Everything.qzc");
    h.prompter.answers = {platform::Answer::Ok};
    // The unit in memory is still the old one until now. The command has to go by the file, adopt
    // 1 and leave the sizes alone; converting would shrink them by 0.4 a second time.
    h.Trigger("mnuOptionsInches");
    EXPECT_EQ(DataFiles(h.data.dir), original);
    EXPECT_TRUE(h.Checked("mnuOptionsInches"));
    EXPECT_EQ(h.program.settings.MeasurementUnits, 1);
}

TEST(OptionsMenu, AFailedConversionKeepsTheUnitAndStillTidiesUp) {
    OptionsHarness h;
    h.main->mnuListGlossary_Click();
    // One unreadable file among the categories is enough to make the conversion fail after the
    // user has confirmed it.
    h.data.dir.Write("corData.dta", "garbage");
    // Taken with the garbage already in place, so the comparison below covers the damaged file as
    // well as the good ones.
    const auto before = DataFiles(h.data.dir);
    // A failed change writes nothing: the settings neither.
    const std::string settings = h.data.dir.Read("user.txt");
    h.Trigger("mnuOptionsInches");
    // The question first, then the report of the failure, which has to name the file and say which
    // unit still holds.
    ASSERT_EQ(h.prompter.messages.size(), 2u);
    const std::string& text = h.prompter.messages[1].text;
    EXPECT_NE(text.find("corData.dta"), std::string::npos) << text;
    EXPECT_NE(text.find("every size is still in centimetres"), std::string::npos) << text;
    EXPECT_EQ(h.program.settings.MeasurementUnits, 0);
    // Choosing Inches may have moved the mark already, so a failure must set it back to the unit
    // the data is in.
    EXPECT_TRUE(h.Checked("mnuOptionsCentimeters"));
    EXPECT_FALSE(h.Checked("mnuOptionsInches"));
    // All or nothing: categories that could be converted must not be left in inches beside one
    // that could not.
    EXPECT_EQ(DataFiles(h.data.dir), before);
    EXPECT_EQ(h.data.dir.Read("user.txt"), settings);
    // The glossary was showing: it is filled again.
    EXPECT_EQ(h.program.main.CurrentListMode, ListGlossary);
    EXPECT_EQ(h.main->comboBox2()->ListCount(), 2);
}

TEST(OptionsMenu, CommonOnlyAndAllSpeciesRelistOrRematch) {
    OptionsHarness h;
    ASSERT_EQ(h.main->Results().comboBox1()->ListCount(), 4);
    h.Trigger("mnuOptionsShowCommonOnly");
    EXPECT_EQ(h.Line(26), "-1 ");
    EXPECT_TRUE(h.Checked("mnuOptionsShowCommonOnly"));
    EXPECT_FALSE(h.Checked("mnuOptionsShowAllSpecies"));
    // Of the four gilled species, one is in the common list Everything.qzc, so a list of 1 shows
    // that the filter was applied.
    ASSERT_EQ(h.main->Results().comboBox1()->ListCount(), 1);
    EXPECT_EQ(h.main->Results().comboBox1()->List(0).toStdString(), "Amanita muscaria");
    EXPECT_TRUE(h.main->windowTitle().endsWith("Common Species - Everything.qzc"));

    // Genera are not relisted; the setting, the marks and the caption change.
    h.main->ListCommand(ListGenera);
    // The count is kept and compared rather than written out, since what matters is that the
    // command leaves the genera alone.
    const int genera = h.main->Results().comboBox1()->ListCount();
    h.Trigger("mnuOptionsShowAllSpecies");
    EXPECT_EQ(h.Line(26), " 0 ");
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), genera);
    EXPECT_TRUE(h.main->windowTitle().endsWith("All Species"));

    // The glossary is left first; the list kind it kept decides.
    h.main->ListCommand(ListCategory);
    h.main->mnuListGlossary_Click();
    h.Trigger("mnuOptionsShowCommonOnly");
    EXPECT_NE(h.program.main.CurrentListMode, ListGlossary);
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), 1);

    // A match is run again under the new setting, and cannot be undone.
    h.Trigger("mnuOptionsShowAllSpecies");
    h.Trigger("mnuSorvantaMakeANewMatch");
    h.main->Framework()->Form().SetValue(entryforms::check(0), 1);  // every species shows character 0
    h.main->Framework()->cmdShowMatches_Click();
    ASSERT_EQ(h.program.main.CurrentListMode, ListSelectedSpecies);
    ASSERT_EQ(h.main->Results().comboBox1()->ListCount(), 4);
    // Enabled by hand so that finding it disabled below must be the work of the command and not a
    // state it already had.
    h.main->Action("mnuSorvantaUndoLastMatch")->setEnabled(true);
    h.Trigger("mnuOptionsShowCommonOnly");
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), 1);
    EXPECT_FALSE(h.main->Action("mnuSorvantaUndoLastMatch")->isEnabled());

    // Match All Species runs Show All Species first.
    h.prompter.answers = {platform::Answer::Ok};
    h.main->mnuSorvantaMatchAllSpecies_Click();
    EXPECT_EQ(h.Line(26), " 0 ");
    EXPECT_TRUE(h.Checked("mnuOptionsShowAllSpecies"));
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), 4);
}

TEST(OptionsMenu, ChooseCommonListTakesANewOrExistingList) {
    OptionsHarness h;
    // No file name stands for Cancel in the chooser; the missing user.txt then shows that nothing
    // was saved.
    h.prompter.fileNames = {std::nullopt};  // Cancel
    h.RemoveSettings();
    h.Trigger("mnuOptionsChooseCommonList");
    EXPECT_EQ(h.prompter.prompts.back(), "Select a common file to use, or create a new one");
    EXPECT_FALSE(h.SettingsOnDisk());

    h.data.dir.WriteLines("two.qzc", {"Coprinus comatus", "Russula emetica"});
    h.prompter.fileNames = {h.data.dir / "two.qzc"};
    h.Trigger("mnuOptionsChooseCommonList");
    // The full path is stored, while the caption below shows just the file name.
    EXPECT_EQ(h.Line(28), h.data.dir / "two.qzc");
    // Picking an existing list also switches to common species, so the two species of the new list
    // show at once.
    EXPECT_EQ(h.Line(26), "-1 ");
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), 2);
    EXPECT_TRUE(h.main->windowTitle().endsWith("Common Species - two.qzc"));

    // A list that does not exist yet: all species, ready to be added to it,
    // and no word of a list that cannot be read.
    const std::size_t messages = h.prompter.messages.size();
    // Common species is in force from the step before. Keeping it with a list that has no file
    // would leave nothing to show, so the choice goes back to all species.
    h.prompter.fileNames = {h.data.dir / "new.qzc"};
    h.Trigger("mnuOptionsChooseCommonList");
    EXPECT_EQ(h.prompter.messages.size(), messages);
    EXPECT_EQ(h.Line(28), h.data.dir / "new.qzc");
    EXPECT_EQ(h.Line(26), " 0 ");
    EXPECT_TRUE(h.Checked("mnuOptionsShowAllSpecies"));
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), 4);
    EXPECT_EQ(h.main->StatusText(), "Press INS/F2 to add species to Common List - new.qzc");
    // Choosing a name does not create the file; at this point just the settings know of the new
    // list.
    EXPECT_FALSE(platform::FileExists(h.data.dir / "new.qzc"));
}

}  // namespace
