#pragma once
// A caption drawn as QPainter::drawText draws it in a rectangle (left
// aligned, centred from top to bottom, wrapped at words or kept on one
// line), but laid out once and drawn from that layout until the caption,
// its font or its room change. An entry form paints its hundred character
// boxes each time it shows, and laying a caption out shapes its text.
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;
class QPaintDevice;

namespace entryforms {

class KeptCaption {
public:
    // Draws `text` in `room` with `flags` (Qt::AlignVCenter | Qt::AlignLeft,
    // with or without Qt::TextWordWrap) in the painter's font and pen.
    void Draw(QPainter& painter, const QRect& room, int flags, const QString& text);
    // How many layouts this caption has made (for tests).
    int LayoutsMade() const { return layoutsMade_; }

private:
    static bool DrawsItself(const QString& text, int flags);
    void LayOut(const QRect& room, int flags, const QString& text, const QFont& font, QPaintDevice* device);

    QString text_;
    QFont font_;
    int dpi_ = 0;
    QRect room_;
    int flags_ = 0;
    std::unique_ptr<QTextLayout> layout_;
    qreal height_ = 0;
    qreal width_ = 0;
    int layoutsMade_ = 0;
};

}  // namespace entryforms
