#pragma once
// The photo gallery "AllImages": the photographs of the species illustrated
// last, up to 16 thumbnails in a 4 x 4 grid filling the work area. A click
// opens a picture window on that photo, whose Back button brings the gallery
// back. In the maintainers' reorder mode the gallery also exchanges two
// photos (right click on each) and deletes one (right click, then Delete),
// renaming the files on disk safely and the shared photo lists after them.
// Thumbnails are read and scaled off the window's thread, so a species with
// many large photos never freezes the window.
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Prompter.h"
#include "platform/ScreenMetrics.h"
#include "views/PhotoLists.h"
#include "views/ViewerWindow.h"

class QLabel;

namespace views {

// The size of a picture of `width` x `height` fitted into a cell of
// `cellWidth` x `cellHeight`, keeping its shape (only the ratio of the
// picture's sides matters).
struct FittedSize {
    int width = 0, height = 0;
};
FittedSize FitInCell(double width, double height, int cellWidth, int cellHeight);

inline constexpr int kGalleryCells = 16;

class GalleryWindow : public QWidget {
    Q_OBJECT
public:
    struct Services {
        ViewerWindows* viewers = nullptr;
        std::function<int()> nextSlot;         // NextDisplaySlot
        ViewerWindow::KeyTarget keyTarget;     // the main window's key callback
        std::function<void()> showMe;          // the viewers' Back: shows the gallery again
        std::function<bool()> reorderMode;     // the maintainers' photo reorder switch
        ViewerWindow::Measure measure;
    };

    static constexpr const char* kLoadErrorMessage =
        "Error loading file. Make sure file is named like this:\r\n"
        "\"Agaricus augustus # Osmer Tharp.jpg\" or\r\n"
        "\"Agaricus augustus %1 Osmer Tharp.jpg\"";

    GalleryWindow(QWidget* owner, platform::Prompter& prompter, SpeciesImageLists& lists, Services services);

    // The load: reorder mode or not, the whole work area, the grid, the cells.
    void FormLoad();
    // Fills the cells from the shared lists (thumbnails arrive as they are read).
    void LoadAlternateImages();
    // A press on cell `cell` with `button`.
    void imgAllImage_MouseDown(int cell, Qt::MouseButton button);
    // Deletes the photo at `num` and renumbers the later ones; exchanges two.
    void DeleteAnImage(int num);
    void MoveImage(int source, int destination);

    bool Loaded() const { return loaded_; }
    int numImages() const { return numImages_; }
    int gridWidth() const { return gridWidth_; }    // twips
    int gridHeight() const { return gridHeight_; }  // twips
    int SourceCell() const { return source_; }
    // Waits (handling events) until every thumbnail of the last filling is
    // shown or the filling stopped; false on timeout.
    bool WaitForThumbnails(int milliseconds);
    bool ThumbnailsDone() const { return shown_ >= CellsInUse() || stopped_; }

    std::array<QLabel*, kGalleryCells> imgAllImage{};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Thumbnail {
        bool arrived = false;
        QImage image;        // scaled to its cell when read; null when unreadable
        QSize natural;       // the picture's own size
    };
    // The cells that show a photo: the first 16 of the set.
    int CellsInUse() const { return numImages_ < kGalleryCells ? numImages_ : kGalleryCells; }
    bool ReorderMode() const { return services_.reorderMode && services_.reorderMode(); }
    void PlaceInWorkArea();
    void PlaceCells();
    void ShowThumbnail(int cell);
    void Deliver(std::uint64_t generation, int cell, Thumbnail thumbnail);
    void SetBorder(int cell, bool border);
    void OpenViewer(int cell);
    void ReportFileProblem(const std::string& problem, const std::vector<std::string>& stranded);

    platform::Prompter& prompter_;
    SpeciesImageLists& lists_;
    Services services_;
    platform::ScreenValues screen_;
    int tppX_ = 15, tppY_ = 15;
    bool loaded_ = false;
    int numImages_ = 0;
    int gridWidth_ = 0, gridHeight_ = 0;
    int source_ = -1, destination_ = -1;
    std::uint64_t generation_ = 0;
    std::array<Thumbnail, kGalleryCells> thumbnails_{};
    int shown_ = 0;        // cells shown, in order
    bool stopped_ = false; // a picture could not be read: the filling stopped there
};

}  // namespace views
