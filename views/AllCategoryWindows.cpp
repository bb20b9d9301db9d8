#include "views/AllCategoryWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QBoxLayout>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "platform/gui/QtText.h"
#include "views/ReadingList.h"

namespace views {

namespace {

// The hourglass while a window gathers what it shows.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Selects the whole text of an edit line with the cursor at its start, so
// that the line shows its beginning and typing replaces it.
void SelectFromStart(QLineEdit* edit) { edit->setSelection(static_cast<int>(edit->text().size()), -static_cast<int>(edit->text().size())); }

// A window never smaller than `least`, nor than its layout needs.
void HoldMinimumSize(QWidget* w, QSize least) {
    w->layout()->activate();
    w->setMinimumSize(w->layout()->minimumSize().expandedTo(least));
}

}  // namespace

TwipsRect TreeWindowPlace(double screenWidth, double screenHeight) {
    TwipsRect r;
    r.width = TreeWindow::kWidth;
    r.height = 0.7 * screenHeight;
    r.top = 0.15 * screenHeight;
    r.left = (screenWidth - TreeWindow::kWidth) / 2;
    return r;
}

TwipsRect CentredPlace(double screenWidth, double screenHeight, double width, double height) {
    TwipsRect r;
    r.width = width;
    r.height = height;
    r.left = std::floor(screenWidth / 2) - std::floor(width / 2);
    r.top = std::floor(screenHeight / 2) - std::floor(height / 2);
    return r;
}

// ---- Tree ----

TreeWindow::TreeWindow(QWidget* owner, int twipsPerPixel) : ReportWindow(owner, twipsPerPixel) {
    setObjectName("Tree");
    setWindowTitle("Classification of Mushrooms");
    setFont(QFont());
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setUniformRowHeights(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->hide();
    lblTreeInstructions = new QLabel("Double Click on Item to Expand Tree, Double Click again to Collapse.", this);
    lblTreeInstructions->setObjectName("lblTreeInstructions");
    SetTwipsGeometry(TreeView1, 105, 120, 6300, 6000);
    SetTwipsGeometry(lblTreeInstructions, 105, 0, 6600, 255);
    WatchKeys(TreeView1);
}

void TreeWindow::Fill(const TaxonTree& tree) {
    TreeView1->clear();
    keys_.clear();
    items_.clear();
    keys_.reserve(tree.Nodes.size());
    items_.reserve(tree.Nodes.size());
    // The items are linked below a root that is not yet in the view, so
    // adding thousands of them costs the view nothing until the root goes in.
    for (const TaxonNode& node : tree.Nodes) {
        auto* item = new QTreeWidgetItem(QStringList{platform::ToQString(node.Text)});
        if (node.Parent >= 0) items_[static_cast<std::size_t>(node.Parent)]->addChild(item);
        keys_.push_back(node.Key());
        items_.push_back(item);
    }
    if (!items_.empty()) TreeView1->addTopLevelItem(items_.front());
    TreeView1->show();
    for (std::size_t i : tree.Expand) items_[i]->setExpanded(true);
    setWindowTitle(platform::ToQString(tree.Caption));
    if (tree.Selected) {
        QTreeWidgetItem* item = items_[*tree.Selected];
        TreeView1->setCurrentItem(item);
        TreeView1->scrollToItem(item);
    }
}

QTreeWidgetItem* TreeWindow::Item(const std::string& key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return items_[i];
    return nullptr;
}

void TreeWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double w = Twips(width()), h = Twips(height());
    lblTreeInstructions->move(lblTreeInstructions->x(), Px(LessMargin(h, 800)));
    TreeView1->resize(Px(LessMargin(w, 500)), Px(h > 1050 ? h - 1050 : h));
}

// ---- IndexAll ----

IndexAllWindow::IndexAllWindow(QWidget* owner, int twipsPerPixel) : ReportWindow(owner, twipsPerPixel) {
    setObjectName("IndexAll");
    setWindowTitle("Index All Species");
    setFont(QFont());
    Combo1 = new ReadingList(this);
    Combo1->setObjectName("Combo1");
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1->Edit(), Combo1->List(), Command1}) WatchKeys(w);
    Combo1->findRow = [this](const std::string& typed) { return FirstEntryStartingWith(index_, typed); };
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // The list over the window; under it the count, centred in the room
    // that OK leaves at the right, so the two never meet.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(50), Px(50), Px(50), Px(50));
    layout->addWidget(Combo1, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(Label1);
    row->addStretch(1);
    row->addWidget(Command1);
    layout->addLayout(row);
    Command1->setMinimumWidth(std::max(Px(855), Command1->sizeHint().width()));
    HoldMinimumSize(this, QSize(Px(kMinWidth), Px(kMinHeight)));
    resize(QSize(Px(kDesignWidth), Px(kDesignHeight)).expandedTo(minimumSize()));
}

void IndexAllWindow::AddIndexItems(NameIndex index, const std::function<void(const std::string&)>& showStatus,
                                   const std::function<void()>& restoreStatus) {
    index_ = std::move(index);
    if (showStatus) showStatus("Adding items");
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(index_.size()));
    QString label = Label1->text();
    for (std::size_t i = 0; i < index_.size(); ++i) {
        // A mark for every thousand entries, as the list fills.
        if (i % 1000 == 0) {
            label += " -";
            Label1->setText(label);
        }
        rows.push_back(platform::ToQString(std::string(index_[i])));
    }
    Combo1->SetRows(rows);
    Combo1->Edit()->setText(platform::ToQString(std::string(kIndexPrompt)));
    SelectFromStart(Combo1->Edit());
    Combo1->Edit()->setFocus();
    Label1->setText(platform::ToQString(IndexCountLabel(index_.size())));
    if (restoreStatus) restoreStatus();
    // The count is wider than what the label held: the window keeps room for it.
    HoldMinimumSize(this, QSize(Px(kMinWidth), Px(kMinHeight)));
}

// ---- SearchAll ----

SearchAllWindow::SearchAllWindow(QWidget* owner, int twipsPerPixel, std::string dataFolder,
                                 platform::Prompter& prompter)
    : ReportWindow(owner, twipsPerPixel), dataFolder_(std::move(dataFolder)), prompter_(prompter) {
    setObjectName("SearchAll");
    setWindowTitle("Search All Categories");
    setFont(QFont());
    Combo1 = new ReadingList(this);
    Combo1->setObjectName("Combo1");
    txtSearchBox = new QLineEdit(platform::ToQString(std::string(kSearchAllPrompt)), this);
    txtSearchBox->setObjectName("txtSearchBox");
    Command1 = new QPushButton("Search", this);
    Command1->setObjectName("Command1");
    setTabOrder(txtSearchBox, Command1);
    setTabOrder(Command1, Combo1->Edit());
    for (QWidget* w : std::initializer_list<QWidget*>{txtSearchBox, Command1, Combo1->Edit(), Combo1->List()})
        WatchKeys(w);
    Combo1->findRow = [this](const std::string& typed) { return FirstEntryStartingWith(lines_, typed); };
    connect(Command1, &QPushButton::clicked, this, &SearchAllWindow::Command1_Click);
    // The list over the window; under it the search box, wide enough for
    // its prompt, and the button.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(120), Px(50), Px(120), Px(50));
    layout->addWidget(Combo1, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(txtSearchBox, 1);
    row->addWidget(Command1);
    layout->addLayout(row);
    const QFontMetrics fm(txtSearchBox->font());
    const int frame = txtSearchBox->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    txtSearchBox->setMinimumWidth(frame + fm.horizontalAdvance(txtSearchBox->text()) + 1);
    Command1->setMinimumWidth(std::max(Px(855), Command1->sizeHint().width()));
    HoldMinimumSize(this, QSize(Px(kMinWidth), Px(kMinHeight)));
    resize(QSize(Px(kDesignWidth), Px(kDesignHeight)).expandedTo(minimumSize()));
    txtSearchBox->setFocus();
}

void SearchAllWindow::Command1_Click() {
    auto text = NextSearchText(state_, platform::FromQString(txtSearchBox->text()));
    if (!text) return;
    ++searches_;
    SearchAllResult result;
    {
        BusyCursor busy;
        result = SearchAllCategories(dataFolder_, *text);
    }
    lines_ = std::move(result.Lines);
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(lines_.size()));
    for (const auto& line : lines_) rows.push_back(platform::ToQString(line));
    Combo1->Edit()->clear();
    Combo1->SetRows(rows);
    if (!result.Problems.empty())
        prompter_.MsgBox(FileProblemsMessage(result.Problems), platform::Buttons::Ok, {}, platform::Icon::Warning);
}

void SearchAllWindow::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        Command1_Click();
        return;
    }
    ReportWindow::keyPressEvent(event);
}

bool SearchAllWindow::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnter(event)) {
        Command1_Click();
        return true;
    }
    return ReportWindow::eventFilter(watched, event);
}

bool SearchAllWindow::event(QEvent* event) {
    // Each time the window comes forward its text is selected, so that
    // typing replaces it.
    if (event->type() == QEvent::WindowActivate) SelectFromStart(txtSearchBox);
    return ReportWindow::event(event);
}

// ---- AllCategoryWindows ----

QSize AllCategoryWindows::PrimaryScreenSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1280, 1024);
}

AllCategoryWindows::AllCategoryWindows(QWidget* owner, platform::Prompter& prompter,
                                       std::function<platform::ScreenValues()> measure,
                                       std::function<QSize()> screenSize)
    : owner_(owner), prompter_(prompter), measure_(std::move(measure)), screenSize_(std::move(screenSize)) {}

AllCategoryWindows::~AllCategoryWindows() {
    // The owner deletes its child windows; only windows without an owner
    // are ours to delete.
    if (!owner_) {
        delete tree_.data();
        delete index_.data();
        delete search_.data();
    }
}

void AllCategoryWindows::Report(const std::vector<FileProblem>& problems) {
    if (!problems.empty())
        prompter_.MsgBox(FileProblemsMessage(problems), platform::Buttons::Ok, {}, platform::Icon::Warning);
}

void AllCategoryWindows::ShowTree(const TaxonTreeRequest& request) {
    Unload("Tree");
    ForgetClosed(tree_);
    if (request.AllCategories && RefreshAllCategories) RefreshAllCategories();
    const platform::ScreenValues screen = measure_();
    const int tpp = screen.twipsPerPixelX;
    TaxonTree tree;
    {
        BusyCursor busy;
        tree = BuildTaxonTree(request);
    }
    tree_ = new TreeWindow(owner_, tpp);
    const QSize size = screenSize_();
    tree_->PlaceIn(TreeWindowPlace(static_cast<double>(size.width()) * tpp, static_cast<double>(size.height()) * tpp),
                   screen.WorkArea);
    tree_->Fill(tree);
    tree_->show();
    Report(tree.Problems);
}

void AllCategoryWindows::ShowIndex(const std::string& dataFolder) {
    ForgetClosed(index_);
    if (index_) {
        index_->raise();
        index_->activateWindow();
        return;
    }
    if (RefreshAllCategories) RefreshAllCategories();
    const platform::ScreenValues screen = measure_();
    const int tpp = screen.twipsPerPixelX;
    index_ = new IndexAllWindow(owner_, tpp);
    std::vector<FileProblem> problems;
    {
        BusyCursor busy;
        index_->Label1->setText("Gathering names");
        NameIndex index = GenerateIndex(dataFolder);
        index_->Label1->setText("Sorting");
        problems = std::move(index.Problems);
        index_->AddIndexItems(std::move(index), ShowStatus, ShowListStatus);
    }
    const QSize size = screenSize_();
    index_->PlaceIn(CentredPlace(static_cast<double>(size.width()) * tpp, static_cast<double>(size.height()) * tpp,
                                 IndexAllWindow::kDesignWidth, IndexAllWindow::kDesignHeight),
                    screen.WorkArea);
    index_->show();
    Report(problems);
}

void AllCategoryWindows::ShowSearch(const std::string& dataFolder) {
    ForgetClosed(search_);
    if (search_) {
        search_->raise();
        search_->activateWindow();
        return;
    }
    const platform::ScreenValues screen = measure_();
    const int tpp = screen.twipsPerPixelX;
    search_ = new SearchAllWindow(owner_, tpp, dataFolder, prompter_);
    const QSize size = screenSize_();
    search_->PlaceIn(CentredPlace(static_cast<double>(size.width()) * tpp, static_cast<double>(size.height()) * tpp,
                                  SearchAllWindow::kDesignWidth, SearchAllWindow::kDesignHeight),
                     screen.WorkArea);
    search_->show();
}

bool AllCategoryWindows::WindowLoaded(const std::string& window) const {
    if (window == "Tree") return tree_ && tree_->isVisible();
    if (window == "IndexAll") return index_ && index_->isVisible();
    if (window == "SearchAll") return search_ && search_->isVisible();
    return false;
}

void AllCategoryWindows::Unload(const std::string& window) {
    if (window == "Tree" && tree_) tree_->close();
    if (window == "IndexAll" && index_) index_->close();
    if (window == "SearchAll" && search_) search_->close();
}

void AllCategoryWindows::UnloadSecondaryForms() {
    Unload("Tree");
    Unload("IndexAll");
}

}  // namespace views
