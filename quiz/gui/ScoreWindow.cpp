#include "quiz/gui/ScoreWindow.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/ScreenMetrics.h"
#include "platform/gui/QtText.h"
#include "quiz/ScoreList.h"

namespace quiz::gui {
namespace {

constexpr int kListTop = 360;     // twips: the header above it
constexpr int kListLeft = 250;
constexpr int kButtonHeight = 330;

QFont FixedFont() {
    QFont f("Courier New");
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(9.75);
    return f;
}

// The width a window needs to show `caption` whole in its title bar (at
// most the screen's width): the title bar's font, which window managers
// draw in bold, and room for the window's icon and its three buttons, each
// about a line high.
int CaptionWidth(const QString& caption) {
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const QFontMetrics tm(title);
    int width = tm.horizontalAdvance(caption) + 6 * tm.height();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) width = std::min(width, screen->availableGeometry().width());
    return width;
}

}  // namespace

ScoreWindow::ScoreWindow(QuizState& state, platform::Prompter& prompter, int twipsPerPixel, QWidget* parent)
    : QDialog(parent), state_(state), prompter_(prompter), tpp_(twipsPerPixel > 0 ? twipsPerPixel : 15) {
    setObjectName("QuizScor");
    setWindowTitle(platform::ToQString(ScoreWindowCaption(state.options)));
    const QFont fixed = FixedFont();
    label1_ = new QLabel(kScoreHeader, this);
    label1_->setFont(fixed);
    list1_ = new QListWidget(this);
    list1_->setFont(fixed);
    list1_->installEventFilter(this);
    command1_ = new QPushButton("OK", this);
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);

    const bool all = state.ShowAllScores == 1;
    rows_ = ScoreWindowRows(state, all);
    for (const auto& row : rows_) list1_->addItem(platform::ToQString(row.Text));
    const auto& table = state.HighScores[static_cast<std::size_t>(state.options.NongilledSet != 0 ? 1 : 0)]
                                        [static_cast<std::size_t>(ModeIndex(state.options))];
    listHeight_ = ScoreListHeight(static_cast<int>(table.size()), all);

    // Wide enough for a row and its scrollbar, and for the caption, which
    // says whose scores these are: a window manager shortens a title too
    // long for its bar by cutting out its middle. Tall enough for the list.
    const QFontMetrics fm(fixed);
    const int textWidth = fm.horizontalAdvance(QString(51, 'M')) + 40;
    resize(std::max(textWidth + Px(500), CaptionWidth(windowTitle())),
           Px(std::max(listHeight_, 330) + 750) + ButtonHeight() - Px(kButtonHeight));
}

// The design's height, or what the caption needs in a larger desktop font.
int ScoreWindow::ButtonHeight() const { return std::max(Px(kButtonHeight), command1_->sizeHint().height()); }

int ScoreWindow::Px(double twips) const { return platform::TwipsToPixels(twips, tpp_); }

void ScoreWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A button taller than designed takes its extra height from the list.
    const int extra = ButtonHeight() - Px(kButtonHeight);
    const ScoreListSize size = ScoreListResize(width() * tpp_, (height() - extra) * tpp_, listHeight_);
    listHeight_ = size.height;
    label1_->setGeometry(Px(kListLeft), Px(60), std::max(0, Px(size.width)), Px(kListTop - 60));
    list1_->setGeometry(Px(kListLeft), Px(kListTop), Px(size.width), Px(size.height));
    const int buttonTop = std::max(Px(kListTop + size.height + 30), height() - ButtonHeight() - Px(30));
    command1_->setGeometry((width() - Px(1200)) / 2, buttonTop, Px(1200), ButtonHeight());
}

void ScoreWindow::List1_KeyDown(int key) {
    if (key != Qt::Key_F1 && key != Qt::Key_Delete) return;
    const auto selected = list1_->selectedItems();
    const int highlighted = selected.isEmpty() ? -1 : list1_->row(selected.front());
    if (DeleteHighlightedScore(state_, rows_, highlighted, prompter_)) delete list1_->takeItem(highlighted);
}

bool ScoreWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F1 || key == Qt::Key_Delete) {
            List1_KeyDown(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quiz::gui
