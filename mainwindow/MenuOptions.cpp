// The Options menu: every command changes the user's settings, sets its
// check marks, saves user.txt at once and brings the screen up to date
// (the description shown again, surplus panes closed, the list rebuilt or
// the match run again, the data converted to the other unit).
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <limits>

#include "editing/ConvertUnits.h"
#include "mainwindow/SimpleComboBox.h"
#include "mainwindow/UserSettingsFile.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace mainwindow {

namespace {

using store::kFalse;
using store::kTrue;

constexpr const char* kWindowItems[3] = {"mnuOptions1DescriptionWindow", "mnuOptions2DescriptionWindows",
                                         "mnuOptions3DescriptionWindows"};
constexpr const char* kModeItems[4] = {"mnuOptionsDoubleClickAllIllustrations", "mnuOptionsDoubleClickMainIllustration",
                                       "mnuOptionsDoubleClickNoIllustrations", "mnuOptionsClickMainIllustration"};
constexpr const char* kPositionItems[3] = {"mnuOptionsPositionOfIllustrationsCenter",
                                           "mnuOptionsPositionOfIllustrationsLowerLeft",
                                           "mnuOptionsPositionOfIllustrationsLowerRight"};

// Checks item `value` (1-based) of a group and unchecks the others; a value
// outside the group leaves every mark as it is.
template <std::size_t N>
void CheckOneOf(const MainWindow& w, const char* const (&items)[N], int value) {
    if (value < 1 || value > static_cast<int>(N)) return;
    for (std::size_t i = 0; i < N; ++i) w.Action(items[i])->setChecked(static_cast<int>(i) + 1 == value);
}

void CheckPair(const MainWindow& w, const char* on, const char* off) {
    w.Action(on)->setChecked(true);
    w.Action(off)->setChecked(false);
}

// A point size as the settings keep it: whole points, a half going to the
// even neighbour.
std::int16_t WholePoints(double size) {
    const double whole = std::nearbyint(size);
    if (!(whole >= 1)) return 1;
    return static_cast<std::int16_t>(std::min<double>(whole, std::numeric_limits<std::int16_t>::max()));
}

// The font fields of one option, as the font dialog sets them.
struct FontFields {
    std::string& name;
    std::int16_t& size;
    std::int16_t& italic;
    std::int16_t& bold;
    std::int16_t& useDefault;
};

bool ChooseFontInto(platform::Prompter& prompter, FontFields f) {
    // The dialog opens on the size and style in use; the face is its own.
    auto chosen = prompter.ChooseFont({"", static_cast<double>(f.size), f.italic != 0, f.bold != 0});
    if (!chosen) return false;
    f.name = chosen->name;
    f.size = WholePoints(chosen->size);
    f.italic = chosen->italic ? kTrue : kFalse;
    f.bold = chosen->bold ? kTrue : kFalse;
    f.useDefault = kFalse;
    return true;
}

}  // namespace

void MainWindow::BuildOptionsMenu(QMenuBar* bar) {
    QMenu* options = bar->addMenu("&Options");
    options->setObjectName("mnuOptions");
    // Each item's mark shows a setting: a click never flips it by itself,
    // the command sets it (or leaves it, when it does nothing).
    auto item = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> handler) {
        QAction* a = AddAction(menu, name, caption);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [a, handler](bool nowChecked) {
            a->setChecked(!nowChecked);
            handler();
        });
        return a;
    };
    auto submenu = [this](QMenu* menu, const char* name, const char* caption) {
        QMenu* sub = menu->addMenu(caption);
        sub->menuAction()->setObjectName(name);
        actions_[name] = sub->menuAction();
        return sub;
    };
    auto& s = program_.settings;

    item(options, "mnuOptionsShowCommonOnly", "Show Common Onl&y", [this] { mnuOptionsShowCommonOnly_Click(); });
    item(options, "mnuOptionsShowAllSpecies", "S&how All Species", [this] { mnuOptionsShowAllSpecies_Click(); });
    AddAction(options, "mnuOptionsChooseCommonList", "Choose Common &List...",
              [this] { mnuOptionsChooseCommonList_Click(); });
    options->addSeparator();
    item(options, "mnuOptionsShortDescriptions", "Sho&rt Descriptions", [this] { SetShortDescriptions(true); });
    item(options, "mnuOptionsLongDescriptions", "Lo&ng Descriptions", [this] { SetShortDescriptions(false); });
    item(options, "mnuOptionsShowGlossaryHyperlinks", "Sho&w Glossary Hyperlinks", [this] {
        const bool on = program_.settings.ShowGlossaryHyperlinks != kTrue;
        Action("mnuOptionsShowGlossaryHyperlinks")->setChecked(on);
        SetGlossaryHyperlinks(on);
    });
    options->addSeparator();
    QMenu* position = submenu(options, "mnuOptionsPositionOfIllustrations", "&Position of Illustrations");
    const char* positionCaptions[3] = {"&Center", "Lower &Left", "Lower &Right"};
    for (int i = 0; i < 3; ++i)
        item(position, kPositionItems[i], positionCaptions[i], [this, i] {
            program_.settings.IllustrationPosition = static_cast<std::int16_t>(i + 1);
            CheckOneOf(*this, kPositionItems, i + 1);
            SaveUserSettings();
        });
    // The three switches that test for 0: a hand-edited 1 goes off.
    auto zeroTested = [this, &item](QMenu* menu, const char* name, const char* caption, store::Flag& field) {
        item(menu, name, caption, [this, name, &field] {
            field = field == 0 ? kTrue : kFalse;
            Action(name)->setChecked(field != 0);
            SaveUserSettings();
        });
    };
    zeroTested(options, "mnuOptionsAllowMultipleIllustrations", "Allow &Multiple Illustrations",
               s.AllowMultipleIllustrations);
    options->addSeparator();
    const char* modeCaptions[4] = {"DoubleClick->&All Illustrations", "DoubleClick->Main Ill&ustration",
                                   "DoubleClick->N&o Illustrations", "&Click->Main Illustration"};
    for (int i = 0; i < 4; ++i)
        item(options, kModeItems[i], modeCaptions[i], [this, i] {
            program_.settings.IllustrationMode = static_cast<std::int16_t>(i + 1);
            CheckOneOf(*this, kModeItems, i + 1);
            SaveUserSettings();
        });
    options->addSeparator();
    item(options, "mnuOptionsCentimeters", "Centim&eters", [this] { ChangeUnits(false); })->setChecked(true);
    item(options, "mnuOptionsInches", "&Inches", [this] { ChangeUnits(true); });
    options->addSeparator();
    QMenu* fonts = submenu(options, "mnuOptionsFonts", "&Fonts");
    item(fonts, "mnuOptionsFontsChooseFontForLists", "Choose Font for &Lists", [this] {
        auto& st = program_.settings;
        if (!ChooseFontInto(prompter_, {st.ListFontName, st.ListFontSize, st.ListFontItalic, st.ListFontBold,
                                        st.DefaultListFont}))
            return;
        ApplyListFont();
        SaveUserSettings();
    });
    item(fonts, "mnuOptionsFontsDefaultFontForLists", "Default Font for L&ists", [this] {
        program_.settings.DefaultListFont = kTrue;
        ApplyListFont();
        SaveUserSettings();
    })->setChecked(true);
    item(fonts, "mnuOptionsFontsChooseFontForDescriptions", "Choose Font for &Descriptions", [this] {
        auto& st = program_.settings;
        if (!ChooseFontInto(prompter_, {st.DescriptionFontName, st.DescriptionFontSize, st.DescriptionFontItalic,
                                        st.DescriptionFontBold, st.DefaultDescriptionFont}))
            return;
        ApplyDescriptionFont();
        SaveUserSettings();
    });
    item(fonts, "mnuOptionsFontsDefaultFontForDescriptions", "Default Font for D&escriptions", [this] {
        program_.settings.DefaultDescriptionFont = kTrue;
        ApplyDescriptionFont();
        SaveUserSettings();
    })->setChecked(true);
    // Colours: "Choose" asks the colour dialog, "Default" puts the standard
    // colour back; either way the description shown takes it at once.
    auto colour = [this, &item](QMenu* menu, const char* choose, const char* chooseCaption, const char* byDefault,
                                const char* defaultCaption, std::int32_t& field, std::int32_t standard) {
        item(menu, choose, chooseCaption, [this, choose, byDefault, &field] {
            auto picked = prompter_.ChooseColor(field);
            if (!picked) return;
            field = *picked;
            CheckPair(*this, choose, byDefault);
            SaveUserSettings();
            RefreshDescription();
        });
        item(menu, byDefault, defaultCaption, [this, choose, byDefault, &field, standard] {
            field = standard;
            CheckPair(*this, byDefault, choose);
            SaveUserSettings();
            RefreshDescription();
        });
    };
    colour(fonts, "mnuOptionsFontsChooseColorForHeadings", "Choose Color for &Headings",
           "mnuOptionsFontsDefaultColorForHeadings", "Default Color for He&adings", s.HeadingColor, kDefaultHeadingColor);
    colour(fonts, "mnuOptionsFontsChooseColorForSpecies", "Choose Color For &Species",
           "mnuOptionsFontsDefaultColorForSpecies", "Default Color for S&pecies", s.SpeciesNameColor,
           kDefaultSpeciesNameColor);
    options->addSeparator();
    zeroTested(options, "mnuOptionsRequiredCharacterButton", "Re&quired Character Button", s.ShowRequiredButton);
    zeroTested(options, "mnuOptionsNegativeCharacterButton", "Ne&ver Character Button", s.ShowNeverButton);
    item(options, "mnuOptionsGoodCharactersOnly", "&Good Characters Only", [this] {
        auto& field = program_.settings.GoodCharactersOnly;
        field = field == kTrue ? kFalse : kTrue;
        Action("mnuOptionsGoodCharactersOnly")->setChecked(field == kTrue);
        SaveUserSettings();
    });
    item(options, "mnuOptionsEnableCompareAllFeatures", "Ena&ble Compare All Features",
         [this] { SetCompareSwitch(true); });
    item(options, "mnuOptionsEnableCompareDifferences", "Enable Compare &Differences",
         [this] { SetCompareSwitch(false); });
    options->addSeparator();
    const char* windowCaptions[3] = {"&1 Description Window", "&2 Description Windows", "&3 Description Windows"};
    for (int i = 0; i < 3; ++i)
        item(options, kWindowItems[i], windowCaptions[i], [this, i] {
            program_.settings.DescriptionWindowLimit = static_cast<std::int16_t>(i + 1);
            ApplyDescriptionWindowLimit();
        });
    Action(kWindowItems[2])->setChecked(true);
}

// The marks of the loaded settings (the font marks are ApplyListFont's and
// ApplyDescriptionFont's).
void MainWindow::ApplySettingsToOptionsMenu() {
    const auto& s = program_.settings;
    const bool inches = s.MeasurementUnits == 1;
    CheckPair(*this, inches ? "mnuOptionsInches" : "mnuOptionsCentimeters",
              inches ? "mnuOptionsCentimeters" : "mnuOptionsInches");
    const bool standardHeading = s.HeadingColor == kDefaultHeadingColor;
    CheckPair(*this,
              standardHeading ? "mnuOptionsFontsDefaultColorForHeadings" : "mnuOptionsFontsChooseColorForHeadings",
              standardHeading ? "mnuOptionsFontsChooseColorForHeadings" : "mnuOptionsFontsDefaultColorForHeadings");
    const bool standardSpecies = s.SpeciesNameColor == kDefaultSpeciesNameColor;
    CheckPair(*this,
              standardSpecies ? "mnuOptionsFontsDefaultColorForSpecies" : "mnuOptionsFontsChooseColorForSpecies",
              standardSpecies ? "mnuOptionsFontsChooseColorForSpecies" : "mnuOptionsFontsDefaultColorForSpecies");
    CheckOneOf(*this, kWindowItems, s.DescriptionWindowLimit);
    Action("mnuOptionsAllowMultipleIllustrations")->setChecked(s.AllowMultipleIllustrations != 0);
    Action("mnuOptionsRequiredCharacterButton")->setChecked(s.ShowRequiredButton != 0);
    Action("mnuOptionsNegativeCharacterButton")->setChecked(s.ShowNeverButton != 0);
    Action("mnuOptionsGoodCharactersOnly")->setChecked(s.GoodCharactersOnly != 0);
    Action("mnuOptionsEnableCompareAllFeatures")->setChecked(s.CompareAllFeatures != 0);
    Action("mnuOptionsEnableCompareDifferences")->setChecked(s.CompareDifferences != 0);
    CheckOneOf(*this, kModeItems, s.IllustrationMode);
    CheckOneOf(*this, kPositionItems, s.IllustrationPosition);
    Action("mnuOptionsShortDescriptions")->setChecked(s.ShortDescriptions != 0);
    Action("mnuOptionsLongDescriptions")->setChecked(s.ShortDescriptions == 0);
    Action("mnuOptionsShowCommonOnly")->setChecked(s.ShowCommonOnly != 0);
    Action("mnuOptionsShowAllSpecies")->setChecked(s.ShowCommonOnly == 0);
    Action("mnuOptionsShowGlossaryHyperlinks")->setChecked(s.ShowGlossaryHyperlinks == kTrue);
}

void MainWindow::ApplyDescriptionWindowLimit() {
    CheckOneOf(*this, kWindowItems, program_.settings.DescriptionWindowLimit);
    descriptions_->CloseExtraDescriptionWindows();
    SaveUserSettings();
}

void MainWindow::mnuOptions2DescriptionWindows_Click() {
    program_.settings.DescriptionWindowLimit = 2;
    ApplyDescriptionWindowLimit();
}

// Short or long descriptions: only a change does anything.
void MainWindow::SetShortDescriptions(bool shortOnes) {
    auto& field = program_.settings.ShortDescriptions;
    if ((field == 0) != shortOnes) return;
    CheckPair(*this, shortOnes ? "mnuOptionsShortDescriptions" : "mnuOptionsLongDescriptions",
              shortOnes ? "mnuOptionsLongDescriptions" : "mnuOptionsShortDescriptions");
    field = shortOnes ? kTrue : kFalse;
    SaveUserSettings();
    RefreshDescription();
}

// The two compare switches exclude each other; Compare To is offered while
// one of them is on.
void MainWindow::SetCompareSwitch(bool allFeatures) {
    auto& s = program_.settings;
    store::Flag& own = allFeatures ? s.CompareAllFeatures : s.CompareDifferences;
    store::Flag& other = allFeatures ? s.CompareDifferences : s.CompareAllFeatures;
    const char* ownItem = allFeatures ? "mnuOptionsEnableCompareAllFeatures" : "mnuOptionsEnableCompareDifferences";
    const char* otherItem = allFeatures ? "mnuOptionsEnableCompareDifferences" : "mnuOptionsEnableCompareAllFeatures";
    if (own == kTrue) {
        own = kFalse;
        Action(ownItem)->setChecked(false);
        Action("mnuSorvantaCompareTo")->setVisible(false);
    } else {
        own = kTrue;
        other = kFalse;
        CheckPair(*this, ownItem, otherItem);
        Action("mnuSorvantaCompareTo")->setVisible(true);
    }
    SaveUserSettings();
}

void MainWindow::ChangeUnits(bool inches) {
    if (Action(inches ? "mnuOptionsInches" : "mnuOptionsCentimeters")->isChecked()) return;
    const char* question = inches ? "You are about to change the measurement format from cm to inches."
                                  : "You are about to change the measurement format from inches to cm.";
    if (prompter_.MsgBox(question, platform::Buttons::OkCancel) != platform::Answer::Ok) return;
    // Sizes being edited are settled in the unit they were typed in, before
    // the data change under them; a save that fails keeps them, unconverted.
    if (!PromptSaveChanges()) return;
    // The settings file names the unit of the data, so it changes with them;
    // it is built under the folder's lock, on what it holds then.
    const std::string folder = program_.main.DataFolder;
    const editing::Alongside settingsFile = [this, folder, inches] {
        store::UserSettings next = program_.settings;
        next.MeasurementUnits = inches ? 1 : 0;
        return std::vector<platform::FileReplacement>{
            {platform::ResolvePath(folder, kUserSettingsFileName),
             platform::JoinLines(MergedUserSettings(folder, settingsBase_, next, true))}};
    };
    // A change that failed wrote nothing, the settings neither; one that
    // went through wrote them with the data.
    if (editing::ConvertUnits(program_, *this, prompter_, inches ? "cm" : "in", inches ? "in" : "cm",
                              inches ? editing::kCentimetresToInches : editing::kInchesToCentimetres, settingsFile)) {
        settingsBase_ = program_.settings;
        ApplySettingsToOptionsMenu();
    }
    UnloadSecondaryForms();
    descriptions_->CloseDescriptionWindows();
    if (program_.main.CurrentListMode == ListGlossary)
        FillGlossaryList();
    else
        ShowList();
}

void MainWindow::mnuOptionsShowCommonOnly_Click() { ShowCommonOnlyOrAll(true); }
void MainWindow::mnuOptionsShowAllSpecies_Click() { ShowCommonOnlyOrAll(false); }

void MainWindow::ShowCommonOnlyOrAll(bool commonOnly) {
    auto& m = program_.main;
    program_.settings.ShowCommonOnly = commonOnly ? kTrue : kFalse;
    CheckPair(*this, commonOnly ? "mnuOptionsShowCommonOnly" : "mnuOptionsShowAllSpecies",
              commonOnly ? "mnuOptionsShowAllSpecies" : "mnuOptionsShowCommonOnly");
    if (commonOnly) SaveUserSettings();
    LeaveGlossaryMode();
    const int kind = m.CurrentListMode;
    if ((kind >= ListCategory && kind <= ListEnglishNames) || (kind >= ListIllustratedSpecies && kind <= ListAllSpecies))
        ShowList();
    if (!commonOnly) SaveUserSettings();
    if (kind == ListSelectedSpecies && framework_) {
        framework_->RematchLastMatch();
        Action("mnuSorvantaUndoLastMatch")->setEnabled(false);
    }
    SetMainCaption();
}

void MainWindow::mnuOptionsChooseCommonList_Click() {
    auto path = prompter_.OpenOrNewFileName("Select a common file to use, or create a new one",
                                            program_.main.DataFolder, {{"Sorvanta Common", "*.qzc"}});
    if (!path || path->empty()) return;
    program_.settings.CommonListFile = platform::Utf8ToCp1252(*path);
    program_.category.AllSpeciesLoaded[0] = kFalse;
    matching::RefreshCurrentCategory(program_, *this, prompter_);
    mnuOptionsShowCommonOnly_Click();
    SetMainCaption();
    if (results_->comboBox1()->ListCount() > 0) return;
    // A new or empty list: all species are listed, ready to be added to it.
    mnuOptionsShowAllSpecies_Click();
    ShowStatus("Press INS/F2 to add species to Common List - " + platform::FileTitle(program_.settings.CommonListFile));
}

}  // namespace mainwindow
