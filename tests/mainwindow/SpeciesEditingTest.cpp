// Species editing through the Advanced menu and the real entry form, on a
// copy of the sample data: adding a species with its characters, renaming
// one, changing characters (a bad size stores nothing), deleting (Cancel
// changes nothing), and the read-only show mode.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "editing/CharacterEditor.h"
#include "editing/SpeciesWriter.h"
#include "entryforms/CaptionColour.h"
#include "platform/Files.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/SampleProgram.h"

namespace {

using entryforms::check;
using entryforms::Named;
using entryforms::size;
using mainwindowtest::SampleProgram;
using platform::Answer;

// The base of the tests below. It drives the running main window through its menu actions and
// buttons, with questions answered from a script, and looks at the results in memory, in the list
// and in the files of the data folder. It starts in the boletes, so tests that need another
// category must switch first.
struct Editing : SampleProgram {
    Editing() { main->SwitchCategory(store::kBoletes); }
    // The form can be closed and opened anew by a command, so the reference is good just as long
    // as that form lives. Fetch it again after a step that may replace or unload the form.
    entryforms::EntryFormControls& Form() { return main->Framework()->Form(); }
    QWidget& FormWidget() { return dynamic_cast<QWidget&>(Form()); }
    // The button must exist and be visible, as it would have to be for a user. The ASSERT lines
    // leave this helper but not the calling test, which goes on with the failure recorded.
    void Press(const char* button) {
        auto* b = FormWidget().findChild<QPushButton*>(button);
        ASSERT_TRUE(b) << button;
        ASSERT_TRUE(b->isVisible()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The script of answers is replaced, so nothing left over from an earlier step can answer a
    // new question. Opening the Advanced menu comes first because that is where its items are
    // enabled or disabled for the present list and row; without it the isEnabled check would see
    // an old state.
    void Run(const char* item, std::vector<Answer> answers = {}) {
        prompter.answers = std::move(answers);
        main->mnuAdvanced_Click();
        QAction* a = main->Action(item);
        ASSERT_TRUE(a) << item;
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
    }
    // The species is found by name each time because its index moves when species are added,
    // renamed or deleted. The last line makes sure that the pick took effect and was not refused.
    void Pick(const std::string& name) {
        const int s = Species(name);
        ASSERT_GE(s, 0) << name;
        main->SelectSpeciesRow(s);
        ASSERT_EQ(program.main.CurrentSpecies, s);
    }
    // A file that does not exist gives no lines, and in Bytes an empty string. Comparing Bytes
    // before and after therefore also notices a file that has newly appeared with content.
    std::vector<std::string> Lines(const std::string& file) const {
        return platform::ReadLines(Folder() + "/" + file).value_or(std::vector<std::string>{});
    }
    std::string Bytes(const std::string& file) const { return platform::ReadFileBytes(Folder() + "/" + file).value_or(""); }
    // Rows are compared by their beginning because they may carry a star or a score after the
    // name. -1 means that no row starts with the text, and the first match wins when several do.
    int Row(const std::string& start) const {
        const auto rows = Rows();
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].rfind(start, 0) == 0) return static_cast<int>(r);
        return -1;
    }
};

std::vector<std::string> NewBolete() {
    // The entries follow the numbering of the form's txtAddSpeciesText fields for boletes: family,
    // Latin name, English name and notes first, order, class and phylum last. Numbered texts fill
    // those between, so a text stored under the wrong heading can be recognised.
    std::vector<std::string> f(19);
    f[0] = "Boletaceae";
    f[1] = "Aureoboletus testensis Fendrel";
    f[2] = "Test Bolete";
    f[3] = "A bolete for tests. RANGE WA, OR";
    for (int k = 4; k < 18; ++k) f[static_cast<std::size_t>(k)] = "Text " + std::to_string(k) + ".";
    f[18] = "Boletales Agaricomycetes Basidiomycota";
    return f;
}

TEST(AdvancedMenu, SpeciesItemsFollowTheListKindTheRowAndCommonOnly) {
    Editing p;
    const char* items[] = {"mnuAdvancedShowSpeciesCharacters", "mnuAdvancedChangeSpeciesCharacters",
                           "mnuAdvancedEditDescription", "mnuAdvancedAddNewSpecies", "mnuAdvancedDeleteSpecies"};
    // Two rules are mixed in the table. Adding needs a suitable list kind and is barred while just
    // common species are shown; the other four items need a suitable kind and a picked row, and do
    // not care about common only. The third case shows the difference: kind 0, picked, common
    // only.
    const struct {
        int kind;
        bool picked, commonOnly;
        bool add, others;
    } cases[] = {
        {0, false, false, true, false}, {0, true, false, true, true},  {0, true, true, false, true},
        {4, true, false, true, true},   {8, false, true, false, false}, {10, true, false, true, true},
        {5, true, false, false, false}, {6, true, false, false, false}, {7, true, false, false, false},
        {9, true, false, false, false}, {11, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.picked ? " picked" : "") + (c.commonOnly ? " common" : ""));
        // The list mode and the common-only setting are written straight into the program state,
        // without building the lists they stand for. This works because the menu derives its items
        // from the state at the moment it is opened.
        p.main->Results().comboBox1()->SetListIndex(c.picked ? 0 : -1);
        p.program.main.CurrentListMode = static_cast<std::int16_t>(c.kind);
        p.program.settings.ShowCommonOnly = c.commonOnly ? store::kTrue : store::kFalse;
        p.main->mnuAdvanced_Click();
        for (const char* item : items) {
            const bool add = std::string(item) == "mnuAdvancedAddNewSpecies";
            EXPECT_EQ(p.main->Action(item)->isEnabled(), add ? c.add : c.others) << item;
        }
        for (const char* always : {"mnuAdvancedRestoreAllOriginalSpecies", "mnuAdvancedSaveSpeciesListQZC",
                                   "mnuAdvancedSaveSpeciesListTXT", "mnuAdvancedDataLoc"})
            EXPECT_TRUE(p.main->Action(always)->isEnabled()) << always;
    }
}

TEST(AdvancedMenu, DataLocationNamesTheFolder) {
    Editing p;
    p.Run("mnuAdvancedDataLoc");
    ASSERT_EQ(p.prompter.messages.size(), 1u);
    EXPECT_EQ(p.prompter.messages[0].text.rfind(p.Folder() + "\r\n\r\nThis is the location of images", 0), 0u);
}

// The controls of the edit flows, against every control a mode may show.
const char* const kModeControls[] = {
    "Frame4",        "cmdAddFieldsDone", "cmdAddFieldsCancel", "SSTab1",          "TextSpecies",
    "lblChoose",     "cmdSaveChanges",   "cmdUndoChanges",     "cmdShowMatches",  "lblPercent",
    "PercentMatch",  "PercentMatchUp",   "PercentMatchDown",   "cmdLinkOr",       "cmdLinkAnd",
    "cmdRequired",   "cmdNegative",      "TextSearch",         "TextFamily",      "chkMatchCase",
    "chkWholeWord",  "cmdTextSpeciesStart", "cmdTextSpeciesPrevious", "cmdTextSpeciesNext", "cmdTextSpeciesEnd"};

// Controls that should be hidden are checked as well as those that should be shown. A control left
// over from the form's previous use is then reported by name.
void ExpectShowsExactly(entryforms::EntryFormControls& form, const std::set<std::string>& shown) {
    for (const char* name : kModeControls)
        EXPECT_EQ(form.Visible(Named(name)), shown.count(name) == 1) << name;
}

// The three sets tell the modes apart: typing the fields of a new species, ticking its characters,
// and changing those of an existing one. The last has the arrows to move between species, which a
// species still being added does not offer.
const std::set<std::string> kAddFields = {"Frame4", "cmdAddFieldsDone", "cmdAddFieldsCancel", "lblChoose"};
const std::set<std::string> kNewCharacters = {"SSTab1", "TextSpecies", "lblChoose", "cmdSaveChanges", "cmdUndoChanges"};
const std::set<std::string> kChangeCharacters = {"SSTab1",         "TextSpecies",         "lblChoose",
                                                 "cmdSaveChanges", "cmdUndoChanges",      "cmdTextSpeciesStart",
                                                 "cmdTextSpeciesPrevious", "cmdTextSpeciesNext", "cmdTextSpeciesEnd"};

// Add New Species walked through the real form to the end, from a form
// that showed a match: each step shows just its own controls (SAVE CHANGES,
// not SHOW MATCHES, for the new species' characters), and a match on the
// new species' characters finds it.
TEST(SpeciesEditing, AddANewSpeciesWithCharactersAndSizes) {
    Editing p;
    p.main->Framework()->MakeANewMatch();
    p.Form().SetValue(check(3), 1);
    p.main->Framework()->ShowMatches();
    p.Run("mnuAdvancedAddNewSpecies", {Answer::Ok});
    ExpectShowsExactly(p.Form(), kAddFields);
    EXPECT_EQ(p.prompter.messages[0].text, "Make sure you close any other instances of Fendrel!");
    EXPECT_EQ(p.program.match.EntryMode, matching::AddSpecies);
    auto& form = p.Form();
    EXPECT_TRUE(form.Visible(Named("Frame4")));
    EXPECT_EQ(form.Text(Named("lblChoose")), "CHECK OFF CHARACTERISTICS OF THE NEW SPECIES");
    auto* last = p.FormWidget().findChild<QWidget*>("txtAddSpeciesText_18");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->font().family(), "Times New Roman");
    // 12 points, or the largest size below whose line the lowest field (a
    // one-line box within its border) shows whole in the desktop's serif.
    const int points = last->font().pointSize();
    EXPECT_LE(points, 12);
    if (points < 12) {
        QFont larger = last->font();
        larger.setPointSize(points + 1);
        // The start value lies above any field's height, so the first visible field replaces it.
        // The check below then tries one point more: its line with the two border pixels must be
        // too high for the lowest field, or the form chose a smaller size than it needed to.
        int lowest = 1 << 20;
        for (const QPlainTextEdit* field : p.FormWidget().findChildren<QPlainTextEdit*>())
            if (field->objectName().startsWith("txtAddSpeciesText_") && field->isVisibleTo(&p.FormWidget()))
                lowest = std::min(lowest, field->height());
        EXPECT_GT(QFontMetrics(larger).lineSpacing() + 2, lowest);
    }
    // From here the program knows of an edit in progress, which is what makes it ask before the
    // form is left with unsaved fields.
    EXPECT_TRUE(p.main->EditingState().Session.DescriptionPending());

    const auto fields = NewBolete();
    for (std::size_t k = 0; k < fields.size(); ++k) form.SetText({"txtAddSpeciesText", static_cast<int>(k)}, fields[k]);
    // The earlier warning is dropped so that whatever is recorded from here on is a complaint
    // about the fields. The loop after the press prints such messages, which explain a failure
    // better than the missing species would.
    p.prompter.messages.clear();
    p.Press("cmdAddFieldsDone");
    for (const auto& m : p.prompter.messages) ADD_FAILURE() << m.text;

    // The species is in its place, current, and the form asks for its characters.
    const int s = p.Species("Aureoboletus testensis");
    ASSERT_GE(s, 0);
    EXPECT_EQ(p.program.main.CurrentSpecies, s);
    const int row = p.main->Results().comboBox1()->ListIndex();
    ASSERT_GE(row, 0);
    EXPECT_EQ(p.Rows()[static_cast<std::size_t>(row)].rfind("Aureoboletus testensis", 0), 0u);
    // The form is fetched again here because DONE has moved on from the text fields to the
    // characters.
    auto& chars = p.Form();
    ExpectShowsExactly(chars, kNewCharacters);
    EXPECT_TRUE(chars.Locked(Named("TextSpecies")));
    EXPECT_EQ(chars.Text(Named("lblChoose")),
              " FILL IN THE CHARACTERISTICS OF THE SPECIES YOU ARE ADDING, THEN CLICK 'SAVE CHANGES'. ");
    EXPECT_EQ(p.program.match.EntryMode, matching::AddSpecies);
    EXPECT_EQ(chars.Text(Named("TextSpecies")), p.program.main.CurrentSpeciesName);
    // The ticks sit at distinct places so that the stored line can be checked by position: 1, 5
    // and 9 give "0100010001", one digit for each character, starting with character 0.
    const std::vector<int> ticks = {1, 5, 9};
    for (int i : ticks) chars.SetValue(check(i), 1);
    chars.SetText(size(0), "1250");
    chars.SetText(size(1), "6.5");
    p.Press("cmdSaveChanges");
    for (const auto& m : p.prompter.messages) ADD_FAILURE() << m.text;
    EXPECT_FALSE(p.main->Framework()->FormLoaded());

    const auto& cat = p.program.category;
    for (int i : ticks) EXPECT_EQ(cat.Characters.Get(s, i), 1) << i;
    EXPECT_FLOAT_EQ(cat.Measurements.Get(s, 0), 250.0f);
    EXPECT_FLOAT_EQ(cat.Measurements.Get(s, 1), 6.5f);
    const auto added = p.Lines("Sorvanta_Added.txt");
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added[0], "Aureoboletus testensis");
    const auto dta = p.Lines("Sorvanta_Added.dta");
    ASSERT_EQ(dta.size(), 2u);
    // A size takes eight places with three decimals, and sizes follow one another without a
    // separator: 250 is "0250.000" and 6.5 is "0006.500". Readers have to cut the line by width.
    EXPECT_EQ(dta[0].substr(0, 16), "0250.0000006.500");
    EXPECT_EQ(dta[1].substr(0, 10), "0100010001");
    // A new species also joins the common list Everything.qzc, so it does not vanish when that
    // list is in use and just common species are shown.
    const auto everything = p.Lines("Everything.qzc");
    EXPECT_NE(std::find(everything.begin(), everything.end(), "Aureoboletus testensis"), everything.end());

    // A new match on its ticks lists it.
    p.main->Framework()->MakeANewMatch();
    for (int i : ticks) p.Form().SetValue(check(i), 1);
    p.main->Framework()->ShowMatches();
    EXPECT_GE(p.Row("Aureoboletus testensis"), 0);
}

TEST(SpeciesEditing, CancelOnANewSpeciesAsksNothingAndStoresNothing) {
    Editing p;
    const std::string record = p.Bytes("bol.txt");
    p.Run("mnuAdvancedAddNewSpecies", {Answer::Ok});
    p.Form().SetText({"txtAddSpeciesText", 1}, "Aureoboletus testensis Fendrel");
    // The warning shown when the command started is cleared away, so that the empty list below
    // speaks for Cancel alone.
    p.prompter.messages.clear();
    p.Press("cmdAddFieldsCancel");
    EXPECT_TRUE(p.prompter.messages.empty());
    EXPECT_FALSE(p.main->Framework()->FormLoaded());
    EXPECT_EQ(p.Bytes("bol.txt"), record);
    // The edit ended with its form: a pick and another command ask nothing.
    p.Pick("Boletus edulis");
    p.Run("mnuAdvancedShowSpeciesCharacters");
    EXPECT_TRUE(p.prompter.messages.empty());
}

TEST(SpeciesEditing, RenamingMovesTheSpeciesItsPhotosAndItsListEntries) {
    Editing p;
    // A photo belongs to a species through the name in front of " # ". Renaming the species must
    // rename the file up to that sign and keep the rest, or the picture would no longer be found.
    const std::string photo = p.Folder() + "/Images_N/Suillus luteus # Test.jpg";
    std::filesystem::create_directories(p.Folder() + "/Images_N");
    ASSERT_TRUE(platform::WriteFileAtomic(photo, "jpeg"));
    // A list the user saved also refers to species by name. It holds the old name in its first
    // line, and after the change the new name must stand at that same place with the other line
    // untouched.
    ASSERT_TRUE(platform::WriteLinesAtomic(p.Folder() + "/Mine.qzc", {"Suillus luteus", "Boletus edulis"}));
    p.Pick("Suillus luteus");
    p.Run("mnuAdvancedEditDescription", {Answer::Ok});
    EXPECT_EQ(p.program.match.EntryMode, matching::EditDescription);
    auto& form = p.Form();
    EXPECT_EQ(form.Text({"txtAddSpeciesText", 1}).rfind("Suillus luteus", 0), 0u);
    form.SetText({"txtAddSpeciesText", 1}, "Aasuillus luteus (L.) Roussel");
    p.Press("cmdAddFieldsDone");
    // The messages were not cleared after the start of the command, so its warning about other
    // running copies is still among them and has to be passed over.
    for (const auto& m : p.prompter.messages)
        if (m.text.rfind("Make sure", 0) != 0) ADD_FAILURE() << m.text;

    EXPECT_EQ(p.Species("Suillus luteus"), -1);
    const int s = p.Species("Aasuillus luteus");
    // The new name was chosen to sort before the others. The species therefore changes its index,
    // and the current species and the picked row must both follow it to the new place.
    EXPECT_EQ(s, 0);  // sorts first now
    EXPECT_EQ(p.program.main.CurrentSpecies, s);
    EXPECT_EQ(p.main->Results().comboBox1()->ListIndex(), p.Row("Aasuillus luteus"));
    EXPECT_FALSE(platform::FileExists(photo));
    EXPECT_TRUE(platform::FileExists(p.Folder() + "/Images_N/Aasuillus luteus # Test.jpg"));
    EXPECT_EQ(p.Lines("Mine.qzc"), (std::vector<std::string>{"Aasuillus luteus", "Boletus edulis"}));
}

// Change Species Characters shows its controls whatever the form showed:
// nothing, a match, the read-only show mode, a new species' fields.
TEST(SpeciesEditing, ChangeCharactersShowsItsControlsWhateverTheFormShowed) {
    Editing p;
    const struct {
        const char* before;
        std::function<void(Editing&)> prepare;
    } cases[] = {
        {"no form", [](Editing&) {}},
        {"a match being entered",
         [](Editing& e) {
             e.main->Framework()->MakeANewMatch();
             e.Form().SetValue(check(3), 1);
         }},
        {"the show mode", [](Editing& e) { e.Run("mnuAdvancedShowSpeciesCharacters"); }},
        {"a new species' fields",
         [](Editing& e) {
             // This leaves a new species' form open without saving, so that the next command finds
             // an edit it must deal with first.
             e.Run("mnuAdvancedAddNewSpecies", {Answer::Ok});
             e.prompter.answers = {Answer::No};  // Change Species Characters asks about them
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        p.Pick("Boletus edulis");
        c.prepare(p);
        // The species is picked again because the preparation may have changed what is selected,
        // and the command is enabled just for a picked row.
        p.Pick("Boletus edulis");
        p.Run("mnuAdvancedChangeSpeciesCharacters", {Answer::Ok, Answer::No});
        EXPECT_EQ(p.program.match.EntryMode, matching::ChangeCharacters);
        ExpectShowsExactly(p.Form(), kChangeCharacters);
        // The form is unloaded by hand because one program serves the four cases. Otherwise a case
        // would start from the controls of the one before it, and "no form" would be true for the
        // first case alone by luck of its position.
        p.main->Framework()->UnloadForm();
    }
}

TEST(SpeciesEditing, ABadSizeRefusesTheSaveAndStoresNothing) {
    Editing p;
    p.Pick("Boletus edulis");
    const int s = p.program.main.CurrentSpecies;
    p.Run("mnuAdvancedChangeSpeciesCharacters", {Answer::Ok});
    EXPECT_EQ(p.program.match.EntryMode, matching::ChangeCharacters);
    auto& form = p.Form();
    EXPECT_EQ(form.Text(Named("lblChoose")), "MATCHING DATA (NOT A CHARACTER LIST).  YOU MAY EDIT CHECKBOXES");
    const std::string file = p.Bytes("bolData.dta");
    // The tick is turned to whatever it is not at present, so the test does not depend on the
    // sample data and an accidental store can be told from the old state.
    const int flip = p.program.category.Characters.Get(s, 0) == 1 ? 0 : 1;
    form.SetValue(check(0), static_cast<std::int16_t>(flip));
    // A good tick and a good size stand beside the bad one on purpose. A save that stored values
    // while still checking would already have taken these two when it reached "1.2.3"; so the
    // whole form has to be checked before anything is written.
    form.SetText(size(0), "12");
    form.SetText(size(3), "1.2.3");
    p.prompter.messages.clear();
    p.Press("cmdSaveChanges");
    ASSERT_EQ(p.prompter.messages.size(), 1u);
    EXPECT_EQ(p.prompter.messages[0].text,
              std::string(editing::kNotANumber) + "\r\n" + editing::kRegionalHint);
    EXPECT_EQ(p.Bytes("bolData.dta"), file);
    EXPECT_NE(p.program.category.Characters.Get(s, 0), flip);
    EXPECT_NE(p.program.category.Measurements.Get(s, 0), 12.0f);
    // The log of changes must stay as empty as the data. A logged change that was never made would
    // be misleading to whatever reads the log later.
    EXPECT_FALSE(platform::FileExists(p.Folder() + "/Sorvanta_Changed.dta"));
    // The form keeps what the user filled in, to mend and save again.
    ASSERT_TRUE(p.main->Framework()->FormLoaded());
    EXPECT_EQ(form.Text(size(0)), "12");
    // Correcting the one bad box is enough: the values typed before are still in the form and are
    // stored with it. The log then holds three lines for the change: the name, the sizes and the
    // ticks.
    form.SetText(size(3), "1.5");
    p.Press("cmdSaveChanges");
    EXPECT_EQ(p.program.category.Characters.Get(s, 0), flip);
    EXPECT_FLOAT_EQ(p.program.category.Measurements.Get(s, 0), 12.0f);
    const auto log = p.Lines("Sorvanta_Changed.dta");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], p.program.main.CurrentSpeciesName);
}

// A save asked for on the way out that fails (a size box that is not a
// number) keeps the form, its species and its edits, wherever the way out
// was: the question is asked again the next time, and the edit can still be
// mended and saved.
TEST(SpeciesEditing, AFailedSaveKeepsTheFormItsSpeciesAndItsEditsWhereverItWasAskedFrom) {
    // Each way out is an ordinary user action, run from the same state. A new way to leave the
    // form belongs in this table, since it has to ask the question and stop when the save fails.
    const struct {
        const char* from;
        std::function<void(Editing&)> leave;
    } ways[] = {
        {"a pick in the list", [](Editing& e) { e.main->SelectSpeciesRow(e.Species("Suillus luteus")); }},
        {"a species arrow", [](Editing& e) { e.Press("cmdTextSpeciesNext"); }},
        {"closing the form", [](Editing& e) { e.FormWidget().close(); }},
        {"Escape on the form", [](Editing& e) { QTest::keyClick(&e.FormWidget(), Qt::Key_Escape); }},
        {"a category switch", [](Editing& e) { e.main->Action("mnuChooseGilled")->trigger(); }},
        {"a new match", [](Editing& e) { e.main->Action("mnuSorvantaMakeANewMatch")->trigger(); }},
        {"a list command", [](Editing& e) { e.main->Action("mnuListCategory")->trigger(); }},
        {"the glossary", [](Editing& e) { e.main->Action("mnuListGlossary")->trigger(); }},
        {"closing the program", [](Editing& e) { e.main->close(); }},
        {"File > Exit", [](Editing& e) { e.main->Action("mnuFileExit")->trigger(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.from);
        // A new program is made for each way, because some of them end it or switch the category
        // once the save succeeds.
        Editing p;
        p.main->show();
        p.Pick("Boletus edulis");
        const int s = p.program.main.CurrentSpecies;
        const int row = p.main->Results().comboBox1()->ListIndex();
        p.Run("mnuAdvancedChangeSpeciesCharacters", {Answer::Ok});
        const std::string file = p.Bytes("bolData.dta");
        const int flip = p.program.category.Characters.Get(s, 0) == 1 ? 0 : 1;
        // One tick, one good size and one bad size are entered, so the checks can show both that
        // nothing was stored and that the form has kept good and bad input alike.
        p.Form().SetValue(check(0), static_cast<std::int16_t>(flip));
        p.Form().SetText(size(0), "12");
        p.Form().SetText(size(3), "twelve");
        p.prompter.messages.clear();
        // Yes asks for the save, and the save then fails on "twelve". The failure has to reach the
        // code that wanted to leave, so that it gives up the step it had in hand.
        p.prompter.answers = {Answer::Yes};
        way.leave(p);
        for (const auto& m : p.prompter.messages)
            if (m.title != "Save changes?" && m.text != editing::kNotANumber) ADD_FAILURE() << m.text;
        // Nothing stored, nothing left: the form, its species and its edits.
        EXPECT_EQ(p.Bytes("bolData.dta"), file);
        ASSERT_TRUE(p.main->Framework()->FormLoaded());
        EXPECT_TRUE(p.main->isVisible());
        // The steps that switch the category or the list must be undone or not begun. The menu
        // tick is checked apart from the state because a checkable item can change its own tick
        // when it is triggered.
        EXPECT_EQ(p.program.main.CurrentCategory, store::kBoletes);
        EXPECT_TRUE(p.main->Action("mnuChooseBoletes")->isChecked());
        EXPECT_EQ(p.program.match.EntryMode, matching::ChangeCharacters);
        EXPECT_EQ(p.program.main.CurrentSpecies, s);
        EXPECT_EQ(p.main->Results().comboBox1()->ListIndex(), row);
        EXPECT_EQ(p.Form().Text(Named("TextSpecies")), p.program.main.CurrentSpeciesName);
        EXPECT_EQ(p.Form().Value(check(0)), flip);
        EXPECT_EQ(p.Form().Text(size(0)), "12");
        EXPECT_EQ(p.Form().Text(size(3)), "twelve");
        // Every way out asked once, and the save failed once.
        ASSERT_EQ(p.prompter.messages.size(), 2u);
        EXPECT_EQ(p.prompter.messages[0].title, "Save changes?");
        EXPECT_EQ(p.prompter.messages[1].text, editing::kNotANumber);
        // Mended, the same way out saves it (it is asked about again).
        p.Form().SetText(size(3), "3");
        // With the size mended, the same action is repeated. One message now suffices, the
        // question, and the change reaches the data file and the log.
        p.prompter.messages.clear();
        p.prompter.answers = {Answer::Yes};
        way.leave(p);
        ASSERT_EQ(p.prompter.messages.size(), 1u);
        EXPECT_EQ(p.prompter.messages[0].title, "Save changes?");
        EXPECT_NE(p.Bytes("bolData.dta"), file);
        EXPECT_EQ(p.Lines("Sorvanta_Changed.dta").size(), 3u);
    }
}

// A character the species files cannot hold (they are Windows-1252) is
// refused with the character named, instead of being saved as "?".
TEST(SpeciesEditing, ACharacterTheFilesCannotHoldIsRefusedByName) {
    Editing p;
    const std::string record = p.Bytes("bol.txt");
    p.Run("mnuAdvancedAddNewSpecies", {Answer::Ok});
    const auto fields = NewBolete();
    for (std::size_t k = 0; k < fields.size(); ++k) p.Form().SetText({"txtAddSpeciesText", static_cast<int>(k)}, fields[k]);
    // The text is put into the widget itself because the form's SetText takes bytes in
    // Windows-1252, in which this text cannot be written at all. The field may be either kind of
    // text widget, so both are tried.
    auto* english = p.FormWidget().findChild<QWidget*>("txtAddSpeciesText_2");
    ASSERT_TRUE(english);
    // The literal is broken before the "d" because a hexadecimal escape takes in as many hex
    // digits as follow it, and "d" is one. The last letter is not in Windows-1252 either; the
    // message names the first one found and the text before it, so the user can find the place.
    const QString typed = QString::fromUtf8("Test Bolete of \xC5\x81\xC3\xB3" "d\xC5\xBA");  // Łódź: ó is Windows-1252, Ł is not
    if (auto* line = qobject_cast<QLineEdit*>(english)) line->setText(typed);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(english)) text->setPlainText(typed);
    p.prompter.messages.clear();
    p.Press("cmdAddFieldsDone");
    ASSERT_EQ(p.prompter.messages.size(), 1u);
    const std::string& message = p.prompter.messages[0].text;
    EXPECT_EQ(message.rfind("The ENGLISH NAME(S) field holds a character that cannot be saved: U+0141, after \"Test Bolete of \".", 0), 0u)
        << message;
    EXPECT_EQ(p.Bytes("bol.txt"), record);
    EXPECT_EQ(p.program.match.EntryMode, matching::AddSpecies);
    ASSERT_TRUE(p.main->Framework()->FormLoaded());
    EXPECT_TRUE(p.Form().Visible(Named("Frame4")));
    // Written otherwise, it is saved.
    p.Form().SetText({"txtAddSpeciesText", 2}, "Test Bolete of L\xF3" "dz");
    // The byte F3 is the accented o in Windows-1252. It must arrive in the file unchanged, which
    // shows that the check refuses what the encoding lacks and not accented letters in general.
    p.prompter.messages.clear();
    p.Press("cmdAddFieldsDone");
    for (const auto& m : p.prompter.messages) ADD_FAILURE() << m.text;
    EXPECT_NE(p.Bytes("bol.txt").find("ENGLISH NAME(S)  Test Bolete of L\xF3" "dz"), std::string::npos);
}

// Changes a kill interrupted, and the copies it left, are settled when the
// program starts, before anything reads the data folder: the journal of an
// interrupted bolete change is completed, that of a gilled change that was
// being undone is undone, and only the program's own leftovers go.
TEST(StartUp, PendingChangesAreSettledAndLeftoversRemovedBeforeTheDataAreRead) {
    // The harness is not started yet. The files of an interrupted run have to be in the folder
    // before Start, since they are settled at the beginning of the start.
    mainwindowtest::Harness h;
    const auto& dir = h.data.dir;
    const std::string bolete = dir.Read("bol.txt");
    const std::string gilled = dir.Read("gil.txt");
    dir.Write(".Sorvanta_Changed.dta.bol.new", "Boletus edulis Bull.\r\nsizes\r\nticks\r\n");
    dir.Write(".bol.txt.bol.old", bolete);
    // A journal's first line gives the direction; each further line names the target, the file
    // holding its new content and the copy of its old content, separated by tabs. The empty third
    // part in the first entry says that the target did not exist before. Going forward, a missing
    // new file means that this step was already done, as with bol.txt here.
    dir.Write("bol.commit", "forward\r\nSorvanta_Changed.dta\t.Sorvanta_Changed.dta.bol.new\t\r\n"
                            "bol.txt\t.bol.txt.bol.new\t.bol.txt.bol.old\r\n");  // bol.txt was put in place
    dir.Write(".gil.txt.gil.old", gilled);
    dir.Write("gil.txt", "half of a change being undone");
    // Going backward, the target is put back from its old copy. The half-written gil.txt must be
    // replaced even though its new file is no longer there.
    dir.Write("gil.commit", "backward\r\ngil.txt\t.gil.txt.gil.new\t.gil.txt.gil.old\r\n");
    for (const char* left : {".gilData.dta.gil.new", ".user.txt.allcategories.old", ".bol.commit.Ab12Cd",
                             "._Latin_names.txt.x9Y8z7"})
        dir.Write(left, "left over");
    // A hidden file that does not follow the program's own naming belongs to the user. The
    // clean-up has to go by the full pattern of the names, not by the leading dot.
    dir.Write(".mine", "the user's");
    h.Start();
    for (const auto& m : h.prompter.messages)
        if (m.text.find("interrupted") != std::string::npos) ADD_FAILURE() << m.text;
    EXPECT_EQ(dir.Read("Sorvanta_Changed.dta"), "Boletus edulis Bull.\r\nsizes\r\nticks\r\n");
    EXPECT_EQ(dir.Read("bol.txt"), bolete);
    EXPECT_EQ(dir.Read("gil.txt"), gilled);
    std::vector<std::string> hidden;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (name.front() == '.' || name.ends_with(".commit")) hidden.push_back(name);
    }
    // One comparison covers the two journals, the copies they used and the four stray files: the
    // single hidden name left may be the user's own.
    EXPECT_EQ(hidden, std::vector<std::string>{".mine"});
    EXPECT_GT(h.program.category.SpeciesCount, 0);
}

TEST(SpeciesEditing, LeavingChangedCharactersAsksToSave) {
    Editing p;
    p.Pick("Boletus edulis");
    const int s = p.program.main.CurrentSpecies;
    p.Run("mnuAdvancedChangeSpeciesCharacters", {Answer::Ok});
    const int flip = p.program.category.Characters.Get(s, 2) == 1 ? 0 : 1;
    p.Form().SetValue(check(2), static_cast<std::int16_t>(flip));
    p.prompter.messages.clear();
    // Here the values are good, so Yes saves and the form closes with the one question. It is the
    // counterpart to the failed saves above.
    p.prompter.answers = {Answer::Yes};
    p.FormWidget().close();
    ASSERT_EQ(p.prompter.messages.size(), 1u);
    EXPECT_EQ(p.prompter.messages[0].title, "Save changes?");
    EXPECT_EQ(p.program.category.Characters.Get(s, 2), flip);
}

TEST(SpeciesEditing, DeleteCancelledChangesNothingAndOkRemovesEverywhere) {
    Editing p;
    p.Pick("Suillus luteus");
    // Both files are kept as bytes: the descriptions and the matching data are stored apart, and a
    // cancelled delete must have touched neither.
    const std::string record = p.Bytes("bol.txt"), data = p.Bytes("bolData.dta");
    const auto mode = p.program.match.EntryMode;
    const int count = p.program.category.SpeciesCount;
    p.Run("mnuAdvancedDeleteSpecies", {Answer::Cancel});
    ASSERT_EQ(p.prompter.messages.size(), 1u);
    EXPECT_EQ(p.prompter.messages[0].text,
              "You are about to delete a species completely.\n\r\n\rSuillus luteus (L.) Roussel (BOLETES)\n\r\n\r"
              "Make sure you close any other instances of Fendrel!");
    EXPECT_EQ(p.program.match.EntryMode, mode);
    EXPECT_EQ(p.Bytes("bol.txt"), record);
    EXPECT_EQ(p.Bytes("bolData.dta"), data);

    const int s = p.program.main.CurrentSpecies;
    // The name is copied before the delete because the table closes up afterwards, and the
    // following species takes over index s. Comparing names rather than indexes shows that the
    // program took up that species and did not just keep the old number.
    const auto nextName = p.program.category.LatinNames[static_cast<std::size_t>(s + 1)];
    p.Run("mnuAdvancedDeleteSpecies", {Answer::Ok});
    EXPECT_EQ(p.Species("Suillus luteus"), -1);
    EXPECT_EQ(p.Row("Suillus luteus"), -1);
    EXPECT_EQ(p.program.category.SpeciesCount, count - 1);
    // The character table must shrink with the names. If it kept its old row, the species after
    // the deleted one would show the characters of their neighbours.
    EXPECT_EQ(p.program.category.Characters.SpeciesCount(), count - 1);
    EXPECT_EQ(p.Bytes("bol.txt").find("Suillus luteus (L.)"), std::string::npos);
    EXPECT_EQ(p.Lines("Sorvanta_Deleted.txt").back().rfind("Suillus luteus", 0), 0u);
    // The species now in its place is picked, by identity.
    EXPECT_EQ(p.program.main.CurrentSpeciesName, nextName);
}

TEST(SpeciesEditing, ShowModeColoursAMatchedSpeciesGreenAndRed) {
    Editing p;
    auto& cat = p.program.category;
    // Two characters some species has one of and not the other.
    int a = -1, b = -1, target = -1;
    // The three loops end together as soon as target is set. The pair is searched for in the
    // sample data instead of being fixed, so changes to the sample do not break the test.
    for (int i = 0; i < 60 && target < 0; ++i)
        for (int j = i + 1; j < 60 && target < 0; ++j)
            for (int sp = 0; sp < cat.SpeciesCount && target < 0; ++sp)
                if (cat.Characters.Get(sp, i) == 1 && cat.Characters.Get(sp, j) == 0) a = i, b = j, target = sp;
    ASSERT_GE(target, 0);
    p.main->Framework()->MakeANewMatch();
    p.Form().SetValue(check(a), 1);
    p.Form().SetValue(check(b), 1);
    // The species has one of the two ticked characters, a score of 50 %. The limit is lowered to
    // that, or it would not be in the list to be picked.
    p.Form().SetText(Named("PercentMatch"), "50");
    p.main->Framework()->ShowMatches();
    const std::string name = cat.LatinNames[static_cast<std::size_t>(target)];
    const int row = p.Row(name);
    ASSERT_GE(row, 0) << name;
    p.main->Results().comboBox1()->SetListIndex(row);
    p.Run("mnuAdvancedShowSpeciesCharacters");
    EXPECT_EQ(p.program.match.EntryMode, matching::ShowCharacters);
    auto& form = p.Form();
    // The colours compare the species with the search that led to it: the ticked character it has
    // is green, the one it lacks is red. The boxes are locked, as this mode is for looking only.
    EXPECT_EQ(form.ForeColour(check(a)), entryforms::CaptionColour::MatchedGreen);
    EXPECT_EQ(form.ForeColour(check(b)), entryforms::CaptionColour::UnmatchedRed);
    EXPECT_TRUE(form.Locked(size(0)));
    EXPECT_TRUE(form.Visible(Named("cmdTextSpeciesNext")));
}

// ---- The description form's keys (Advanced > Edit Description)

struct DescriptionForm : Editing {
    // The main window has to be visible before the form is opened, since focus and key presses
    // need an active window. Reopen is separate so that a test can open the form again without
    // switching the category.
    void Open(store::CategoryIndex category, const std::string& name) {
        main->SwitchCategory(category);
        main->show();
        Reopen(name);
    }
    void Reopen(const std::string& name) {
        Pick(name);
        Run("mnuAdvancedEditDescription", {Answer::Ok});
        ASSERT_EQ(program.match.EntryMode, matching::EditDescription);
        // Qt moves the keyboard focus properly in an active window alone, so the test waits for
        // activation before it sends keys. The messages are cleared last; tests may then read the
        // list as what happened after the opening.
        FormWidget().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FormWidget()));
        prompter.messages.clear();
    }
    QPlainTextEdit* Field(int k) {
        return FormWidget().findChild<QPlainTextEdit*>(QString("txtAddSpeciesText_%1").arg(k));
    }
    // This asks the form which of its widgets has the focus. Key sends to that widget, so a test
    // follows the focus just as a user's keyboard would.
    QWidget* Focused() { return FormWidget().focusWidget(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(Focused(), key, mods); }
    // Types over the whole text of field k.
    void Retype(int k, const QString& text) {
        Field(k)->setFocus();
        Field(k)->selectAll();
        QTest::keyClicks(Field(k), text);
    }
    // Types at the end of field k.
    void TypeAtEnd(int k, const QString& text) {
        Field(k)->setFocus();
        Field(k)->moveCursor(QTextCursor::End);
        QTest::keyClicks(Field(k), text);
    }
    // The record of the species whose Latin names begin with `latin`.
    std::vector<std::string> Record(const std::string& file, const std::string& latin) {
        const auto lines = Lines(file);
        // The LATIN NAME(S) line is the third of a record, so the record starts two lines before
        // it and runs for the category's number of lines. Starting the search at 2 keeps i - 2
        // from going below zero, and the second condition refuses a record that the end of the
        // file cuts short.
        const auto n = static_cast<std::size_t>(store::Category(program.main.CurrentCategory).RecordLineCount);
        for (std::size_t i = 2; i < lines.size(); ++i)
            if (lines[i].rfind("LATIN NAME(S)  " + latin, 0) == 0 && i + n - 2 <= lines.size())
                return {lines.begin() + static_cast<std::ptrdiff_t>(i - 2),
                        lines.begin() + static_cast<std::ptrdiff_t>(i - 2 + n)};
        return {};
    }
};

bool HoldsControlCharacter(const std::string& text) {
    // The test c >= 0 matters where char is signed: the accented letters of Windows-1252 are then
    // negative and would otherwise count as less than 0x20.
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 0 && c < 0x20; });
}

// The form opens on its first field; Tab and Shift+Tab (and Ctrl+Tab and
// Ctrl+Shift+Tab) go from field to field in reading order, column by
// column, then to CANCEL and DONE and round again; no TAB is typed into a
// field; the field with the focus is framed in the highlight colour.
TEST(DescriptionForm, TabGoesFromFieldToFieldInReadingOrder) {
    DescriptionForm p;
    p.Open(store::kGilled, "Amanita pantherina");
    std::vector<QWidget*> order;
    for (int k = 0; k <= 20; ++k) order.push_back(p.Field(k));
    order.push_back(p.FormWidget().findChild<QPushButton*>("cmdAddFieldsCancel"));
    order.push_back(p.FormWidget().findChild<QPushButton*>("cmdAddFieldsDone"));
    EXPECT_EQ(p.Focused(), p.Field(0));
    // The loop runs one step past the last entry, and the remainder turns that step into entry 0.
    // With 21 fields and two buttons, step 23 must lead back to the first field.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        p.Key(Qt::Key_Tab);
        EXPECT_EQ(p.Focused(), order[i % order.size()]) << i;
    }
    // Qt reports Shift+Tab as a key of its own, Backtab. From the first field it has to wrap round
    // to DONE, and a second press must reach CANCEL.
    p.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(p.Focused(), order.back());
    p.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(p.Focused(), order[order.size() - 2]);
    p.Field(11)->setFocus();
    p.Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(p.Focused(), p.Field(12));
    p.Key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p.Focused(), p.Field(11));
    for (int k = 0; k <= 20; ++k) EXPECT_FALSE(p.Field(k)->toPlainText().contains('\t')) << k;

    // The frame: the highlight colour around the field with the focus, grey
    // around the others.
    const QColor highlight = p.FormWidget().palette().color(QPalette::Highlight);
    // The frame is read from the drawn widget: the pixel at its left edge, half way down, clear of
    // the corners. Field 11 holds the focus at this point from the steps above, so it is the one
    // to show the highlight.
    auto edge = [](QWidget* w) {
        const QImage image = w->grab().toImage();
        return image.pixelColor(0, image.height() / 2);
    };
    EXPECT_EQ(edge(p.Field(11)), highlight);
    EXPECT_EQ(edge(p.Field(12)), QColor(0x8c, 0x8c, 0x8c));
}

// Nothing typed or pasted puts a control character into the record: Tab
// leaves the field, a line break in a long field becomes a blank at DONE, a
// paste into a one-line field stays on its line.
TEST(DescriptionForm, TypedTabsAndLineBreaksNeverReachTheRecord) {
    DescriptionForm p;
    p.Open(store::kGilled, "Amanita pantherina");
    p.TypeAtEnd(11, " Sweet.");
    p.Key(Qt::Key_Tab);
    EXPECT_EQ(p.Focused(), p.Field(12));
    // Enter in a long field is a line break there, not DONE.
    p.TypeAtEnd(3, "");
    // Return goes into field 3, a long one, to which the cursor was just moved without typing
    // anything. The form must still be open afterwards, because the same key presses DONE in a
    // one-line field.
    p.Key(Qt::Key_Return);
    QTest::keyClicks(p.Field(3), "Second line.");
    EXPECT_TRUE(p.main->Framework()->FormLoaded());
    EXPECT_TRUE(p.Field(3)->toPlainText().contains('\n'));
    // Pasted texts with tabs and breaks.
    QApplication::clipboard()->setText("Pasted\ttext\r\nhere.");
    p.TypeAtEnd(18, " ");
    p.Field(18)->paste();
    p.Field(2)->setFocus();
    p.Field(2)->selectAll();
    QApplication::clipboard()->setText("Panther\nCap");
    // In a one-line field the break turns into a blank on pasting, while the long field above
    // keeps it until DONE. The user thus sees at once what will be stored.
    p.Field(2)->paste();
    EXPECT_EQ(p.Field(2)->toPlainText(), "Panther Cap");

    p.Press("cmdAddFieldsDone");
    // The message in the output is read just when the check fails, since the macro does not
    // evaluate it otherwise. This is why messages[0] may stand here although the list should be
    // empty.
    EXPECT_TRUE(p.prompter.messages.empty()) << p.prompter.messages[0].text;
    EXPECT_FALSE(p.main->Framework()->FormLoaded());
    const auto record = p.Record("gil.txt", "Amanita pantherina");
    ASSERT_EQ(record.size(), 19u);
    for (const auto& line : record) EXPECT_FALSE(HoldsControlCharacter(line)) << line;
    EXPECT_EQ(record[3], "ENGLISH NAME(S)  Panther Cap");
    EXPECT_NE(record[4].find(" Second line."), std::string::npos) << record[4];
    EXPECT_EQ(record[10].rfind("ODOR  ", 0), 0u);
    EXPECT_EQ(record[10].substr(record[10].size() - 7), " Sweet.");
    EXPECT_EQ(record[17].rfind("SIMILAR  ", 0), 0u);
    // Tab and CR LF each became a single blank. The 18 characters are the typed blank and "Pasted
    // text here."; two blanks for CR and LF would shift the comparison.
    EXPECT_EQ(record[17].substr(record[17].size() - 18), " Pasted text here.");
}

// Enter in a one-line field presses DONE; the text is saved as typed,
// without a hidden line break or a trailing blank to fail the checks.
TEST(DescriptionForm, EnterInAOneLineFieldPressesDone) {
    // The family line is put together from two fields, the family and the one with the higher
    // groups. Three words there become order, class and phylum with their titles, a single word
    // just "of Order". The cases change either part and leave the other as it was in the file.
    const struct {
        store::CategoryIndex category;
        const char* species;
        int field;
        const char* typed;
        const char* familyLine;
    } cases[] = {
        {store::kBirdsNests, "Cyathus olla", 18, "Agaricales Agaricomycetes Basidiomycota",
         "FAMILY  Nidulariaceae, Order Agaricales, Class Agaricomycetes, Phylum Basidiomycota"},
        {store::kGilled, "Amanita pantherina", 20, "Amanitales", "FAMILY  Amanitaceae of Order Amanitales"},
        {store::kGilled, "Amanita pantherina", 0, "Amanitidaceae", "FAMILY  Amanitidaceae of Order Agaricales"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DescriptionForm p;
        p.Open(c.category, c.species);
        p.Retype(c.field, c.typed);
        p.Key(Qt::Key_Return);
        EXPECT_TRUE(p.prompter.messages.empty()) << p.prompter.messages[0].text;
        EXPECT_FALSE(p.main->Framework()->FormLoaded());
        const auto record = p.Record(std::string(store::CategoryPrefix(c.category)) + ".txt", c.species);
        ASSERT_GT(record.size(), 1u);
        EXPECT_EQ(record[1], c.familyLine);
    }
}

// Escape asks about saving only when a field differs from what the form
// was opened with.
TEST(DescriptionForm, EscapeAsksOnlyWhenAFieldDiffersFromWhatWasLoaded) {
    DescriptionForm p;
    p.Open(store::kGilled, "Amanita pantherina");
    const std::string file = p.Bytes("gil.txt");
    p.Key(Qt::Key_Escape);
    EXPECT_TRUE(p.prompter.messages.empty()) << p.prompter.messages[0].text;
    EXPECT_FALSE(p.main->Framework()->FormLoaded());

    // Typed and taken back: nothing differs.
    p.Reopen("Amanita pantherina");
    p.TypeAtEnd(11, "x");
    // The text is compared with what was loaded, so typing and taking back counts as no change. A
    // mere note that something was typed would ask here for nothing.
    p.Key(Qt::Key_Backspace);
    p.Key(Qt::Key_Escape);
    EXPECT_TRUE(p.prompter.messages.empty()) << p.prompter.messages[0].text;
    EXPECT_FALSE(p.main->Framework()->FormLoaded());

    // A change is asked about; No keeps the file as it was.
    p.Reopen("Amanita pantherina");
    p.TypeAtEnd(11, "x");
    // No closes the form and drops the change, and the file must keep its bytes. The answer is set
    // just before the key because the question comes up while Escape is being handled.
    p.prompter.answers = {Answer::No};
    p.Key(Qt::Key_Escape);
    ASSERT_EQ(p.prompter.messages.size(), 1u);
    EXPECT_EQ(p.prompter.messages[0].text, "Do you want to save any additions you have made to description?");
    EXPECT_FALSE(p.main->Framework()->FormLoaded());
    EXPECT_EQ(p.Bytes("gil.txt"), file);
}

}  // namespace

// After DONE the species stays picked and its description shows what was
// saved, whichever field changed, also where the list is not refilled.
TEST(DescriptionForm, TheSavedDescriptionIsShownAfterDone) {
    const struct {
        store::CategoryIndex category;
        const char* species;
        int field;
        const char* typed;
    } cases[] = {
        {store::kGilled, "Amanita pantherina", 11, "Faint, of raw radish."},           // ODOR
        {store::kGilled, "Amanita pantherina", 3, "A brown cap with white warts."},   // NOTES
        {store::kBoletes, "Suillus luteus", 9, "Faint, of fresh fruit."},             // ODOR
        {store::kBoletes, "Suillus luteus", 2, "Slippery Jill"},                      // ENGLISH NAME(S)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DescriptionForm p;
        p.Open(c.category, c.species);
        p.Retype(c.field, c.typed);
        p.Press("cmdAddFieldsDone");
        EXPECT_TRUE(p.prompter.messages.empty()) << p.prompter.messages[0].text;
        EXPECT_FALSE(p.main->Framework()->FormLoaded());
        // The index is looked up again by name after the save rather than remembered from before
        // it, as saving may rebuild the tables the index refers to.
        EXPECT_EQ(p.program.main.CurrentSpecies, p.Species(c.species));
        EXPECT_TRUE(p.main->Descriptions().Text1(0)->toPlainText().contains(c.typed)) << p.main->Descriptions().Text1(0)->toPlainText().toStdString();
        // The new text must appear in the window that already showed the species. Opening a second
        // one for it would leave the old description standing beside the new.
        EXPECT_EQ(p.main->Descriptions().OpenDescriptionWindows(), 1);
    }
}
