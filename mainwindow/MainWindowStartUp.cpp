// Start-up and shut-down: the splash, the whole start-up sequence, the
// welcome panel and its buttons, the running mark, closing the secondary windows.
#include "mainwindow/MainWindow.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "entryforms/gui/CategoryEntryForm.h"
#include "mainwindow/CategoryArt.h"
#include "mainwindow/StartUp.h"
#include "platform/DataLocation.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"

namespace mainwindow {

namespace {

// The splash: the picture alone, centred, closing itself on its 17th tick.
class SplashWindow : public QWidget {
public:
    SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
        setObjectName("Startup");
        setAttribute(Qt::WA_DeleteOnClose);
        auto* picture = new QLabel(this);
        picture->setPixmap(SplashPicture());
        picture->setGeometry(0, 0, kSplashSize.width(), kSplashSize.height());
        setFixedSize(kSplashSize);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QRect g = s->availableGeometry();
            move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
        }
        auto* timer = new QTimer(this);
        timer->setInterval(60);
        connect(timer, &QTimer::timeout, this, [this] {
            if (ticks_ > 15)
                close();
            else
                ++ticks_;
        });
        timer->start();
    }

private:
    int ticks_ = 0;
};

}  // namespace

void MainWindow::WaitForTimer() {
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

bool MainWindow::FormLoad(const StartOptions& options) {
    auto& m = program_.main;
    // 1-2. The category table is constant; the screen is read.
    screenOverride_ = options.screen;
    GetScreenMetrics();
    // The fifteen entry forms, built from their definitions when first touched.
    if (!framework_) {
        const int tpp = tppX_;
        SetEntryForms(entryforms::DefinitionDesigns(),
                      options.formWindows
                          ? entryforms::CategoryEntryForm::Builder(
                                [this] { return framework_.get(); }, this,
                                // Measured afresh: the scale depends on the work area and the frame.
                                [this] { return MeasuredScreen().ScreenScale; }, tpp,
                                [this] {
                                    const platform::ScreenValues screen = MeasuredScreen();
                                    return platform::WorkAreaPixels(screen.WorkArea, screen.twipsPerPixelX,
                                                                    screen.twipsPerPixelY);
                                })
                          : entryforms::EntryForms::HeadlessBuilder());
    }
    // 3. The data folder. (Virtualised copies have no meaning here.)
    m.DataFolder = options.dataFolder.empty() ? platform::FindDataFolder(platform::ProgramFolder()) : options.dataFolder;
    programFolder_ = options.programFolder;
    // Without its data the key has nothing to show, and every file it then
    // fails to read would only advise restoring species. Say once where the
    // data was looked for and how to point the program at it.
    if (!HoldsSpeciesData(m.DataFolder)) {
        prompter_.MsgBox("Fendrel cannot start: no species data was found in the data folder\n\"" + m.DataFolder +
                             "\".\n\nCopy the Fendrel data folder to that place, or write the path of the data folder "
                             "on the first line of a file \"dataloc.txt\" beside the program, then start Fendrel again.",
                         platform::Buttons::Ok, "Data folder not found", platform::Icon::Critical);
        return false;
    }
    // Before anything reads the folder (the settings first of all), changes a
    // crash interrupted are completed or undone, and what they left removed.
    SettleDataFolder(m.DataFolder, prompter_);
    // 4. Hourglass.
    SetBusy(true);
    // 5. Size and place the window in the work area: the frame, title bar
    // and borders included, stays inside it, clear of every panel.
    TwipRect place = MainWindowPlacement(windowState_.WorkArea, formState_.LargeScreen, tppX_);
    platform::PlaceWindow(this,
                          QRect(Px(place.left), platform::TwipsToPixels(place.top, tppY_), Px(place.width),
                                platform::TwipsToPixels(place.height, tppY_) - menuBar()->sizeHint().height()),
                          platform::WorkAreaPixels(windowState_.WorkArea, tppX_, tppY_));
    // 6-7. Splash, then one timer tick.
    if (options.showSplash) {
        auto* splash = new SplashWindow();
        splash_.push_back(splash);
        connect(splash, &QObject::destroyed, this, [this, splash] { std::erase(splash_, splash); });
        splash->show();
    }
    WaitForTimer();
    // 8. The welcome picture; a missing one leaves a drawn stand-in.
    QPixmap welcome(QString::fromStdString(platform::ResolvePath(m.DataFolder, kWelcomePictureName)));
    if (welcome.isNull()) welcome = WelcomePlaceholder(Px(kImage1).size());
    welcomePicture_ = welcome;
    image1_->setPixmap(welcome.scaled(image1_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lblOrlick_->setText("Photo:\nFendrel");
    // 9. User settings.
    LoadUserSettings();
    // 10. The all-categories index is rebuilt when first needed.
    program_.category.AllSpeciesLoaded = {0, 0};
    // 11. The start category (a value out of range opens the gilled mushrooms).
    SwitchCategory(StartCategoryIndex(program_.settings.StartCategory));
    // 12. Generated browse pages are made again when needed.
    for (const char* page : {"browse/gilled.htm", "browse/bol.htm"}) {
        std::string path = platform::ResolvePath(m.DataFolder, page);
        if (platform::FileExists(path)) platform::RemoveFile(path);
    }
    // 13-14. Show the window and mark the program as running.
    show();
    setProperty("SORVANTA_APPLICATION", 1);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        runningMark_ = std::make_unique<QLockFile>(QDir(runtime).filePath("sorvanta-Sorvanta.lock"));
        runningMark_->setStaleLockTime(0);
        if (!runningMark_->tryLock(0)) runningMark_.reset();
    }
    // 15. Normal pointer.
    SetBusy(false);
    // 16. Context help; a missing file leaves every entry empty.
    ReadContextHelp(m.DataFolder, formState_.ContextHelpLines);
    // 17. The chooser.
    if (options.showChooser) ShowChooser();
    return true;
}

bool MainWindow::RunningMarkHeld() const { return runningMark_ && runningMark_->isLocked(); }

// The welcome buttons: the beginners' page, the topics page and the
// mobile companion's download page.
void MainWindow::Command1_Click(int index) {
    if (index == 0)
        ShowAboutPage(5);
    else if (index == 1)
        ShowAboutPage(6);
    else
        mnuMobileDownload_Click();
}

void MainWindow::HideWelcomePanel() {
    if (welcomeHidden_) return;
    welcomeHidden_ = true;
    frame1_->hide();
    lblOrlick_->hide();
    for (auto* b : command1_) b->hide();
}

void MainWindow::UnloadSecondaryForms() {
    pictures_.CloseViewers();
    pictures_.CloseGallery();
    // The about box and the about-and-help pages, when a command run from
    // one of them (a maintainer key) closes the windows.
    for (QDialog* modal : {aboutBox_.data(), about2_.data()})
        if (modal) modal->reject();
    if (reports_) reports_->UnloadAll();
    // The tree and the index; a search of all categories stays open.
    if (allCategories_) allCategories_->UnloadSecondaryForms();
    if (instructions_) instructions_->close();
    UnloadRange();
    UnloadFindBox();
    // The fifteen entry forms, after the secondary windows.
    if (framework_) framework_->UnloadAllForms();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An edit is settled before anything closes; a save that fails keeps the
    // program open with the form and its edits.
    if (!SettleAndUnloadEntryForm()) {
        event->ignore();
        return;
    }
    UnloadSecondaryForms();
    runningMark_.reset();
    event->accept();
}

}  // namespace mainwindow
