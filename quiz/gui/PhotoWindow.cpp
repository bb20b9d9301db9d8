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
    cmdSizeUp_->setEnabled(false);
    cmdSizeDown_->setEnabled(true);
    cmdBack_->hide();
    credit_->setText(platform::ToQString(creditCaption));
    if (LoadPhoto(diskPath)) {
        image_ = {static_cast<float>(Twips(natural_.width())), static_cast<float>(Twips(natural_.height()))};
        ShowPhotoAtSize();
    } else {
        cmdSizeDown_->setEnabled(false);
        image_ = {static_cast<float>(Twips(image1_->width())), static_cast<float>(Twips(image1_->height()))};
    }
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

void PhotoWindow::SizePictureBox() {
    const platform::ScreenInfo screen = platform::MeasureScreenInfo(this);
    SetScreenMetrics(state_, screen);
    tpp_ = screen.twipsPerPixelX;
    const std::int32_t workHeight = state_.WorkArea[3] - state_.WorkArea[1];
    const std::int32_t windowHeight = Twips(geometry().marginsAdded(platform::FrameMargins(this)).height());
    if (auto p = quiz::SizePictureBox(state_.LargeScreen, tpp_, workHeight, windowHeight, Frame())) viewport_ = *p;
}

void PhotoWindow::InitSizes() {
    const PhotoFrame frame = Frame();
    const std::int32_t creditWidth = Twips(QFontMetrics(picture1_->font()).horizontalAdvance(credit_->text()));
    const TwipSize image{static_cast<std::int32_t>(image_.width), static_cast<std::int32_t>(image_.height)};
    const PhotoPlacement place = quiz::InitSizes(viewport_, image, creditWidth, state_.WorkArea, frame);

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
    if (delta > 0) SizePictureBox();  // the viewport grows back before the photograph does
    const ImageSize natural{static_cast<float>(Twips(natural_.width())), static_cast<float>(Twips(natural_.height()))};
    image_ = ResizedImage(zoom_.ZoomLevel, delta, image_, natural);
    ShowPhotoAtSize();
    InitSizes();
}

void PhotoWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace quiz::gui
