#include "mainwindow/SimpleComboBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QListWidget>

namespace {

// Counts the paint events of one widget.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A refilled list paints its new rows in the same event pass as the rest of
// the window: no pass shows the new window around rows not yet drawn.
TEST(SimpleComboBox, ARefilledListPaintsItsRowsInTheFirstPass) {
    mainwindow::SimpleComboBox box;
    box.resize(240, 300);
    box.AddItems({"Amanita muscaria*", "Boletus edulis*"});
    box.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();

    PaintCount count;
    box.ListWidget()->viewport()->installEventFilter(&count);
    for (int round = 0; round < 2; ++round) {
        box.Clear();
        box.AddItems({"Cantharellus cibarius*", "Coprinus comatus*", "Russula emetica*"});
        count.paints = 0;
        QApplication::processEvents();
        EXPECT_EQ(count.paints, 1) << "round " << round;
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(count.paints, 1) << "round " << round;
    }
    EXPECT_EQ(box.ListCount(), 3);
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_GT(box.ListWidget()->visualItemRect(box.ListWidget()->item(2)).height(), 0);
}

}  // namespace
