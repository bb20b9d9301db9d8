// Putting a loaded entry form back in its design state, and its progress
// bar. A new match resets the form the user already has instead of building
// its hundreds of controls again.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "entryforms/gui/CategoryEntryForm.h"

namespace entryforms {

namespace {

// The text a control shows, as Qt holds it.
QString ShownText(QWidget* w) {
    // The kinds tested here and in PutShownText must match. Check boxes and push buttons are both
    // QAbstractButton, so one test covers them, and any other widget gives an empty text and so
    // never differs at a reset.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    return {};
}

void PutShownText(QWidget* w, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
        // setText leaves the cursor at the end, which would scroll a long text to its tail.
        // Position 0 shows its beginning.
        edit->setCursorPosition(0);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setPlainText(text);
        plain->moveCursor(QTextCursor::Start);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(text);
    }
}

// Gives the Qt::CheckState as 0 to 2, or -1 for a widget that is no check box, which ResetToDesign
// takes as nothing to restore.
int CheckStateOf(QWidget* w) {
    auto* box = qobject_cast<QCheckBox*>(w);
    return box ? static_cast<int>(box->checkState()) : -1;
}

}  // namespace

// Has to run while the form still shows its design state, since whatever the controls hold now is
// what ResetToDesign brings back. Until it has run, designStates_ is empty and both ResetToDesign
// and Park refuse.
void CategoryEntryForm::RememberDesign() {
    designStates_.clear();
    designStates_.reserve(controls_.size());
    for (auto& [ref, control] : controls_) {
        DesignState d;
        // Points into controls_, so an entry must not be removed or moved there while
        // designStates_ is in use. The copy in `values` on the next line is what later changes are
        // compared with.
        d.control = &control;
        d.values = control;
        d.text = ShownText(control.widget);
        d.caption = control.widget->property("caption");
        d.checkState = CheckStateOf(control.widget);
        d.geometry = control.widget->geometry();
        designStates_.push_back(std::move(d));
    }
    designPos_ = pos();
    designTitle_ = windowTitle();
    designDefault_ = DefaultButton();
    designTabTexts_.clear();
    for (int t = 0; t < tabBar_->count(); ++t) designTabTexts_ << tabBar_->tabText(t);
    designMenuTitle_ = menu_->title();
}

// Each refusal comes before the first change, so false means the form is untouched and cannot be
// reused. Past those checks, most values are compared first and set only where they differ, which
// spares the layout and repaint work of hundreds of controls.
bool CategoryEntryForm::ResetToDesign() {
    if (detached_ || designStates_.empty()) return false;
    // A form laid out for another screen scale is built anew for the new one.
    if (currentScale_ && currentScale_() != scale_) return false;
    // The old events object is let go and the timer stopped before any control changes, because
    // the setters below emit Qt signals such as textChanged.
    events_ = nullptr;
    timer_->stop();
    for (DesignState& d : designStates_) {
        Control& c = *d.control;
        QWidget* w = c.widget;
        if (d.checkState >= 0) {
            auto* box = static_cast<QCheckBox*>(w);
            if (static_cast<int>(box->checkState()) != d.checkState) {
                box->setCheckState(static_cast<Qt::CheckState>(d.checkState));
                // setCheckState turns tristate on for a partial state but does not turn it off for
                // the others. Without this line a box once shown partially checked would go on
                // cycling through three states when clicked.
                box->setTristate(d.checkState == Qt::PartiallyChecked);
            }
        }
        if (ShownText(w) != d.text) {
            PutShownText(w, d.text);
            w->setProperty("caption", d.caption);
        }
        // The form's own flag is compared, not isVisible(), which is false for every child while
        // the form is hidden, as it is after Park.
        if (c.visible != d.values.visible) {
            c.visible = d.values.visible;
            w->setVisible(c.visible);
        }
        if (c.enabled != d.values.enabled) {
            c.enabled = d.values.enabled;
            w->setEnabled(c.enabled);
        }
        if (c.fore != d.values.fore || c.back != d.values.back) {
            c.fore = d.values.fore;
            c.back = d.values.back;
            ApplyColours(c);
        }
        if (c.locked != d.values.locked) {
            c.locked = d.values.locked;
            if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setReadOnly(c.locked);
        }
        // Also undoes SetTop, SetLeft and the bar width set by SetFillFraction.
        if (w->geometry() != d.geometry) w->setGeometry(d.geometry);
    }
    if (windowTitle() != designTitle_) setWindowTitle(designTitle_);
    // The edit modes make another button the default.
    if (DefaultButton() != designDefault_)
        for (auto& [ref, control] : controls_)
            if (auto* button = qobject_cast<QPushButton*>(control.widget)) button->setDefault(button == designDefault_);
    // Both bounds are needed: tabs added since keep their text, and remembered texts without a tab
    // are passed over.
    for (int t = 0; t < tabBar_->count() && t < designTabTexts_.size(); ++t)
        if (tabBar_->tabText(t) != designTabTexts_[t]) tabBar_->setTabText(t, designTabTexts_[t]);
    if (tabBar_->currentIndex() != 0) tabBar_->setCurrentIndex(0);
    menu_->setTitle(designMenuTitle_);
    // focusWidget() still names the last focused child when the window is inactive, and that child
    // would get the focus back at the next showing.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    move(designPos_);
    return true;
}

// Only puts the form out of sight. Its controls keep the values of the last match until
// ResetToDesign runs, which also checks the screen scale that is not looked at here.
bool CategoryEntryForm::Park() {
    if (detached_ || designStates_.empty()) return false;
    events_ = nullptr;
    timer_->stop();
    hide();
    return true;
}

void CategoryEntryForm::SetFillFraction(const ControlRef& fill, double fraction) {
    Control* bar = Find(fill);
    if (!bar) return;
    const Control* track = Find(Named(fill.name == "Shape6" ? "Shape5" : "shape2"));
    const int full = track ? track->widget->width() : bar->widget->width();
    // Fractions outside 0 to 1 are held to the ends. With a track 200 pixels wide, 0.255 gives 51
    // pixels and 1.7 gives 200, while 0 still leaves a bar of one pixel through the max below.
    const double share = std::clamp(fraction, 0.0, 1.0);
    QRect g = bar->widget->geometry();
    g.setWidth(std::max(1, static_cast<int>(std::lround(full * share))));
    bar->widget->setGeometry(g);
    // Due is asked first, so it sees the share even when the bar is hidden. repaint() draws at
    // once instead of waiting for the event loop, so the bar can advance during work that does not
    // return to it.
    if (fillPaint_.Due(share) && bar->widget->isVisible()) {
        if (track) track->widget->repaint();
        bar->widget->repaint();
    }
}

void CategoryEntryForm::SetTop(const ControlRef& c, int twips) {
    if (Control* control = Find(c)) control->widget->move(control->widget->x(), Px(twips));
}

void CategoryEntryForm::SetLeft(const ControlRef& c, int twips) {
    if (Control* control = Find(c)) control->widget->move(Px(twips), control->widget->y());
}

}  // namespace entryforms
