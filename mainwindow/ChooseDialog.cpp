/*
 * Builds the modal category chooser from one static table and reports which picture was clicked.
 * The constructor turns each table row into a tool button, and the row's index ties together the
 * button's slot in kind_, its picture and title, and the number handed to Kind_Click. A click
 * stores the pick and the tick, emits KindClicked and accepts the dialog, so a caller can use the
 * signal or read the results afterwards.
 */
#include "mainwindow/ChooseDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "mainwindow/CategoryArt.h"
#include "platform/ScreenMetrics.h"
#include "platform/gui/WindowPlace.h"
#include "store/CategoryTable.h"

namespace mainwindow {

// Columns are 2280 twips apart and rows 1680; buttons of 2100 by 1500 leave gaps of 180 both ways.
// The last row stops after three buttons, and the constructor puts its labels and check box in the
// free fourth cell. Each index from 0 to 14 must occur exactly once: it is the subscript into
// kind_, so a repeated one would leave another slot null.
const std::array<ChooseDialog::ButtonSpec, 15>& ChooseDialog::Buttons() {
    static const std::array<ButtonSpec, 15> kButtons{{
        {14, 240, 120,
         "Gilled fungi have a cap with vertical plates underneath radiating from the stem or point of attachment."},
        {0, 2520, 120,
         "Boletes have a central stem, and a cap with pores underneath.  The layer of tubes that ends in the pores is "
         "readily separable from the flesh above it."},
        {1, 4800, 120,
         "Polypores have pores on the underside of the cap (or sometimes on a surface that is flat against wood).  If "
         "there is a stem, it is usually at the side of the cap."},
        {2, 7080, 120,
         "Toothed fungi have teeth on the underside of their caps.  For flat toothed fungi, see Crusts."},
        {3, 240, 1800,
         "Veined fungi have folds or ridges on the undersides of their caps, instead of gills.  Chanterelles are an "
         "example."},
        {5, 2520, 1800,
         "Morels, false morels, and elfin-saddles have differentiated heads which are convoluted or saddle-shaped."},
        {4, 4800, 1800, "Cups are cup-shaped or disc-shaped, and may or may not have a stem."},
        {12, 7080, 1800,
         "Bird's Nests are small species most often growing on wood which have an outer nest-like shell, and when "
         "uncovered have lens-like \"eggs\" inside."},
        {8, 240, 3480,
         "Coral-like fungi are fleshy fungi that are branched and coral-like. Leafy forms like Thelephora and "
         "Sparassis are included here."},
        {9, 2520, 3480,
         "Club-shaped fungi are unbranched and usually upright and may or may not have a differentiated head."},
        {10, 4800, 3480,
         "Jelly fungi have jelly-like consistency, and are most often yellowish or translucent in color, but may be "
         "brown to black.  For flat jelly fungi, see Crusts."},
        {11, 7080, 3480,
         "Crusts grow flat on wood, mushrooms, or other surfaces, and do not have pores, but may have teeth and may "
         "be jelly-like in consistency; includes Hypomyces and parchments like Stereum."},
        {6, 240, 5160,
         "Puffballs, earthballs, and earthstars have a outer case with spore mass inside.  In earthstars, the outer "
         "case splits and peels back."},
        {7, 2520, 5160,
         "Truffles and false truffles are those species that grow underground, but this category includes all "
         "sequestrate fungi."},
        {13, 4800, 5160, "Fascinating microscopic species and species that do not fit other categories easily."},
    }};
    return kButtons;
}

ChooseDialog::ChooseDialog(QWidget* owner, int largeScreen, int tpp, const QRect& workArea) : QDialog(owner) {
    setObjectName("Choose");
    setWindowTitle("Choose Category");
    setModal(true);
    auto px = [tpp](int twips) { return platform::TwipsToPixels(twips, tpp); };
    setFixedSize(px(9480), px(6795));

    for (const ButtonSpec& b : Buttons()) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("Kind%1").arg(b.index));
        bool gilled = b.index == 14;
        // At 15 twips to the pixel, 2100 by 1500 is 140 by 100 pixels, the default size of
        // CategoryPicture.
        button->setGeometry(px(b.left), px(b.top), px(gilled ? 2055 : 2100), px(gilled ? 1455 : 1500));
        // A number that maps to no category gets the gilled picture and title, while the click
        // still reports the number itself.
        auto category = store::CategoryFromStartupKind(b.index).value_or(store::kGilled);
        QPixmap picture = CategoryPicture(category);
        button->setIcon(QIcon(picture));
        button->setIconSize(button->size() - QSize(6, 6));
        button->setToolTip(b.toolTip);
        // The button has an icon but no text, so assistive tools need the title from here.
        button->setAccessibleName(QString::fromLatin1(store::CategoryTitle(category).c_str()));
        connect(button, &QToolButton::clicked, this, [this, index = b.index] { Kind_Click(index); });
        kind_[static_cast<std::size_t>(b.index)] = button;
    }

    auto* menuLabel = new QLabel("Categories Menu", this);
    menuLabel->setGeometry(px(7200), px(5100), px(2200), px(300));
    QFont bold = menuLabel->font();
    bold.setBold(true);
    menuLabel->setFont(bold);
    const char* credits[] = {"Pictures drawn for Fendrel", "Photographers hold", "all photo copyrights"};
    int tops[] = {5400, 5700, 6000};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(credits[i], this);
        l->setGeometry(px(7080), px(tops[i]), px(2380), px(300));
        QFont f = l->font();
        f.setPointSizeF(7.5);
        l->setFont(f);
    }
    // The last label ends at 6300 twips and this box at 6730, just inside the window's 6795.
    chkDefault_ = new QCheckBox("&Default to chosen category", this);
    chkDefault_->setObjectName("chkChoicesDefault");
    chkDefault_->setGeometry(px(7000), px(6400), px(2450), px(330));
    chkDefault_->setChecked(false);
    QFont boxFont = chkDefault_->font();
    boxFont.setPointSizeF(7.5);
    chkDefault_->setFont(boxFont);

    // Placement: centred on a large screen, else near the top left corner,
    // of the work area, so that no panel covers a picture.
    const QRect area = platform::WorkAreaOr(owner, workArea);
    // rect() starts at 0,0, so subtracting its centre from the area's gives the top left corner of
    // a centred window. The size must already be fixed at this point. The other branch keeps 150
    // twips from the corner, 10 pixels at 15 twips each.
    const QPoint corner =
        largeScreen != 0 ? area.center() - rect().center() : area.topLeft() + QPoint(px(150), px(150));
    platform::PlaceWindow(this, QRect(corner, size()), area);
}

// The window is made for the keyboard as much as for the mouse: the picture
// with the focus is framed from the moment the window is active, not only
// after a Tab (a mouse press hides the frame again, as anywhere).
void ChooseDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The event also arrives when the window loses activation, hence the second test. Setting the
    // attribute repaints nothing by itself, so the focused widget is asked to redraw.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focused = focusWidget()) focused->update();
    }
}

void ChooseDialog::Kind_Click(int index) {
    // Both results are stored before the signal, so a directly connected slot already sees them
    // through Picked() and DefaultTicked().
    picked_ = index;
    defaultTicked_ = chkDefault_->isChecked();
    emit KindClicked(index, defaultTicked_);
    accept();
}

}  // namespace mainwindow
