// The maintainers' tool windows, clicked as a maintainer would, on a copy of
// the sample data: LimitedList writes its lists into the maintenance folder
// and fills the comparison window; Compare Two Files writes its files beside
// the first one and refuses a bad name without writing anything; the
// Corrections window runs one check or all of them with the threshold from
// its box.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "maintenance/CompareFiles.h"
#include "maintenance/gui/CompareTwoFilesWindow.h"
#include "maintenance/gui/CorrectionsWindow.h"
#include "maintenance/gui/LimitedListWindow.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/gui/QtText.h"
#include "tests/support/SampleCopy.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFit.h"

namespace {

using maintenance::gui::CompareTwoFilesWindow;
using maintenance::gui::CorrectionsWindow;
using maintenance::gui::LimitedListWindow;

struct Tools : ::testing::Test {
    testsupport::TempDir dir;
    std::string folder = dir / "maint";
    platform::ScriptedPrompter prompter;
    maintenance::MaintenanceState state;

    void SetUp() override { testsupport::CopySample(folder); }
    maintenance::gui::SettingsSource Settings() {
        return [this] {
            maintenance::MaintenanceSettings s;
            s.MaintenanceFolder = folder;
            return s;
        };
    }
    std::vector<std::string> Lines(const std::string& name) const {
        return platform::ReadLines(platform::JoinPath(folder, name)).value_or(std::vector<std::string>{"MISSING"});
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(platform::JoinPath(folder, name)); }
};

bool SortedAndUnique(const std::vector<std::string>& lines) {
    return std::adjacent_find(lines.begin(), lines.end(), std::greater_equal<>()) == lines.end();
}

TEST_F(Tools, RegionButtonsWriteTheCompleteAndTheRegionListWithTheirCounts) {
    LimitedListWindow window(Settings(), state, prompter);
    window.show();
    const char* captions[] = {"BC taxa", "WA taxa", "OR taxa", "ID taxa"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(captions[i]);
        const std::string region(captions[i], 2);
        EXPECT_EQ(window.Command(i + 1)->text().toStdString(), captions[i]);
        prompter.messages.clear();
        window.Command(i + 1)->click();
        EXPECT_EQ(state.CompareFilesMode, region);

        const auto complete = Lines("CompleteQZlist.txt");
        const auto list = Lines(region + "_Species_in_Fendrel.txt");
        ASSERT_EQ(prompter.messages.size(), 2u);
        EXPECT_EQ(prompter.messages[0].text, "Complete List Finished - " + std::to_string(complete.size()) +
                                                 " taxa - see CompleteQZlist.txt in\r\n" + folder);
        EXPECT_EQ(prompter.messages[1].text, region + " List Finished - " + std::to_string(list.size()) +
                                                 " taxa - see " + region + "_Species_in_Fendrel.txt in\r\n" + folder);
        EXPECT_TRUE(SortedAndUnique(complete));
        EXPECT_TRUE(SortedAndUnique(list));
        EXPECT_FALSE(list.empty());
        EXPECT_LT(list.size(), complete.size());
        for (const auto& name : list) EXPECT_TRUE(std::binary_search(complete.begin(), complete.end(), name)) << name;
    }
    const auto complete = Lines("CompleteQZlist.txt");
    EXPECT_TRUE(std::binary_search(complete.begin(), complete.end(), "Amanita muscaria"));
}

TEST_F(Tools, AMissingCategoryFileIsReportedAndNoListIsWritten) {
    std::filesystem::remove(platform::JoinPath(folder, "jel.txt"));
    LimitedListWindow window(Settings(), state, prompter);
    window.Command(2)->click();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("jel.txt"), std::string::npos) << prompter.messages[0].text;
    EXPECT_FALSE(Exists("CompleteQZlist.txt"));
    EXPECT_FALSE(Exists("WA_Species_in_Fendrel.txt"));
}

TEST_F(Tools, ComparisonButtonsFillAndShowOneComparisonWindow) {
    LimitedListWindow window(Settings(), state, prompter);
    window.show();
    window.Command(6)->click();
    CompareTwoFilesWindow* compare = window.Comparison();
    ASSERT_TRUE(compare);
    EXPECT_TRUE(compare->isVisible());
    EXPECT_EQ(compare->windowTitle(), "Compare Two Files");
    EXPECT_EQ(state.CompareFilesMode, "Compare");
    EXPECT_EQ(compare->Command1()->text(), "Compare Two Files");
    EXPECT_EQ(compare->Text1(0)->text().toStdString(), platform::JoinPath(folder, "WA_Species_in_Fendrel.txt"));
    EXPECT_EQ(compare->Label(4)->text(), "1 file: lines in both files");

    window.Command(5)->click();
    EXPECT_EQ(window.Comparison(), compare);
    EXPECT_EQ(state.CompareFilesMode, "Unillustrated");
    EXPECT_EQ(compare->Command1()->text(), "Make File of Unillustrated Species");
    EXPECT_EQ(compare->Text1(1)->text().toStdString(), platform::JoinPath(folder, "Fendrel illustrated list.txt"));
    EXPECT_TRUE(compare->Label(4)->text().contains("\nThey should both be located in the same folder.\n"));
}

// The comparison window takes the height its instructions need in either
// mode, opened first in it or switched to it: no line runs into another.
TEST_F(Tools, TheComparisonWindowShowsEveryInstructionWholeInEitherMode) {
    testsupport::AtEveryFontSize([&](qreal extra) {
        for (const std::vector<int>& buttons : std::vector<std::vector<int>>{{5}, {6, 5}, {5, 6}}) {
            SCOPED_TRACE(::testing::Message() << "+" << extra << " points, buttons " << buttons.front() << " .. "
                                              << buttons.back());
            LimitedListWindow window(Settings(), state, prompter);
            window.show();
            for (int b : buttons) window.Command(b)->click();
            QApplication::processEvents();
            ASSERT_TRUE(window.Comparison());
            EXPECT_EQ(testsupport::TextProblems(window.Comparison()), std::vector<std::string>{});
            EXPECT_EQ(testsupport::TextProblems(&window), std::vector<std::string>{});
        }
    });
}

TEST_F(Tools, CompareModeWritesItsFiveFilesBesideTheFirstFile) {
    platform::WriteLinesAtomic(platform::JoinPath(folder, "a.txt"), {"A", "B", "C"});
    platform::WriteLinesAtomic(platform::JoinPath(folder, "b.txt"), {"B", "D"});
    LimitedListWindow window(Settings(), state, prompter);
    window.Command(6)->click();
    CompareTwoFilesWindow* compare = window.Comparison();
    compare->Text1(0)->setText(platform::ToQString(platform::JoinPath(folder, "a.txt")));
    compare->Text1(1)->setText(platform::ToQString(platform::JoinPath(folder, "b.txt")));
    compare->Command1()->click();

    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Comparison Files will appear in the same folder as your 2 files");
    using L = std::vector<std::string>;
    EXPECT_EQ(Lines("a.txt_NOT_b.txt"), (L{"A", "C"}));
    EXPECT_EQ(Lines("b.txt_NOT_a.txt"), (L{"D"}));
    EXPECT_EQ(Lines("a.txt_AND_b.txt"), (L{"B"}));
    EXPECT_EQ(Lines("a.txt_OR_INCL_b.txt"), (L{"A", "B", "C", "D"}));
    EXPECT_EQ(Lines("a.txt_OR_EXCL_b.txt"), (L{"A", "C", "D"}));
}

TEST_F(Tools, TheComparisonButtonDoesWhatItsWindowWasShownFor) {
    // A region button used after the comparison window was shown does not
    // change what that window's button does.
    platform::WriteLinesAtomic(platform::JoinPath(folder, "a.txt"), {"A", "B"});
    platform::WriteLinesAtomic(platform::JoinPath(folder, "b.txt"), {"B"});
    LimitedListWindow window(Settings(), state, prompter);
    struct Case {
        int shownWith;  // Command5 or Command6
        const char* written;
        const char* notWritten;
    };
    for (const Case& c : {Case{6, "a.txt_NOT_b.txt", "Unillustrated Fendrel.txt"},
                          Case{5, "Unillustrated Fendrel.txt", "a.txt_AND_b.txt"}}) {
        for (const char* name : {"Unillustrated Fendrel.txt", "a.txt_NOT_b.txt", "a.txt_AND_b.txt"})
            std::filesystem::remove(platform::JoinPath(folder, name));
        window.Command(c.shownWith)->click();
        CompareTwoFilesWindow* compare = window.Comparison();
        compare->Text1(0)->setText(platform::ToQString(platform::JoinPath(folder, "a.txt")));
        compare->Text1(1)->setText(platform::ToQString(platform::JoinPath(folder, "b.txt")));
        window.Command(1)->click();  // BC taxa
        prompter.messages.clear();
        compare->Command1()->click();
        EXPECT_TRUE(Exists(c.written)) << c.written;
        EXPECT_FALSE(Exists(c.notWritten)) << c.notWritten;
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, c.shownWith == 6
                                                 ? "Comparison Files will appear in the same folder as your 2 files"
                                                 : "Unillustrated Fendrel.txt  will be in the same folder as the first 2 files.");
    }
}

TEST_F(Tools, TheUnillustratedListIsNeverWrittenOverAnInput) {
    const std::string own = platform::JoinPath(folder, "Unillustrated Fendrel.txt");
    const std::string other = platform::JoinPath(folder, "Fendrel illustrated list.txt");
    struct Case {
        std::string upper, lower, box;
    };
    for (const Case& c : {Case{own, other, "upper"}, Case{other, own, "lower"}}) {
        platform::WriteLinesAtomic(own, {"Amanita muscaria", "Boletus edulis"});
        platform::WriteLinesAtomic(other, {"Boletus edulis"});
        const auto before = testsupport::FolderSnapshot(folder);
        LimitedListWindow window(Settings(), state, prompter);
        window.Command(5)->click();
        window.Comparison()->Text1(0)->setText(platform::ToQString(c.upper));
        window.Comparison()->Text1(1)->setText(platform::ToQString(c.lower));
        prompter.messages.clear();
        window.Comparison()->Command1()->click();
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, "The file in the " + c.box +
                                                 " box is Unillustrated Fendrel.txt, which this comparison writes: "
                                                 "it would be overwritten.\r\nPlease rename file.");
        EXPECT_EQ(testsupport::FolderSnapshot(folder), before);
    }
}

TEST_F(Tools, UnillustratedModeListsTheSpeciesTheIllustratedListLacks) {
    platform::WriteLinesAtomic(platform::JoinPath(folder, "Fendrel complete list.txt"), {"Amanita muscaria", "Boletus edulis", "Morchella esculenta"});
    platform::WriteLinesAtomic(platform::JoinPath(folder, "Fendrel illustrated list.txt"), {"Boletus edulis", "Russula emetica"});
    LimitedListWindow window(Settings(), state, prompter);
    window.Command(5)->click();
    window.Comparison()->Command1()->click();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Unillustrated Fendrel.txt  will be in the same folder as the first 2 files.");
    EXPECT_EQ(Lines("Unillustrated Fendrel.txt"), (std::vector<std::string>{"Amanita muscaria", "Morchella esculenta"}));
}

TEST_F(Tools, ABadNameInEitherBoxGetsItsMessageAndWritesNothing) {
    platform::WriteLinesAtomic(platform::JoinPath(folder, "a.txt"), {"A"});
    platform::WriteLinesAtomic(platform::JoinPath(folder, "b.txt"), {"B"});
    struct Case {
        const char* upper;
        const char* lower;
        const char* message;
    };
    const Case cases[] = {
        {"a.TXT", "b.txt", "Your filename in the upper box should have .txt extension (only at the end).\r\nPlease rename file."},
        {"a.txt", "btxt2.txt", "Your filename in the lower box should not contain the word txt except in the file "
                               "extension.\r\nPlease rename file."},
        {"a.b.txt", "b.txt", "your filename in the upper box should not contain a period except just before the file "
                             "extension.\r\nPlease rename file."},
    };
    const auto before = testsupport::FolderSnapshot(folder);
    LimitedListWindow window(Settings(), state, prompter);
    window.Command(6)->click();
    CompareTwoFilesWindow* compare = window.Comparison();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        prompter.messages.clear();
        compare->Text1(0)->setText(platform::ToQString(platform::JoinPath(folder, c.upper)));
        compare->Text1(1)->setText(platform::ToQString(platform::JoinPath(folder, c.lower)));
        compare->Command1()->click();
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, c.message);
        EXPECT_EQ(testsupport::FolderSnapshot(folder), before);
    }
    // A file that is not there: its message, and nothing written either.
    prompter.messages.clear();
    compare->Text1(0)->setText(platform::ToQString(platform::JoinPath(folder, "none.txt")));
    compare->Text1(1)->setText(platform::ToQString(platform::JoinPath(folder, "b.txt")));
    compare->Command1()->click();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text.rfind("Input file missing", 0), 0u) << prompter.messages[0].text;
    EXPECT_EQ(testsupport::FolderSnapshot(folder), before);
}

TEST_F(Tools, CorrectionsWindowHasItsButtonsAndThreshold) {
    CorrectionsWindow window(Settings(), prompter);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Fendrel Corrections");
    EXPECT_EQ(window.LongParagraphsCutoff()->text(), "3000");
    const std::pair<const char*, const char*> buttons[] = {
        {"AllChecks", "All Checks"},
        {"FindCaretErrors", "Find Caret Errors"},
        {"FindDoubleSpaces", "Find Double Spaces"},
        {"FindIllegalStrings", "Find Illegal Strings"},
        {"GeneraFamilies", "Genera,  Families"},
        {"LongParagraphs", "Long Paragraphs"},
        {"NumberedTextFiles", "Numbered Text Files"},
        {"Photographers", "Photographers"},
        {"QuotesAndParentheses", "Quotes, Parentheses, Consecutive Lists"},
        {"ShortDescriptions", "Short Descriptions"},
        {"Sources", "Sources"},
        {"SpacesBeforeCm", "Spaces Before Cm"},
        {"Synonyms", "Synonyms"},
        {"UpperCaseExtensions", "Upper Case Extensions"},
    };
    for (const auto& [name, caption] : buttons) {
        ASSERT_TRUE(window.Button(name)) << name;
        EXPECT_EQ(window.Button(name)->text().toStdString(), caption);
    }
    EXPECT_EQ(static_cast<std::size_t>(window.findChildren<QPushButton*>().size()), std::size(buttons));
    EXPECT_TRUE(window.FolderLabel()->text().contains(platform::ToQString(folder)));
}

TEST_F(Tools, AllChecksWritesEveryReportAndSaysWhere) {
    CorrectionsWindow window(Settings(), prompter);
    window.Button("AllChecks")->click();
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages.back().text,
              "All Checks Done - results by default in " + folder +
                  "\r\nTo see which files are produced by which procedure, click the procedure.");
    for (const char* report :
         {"_caretErrors.txt", "_shortDescriptionsCaretErrors.txt", "_douSpaces.txt", "_illegal_strings.txt",
          "_genera_not_found_in_xxx_genera.txt", "_families_not_found_in_xxx_family.txt", "_long_paragraphs.txt",
          "_number_errors_at_start_of_file.txt", "_photographers_not_in_photogra_txt.txt", "_oddDoubleQuotes.txt",
          "_oddSingleQuotes.txt", "_oddSquareBrackets.txt", "_oddRoundBracketsAndConsecutiveLists.txt",
          "_sourceInternalLinkErrors.txt", "_sourcesInDescriptionNotInSourcesHtm.txt", "_spaces_before_cm.txt",
          "_proposed_names_in_synonyms.txt", "_upperCaseExtensionReport.txt"})
        EXPECT_TRUE(Exists(report)) << report;
    // Every check's own button is enabled again afterwards.
    EXPECT_TRUE(window.Button("Synonyms")->isEnabled());
}

TEST_F(Tools, LongParagraphsTakesItsThresholdFromTheBox) {
    CorrectionsWindow window(Settings(), prompter);
    window.Button("LongParagraphs")->click();
    ASSERT_EQ(prompter.messages.size(), 1u);  // the check's closing box names its report
    EXPECT_NE(prompter.messages[0].text.find("_long_paragraphs.txt"), std::string::npos) << prompter.messages[0].text;
    EXPECT_EQ(Lines("_long_paragraphs.txt"), std::vector<std::string>{});

    window.LongParagraphsCutoff()->setText("100");
    window.Button("LongParagraphs")->click();
    EXPECT_FALSE(Lines("_long_paragraphs.txt").empty());
}

}  // namespace
