#include "platform/gui/KeptTextDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>
#include <QWidget>
#include <memory>

namespace platform {

namespace {

// Rows this delegate draws itself; the rest go to the standard delegate.
bool Plain(const QStyleOptionViewItem& opt, const QStyle* style) {
    if (!style->inherits("QFusionStyle") || style->inherits("QStyleSheetStyle")) return false;
    if (!(opt.features & QStyleOptionViewItem::HasDisplay) || opt.text.isEmpty()) return false;
    if (opt.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                        QStyleOptionViewItem::HasDecoration))
        return false;
    if (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) return false;
    if (opt.direction != Qt::LeftToRight) return false;
    for (const QChar c : opt.text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return false;
    return !opt.text.isRightToLeft();
}

}  // namespace

KeptTextDelegate::KeptTextDelegate(QObject* parent) : QStyledItemDelegate(parent), laid_(256) {}

// The text as the style lays it out: one line as wide as the text's room,
// in the row's font and alignment, without wrapping.
void KeptTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (!Plain(opt, style)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // A row without check box or icon has its text across the whole row (the
    // style measures the text to find that out: laying it out once more).
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = opt.rect.adjusted(margin, 0, -margin, 0);
    const int alignment = static_cast<int>(QStyle::visualAlignment(opt.direction, opt.displayAlignment));

    Laid* laid = laid_.object(opt.text);
    if (!laid || laid->font != opt.font || laid->width != room.width() || laid->alignment != alignment) {
        auto fresh = std::make_unique<Laid>();
        fresh->font = opt.font;
        fresh->width = room.width();
        fresh->alignment = alignment;
        fresh->layout.setText(opt.text);
        fresh->layout.setFont(opt.font);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        fresh->layout.setTextOption(textOption);
        fresh->layout.beginLayout();
        QTextLine line = fresh->layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(room.width());
            line.setPosition(QPointF(0, 0));
        }
        const bool more = fresh->layout.createLine().isValid();
        fresh->layout.endLayout();
        fresh->fits = line.isValid() && !more && line.naturalTextWidth() <= room.width();
        ++layoutsMade_;
        laid = fresh.get();
        laid_.insert(opt.text, fresh.release());
    }
    // A text too wide for its room is shortened with an ellipsis: the
    // standard delegate does that.
    if (!laid->fits) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // As the style draws a row: within the row, its background and
    // selection, then its text.
    painter->save();
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->setPen(
        opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    // The line is placed in its room by the whole pixels of its height.
    const QRect place = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                            laid->layout.boundingRect().size().toSize(), room);
    laid->layout.draw(painter, QPointF(room.x(), place.top()));
    painter->restore();
}

}  // namespace platform
