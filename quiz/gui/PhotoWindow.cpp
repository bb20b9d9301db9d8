#include "quiz/gui/PhotoWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "platform/gui/QtScreen.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"
#include "quiz/StartUp.h"

namespace quiz::gui {
namespace {

QFont LabelFont() {
    QFont f = QApplication::font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

}  // namespace

PhotoWindow::PhotoWindow(QuizState& state, platform::Prompter& prompter, QWidget* owner)
    : QWidget(owner, owner ? platform::kOwnedWindow : Qt::WindowFlags(Qt::Window)), state_(state), prompter_(prompter) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());  // the species' name must never show
    setObjectName("QuizDisp");
    tpp_ = platform::MeasureScreenInfo(this).twipsPerPixelX;
    picture1_ = new QWidget(this);
    picture1_->setObjectName("Picture1");
    picture1_->setAutoFillBackground(true);
    picture1_->setFont(LabelFont());
    image1_ = new QLabel(picture1_);
    image1_->setObjectName("Image1");
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setWordWrap(true);
    vscroll1_ = new QScrollBar(Qt::Vertical, this);
    hscroll1_ = new QScrollBar(Qt::Horizontal, this);
    vscroll1_->hide();
    hscroll1_->hide();
    connect(vscroll1_, &QScrollBar::valueChanged, this, [this](int v) { image1_->move(image1_->x(), -v); });
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int v) { image1_->move(-v, image1_->y()); });
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::NoFocus);
        b->resize(Px(kPhotoButtonWidth), Px(245));
        return b;
    };
    cmdSizeDown_ = button("cmdSizeDown", "-");
    cmdSizeUp_ = button("cmdSizeUp", "+");
    cmdNext_ = button("cmdNext", ">");
    cmdPrevious_ = button("cmdPrevious", "<");
    cmdBack_ = button("cmdBack", "Back");
    cmdSizeUp_->setEnabled(false);
    connect(cmdSizeDown_, &QPushButton::clicked, this, &PhotoWindow::cmdSizeDown_Click);
    connect(cmdSizeUp_, &QPushButton::clicked, this, &PhotoWindow::cmdSizeUp_Click);
    credit_ = new QLabel("Credit", this);
    credit_->setObjectName("Label1_0");
    counter_ = new QLabel("10 of 12", this);
    counter_->setObjectName("Label1_1");
    credit_->setFont(LabelFont());
    counter_->setFont(LabelFont());
    // The viewer's navigation is never used in the quiz.
    cmdNext_->hide();
    cmdPrevious_->hide();
    cmdBack_->hide();
    counter_->hide();
    resize(Px(8505), Px(6945));
}

int PhotoWindow::Px(double twips) const { return platform::TwipsToPixels(twips, tpp_); }

QSize PhotoWindow::PhotoPixels() const { return image1_->size(); }

PhotoFrame PhotoWindow::Frame() const {
    PhotoFrame f;
    // The window manager's frame, assumed like the quiz window's until this
    // window has its own, so that even the first layout fits the screen.
    const QMargins chrome = platform::FrameMargins(this);
    f.ChromeWidth = Twips(chrome.left() + chrome.right());
    f.ChromeHeight = Twips(chrome.top() + chrome.bottom());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    f.VScrollWidth = f.HScrollHeight = Twips(bar);
    return f;
}

// A photograph the file system cannot hand out is tried again a few times
// with a message before each attempt; one that cannot be decoded leaves the
// window with a note in place of the picture.
bool PhotoWindow::LoadPhoto(const std::string& diskPath) {
    for (int attempt = 1;; ++attempt) {
        QImageReader reader(QString::fromStdString(diskPath));
        reader.setAutoTransform(true);
        QImage img = reader.read();
        if (!img.isNull()) {
            natural_ = QPixmap::fromImage(img);
            return true;
        }
        const bool access = reader.error() == QImageReader::FileNotFoundError ||
                            reader.error() == QImageReader::DeviceError;
        if (!access) break;
        prompter_.MsgBox(kPhotoLoadingError, platform::Buttons::Ok);
        if (attempt >= kPhotoLoadAttempts) break;
    }
    natural_ = QPixmap();
    image1_->setPixmap(QPixmap());
    image1_->setText("This photograph cannot be shown.");
    image1_->resize(Px(3000), Px(1000));
    return false;
}

void PhotoWindow::QuizStart(const std::string& diskPath, const std::string& creditCaption) {
    zoom_ = PhotoZoom{};
    cmdBack_->hide();
    credit_->setText(platform::ToQString(creditCaption));
    if (LoadPhoto(diskPath)) {
        const TwipSize natural{Twips(natural_.width()), Twips(natural_.height())};
        MeasureRoom(natural);
        // Shown as large as the room beside the quiz window allows; where
        // there is next to no room, at a quarter, scrolling in what there is.
        const float share = room_.Share > 0.0f ? room_.Share : 0.25f;
        zoom_ = ZoomForShare(share);
        image_ = {static_cast<float>(natural.width) * share, static_cast<float>(natural.height) * share};
        ShowPhotoAtSize();
    } else {
        zoom_.SizeDownEnabled = false;
        image_ = {static_cast<float>(Twips(image1_->width())), static_cast<float>(Twips(image1_->height()))};
        MeasureRoom({static_cast<std::int32_t>(image_.width), static_cast<std::int32_t>(image_.height)});
    }
    cmdSizeDown_->setEnabled(zoom_.SizeDownEnabled);
    cmdSizeUp_->setEnabled(zoom_.SizeUpEnabled);
    SizePictureBox();
    InitSizes();
    credit_->show();
    counter_->hide();
    setWindowTitle(QString());
}

void PhotoWindow::ShowPhotoAtSize() {
    const QSize size(std::max(1, Px(image_.width)), std::max(1, Px(image_.height)));
    image1_->setText(QString());
    image1_->setPixmap(size == natural_.size() ? natural_
                                               : natural_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    image1_->resize(size);
}

void PhotoWindow::MeasureRoom(TwipSize photo) {
    const platform::ScreenInfo screen = platform::MeasureScreenInfo(this);
    SetScreenMetrics(state_, screen);
    tpp_ = screen.twipsPerPixelX;
    TwipRect quiz;
    if (const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr; owner && owner->isVisible()) {
        const QRect g = owner->frameGeometry();
        quiz = {Twips(g.x()), Twips(g.y()), Twips(g.width()), Twips(g.height())};
    }
    // The viewport's height always leaves room for a horizontal scroll bar.
    const PhotoFrame f = Frame();
    room_ = RoomBesideQuiz(state_.WorkArea, quiz, photo,
                           {f.ChromeWidth + f.ViewportBorder,
                            f.ChromeHeight + f.ViewportBorder + kCreditLineHeight + f.HScrollHeight});
}

void PhotoWindow::SizePictureBox() {
    const platform::ScreenInfo screen = platform::MeasureScreenInfo(this);
    SetScreenMetrics(state_, screen);
    tpp_ = screen.twipsPerPixelX;
    const std::int32_t workHeight = state_.WorkArea[3] - state_.WorkArea[1];
    const std::int32_t windowHeight = Twips(geometry().marginsAdded(platform::FrameMargins(this)).height());
    const PhotoFrame f = Frame();
    if (auto p = quiz::SizePictureBox(state_.LargeScreen, tpp_, workHeight, windowHeight, f)) viewport_ = *p;
    // No larger than the room beside the quiz window: a photograph zoomed
    // beyond it scrolls, its scroll bars inside the room too.
    std::int32_t width = room_.Room.width - f.ChromeWidth;
    std::int32_t height = room_.Room.height - f.ChromeHeight - kCreditLineHeight;
    const bool tall = image_.height > static_cast<float>(height - f.ViewportBorder);
    if (tall) width -= f.VScrollWidth;
    if (image_.width > static_cast<float>(width - f.ViewportBorder)) {
        height -= f.HScrollHeight;
        if (!tall && image_.height > static_cast<float>(height - f.ViewportBorder)) width -= f.VScrollWidth;
    }
    viewport_.width = std::max(std::min(viewport_.width, width), f.ViewportBorder + 15);
    viewport_.height = std::max(std::min(viewport_.height, height), f.ViewportBorder + 15);
}

void PhotoWindow::InitSizes(bool keepCorner) {
    const PhotoFrame frame = Frame();
    const std::int32_t creditWidth = Twips(QFontMetrics(picture1_->font()).horizontalAdvance(credit_->text()));
    const TwipSize image{static_cast<std::int32_t>(image_.width), static_cast<std::int32_t>(image_.height)};
    PhotoPlacement place = quiz::InitSizes(viewport_, image, creditWidth, state_.WorkArea, frame);
    TwipRect& window = place.Window;
    const TwipRect& room = room_.Room;
    const QRect now = frameGeometry();
    const bool inRoom = Twips(now.left()) >= room.left && Twips(now.top()) >= room.top &&
                        Twips(now.right() + 1) <= room.left + room.width &&
                        Twips(now.bottom() + 1) <= room.top + room.height;
    if (keepCorner && isVisible()) {
        window.left = Twips(now.x());
        window.top = Twips(now.y());
        // Grown within its room, it stays there, off the quiz window.
        if (inRoom) {
            window.left = std::max(room.left, std::min(window.left, room.left + room.width - window.width));
            window.top = std::max(room.top, std::min(window.top, room.top + room.height - window.height));
        }
    } else {
        window.left = std::max(room.left, room.left + room.width - window.width);
        window.top = std::max(room.top, room.top + room.height - window.height);
    }

    image1_->move(0, 0);
    auto rect = [this](const TwipRect& r) { return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height)); };
    picture1_->setGeometry(rect(place.Viewport));
    auto placeBar = [&](QScrollBar* bar, const ScrollBarPlace& p) {
        bar->setValue(0);
        bar->setVisible(p.Visible);
        if (!p.Visible) return;
        bar->setGeometry(rect(p.Rect));
        bar->setRange(0, Px(p.Max));
        bar->setPageStep(std::max(1, Px(p.LargeStep)));
        bar->setSingleStep(std::max(1, Px(p.LargeStep) / 10));
    };
    placeBar(vscroll1_, place.VScroll);
    placeBar(hscroll1_, place.HScroll);

    // The frame at the place worked out, title bar and all on the screen;
    // laid out again should the window manager frame it otherwise.
    platform::PlaceFrame(this, rect(place.Window), platform::WorkAreaPixels(state_.WorkArea, tpp_, tpp_));
    platform::WhenFramed(this, platform::FrameMargins(this), [this] {
        SizePictureBox();
        InitSizes();
    });
    credit_->setGeometry(rect(place.Credit));
    counter_->setGeometry(rect(place.Counter));
    cmdSizeUp_->move(Px(place.cmdSizeUpLeft), Px(place.ButtonsTop));
    cmdSizeDown_->move(Px(place.cmdSizeDownLeft), Px(place.ButtonsTop));
    cmdNext_->move(Px(place.cmdNextLeft), Px(place.ButtonsTop));
    cmdPrevious_->move(Px(place.cmdPreviousLeft), Px(place.ButtonsTop));
    cmdBack_->setGeometry(rect(place.cmdBack));
}

void PhotoWindow::cmdSizeDown_Click() {
    if (isMaximized() || isMinimized()) {
        prompter_.MsgBox(kZoomWhileMaximized, platform::Buttons::Ok);
        return;
    }
    if (natural_.isNull() || !ZoomDown(zoom_)) return;
    cmdSizeDown_->setEnabled(zoom_.SizeDownEnabled);
    cmdSizeUp_->setEnabled(zoom_.SizeUpEnabled);
    ResizeImage(-1);
}

void PhotoWindow::cmdSizeUp_Click() {
    if (isMaximized() || isMinimized()) {
        prompter_.MsgBox(kZoomWhileMaximized, platform::Buttons::Ok);
        return;
    }
    if (natural_.isNull() || !ZoomUp(zoom_)) return;
    cmdSizeDown_->setEnabled(zoom_.SizeDownEnabled);
    cmdSizeUp_->setEnabled(zoom_.SizeUpEnabled);
    ResizeImage(+1);
}

void PhotoWindow::ResizeImage(int delta) {
    const ImageSize natural{static_cast<float>(Twips(natural_.width())), static_cast<float>(Twips(natural_.height()))};
    image_ = ResizedImage(zoom_.ZoomLevel, delta, image_, natural);
    ShowPhotoAtSize();
    SizePictureBox();  // the viewport follows the photograph, within the room
    InitSizes(true);
}

void PhotoWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace quiz::gui
