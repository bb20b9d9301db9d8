// The description panes: up to three, newest at the bottom, each with its
// Close button; the formatting of a description into a pane.
#include "mainwindow/MainWindow.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>

#include "mainwindow/DescriptionFormat.h"
#include "mainwindow/SimpleComboBox.h"
#include "mainwindow/WindowFonts.h"
#include "platform/gui/QtText.h"
#include "views/GlossaryLinks.h"

namespace mainwindow {

using platform::ToQString;

namespace {

QColor FromBgr(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

void MainWindow::EmptyPane(int i) {
    auto* t = text1_[static_cast<std::size_t>(i)];
    t->clear();
    t->hide();
    cmdClose_[static_cast<std::size_t>(i)]->hide();
}

// Links never travel with a copy: the text arrives in its own colours, and
// only the pane that becomes the newest is linked again.
void MainWindow::CopyPane(int from, int to) {
    views::ClearGlossaryLinks(*text1_[static_cast<std::size_t>(from)]->document());
    auto* dst = text1_[static_cast<std::size_t>(to)];
    dst->setHtml(text1_[static_cast<std::size_t>(from)]->toHtml());
    KeepTextClearOfClose(to);
    dst->moveCursor(QTextCursor::Start);
}

// The Close button sits on the pane's lower right corner. Room below the
// text lets the reader scroll the last lines up above the button instead of
// reading them under it.
void MainWindow::KeepTextClearOfClose(int i) {
    auto* pane = text1_[static_cast<std::size_t>(i)];
    QPushButton* b = cmdClose_[static_cast<std::size_t>(i)];
    QTextFrame* root = pane->document()->rootFrame();
    QTextFrameFormat f = root->frameFormat();
    f.setBottomMargin(b->sizeHint().height() + platform::TwipsToPixels(30, tppY_) + 4);
    root->setFrameFormat(f);
}

void MainWindow::NextDescriptionWindow() {
    auto& n = windowState_.OpenDescriptionWindows;
    const int limit = program_.settings.DescriptionWindowLimit;
    if (n < 3 && n < limit) {
        ++n;
        text1_[static_cast<std::size_t>(n - 1)]->show();
        cmdClose_[static_cast<std::size_t>(n - 1)]->show();
        if (glossaryLinker_)
            for (int i = 0; i + 1 < n; ++i) glossaryLinker_->ClearGlossary(text1_[static_cast<std::size_t>(i)]);
        return;
    }
    CopyPane(1, 0);
    CopyPane(2, 1);
}

void MainWindow::cmdClose_Click(int index) {
    auto& n = windowState_.OpenDescriptionWindows;
    if (index < 0 || index >= n) return;
    for (int i = index; i + 1 < n; ++i) CopyPane(i + 1, i);
    EmptyPane(n - 1);
    --n;
    if (n > 0) ApplyGlossary(n - 1);
    ArrangeDescriptionWindows();
}

void MainWindow::CloseDescriptionWindows() {
    auto& n = windowState_.OpenDescriptionWindows;
    if (n == 3) cmdClose_Click(2);
    if (n == 2) cmdClose_Click(1);
    if (n == 1) cmdClose_Click(0);
}

void MainWindow::CloseExtraDescriptionWindows() {
    auto& n = windowState_.OpenDescriptionWindows;
    const int limit = program_.settings.DescriptionWindowLimit;
    if (limit == 1) {
        if (n == 3) cmdClose_Click(0);
        if (n == 2) cmdClose_Click(0);
    } else if (limit == 2 && n == 3) {
        cmdClose_Click(0);
    }
}

void MainWindow::RefreshDescription() {
    auto& m = program_.main;
    const int kind = m.CurrentListMode;
    if (windowState_.OpenDescriptionWindows == 0 || kind == ListGenera || kind == ListFamilies || kind == ListGlossary) return;
    CloseDescriptionWindows();
    auto saved = m.CompareArmed;
    m.CompareArmed = 0;
    if (pickedListIndex_ >= 0 && comboBox1_->ListIndex() < 0) {
        if (pickedListIndex_ < comboBox1_->ListCount()) comboBox1_->SetListIndex(pickedListIndex_);
    } else if (comboBox1_->ListIndex() >= 0) {
        ComboBox1_Click();
    }
    m.CompareArmed = saved;
}

void MainWindow::FormatDescription(const std::string& text, int window) {
    if (window < 0 || window > 2) return;
    ArrangeDescriptionWindows();
    const auto& s = program_.settings;
    const auto& m = program_.main;
    std::string plain = NormaliseLineBreaks(text);
    QTextDocument& buffer = *text1000_;
    buffer.clear();
    QFont font = MakeFont(s.DescriptionFontName, s.DescriptionFontSize, s.DescriptionFontItalic, s.DescriptionFontBold);
    buffer.setDefaultFont(font);
    buffer.setPlainText(ToQString(plain));
    QTextCursor all(&buffer);
    all.select(QTextCursor::Document);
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
    const int kind = m.CurrentListMode;
    if (kind == ListGenera || kind == ListFamilies || windowState_.GlossaryMode == -1) {
        colour(FirstLineSpan(plain, windowState_.GlossaryMode == -1), FromBgr(s.SpeciesNameColor));
    } else {
        for (const auto& span : DescriptionSpans(plain, m.CurrentSpeciesName))
            colour(span, FromBgr(span.kind == ColourSpan::Heading ? s.HeadingColor : s.SpeciesNameColor));
    }
    auto* pane = text1_[static_cast<std::size_t>(window)];
    pane->setHtml(buffer.toHtml());
    KeepTextClearOfClose(window);
    pane->moveCursor(QTextCursor::Start);
    ApplyGlossary(window);
}

void MainWindow::UseTwoDescriptionWindows() { mnuOptions2DescriptionWindows_Click(); }

}  // namespace mainwindow
