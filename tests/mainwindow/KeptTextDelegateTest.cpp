#include "platform/gui/KeptTextDelegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <functional>

namespace {

// Two lists alike but for their delegates.
struct Pair {
    QListWidget standard, kept;
    platform::KeptTextDelegate* delegate = new platform::KeptTextDelegate(&kept);

    explicit Pair(const std::function<void(QListWidget&)>& fill) {
        kept.setItemDelegate(delegate);
        for (QListWidget* list : {&standard, &kept}) {
            // The focus frame is left to the test that paints rows directly:
            // which of two windows has the focus is up to the platform.
            list->setFocusPolicy(Qt::NoFocus);
            list->setFont(QFont("Times New Roman", 12));
            list->setUniformItemSizes(true);
            list->resize(240, 260);
            fill(*list);
            list->show();
        }
        QApplication::processEvents();
    }
    // Each grabbed as the active window: only one window is active at once.
    bool Alike() {
        auto grab = [](QListWidget& list) {
            list.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
            QApplication::processEvents();
            return list.viewport()->grab().toImage();
        };
        return grab(standard) == grab(kept);
    }
};

void Rows(QListWidget& list) {
    list.addItems({"Amanita muscaria*", "  Boletus edulis", "Lactarius deliciosus c", "Ämanita \xC3\xB6 accents",
                   "Tab\there", "", "Cortinarius violaceus, a name far too long for the room of this list's rows",
                   "x"});
    auto* right = new QListWidgetItem("Right aligned", &list);
    right->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* centre = new QListWidgetItem("Centred", &list);
    centre->setTextAlignment(Qt::AlignCenter);
    auto* bold = new QListWidgetItem("Bold row", &list);
    QFont f("Times New Roman", 12);
    f.setBold(true);
    bold->setFont(f);
    auto* tinted = new QListWidgetItem("Tinted row", &list);
    tinted->setBackground(QColor(255, 240, 200));
    tinted->setForeground(QColor(0, 90, 0));
    auto* checked = new QListWidgetItem("Checked row", &list);
    checked->setCheckState(Qt::Checked);
}

// Every row looks as the standard delegate paints it: plain rows, rows with
// leading blanks, accents or a tab, aligned right or centred, in bold, a
// row too long for its room (shortened), an empty row, a row with a check
// box; selected or not, in an enabled list or not.
TEST(KeptTextDelegate, PaintsEveryRowAsTheStandardDelegate) {
    if (!QApplication::style()->inherits("QFusionStyle")) GTEST_SKIP() << "rows are kept in the Fusion style only";
    struct Case {
        const char* name;
        std::function<void(QListWidget&)> set;
    };
    const std::vector<Case> cases{
        {"plain", [](QListWidget&) {}},
        {"a row selected", [](QListWidget& l) { l.item(2)->setSelected(true); }},
        {"disabled",
         [](QListWidget& l) {
             l.item(0)->setSelected(true);
             l.setEnabled(false);
         }},
        {"scrolled", [](QListWidget& l) { l.scrollToBottom(); }},
    };
    for (const Case& c : cases) {
        Pair pair([&](QListWidget& l) {
            Rows(l);
            c.set(l);
        });
        EXPECT_TRUE(pair.Alike()) << c.name;
        // Painted again from the kept layouts: nothing laid out anew.
        const int made = pair.delegate->LayoutsMade();
        EXPECT_GT(made, 0) << c.name;
        EXPECT_TRUE(pair.Alike()) << c.name << ", again";
        EXPECT_EQ(pair.delegate->LayoutsMade(), made) << c.name;
    }
}

// Each row painted by itself in every state a row can be in: selected or
// not, with the focus frame or not, in an active window or not, enabled or
// not, its selection across the whole row or not, an alternate row or not.
TEST(KeptTextDelegate, PaintsARowInEveryStateAsTheStandardDelegate) {
    if (!QApplication::style()->inherits("QFusionStyle")) GTEST_SKIP() << "rows are kept in the Fusion style only";
    QListWidget list;
    list.setFont(QFont("Times New Roman", 12));
    Rows(list);
    list.resize(240, 400);
    list.show();
    QApplication::processEvents();
    QStyledItemDelegate standard;
    platform::KeptTextDelegate kept;
    const QStyle::State states[] = {QStyle::State_Selected, QStyle::State_HasFocus, QStyle::State_Active,
                                    QStyle::State_Enabled};
    for (int row = 0; row < list.count(); ++row) {
        const QModelIndex index = list.model()->index(row, 0);
        for (int combination = 0; combination < 64; ++combination) {
            QStyleOptionViewItem option;
            option.initFrom(list.viewport());
            option.widget = &list;
            option.font = list.font();
            option.rect = QRect(QPoint(0, 0), list.visualItemRect(list.item(row)).size());
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Active |
                              QStyle::State_Enabled);
            for (int k = 0; k < 4; ++k)
                if (combination & (1 << k)) option.state |= states[k];
            option.showDecorationSelected = (combination & 16) != 0;
            if (combination & 32) option.features |= QStyleOptionViewItem::Alternate;
            auto paint = [&](const QStyledItemDelegate& delegate) {
                QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QPainter painter(&image);
                delegate.paint(&painter, option, index);
                return image;
            };
            EXPECT_EQ(paint(standard), paint(kept)) << "row " << row << " states " << combination;
        }
    }
    EXPECT_GT(kept.LayoutsMade(), 0);
}

// A list refilled with the same texts lays none of them out again; a change
// of font or of the list's width lays them out anew, and they still look as
// the standard delegate paints them.
TEST(KeptTextDelegate, RefilledRowsAreKeptAndAChangeOfFontOrWidthIsSeen) {
    if (!QApplication::style()->inherits("QFusionStyle")) GTEST_SKIP() << "rows are kept in the Fusion style only";
    Pair pair(Rows);
    ASSERT_TRUE(pair.Alike());
    const int made = pair.delegate->LayoutsMade();
    for (QListWidget* list : {&pair.standard, &pair.kept}) {
        list->clear();
        Rows(*list);
    }
    QApplication::processEvents();
    EXPECT_TRUE(pair.Alike());
    EXPECT_EQ(pair.delegate->LayoutsMade(), made);

    for (QListWidget* list : {&pair.standard, &pair.kept}) list->setFont(QFont("Arial", 10));
    QApplication::processEvents();
    EXPECT_TRUE(pair.Alike()) << "new font";
    EXPECT_GT(pair.delegate->LayoutsMade(), made);

    for (QListWidget* list : {&pair.standard, &pair.kept}) list->resize(150, 260);
    QApplication::processEvents();
    EXPECT_TRUE(pair.Alike()) << "narrower";
}

}  // namespace
