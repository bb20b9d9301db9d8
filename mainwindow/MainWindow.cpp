// The main window's construction: its controls and the report windows it
// owns. Menus live in Menu*.cpp, each area of the window in MainWindow*.cpp.
#include "mainwindow/MainWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>

#include "mainwindow/CategoryArt.h"
#include "mainwindow/SimpleComboBox.h"
#include "mainwindow/StartUp.h"
#include "platform/gui/QtText.h"

namespace mainwindow {

using platform::ToQString;

// The callbacks set here run later, on user actions, so they may name members that are still empty
// now, such as framework_. The controls are built before the menus and the caption comes last;
// neither the species data nor the entry forms are needed yet.
MainWindow::MainWindow(matching::Program& program, platform::Prompter& prompter)
    : program_(program), prompter_(prompter) {
    setObjectName("Main");
    reports_ = std::make_unique<views::ReportWindows>(this, [this] { return MeasuredScreen(); });
    reports_->ApplyBestCharacter = [this](int row) {
        // Null until SetEntryForms is called; without a form there is nothing to tick the
        // character on.
        if (!framework_) return;
        // An empty result ends the command with the form, the list and the report window left as
        // they were.
        const std::optional<int> character = matching::ApplyBestCharacter(program_, row);
        if (!character) return;
        // The character joins the match on the form too, and the narrowed
        // match is listed in place of the best characters.
        framework_->Form().SetValue(entryforms::check(*character), 1);
        ListCommand(ListSelectedSpecies);
        reports_->Unload("BestChar");
        ShowListStatus();
    };
    reports_->SortByPercent = [this] {
        // Fetched at each sort rather than kept, because the captions come from the design of the
        // current form.
        auto captions = ReportCaptions();
        matching::SortBestCharactersByPercent(program_, captions, reportServices_);
    };
    reports_->SortByCharacter = [this] {
        auto captions = ReportCaptions();
        matching::SortBestCharactersByCharacter(program_, captions, reportServices_);
    };
    reports_->CompareUnloaded = [this] {
        matching::CompareWindowUnload(program_);
        ApplyDescriptionWindowLimit();
    };
    BuildControls();
    BuildMenus();
    setWindowTitle(kProductCaption);
}

// The splash widgets are kept as plain pointers and deleted here; the controls go with their Qt
// parents or their unique_ptr.
MainWindow::~MainWindow() {
    for (QWidget* w : splash_) delete w;
}

void MainWindow::BuildControls() {
    // All positions of the window's controls are relative to this widget, so their zero point lies
    // below the menu bar.
    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);
    client_->installEventFilter(this);

    results_ = std::make_unique<ResultList>(client_, program_.main.ListItemSpecies);
    SimpleComboBox* list = results_->comboBox1();
    // A plain callback instead of a signal, because its bool answer goes back to the list.
    list->keyDown = [this](int key, Qt::KeyboardModifiers mods) { return ComboBox1_KeyDown(key, mods); };
    connect(list, &SimpleComboBox::Click, this, [this] { ComboBox1_Click(); });
    connect(list, &SimpleComboBox::DblClick, this, [this] { ComboBox1_DblClick(); });
    connect(list, &SimpleComboBox::Change, this, [this] { ComboBox1_Change(); });

    // Esc leaves the glossary whichever control has the focus.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    // This also fires outside the glossary, so LeaveGlossaryMode is called then too.
    connect(esc, &QShortcut::activated, this, [this] { LeaveGlossaryMode(); });

    // Shares its place with comboBox1 (MainLayout::list serves both), so it starts hidden.
    comboBox2_ = new SimpleComboBox(client_);
    comboBox2_->setObjectName("comboBox2");
    comboBox2_->hide();
    connect(comboBox2_, &SimpleComboBox::Click, this, [this] { ComboBox2_Click(); });

    // Must come before the glossary hints: they are stacked under Text1(0), which has to exist by
    // then and have the same parent, as stackUnder works among siblings only.
    descriptions_ = std::make_unique<DescriptionPanes>(client_, DescriptionServices());

    cmdReduce_ = new QPushButton("Reduce % Match by 10% and ReMatch", client_);
    cmdReduce_->setObjectName("cmdReducePercentBy10");
    cmdReduce_->hide();
    connect(cmdReduce_, &QPushButton::clicked, this, [this] { cmdReducePercentBy10_Click(); });
    lblPercentUsed_ = new QLabel(client_);
    lblPercentUsed_->setObjectName("lblPercentUsed");
    lblPercentUsed_->hide();
    labelStatusLine_ = new QLabel(ToQString(statusText_), client_);
    labelStatusLine_->setObjectName("labelStatusLine");
    labelStatusLine_->hide();

    shape1_ = new QFrame(client_);
    shape1_->setObjectName("Shape1");
    shape1_->setFrameShape(QFrame::Box);
    shape1_->hide();
    // Made after Shape1, so the progress fill is drawn over the outline.
    shape2_ = new QFrame(client_);
    shape2_->setObjectName("Shape2");
    // Without this a child widget shows its parent's background and the palette colour below would
    // not appear.
    shape2_->setAutoFillBackground(true);
    QPalette fill = shape2_->palette();
    fill.setColor(QPalette::Window, QColor(0, 0, 128));
    shape2_->setPalette(fill);
    shape2_->hide();

    shape4_ = new QFrame(client_);
    shape4_->setFrameShape(QFrame::Box);
    // QLabel is a QFrame too, so this rule would also border labels placed inside; the hint labels
    // are children of the client instead.
    shape4_->setStyleSheet("QFrame { border: 1px solid #400040; }");
    shape4_->hide();
    label10_ = new QLabel("PRESS ESC TO EXIT GLOSSARY", client_);
    label10_->setObjectName("Label10");
    label10_->setFont(QFont("Arial", 12));
    label10_->setAlignment(Qt::AlignCenter);
    label10_->hide();
    // No font is set here: the layout gives the size, 12 points, or 8 on a small screen at 12
    // twips per pixel.
    label12_ = new QLabel("To view lists and glossary together, use Help Glossary", client_);
    label12_->setObjectName("Label12");
    label12_->hide();
    // The glossary hints lie where the description pane opens: they stay
    // beneath it, so a picked term's definition is never written over.
    for (QWidget* hint : std::initializer_list<QWidget*>{shape4_, label10_, label12_}) hint->stackUnder(descriptions_->Text1(0));

    // The welcome panel.
    frame1_ = new QFrame(client_);
    frame1_->setObjectName("Frame1");
    frame1_->setFrameShape(QFrame::StyledPanel);
    image1_ = new QLabel(frame1_);
    image1_->setObjectName("Image1");
    image1_->setAlignment(Qt::AlignCenter);
    lblOrlick_ = new QLabel(frame1_);
    lblOrlick_->setObjectName("lblOrlick");
    lblOrlick_->setWordWrap(true);
    lblOrlick_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont small("Arial", 7);
    lblOrlick_->setFont(small);
    label7_ = new QLabel("WELCOME TO ", frame1_);
    label7_->setFont(QFont("Arial", 16));
    label8_ = new QLabel(kProductCaption, frame1_);
    label8_->setFont(QFont("Arial", 16));
    label8_->setStyleSheet("color: red;");
    shape3_ = new QFrame(frame1_);
    shape3_->setFrameShape(QFrame::Box);
    shape5_ = new QFrame(frame1_);
    shape5_->setFrameShape(QFrame::Box);
    // Three pairs of lines, in the order of kInstructionLabelsInitial; the second of each pair is
    // indented, as 945 against 510 twips in the first pair.
    const char* lines[6] = {"To Make a Match, click on the Menu:",   "\"Match\" then Make a New Match",
                            "To read a mushroom's description,",     "click on its Latin name",
                            "For further help, click on the Menu:", "Help, then Fendrel Help"};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(lines[i], frame1_);
        l->setFont(QFont("Arial", 10));
        // At the initial 15 twips per pixel the first label's {510, 5265, 3750, 270} is 34, 351,
        // 250 by 18 pixels. PositionMainControls works out the places again later.
        l->setGeometry(Px(kInstructionLabelsInitial[static_cast<std::size_t>(i)]));
        instructionLabels_[static_cast<std::size_t>(i)] = l;
    }
    label9_ = new QLabel("Photographers hold copyright for all photographs", frame1_);
    label9_->setFont(QFont("Arial", 11));
    label9_->setWordWrap(true);
    label9_->setGeometry(Px(kLabel9Initial));
    shape3_->setGeometry(Px(kShape3Initial));
    shape5_->setGeometry(Px(kShape5Initial));
    image1_->setGeometry(Px(kImage1));
    const char* captions[3] = {"Beginners Click Here", "Topics of Interest", "NEW! QZ Mobile"};
    for (int i = 0; i < 3; ++i) {
        // A child of the client, not of frame1_: hiding the panel does not hide the buttons, and
        // their layout places include frame1.left. Being made after the panel, they lie above it.
        auto* b = new QPushButton(captions[i], client_);
        b->setObjectName(QString("Command1_%1").arg(i));
        if (i == 2) {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
        }
        b->setStyleSheet("QPushButton { white-space: normal; }");
        command1_[static_cast<std::size_t>(i)] = b;
        // The index is captured by value, since the loop variable is gone when a click arrives.
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // Wrap long captions on the welcome buttons.
    for (auto* b : command1_) {
        QString t = b->text();
        // A push button breaks lines only at newlines, so each space becomes one and chosen pairs
        // are joined again: "Topics of Interest" turns into three lines, then "Topics" over "of
        // Interest". A new caption gets one word per line unless a pair is added here.
        b->setText(t.replace(' ', '\n')
                       .replace("\nClick\nHere", "\nClick Here")
                       .replace("of\nInterest", "of Interest")
                       .replace("NEW!\nQZ", "NEW! QZ"));
    }
}

}  // namespace mainwindow
