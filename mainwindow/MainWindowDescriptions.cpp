// The description panes as this window uses them: how a description looks
// under the current options, and the description shown again when they change.
#include "mainwindow/MainWindow.h"

#include <QTextBrowser>

#include "mainwindow/SimpleComboBox.h"
#include "mainwindow/WindowFonts.h"
#include "views/GlossaryLinker.h"

namespace mainwindow {

namespace {

// Gives the description panes callbacks that read the window's settings, scale and list mode
// afresh on each call, and shows the current description again by replaying the list pick. The
// callbacks capture this, so they must not outlive the window. Colours arrive with red in the
// lowest byte: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor FromBgr(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

DescriptionPanes::Services MainWindow::DescriptionServices() {
    DescriptionPanes::Services services;
    services.twipsPerPixel = [this] { return DescriptionPanes::TwipsPerPixel{tppX_, tppY_}; };
    services.limit = [this] { return static_cast<int>(program_.settings.DescriptionWindowLimit); };
    services.look = [this] {
        const auto& s = program_.settings;
        const int kind = program_.main.CurrentListMode;
        DescriptionPanes::Look look;
        look.font = MakeFont(s.DescriptionFontName, s.DescriptionFontSize, s.DescriptionFontItalic, s.DescriptionFontBold);
        look.headingColour = FromBgr(s.HeadingColor);
        look.nameColour = FromBgr(s.SpeciesNameColor);
        look.glossaryTerm = windowState_.GlossaryMode == -1;
        look.firstLineOnly = kind == ListGenera || kind == ListFamilies || look.glossaryTerm;
        look.speciesName = program_.main.CurrentSpeciesName;
        return look;
    };
    services.linkGlossary = [this](int pane) { ApplyGlossary(pane); };
    services.unlinkGlossary = [this](QTextBrowser* pane) {
        if (glossaryLinker_) glossaryLinker_->ClearGlossary(pane);
    };
    return services;
}

void MainWindow::RefreshDescription() {
    auto& m = program_.main;
    const int kind = m.CurrentListMode;
    if (descriptions_->OpenDescriptionWindows() == 0 || kind == ListGenera || kind == ListFamilies || kind == ListGlossary)
        return;
    descriptions_->CloseDescriptionWindows();
    auto saved = m.CompareArmed;
    // ComboBox1_Click runs a comparison when CompareArmed is -1. The replay must only show the
    // text again, so the flag is held at 0 and then put back.
    m.CompareArmed = 0;
    SimpleComboBox* list = results_->comboBox1();
    const int picked = results_->PickedListIndex();
    // A pick whose selection has been lost is selected again, provided its row still exists. A row
    // still selected goes straight through the click handler.
    if (picked >= 0 && list->ListIndex() < 0) {
        if (picked < list->ListCount()) list->SetListIndex(picked);
    } else if (list->ListIndex() >= 0) {
        ComboBox1_Click();
    }
    m.CompareArmed = saved;
}

}  // namespace mainwindow
