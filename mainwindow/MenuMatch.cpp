// The Match menu: new, changed, reduced and undone matches, best
// characters, characters checked, comparison, common-only matching.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "mainwindow/SimpleComboBox.h"
#include "matching/MatchRun.h"
#include "platform/Text.h"
#include "platform/gui/QtText.h"

namespace mainwindow {

using platform::ToQString;

namespace {

// The Match menu's items that act on a match made: none is offered before
// the first match of a category.
constexpr const char* kItemsOfAMatch[] = {
    "mnuSorvantaChangeTheMatch",  "mnuSorvantaBestCharacters",    "mnuSorvantaViewCharactersChecked",
    "mnuSorvantaMatchCommonOnly", "mnuSorvantaMatchAllSpecies",   "mnuSorvantaRevertToGenusOnly",
    "mnuSorvantaUndoLastMatch"};

}  // namespace

void MainWindow::BuildMatchMenu(QMenuBar* bar) {
    QMenu* match = bar->addMenu("&Match");
    match->setObjectName("mnuSorvanta");
    AddAction(match, "mnuSorvantaMakeANewMatch", "Make A &New Match", [this] { mnuSorvantaMakeaNewMatch_Click(); });
    AddAction(match, "mnuSorvantaChangeTheMatch", "&Change the Match", [this] { mnuSorvantaChangeTheMatch_Click(); });
    AddAction(match, "mnuSorvantaBestCharacters", "&Best Characters", [this] { mnuSorvantaBestCharacters_Click(); });
    match->addSeparator();
    AddAction(match, "mnuSorvantaViewCharactersChecked", "&View Characters Checked",
              [this] { mnuSorvantaViewCharactersChecked_Click(); });
    AddAction(match, "mnuSorvantaCompareTo", "Co&mpare To", [this] { program_.main.CompareArmed = -1; });
    AddAction(match, "mnuSorvantaMatchCommonOnly", "Match Common &Only", [this] { mnuSorvantaMatchCommonOnly_Click(); });
    AddAction(match, "mnuSorvantaMatchAllSpecies", "Match &All Species", [this] { mnuSorvantaMatchAllSpecies_Click(); });
    AddAction(match, "mnuSorvantaRevertToGenusOnly", "Revert to &Genus Only",
              [this] { mnuSorvantaRevertToGenusOnly_Click(); });
    AddAction(match, "mnuSorvantaUndoLastMatch", "&Undo Last Match", [this] { mnuSorvantaUndoLastMatch_Click(); });
    for (const char* n : kItemsOfAMatch) Action(n)->setEnabled(false);
    Action("mnuSorvantaCompareTo")->setVisible(false);
    connect(match, &QMenu::aboutToShow, this, [this] { mnuSorvantaOpening(); });
}

void MainWindow::DisableMatchMenus() {
    for (const char* n : kItemsOfAMatch) SetMenuEnabled(n, false);
    SetMenuEnabled("mnuListSelectedSpecies", false);
}

void MainWindow::mnuSorvantaOpening() {
    const auto& m = program_.main;
    const auto& mt = program_.match;
    const auto& info = store::Category(m.CurrentCategory);
    Action("mnuSorvantaMakeANewMatch")->setText(ToQString("Make a &New Match - " + store::CategoryTitle(m.CurrentCategory)));
    bool more = false;
    const auto& last = mt.LastMatchCriteria;
    for (int i = 0; i < info.CharacterCount && !more; ++i) more = last.Checked[static_cast<std::size_t>(i)] == 1;
    for (int k = 0; k < info.MeasurementCount && !more; ++k) more = last.SizeValue[static_cast<std::size_t>(k)] != "0";
    more = more || last.PercentMatch != 100 || !mt.SearchText.empty() || !mt.FamilyFilter.empty();
    Action("mnuSorvantaRevertToGenusOnly")->setEnabled(!mt.GenusFilter.empty() && mt.MatchMade == -1 && more);
    if (m.CurrentCategory == store::kOther) {
        for (const char* n : {"mnuSorvantaBestCharacters", "mnuSorvantaCompareTo", "mnuSorvantaViewCharactersChecked"})
            Action(n)->setEnabled(false);
        return;
    }
    Action("mnuSorvantaCompareTo")
        ->setEnabled(IsSpeciesKind(m.CurrentListMode) && results_->comboBox1()->ListIndex() >= 0);
}

void MainWindow::mnuSorvantaMakeaNewMatch_Click() {
    if (!PromptSaveChanges()) return;
    HideWelcomePanel();
    LeaveGlossaryMode();
    if (!framework_) return;
    framework_->Form().SetValue(entryforms::Named("chkMatchCase"), 0);
    framework_->Form().SetValue(entryforms::Named("chkWholeWord"), 0);
    // The framework unticks every box through the character clicks with
    // nothing armed, puts "100" in the percent box and shows the form.
    framework_->MakeANewMatch();
    auto& form = framework_->Form();
    ShowIdentifyOptions();
    // The filter boxes show their hints; no filter is in force.
    form.SetText(entryforms::Named("TextSpecies"), entryforms::kGenusHint);
    form.SetText(entryforms::Named("TextFamily"), entryforms::kFamilyHint);
    form.SetText(entryforms::Named("TextSearch"), entryforms::kSearchHint);
    program_.match.SearchText.clear();
    program_.match.GenusFilter.clear();
    program_.match.FamilyFilter.clear();
    if (program_.settings.ShowInstructions == 1) mnuHelpShowInstructions_Click();
}

void MainWindow::ShowIdentifyOptions() {
    auto& form = framework_->Form();
    const bool other = program_.main.CurrentCategory == store::kOther;
    if (other) {
        form.SetText(entryforms::Named("lblChoose"),
                     "MATCHING IS NOT APPROPRIATE FOR THIS DIVERSE GROUP - SEARCH STILL AVAILABLE BELOW");
        form.SetValue(entryforms::Named("SSTab1"), 0);
    } else {
        // Required and Never are offered as the options say.
        form.SetVisible(entryforms::Named("cmdRequired"), program_.settings.ShowRequiredButton == -1);
        form.SetVisible(entryforms::Named("cmdNegative"), program_.settings.ShowNeverButton == -1);
        form.SetText(entryforms::Named("lblChoose"), "ENTER AN AVERAGE SIZE IN EITHER ONE OF THE MIN/MAX BOXES");
    }
    form.SetVisible(entryforms::Named("lblChoose"), true);
}

void MainWindow::mnuSorvantaChangeTheMatch_Click() {
    if (!PromptSaveChanges()) return;
    LeaveGlossaryMode();
    // The arming of the last session is cleared before the ticks go back on
    // the form, so no stale mode is applied to the restored characters.
    if (!framework_) return;
    framework_->ChangeTheMatch();
    ShowIdentifyOptions();
}

void MainWindow::mnuSorvantaBestCharacters_Click() {
    LeaveGlossaryMode();
    descriptions_->CloseDescriptionWindows();
    auto captions = ReportCaptions();
    matching::ComputeBestCharacters(program_, captions, reportServices_);
}

void MainWindow::mnuSorvantaViewCharactersChecked_Click() {
    LeaveGlossaryMode();
    descriptions_->CloseDescriptionWindows();
    if (!framework_) return;
    framework_->RestoreLastMatch();
    auto captions = ReportCaptions();
    matching::ListCharactersChecked(program_, captions, reportServices_);
}

std::optional<int> MainWindow::MatchSpecies(const matching::MatchCriteria& criteria, const std::string& percentText,
                                            bool reduce, const std::function<void(double)>& progress) {
    const std::string keptStatus = StatusText();
    // The run reports its stages: the status line says which, and the
    // check of the required marks shows its share on the window's own bar.
    bool started = false, required = false;
    matching::MatchProgress watch;
    watch.stage = [&](matching::MatchStage stage) {
        if (!started) SetBusy(true);
        started = true;
        if (required) {
            SetProgressFill(1.0);
            SetBusy(false);
            HideProgressBar();
            required = false;
        }
        switch (stage) {
            case matching::MatchStage::Matching: ShowStatus("Matching"); break;
            case matching::MatchStage::SearchingWords: ShowStatus("Searching for word"); break;
            case matching::MatchStage::CheckingRequired:
                required = true;
                SetBusy(true);
                ShowProgressBar();
                ShowStatus("Checking for required, negative and linked");
                break;
        }
    };
    watch.fraction = [&](double f) {
        if (required) SetProgressFill(f);
        else if (progress) progress(f);
    };

    matching::MatchResult result =
        matching::Match(matching::TablesOf(program_), matching::RequestFor(program_, criteria, percentText, reduce), watch);
    if (result.outcome == matching::MatchOutcome::NoSpecies) return std::nullopt;
    const bool undoOffered = matching::RecordMatch(program_, result);
    SetBusy(false);
    for (const std::string& problem : result.problems) prompter_.MsgBox(problem, platform::Buttons::Ok);
    if (result.outcome == matching::MatchOutcome::NothingToMatch) {
        ShowStatus(keptStatus);
        return result.percentUsed;
    }
    if (result.genusFiltered) SetMenuEnabled("mnuSorvantaRevertToGenusOnly", true);
    ShowMatchResult(result, undoOffered);
    return result.percentUsed;
}

void MainWindow::ShowMatchResult(const matching::MatchResult& result, bool undoOffered) {
    if (program_.main.CurrentCategory != store::kOther) SetMenuEnabled("mnuSorvantaBestCharacters", true);
    SetMenuEnabled("mnuSorvantaChangeTheMatch", true);
    SetMenuEnabled("mnuSorvantaViewCharactersChecked", true);
    SetMenuEnabled("mnuSorvantaMatchCommonOnly", !result.commonOnly);
    SetMenuEnabled("mnuSorvantaMatchAllSpecies", result.commonOnly);
    if (undoOffered) SetMenuEnabled("mnuSorvantaUndoLastMatch", true);
    // The status line makes room for the Reduce button and its caption; they
    // are placed again only when one of them changed.
    const bool wasHidden = cmdReduce_->isHidden() || lblPercentUsed_->isHidden();
    cmdReduce_->show();
    lblPercentUsed_->show();
    if (SetPercentUsedCaption(result.percentUsed) || wasHidden) PlaceReduceControls();
    SetMenuEnabled("mnuListSelectedSpecies", true);
    ShowMatchedList();
}

void MainWindow::ShowMatchedList() {
    UncheckListMenus();
    CheckListItem(ListSelectedSpecies);
    program_.main.CurrentListMode = ListSelectedSpecies;
    ShowList();
}

void MainWindow::ShowPercentUsed(int percent) {
    if (SetPercentUsedCaption(percent)) PlaceReduceControls();
}

bool MainWindow::SetPercentUsedCaption(int percent) {
    const QString caption = ToQString("Matched at " + platform::IntText(percent) + " %");
    if (lblPercentUsed_->text() == caption) return false;
    lblPercentUsed_->setText(caption);
    return true;
}

void MainWindow::mnuSorvantaUndoLastMatch_Click() {
    LeaveGlossaryMode();
    const int percent = matching::UndoLastMatch(program_);
    if (program_.main.CurrentCategory != store::kOther) ShowPercentUsed(percent);
    ShowMatchedList();
    results_->comboBox1()->ListWidget()->setFocus();
    Action("mnuSorvantaUndoLastMatch")->setEnabled(false);
    // The list above shows the restored match under the common-only choice
    // in force; the choice of the restored match applies from here on.
    program_.main.MatchCommonOnly = program_.main.UndoMatchCommonOnly;
}

void MainWindow::mnuSorvantaMatchCommonOnly_Click() {
    program_.main.MatchCommonOnly = -1;
    if (framework_) framework_->RematchLastMatch();
    program_.main.UndoMatchCommonOnly = 0;
    Action("mnuSorvantaMatchCommonOnly")->setVisible(false);
    Action("mnuSorvantaMatchAllSpecies")->setVisible(true);
    Action("mnuSorvantaMatchAllSpecies")->setEnabled(true);
    Action("mnuSorvantaUndoLastMatch")->setEnabled(false);
}

void MainWindow::mnuSorvantaMatchAllSpecies_Click() {
    if (program_.settings.ShowCommonOnly == -1) {
        auto answer = prompter_.MsgBox(
            "Press OK if you want to show all species that match.\r\nAfterwards if you want to show only common "
            "species,\r\nyou may click again on Options -> Show Common Species Only.",
            platform::Buttons::OkCancel, "Show All Species");
        if (answer != platform::Answer::Ok) return;
        mnuOptionsShowAllSpecies_Click();
    }
    program_.main.MatchCommonOnly = 0;
    if (framework_) framework_->RematchLastMatch();
    program_.main.UndoMatchCommonOnly = -1;
    Action("mnuSorvantaMatchCommonOnly")->setVisible(true);
    Action("mnuSorvantaMatchCommonOnly")->setEnabled(true);
    Action("mnuSorvantaMatchAllSpecies")->setVisible(false);
    Action("mnuSorvantaUndoLastMatch")->setEnabled(false);
}

void MainWindow::mnuSorvantaRevertToGenusOnly_Click() {
    LeaveGlossaryMode();
    if (!PromptSaveChanges()) return;
    HideWelcomePanel();
    if (!framework_) return;
    framework_->RevertToGenusOnly(program_.match.GenusFilter);
    // A new match on the genus: the instructions open as for Make a New Match.
    if (program_.settings.ShowInstructions == 1) mnuHelpShowInstructions_Click();
}

void MainWindow::cmdReducePercentBy10_Click() {
    if (!framework_ || program_.main.CurrentCategory == store::kOther) return;
    // The percent box of the form (a form SHOW MATCHES unloaded comes back
    // with its design percent) less 10 starts the rerun of the last match,
    // which keeps lowering the threshold until more species match than last time.
    const std::optional<int> percent = matching::ParsePercentText(framework_->Form().Text(entryforms::Named("PercentMatch")));
    if (!percent || *percent < 11) return;
    framework_->Rematch(program_.match.LastMatchCriteria, std::to_string(*percent - 10), true);
}

}  // namespace mainwindow
