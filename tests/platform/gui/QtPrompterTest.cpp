// The Qt prompter's message boxes, offscreen: what the box shows and what
// its buttons answer.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/QtPrompter.h"

namespace {

struct Shown {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString labelText;
};

// Shows one box, reads it when it is up and presses `press` in it.
platform::Answer Show(const std::string& text, platform::Buttons buttons, QMessageBox::StandardButton press,
                      Shown& shown) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown.text = box->text();
        shown.format = box->textFormat();
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) shown.labelText = label->text();
        box->button(press)->click();
    });
    platform::QtPrompter prompter;
    return prompter.MsgBox(text, buttons, "Fendrel", platform::Icon::Warning);
}

}  // namespace

TEST(QtPrompter, MessagesShowAsPlainText) {
    // Texts that Qt would take for markup: a line of a page under check,
    // a comparison, a tag pair, an entity.
    for (const char* text : {"<a href=\"x.htm\">Sources has no </a>", "1 < 2 and 3 > 2", "<b>bold</b>",
                                   "Caf&eacute; &amp; more", "Two lines\r\nof text"}) {
        Shown shown;
        Show(text, platform::Buttons::Ok, QMessageBox::Ok, shown);
        EXPECT_EQ(shown.format, Qt::PlainText) << text;
        EXPECT_EQ(shown.text.toStdString(), std::string(text));
        EXPECT_EQ(shown.labelText.toStdString(), std::string(text));
    }
}

TEST(QtPrompter, ButtonsAnswer) {
    struct Case {
        platform::Buttons buttons;
        QMessageBox::StandardButton press;
        platform::Answer answer;
    };
    for (const Case& c : {Case{platform::Buttons::Ok, QMessageBox::Ok, platform::Answer::Ok},
                          Case{platform::Buttons::OkCancel, QMessageBox::Cancel, platform::Answer::Cancel},
                          Case{platform::Buttons::YesNo, QMessageBox::No, platform::Answer::No},
                          Case{platform::Buttons::YesNoCancel, QMessageBox::Yes, platform::Answer::Yes}}) {
        Shown shown;
        EXPECT_EQ(Show("Go on?", c.buttons, c.press, shown), c.answer);
    }
}
