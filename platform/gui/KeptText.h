#pragma once
// Text drawn as QPainter::drawText(rect, flags, text) draws it, but laid out
// once and drawn from that layout until the text, its font or its room
// change. Laying text out shapes it, and some texts are painted far more
// often than they change: an entry form's hundred character-box captions
// each time the form shows, the main window's status line at every list
// refresh.
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;

namespace platform {

class KeptText {
public:
    // Whether Draw lays out `text` with `flags` itself: plain left-to-right
    // text, aligned any way but justified, wrapped at words or not. Line
    // breaks, tabs, mnemonics and right-to-left text go to drawText.
    static bool DrawsItself(const QString& text, int flags);
    // Whether the kept layout is the one Draw would make now.
    bool Holds(const QPainter& painter, const QRect& room, int flags, const QString& text) const;
    // Draws `text` in `room` in the painter's font and pen.
    void Draw(QPainter& painter, const QRect& room, int flags, const QString& text);
    // How many layouts this text has made (for tests).
    int LayoutsMade() const { return layoutsMade_; }

private:
    void LayOut(const QPainter& painter, const QRect& room, int flags, const QString& text);

    QString text_;
    QFont font_;
    int dpi_ = 0;
    QRect room_;
    int flags_ = 0;
    std::unique_ptr<QTextLayout> layout_;
    qreal height_ = 0;  // of the lines, not rounded: the text is centred on it
    qreal width_ = 0;   // of the widest line's ink, without trailing blanks
    int layoutsMade_ = 0;
};

}  // namespace platform
