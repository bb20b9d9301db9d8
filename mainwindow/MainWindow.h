#pragma once
// The main window: start-up and shut-down, the category switch, the results
// list with its description panes, the menus, the status line and the
// progress bar. It reads its controls into the program state, calls the
// logic and shows the result; the logic itself lives in the plain files
// beside it and in the core libraries. One class, its methods defined by
// area: MainWindow*.cpp for the areas of the window, Menu*.cpp for the menus
// (MenuBar.cpp says how to add one).
#include <QLockFile>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "editing/EditingState.h"
#include "entryforms/EntryForms.h"
#include "entryforms/FormHost.h"
#include "entryforms/FormState.h"
#include "entryforms/Framework.h"
#include "mainwindow/CaptionFit.h"
#include "mainwindow/DescriptionPanes.h"
#include "mainwindow/EngineServices.h"
#include "mainwindow/InstructionsWindow.h"
#include "mainwindow/ListFiles.h"
#include "mainwindow/ListRows.h"
#include "maintenance/MaintenanceState.h"
#include "platform/ProgressPaint.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/PictureWindows.h"
#include "mainwindow/ResultList.h"
#include "mainwindow/WindowState.h"
#include "matching/CategorySwitch.h"
#include "matching/MatchRun.h"
#include "matching/Program.h"
#include "matching/Reports.h"
#include "store/StoreContext.h"
#include "views/FindBox.h"
#include "views/FindHistory.h"
#include "views/GlossaryLinker.h"
#include "views/AllCategoryWindows.h"
#include "views/GalleryWindow.h"
#include "views/PageReader.h"
#include "views/PhotoLists.h"
#include "views/RangeWindow.h"
#include "views/ReportWindows.h"
#include "views/ViewerWindow.h"
#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "platform/ScreenMetrics.h"
#include "store/MainServices.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace views {
class About2;
class AboutBox;
}  // namespace views

namespace mainwindow {

class ChooseDialog;
class MainWindow;
class NoticeWindow;
class SimpleComboBox;

struct StartOptions {
    // The data folder; empty: the platform's rule (dataloc.txt, per-user folder, public folder).
    std::string dataFolder;
    // Screen as the program should see it; empty: the primary screen.
    std::optional<platform::ScreenInfo> screen;
    bool showSplash = true;
    bool showChooser = true;
    // The entry forms as windows (false: headless forms, for tests without
    // a need to look at them). Ignored when SetEntryForms was called first.
    bool formWindows = true;
    // The folder the quiz program is started from; empty: this program's own.
    std::string programFolder;
};

class MainWindow : public QMainWindow, public store::MainServices, public entryforms::FormHost {
    Q_OBJECT
public:
    MainWindow(matching::Program& program, platform::Prompter& prompter);
    ~MainWindow() override;

    // ---- Start-up and shut-down (MainWindowStartUp.cpp)
    // The whole start-up (Main.Form_Load). False, after saying so, when the
    // data folder holds no species data: the program cannot run.
    bool FormLoad(const StartOptions& options = {});
    void WaitForTimer();
    void HideWelcomePanel();
    void Command1_Click(int index);
    void UnloadSecondaryForms();
    bool RunningMarkHeld() const;

    // ---- User settings (MainWindowSettings.cpp)
    void LoadUserSettings();
    void SaveUserSettings();
    void ApplyListFont();
    void ApplyDescriptionFont();

    // ---- Geometry and layout (MainWindowGeometry.cpp)
    void GetScreenMetrics();
    // GetScreenMetrics, as the secondary windows need the values.
    platform::ScreenValues MeasuredScreen();
    void PositionMainControls();
    // Only the Reduce button, the percentage label and the status line, for
    // a change of the first two that moves nothing else.
    void PlaceReduceControls();

    // ---- Status line, progress bar, busy pointer (MainWindowStatus.cpp)
    // store::MainServices
    void ShowStatus(const std::string& text) override;
    void HideStatus() override;
    void ShowProgressBar() override;
    void SetProgressFill(double fraction) override;
    void HideProgressBar() override;
    void SetBusy(bool busy) override;
    std::string StatusText() const;

    // ---- Results list (MainWindowList.cpp)
    ResultList& Results() { return *results_; }
    void ShowList();
    void ShowListStatus();
    void ComboBox1_Click();
    void ComboBox1_DblClick();
    bool ComboBox1_KeyDown(int key, Qt::KeyboardModifiers mods);
    void ComboBox1_Change();
    bool DisplayListKey(int key, int shift);

    // ---- Glossary list mode (MainWindowGlossary.cpp)
    void mnuListGlossary_Click();
    void LeaveGlossaryMode();
    void FillGlossaryList();
    void ComboBox2_Click();

    // ---- Description panes (MainWindowDescriptions.cpp)
    DescriptionPanes& Descriptions() { return *descriptions_; }
    // The description of the picked row shown again, as the options now say.
    void RefreshDescription();

    // ---- Glossary links in the panes (MainWindowGlossaryLinks.cpp)
    // Links the glossary terms of pane `pane` while the Glossary Hyperlinks
    // option is on.
    void ApplyGlossary(int pane);
    // The Glossary Hyperlinks option switched on or off: saved, and the
    // description shown again with or without links.
    void SetGlossaryHyperlinks(bool on);
    // The linker; null while the option is off.
    views::GlossaryLinker* GlossaryLinker() const { return glossaryLinker_.get(); }

    // ---- Entry-form services (MainWindowEntryForms.cpp)
    // The entry forms: their designs and how a form is built (on the screen
    // or headless). Until this is called the Match menu has no form to show.
    void SetEntryForms(entryforms::DesignProvider designs, entryforms::EntryForms::Builder builder);
    entryforms::Framework* Framework() const { return framework_.get(); }
    entryforms::FormState& FormState() { return formState_; }
    // Settles the edit on the entry form (the save question) and unloads the
    // form. False when a save asked for failed: the form stays, with its
    // species and its edits, and the command that asked stops.
    bool SettleAndUnloadEntryForm();
    // The captions the engine's reports use, from the current form's design.
    matching::CaptionTables ReportCaptions();
    // entryforms::FormHost
    void Beep() override;
    void UnloadInstructions() override;
    void UnloadFindBox() override;
    void SetMenuEnabled(const std::string& item, bool enabled) override;
    int ListCount() const override;
    int ListIndex() const override;
    void SetListIndex(int row) override;
    std::string ListText(int row) const override;
    // The species editor's steps (MenuAdvancedSpecies.cpp). PromptSaveChanges
    // is false when a save asked for failed: the command that asked stops,
    // and the form keeps its species and edits.
    bool PromptSaveChanges() override;
    bool ValidateSpeciesFields() override;
    bool SaveEditedDescription() override;
    bool SaveSpeciesCharacters() override;
    void ParseSearchText() override;
    // The match run and its result shown (MenuMatch.cpp).
    std::optional<int> MatchSpecies(const matching::MatchCriteria& criteria, const std::string& percentText,
                                    bool reduce, const std::function<void(double)>& progress) override;

    // ---- Engine services (EngineServices.cpp)
    store::StoreContext StoreContext();
    views::ReportWindows& Reports() { return *reports_; }
    // The tree, index and search windows over all categories (made on first use).
    views::AllCategoryWindows& AllCategories();

    // ---- Menus (MenuBar.cpp builds the bar; one Menu*.cpp per menu)
    QAction* Action(const std::string& name) const;
    // File and Categories menus; the category switch and the chooser.
    void SwitchCategory(store::CategoryIndex category);  // one of the fifteen category commands
    void RunStartupKind(int startupKind);               // the command of a StartupKindOrder number
    void ShowChooser();
    void SetMainCaption();
    void UncheckCategoryMenus();
    // Runs the chooser; replaced in tests so nothing blocks.
    std::function<void(ChooseDialog&)> runChooser;
    // List menu.
    void UncheckListMenus();
    void ListCommand(int kind);   // a List menu list-kind command
    void ShowTree(bool allCategories);  // Tree View This Category / All Categories
    // Match menu.
    void mnuSorvantaOpening();
    void mnuSorvantaMakeaNewMatch_Click();
    void mnuSorvantaChangeTheMatch_Click();
    void mnuSorvantaUndoLastMatch_Click();
    void mnuSorvantaMatchCommonOnly_Click();
    void mnuSorvantaMatchAllSpecies_Click();
    void mnuSorvantaRevertToGenusOnly_Click();
    void mnuSorvantaBestCharacters_Click();
    void mnuSorvantaViewCharactersChecked_Click();
    void cmdReducePercentBy10_Click();
    void ShowIdentifyOptions();
    // What a match run leaves on the window: the list of matched species,
    // the Match and List menus, the Reduce button and its caption.
    void ShowMatchResult(const matching::MatchResult& result, bool undoOffered);
    // The caption beside the Reduce button.
    void ShowPercentUsed(int percent);
    // Disables the Match menu's items that act on a match, and the List
    // menu's matched species.
    void DisableMatchMenus();
    // The matched species in the list, its List menu item checked.
    void ShowMatchedList();
    // Range menu.
    void mnuRange_Click();
    void mnuRangeMapForSpecies_Click();
    void UnloadRange();
    views::RangeWindow* Range() const { return range_; }
    // Advanced menu.
    void SaveSpeciesList(bool commonList);
    void mnuAdvancedRestoreAllOriginalSpecies_Click();
    // The species items of the Advanced menu (MenuAdvancedSpecies.cpp).
    void mnuAdvanced_Click();
    void mnuAdvancedShowSpeciesCharacters_Click();
    void mnuAdvancedChangeSpeciesCharacters_Click();
    void mnuAdvancedEditDescription_Click();
    void mnuAdvancedAddNewSpecies_Click();
    void mnuAdvancedDeleteSpecies_Click();
    void mnuAdvancedDataLoc_Click();
    // Selects the results-list row of `species` (none when it is not listed).
    void SelectSpeciesRow(int species);
    // Selects the row of the current species without picking it: the entry
    // form keeps what it shows (a pick refused because a save failed).
    void KeepRowOfCurrentSpecies();
    // After an edit found the category changed by another running copy and
    // read it again: the list is shown anew (its rows named the species by
    // their old places), the current species selected without a pick.
    void ShowListAfterReread();
    void RefillListKeepingSpecies();
    editing::EditingState& EditingState() { return editing_; }
    editing::EditContext SpeciesEditContext();
    // The maintainer keys of the about box (MenuDesign.cpp): Ctrl+S backup,
    // Ctrl+R restore of the latest backup, Ctrl+D the Design Phase menu.
    void MaintainerKeyDown(int keyCode, int shift);
    maintenance::MaintenanceState& Maintenance() { return maintenance_; }
    mainwindow::WindowState& WindowState() { return windowState_; }
    // Options menu: the commands other parts of the program run too.
    void mnuOptions2DescriptionWindows_Click();
    void mnuOptionsShowCommonOnly_Click();
    void mnuOptionsShowAllSpecies_Click();
    void mnuOptionsChooseCommonList_Click();
    // Help menu (MenuHelp.cpp): the documents named by vista.txt, the
    // instructions, the about-and-help pages and the about box.
    void mnuHelpShow_Click();
    void mnuHelpSources_Click();
    void mnuHelpGlossary_Click();
    void mnuHelpShowInstructions_Click();
    // Edit menu.
    void mnuEdit_Click();
    void mnuEditCopy_Click();
    void mnuEditFind_Click();
    void mnuEditFindNext_Click();
    views::FindBox* FindBox() const { return findBox_; }
    views::FindHistory& FindHistory() { return findHistory_; }
    void ShowAboutPage(int page);  // sets AboutPage, then shows About2 modally
    void mnuHelpAbout_Click();
    // Run the modal windows of the Help menu; replaced in tests so nothing blocks.
    std::function<void(views::About2&)> runAbout2;
    std::function<void(views::AboutBox&)> runAbout;
    // Every key pressed in the about box (key code, shift state: 1 Shift,
    // 2 Ctrl, 4 Alt): MaintainerKeyDown unless replaced.
    std::function<void(int keyCode, int shift)> AboutKeyDown;
    // Pictorial Key/Tables menu (MenuKeyTables.cpp): its opener.
    void mnuKeyTables_Click();
    // Links and Mobile menus (MenuLinks.cpp).
    void mnuMobileDownload_Click();
    // Quiz menu (MenuQuiz.cpp).
    void mnuQuizStartQuiz_Click();
    // Everything handed to the desktop goes through the launcher (the
    // desktop's own unless one is set; tests set a recording one). A page
    // of the data folder that the desktop cannot open shows in the reader.
    void SetLauncher(platform::Launcher& launcher) { launcher_ = &launcher; }
    platform::Launcher& Launcher();
    bool ShowPageReader(const std::string& path);
    views::PageReader* PageReaderWindow() const { return pageReader_; }
    // Illustrations menu and the picture windows (MenuIllustrations.cpp).
    void mnuIllustrations_Click();
    void mnuIllustrationsMainIllustration_Click();
    void mnuIllustrationsAllIllustrations_Click();
    void mnuIllustrationsBrowseIllustrations_Click();
    void FindSpeciesImages();
    void ShowIllustrations(bool all);
    void ComboBox2_DblClick();
    PictureWindows& Pictures() { return pictures_; }
    // The notice for a row without pictures: the per-user settings file that
    // keeps "Never show this message again", and how the modal notice runs
    // (replaced in tests so nothing blocks).
    std::string noticeSettingsFile;
    std::function<void(NoticeWindow&)> runNotice;
    std::string maintenanceSettingsFile;  // the maintainers' tool settings; empty: the user's own

    // ---- Access for other windows and tests
    matching::Program& program() { return program_; }
    platform::Prompter& prompter() { return prompter_; }
    SimpleComboBox* comboBox2() const { return comboBox2_; }
    QLabel* labelStatusLine() const { return labelStatusLine_; }
    QFrame* Frame1() const { return frame1_; }
    QFrame* Shape1() const { return shape1_; }
    QFrame* Shape2() const { return shape2_; }
    QPushButton* cmdReducePercentBy10() const { return cmdReduce_; }
    QLabel* lblPercentUsed() const { return lblPercentUsed_; }
    int twipsPerPixel() const { return tppX_; }
    InstructionsWindow* Instructions() const { return instructions_; }

protected:
    // Geometry and layout, start-up and shut-down.
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (MainWindow.cpp).
    void BuildControls();
    // Menus: the bar and one builder per menu, in their order on the bar.
    void BuildMenus();
    QAction* AddAction(QMenu* menu, const std::string& name, const QString& caption,
                       std::function<void()> handler = {});
    void BuildFileMenu(QMenuBar* bar);
    void BuildEditMenu(QMenuBar* bar);
    void BuildCategoriesMenu(QMenuBar* bar);
    void BuildListMenu(QMenuBar* bar);
    void BuildIllustrationsMenu(QMenuBar* bar);
    void BuildRangeMenu(QMenuBar* bar);
    void BuildMatchMenu(QMenuBar* bar);
    void BuildAdvancedMenu(QMenuBar* bar);
    void BuildOptionsMenu(QMenuBar* bar);
    void BuildKeyTablesMenu(QMenuBar* bar);
    void BuildQuizMenu(QMenuBar* bar);
    void BuildLinksMenu(QMenuBar* bar);
    void BuildMobileMenu(QMenuBar* bar);
    void BuildHelpMenu(QMenuBar* bar);
    void BuildDesignMenu(QMenuBar* bar);
    bool ChangeCategory(store::CategoryIndex category);
    void CheckListItem(int kind);
    // Settings.
    void ApplySettingsToMenus();
    // Options menu (MenuOptions.cpp).
    void ApplySettingsToOptionsMenu();
    void ApplyDescriptionWindowLimit();  // marks, surplus panes closed, saved
    void SetShortDescriptions(bool shortOnes);
    void SetCompareSwitch(bool allFeatures);
    void ChangeUnits(bool inches);
    void ShowCommonOnlyOrAll(bool commonOnly);
    // Geometry.
    MainLayoutInput LayoutInput() const;
    void PlaceReduceControls(const MainLayout& layout);
    QRect Px(const TwipRect& r) const;
    int Px(int twips) const;
    std::int32_t Twips(int px) const;
    // Match menu: the caption beside the Reduce button; false when it was
    // already shown.
    bool SetPercentUsedCaption(int percent);
    // Results list.
    void ShowPickedSpeciesOnForm();
    void ShowTaxonList(bool genera);
    // Illustrations menu: what the picture windows ask of this window.
    PictureWindows::Services PictureServices();
    // Help menu: the window the Instructions window belongs to.
    QWidget* InstructionsOwner() const;
    // Description panes: what they ask of this window.
    DescriptionPanes::Services DescriptionServices();

    matching::Program& program_;
    platform::Prompter& prompter_;
    SwitchServices switchServices_{*this};
    ReportServices reportServices_{*this};
    editing::EditingState editing_;
    std::unique_ptr<views::ReportWindows> reports_;
    std::unique_ptr<views::AllCategoryWindows> allCategories_;
    PictureWindows pictures_{this, prompter_, PictureServices()};

    // Screen.
    std::optional<platform::ScreenInfo> screenOverride_;
    int tppX_ = 15, tppY_ = 15;
    std::string statusText_ = "Loading information from file";
    LineFitter statusFit_;
    std::vector<QWidget*> splash_;
    TwipRect picture1_{2130, 1200, 3360, 3780};

    // Controls.
    QWidget* client_ = nullptr;
    std::unique_ptr<ResultList> results_;
    SimpleComboBox* comboBox2_ = nullptr;
    std::unique_ptr<DescriptionPanes> descriptions_;
    QPushButton* cmdReduce_ = nullptr;
    QLabel* lblPercentUsed_ = nullptr;
    QLabel* labelStatusLine_ = nullptr;
    QFrame* shape1_ = nullptr;
    QFrame* shape2_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label12_ = nullptr;
    QFrame* shape4_ = nullptr;
    QFrame* frame1_ = nullptr;
    QLabel* image1_ = nullptr;
    QPixmap welcomePicture_;  // as read: Image1 shows it scaled to its place
    QLabel* lblOrlick_ = nullptr;
    std::array<QLabel*, 6> instructionLabels_{};
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QFrame* shape3_ = nullptr;
    QFrame* shape5_ = nullptr;
    std::array<QPushButton*, 3> command1_{};
    bool welcomeHidden_ = false;
    QPointer<InstructionsWindow> instructions_;
    QPointer<views::RangeWindow> range_;
    QPointer<views::FindBox> findBox_;
    views::FindHistory findHistory_;  // outlives the find window
    std::unique_ptr<views::GlossaryLinker> glossaryLinker_;

    // Launching documents, pages and the quiz.
    QPointer<QDialog> aboutBox_;  // the about box and the pages while they are open
    QPointer<QDialog> about2_;
    platform::Launcher* launcher_ = nullptr;
    std::unique_ptr<platform::Launcher> ownLauncher_;
    std::unique_ptr<platform::Launcher> readerLauncher_;
    QPointer<views::PageReader> pageReader_;
    std::string programFolder_;

    std::map<std::string, QAction*> actions_;
    std::array<QAction*, 15> categoryActions_{};  // by CategoryIndex

    // Glossary mode.
    int savedListMode_ = 0;
    std::string savedStatus_;
    int savedListIndex_ = -1;
    int glossaryPickIndex_ = -1;
    std::string glossaryPickText_;

    // Entry forms.
    entryforms::FormState formState_;
    std::unique_ptr<entryforms::EntryForms> forms_;
    std::unique_ptr<entryforms::Framework> framework_;

    // The maintainers' switches of this run.
    maintenance::MaintenanceState maintenance_;
    // What the window keeps between its commands.
    mainwindow::WindowState windowState_;

    // Busy pointer nesting.
    int busy_ = 0;
    // When the status line's progress bar was last painted by hand.
    platform::ProgressPaintClock progressPaint_;
    bool settingsSaveFailed_ = false;
    // The settings as this copy last read or wrote them: a save writes only
    // what changed since, over what another running copy may have written.
    store::UserSettings settingsBase_;
    std::unique_ptr<QLockFile> runningMark_;
};

}  // namespace mainwindow
