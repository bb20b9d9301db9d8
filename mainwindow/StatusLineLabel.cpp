#include "mainwindow/StatusLineLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace mainwindow {

StatusLineLabel::StatusLineLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

StatusLineLabel::~StatusLineLabel() = default;

// Whether the label is one whose line is drawn as QLabel would draw it:
// enabled, without frame, indent, buddy, word wrap, selection or style
// sheet, in a font without lines through or under it, its text plain (what
// text the line itself can draw, KeptText says). Everything else goes to
// QLabel.
bool StatusLineLabel::DrawsItself() const {
    if (!isEnabled() || wordWrap() || buddy() || frameShape() != QFrame::NoFrame || indent() > 0) return false;
    if (textFormat() != Qt::PlainText && (textFormat() != Qt::AutoText || Qt::mightBeRichText(text()))) return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) return false;
    const QFont& f = font();
    if (f.underline() || f.overline() || f.strikeOut()) return false;
    return !style()->inherits("QStyleSheetStyle");
}

int StatusLineLabel::LayoutsMade() const {
    int made = 0;
    for (const auto& laid : laid_) made += laid.LayoutsMade();
    return made;
}

void StatusLineLabel::paintEvent(QPaintEvent* event) {
    const int m = margin();
    const QRect r = contentsRect().adjusted(m, m, -m, -m);
    const int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    if (!DrawsItself() || !platform::KeptText::DrawsItself(text(), flags)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The pen of the label's text in its current state (active or inactive
    // window).
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    platform::KeptText* laid = nullptr;
    for (auto& kept : laid_)
        if (kept.Holds(painter, r, flags, text())) laid = &kept;
    if (!laid) {
        laid = &laid_[next_];
        next_ = (next_ + 1) % laid_.size();
    }
    laid->Draw(painter, r, flags, text());
}

}  // namespace mainwindow
