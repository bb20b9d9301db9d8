#include "views/RangeWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "platform/gui/WindowPlace.h"
#include "views/RangeFill.h"

// The map lives in a resource of this static library; a reference from code
// the program runs keeps it linked in.
static void InitRangeResources() { Q_INIT_RESOURCE(range); }

namespace views {

QImage RangeMapPicture() {
    // Decoded once: every showing fills a copy.
    static const QImage map = [] {
        InitRangeResources();
        return QImage(QStringLiteral(":/range/map.png"));
    }();
    return map;
}

QImage RenderRange(const QImage& base, const store::RegionRow& flags) {
    if (base.isNull()) return {};
    // A 32-bit copy of whatever format the picture was stored in; the fill
    // works on its pixels.
    QImage map = base.convertToFormat(QImage::Format_RGB32);
    if (map.constBits() == base.constBits()) map.detach();
    PixelBlock block{reinterpret_cast<std::uint32_t*>(map.bits()), map.width(), map.height(),
                     static_cast<std::ptrdiff_t>(map.bytesPerLine() / 4)};
    FillRangeRegions(block, flags);
    return map;
}

RangeWindow::RangeWindow(QWidget* owner) : QWidget(owner, platform::kOwnedWindow), picture_(new QLabel(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Range"));
    setWindowTitle(QStringLiteral("Range  Actual ranges are usually wider"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    // Logical pixels: the picture keeps its size on a large-font screen too.
    picture_->setFixedSize(kRangeMapWidth, kRangeMapHeight);
    picture_->setAlignment(Qt::AlignCenter);
    setFixedSize(kRangeMapWidth, kRangeMapHeight);
}

void RangeWindow::SetMap(const QImage& map) {
    if (map.isNull()) {
        picture_->setPixmap({});
        picture_->setText(QStringLiteral("The range map picture could not be read."));
        return;
    }
    picture_->setPixmap(QPixmap::fromImage(map));
}

void RangeWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ShowCurrentSpeciesMap(QPointer<RangeWindow>& window, QWidget* owner, const store::RegionRow& flags,
                           const std::array<std::int32_t, 4>& workArea, int twipsPerPixelX, int twipsPerPixelY) {
    if (!window) window = new RangeWindow(owner);
    // The work area's left edge, title bar and all, below the owner's menu
    // bar so that the menus stay usable.
    const QRect area = platform::WorkAreaPixels(workArea, twipsPerPixelX, twipsPerPixelY);
    platform::PlaceWindow(window, QRect(platform::BelowMenuBar(owner, area), window->size()), area);
    window->setWindowTitle(QString::fromLatin1(kRangeCaption));
    // The fills are drawn on a copy of the picture before it is shown, so
    // nothing waits for the window to appear and a repaint keeps them.
    window->SetMap(RenderRange(RangeMapPicture(), flags));
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace views
