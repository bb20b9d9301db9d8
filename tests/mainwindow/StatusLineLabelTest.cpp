// The status line draws its text from layouts it keeps: what it paints must
// be what a plain QLabel paints in the same state, and a changed text, font
// or colour must show at the next paint.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include "mainwindow/StatusLineLabel.h"

using mainwindow::StatusLineLabel;

namespace {

const QString kHint =
    "37 taxa. Click for description. Double click for illustrations. Press DEL/F1 to remove from Matched List.";

// Both labels given the same text, font, alignment, palette and size.
struct Pair {
    StatusLineLabel line{QString()};
    QLabel plain;

    void Set(const QString& text, qreal points, QSize size, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        QFont f = QApplication::font();
        f.setPointSizeF(points);
        for (QLabel* l : {static_cast<QLabel*>(&line), &plain}) {
            l->setFont(f);
            l->setText(text);
            l->setAlignment(align);
            l->resize(size);
        }
    }
    QImage Line() { return line.grab().toImage(); }
    QImage Plain() { return plain.grab().toImage(); }
};

bool HasInk(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) return true;
    return false;
}

bool HasRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return true;
        }
    return false;
}

}  // namespace

// The same pixels as QLabel: sizes that are set in half points (fractional
// line heights centred in the room), rooms too narrow or too low for the
// text (cut at their edges), every alignment, an elided line and texts
// QLabel draws itself (rich text, several lines).
TEST(StatusLineLabel, PaintsWhatAPlainLabelPaints) {
    const struct {
        QString text;
        qreal points;
        QSize size;
        Qt::Alignment align;
    } cases[] = {
        {kHint, 9, {760, 22}, Qt::AlignLeft | Qt::AlignVCenter},
        {kHint, 8.5, {700, 21}, Qt::AlignLeft | Qt::AlignVCenter},
        {kHint, 7.5, {640, 19}, Qt::AlignLeft | Qt::AlignVCenter},
        {kHint, 9, {300, 22}, Qt::AlignLeft | Qt::AlignVCenter},  // wider than its room
        {kHint, 10, {760, 9}, Qt::AlignLeft | Qt::AlignVCenter},  // taller than its room
        {"Matching", 9, {200, 23}, Qt::AlignRight | Qt::AlignVCenter},
        {"Matching", 9.5, {201, 24}, Qt::AlignHCenter | Qt::AlignTop},
        {"Matching", 9, {200, 25}, Qt::AlignCenter},
        {"Matching ", 9, {200, 25}, Qt::AlignRight | Qt::AlignBottom},  // a trailing blank
        {"37 taxa. Click for descr" + QString(QChar(0x2026)), 7, {160, 18}, Qt::AlignLeft | Qt::AlignVCenter},
        {"<b>37</b> taxa", 9, {200, 22}, Qt::AlignLeft | Qt::AlignVCenter},
        {"two\nlines", 9, {200, 40}, Qt::AlignLeft | Qt::AlignVCenter},
        {"a\ttab", 9, {200, 22}, Qt::AlignLeft | Qt::AlignVCenter},
    };
    Pair p;
    for (const auto& c : cases) {
        p.Set(c.text, c.points, c.size, c.align);
        const QImage plain = p.Plain();
        ASSERT_TRUE(HasInk(plain)) << c.text.toStdString();
        EXPECT_EQ(p.Line(), plain) << c.text.toStdString() << " at " << c.points << " pt in " << c.size.width()
                                   << "x" << c.size.height();
    }
}

// A repaint of a text shown before lays nothing out; the line keeps three
// texts, as it shows the match's "Matching", then the list's hint, in turn.
TEST(StatusLineLabel, RepaintsOfKeptTextsLayNothingOut) {
    Pair p;
    p.Set(kHint, 9, {760, 22});
    const QImage hint = p.Line();
    EXPECT_EQ(p.line.LayoutsMade(), 1);
    p.Line();
    EXPECT_EQ(p.line.LayoutsMade(), 1);
    for (int round = 0; round < 3; ++round) {
        for (const QString& t : {QString("Matching"), kHint, QString("3 taxa.")}) {
            p.line.setText(t);
            p.Line();
        }
    }
    EXPECT_EQ(p.line.LayoutsMade(), 3);
    p.line.setText(kHint);
    EXPECT_EQ(p.Line(), hint);
    EXPECT_EQ(p.line.LayoutsMade(), 3);
}

// A new text, font or colour is painted at once, never the kept layout of
// the old one.
TEST(StatusLineLabel, ChangesShowAtTheNextPaint) {
    Pair p;
    p.Set(kHint, 9, {760, 22});
    const QImage before = p.Line();

    p.Set("36 taxa." + kHint.mid(8), 9, {760, 22});
    QImage now = p.Line();
    EXPECT_NE(now, before);
    EXPECT_EQ(now, p.Plain());

    p.Set(kHint, 8, {760, 22});
    now = p.Line();
    EXPECT_NE(now, before);
    EXPECT_EQ(now, p.Plain());

    QFont bold = p.line.font();
    bold.setBold(true);
    p.line.setFont(bold);
    p.plain.setFont(bold);
    EXPECT_EQ(p.Line(), p.Plain());

    for (QLabel* l : {static_cast<QLabel*>(&p.line), &p.plain}) {
        QPalette red = l->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(red);
    }
    now = p.Line();
    EXPECT_EQ(now, p.Plain());
    EXPECT_TRUE(HasRed(now));

    for (QLabel* l : {static_cast<QLabel*>(&p.line), &p.plain}) l->setEnabled(false);
    EXPECT_EQ(p.Line(), p.Plain());
}
