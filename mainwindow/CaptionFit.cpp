#include "mainwindow/CaptionFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace mainwindow {

namespace {
constexpr const char* kDesignSize = "designPointSize";
constexpr const char* kLastFit = "captionFit";
constexpr qreal kSmallest = 7.0;

// What a fit depended on and the font it chose. The main window places its
// controls again whenever the match percentage shows or a pane opens, and
// measuring a caption shapes its text: a control whose caption, size and
// font are as the last fit left them is already fitted.
struct FitInputs {
    QString caption;
    QSize size;
    bool wordWrap = false;
    qreal designPoints = 0;
    QFont fitted;
    bool operator==(const FitInputs&) const = default;
};

QString Caption(const QWidget* control) {
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QPushButton*>(control)) return b->text();
    return {};
}
}  // namespace
}  // namespace mainwindow

Q_DECLARE_METATYPE(mainwindow::FitInputs)

namespace mainwindow {

bool CaptionFits(const QWidget* control) {
    const QFontMetrics fm(control->font());
    if (auto* l = qobject_cast<const QLabel*>(control)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return true;
        if (l->wordWrap()) return l->heightForWidth(l->width()) <= l->height();
        const QSize need = fm.size(0, l->text());
        const QRect room = l->contentsRect();
        return need.width() <= room.width() && need.height() <= room.height();
    }
    if (auto* b = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        const QSize need = fm.size(Qt::TextShowMnemonic, b->text());
        return need.width() <= room.width() && need.height() <= room.height();
    }
    return true;
}

void FitCaption(QWidget* control, std::optional<qreal> designPoints) {
    if (designPoints) {
        control->setProperty(kDesignSize, *designPoints);
    } else if (!control->property(kDesignSize).isValid()) {
        control->setProperty(kDesignSize, control->font().pointSizeF());
    }
    const auto* label = qobject_cast<const QLabel*>(control);
    FitInputs now{Caption(control), control->size(), label && label->wordWrap(),
                  control->property(kDesignSize).toReal(), control->font()};
    // The font the control has now was chosen by the last fit (or set since,
    // which the comparison notices), so the design font it started from is
    // the same too.
    const QVariant last = control->property(kLastFit);
    if (last.isValid() && last.value<FitInputs>() == now) return;
    QFont font = control->font();
    font.setPointSizeF(now.designPoints);
    control->setFont(font);
    const qreal floor = std::min(kSmallest, font.pointSizeF());
    while (!CaptionFits(control) && font.pointSizeF() - 0.5 >= floor) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        control->setFont(font);
    }
    control->setToolTip(CaptionFits(control) ? QString() : Caption(control));
    now.fitted = control->font();
    control->setProperty(kLastFit, QVariant::fromValue(now));
}

LineFit FitOneLine(const QString& text, const QFont& base, int width) {
    LineFit fit;
    fit.font = base;
    const qreal floor = std::min<qreal>(kSmallest, base.pointSizeF());
    // Measuring shapes the whole text: each size tried is measured once.
    int advance = QFontMetrics(fit.font).horizontalAdvance(text);
    while (advance > width && fit.font.pointSizeF() - 0.5 >= floor) {
        fit.font.setPointSizeF(fit.font.pointSizeF() - 0.5);
        advance = QFontMetrics(fit.font).horizontalAdvance(text);
    }
    const QFontMetrics fm(fit.font);
    fit.cut = advance > width;
    fit.shown = fit.cut ? fm.elidedText(text, Qt::ElideRight, width) : text;
    fit.height = fm.height();
    return fit;
}

LineFit LineFitter::Fit(const QString& text, const QFont& base, int width) {
    for (const Entry& e : recent_)
        if (e.width == width && e.text == text && e.base == base) return e.fit;
    Entry& e = recent_[next_];
    e = Entry{text, base, width, FitOneLine(text, base, width)};
    next_ = (next_ + 1) % recent_.size();
    return e.fit;
}

}  // namespace mainwindow
