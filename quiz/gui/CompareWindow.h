#pragma once
// The comparison window: the asked species beside the one the player named,
// either as the character list in a fixed-pitch font or as two descriptions
// side by side. It always covers the screen's work area: a resize in its
// normal state puts it back. Closing it (OK, or the window's own close)
// unloads it; the quiz opens a new one for the next comparison.
#include <QWidget>
#include <array>

#include "quiz/Comparison.h"
#include "quiz/Controls.h"
#include "quiz/QuizState.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quiz::gui {

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // Owned by `owner` (the quiz window), which it stays above.
    CompareWindow(QuizState& state, const DescriptionFont& font, QWidget* owner = nullptr);

    // Shows `controls` and brings the window up.
    void Show(const CompareControls& controls);
    // The two description boxes take `font`.
    void SetDescriptionFont(const DescriptionFont& font);

    QListWidget* List() const { return list1_; }
    QPlainTextEdit* Description(int i) const { return text2_[static_cast<std::size_t>(i)]; }
    QLabel* Title(int i) const { return titles_[static_cast<std::size_t>(i)]; }
    QPushButton* OkButton() const { return cmdOK_; }

signals:
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Form_Resize: the window over the work area, its controls inside it.
    void LayOut();
    int Px(double twips) const;

    QuizState& state_;
    DescriptionFont font_;
    int tpp_ = 15;
    bool layingOut_ = false;
    QListWidget* list1_;
    std::array<QPlainTextEdit*, 2> text2_{};
    std::array<QLabel*, 2> titles_{};
    QPushButton* cmdOK_;
};

}  // namespace quiz::gui
