#pragma once
// The range map window (`Range`): a map of North America on which the
// regions the current species' description names are filled red. The map
// is a picture compiled into the program; the fill is done on a copy of it
// (RangeFill.h), so it survives any repaint.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "store/State.h"

class QLabel;

namespace views {

inline constexpr const char* kRangeCaption =
    "Range as documented by state/province in description:  actual ranges are usually wider";

// The map picture (":/range/map.png"); a null image if it cannot be read.
QImage RangeMapPicture();

// A copy of `base` with the regions `flags` marks filled red from their
// seeds up to the black borders. A null picture gives a null picture.
QImage RenderRange(const QImage& base, const store::RegionRow& flags);

class RangeWindow : public QWidget {
    Q_OBJECT
public:
    explicit RangeWindow(QWidget* owner);
    // Shows `map` at its own size in pixels, whatever the screen's twips
    // per pixel; a null map shows a message in its place.
    void SetMap(const QImage& map);
    QLabel* Picture() const { return picture_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* picture_;
};

// Range.ShowCurrentSpeciesMap: shows the map of the species whose region
// flags are `flags`. Makes the window when `window` holds none (the window
// deletes itself when closed, which empties `window`), moves its frame to
// the left edge of the work area (`workArea` in twips: left, top, right,
// bottom) just below `owner`'s menu bar (at the work area's top when the
// menus are elsewhere), shows it without blocking with `owner` as its
// owner, sets the caption and draws the fills.
void ShowCurrentSpeciesMap(QPointer<RangeWindow>& window, QWidget* owner, const store::RegionRow& flags,
                           const std::array<std::int32_t, 4>& workArea, int twipsPerPixelX, int twipsPerPixelY);

}  // namespace views
