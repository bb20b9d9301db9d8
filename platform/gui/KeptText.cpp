#include "platform/gui/KeptText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kHorizontal = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignAbsolute;
constexpr int kVertical = Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter;

int DpiOf(const QPainter& painter) { return painter.device() ? painter.device()->logicalDpiY() : 0; }
}  // namespace

bool KeptText::DrawsItself(const QString& text, int flags) {
    if (text.isEmpty() || (flags & ~(kHorizontal | kVertical | Qt::TextWordWrap)) != 0) return false;
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'&' || c == QChar(0x9c) || c == QChar::LineSeparator)
            return false;
    return !text.isRightToLeft();
}

bool KeptText::Holds(const QPainter& painter, const QRect& room, int flags, const QString& text) const {
    // A line that is not wrapped is laid out the same in any room.
    const bool wrap = (flags & Qt::TextWordWrap) != 0;
    return layout_ && flags == flags_ && (!wrap || room == room_) && DpiOf(painter) == dpi_ && text == text_ &&
           painter.font() == font_;
}

// The lines as drawText lays them: each on a whole pixel below the one
// before, the font's leading between them, no more lines than the room shows.
void KeptText::LayOut(const QPainter& painter, const QRect& room, int flags, const QString& text) {
    text_ = text;
    font_ = painter.font();
    dpi_ = DpiOf(painter);
    room_ = room;
    flags_ = flags;
    layout_ = std::make_unique<QTextLayout>(text, font_, painter.device());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    const bool wrap = (flags & Qt::TextWordWrap) != 0;
    const qreal lineWidth = wrap ? std::max<qreal>(0, QRectF(room).width()) : 0x01000000;
    const qreal leading = QFontMetricsF(font_, painter.device()).leading();
    qreal height = -leading;
    qreal width = 0;
    layout_->beginLayout();
    while (true) {
        QTextLine line = layout_->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= QRectF(room).height()) break;
    }
    layout_->endLayout();
    height_ = height;
    width_ = width;
    ++layoutsMade_;
}

void KeptText::Draw(QPainter& painter, const QRect& room, int flags, const QString& text) {
    if (!DrawsItself(text, flags)) {
        layout_.reset();
        painter.drawText(room, flags, text);
        return;
    }
    if (!Holds(painter, room, flags, text)) LayOut(painter, room, flags, text);
    const QRectF r(room);
    qreal yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - height_;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - height_) / 2;
    qreal inkX = 0;
    if (flags & Qt::AlignRight)
        inkX = r.width() - width_;
    else if (flags & Qt::AlignHCenter)
        inkX = (r.width() - width_) / 2;
    // Text too tall or too wide for its room is cut at the room's edges.
    const bool clip = !r.contains(QRectF(r.x() + inkX, r.y() + yoff, width_, height_));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        qreal xoff = 0;
        if (flags & Qt::AlignRight)
            xoff = r.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            xoff = (r.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    }
    if (clip) painter.restore();
}

}  // namespace platform
