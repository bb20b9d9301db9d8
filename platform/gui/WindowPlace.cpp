#include "platform/gui/WindowPlace.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/ScreenMetrics.h"

namespace platform {

namespace {

// The frame of `window` itself, once the window manager has put one round it.
QMargins OwnFrame(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

// Waits for the window manager's frame (it comes some time after the window
// is first shown) and runs the layout again when it is not the one assumed.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, const QMargins& assumed, std::function<void()> again)
        : QObject(window), window_(window), size_(window->size()), assumed_(assumed), again_(std::move(again)) {
        setObjectName(QStringLiteral("FrameWatch"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
            case QEvent::WindowActivate:
                break;
            default:
                return QObject::eventFilter(watched, event);
        }
        const QMargins frame = OwnFrame(window_);
        if (frame.isNull()) return false;
        window_->removeEventFilter(this);
        deleteLater();
        if (frame == assumed_ || !again_) return false;
        // Laid out again once this event is over (never inside a paint),
        // unless the window was maximised, minimised or resized by then:
        // the layout would undo what the user or the program did.
        QMetaObject::invokeMethod(
            window_,
            [window = window_, size = size_, again = std::move(again_)] {
                const bool normal =
                    !(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
                if (normal && window->size() == size) again();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
    QSize size_;  // the size the layout gave the window
    QMargins assumed_;
    std::function<void()> again_;
};

}  // namespace

QRect WorkAreaPixels(const std::array<std::int32_t, 4>& workArea, int twipsPerPixelX, int twipsPerPixelY) {
    const int left = TwipsToPixels(workArea[0], twipsPerPixelX), top = TwipsToPixels(workArea[1], twipsPerPixelY);
    const int right = TwipsToPixels(workArea[2], twipsPerPixelX), bottom = TwipsToPixels(workArea[3], twipsPerPixelY);
    return {left, top, right - left, bottom - top};
}

QRect WorkAreaOr(const QWidget* owner, const QRect& given) {
    if (!given.isEmpty()) return given;
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameMargins(const QWidget* window) {
    if (!window) return {};
    window = window->window();
    if (QMargins own = OwnFrame(window); !own.isNull()) return own;
    for (const QWidget* owner = window->parentWidget(); owner; owner = owner->window()->parentWidget())
        if (QMargins m = OwnFrame(owner->window()); !m.isNull()) return m;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible())
            if (QMargins m = OwnFrame(other); !m.isNull()) return m;
    return {};
}

QPoint BelowMenuBar(const QWidget* owner, const QRect& area) {
    int top = area.top();
    const auto* main = owner ? qobject_cast<const QMainWindow*>(owner->window()) : nullptr;
    const QWidget* bar = main ? main->menuWidget() : nullptr;
    if (bar && bar->isVisible()) {
        const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        if (menus.intersects(area)) top = std::max(top, menus.bottom() + 1);
    }
    return {area.left(), top};
}

QRect KeptInside(QRect frame, const QRect& area) {
    if (area.isEmpty()) return frame;
    frame.setWidth(std::min(frame.width(), area.width()));
    frame.setHeight(std::min(frame.height(), area.height()));
    if (frame.right() > area.right()) frame.moveRight(area.right());
    if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
    if (frame.left() < area.left()) frame.moveLeft(area.left());
    if (frame.top() < area.top()) frame.moveTop(area.top());
    return frame;
}

namespace {

void SetFrame(QWidget* window, const QRect& frame, const QRect& workArea, const QMargins& margins) {
    const QRect target = KeptInside(frame, workArea);
    const QRect inside = target.marginsRemoved(margins);
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        // Before the window is made, Qt takes a position as the frame's and
        // has the window manager put the frame there.
        window->resize(inside.size());
        window->move(target.topLeft());
    } else {
        // Once made, a position is the inside's, and the frame is only
        // known when the window manager has framed the window.
        window->setGeometry(inside);
    }
}

}  // namespace

void PlaceFrame(QWidget* window, const QRect& frame, const QRect& workArea) {
    const QMargins margins = FrameMargins(window);
    SetFrame(window, frame, workArea, margins);
    WhenFramed(window, margins, [window, frame, workArea] { PlaceFrame(window, frame, workArea); });
}

void PlaceWindow(QWidget* window, const QRect& place, const QRect& workArea) {
    const QMargins margins = FrameMargins(window);
    SetFrame(window, QRect(place.topLeft(), place.size().grownBy(margins)), workArea, margins);
    WhenFramed(window, margins, [window, place, workArea] { PlaceWindow(window, place, workArea); });
}

void WhenFramed(QWidget* window, const QMargins& assumed, std::function<void()> again) {
    // A newer layout replaces what an older one waited for.
    for (QObject* child : window->children())
        if (child->objectName() == QLatin1String("FrameWatch")) {
            window->removeEventFilter(child);
            child->deleteLater();
            child->setObjectName(QString());
        }
    if (!OwnFrame(window).isNull()) return;  // known: the layout was made with it
    new FrameWatch(window, assumed, std::move(again));
}

}  // namespace platform
