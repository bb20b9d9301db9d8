#pragma once
// Checks of what a window shows of its texts, for the GUI tests (header
// only: they need Qt). Every check compares the room a text has with what
// that text needs in the control's own font, whatever font the machine
// gives it, so a test can run them at the usual and at a larger desktop font
// and hold on any machine.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

namespace testsupport {

namespace textfit {

inline std::string Describe(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
    else if (auto* edit = qobject_cast<const QLineEdit*>(w)) text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    else if (auto* combo = qobject_cast<const QComboBox*>(w)) text = combo->currentText();
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " '" +
           text.left(60).toStdString() + "'";
}

// A part of a compound control (a list's viewport and scroll bars, a combo
// box's edit line), which the compound itself lays out.
inline bool PartOfACompound(const QWidget* w, const QWidget* window) {
    if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

inline bool PlainLabel(const QLabel* label) {
    return !label->text().isEmpty() && label->pixmap().isNull() && !Qt::mightBeRichText(label->text());
}

// The room a label's text has: its contents less its margin and indent.
inline QRect LabelRoom(const QLabel* label) {
    const int m = label->margin();
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    if (label->indent() > 0) room.adjust(label->indent(), 0, 0, 0);
    return room;
}

// Where a control's text stands in its parent: a one-line label's text
// where its alignment puts it, any other control its whole place.
inline QRect TextPlace(const QWidget* w) {
    auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->wordWrap() || !PlainLabel(label)) return w->geometry();
    const QSize need = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
    const QRect room = LabelRoom(label);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    return QStyle::alignedRect(label->layoutDirection(), align, need.boundedTo(room.size()), room).translated(label->pos());
}

// Whether the text of an edit line shows whole (and a framed one's height
// takes a line; a combo box's own edit line is measured by the combo box).
inline bool LineFits(const QLineEdit* edit, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit) - edit->textMargins();
    const int horizontalMargin = 2;  // the edit line's own, on each side
    return edit->fontMetrics().horizontalAdvance(text) + 2 * horizontalMargin <= room.width() &&
           (!edit->hasFrame() || edit->height() >= edit->sizeHint().height());
}

// Whether an edit box of several lines (a description field) shows its
// text readably: a box that wraps its lines never needs a horizontal
// scroll bar and shows two whole lines at least (a box too low for two
// shows one whole line and runs its text on to the right); a box that does
// not wrap shows one whole line.
inline bool BoxFits(const QPlainTextEdit* edit) {
    const int line = edit->fontMetrics().lineSpacing();
    const int margins = 2 * static_cast<int>(std::ceil(edit->document()->documentMargin()));
    const int room = edit->viewport()->height();
    if (edit->lineWrapMode() == QPlainTextEdit::NoWrap) return room >= line + margins;
    return !edit->horizontalScrollBar()->isVisibleTo(edit) && room >= 2 * line + margins;
}

inline bool Fits(const QWidget* w) {
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w)) return BoxFits(box);
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (!PlainLabel(label)) return true;
        if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
        const QSize need = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        const QRect room = LabelRoom(label);
        return need.width() <= room.width() && need.height() <= room.height();
    }
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty()) return true;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        return need.width() <= room.width() && need.height() <= room.height();
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const QSize need = w->sizeHint();
        return need.width() <= w->width() && need.height() <= w->height();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return LineFits(edit, edit->text().isEmpty() ? edit->placeholderText() : edit->text());
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        if (combo->height() < combo->sizeHint().height()) return false;
        return !combo->lineEdit() || LineFits(combo->lineEdit(), combo->currentText());
    }
    return true;
}

// A control that shows a text or a picture, as opposed to a plain frame or
// panel that only holds or outlines others.
inline bool ShowsSomething(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// A plain frame or panel: an outline drawn round other controls, or the
// backdrop they stand on.
inline bool PlainPanel(const QWidget* w) {
    return w->metaObject() == &QFrame::staticMetaObject || w->metaObject() == &QWidget::staticMetaObject;
}

// Where a control's text stands in the window.
inline QRect PlaceInWindow(const QWidget* w, const QWidget* window) {
    const QRect place = TextPlace(w);
    return QRect(w->parentWidget()->mapTo(window, place.topLeft()), place.size());
}

}  // namespace textfit

// What a window (or `part` of it: the controls inside `part`) does not show
// whole: a text that does not fit its control, a control or a label's text
// that sticks out of its parent, two controls side by side that overlap, a
// control that lies over a text or a picture in another part of the window.
// Empty when all is shown.
inline std::vector<std::string> TextProblems(const QWidget* part) {
    using namespace textfit;
    const QWidget* window = part->window();
    std::vector<std::string> problems;
    std::vector<const QWidget*> shown;
    for (const QWidget* w : part->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && !PartOfACompound(w, window)) shown.push_back(w);
    for (const QWidget* w : shown) {
        if (!Fits(w)) problems.push_back(Describe(w) + " does not show its text whole");
        const QRect place = TextPlace(w);
        if (!w->parentWidget()->rect().contains(place))
            problems.push_back(Describe(w) + " sticks out of its parent");
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QWidget* a = shown[i];
            const QWidget* b = shown[j];
            if (a->parentWidget() == b->parentWidget()) {
                if (!PlainPanel(a) && !PlainPanel(b) && TextPlace(a).intersects(TextPlace(b)))
                    problems.push_back(Describe(a) + " overlaps " + Describe(b));
            } else if (ShowsSomething(a) && ShowsSomething(b) && !a->isAncestorOf(b) && !b->isAncestorOf(a) &&
                       PlaceInWindow(a, window).intersects(PlaceInWindow(b, window))) {
                problems.push_back(Describe(a) + " lies over " + Describe(b));
            }
        }
    return problems;
}

// Runs `check` at the desktop's usual font and at fonts two, four and six
// points larger, and puts the usual font back.
template <typename Check>
void AtEveryFontSize(Check check) {
    const QFont usual = QApplication::font();
    for (qreal extra : {0.0, 2.0, 4.0, 6.0}) {
        QFont font = usual;
        font.setPointSizeF(usual.pointSizeF() + extra);
        QApplication::setFont(font);
        check(extra);
    }
    QApplication::setFont(usual);
}

}  // namespace testsupport
