#include "maintenance/gui/LimitedListWindow.h"

#include <QGridLayout>
#include <QLayout>
#include <QPushButton>
#include <algorithm>

#include "maintenance/CompareFiles.h"
#include "maintenance/RegionLists.h"
#include "maintenance/gui/CompareTwoFilesWindow.h"
#include "platform/gui/WindowPlace.h"

namespace maintenance::gui {

namespace {
constexpr const char* kCaptions[6] = {"BC taxa", "WA taxa", "OR taxa", "ID taxa",
                                      "All Non-illustrated taxa in Fendrel", "Compare Any Two Text Files"};
}  // namespace

LimitedListWindow::LimitedListWindow(SettingsSource settings, MaintenanceState& state, platform::Prompter& prompter,
                                     QWidget* parent)
    : QWidget(parent, platform::kOwnedWindow), settings_(std::move(settings)), state_(state), prompter_(prompter) {
    setObjectName("LimitedList");
    setWindowTitle("LimitedList");
    // The region buttons side by side, the two comparison buttons under them.
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(kCaptions[i], this);
        button->setObjectName(QString("Command%1").arg(i + 1));
        button->setMinimumHeight(36);
        commands_[static_cast<std::size_t>(i)] = button;
        if (i < 4) {
            grid->addWidget(button, 0, i);
            connect(button, &QPushButton::clicked, this, [this, i] { RegionClick(i); });
        } else {
            grid->addWidget(button, i - 3, 0, 1, 4);
        }
    }
    connect(commands_[4], &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(commands_[5], &QPushButton::clicked, this, [this] { Command6_Click(); });
}

void LimitedListWindow::RegionClick(int region) {
    const std::string code = kRegionButtons[region];
    state_.CompareFilesMode = code;
    MakeFendrelLists(settings_().MaintenanceFolder, code, prompter_);
}

void LimitedListWindow::Command5_Click() { ShowComparison(true); }
void LimitedListWindow::Command6_Click() { ShowComparison(false); }

void LimitedListWindow::ShowComparison(bool unillustrated) {
    const std::string folder = settings_().MaintenanceFolder;
    const ComparisonPreset preset = unillustrated ? UnillustratedPreset(folder) : CompareAnyPreset(folder);
    state_.CompareFilesMode = preset.Mode;
    const bool fresh = !compare_;
    if (fresh) compare_ = new CompareTwoFilesWindow(prompter_, this);
    compare_->Apply(preset);
    // Sized by the instructions just set, which differ from mode to mode:
    // each wrapped line of them gets the height it needs.
    compare_->layout()->activate();
    const int width = std::max(compare_->minimumSizeHint().width(),
                               fresh ? compare_->sizeHint().width() : compare_->width());
    const int height = compare_->heightForWidth(width);
    compare_->resize(width, fresh ? height : std::max(compare_->height(), height));
    // Below this window, so that its buttons stay in sight.
    if (fresh) compare_->move(frameGeometry().bottomLeft() + QPoint(0, 8));
    compare_->show();
    compare_->raise();
    compare_->activateWindow();
}

}  // namespace maintenance::gui
