#include "mainwindow/PictureWindows.h"

#include <QWidget>

namespace mainwindow {

PictureWindows::PictureWindows(QWidget* owner, platform::Prompter& prompter, Services services)
    : owner_(owner), prompter_(prompter), services_(std::move(services)) {}

views::ViewerWindows& PictureWindows::Viewers() {
    if (!viewers_) viewers_ = std::make_unique<views::ViewerWindows>(prompter_, services_.measure, owner_);
    return *viewers_;
}

int PictureWindows::NextSlot() { return views::NextDisplaySlot(Viewers().OpenCount(), services_.position()); }

void PictureWindows::ShowViewers() { Viewers().ShowAll(); }

void PictureWindows::CloseViewers() {
    if (viewers_) viewers_->CloseAll();
}

void PictureWindows::ShowGallery() {
    if (!gallery_) {
        // The gallery's calls back reach this object, a part of the owner,
        // only while the owner is there.
        QPointer<QWidget> owner = owner_;
        views::GalleryWindow::Services services;
        services.viewers = &Viewers();
        services.nextSlot = [this, owner] { return owner ? NextSlot() : views::kSlotCentre; };
        services.keyTarget = services_.keyTarget;
        services.showMe = [this, owner] {
            if (owner) ShowGallery();
        };
        services.reorderMode = [this, owner] { return owner && sortMode_ == store::kTrue; };
        services.measure = services_.measure;
        gallery_ = new views::GalleryWindow(owner_, prompter_, photos_, std::move(services));
    }
    if (!gallery_->Loaded()) gallery_->FormLoad();
    gallery_->show();
    gallery_->raise();
    gallery_->activateWindow();
}

void PictureWindows::CloseGallery() {
    if (gallery_) gallery_->close();
}

}  // namespace mainwindow
