#include "maintenance/gui/CorrectionsWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "maintenance/LengthChecks.h"
#include "maintenance/ReferenceChecks.h"
#include "maintenance/TextChecks.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"

namespace maintenance::gui {

namespace {

struct Check {
    const char* name;
    const char* caption;
    bool (*run)(CorrectionsRun&);
};

// The thirteen buttons in the order the window shows them.
constexpr Check kChecks[] = {
    {"FindCaretErrors", "Find Caret Errors", FindCaretErrors_Sub},
    {"FindDoubleSpaces", "Find Double Spaces", FindDoubleSpaces_Sub},
    {"FindIllegalStrings", "Find Illegal Strings", FindIllegalStrings_Sub},
    {"GeneraFamilies", "Genera,  Families", GeneraFamilies_Sub},
    {"LongParagraphs", "Long Paragraphs", LongParagraphs_Sub},
    {"NumberedTextFiles", "Numbered Text Files", NumberedTextFiles_Sub},
    {"Photographers", "Photographers", Photographers_Sub},
    {"QuotesAndParentheses", "Quotes, Parentheses, Consecutive Lists", QuotesAndParentheses_Sub},
    {"ShortDescriptions", "Short Descriptions", ShortDescriptions_Sub},
    {"Sources", "Sources", Sources_Sub},
    {"SpacesBeforeCm", "Spaces Before Cm", SpacesBeforeCm_Sub},
    {"Synonyms", "Synonyms", Synonyms_Sub},
    {"UpperCaseExtensions", "Upper Case Extensions", UpperCaseExtensions_Sub},
};

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumHeight(32);
    return button;
}

}  // namespace

CorrectionsWindow::CorrectionsWindow(SettingsSource settings, platform::Prompter& prompter, QWidget* parent)
    : QWidget(parent, platform::kOwnedWindow), settings_(std::move(settings)), prompter_(prompter) {
    setObjectName("Corrections");
    setWindowTitle("Fendrel Corrections");
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* all = MakeButton(this, "AllChecks", "All Checks");
    buttons_["AllChecks"] = all;
    connect(all, &QPushButton::clicked, this, [this] { Run("AllChecks"); });
    top->addWidget(all);
    top->addSpacing(24);
    cutoff_ = new QLineEdit("3000", this);
    cutoff_->setObjectName("LongParagraphsCutoff");
    cutoff_->setMaximumWidth(80);
    auto* label = new QLabel("Number of letters threshold to analyse field", this);
    label->setObjectName("Label1");
    top->addWidget(cutoff_);
    top->addWidget(label);
    top->addStretch();
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    int i = 0;
    for (const Check& check : kChecks) {
        auto* button = MakeButton(this, check.name, check.caption);
        buttons_[check.name] = button;
        const std::string name = check.name;
        connect(button, &QPushButton::clicked, this, [this, name] { Run(name); });
        grid->addWidget(button, i / 3, i % 3);
        ++i;
    }
    layout->addLayout(grid);

    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName("ReportFolder");
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(folderLabel_);
}

QPushButton* CorrectionsWindow::Button(const std::string& name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

void CorrectionsWindow::showEvent(QShowEvent* event) {
    ShowFolder(settings_().MaintenanceFolder);
    QWidget::showEvent(event);
}

void CorrectionsWindow::ShowFolder(const std::string& folder) {
    folderLabel_->setText("Reports are written to " + platform::ToQString(folder));
}

bool CorrectionsWindow::Run(const std::string& name) {
    // The checks let the window repaint while they work; a second click then
    // must not start another check over the same reports.
    if (running_) return false;
    const MaintenanceSettings settings = settings_();
    ShowFolder(settings.MaintenanceFolder);
    CorrectionsRun run(settings.MaintenanceFolder, prompter_);
    run.LongParagraphsCutoff = platform::FromQString(cutoff_->text());
    run.Folders = settings;
    run.YieldToEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };

    bool (*check)(CorrectionsRun&) = nullptr;
    if (name == "AllChecks") check = AllChecks;
    for (const Check& c : kChecks)
        if (name == c.name) check = c.run;
    if (!check) return false;

    running_ = true;
    for (auto& [unused, button] : buttons_) button->setEnabled(false);
    const bool ok = check(run);
    for (auto& [unused, button] : buttons_) button->setEnabled(true);
    running_ = false;
    return ok;
}

}  // namespace maintenance::gui
