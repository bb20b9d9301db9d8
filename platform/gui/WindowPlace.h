#pragma once
// Owning and placing top-level windows.
//
// A secondary window belongs to the window that opened it: the window
// manager keeps it above its owner, so a click in the owner (or a message
// box answered there) never sends it behind. On X11 only dialog-type
// windows carry that bond (a plain Qt::Window child is left on its own), so
// every secondary window is made with kOwnedWindow.
//
// A window's place on the screen is the place of its frame: the window
// manager adds a title bar and borders around the inside, so placing the
// inside at the work area's edge would push the title bar off the screen,
// where the window can be neither dragged nor closed.
#include <QMargins>
#include <QRect>
#include <Qt>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace platform {

// The flags of a secondary window: owned by its parent widget's window,
// with the title bar and buttons of an ordinary window.
inline constexpr Qt::WindowFlags kOwnedWindow = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// A work area in twips (left, top, right, bottom), in pixels.
QRect WorkAreaPixels(const std::array<std::int32_t, 4>& workArea, int twipsPerPixelX, int twipsPerPixelY);

// `given` when it is not empty, else the work area of the screen `owner`
// is on (the primary screen without an owner); empty without a screen.
QRect WorkAreaOr(const QWidget* owner, const QRect& given);

// The frame the window manager puts around `window`: its own once it has
// been framed; until then that of its owner, else of another framed window
// of the program (one window manager frames a program's windows alike).
// None where nothing is framed.
QMargins FrameMargins(const QWidget* window);

// The top-left corner of the part of `area` that `owner`'s window leaves
// free below its menu bar: a window opened there covers none of the
// owner's menus. The top of `area` when the owner has no menu bar in it.
QPoint BelowMenuBar(const QWidget* owner, const QRect& area);

// `frame` moved into `area`, and made smaller where it is larger than
// `area`: the title bar and every edge end up inside.
QRect KeptInside(QRect frame, const QRect& area);

// Places `window` so that its frame, title bar included, covers `frame`
// (kept inside `workArea` unless `workArea` is empty). Works before the
// window is first shown as well as after; a frame the window manager turns
// out to draw differently from the one assumed is corrected once known.
void PlaceFrame(QWidget* window, const QRect& frame, const QRect& workArea = {});

// Puts the frame's top-left corner at `place`'s top-left and gives the
// window's inside `place`'s size, the frame kept inside `workArea` (unless
// it is empty).
void PlaceWindow(QWidget* window, const QRect& place, const QRect& workArea = {});

// Calls `again` once, as soon as the window manager has framed `window`,
// when the frame differs from `assumed` (the frame its layout was made
// for) and the window still has the size that layout gave it; nothing when
// the frame is known already.
void WhenFramed(QWidget* window, const QMargins& assumed, std::function<void()> again);

}  // namespace platform
