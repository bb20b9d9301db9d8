#include "views/GalleryWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

#include "platform/Text.h"
#include "platform/gui/WindowPlace.h"
#include "views/PhotoFiles.h"
#include "views/ReportWindows.h"

namespace views {

namespace {

const char kReorderTitle[] =
    "Left click to expand an image. Right Click to select move source. Press DELETE to delete it or right click a "
    "different image for destination.";
const char kTitle[] = "Click on an image to show it full size";

// Reads a picture scaled down to fit a cell of `cell` pixels (the decoder
// scales while it reads, which is what makes large photos quick).
QImage ReadFitted(const QString& path, QSize cell, QSize& natural) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid()) return {};
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    natural = turned ? size.transposed() : size;
    FittedSize fit = FitInCell(natural.width(), natural.height(), cell.width(), cell.height());
    QSize scaled(std::max(fit.width, 1), std::max(fit.height, 1));
    if (turned) scaled.transpose();
    if (scaled.width() < size.width()) reader.setScaledSize(scaled);
    return reader.read();
}

}  // namespace

FittedSize FitInCell(double width, double height, int cellWidth, int cellHeight) {
    if (width <= 0 || height <= 0 || cellWidth <= 0 || cellHeight <= 0) return {};
    if (width / cellWidth >= height / cellHeight)
        return {cellWidth, static_cast<int>(std::lround(height / width * cellWidth))};
    return {static_cast<int>(std::lround(width / height * cellHeight)), cellHeight};
}

GalleryWindow::GalleryWindow(QWidget* owner, platform::Prompter& prompter, SpeciesImageLists& lists, Services services)
    : QWidget(owner, platform::kOwnedWindow), prompter_(prompter), lists_(lists), services_(std::move(services)) {
    setObjectName("AllImages");
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    if (!services_.measure) services_.measure = MeasureScreen;
    for (int i = 0; i < kGalleryCells; ++i) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QString("imgAllImage_%1").arg(i));
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->installEventFilter(this);
        imgAllImage[static_cast<std::size_t>(i)] = cell;
    }
    setFocusPolicy(Qt::StrongFocus);
}

void GalleryWindow::FormLoad() {
    loaded_ = true;
    screen_ = services_.measure();
    tppX_ = screen_.twipsPerPixelX > 0 ? screen_.twipsPerPixelX : 15;
    tppY_ = screen_.twipsPerPixelY > 0 ? screen_.twipsPerPixelY : 15;
    QPalette p = palette();
    if (ReorderMode()) {
        p.setColor(QPalette::Window, QColor(0, 0, 208));
        source_ = -1;
        setWindowTitle(kReorderTitle);
    } else {
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        setWindowTitle(kTitle);
    }
    setPalette(p);
    PlaceInWorkArea();
    PlaceCells();
    LoadAlternateImages();
}

void GalleryWindow::PlaceInWorkArea() {
    // The whole work area, frame included, so that the bottom row of cells
    // is not cut off by the screen's edge.
    const QRect area = platform::WorkAreaPixels(screen_.WorkArea, tppX_, tppY_);
    platform::PlaceFrame(this, area, area);
}

void GalleryWindow::PlaceCells() {
    const double innerW = static_cast<double>(width()) * tppX_, innerH = static_cast<double>(height()) * tppY_;
    gridWidth_ = static_cast<int>(std::lround(innerW / 4 - 100));
    gridHeight_ = static_cast<int>(std::lround(innerH / 4 - 100));
    for (int i = 0; i < kGalleryCells; ++i) {
        const double left = innerW / 4 * (i % 4), top = innerH / 4 * (i / 4);
        imgAllImage[static_cast<std::size_t>(i)]->setGeometry(
            platform::TwipsToPixels(left, tppX_), platform::TwipsToPixels(top, tppY_),
            platform::TwipsToPixels(gridWidth_, tppX_), platform::TwipsToPixels(gridHeight_, tppY_));
    }
}

void GalleryWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!loaded_) return;
    // A window manager's frame known only now, or a user's resize: the grid
    // follows the window and the shown thumbnails are fitted again.
    PlaceCells();
    for (int i = 0; i < shown_; ++i) ShowThumbnail(i);
}

void GalleryWindow::SetBorder(int cell, bool border) {
    imgAllImage[static_cast<std::size_t>(cell)]->setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void GalleryWindow::LoadAlternateImages() {
    numImages_ = lists_.Count();
    const std::uint64_t generation = ++generation_;
    shown_ = 0;
    stopped_ = false;
    const QSize cell(platform::TwipsToPixels(gridWidth_, tppX_), platform::TwipsToPixels(gridHeight_, tppY_));
    for (int i = 0; i < kGalleryCells; ++i) {
        thumbnails_[static_cast<std::size_t>(i)] = {};
        SetBorder(i, false);
        if (i >= numImages_) {
            imgAllImage[static_cast<std::size_t>(i)]->clear();
            continue;
        }
        const QString path = QString::fromStdString(lists_.Paths[static_cast<std::size_t>(i)]);
        QPointer<GalleryWindow> self(this);
        QThreadPool::globalInstance()->start([self, generation, i, path, cell] {
            Thumbnail t;
            t.image = ReadFitted(path, cell, t.natural);
            t.arrived = true;
            // Back on the window's thread; a window closed meanwhile gets nothing.
            QMetaObject::invokeMethod(
                qApp, [self, generation, i, t = std::move(t)]() mutable {
                    if (self) self->Deliver(generation, i, std::move(t));
                },
                Qt::QueuedConnection);
        });
    }
}

void GalleryWindow::Deliver(std::uint64_t generation, int cell, Thumbnail thumbnail) {
    if (generation != generation_ || stopped_) return;
    thumbnails_[static_cast<std::size_t>(cell)] = std::move(thumbnail);
    // Cells are shown in order, so a picture that cannot be read stops the
    // filling there, as reading them one after another would.
    while (shown_ < CellsInUse() && thumbnails_[static_cast<std::size_t>(shown_)].arrived) {
        if (thumbnails_[static_cast<std::size_t>(shown_)].image.isNull()) {
            stopped_ = true;
            prompter_.MsgBox(kLoadErrorMessage, platform::Buttons::Ok);
            return;
        }
        ShowThumbnail(shown_++);
    }
}

void GalleryWindow::ShowThumbnail(int cell) {
    const Thumbnail& t = thumbnails_[static_cast<std::size_t>(cell)];
    QLabel* label = imgAllImage[static_cast<std::size_t>(cell)];
    FittedSize fit = FitInCell(t.natural.width(), t.natural.height(), gridWidth_, gridHeight_);
    const QSize size(std::max(platform::TwipsToPixels(fit.width, tppX_), 1), std::max(platform::TwipsToPixels(fit.height, tppY_), 1));
    label->setPixmap(QPixmap::fromImage(t.image.size() == size ? t.image
                                                               : t.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    label->resize(size);
}

bool GalleryWindow::WaitForThumbnails(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!ThumbnailsDone()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void GalleryWindow::imgAllImage_MouseDown(int cell, Qt::MouseButton button) {
    if (cell < 0 || cell >= kGalleryCells) return;
    if (button == Qt::RightButton && ReorderMode()) {
        SetBorder(cell, true);
        if (source_ < 0) {
            source_ = cell;
            return;
        }
        destination_ = cell;
        MoveImage(source_, destination_);
        source_ = destination_ = -1;
        LoadAlternateImages();
        return;
    }
    if (cell < numImages_) OpenViewer(cell);
}

void GalleryWindow::OpenViewer(int cell) {
    if (!services_.viewers) return;
    const bool reorder = ReorderMode();
    // In reorder mode the gallery stays open under the viewer it opened, and
    // owns it; otherwise the gallery goes and the viewer is the program's.
    ViewerWindow* viewer = services_.viewers->Create(reorder ? this : nullptr);
    if (!reorder) hide();
    const int slot = services_.nextSlot ? services_.nextSlot() : kSlotCentre;
    viewer->SetImages(cell, static_cast<int>(lists_.Paths.size()), lists_.Paths, slot, true, services_.showMe,
                      services_.keyTarget, lists_.Names, lists_.Credits);
    services_.viewers->ShowAll();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    // Outside reorder mode the gallery goes; the viewer's Back brings it back.
    if (!reorder) close();
}

void GalleryWindow::ReportFileProblem(const std::string& problem, const std::vector<std::string>& stranded) {
    std::string text = "The photographs could not be changed.\r\n" + problem;
    if (stranded.empty()) {
        text += "\r\nEvery file is as it was.";
    } else {
        text += "\r\nThese files could not be put back and keep a temporary name:";
        for (const auto& s : stranded) text += "\r\n" + s;
    }
    prompter_.MsgBox(platform::Utf8ToCp1252(text), platform::Buttons::Ok, {}, platform::Icon::Warning);
}

void GalleryWindow::DeleteAnImage(int num) {
    if (num < 0 || num >= numImages_) return;
    auto plan = PlanDelete(lists_.Paths, num);
    if (!plan) {
        ReportFileProblem("A photograph's file name has no \"#\" or \"%\" marker.", {});
        return;
    }
    RealPhotoFileSystem files;
    PhotoPlanResult result = ExecutePhotoPlan(*plan, files);
    if (!result.done) {
        ReportFileProblem(result.problem, result.stranded);
        return;
    }
    // The files changed: the lists follow, each later photo one place down.
    const auto at = static_cast<std::ptrdiff_t>(num);
    lists_.Paths.erase(lists_.Paths.begin() + at);
    lists_.Names.erase(lists_.Names.begin() + at);
    lists_.Credits.erase(lists_.Credits.begin() + at);
    for (std::size_t p = static_cast<std::size_t>(num); p < lists_.Paths.size(); ++p)
        if (auto renamed = PathAtPlace(lists_.Paths[p], static_cast<int>(p))) lists_.Paths[p] = *renamed;
    if (lists_.Paths.empty()) lists_.Reset();
    numImages_ = lists_.Count();
}

void GalleryWindow::MoveImage(int source, int destination) {
    if (source < 0 || destination < 0 || source >= numImages_ || destination >= numImages_) return;
    auto plan = PlanExchange(lists_.Paths, source, destination);
    if (!plan) {
        ReportFileProblem("A photograph's file name has no \"#\" or \"%\" marker.", {});
        return;
    }
    if (plan->moves.empty()) return;
    RealPhotoFileSystem files;
    PhotoPlanResult result = ExecutePhotoPlan(*plan, files);
    if (!result.done) {
        ReportFileProblem(result.problem, result.stranded);
        return;
    }
    const auto s = static_cast<std::size_t>(source), d = static_cast<std::size_t>(destination);
    const std::string sourceNow = *PathAtPlace(lists_.Paths[s], destination);
    const std::string destinationNow = *PathAtPlace(lists_.Paths[d], source);
    lists_.Paths[s] = destinationNow;
    lists_.Paths[d] = sourceNow;
    std::swap(lists_.Names[s], lists_.Names[d]);
    std::swap(lists_.Credits[s], lists_.Credits[d]);
}

void GalleryWindow::keyPressEvent(QKeyEvent* event) {
    const bool reorder = ReorderMode();
    if (event->key() == Qt::Key_Delete) {
        if (!reorder || source_ < 0 || source_ >= numImages_) return;
        const int source = source_;
        if (prompter_.MsgBox("Are you sure you wish to Delete image " + std::to_string(source + 1) + " ?",
                             platform::Buttons::OkCancel) == platform::Answer::Ok)
            DeleteAnImage(source);
        source_ = -1;
        LoadAlternateImages();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (!reorder) {
            close();
            return;
        }
        if (source_ >= 0) SetBorder(source_, false);
        source_ = -1;
        return;
    }
    QWidget::keyPressEvent(event);
}

bool GalleryWindow::event(QEvent* event) {
    // Esc and Delete are the gallery's own, whatever shortcut the main
    // window binds to them.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Delete) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool GalleryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kGalleryCells; ++i)
            if (watched == imgAllImage[static_cast<std::size_t>(i)]) {
                imgAllImage_MouseDown(i, static_cast<QMouseEvent*>(event)->button());
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void GalleryWindow::closeEvent(QCloseEvent* event) {
    loaded_ = false;
    ++generation_;  // thumbnails still being read are dropped
    QWidget::closeEvent(event);
}

}  // namespace views
