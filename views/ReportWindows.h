#pragma once
// The three windows of the engine's match reports: BestChar ("Best
// Characters"), CharactersChecked ("Characters Checked") and Compare. They
// show fixed-pitch lines the engine has padded into columns, place and size
// themselves in the work area, close on Escape, and hand clicks back to the
// main window through callbacks. ReportWindows owns them for the main
// window and implements the report part of matching::MatchServices.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ScreenMetrics.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace views {

// A window's place and size in twips.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// BestChar and CharactersChecked on load: `width` wide, centred in the
// work area's width (at the screen's left edge when the work area is not
// wider), the top at 10 % and the height 80 % of the work-area height.
TwipsRect ReportWindowPlace(int width, const std::array<std::int32_t, 4>& workArea);

// A size less a margin, 0 when the size is not greater than the margin.
inline double LessMargin(double size, double margin) { return size > margin ? size - margin : 0; }

// The screen as the running platform reports it.
platform::ScreenValues MeasureScreen();

// A window that was closed is on its way out (deleted later): forget it, so
// that the next command loads a new one.
template <class W>
void ForgetClosed(QPointer<W>& window) {
    if (window && !window->isVisible()) window = nullptr;
}

// Common ground of the three: fixed-pitch font, Escape closes, twips.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow(QWidget* owner, int twipsPerPixel);
    int Px(double twips) const;
    double Twips(int pixels) const;
    // Puts the frame's top-left corner at `place`'s and gives the inside
    // its size (twips), the whole window kept inside `workArea`.
    void PlaceIn(const TwipsRect& place, const std::array<std::int32_t, 4>& workArea);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape on any child closes the window (the window sees keys first).
    void WatchKeys(QWidget* child);
    void SetTwipsGeometry(QWidget* w, double left, double top, double width, double height);

    int twipsPerPixel_;
};

class BestCharWindow : public ReportWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 9500;
    BestCharWindow(QWidget* owner, int twipsPerPixel);
    void Fill(const std::vector<std::string>& lines, const std::string& footnote, bool sortedByPercent);

    QLabel* lblBestCharactersTitle;
    QListWidget* List1;
    QLabel* lblBestcharactersFootnote;
    QPushButton* cmdSortByCharacter;
    QPushButton* cmdSortByPercent;

    std::function<void(int row)> onApply;
    std::function<void()> onSortByPercent;
    std::function<void()> onSortByCharacter;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Enter or Space on the selected line applies it, as a click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // In the normal state the width is held at kWidth; maximised, the
    // window takes the screen's width and the list follows it.
    void HoldWidth();
};

class CharactersCheckedWindow : public ReportWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 8300;
    CharactersCheckedWindow(QWidget* owner, int twipsPerPixel);
    void Fill(const std::vector<std::string>& lines);

    QListWidget* List1;
    QLabel* lblBestCharactersTitle;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class CompareWindow : public ReportWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 10065;
    static constexpr int kDesignHeight = 5850;
    CompareWindow(QWidget* owner, int twipsPerPixel);
    void Fill(const std::string& title, const std::vector<std::string>& lines);

    QPushButton* cmdOK;
    QLabel* lblCompareTitle;
    QListWidget* List1;

    // Runs once when the window closes, however it is closed.
    std::function<void()> onUnload;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool unloaded_ = false;
};

// The three windows, loaded on first use and discarded when closed, owned
// by the main window.
class ReportWindows {
public:
    explicit ReportWindows(QWidget* owner, std::function<platform::ScreenValues()> measure = MeasureScreen);
    ~ReportWindows();
    ReportWindows(const ReportWindows&) = delete;
    ReportWindows& operator=(const ReportWindows&) = delete;

    // What the windows hand back to the main window.
    std::function<void(int row)> ApplyBestCharacter;  // a click on a BestChar line
    std::function<void()> SortByPercent;
    std::function<void()> SortByCharacter;
    // After the Compare window closed (Escape, OK or its close box): restore
    // the description-window limit (matching::CompareWindowUnload), the menu
    // checks, close extra description windows, save the settings.
    std::function<void()> CompareUnloaded;

    void ShowBestCharacters(const std::vector<std::string>& lines, const std::string& footnote,
                            bool sortedByPercent);
    void ShowCharactersChecked(const std::vector<std::string>& lines);
    void ShowCompare(const std::string& title, const std::vector<std::string>& lines);

    // By name: "BestChar", "CharactersChecked", "Compare".
    bool WindowLoaded(const std::string& window) const;
    void Unload(const std::string& window);
    void UnloadAll();

    BestCharWindow* BestChar() const { return bestChar_; }
    CharactersCheckedWindow* CharactersChecked() const { return checked_; }
    CompareWindow* Compare() const { return compare_; }

private:
    QWidget* owner_;
    std::function<platform::ScreenValues()> measure_;
    QPointer<BestCharWindow> bestChar_;
    QPointer<CharactersCheckedWindow> checked_;
    QPointer<CompareWindow> compare_;
};

}  // namespace views
