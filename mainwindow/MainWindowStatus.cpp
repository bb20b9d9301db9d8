// The status line, the progress bar and the busy pointer.
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <algorithm>

#include "platform/gui/QtText.h"

namespace mainwindow {

using platform::ToQString;

void MainWindow::ShowStatus(const std::string& text) {
    statusText_ = text;
    TwipRect r = StatusLineRect(120, client_->height() * tppY_, Twips(std::max(width(), frameGeometry().width())));
    QRect g = Px(r);
    // While the Reduce button and its label are hidden the line may use
    // their room too, so a long hint is not cut off.
    if (cmdReduce_->isHidden() && lblPercentUsed_->isHidden())
        g.setWidth(std::max(g.width(), client_->width() - g.left() - 8));
    else if (!lblPercentUsed_->isHidden())
        g.setWidth(std::max(1, std::min(g.width(), lblPercentUsed_->x() - g.left() - 6)));
    // 200 twips is one line of the label's font; keep the text whole (below).
    // A hint wider than its room beside "Matched at ..." (a 1024-pixel
    // screen, say) is set a little smaller rather than cut, so its last words
    // ("Press DEL/F1 to remove ...") stay readable; past the smallest size
    // it ends in an ellipsis and the whole text is the tool tip.
    const QString full = ToQString(text);
    const LineFit fit = statusFit_.Fit(full, client_->font(), g.width());
    // The line is shown again for each step of a match: what did not change
    // is left alone (a font or tool tip set again is an event to its widget).
    if (labelStatusLine_->font() != fit.font) labelStatusLine_->setFont(fit.font);
    g.setHeight(std::max(g.height(), fit.height));
    g.moveTop(std::min(g.top(), client_->height() - g.height()));
    labelStatusLine_->setGeometry(g);
    labelStatusLine_->setText(fit.shown);
    const QString tip = fit.cut ? full : QString();
    if (labelStatusLine_->toolTip() != tip) labelStatusLine_->setToolTip(tip);
    labelStatusLine_->show();
    // On top of the other controls of the client area (the list, say).
    if (client_->children().constLast() != labelStatusLine_) labelStatusLine_->raise();
}

void MainWindow::HideStatus() { labelStatusLine_->hide(); }

std::string MainWindow::StatusText() const { return statusText_; }

void MainWindow::ShowProgressBar() {
    std::int32_t height = (client_->height() + menuBar()->height() + 20) * tppY_;
    TwipRect r = ProgressBarRect(Twips(descriptions_->Text1(0)->x()), Twips(descriptions_->Text1(0)->width()), height);
    QRect g = Px(r);
    g.setHeight(std::max(3, g.height()));
    shape1_->setGeometry(g);
    shape2_->setGeometry(g.x(), g.y(), 0, g.height());
    shape1_->show();
    shape2_->show();
    shape1_->raise();
    shape2_->raise();
}

void MainWindow::SetProgressFill(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    shape2_->resize(static_cast<int>(shape1_->width() * fraction), shape1_->height());
    if (progressPaint_.Due(fraction) && shape2_->isVisible()) shape2_->repaint();
}

void MainWindow::HideProgressBar() {
    shape1_->hide();
    shape2_->hide();
}

void MainWindow::SetBusy(bool busy) {
    if (busy) {
        if (busy_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busy_ > 0) {
        if (--busy_ == 0) QApplication::restoreOverrideCursor();
    }
}

}  // namespace mainwindow
