// The Illustrations menu and the picture windows: finding the picked
// species' photographs, opening them in placed picture windows, the picture
// of a glossary term, the notice for a row without pictures, and the browse
// pages handed to the desktop.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/NoticeWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "mainwindow/SpeciesImages.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/gui/QtText.h"
#include "store/AllSpecies.h"
#include "store/Browse.h"
#include "store/RecordFile.h"

namespace mainwindow {

namespace {

constexpr int kClickMainIllustration = 4;

void ShowViewer(views::ViewerWindow* viewer) {
    // A window already open (the shared glossary one) starts its new set.
    if (viewer->Loaded()) viewer->FormLoad();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace

void MainWindow::BuildIllustrationsMenu(QMenuBar* bar) {
    QMenu* menu = bar->addMenu("&Illustrations");
    menu->setObjectName("mnuIllustrations");
    AddAction(menu, "mnuIllustrationsMainIllustration", "&Main Illustration",
              [this] { mnuIllustrationsMainIllustration_Click(); });
    AddAction(menu, "mnuIllustrationsAllIllustrations", "&All Illustrations",
              [this] { mnuIllustrationsAllIllustrations_Click(); });
    AddAction(menu, "mnuIllustrationsClose", "&Close All Illustrations", [this] { pictures_.CloseViewers(); });
    menu->addSeparator();
    AddAction(menu, "mnuIllustrationsBrowseIllustrations", "Bro&wse All Illustrations",
              [this] { mnuIllustrationsBrowseIllustrations_Click(); });
    connect(menu, &QMenu::aboutToShow, this, [this] { mnuIllustrations_Click(); });
    // A double click (or Enter) on a glossary term shows its picture.
    connect(comboBox2_, &SimpleComboBox::DblClick, this, [this] { ComboBox2_DblClick(); });
}

PictureWindows::Services MainWindow::PictureServices() {
    QPointer<MainWindow> self(this);
    PictureWindows::Services services;
    services.measure = [self] { return self ? self->MeasuredScreen() : views::MeasureScreen(); };
    // In click-for-picture mode with one picture window, Up and Down page
    // through the list.
    services.keyTarget = [self](int& key, int& shift) { return self && self->DisplayListKey(key, shift); };
    services.position = [self] { return self ? static_cast<int>(self->program_.settings.IllustrationPosition) : 1; };
    return services;
}

void MainWindow::mnuIllustrations_Click() {
    UnloadInstructions();
    QAction* main = Action("mnuIllustrationsMainIllustration");
    QAction* all = Action("mnuIllustrationsAllIllustrations");
    main->setEnabled(false);
    all->setEnabled(false);
    const std::string& name = program_.main.CurrentSpeciesName;
    if (name.empty() || results_->comboBox1()->ListIndex() < 0 || name.back() != '*') return;
    main->setEnabled(true);
    FindSpeciesImages();
    all->setEnabled(pictures_.Photos().Paths.size() >= 2 || pictures_.SortMode() == store::kTrue);
}

void MainWindow::mnuIllustrationsMainIllustration_Click() {
    if (program_.settings.AllowMultipleIllustrations == 0) pictures_.CloseViewers();
    ShowIllustrations(false);
}

void MainWindow::mnuIllustrationsAllIllustrations_Click() {
    if (program_.settings.AllowMultipleIllustrations == 0) pictures_.CloseViewers();
    ShowIllustrations(true);
}

void MainWindow::FindSpeciesImages() {
    const auto& m = program_.main;
    const auto& category = program_.category;
    const int row = results_->comboBox1()->ListIndex();
    const int species =
        row >= 0 && static_cast<std::size_t>(row) < m.ListItemSpecies.size() ? m.ListItemSpecies[static_cast<std::size_t>(row)] : -1;
    const auto k = PhotoCategoryOfRow(category, m.CurrentListMode, species, m.CurrentCategory);
    pictures_.Photos() = mainwindow::FindSpeciesImages(m.CurrentSpeciesName, row >= 0,
                                                   k == store::kGilled ? category.GilledImages : category.NongilledImages);
}

void MainWindow::ShowIllustrations(bool all) {
    const auto& m = program_.main;
    const auto& s = program_.settings;
    QPointer<MainWindow> self(this);
    auto keys = [self](int& key, int& shift) { return self && self->DisplayListKey(key, shift); };
    if (windowState_.GlossaryMode == store::kTrue) {
        const auto& entries = program_.category.GlossaryEntries;
        const auto i = static_cast<std::size_t>(glossaryPickIndex_);
        const std::string term = glossaryPickIndex_ >= 0 && i < entries.size() ? entries[i].Term : std::string();
        GlossaryPicture picture = FindGlossaryPicture(m.DataFolder, glossaryPickText_, term);
        if (!picture.exists) {
            prompter_.MsgBox(kNoGlossaryIllustration, platform::Buttons::Ok);
            return;
        }
        views::ViewerWindow* viewer = pictures_.Viewers().Shared();
        viewer->SetImages(0, 1, {picture.path}, s.IllustrationPosition, false, {}, keys, {picture.caption},
                          {picture.credit});
        ShowViewer(viewer);
        return;
    }
    const int row = results_->comboBox1()->ListIndex();
    if (row < 0) return;  // nothing picked, nothing to show
    if (!results_->comboBox1()->List(row).contains('*')) {
        if (s.IllustrationMode != kClickMainIllustration)
            DisplayNotice(this, tppX_, noticeSettingsFile.empty() ? DefaultNoticeSettingsFile() : noticeSettingsFile,
                          prompter_, runNotice);
        return;
    }
    FindSpeciesImages();
    if (all) {
        pictures_.ShowGallery();
        return;
    }
    views::ViewerWindow* viewer = pictures_.Viewers().Create();
    pictures_.ShowViewers();
    const int slot = pictures_.NextSlot();
    const auto& p = pictures_.Photos();
    viewer->SetImages(0, static_cast<int>(p.Paths.size()), p.Paths, slot, false, {}, keys, p.Names, p.Credits);
    ShowViewer(viewer);
}

void MainWindow::ComboBox1_DblClick() {
    const auto& m = program_.main;
    const auto& s = program_.settings;
    if (s.AllowMultipleIllustrations == 0 || windowState_.GlossaryMode == store::kTrue) pictures_.CloseViewers();
    if (m.CurrentListMode == ListGenera || m.CurrentListMode == ListFamilies) return;
    FindSpeciesImages();
    if (s.IllustrationMode == 1)
        ShowIllustrations(pictures_.Photos().Paths.size() >= 2);
    else if (s.IllustrationMode == 2)
        ShowIllustrations(false);
}

void MainWindow::ComboBox2_DblClick() {
    const int mode = program_.settings.IllustrationMode;
    if (mode == 1 || mode == 2) ShowIllustrations(false);
}

void MainWindow::mnuIllustrationsBrowseIllustrations_Click() {
    const auto& m = program_.main;
    SetBusy(true);
    std::optional<std::string> built;
    {
        store::StoreContext ctx = StoreContext();
        built = store::PrepareBrowseIllustrations(ctx);
    }
    SetBusy(false);
    const std::string page = m.CurrentCategory == store::kGilled ? "gilled" : store::CategoryPrefix(m.CurrentCategory);
    const std::string path = store::BrowsePagePath(m.DataFolder, page + ".htm");
    const std::string shown = store::PathForMessage(path);
    if (!built || !platform::FileExists(path)) {
        prompter_.MsgBox(page + ".htm is not accessible\r\nClick on this file:\r\n" + shown, platform::Buttons::Ok);
        return;
    }
    // The desktop's program for the page, else the program's own reader.
    if (!Launcher().OpenFile(path))
        prompter_.MsgBox("Link procedure is not supported by your system\r\nClick on this file\r\n" + shown,
                         platform::Buttons::Ok);
}

}  // namespace mainwindow
