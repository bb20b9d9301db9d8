#pragma once
// The matching instructions: fixed advice in the description font, with the
// box "Show these instructions with each match". Any key closes it.
#include <QWidget>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace mainwindow {

// The eleven paragraphs joined by CR LF CR LF.
std::string InstructionsText();

class InstructionsWindow : public QWidget {
    Q_OBJECT
public:
    // `showInstructions` is the setting's value (1 ticked); `onCheck` is told
    // the new value when the box is clicked.
    InstructionsWindow(QWidget* owner, int twipsPerPixel, const QFont& descriptionFont, int showInstructions,
                       std::function<void(int)> onCheck);

    QPlainTextEdit* Text1() const { return text1_; }
    QCheckBox* Check1() const { return check1_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int tpp_;
    QPlainTextEdit* text1_;
    QCheckBox* check1_;
    QLabel* lblShow_;
    QLabel* lblTitle_;
};

}  // namespace mainwindow
