#include "maintenance/gui/CompareTwoFilesWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"

namespace maintenance::gui {

using platform::FromQString;
using platform::ToQString;

CompareTwoFilesWindow::CompareTwoFilesWindow(platform::Prompter& prompter, QWidget* parent)
    : QWidget(parent, platform::kOwnedWindow), prompter_(prompter) {
    setObjectName("CompareTwoFiles");
    setWindowTitle("Compare Two Files");
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Text1_%1").arg(i));
        box->setMinimumWidth(520);
        layout->addWidget(box);
        text1_[static_cast<std::size_t>(i)] = box;
    }
    command1_ = new QPushButton("Make Comparison Files", this);
    command1_->setObjectName("Command1");
    layout->addWidget(command1_);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("Label%1").arg(i + 1));
        label->setWordWrap(true);
        layout->addWidget(label);
        labels_[static_cast<std::size_t>(i)] = label;
    }
    layout->addStretch();
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void CompareTwoFilesWindow::Apply(const ComparisonPreset& preset) {
    mode_ = preset.Mode;
    text1_[0]->setText(ToQString(preset.Upper));
    text1_[1]->setText(ToQString(preset.Lower));
    // A path shows whole, in a larger desktop font too, as far as the
    // screen has the room.
    const QScreen* screen = this->screen();
    const int most = screen ? screen->availableGeometry().width() * 9 / 10 : 1000;
    for (QLineEdit* box : text1_) {
        const QFontMetrics fm(box->font());
        const int frame = box->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
        box->setMinimumWidth(std::clamp(fm.horizontalAdvance(box->text()) + frame + 1, 520, std::max(520, most)));
    }
    command1_->setText(ToQString(preset.Button));
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        // The instructions break their lines with CR LF; a label wants LF.
        labels_[i]->setText(ToQString(preset.Labels[i]).replace("\r\n", "\n"));
    }
}

void CompareTwoFilesWindow::Command1_Click() {
    const std::string folder =
        programFolder.empty() ? FromQString(QCoreApplication::applicationDirPath()) : programFolder;
    MakeComparisonFiles(mode_, FromQString(text1_[0]->text()), FromQString(text1_[1]->text()),
                        folder, prompter_);
}

}  // namespace maintenance::gui
