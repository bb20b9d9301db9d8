#pragma once
// The category chooser: fifteen picture buttons in four rows, numbered in
// StartupKindOrder, with a box that makes the pick the start category.
#include <QDialog>
#include <QRect>
#include <array>

class QCheckBox;
class QToolButton;

namespace mainwindow {

class ChooseDialog : public QDialog {
    Q_OBJECT
public:
    // `largeScreen` and `twipsPerPixel` place and size the window, inside
    // `workArea` (pixels; empty: the owner's screen's work area).
    ChooseDialog(QWidget* owner, int largeScreen, int twipsPerPixel, const QRect& workArea = {});

    // The StartupKindOrder number picked; -1 when closed without a pick.
    int Picked() const { return picked_; }
    bool DefaultTicked() const { return defaultTicked_; }

    QToolButton* Kind(int index) const { return kind_[static_cast<std::size_t>(index)]; }
    QCheckBox* chkChoicesDefault() const { return chkDefault_; }

    // The button of StartupKindOrder `index`: its place in the grid (twips)
    // and its tool tip.
    struct ButtonSpec {
        int index;
        int left, top;
        const char* toolTip;
    };
    static const std::array<ButtonSpec, 15>& Buttons();

signals:
    // Raised at the pick, before the window closes.
    void KindClicked(int index, bool makeDefault);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Kind_Click(int index);

    std::array<QToolButton*, 15> kind_{};
    QCheckBox* chkDefault_ = nullptr;
    int picked_ = -1;
    bool defaultTicked_ = false;
};

}  // namespace mainwindow
