/*
 * Paints a caption from a stored QTextLayout, and hands texts it cannot reproduce to
 * QPainter::drawText. Draw is the way in: DrawsItself picks the path, and LayOut runs only when
 * there is no layout or when the room, flags, text, font or device resolution differ from those it
 * last stored. LayOut places the lines from a top of zero and records their total size, and Draw
 * then centres them in the room.
 */
#include "entryforms/gui/KeptCaption.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace entryforms {

// What this caption draws as drawText would: plain left-to-right text on
// one or more lines. Line breaks, tabs, mnemonics and right-to-left text go
// to drawText itself.
bool KeptCaption::DrawsItself(const QString& text, int flags) {
    if (text.isEmpty() || (flags & ~(Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap)) != 0) return false;
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'&' || c == QChar(0x9c) || c == QChar::LineSeparator)
            return false;
    return !text.isRightToLeft();
}

// The lines as drawText lays them: each on a whole pixel below the one
// before, the leading between them, no more lines than the room shows.
void KeptCaption::LayOut(const QRect& room, int flags, const QString& text, const QFont& font,
                         QPaintDevice* device) {
    text_ = text;
    font_ = font;
    dpi_ = device ? device->logicalDpiY() : 0;
    room_ = room;
    flags_ = flags;
    layout_ = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    // Keeps the shaped glyphs after endLayout, so that later draws do not shape the text again.
    layout_->setCacheEnabled(true);
    const bool wrap = (flags & Qt::TextWordWrap) != 0;
    // Without wrapping the line gets a width no caption reaches, so it never breaks.
    const qreal lineWidth = wrap ? std::max<qreal>(0, QRectF(room).width()) : 0x01000000;
    const qreal leading = QFontMetricsF(font, device).leading();
    // Starting at minus the leading puts the first line at 0. With leading 1, ascent 10.2 and
    // descent 3.1, the first line ends at 13.3 and the second starts at 14.3 rounded up, 15.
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
        // Tested after the line is placed, so the last one may reach below the room; Draw clips
        // it.
        if (height >= QRectF(room).height()) break;
    }
    layout_->endLayout();
    height_ = height;
    width_ = width;
    ++layoutsMade_;
}

void KeptCaption::Draw(QPainter& painter, const QRect& room, int flags, const QString& text) {
    if (!DrawsItself(text, flags)) {
        // With no layout left, the next caption drawn here is laid out anew, whatever the stored
        // fields say.
        layout_.reset();
        painter.drawText(room, flags, text);
        return;
    }
    QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 0;
    if (!layout_ || room != room_ || flags != flags_ || dpi != dpi_ || text != text_ || painter.font() != font_)
        LayOut(room, flags, text, painter.font(), device);
    const QRectF r(room);
    // Negative when the lines are taller than the room: 28.3 in 20 gives -4.15, cutting top and
    // bottom alike.
    const qreal yoff = (r.height() - height_) / 2;
    const bool clip = !r.contains(QRectF(r.x(), r.y() + yoff, width_, height_));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_->lineCount(); ++i) layout_->lineAt(i).draw(&painter, QPointF(r.x(), r.y() + yoff));
    if (clip) painter.restore();
}

}  // namespace entryforms
