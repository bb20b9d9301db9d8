#include "mainwindow/StatusLineLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextLine>

namespace mainwindow {

StatusLineLabel::StatusLineLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

StatusLineLabel::~StatusLineLabel() = default;

// Whether the line is one this label draws as QLabel would: one line of
// plain left-to-right text, enabled, without frame, indent, buddy, word
// wrap, selection or style sheet, in a font without lines through or under
// it. Everything else goes to QLabel.
bool StatusLineLabel::DrawsItself() const {
    const QString& t = text();
    if (t.isEmpty() || !isEnabled() || wordWrap() || buddy() || frameShape() != QFrame::NoFrame || indent() > 0)
        return false;
    if (textFormat() != Qt::PlainText && (textFormat() != Qt::AutoText || Qt::mightBeRichText(t))) return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) return false;
    if (alignment() & Qt::AlignJustify) return false;
    const QFont& f = font();
    if (f.underline() || f.overline() || f.strikeOut()) return false;
    if (style()->inherits("QStyleSheetStyle")) return false;
    for (const QChar c : t)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c)) return false;
    return !t.isRightToLeft();
}

// The text laid out as QPainter::drawText lays out one line for a label:
// left to right, unbounded, its first line at the top.
const StatusLineLabel::Laid& StatusLineLabel::LaidOut() {
    const QString& t = text();
    const QFont& f = font();
    const int dpi = logicalDpiY();
    for (const Laid& l : laid_)
        if (l.layout && l.dpi == dpi && l.text == t && l.font == f) return l;
    Laid& l = laid_[next_];
    next_ = (next_ + 1) % laid_.size();
    l.text = t;
    l.font = f;
    l.dpi = dpi;
    l.layout = std::make_unique<QTextLayout>(t, f, this);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    l.layout->setTextOption(option);
    l.layout->setCacheEnabled(true);
    l.layout->beginLayout();
    QTextLine line = l.layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    l.layout->endLayout();
    // Unrounded, as the text is centred on it.
    l.height = line.ascent() + line.descent();
    l.width = line.naturalTextWidth();
    ++layoutsMade_;
    return l;
}

void StatusLineLabel::paintEvent(QPaintEvent* event) {
    if (!DrawsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    const Laid& laid = LaidOut();
    QPainter painter(this);
    const int m = margin();
    const QRect r = contentsRect().adjusted(m, m, -m, -m);
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    qreal dy = 0;
    if (align & Qt::AlignBottom)
        dy = r.height() - laid.height;
    else if (align & Qt::AlignVCenter)
        dy = (r.height() - laid.height) / 2;
    const QTextLine line = laid.layout->lineAt(0);
    qreal dx = 0;
    if (align & Qt::AlignRight)
        dx = r.width() - line.horizontalAdvance();
    else if (align & Qt::AlignHCenter)
        dx = (r.width() - line.horizontalAdvance()) / 2;
    // The pen of the label's text in its current state (active or inactive
    // window); a line too tall or too wide for its room is cut at its edges.
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    qreal inkX = 0;
    if (align & Qt::AlignRight)
        inkX = r.width() - laid.width;
    else if (align & Qt::AlignHCenter)
        inkX = (r.width() - laid.width) / 2;
    const bool clip = !QRectF(r).contains(QRectF(r.x() + inkX, r.y() + dy, laid.width, laid.height));
    if (clip) painter.setClipRect(r, Qt::IntersectClip);
    line.draw(&painter, QPointF(r.x() + dx, r.y() + dy));
}

}  // namespace mainwindow
