#include "views/ReportWindows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"
#include "store/TextHelpers.h"

namespace views {

namespace {

// The engine pads its lines into columns by characters, so the list needs a
// font whose letters all have one width. Courier is the one the windows
// name; where it is missing the monospace hint brings the desktop's fixed
// font in its place.
QFont ReportFont() {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    return font;
}

void FillList(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const auto& line : lines) list->addItem(platform::ToQString(line));
}

std::string Heading(bool withPercent) {
    std::string text = store::PadRight("TAB", 17) + store::PadRight("FRAME", 23) + "CHARACTER";
    if (withPercent) text = store::PadRight(text, 71) + "%";
    return text;
}

}  // namespace

TwipsRect ReportWindowPlace(int width, const std::array<std::int32_t, 4>& workArea) {
    const std::int32_t W = workArea[2] - workArea[0];
    const std::int32_t H = workArea[3] - workArea[1];
    TwipsRect r;
    r.width = width;
    r.left = W > width ? (W - width) / 2 : 0;  // integer halving
    r.top = H * 0.1;
    r.height = H * 0.8;
    return r;
}

platform::ScreenValues MeasureScreen() {
    platform::ScreenInfo info;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
        const int tpp = static_cast<int>(std::lround(1440.0 / dpi));
        info.twipsPerPixelX = info.twipsPerPixelY = tpp > 0 ? tpp : 15;
        const QRect area = screen->availableGeometry();
        info.workAreaPx = {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
        info.screenHeightPx = screen->geometry().height();
    }
    return platform::GetScreenMetrics(info);
}

// ---- ReportWindow ----

ReportWindow::ReportWindow(QWidget* owner, int twipsPerPixel)
    : QWidget(owner, platform::kOwnedWindow), twipsPerPixel_(twipsPerPixel > 0 ? twipsPerPixel : 15) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ReportFont());
}

int ReportWindow::Px(double twips) const { return platform::TwipsToPixels(twips, twipsPerPixel_); }
double ReportWindow::Twips(int pixels) const { return static_cast<double>(pixels) * twipsPerPixel_; }

void ReportWindow::PlaceIn(const TwipsRect& place, const std::array<std::int32_t, 4>& workArea) {
    platform::PlaceWindow(this, QRect(Px(place.left), Px(place.top), Px(place.width), Px(place.height)),
                          platform::WorkAreaPixels(workArea, twipsPerPixel_, twipsPerPixel_));
}

void ReportWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ReportWindow::WatchKeys(QWidget* child) { child->installEventFilter(this); }

void ReportWindow::SetTwipsGeometry(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// ---- BestChar ----

BestCharWindow::BestCharWindow(QWidget* owner, int twipsPerPixel) : ReportWindow(owner, twipsPerPixel) {
    setObjectName("BestChar");
    setWindowTitle("Best Characters");
    lblBestCharactersTitle = new QLabel(platform::ToQString(Heading(true)), this);
    lblBestCharactersTitle->setObjectName("lblBestCharactersTitle");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    lblBestcharactersFootnote = new QLabel("Footnote", this);
    lblBestcharactersFootnote->setObjectName("lblBestcharactersFootnote");
    lblBestcharactersFootnote->setWordWrap(true);
    cmdSortByCharacter = new QPushButton("Sort By Character", this);
    cmdSortByCharacter->setObjectName("cmdSortByCharacter");
    cmdSortByPercent = new QPushButton("Sort By Percentage", this);
    cmdSortByPercent->setObjectName("cmdSortByPercent");
    for (QWidget* w : std::initializer_list<QWidget*>{List1, cmdSortByCharacter, cmdSortByPercent}) WatchKeys(w);

    SetTwipsGeometry(lblBestCharactersTitle, 100, 60, 9930, 555);
    SetTwipsGeometry(List1, 36, 360, 10035, 2790);
    SetTwipsGeometry(lblBestcharactersFootnote, 60, 3720, 9405, 585);
    SetTwipsGeometry(cmdSortByCharacter, 2160, 3435, 2370, 315);
    SetTwipsGeometry(cmdSortByPercent, 4800, 3420, 2640, 315);
    lblBestCharactersTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A click on a line applies it; arrow keys and clearing do not (Enter
    // and Space do: eventFilter).
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (onApply) onApply(List1->row(item));
    });
    connect(cmdSortByPercent, &QPushButton::clicked, this, [this] {
        if (onSortByPercent) onSortByPercent();
    });
    connect(cmdSortByCharacter, &QPushButton::clicked, this, [this] {
        if (onSortByCharacter) onSortByCharacter();
    });
    HoldWidth();
}

bool BestCharWindow::eventFilter(QObject* watched, QEvent* event) {
    // The arrow keys only move the selection, so browsing the list neither
    // applies a line nor closes the window; Enter or Space then applies the
    // selected line, so the list is usable without the mouse.
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QListWidgetItem* item = List1->currentItem();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && item && item->isSelected()) {
            if (onApply) onApply(List1->row(item));
            return true;
        }
    }
    return ReportWindow::eventFilter(watched, event);
}

void BestCharWindow::HoldWidth() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        setFixedWidth(Px(kWidth));
    }
}

void BestCharWindow::changeEvent(QEvent* event) {
    ReportWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) HoldWidth();
}

void BestCharWindow::Fill(const std::vector<std::string>& lines, const std::string& footnote,
                          bool sortedByPercent) {
    FillList(List1, lines);
    lblBestcharactersFootnote->setText(platform::ToQString(footnote));
    cmdSortByCharacter->setEnabled(sortedByPercent);
    cmdSortByPercent->setEnabled(!sortedByPercent);
}

void BestCharWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double w = Twips(width()), h = Twips(height());
    List1->resize(Px(LessMargin(w, 300)), Px(LessMargin(h, 1900)));
    lblBestcharactersFootnote->move(lblBestcharactersFootnote->x(), Px(LessMargin(h, 1100)));
    cmdSortByCharacter->move(cmdSortByCharacter->x(), Px(LessMargin(h, 1500)));
    cmdSortByPercent->move(cmdSortByPercent->x(), Px(LessMargin(h, 1500)));
}

// ---- CharactersChecked ----

CharactersCheckedWindow::CharactersCheckedWindow(QWidget* owner, int twipsPerPixel)
    : ReportWindow(owner, twipsPerPixel) {
    setObjectName("CharactersChecked");
    setWindowTitle("Characters Checked");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    lblBestCharactersTitle = new QLabel(platform::ToQString(Heading(false)), this);
    lblBestCharactersTitle->setObjectName("lblBestCharactersTitle");
    lblBestCharactersTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WatchKeys(List1);
    SetTwipsGeometry(List1, 96, 300, 7884, 3570);
    SetTwipsGeometry(lblBestCharactersTitle, 150, 0, 9815, 555);
}

void CharactersCheckedWindow::Fill(const std::vector<std::string>& lines) { FillList(List1, lines); }

void CharactersCheckedWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double w = Twips(width()), h = Twips(height());
    List1->resize(Px(LessMargin(w, 300)), Px(LessMargin(h, 1000)));
}

// ---- Compare ----

CompareWindow::CompareWindow(QWidget* owner, int twipsPerPixel) : ReportWindow(owner, twipsPerPixel) {
    setObjectName("Compare");
    setWindowTitle("Differences in Matching Data (not characters) between Two Species");
    setFont(QFont());  // only the title and the list are fixed-pitch
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    lblCompareTitle = new QLabel(this);
    lblCompareTitle->setObjectName("lblCompareTitle");
    lblCompareTitle->setFont(ReportFont());
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setFont(ReportFont());
    WatchKeys(List1);
    WatchKeys(cmdOK);
    SetTwipsGeometry(cmdOK, 5760, 5280, 1035, 435);
    SetTwipsGeometry(lblCompareTitle, 30, 120, 15000, 315);
    SetTwipsGeometry(List1, 120, 600, 12285, 5130);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

void CompareWindow::Fill(const std::string& title, const std::vector<std::string>& lines) {
    lblCompareTitle->setText(platform::ToQString(title));
    FillList(List1, lines);
}

void CompareWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double w = Twips(width()), h = Twips(height());
    List1->resize(Px(LessMargin(w, 400)), Px(LessMargin(h, 1200)));
}

void CompareWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!unloaded_) {
        unloaded_ = true;
        if (onUnload) onUnload();
    }
}

// ---- ReportWindows ----

ReportWindows::ReportWindows(QWidget* owner, std::function<platform::ScreenValues()> measure)
    : owner_(owner), measure_(std::move(measure)) {}

ReportWindows::~ReportWindows() {
    // The owner deletes its child windows; only windows without an owner
    // are ours to delete.
    if (!owner_) {
        delete bestChar_.data();
        delete checked_.data();
        if (compare_) compare_->onUnload = nullptr;
        delete compare_.data();
    }
}

void ReportWindows::ShowBestCharacters(const std::vector<std::string>& lines, const std::string& footnote,
                                       bool sortedByPercent) {
    ForgetClosed(bestChar_);
    if (!bestChar_) {
        platform::ScreenValues screen = measure_();
        bestChar_ = new BestCharWindow(owner_, screen.twipsPerPixelX);
        bestChar_->onApply = [this](int row) {
            if (ApplyBestCharacter) ApplyBestCharacter(row);
        };
        bestChar_->onSortByPercent = [this] {
            if (SortByPercent) SortByPercent();
        };
        bestChar_->onSortByCharacter = [this] {
            if (SortByCharacter) SortByCharacter();
        };
        bestChar_->PlaceIn(ReportWindowPlace(BestCharWindow::kWidth, screen.WorkArea), screen.WorkArea);
    }
    bestChar_->Fill(lines, footnote, sortedByPercent);
    bestChar_->show();
}

void ReportWindows::ShowCharactersChecked(const std::vector<std::string>& lines) {
    ForgetClosed(checked_);
    if (!checked_) {
        platform::ScreenValues screen = measure_();
        checked_ = new CharactersCheckedWindow(owner_, screen.twipsPerPixelX);
        checked_->PlaceIn(ReportWindowPlace(CharactersCheckedWindow::kWidth, screen.WorkArea), screen.WorkArea);
    }
    checked_->Fill(lines);
    checked_->show();
}

void ReportWindows::ShowCompare(const std::string& title, const std::vector<std::string>& lines) {
    ForgetClosed(compare_);
    if (!compare_) {
        platform::ScreenValues screen = measure_();
        compare_ = new CompareWindow(owner_, screen.twipsPerPixelX);
        compare_->onUnload = [this] {
            if (CompareUnloaded) CompareUnloaded();
        };
        // At the work area's left edge, title bar and all, below the main
        // window's menu bar so that the menus stay usable.
        const QRect area = platform::WorkAreaPixels(screen.WorkArea, screen.twipsPerPixelX, screen.twipsPerPixelX);
        const QPoint corner = platform::BelowMenuBar(owner_, area);
        platform::PlaceWindow(compare_,
                              QRect(corner, QSize(compare_->Px(CompareWindow::kDesignWidth),
                                                  compare_->Px(CompareWindow::kDesignHeight))),
                              area);
    }
    compare_->Fill(title, lines);
    compare_->show();
}

bool ReportWindows::WindowLoaded(const std::string& window) const {
    if (window == "BestChar") return bestChar_ && bestChar_->isVisible();
    if (window == "CharactersChecked") return checked_ && checked_->isVisible();
    if (window == "Compare") return compare_ && compare_->isVisible();
    return false;
}

void ReportWindows::Unload(const std::string& window) {
    // close() discards the window (deleted later, never inside its own
    // handler) and runs the Compare window's unload.
    if (window == "BestChar" && bestChar_) bestChar_->close();
    if (window == "CharactersChecked" && checked_) checked_->close();
    if (window == "Compare" && compare_) compare_->close();
}

void ReportWindows::UnloadAll() {
    Unload("BestChar");
    Unload("CharactersChecked");
    Unload("Compare");
}

}  // namespace views
