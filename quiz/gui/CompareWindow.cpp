#include "quiz/gui/CompareWindow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ScreenMetrics.h"
#include "platform/gui/QtScreen.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"

namespace quiz::gui {
namespace {

// The list's columns line up only in a font whose characters are all one
// width: Courier where the desktop has it, else its own fixed-pitch font.
QFont FixedPitchFont() {
    QFont f("Courier");
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(9.75);
    if (!QFontInfo(f).fixedPitch()) {
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(9.75);
    }
    return f;
}

QString Shown(const std::string& cp1252) {
    return platform::ToQString(cp1252).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

CompareWindow::CompareWindow(QuizState& state, const DescriptionFont& font, QWidget* owner)
    : QWidget(owner, owner ? platform::kOwnedWindow : Qt::WindowFlags(Qt::Window)), state_(state), font_(font) {
    setObjectName("QuizComp");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Differences between Two Species");
    tpp_ = platform::MeasureScreenInfo(this).twipsPerPixelX;
    const QFont fixed = FixedPitchFont();
    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list1_->setFont(fixed);
    for (int i = 0; i < 2; ++i) {
        auto* text = new QPlainTextEdit(this);
        text->setObjectName(QString("Text2_%1").arg(i));
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        text2_[static_cast<std::size_t>(i)] = text;
        auto* title = new QLabel(this);
        title->setObjectName(QString("lblCompareTitle_%1").arg(i));
        title->setFont(fixed);
        // The title stands in the strip above the list and the boxes.
        title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        titles_[static_cast<std::size_t>(i)] = title;
    }
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
    SetDescriptionFont(font);
    LayOut();
}

int CompareWindow::Px(double twips) const { return platform::TwipsToPixels(twips, tpp_); }

void CompareWindow::Show(const CompareControls& c) {
    setWindowTitle(platform::ToQString(c.Caption));
    list1_->clear();
    for (const auto& line : c.List1) list1_->addItem(platform::ToQString(line));
    list1_->setVisible(c.ListVisible);
    for (std::size_t i = 0; i < 2; ++i) {
        text2_[i]->setPlainText(Shown(c.Text2[i]));
        text2_[i]->setVisible(c.TextVisible[i]);
        titles_[i]->setText(platform::ToQString(c.Titles[i]));
    }
    titles_[1]->setVisible(c.Title1Visible);
    show();
    LayOut();
    raise();
    activateWindow();
}

void CompareWindow::SetDescriptionFont(const DescriptionFont& font) {
    font_ = font;
    QFont f(platform::ToQString(font.Name));
    f.setPointSizeF(font.Size > 0 ? font.Size : 10);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    for (auto* text : text2_) text->setFont(f);
}

void CompareWindow::LayOut() {
    if (layingOut_ || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) return;
    layingOut_ = true;
    const platform::ScreenInfo screen = platform::MeasureScreenInfo(this);
    const platform::ScreenValues metrics = platform::GetScreenMetrics(screen);
    state_.WorkArea = metrics.WorkArea;
    tpp_ = metrics.twipsPerPixelX;
    const CompareLayout L = LayOutCompare(metrics.WorkArea, metrics.twipsPerPixelX == 12);
    // The outer window over the work area, measured from the screen's
    // top-left corner; the desktop's frame comes off the client area.
    platform::PlaceFrame(this, QRect(Px(L.Window.left), Px(L.Window.top), Px(L.Window.width), Px(L.Window.height)),
                         platform::WorkAreaPixels(metrics.WorkArea, tpp_, tpp_));
    auto place = [this](QWidget* w, const TwipRect& r) {
        w->setGeometry(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
    };
    place(list1_, L.List1);
    for (std::size_t i = 0; i < 2; ++i) {
        place(text2_[i], L.Text2[i]);
        place(titles_[i], L.Titles[i]);
    }
    place(cmdOK_, L.cmdOK);
    // The strip above the list and the boxes holds a title line whole, and
    // they end above OK.
    const int top = std::max(list1_->y(), titles_[0]->fontMetrics().height() + 2);
    const int bottom = cmdOK_->y() - Px(60);
    for (QWidget* w : std::initializer_list<QWidget*>{list1_, text2_[0], text2_[1]})
        w->setGeometry(w->x(), top, w->width(), std::max(0, std::min(bottom, w->geometry().bottom() + 1) - top));
    for (QLabel* title : titles_) title->resize(title->width(), top);
    // The first title spans the window over the list; in the description
    // view the second stands over the right-hand box and the first gives way.
    titles_[1]->raise();
    // Each title's text begins where the text under it begins, so that the
    // names in the title stand over the columns they head.
    const int itemMargin = list1_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list1_) + 1;
    const auto textLeft = [](const QAbstractScrollArea* box, qreal margin) {
        return box->x() + box->viewport()->x() + static_cast<int>(margin);
    };
    const int under0 = list1_->isVisibleTo(this) ? textLeft(list1_, itemMargin)
                                                 : textLeft(text2_[0], text2_[0]->document()->documentMargin());
    const int under1 = textLeft(text2_[1], text2_[1]->document()->documentMargin());
    titles_[0]->setIndent(std::max(0, under0 - titles_[0]->x()));
    titles_[1]->setIndent(std::max(0, under1 - titles_[1]->x()));
    SetDescriptionFont(font_);
    layingOut_ = false;
}

void CompareWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CompareWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window as OK and its close box do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CompareWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace quiz::gui
