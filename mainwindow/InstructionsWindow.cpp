/*
 * Builds and lays out the window that shows the fixed matching advice above a check box for
 * showing it again. Positions are given in twips and turned into pixels with the tpp_ passed at
 * construction; resizeEvent then refits the text and the bottom row whenever the size changes.
 * Ticking the box goes straight to the caller's callback, and nothing is stored here. Key presses
 * reach close() by two routes, the event filter on the children and the window's own handler.
 */
#include "mainwindow/InstructionsWindow.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/ScreenMetrics.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"

namespace mainwindow {

std::string InstructionsText() {
    static const char* const kParagraphs[] = {
        "CHOOSE 1 TO 5 VERY DISTINCTIVE FEATURES AND THEN CLICK ON THE SHOW MATCHES BUTTON.  You will be given a list "
        "of possible species.  Note that you do NOT enter all the characters you know about a mushroom at first: this "
        "may give less accurate results, because the less distinctive characters are more ambiguous.  If, however, "
        "you do not have distinctive characters, greater success is achieved by entering 20 to 30 characters.",
        "These instructions may be read more easily by maximizing the window (click on the middle square at the top "
        "right of the window).",
        "Read the descriptions of the selected species to see if there is a good fit.  You may use the keyboard's "
        "Delete key to eliminate obviously incorrect species from consideration.",
        "If there are too many selected species, click Change the Match on the Sorvanta menu, and check more "
        "characters before clicking SHOW MATCHES again.  Note that this will occasionally increase the number of "
        "species, but they will be matched at a lower percentage.",
        "If one of the descriptions fits well, you have found your species.  If not, either the species is not "
        "included in the program, or one or more of the characters you entered is not mentioned in the description.",
        "If none of the species fit, or there are still too many selected species to read, there are three main "
        "ways to proceed.",
        "The first option is to click Change the Match on the Sorvanta menu, and UNCHECK a character before clicking "
        "SHOW MATCHES again.  This is most useful when you have entered 2 to 4 characters, one of which may be wrong.",
        "The second option is to click Change the Match on the Sorvanta menu, and check EVEN MORE characters before "
        "clicking SHOW MATCHES again.  The option is useful if there are not obvious distinct characters.",
        "The third option is to use the  the Reduce Match by 10% button, which appears at the bottom of the main "
        "form.  This is most useful when there are a large number of characters checked.",
        "To enter sizes on the Matching Form for one mushroom, enter the size in the minimum or maximum box.  The "
        "other will be adjusted to be the same.  If you have several specimens, enter the range of sizes for MATURE "
        "specimens.",
        "There are many more subtleties to matching.  Some additional hints are in the Help File.  Click on For "
        "Advanced Users of Sorvanta then Hints for Matching.",
    };
    std::string text;
    for (const char* p : kParagraphs) {
        // The separator goes in before every paragraph but the first, so the text neither starts
        // nor ends with blank lines.
        if (!text.empty()) text += "\r\n\r\n";
        text += p;
    }
    return text;
}

InstructionsWindow::InstructionsWindow(QWidget* owner, int tpp, const QFont& descriptionFont, int showInstructions,
                                       std::function<void(int)> onCheck)
    : QWidget(owner, platform::kOwnedWindow), tpp_(tpp) {
    setObjectName("Instructions");
    // Closing deletes the object, so it must be created with new, and a pointer kept by the caller
    // is no longer valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(" Instructions");
    auto px = [tpp](int twips) { return platform::TwipsToPixels(twips, tpp); };
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);
    // The children don't exist yet. Qt holds back the resize event of a hidden window until it is
    // shown, so resizeEvent doesn't meet unset pointers here. Showing the window inside this
    // constructor before they are made would break that.
    resize(px(9000), px(3090));

    lblTitle_ = new QLabel("Matching Instructions", this);
    lblTitle_->setGeometry(px(150), px(30), px(4455), px(375));
    lblTitle_->setFont(QFont("Times New Roman", 14));
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    text1_->setGeometry(px(120), px(480), px(8775), px(2175));
    text1_->setFont(descriptionFont);
    text1_->setPlainText(platform::ToQString(InstructionsText()));
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    check1_ = new QCheckBox(this);
    check1_->setObjectName("Check1");
    check1_->setGeometry(px(150), px(2700), px(285), px(345));
    // Set before the signal is connected, so the starting state isn't reported to onCheck as if
    // the user had clicked. Values other than 1 leave the box clear.
    check1_->setChecked(showInstructions == 1);
    lblShow_ = new QLabel("Show these instructions with each match", this);
    // Wide enough for the caption in any of the usual fonts.
    lblShow_->setGeometry(px(510), px(2760), px(8385), px(375));
    // The callback is copied into the connection, as the constructor's parameter is gone by the
    // time the box is clicked. An empty callback is allowed.
    connect(check1_, &QCheckBox::toggled, this, [onCheck](bool on) {
        if (onCheck) onCheck(on ? 1 : 0);
    });
    // Qt sends a key press to the child with the focus first, and the text box would use it for
    // scrolling. The filter lets the window see it before the child does.
    for (QWidget* w : std::initializer_list<QWidget*>{text1_, check1_, lblTitle_, lblShow_}) w->installEventFilter(this);
    // Centres on the owner. Without one, the position is left to the window system.
    if (owner) {
        QRect o = owner->geometry();
        move(o.center() - rect().center());
    }
}

void InstructionsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    auto px = [this](int twips) { return platform::TwipsToPixels(twips, tpp_); };
    // The rule counts the outer size: border and title bar included.
    int w = width() * tpp_ + 90, h = height() * tpp_ + 405;
    text1_->resize(w > 500 ? px(w - 500) : 0, h > 1500 ? px(h - 1500) : 0);
    lblShow_->move(lblShow_->x(), h > 950 ? px(h - 900) : 0);
    check1_->move(check1_->x(), h > 950 ? px(h - 950) : 0);
}

bool InstructionsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the key from the child, so Space closes the window and doesn't toggle
    // the box. Other events, mouse clicks among them, pass through.
    if (event->type() == QEvent::KeyPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Covers key presses that arrive while the window itself has the focus, which the children's
// filter doesn't see.
void InstructionsWindow::keyPressEvent(QKeyEvent*) { close(); }

}  // namespace mainwindow
