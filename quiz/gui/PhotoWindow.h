#pragma once
// The photo window: the photograph of the asked species with its
// photographer's credit, and two buttons that shrink it in three steps and
// enlarge it again. It has no caption, so the species' name never shows. A
// new window is made for every question, beside the quiz window, whose
// answers it never covers; its sizes come from quiz/PhotoWindow.h.
#include <QPixmap>
#include <QWidget>
#include <string>

#include "platform/Prompter.h"
#include "quiz/PhotoWindow.h"
#include "quiz/QuizState.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace quiz::gui {

class PhotoWindow : public QWidget {
    Q_OBJECT
public:
    // Owned by `owner` (the quiz window), which it stays above.
    PhotoWindow(QuizState& state, platform::Prompter& prompter, QWidget* owner = nullptr);

    // Loads the photograph at `diskPath` at its natural size, writes the
    // credit line, sizes the window and places it.
    void QuizStart(const std::string& diskPath, const std::string& creditCaption);

    void cmdSizeDown_Click();
    void cmdSizeUp_Click();

    // For tests and the layout.
    const PhotoZoom& Zoom() const { return zoom_; }
    QSize PhotoPixels() const;
    QLabel* CreditLabel() const { return credit_; }
    QLabel* Photo() const { return image1_; }
    QPushButton* SizeDownButton() const { return cmdSizeDown_; }
    QPushButton* SizeUpButton() const { return cmdSizeUp_; }
    QScrollBar* VScroll() const { return vscroll1_; }
    QScrollBar* HScroll() const { return hscroll1_; }
    bool PhotoLoaded() const { return !natural_.isNull(); }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool LoadPhoto(const std::string& diskPath);
    // The room beside the quiz window for a photograph of `photo` size.
    void MeasureRoom(TwipSize photo);
    void SizePictureBox();
    // Sizes the window to the photograph; a new photograph's window goes
    // to its room's lower right, a zoomed one keeps its top-left corner
    // where it stands (where the player may have moved it).
    void InitSizes(bool keepCorner = false);
    void ResizeImage(int delta);
    void ShowPhotoAtSize();
    PhotoFrame Frame() const;
    int Px(double twips) const;
    std::int32_t Twips(int pixels) const { return pixels * tpp_; }

    QuizState& state_;
    platform::Prompter& prompter_;
    int tpp_ = 15;
    QWidget* picture1_;
    QLabel* image1_;
    QScrollBar* vscroll1_;
    QScrollBar* hscroll1_;
    QPushButton* cmdSizeDown_;
    QPushButton* cmdSizeUp_;
    QPushButton* cmdNext_;
    QPushButton* cmdPrevious_;
    QPushButton* cmdBack_;
    QLabel* credit_;
    QLabel* counter_;
    QPixmap natural_;
    ImageSize image_;      // the photograph's shown size in twips
    TwipSize viewport_{8505, 6945 - kCreditLineHeight};
    PhotoZoom zoom_;
    PhotoRoom room_;
};

}  // namespace quiz::gui
