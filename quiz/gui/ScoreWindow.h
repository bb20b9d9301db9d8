#pragma once
// The high-score window: the scores of the current list, species set and
// mode, best first, in a fixed-pitch list under a header that names the four
// quiz lengths. F1 or Delete deletes the highlighted score.
#include <QDialog>
#include <vector>

#include "platform/Prompter.h"
#include "quiz/QuizState.h"
#include "quiz/Scores.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quiz::gui {

class ScoreWindow : public QDialog {
    Q_OBJECT
public:
    ScoreWindow(QuizState& state, platform::Prompter& prompter, int twipsPerPixel, QWidget* parent = nullptr);

    QListWidget* List() const { return list1_; }
    QLabel* Header() const { return label1_; }
    QPushButton* OkButton() const { return command1_; }
    // F1 or Delete in the list.
    void List1_KeyDown(int key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ButtonHeight() const;
    int Px(double twips) const;

    QuizState& state_;
    platform::Prompter& prompter_;
    int tpp_;
    std::vector<ScoreRow> rows_;
    int listHeight_;  // twips, as the window loaded
    QLabel* label1_;
    QListWidget* list1_;
    QPushButton* command1_;
};

}  // namespace quiz::gui
