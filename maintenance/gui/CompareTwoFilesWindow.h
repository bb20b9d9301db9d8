#pragma once
// "Compare Two Files": two path boxes and one button. The LimitedList window
// fills the boxes, the button caption and the four instruction labels with
// one of its presets and shows it; the button checks both names and writes
// the comparison files beside the first file. The button does what its
// preset says, whatever the LimitedList window's other buttons did since.
#include <QWidget>
#include <array>
#include <string>

#include "maintenance/CompareFiles.h"
#include "platform/Prompter.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace maintenance::gui {

class CompareTwoFilesWindow : public QWidget {
    Q_OBJECT
public:
    explicit CompareTwoFilesWindow(platform::Prompter& prompter, QWidget* parent = nullptr);

    // Mode, boxes, button and labels from a preset.
    void Apply(const ComparisonPreset& preset);
    // The folder a box text without a folder names; empty: the program's own.
    std::string programFolder;

    QLineEdit* Text1(int i) const { return text1_[static_cast<std::size_t>(i)]; }
    QPushButton* Command1() const { return command1_; }
    QLabel* Label(int i) const { return labels_[static_cast<std::size_t>(i - 1)]; }
    void Command1_Click();

private:
    std::string mode_;  // the preset's: "Compare" or "Unillustrated"
    platform::Prompter& prompter_;
    std::array<QLineEdit*, 2> text1_{};
    QPushButton* command1_ = nullptr;
    std::array<QLabel*, 4> labels_{};
};

}  // namespace maintenance::gui
