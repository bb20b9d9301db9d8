/*
 * Puts the quiz on the screen and passes the player's clicks and keys to the controller, which
 * decides what they mean. Button, menu and Enter events go through Run, which calls a controller
 * handler and then either ends the program or has Refresh redraw the window from the controller's
 * Controls. In the other direction the controller, given this window at construction, can have it
 * open the photo, comparison, score and about windows. FormLoad has to succeed before the window
 * is shown. Once closing_ is set, Run ignores further input.
 */
#include "quiz/gui/QuizWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/gui/QtScreen.h"
#include "platform/gui/QtText.h"
#include "quiz/gui/AboutBox.h"
#include "quiz/gui/ScoreWindow.h"
#include "store/RecordFile.h"

namespace quiz::gui {
namespace {

// The window's standard font is the desktop's at 8 points, the size the
// buttons were laid out for.
QFont SizedFont(double points, bool bold = false) {
    QFont f = QApplication::font();
    // Qt accepts only point sizes above zero, so a layout size of 0 gives 8.
    f.setPointSizeF(points > 0 ? points : 8);
    f.setBold(bold);
    return f;
}

}  // namespace

// Dialogs are run through modalRunner and fontChooser, so both must be set before a handler can
// open one. The twips scale is measured here and used by each later conversion in Px, PxY and
// Rect. The controls get their places and texts only at the first Refresh.
QuizWindow::QuizWindow(QuizProgram& quiz, Chance& chance, platform::Prompter& prompter, platform::Launcher& launcher)
    : quiz_(quiz), prompter_(prompter), controller_(quiz, chance, prompter, launcher, *this) {
    setObjectName("Quiz");
    modalRunner = [](QDialog& dialog) { dialog.exec(); };
    fontChooser = [this](const DescriptionFont& current) -> std::optional<DescriptionFont> {
        QFont start(platform::ToQString(current.Name));
        start.setPointSizeF(current.Size > 0 ? current.Size : 10);
        start.setItalic(current.Italic);
        start.setBold(current.Bold);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, this, "Font for Descriptions");
        // On Cancel getFont hands back the starting font, so only ok tells a cancelled dialog from
        // an unchanged choice.
        if (!ok) return std::nullopt;
        return DescriptionFont{platform::FromQString(f.family()), f.pointSizeF(), f.italic(), f.bold()};
    };
    const platform::ScreenInfo screen = platform::MeasureScreenInfo(this);
    tppX_ = screen.twipsPerPixelX;
    tppY_ = screen.twipsPerPixelY;
    BuildControls();
    BuildMenus();
}

// Left to the base class, child windows would be deleted after this class's members, the
// controller among them, are gone. Deleting them here happens while those members still exist.
QuizWindow::~QuizWindow() {
    if (photo_) delete photo_;
    if (compare_) delete compare_;
}

// Horizontal measures use tppX_, vertical ones tppY_. At 15 twips per pixel, 1500 twips make 100
// pixels.
int QuizWindow::Px(double twips) const { return platform::TwipsToPixels(twips, tppX_); }
int QuizWindow::PxY(double twips) const { return platform::TwipsToPixels(twips, tppY_); }
QRect QuizWindow::Rect(const TwipRect& r) const { return QRect(Px(r.left), PxY(r.top), Px(r.width), PxY(r.height)); }

void QuizWindow::BuildControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    label1_ = new QLabel(client);
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    command1_ = new QPushButton(client);
    command1_->setObjectName("Command1");
    // A focused button takes Enter as well as Space, as in a dialog.
    command1_->setAutoDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] { Run([this] { controller_.Command1_Click(); }); });
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(client);
        b->setObjectName(QString("cmdAnswers%1").arg(i));
        b->setAutoDefault(true);
        // Run has already refreshed the window here, so the main button's visibility and state are
        // those after the answer. The handler may also have ended the quiz, hence the test of
        // closing_.
        connect(b, &QPushButton::clicked, this, [this, i] {
            Run([this, i] { controller_.cmdAnswers_Click(i); });
            // The main button offers the next step once the answer is
            // marked: it takes the focus, so the next question is one key away.
            if (!closing_ && command1_->isVisibleTo(this) && command1_->isEnabled())
                command1_->setFocus(Qt::OtherFocusReason);
        });
        cmdAnswers_[static_cast<std::size_t>(i)] = b;
        auto* mark = new QLabel(client);
        mark->setObjectName(QString("Image1_%1").arg(i));
        mark->setAlignment(Qt::AlignCenter);
        image1_[static_cast<std::size_t>(i)] = mark;
    }
    // The answer box lies on the first answer button's place, above it.
    text2_ = new QLineEdit(client);
    text2_->setObjectName("Text2");
    // Typing goes straight into Controls without Run, so a key press causes no redraw. Refresh can
    // then compare the box with Controls and find them equal.
    connect(text2_, &QLineEdit::textChanged, this,
            [this](const QString& text) { controller_.Controls().Text2 = platform::FromQString(text); });
    // Enter in the answer box reaches the controller as key code 13.
    connect(text2_, &QLineEdit::returnPressed, this, [this] { Run([this] { controller_.Text2_KeyDown(13); }); });
}

// The one way from an input event to a handler. Ended is asked only after the handler returns, so
// a handler that ends the quiz closes the window instead of redrawing it.
void QuizWindow::Run(const std::function<void()>& handler) {
    if (closing_) return;
    handler();
    if (controller_.Ended()) EndProgram();
    else Refresh();
}

// On false the window has not been shown, and neither the mark pictures nor the running mark
// exist. The order matters: the pictures need the data folder, Refresh needs the pictures, and
// centring needs the size that Refresh sets.
bool QuizWindow::FormLoad(const std::string& dataFolder) {
    setProperty("SORVANTA_APPLICATION", 1);
    const bool ok = controller_.FormLoad(dataFolder, platform::MeasureScreenInfo(this));
    if (!ok || controller_.Ended()) return false;
    marks_ = std::make_unique<MarkPictures>(dataFolder);
    Refresh();
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // The available area leaves out the desktop's panels. With an area 1920 wide starting at
        // 0, a window 800 wide goes to 560.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    show();
    runningMark_ = std::make_unique<platform::RunningMark>("quiz");
    ReportMissingMarks();
    return true;
}

// A mark picture missing from the data folder is drawn instead; the player
// hears of it once, at start-up.
void QuizWindow::ReportMissingMarks() {
    std::string missing;
    for (Mark m : {Mark::Right, Mark::Wrong, Mark::Arrow}) {
        std::string name;
        marks_->Picture(m, &name);
        // The comma goes before each name but the first, so two missing pictures read as "a, b".
        if (!name.empty()) missing += (missing.empty() ? "" : ", ") + name;
    }
    if (!missing.empty())
        prompter_.MsgBox("The mark pictures " + missing + " are missing from the data folder\r\n" +
                             store::PathForMessage(quiz_.state.DataFolder) + "\r\nThe quiz draws its own marks instead.",
                         platform::Buttons::Ok, {}, platform::Icon::Warning);
}

// Copies the whole of Controls to the widgets, so it can be called at any time and as often as
// needed. A change made to a widget alone is lost at the next call; it has to be made in Controls.
void QuizWindow::Refresh() {
    const QuizControls& c = controller_.Controls();
    const QuizLayout& L = c.Layout;
    setWindowTitle(platform::ToQString(c.Caption));
    const QSize client(Px(L.FormWidth), PxY(L.FormHeight));
    // The fixed size keeps the player from resizing the window. The layout's height covers only
    // the area under the menu bar, so the bar's height is added; its size hint serves because the
    // bar may not be laid out before the first show.
    if (centralWidget()->size() != client || !isVisible()) {
        centralWidget()->setFixedSize(client);
        setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    }
    label1_->setGeometry(Rect(L.Label1));
    label1_->setFont(SizedFont(L.Label1Font, true));
    label1_->setText(platform::ToQString(c.Label1));
    command1_->setGeometry(Rect(L.Command1));
    command1_->setFont(SizedFont(L.Command1Font));
    command1_->setText(platform::ToQString(c.Command1.Caption));
    command1_->setVisible(c.Command1.Visible);
    command1_->setEnabled(c.Command1.Enabled);
    for (std::size_t i = 0; i < cmdAnswers_.size(); ++i) {
        QPushButton* b = cmdAnswers_[i];
        b->setGeometry(Rect(L.cmdAnswers[i]));
        b->setFont(SizedFont(L.AnswersFont));
        b->setText(platform::ToQString(c.cmdAnswers[i].Caption));
        b->setVisible(c.cmdAnswers[i].Visible);
        b->setEnabled(c.cmdAnswers[i].Enabled);
        QLabel* mark = image1_[i];
        mark->setGeometry(Rect(L.Image1[i]));
        QPixmap pm = marks_ ? marks_->Picture(c.Image1[i]) : QPixmap();
        // Keeps the picture's proportions: a 32 by 32 mark in a 24 by 16 label becomes 16 by 16
        // and is centred by the label's alignment.
        if (!pm.isNull() && pm.size() != mark->size())
            pm = pm.scaled(mark->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        mark->setPixmap(pm);
    }
    text2_->setGeometry(Rect(L.Text2));
    text2_->setFont(SizedFont(L.Text2Font));
    // Setting the text moves the cursor to the end and clears the undo history, so it is done only
    // when the controller has changed the text.
    if (platform::FromQString(text2_->text()) != c.Text2) text2_->setText(platform::ToQString(c.Text2));
    text2_->setVisible(c.Text2Visible);
    text2_->raise();

    const OptionChecks& k = c.Checks;
    const std::pair<const char*, bool> checks[] = {
        {"mnuOptionsShowCommonOnly", k.ShowCommonOnly},
        {"mnuOptionsShowAllSpecies", k.ShowAllSpecies},
        {"mnuOptionsModeMultipleChoiceEasy", k.Easy},
        {"mnuOptionsModeMultipleChoiceHard", k.Hard},
        {"mnuOptionsModeTypeIn", k.TypeIn},
        {"mnuOptionsModeEnglishNames", k.EnglishNames},
        {"mnuOptionsGilled", k.Gilled},
        {"mnuOptionsNongilled", k.Nongilled},
        {"mnuOptionsChooseNumberOfQuestions10Questions", k.Questions[0]},
        {"mnuOptionsChooseNumberOfQuestions25Questions", k.Questions[1]},
        {"mnuOptionsChooseNumberOfQuestions50Questions", k.Questions[2]},
        {"mnuOptionsChooseNumberOfQuestions100Questions", k.Questions[3]},
        {"mnuOptionsAdvancedShortDescriptions", k.ShortDescriptions},
        {"mnuOptionsAdvancedChooseFontForDescriptions", k.ChooseFont},
        {"mnuOptionsAdvancedDefaultFontForDescriptions", k.DefaultFont},
    };
    // setChecked sends toggled but not triggered, so ticking an item here does not run its
    // handler.
    for (const auto& [name, on] : checks) MenuItem(name)->setChecked(on);
    MenuItem("mnuPlayViewDifferences")->setEnabled(c.ViewDifferencesEnabled);
    // Increase or Decrease, the item keeps its access letter.
    MenuItem("mnuOptionsIncreaseQuizSize")->setText(platform::ToQString(c.SizeItemCaption).replace("Size", "&Size"));
}

// The redraw comes first, so that the box is already shown with its current text when it takes the
// focus.
void QuizWindow::FocusText2() {
    Refresh();
    text2_->setFocus();
}

// Only one photo window is kept. The old one is disconnected before it closes, otherwise
// PhotoClosed would be called while its successor is being opened. The new one is shown before
// QuizStart, which sizes and places it.
void QuizWindow::OpenPhoto(const std::string& diskPath, const std::string& creditCaption) {
    if (photo_) {
        photo_->disconnect(this);  // replaced, not closed by the player
        photo_->close();
    }
    photo_ = new PhotoWindow(quiz_.state, prompter_, this);
    connect(photo_, &PhotoWindow::closed, this, [this] { controller_.PhotoClosed(); });
    photo_->show();
    // Lets the window system frame the new window before it is measured.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Events handled just above may have closed the window, so the pointer is tested again.
    if (photo_) photo_->QuizStart(diskPath, creditCaption);
    // Brings the quiz window back to the front, so that the keyboard goes to the answers and not
    // to the photo.
    raise();
    activateWindow();
}

// Unlike CloseCompare, this leaves the connection to the closed signal in place.
void QuizWindow::ClosePhoto() {
    if (photo_) photo_->close();
}

void QuizWindow::Beep() {
    ++beeps_;
    QApplication::beep();
}

// The window lives on the stack, so modalRunner must not return before the dialog is finished
// with. The same holds for ShowAbout.
void QuizWindow::ShowScoreWindow() {
    ScoreWindow window(quiz_.state, prompter_, tppX_, this);
    modalRunner(window);
}

void QuizWindow::ShowAbout() {
    AboutBox box(this);
    modalRunner(box);
}

std::optional<DescriptionFont> QuizWindow::ChooseFont(const DescriptionFont& current) { return fontChooser(current); }

// A comparison still on screen is reused and only given the new content; otherwise a new window is
// made with the controller's current font. When it closes, the controller is told first, so that
// Refresh draws the state after the closing.
void QuizWindow::ShowCompare(const CompareControls& controls) {
    if (!compare_ || !compare_->isVisible()) {  // a closed window is on its way out
        compare_ = new CompareWindow(quiz_.state, controller_.CurrentDescriptionFont(), this);
        connect(compare_, &CompareWindow::closed, this, [this] {
            controller_.CompareClosed();
            if (!closing_) Refresh();
        });
    }
    compare_->Show(controls);
}

void QuizWindow::CloseCompare() {
    if (!compare_) return;
    compare_->disconnect(this);  // closed by the quiz, which knows it
    compare_->close();
}

// An open comparison changes its font at once; one opened later gets its font from the controller
// in ShowCompare.
void QuizWindow::SetDescriptionFont(const DescriptionFont& font) {
    descriptionFont_ = font;
    if (compare_) compare_->SetDescriptionFont(font);
}

// Gives the system's decimal sign if it is a single ASCII character, such as a comma. A longer or
// non-ASCII sign, such as the Arabic one, gives a point, since the result must fit in one char.
char QuizWindow::DecimalPoint() const {
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
}

// closing_ is set before close, so a second call returns at once.
void QuizWindow::EndProgram() {
    if (closing_) return;
    closing_ = true;
    close();
}

// Reached from EndProgram and when the player closes the window. closing_ is set first because
// closing the comparison can call its closed handler, which must not redraw a window that is going
// away. The running mark is released after both side windows have been told to close.
void QuizWindow::closeEvent(QCloseEvent* event) {
    closing_ = true;
    ClosePhoto();
    if (compare_) compare_->close();
    runningMark_.reset();
    QMainWindow::closeEvent(event);
}

}  // namespace quiz::gui
