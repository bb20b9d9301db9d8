/*
 * Shows up to three descriptions in stacked text panes and shifts them between panes as they open
 * and close. Panes 0 to open_ - 1 are in use, the oldest in 0 and the newest in open_ - 1; the
 * widgets stay put while their contents are copied down. FormatDescription colours a text in an
 * off-screen document and hands it to a pane as HTML. Glossary links belong to the newest pane, so
 * they are removed before a copy and set again after a close.
 */
#include "mainwindow/DescriptionPanes.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QWidget>

#include "mainwindow/DescriptionFormat.h"
#include "platform/ScreenMetrics.h"
#include "platform/gui/QtText.h"
#include "views/GlossaryLinks.h"

namespace mainwindow {

DescriptionPanes::DescriptionPanes(QWidget* client, Services services)
    : client_(client), services_(std::move(services)), text1000_(std::make_unique<QTextDocument>()) {
    for (int i = 0; i < 3; ++i) {
        auto* t = new QTextBrowser(client);
        t->setObjectName(QString("Text1_%1").arg(i));
        // QTextBrowser would otherwise follow a clicked link itself and replace the description.
        t->setOpenLinks(false);
        t->setReadOnly(true);
        t->hide();
        text1_[static_cast<std::size_t>(i)] = t;
    }
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton("Close", client);
        b->setObjectName(QString("cmdClose_%1").arg(i));
        b->hide();
        // This class is no QObject, so the button serves as the connection's context.
        QObject::connect(b, &QPushButton::clicked, b, [this, i] { cmdClose_Click(i); });
        cmdClose_[static_cast<std::size_t>(i)] = b;
    }
}

// Defined here, where QTextDocument is complete; the header only declares it, and unique_ptr must
// be able to delete it.
DescriptionPanes::~DescriptionPanes() = default;

// The scale is asked for at each call, so a changed one takes effect at the next layout.
int DescriptionPanes::PxX(int twips) const { return platform::TwipsToPixels(twips, services_.twipsPerPixel().x); }
int DescriptionPanes::PxY(int twips) const { return platform::TwipsToPixels(twips, services_.twipsPerPixel().y); }

QTextBrowser* DescriptionPanes::NewestPane() const {
    return open_ >= 1 && open_ <= 3 ? text1_[static_cast<std::size_t>(open_ - 1)] : nullptr;
}

void DescriptionPanes::EmptyPane(int i) {
    auto* t = text1_[static_cast<std::size_t>(i)];
    t->clear();
    t->hide();
    cmdClose_[static_cast<std::size_t>(i)]->hide();
}

// Links never travel with a copy: the text arrives in its own colours, and
// only the pane that becomes the newest is linked again.
void DescriptionPanes::CopyPane(int from, int to) {
    views::ClearGlossaryLinks(*text1_[static_cast<std::size_t>(from)]->document());
    auto* dst = text1_[static_cast<std::size_t>(to)];
    dst->setHtml(text1_[static_cast<std::size_t>(from)]->toHtml());
    // setHtml rebuilds the document and its root frame, so the margin has to be set after it.
    KeepTextClearOfClose(to);
    dst->moveCursor(QTextCursor::Start);
}

// The Close button sits on the pane's lower right corner. Room below the
// text lets the reader scroll the last lines up above the button instead of
// reading them under it.
void DescriptionPanes::KeepTextClearOfClose(int i) {
    auto* pane = text1_[static_cast<std::size_t>(i)];
    QPushButton* b = cmdClose_[static_cast<std::size_t>(i)];
    QTextFrame* root = pane->document()->rootFrame();
    QTextFrameFormat f = root->frameFormat();
    // At 15 twips to the pixel this is the button's height plus 6 pixels: 2 for its distance from
    // the edge and 4 to spare.
    f.setBottomMargin(b->sizeHint().height() + PxY(30) + 4);
    root->setFrameFormat(f);
}

void DescriptionPanes::NextDescriptionWindow() {
    if (open_ < 3 && open_ < services_.limit()) {
        ++open_;
        text1_[static_cast<std::size_t>(open_ - 1)]->show();
        cmdClose_[static_cast<std::size_t>(open_ - 1)]->show();
        for (int i = 0; i + 1 < open_; ++i) services_.unlinkGlossary(text1_[static_cast<std::size_t>(i)]);
        return;
    }
    // The order matters: pane 1 must be saved into 0 before 2 overwrites it. With a lower limit
    // the unused panes are empty, so the copy just blanks the newest pane, which is to be written
    // next.
    CopyPane(1, 0);
    CopyPane(2, 1);
}

void DescriptionPanes::cmdClose_Click(int index) {
    if (index < 0 || index >= open_) return;
    // With three open, closing 0 copies 1 to 0 and 2 to 1, then empties pane 2. Closing the newest
    // copies nothing.
    for (int i = index; i + 1 < open_; ++i) CopyPane(i + 1, i);
    EmptyPane(open_ - 1);
    --open_;
    // open_ has already dropped, so this links the pane that is now the newest.
    if (open_ > 0) services_.linkGlossary(open_ - 1);
    ArrangeDescriptionWindows();
}

void DescriptionPanes::CloseDescriptionWindows() {
    // Each test sees the count left by the one before, so three open panes close as 2, 1, 0. Going
    // from the newest down avoids copying text that is about to vanish.
    if (open_ == 3) cmdClose_Click(2);
    if (open_ == 2) cmdClose_Click(1);
    if (open_ == 1) cmdClose_Click(0);
}

void DescriptionPanes::CloseExtraDescriptionWindows() {
    const int limit = services_.limit();
    if (limit == 1) {
        // Closing pane 0 repeatedly drops the oldest text each time and leaves the newest
        // description in pane 0.
        if (open_ == 3) cmdClose_Click(0);
        if (open_ == 2) cmdClose_Click(0);
    } else if (limit == 2 && open_ == 3) {
        cmdClose_Click(0);
    }
}

void DescriptionPanes::ArrangeDescriptionWindows() {
    const int n = open_;
    std::int32_t clientH = client_->height() * services_.twipsPerPixel().y;
    // 450 twips of the height stay free, and a very low client area gives 0 instead of a negative
    // height. A client of 600 pixels at 15 twips is 9000, so a is 8550; three panes get 2850 each,
    // at 50, 2900 and 5750.
    std::int32_t a = clientH > 450 ? clientH - 450 : 0;
    auto setPane = [this](int i, std::int32_t top, std::int32_t height) {
        QTextBrowser* t = text1_[static_cast<std::size_t>(i)];
        t->setGeometry(t->x(), PxY(top), t->width(), PxY(height));
    };
    if (n == 1) {
        setPane(0, 50, a);
    } else if (n == 2) {
        setPane(1, 50, a / 2);
        setPane(0, a / 2 + 50, a / 2);
    } else if (n == 3) {
        setPane(2, 50, a / 3);
        setPane(1, a / 3 + 50, a / 3);
        setPane(0, (2 * a) / 3 + 50, a / 3);
    }
    for (int i = 0; i < 3; ++i) {
        QTextBrowser* t = text1_[static_cast<std::size_t>(i)];
        QPushButton* b = cmdClose_[static_cast<std::size_t>(i)];
        b->resize(b->sizeHint());
        // 295 and 30 twips in from the pane's lower right corner, clear of its scroll bar.
        b->move(t->x() + t->width() - b->width() - PxX(295), t->y() + t->height() - b->height() - PxX(30));
        // Button and pane are siblings, so the button must be on top to be seen and clicked.
        b->raise();
    }
}

void DescriptionPanes::PlaceColumn(int left, int width, int closeLeft) {
    // Only the horizontal values change here; ArrangeDescriptionWindows sets the vertical ones and
    // keeps these.
    for (auto* t : text1_) t->setGeometry(left, t->y(), width, t->height());
    for (auto* b : cmdClose_) b->move(closeLeft, b->y());
}

void DescriptionPanes::SetFont(const QFont& f) {
    for (auto* t : text1_) {
        QTextCursor c(t->document());
        c.select(QTextCursor::Document);
        QTextCharFormat fmt;
        fmt.setFontFamilies({f.family()});
        fmt.setFontPointSize(f.pointSizeF());
        fmt.setFontItalic(f.italic());
        fmt.setFontWeight(f.bold() ? QFont::Bold : QFont::Normal);
        // Merging touches only the font properties set above, so heading and name colours survive
        // a font change.
        c.mergeCharFormat(fmt);
    }
}

void DescriptionPanes::FormatDescription(const std::string& text, int window) {
    if (window < 0 || window > 2) return;
    ArrangeDescriptionWindows();
    const Look look = services_.look();
    std::string plain = NormaliseLineBreaks(text);
    QTextDocument& buffer = *text1000_;
    buffer.clear();
    const QFont& font = look.font;
    buffer.setDefaultFont(font);
    buffer.setPlainText(platform::ToQString(plain));
    QTextCursor all(&buffer);
    all.select(QTextCursor::Document);
    // The font is also written into the characters themselves, so that it travels with the HTML
    // into the pane's own document.
    QTextCharFormat base;
    base.setForeground(Qt::black);
    base.setFontFamilies({font.family()});
    base.setFontPointSize(font.pointSizeF());
    base.setFontItalic(font.italic());
    base.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    all.mergeCharFormat(base);
    auto colour = [&buffer](const ColourSpan& span, const QColor& c) {
        if (span.length <= 0) return;
        QTextCursor cur(&buffer);
        cur.setPosition(span.start);
        cur.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setForeground(c);
        cur.mergeCharFormat(f);
    };
    if (look.firstLineOnly) {
        colour(FirstLineSpan(plain, look.glossaryTerm), look.nameColour);
    } else {
        // Heading spans come first in the list, so where a name word overlaps a heading, the name
        // colour is applied last and wins.
        for (const auto& span : DescriptionSpans(plain, look.speciesName))
            colour(span, span.kind == ColourSpan::Heading ? look.headingColour : look.nameColour);
    }
    auto* pane = text1_[static_cast<std::size_t>(window)];
    pane->setHtml(buffer.toHtml());
    KeepTextClearOfClose(window);
    pane->moveCursor(QTextCursor::Start);
    // Links come last, because setHtml replaces whatever the pane's document held.
    services_.linkGlossary(window);
}

}  // namespace mainwindow
