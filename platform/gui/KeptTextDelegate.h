#pragma once
// An item delegate that paints a list's rows as the standard one does, but
// keeps each row's laid-out text. The standard delegate lays a row's text out
// twice at every paint (once to see whether it must be shortened, once to
// draw it), and laying text out shapes it: most of what a list costs to
// paint. Rows are painted far more often than their texts change: each time
// the list is refilled with much the same rows, scrolled back, or its window
// activated.
//
// Only rows drawn as the Fusion style draws a plain text row are kept: text
// on one line that fits its room, without check box, icon, focus frame or
// word wrap. Everything else goes to the standard delegate, as does any
// other style.
#include <QCache>
#include <QFont>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace platform {

class KeptTextDelegate : public QStyledItemDelegate {
public:
    explicit KeptTextDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // How many row texts this delegate has laid out (for tests).
    int LayoutsMade() const { return layoutsMade_; }

private:
    struct Laid {
        QFont font;
        int width = 0;
        int alignment = 0;
        QTextLayout layout;
        bool fits = false;
    };
    // By text; an entry whose font, room or alignment differ is laid out anew.
    mutable QCache<QString, Laid> laid_;
    mutable int layoutsMade_ = 0;
};

}  // namespace platform
