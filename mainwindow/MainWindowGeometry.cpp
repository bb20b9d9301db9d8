// Geometry and layout: twips and pixels, the screen metrics, the places of
// the main controls and description panes, and the window events that move them.
#include "mainwindow/MainWindow.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>

#include "mainwindow/CaptionFit.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"

namespace mainwindow {

// Converts between the layout's twips and Qt's pixels, measures the screen, and moves the main
// controls whenever the window or its client area changes size. GetScreenMetrics sets the scale
// members tppX_ and tppY_, and the conversions here depend on them. On a resize, LayoutInput
// describes the window in twips, the free function PositionMainControls works out the places, and
// the method of the same name applies them in pixels. The description panes are arranged after
// that, once their column has been set.
int MainWindow::Px(int twips) const { return platform::TwipsToPixels(twips, tppX_); }
QRect MainWindow::Px(const TwipRect& r) const {
    return QRect(Px(r.left), platform::TwipsToPixels(r.top, tppY_), Px(r.width), platform::TwipsToPixels(r.height, tppY_));
}
std::int32_t MainWindow::Twips(int px) const { return px * tppX_; }

void MainWindow::GetScreenMetrics() {
    platform::ScreenInfo info;
    if (screenOverride_) {
        info = *screenOverride_;
    } else if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // An inch has 1440 twips, so 96 dots per inch gives 15 twips per pixel and 144 gives 10.
        // The lower bound of 1.0 keeps a screen that reports zero from causing a division by zero.
        int tpp = static_cast<int>(std::lround(1440.0 / std::max(1.0, s->logicalDotsPerInchX())));
        int tppY = static_cast<int>(std::lround(1440.0 / std::max(1.0, s->logicalDotsPerInchY())));
        QRect a = s->availableGeometry();
        info.twipsPerPixelX = tpp;
        info.twipsPerPixelY = tppY;
        info.screenHeightPx = s->geometry().height();
        // QRect::right() and bottom() name the last pixel inside the rectangle, so one is added to
        // get the exclusive edge: left 0 and width 1920 give right() 1919, stored as 1920.
        info.workAreaPx = {a.left(), a.top(), a.right() + 1, a.bottom() + 1};
    }
    // The entry forms get the main window's frame (one window manager frames
    // them alike); a screen given to the program brings its own.
    if (const QMargins frame = platform::FrameMargins(this); !frame.isNull() && !screenOverride_)
        info.frameHeightPx = frame.top() + frame.bottom();
    platform::ScreenValues v = platform::GetScreenMetrics(info);
    formState_.LargeScreen = v.LargeScreen;
    formState_.ScreenScale = v.ScreenScale;
    windowState_.WorkArea = v.WorkArea;
    // A scale that is not positive falls back to 15, so the members hold a usable positive value
    // whatever the metrics return.
    tppX_ = v.twipsPerPixelX > 0 ? v.twipsPerPixelX : 15;
    tppY_ = v.twipsPerPixelY > 0 ? v.twipsPerPixelY : 15;
}

// Measures again, then reads the members back rather than the raw result, so the caller gets the
// scale with the fallback applied.
platform::ScreenValues MainWindow::MeasuredScreen() {
    GetScreenMetrics();
    platform::ScreenValues v;
    v.LargeScreen = formState_.LargeScreen;
    v.ScreenScale = formState_.ScreenScale;
    v.WorkArea = windowState_.WorkArea;
    v.twipsPerPixelX = tppX_;
    v.twipsPerPixelY = tppY_;
    return v;
}

MainLayoutInput MainWindow::LayoutInput() const {
    MainLayoutInput in;
    in.scaleWidth = Twips(client_->width());
    // Twips() uses the horizontal scale, so heights are multiplied by tppY_ directly.
    in.scaleHeight = client_->height() * tppY_;
    // The outer size counts the menu bar and a title bar, as the rule expects.
    int titlePx = std::max(0, frameGeometry().height() - geometry().height());
    // Until the window has a frame, frameGeometry() can equal geometry() and the difference is 0;
    // 20 pixels then stand in for the title bar.
    if (titlePx == 0) titlePx = 20;
    in.width = Twips(std::max(width(), frameGeometry().width()));
    in.height = (client_->height() + menuBar()->height() + titlePx) * tppY_;
    in.twipsPerPixel = tppX_;
    in.largeScreen = formState_.LargeScreen;
    // The previous layout's picture1 is an input to the next one, which is why
    // PositionMainControls stores the new value.
    in.picture1 = picture1_;
    in.closeButtonWidth = Twips(descriptions_->cmdClose(0)->sizeHint().width());
    return in;
}

void MainWindow::PositionMainControls() {
    MainLayout L = mainwindow::PositionMainControls(LayoutInput());
    picture1_ = L.picture1;

    results_->comboBox1()->setGeometry(Px(L.list));
    comboBox2_->setGeometry(Px(L.list));
    QRect f = Px(L.frame1);
    // A width or height of zero or less in the layout means that the frame keeps its present size
    // in that direction.
    if (L.frame1.width <= 0) f.setWidth(frame1_->width());
    if (L.frame1.height <= 0) f.setHeight(frame1_->height());
    frame1_->setGeometry(f);
    shape4_->setGeometry(Px(L.shape4));
    lblOrlick_->setGeometry(Px(L.lblOrlick));
    for (int i = 0; i < 3; ++i) command1_[static_cast<std::size_t>(i)]->setGeometry(Px(L.command1[static_cast<std::size_t>(i)]));
    auto place = [this](QLabel* l, const Placed& p) {
        l->setGeometry(Px(p.rect));
        FitCaption(l, p.fontSize);
    };
    place(label10_, L.label10);
    place(label12_, L.label12);
    place(label7_, L.label7);
    place(label8_, L.label8);
    if (L.instructionLabels)
        for (int i = 0; i < 6; ++i) place(instructionLabels_[static_cast<std::size_t>(i)], (*L.instructionLabels)[static_cast<std::size_t>(i)]);
    if (L.label9) place(label9_, *L.label9);
    // Smooth scaling is costly, so it runs only when the place has changed. It starts from the
    // stored welcomePicture_, not the pixmap on show, so repeated resizing does not add up losses.
    if (const QRect picture = Px(L.image1); image1_->geometry() != picture) {
        image1_->setGeometry(picture);
        if (!welcomePicture_.isNull())
            image1_->setPixmap(welcomePicture_.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (L.shape3) shape3_->setGeometry(Px(*L.shape3));
    if (L.shape5) shape5_->setGeometry(Px(*L.shape5));
    descriptions_->PlaceColumn(Px(L.text1Left), Px(L.text1Width), Px(L.cmdCloseLeft));
    // Every other fixed caption keeps its place and is set smaller where
    // the desktop's font needs more room than the place gives.
    for (QWidget* w : std::initializer_list<QWidget*>{lblOrlick_, command1_[0], command1_[1], command1_[2],
                                                       descriptions_->cmdClose(0), descriptions_->cmdClose(1),
                                                       descriptions_->cmdClose(2)})
        FitCaption(w);
    PlaceReduceControls(L);
}

// For callers without a layout at hand: it computes one from the present sizes and places just
// these two controls.
void MainWindow::PlaceReduceControls() { PlaceReduceControls(mainwindow::PositionMainControls(LayoutInput())); }

void MainWindow::PlaceReduceControls(const MainLayout& L) {
    // The button and the label keep their right edges and grow to the left
    // when their captions need more room than the design gave them.
    auto placeRight = [this](QWidget* w, const TwipRect& r) {
        QRect g = Px(r);
        int need = w->sizeHint().width();
        // right() is the last pixel, hence the + 1. With left 100 and width 50, right() is 149; a
        // need of 70 moves left to 80 and keeps 149. Left stops at 0, so a very long caption may
        // still get less than it needs, and FitCaption deals with it below.
        if (need > g.width()) g.setLeft(std::max(0, g.right() + 1 - need));
        w->setGeometry(g);
    };
    placeRight(cmdReduce_, L.reduceButton);
    placeRight(lblPercentUsed_, L.percentLabel);
    // A label that grew into the button is moved clear with a 4 pixel gap: button at 300 and label
    // width 80 put the label at 216, ending at 295.
    if (lblPercentUsed_->geometry().right() >= cmdReduce_->x()) lblPercentUsed_->move(cmdReduce_->x() - lblPercentUsed_->width() - 4, lblPercentUsed_->y());
    FitCaption(cmdReduce_);
    FitCaption(lblPercentUsed_);
    // The status line takes the room they leave.
    ShowStatus(statusText_);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PositionMainControls();
    descriptions_->ArrangeDescriptionWindows();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_) {
        // The layout is measured from client_, whose size can change while the outer window keeps
        // its own, so its resizes are handled as well.
        if (event->type() == QEvent::Resize) {
            PositionMainControls();
            descriptions_->ArrangeDescriptionWindows();
        } else if (event->type() == QEvent::MouseButtonPress) {
            HideWelcomePanel();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    HideWelcomePanel();
    QMainWindow::mousePressEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc is consumed here in every list mode; outside glossary mode LeaveGlossaryMode returns
        // at once.
        LeaveGlossaryMode();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace mainwindow
