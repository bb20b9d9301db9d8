#pragma once
// The widgets the entry form is made of: character boxes, captioned frames
// that take presses on their swatches, key-filtering text boxes, spin
// buttons, labels that report mouse releases, and shape pictures.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QStyleHints>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entryforms/Framework.h"
#include "entryforms/gui/CategoryEntryForm.h"
#include "platform/gui/QtText.h"

namespace entryforms::formwidgets {

using entryforms::Colour;
using platform::FromQString;
using platform::ToQString;

inline QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

inline bool IsLight(Colour c) {
    const QColor q = ToQColor(c);
    return 0.299 * q.red() + 0.587 * q.green() + 0.114 * q.blue() > 170;
}

// A key press as the forms' key handlers know it: the character code, 8 for
// Backspace, 13 for Enter, the control character of Ctrl with a letter (Ctrl+V
// is 22, so a box that drops control keys takes no paste from the keyboard);
// 0 for keys that type nothing.
inline int KeyCode(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Backspace) return kBackspaceKey;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return kEnterKey;
    if (e->key() == Qt::Key_Delete) return 0;  // an editing key, though X11 gives it the text 127
    const auto modifiers = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return 1 + (e->key() - Qt::Key_A);
    const std::string text = FromQString(e->text());
    if (text.size() != 1) return 0;
    return static_cast<unsigned char>(text[0]);
}

// A mouse button as the forms' mouse handlers know it: 1 left, 2 right, 4 middle.
inline int ButtonNumber(Qt::MouseButton button) {
    return button == Qt::RightButton ? 2 : button == Qt::LeftButton ? 1 : 4;
}

inline QFont CaptionFont() {
    QFont font("DejaVu Sans");
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(10);
    return font;
}

// A character box: its caption wraps onto a second line when it is long, and
// a caption in a light colour gets a dark backing so that it stays legible.
class CharacterBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    std::function<void(int)> onRelease;  // mouse button released (1 left, 2 right)
    int character = -1;  // its index in `check`
    Colour fore = 0;
    int textLeft = -1;  // where the caption starts; -1 just after the indicator
    QRect hole;         // a swatch under the box: presses there go to the frame

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        option.rect = indicator;
        p.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
        const QRect textRect = rect().adjusted(textLeft >= 0 ? textLeft : indicator.right() + 4, 0, 0, 0);
        const CaptionPlace& place = Place(textRect, p.fontMetrics());
        if (IsLight(fore) && fore != 0) {
            p.fillRect(place.used.adjusted(-2, 0, 2, 0), QColor(60, 60, 60));
        }
        // The box with the keyboard focus stands out plainly: a tint and a
        // frame in the highlight colour around its caption (the style's own
        // dotted focus rectangle is lost among hundreds of boxes).
        const QRect mark = place.used.adjusted(-2, -1, 2, 1) & rect();
        if (hasFocus()) {
            QColor tint = palette().color(QPalette::Highlight);
            tint.setAlpha(50);
            p.fillRect(mark, tint);
        }
        p.setPen(isEnabled() ? ToQColor(fore) : palette().color(QPalette::Disabled, QPalette::WindowText));
        p.drawText(textRect, place.flags, place.shown);
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(mark.adjusted(0, 0, -1, -1));
        }
    }
    // The frame marks the swatch of the box with the focus.
    void focusInEvent(QFocusEvent* e) override {
        QCheckBox::focusInEvent(e);
        if (QWidget* frame = parentWidget()) frame->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QCheckBox::focusOutEvent(e);
        if (QWidget* frame = parentWidget()) frame->update();
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos) && !hole.contains(pos); }
    void mousePressEvent(QMouseEvent* e) override {
        if (hole.contains(e->position().toPoint())) return e->ignore();
        QCheckBox::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QCheckBox::mouseReleaseEvent(e);
        if (onRelease) onRelease(ButtonNumber(e->button()));
    }

private:
    // Where the caption goes: wrapped onto a second line when it is long,
    // else one line cut short. Measuring shapes the caption's text, and a
    // form paints its hundred boxes each time it shows: the place is
    // measured again only when the caption, its font or its room change.
    struct CaptionPlace {
        QString caption;
        std::optional<QFontMetrics> metrics;
        QRect room;
        int flags = 0;
        QString shown;
        QRect used;
    };
    const CaptionPlace& Place(const QRect& textRect, const QFontMetrics& fm) {
        const QString caption = text();
        if (place_.metrics == fm && place_.room == textRect && place_.caption == caption) return place_;
        place_.caption = caption;
        place_.metrics = fm;
        place_.room = textRect;
        place_.flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
        place_.shown = caption;
        place_.used = fm.boundingRect(textRect, place_.flags, caption);
        const bool cut = place_.used.height() > textRect.height() || place_.used.width() > textRect.width();
        if (cut) {
            // No room for a second line: one line, cut short, the whole caption as a tip.
            place_.flags = Qt::AlignVCenter | Qt::AlignLeft;
            place_.shown = fm.elidedText(caption, Qt::ElideRight, textRect.width());
            place_.used = fm.boundingRect(textRect, place_.flags, place_.shown);
        }
        // A caption shown whole again (a wider box, a shorter caption) needs no tip.
        const QString tip = cut ? caption : QString();
        if (toolTip() != tip) setToolTip(tip);
        return place_;
    }
    CaptionPlace place_;
};

// The second press of a double click is no press of its own on a swatch or a
// picture: a quick double click ticks the box once, as a single press does,
// instead of ticking and unticking it.
class DoubleClickFilter {
public:
    bool SecondPress(const QMouseEvent* e) {
        const bool second = e->button() == button_ &&
                            e->timestamp() - time_ <= static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
                            (e->position() - position_).manhattanLength() <= QGuiApplication::styleHints()->startDragDistance();
        button_ = second ? Qt::NoButton : e->button();
        time_ = e->timestamp();
        position_ = e->position();
        return second;
    }

private:
    Qt::MouseButton button_ = Qt::NoButton;
    quint64 time_ = 0;
    QPointF position_;
};

// A captioned frame; a press anywhere in it goes to its swatch grid. The
// swatches are painted on the frame itself, so a press on one reaches it.
class SwatchFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    std::vector<std::pair<QRect, QColor>> swatches;
    std::vector<int> swatchCharacters;  // the box of each swatch's row
    std::function<void(QPoint)> onPress;

protected:
    void paintEvent(QPaintEvent* e) override {
        QGroupBox::paintEvent(e);
        QPainter p(this);
        const auto* focused = dynamic_cast<const CharacterBox*>(focusWidget());
        const int focus = focused && focused->hasFocus() && focused->parentWidget() == this ? focused->character : -1;
        for (std::size_t j = 0; j < swatches.size(); ++j) {
            const auto& [r, colour] = swatches[j];
            p.fillRect(r, colour);
            p.setPen(QColor(90, 90, 90));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            // The swatch of the box with the keyboard focus: a user working
            // from the keyboard looks at the colours, not the captions.
            if (focus >= 0 && j < swatchCharacters.size() && swatchCharacters[j] == focus) {
                p.setPen(QPen(palette().color(QPalette::Highlight), 2));
                p.drawRect(r.adjusted(-2, -2, 1, 1));
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (onPress && !doubleClick_.SecondPress(e)) onPress(e->position().toPoint());
        QGroupBox::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

private:
    DoubleClickFilter doubleClick_;
};

class KeyLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void(int&)> onKey;
    std::function<void()> onFocus;
    std::function<void()> onClick;
    bool ownsEnter = false;  // Enter goes to onKey, not to the form

    // A filter box, whose hints are longer than the box: while the user is
    // not typing in it, a text (or hint) too long for it is shown in a
    // smaller font, and a tool tip always holds the whole text.
    void FitWholeText() {
        fit_ = true;
        connect(this, &QLineEdit::textChanged, this, [this] { Refit(); });
        Refit();
    }

protected:
    void Refit() {
        if (!fit_) return;
        const QString shown = text().isEmpty() ? placeholderText() : text();
        setToolTip(shown);
        QFont f = CaptionFont();
        const int room = contentsRect().width() - 8;
        if (!hasFocus())
            while (f.pixelSize() > 7 && QFontMetrics(f).horizontalAdvance(shown) > room) f.setPixelSize(f.pixelSize() - 1);
        if (f != font()) setFont(f);
    }
    void resizeEvent(QResizeEvent* e) override {
        QLineEdit::resizeEvent(e);
        Refit();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        Refit();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Enter presses the form's default button and Escape closes the
        // form, unless the box gives Enter a meaning of its own.
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if ((enter && !ownsEnter) || e->key() == Qt::Key_Escape) return e->ignore();
        // The form's page keys (Ctrl+Tab, Ctrl+PageDown and back) are the
        // form's, whichever box has the focus: no box's key filter sees them.
        const bool pageKey = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab ||
                             e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown;
        if (pageKey && e->modifiers().testFlag(Qt::ControlModifier)) return e->ignore();
        int key = KeyCode(e);
        if (key != 0 && onKey) {
            onKey(key);
            if (key == 0) return;  // the handler dropped it
        }
        if (enter) return;  // the handler has acted on it
        QLineEdit::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        Refit();
        if (onFocus) onFocus();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLineEdit::mouseReleaseEvent(e);
        if (onClick && !hasSelectedText()) onClick();
    }

private:
    bool fit_ = false;
};

// A description field of the species editor. Tab and Shift+Tab go to the
// next and previous field (the form keeps the order), and so do Ctrl+Tab and
// Ctrl+Shift+Tab, which the form takes for pages elsewhere. A one-line field
// holds one line: Enter presses the form's default button (DONE), and a
// pasted text has its line breaks and tabs turned into blanks.
class DescriptionEdit : public QPlainTextEdit {
public:
    explicit DescriptionEdit(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }
    bool oneLine = false;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
        if (tab && e->modifiers().testFlag(Qt::ControlModifier)) return e->ignore();
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && oneLine) {
            if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) return e->ignore();
            return e->accept();  // no line break of any kind
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (!oneLine || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
        QString text = source->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        for (QChar& c : text)
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = u' ';
        insertPlainText(text);
    }
};

// A spin button steps on a press of any mouse button and repeats while held.
class SpinButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    std::function<void(bool)> onDown;
    std::function<void()> onUp;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        setDown(true);
        if (onDown) onDown((e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        setDown(false);
        if (onUp) onUp();
    }
};

class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(int)> onRelease;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        if (onRelease) onRelease(ButtonNumber(e->button()));
    }
};

// A shape picture: its bitmap when the program has one, else the outlines of
// its clickable regions.
class ShapePicture : public ShapePictureBase {
public:
    using ShapePictureBase::ShapePictureBase;
    QPixmap pixmap;
    std::vector<QRect> regions;
    std::function<void(QPoint)> onPress;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!pixmap.isNull()) {
            p.drawPixmap(rect(), pixmap);
            return;
        }
        p.fillRect(rect(), QColor(250, 247, 238));
        p.setPen(QColor(170, 150, 120));
        for (const QRect& r : regions) p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 6, 6);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void mousePressEvent(QMouseEvent* e) override {
        secondPress_ = doubleClick_.SecondPress(e);
        if (onPress && !secondPress_) onPress(e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick && !secondPress_)
            onClick();
    }

private:
    DoubleClickFilter doubleClick_;
    bool secondPress_ = false;
};

// Frames: a thin rounded border with the heading in bold brown.
constexpr const char* kFrameStyle =
    "QGroupBox { border: 1px solid #b9ad8c; border-radius: 4px; margin-top: 7px; background: #fbf8ef; "
    "font-family: 'DejaVu Sans'; font-size: 10px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; color: #6b4f1d; font-weight: bold; }";

}  // namespace entryforms::formwidgets
