#pragma once
// The main window's picture windows: the viewers of single photographs,
// each placed where the next one goes, the gallery of the species
// illustrated last, and that species' photographs. The Illustrations menu
// and the list's clicks decide what is shown; this keeps the windows.
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/Prompter.h"
#include "store/State.h"
#include "views/GalleryWindow.h"
#include "views/PhotoLists.h"
#include "views/ViewerWindow.h"

class QWidget;

namespace mainwindow {

class PictureWindows {
public:
    struct Services {
        views::ViewerWindow::Measure measure;
        // A key pressed in a picture window, offered to the main window first.
        views::ViewerWindow::KeyTarget keyTarget;
        // The Illustration Position option: where the first window goes.
        std::function<int()> position;
    };
    // The windows are owned by `owner` (transient on X11).
    PictureWindows(QWidget* owner, platform::Prompter& prompter, Services services);

    // The viewers, made on first use.
    views::ViewerWindows& Viewers();
    // The place of the next viewer, after those open.
    int NextSlot();
    void ShowViewers();
    void CloseViewers();
    // The gallery of Photos(): shown, loaded afresh when it is not open.
    void ShowGallery();
    void CloseGallery();
    views::GalleryWindow* Gallery() const { return gallery_; }
    // The photographs of the species illustrated last.
    views::SpeciesImageLists& Photos() { return photos_; }
    // The maintainers' photo reorder switch (-1 on): the gallery sorts and
    // deletes photos, and All Illustrations is offered for a single photo.
    store::Flag SortMode() const { return sortMode_; }
    void SetSortMode(store::Flag mode) { sortMode_ = mode; }

private:
    QPointer<QWidget> owner_;
    platform::Prompter& prompter_;
    Services services_;
    std::unique_ptr<views::ViewerWindows> viewers_;
    QPointer<views::GalleryWindow> gallery_;
    views::SpeciesImageLists photos_;
    store::Flag sortMode_ = store::kFalse;
};

}  // namespace mainwindow
