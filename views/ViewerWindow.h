#pragma once
// The picture window "Display": one photograph of a set at a time with its
// photographer's credit and its place in the set, buttons to browse and to
// zoom in four steps, scroll bars when the photograph is larger than the
// screen allows, and an optional Back button. Any number may be open; each
// is handed full paths and never reads the data folder itself. ViewerModel
// decides what is shown and where; this window only shows it.
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/Prompter.h"
#include "platform/ScreenMetrics.h"
#include "views/ViewerModel.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace views {

class ViewerWindow : public QWidget {
    Q_OBJECT
public:
    // Called with the key code (a Qt::Key value) and the shift state (1 Shift,
    // 2 Ctrl, 4 Alt), both of which it may change; true when it took the key.
    using KeyTarget = std::function<bool(int& key, int& shift)>;
    using Measure = std::function<platform::ScreenValues()>;

    // A window owned by `owner` (kept above it by the window manager), or a
    // window of its own without one.
    ViewerWindow(QWidget* owner, platform::Prompter& prompter, Measure measure);

    // Hands the window its photographs before it is shown: start position,
    // count, full paths (UTF-8, as on disk), placement slot, whether Back is
    // shown and what it calls, the key target, captions and credits (texts of
    // the data). The lists are copied. Nothing is drawn yet.
    void SetImages(int numb, int nums, const std::vector<std::string>& paths, int iPos, bool fBack,
                   std::function<void()> back, KeyTarget key, const std::vector<std::string>& captions,
                   const std::vector<std::string>& credits);

    // The load: buttons by the set, the start photograph at its natural size,
    // placed by the slot. Runs when the window is first shown; run again, it
    // starts the set afresh.
    void FormLoad();
    // Lays the window out around the photograph shown: afresh by the slot, or
    // (resizing) keeping its anchor.
    void LoadImage(bool fResizing);

    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdSizeDown_Click();
    void cmdSizeUp_Click();
    void cmdBack_Click();

    // Loaded: shown and not closed since; the windows counted as open.
    bool Loaded() const { return loaded_; }
    const ViewerModel& Model() const { return model_; }
    const ViewerLayout& Layout() const { return layout_; }
    // The natural size in pixels of the photograph shown (null before one loads).
    QSize NaturalSize() const { return natural_.size(); }
    int TwipsPerPixel() const { return tppX_; }

    QFrame* Picture1;
    QLabel* Image1;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    QLabel* Label1[2];
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdSizeDown;
    QPushButton* cmdSizeUp;
    QPushButton* cmdBack;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    static bool ClaimsShortcut(QEvent* event);
    void GetScreenMetrics();
    // Reads the picture at `path` into the natural picture; false (after the
    // message) when it cannot be read, keeping what was shown.
    bool LoadPicture(const std::string& path);
    void ShowImageAtStep();
    // One press of "<" or ">": `step` (Previous or Next) of the model, on
    // past photographs that cannot be read, to the next one that can. When
    // none can, the model goes back to the photograph shown.
    void Browse(bool (ViewerModel::*step)(), bool (ViewerModel::*back)());
    void ShowMovedPosition();
    void ShowZoomed();
    void ShowButtonStates();
    void Key(int key, Qt::KeyboardModifiers modifiers);
    int Px(int twips) const;
    int PxY(int twips) const;
    void Place(QWidget* w, const TwipsBox& box);
    QRect WorkAreaPx() const;

    platform::Prompter& prompter_;
    Measure measure_;
    platform::ScreenValues screen_;
    int tppX_ = 15, tppY_ = 15;
    ViewerModel model_;
    ViewerLayout layout_;
    std::function<void()> back_;
    KeyTarget key_;
    QWidget* inner_;  // the viewport's inside, which clips the image
    QPixmap natural_;
    bool loaded_ = false;
    bool pictureShown_ = false;
    int layouts_ = 0;        // layouts made since the load
};

// The program's picture windows: made here, found here to be counted,
// brought forward or closed. One of them serves every glossary picture.
class ViewerWindows {
public:
    // Windows owned by `owner` unless made for another owner.
    ViewerWindows(platform::Prompter& prompter, ViewerWindow::Measure measure, QWidget* owner = nullptr);
    ~ViewerWindows();
    ViewerWindows(const ViewerWindows&) = delete;
    ViewerWindows& operator=(const ViewerWindows&) = delete;

    // A new window, not yet loaded: it counts once shown. It belongs to
    // `owner` (the window that opens it) when one is given, else to the
    // owner of them all.
    ViewerWindow* Create(QWidget* owner = nullptr);
    // The one window for glossary pictures (made when there is none).
    ViewerWindow* Shared();
    // The open (loaded) windows, oldest first.
    std::vector<ViewerWindow*> Open() const;
    int OpenCount() const { return static_cast<int>(Open().size()); }
    // Shows every open window again, so they come forward.
    void ShowAll();
    // Closes every window, the shared one too.
    void CloseAll();

private:
    platform::Prompter& prompter_;
    ViewerWindow::Measure measure_;
    QPointer<QWidget> owner_;
    std::vector<QPointer<ViewerWindow>> windows_;
    QPointer<ViewerWindow> shared_;
};

}  // namespace views
