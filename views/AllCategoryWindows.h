#pragma once
// The three windows over all fifteen categories, opened from the List menu:
// Tree (the taxonomic tree of one category or of all), IndexAll (every name
// of every category) and SearchAll (the species whose record holds a word).
// Each shows what a plain builder of allcategories/ returns; all three are
// for reading. AllCategoryWindows owns them for the main window.
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "platform/Prompter.h"
#include "platform/ScreenMetrics.h"
#include "views/ReportWindows.h"
#include "views/allcategories/NameIndex.h"
#include "views/allcategories/SearchAll.h"
#include "views/allcategories/TaxonTree.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace views {

class ReadingList;

// The tree window's place: 7000 twips wide and centred, 0.7 of the screen
// high with its top at 0.15 (of the screen, not the work area).
TwipsRect TreeWindowPlace(double screenWidth, double screenHeight);
// A window of the given size centred on the screen, in whole twips.
TwipsRect CentredPlace(double screenWidth, double screenHeight, double width, double height);

class TreeWindow : public ReportWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 7000;
    TreeWindow(QWidget* owner, int twipsPerPixel);
    // Adds every node while the tree view is hidden, then shows it, opens the
    // branch, selects the species and sets the caption.
    void Fill(const TaxonTree& tree);
    // The item of a node key ("K0002"), or nullptr.
    QTreeWidgetItem* Item(const std::string& key) const;

    QTreeWidget* TreeView1;
    QLabel* lblTreeInstructions;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<std::string> keys_;
    std::vector<QTreeWidgetItem*> items_;
};

class IndexAllWindow : public ReportWindow {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 7000, kMinHeight = 3000;
    static constexpr int kDesignWidth = 8000, kDesignHeight = 7000;
    IndexAllWindow(QWidget* owner, int twipsPerPixel);
    // Fills the list from an index, with the progress marks, the prompt in
    // the edit line and the count below; the status line through the callbacks.
    void AddIndexItems(NameIndex index, const std::function<void(const std::string&)>& showStatus,
                       const std::function<void()>& restoreStatus);
    const NameIndex& Index() const { return index_; }

    ReadingList* Combo1;
    QPushButton* Command1;
    QLabel* Label1;

private:
    NameIndex index_;
};

class SearchAllWindow : public ReportWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 7035, kDesignHeight = 3360;
    static constexpr int kMinWidth = 7000, kMinHeight = 3000;
    SearchAllWindow(QWidget* owner, int twipsPerPixel, std::string dataFolder, platform::Prompter& prompter);
    // The Search button and Enter anywhere in the window.
    void Command1_Click();
    // How many searches were run (a repeated text runs none).
    int Searches() const { return searches_; }

    QLineEdit* txtSearchBox;
    QPushButton* Command1;
    ReadingList* Combo1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::string dataFolder_;
    platform::Prompter& prompter_;
    SearchAllState state_;
    std::vector<std::string> lines_;
    int searches_ = 0;
};

class AllCategoryWindows {
public:
    // The screen's size in pixels, as the running platform reports it.
    static QSize PrimaryScreenSize();

    AllCategoryWindows(QWidget* owner, platform::Prompter& prompter,
                       std::function<platform::ScreenValues()> measure = MeasureScreen,
                       std::function<QSize()> screenSize = PrimaryScreenSize);
    ~AllCategoryWindows();
    AllCategoryWindows(const AllCategoryWindows&) = delete;
    AllCategoryWindows& operator=(const AllCategoryWindows&) = delete;

    // The main window's status line, for the index while it fills.
    std::function<void(const std::string&)> ShowStatus;
    std::function<void()> ShowListStatus;
    // Brings every category's derived name files up to date: run before the
    // index is built and before the tree of all categories.
    std::function<void()> RefreshAllCategories;

    // A new tree window each time (an open one is closed first).
    void ShowTree(const TaxonTreeRequest& request);
    // An open index or search window is only brought forward.
    void ShowIndex(const std::string& dataFolder);
    void ShowSearch(const std::string& dataFolder);

    // By name: "Tree", "IndexAll", "SearchAll".
    bool WindowLoaded(const std::string& window) const;
    void Unload(const std::string& window);
    // What the main window closes with its other secondary windows: the
    // tree and the index; a search stays open.
    void UnloadSecondaryForms();

    TreeWindow* Tree() const { return tree_; }
    IndexAllWindow* IndexAll() const { return index_; }
    SearchAllWindow* SearchAll() const { return search_; }

private:
    void Report(const std::vector<FileProblem>& problems);
    QWidget* owner_;
    platform::Prompter& prompter_;
    std::function<platform::ScreenValues()> measure_;
    std::function<QSize()> screenSize_;
    QPointer<TreeWindow> tree_;
    QPointer<IndexAllWindow> index_;
    QPointer<SearchAllWindow> search_;
};

}  // namespace views
