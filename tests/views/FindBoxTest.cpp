// The find window and its history: searches walking through a real pane,
// the not-found question, the history of five, keys and defaults.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <gtest/gtest.h>

#include "platform/gui/QtText.h"
#include "tests/support/TextFit.h"
#include "views/FindBox.h"

using namespace views;

namespace {

using History = std::vector<std::string>;

TEST(FindHistory, RecordsNewestFirst) {
    struct Case {
        const char* name;
        History searches;
        History listed;  // newest first
    } cases[] = {
        {"none", {}, {}},
        {"one", {"cap"}, {"cap"}},
        {"repeat of the newest is merged", {"cap", "gill", "gill"}, {"gill", "cap"}},
        {"a repeat in another case is a new text", {"cap", "Cap"}, {"Cap", "cap"}},
        {"an older text again is added again", {"cap", "gill", "cap"}, {"cap", "gill", "cap"}},
        {"a sixth text drops the oldest", {"a", "b", "c", "d", "e", "f"}, {"f", "e", "d", "c", "b"}},
        {"five held and the newest repeated keep all five", {"a", "b", "c", "d", "e", "e"},
         {"e", "d", "c", "b", "a"}},
        {"seven texts", {"a", "b", "c", "d", "e", "f", "g"}, {"g", "f", "e", "d", "c"}},
    };
    for (const auto& c : cases) {
        FindHistory h;
        for (const auto& s : c.searches) h.Record(s);
        EXPECT_EQ(h.NewestFirst(), c.listed) << c.name;
        EXPECT_EQ(h.findNum, static_cast<int>(c.listed.size())) << c.name;
        EXPECT_EQ(h.findLast, c.searches.empty() ? "" : c.searches.back()) << c.name;
    }
}

struct FindHarness {
    FindHistory history;
    platform::ScriptedPrompter prompter;
    QTextBrowser pane;
    bool paneOpen = true;
    QPointer<FindBox> box;

    FindHarness() {
        pane.setPlainText("Cap of the cap\nThe CAP is capitate; cap_like and cap-like.\nA cap.");
        Open();
    }
    void Open(const FindDefaults& defaults = {}) {
        box = new FindBox(nullptr, 15, history, prompter, [this]() -> QTextEdit* { return paneOpen ? &pane : nullptr; },
                          defaults);
        box->show();
    }
    ~FindHarness() { delete box; }
    // Searches `text` and answers the not-found question with `answer`;
    // the position of the hit, or -1.
    int Find(const QString& text, platform::Answer answer = platform::Answer::Ok) {
        box->Combo1->setEditText(text);
        prompter.answers = {answer};
        const std::size_t shown = prompter.messages.size();
        box->Command1_Click();
        if (prompter.messages.size() > shown) return -1;
        return pane.textCursor().selectionStart();
    }
    std::vector<int> Walk(const QString& text, bool matchCase, bool wholeWord) {
        box->Check1->setChecked(matchCase);
        box->Check2->setChecked(wholeWord);
        std::vector<int> hits;
        for (int i = 0; i < 10; ++i) {
            int at = Find(text);
            if (at < 0) break;
            EXPECT_EQ(pane.textCursor().selectedText().size(), text.size());
            hits.push_back(at);
        }
        return hits;
    }
    History Listed() const {
        History out;
        for (int i = 0; i < box->Combo1->count(); ++i) out.push_back(platform::FromQString(box->Combo1->itemText(i)));
        return out;
    }
};

void ProcessDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(FindBox, SearchesWalkThroughThePaneFromItsVeryStart) {
    FindHarness h;
    // Text: "Cap of the cap\nThe CAP is capitate; cap_like and cap-like.\nA cap."
    //        0          11   15  19     26        36           49          61
    EXPECT_EQ(h.Walk("cap", false, false), (std::vector<int>{0, 11, 19, 26, 36, 49, 61}));
    EXPECT_EQ(h.prompter.messages.back().text, kTextNotFound);
    EXPECT_EQ(h.prompter.messages.back().buttons, platform::Buttons::OkCancel);
    // OK went back to the start: the word at the very first character is found again.
    EXPECT_EQ(h.pane.textCursor().position(), 0);
    EXPECT_EQ(h.Find("cap"), 0);
    EXPECT_TRUE(h.box->isVisible());
}

TEST(FindBox, MatchCaseAndWholeWord) {
    struct Case {
        bool matchCase, wholeWord;
        std::vector<int> hits;
    } cases[] = {
        {true, false, {11, 26, 36, 49, 61}},
        {false, true, {0, 11, 19, 36, 49, 61}},  // "_" and "-" end a word; "capitate" is skipped
        {true, true, {11, 36, 49, 61}},
    };
    for (const auto& c : cases) {
        FindHarness h;
        EXPECT_EQ(h.Walk("cap", c.matchCase, c.wholeWord), c.hits) << c.matchCase << c.wholeWord;
    }
}

TEST(FindBox, SearchGoesOnFromTheCaretOrAfterTheSelectionStart) {
    FindHarness h;
    QTextCursor c = h.pane.textCursor();
    c.setPosition(12);  // inside "cap" of "the cap": the next whole hit is further on
    h.pane.setTextCursor(c);
    EXPECT_EQ(h.Find("cap"), 19);
    c.setPosition(11);
    c.setPosition(14, QTextCursor::KeepAnchor);  // "cap" selected by the user
    h.pane.setTextCursor(c);
    EXPECT_EQ(h.Find("cap"), 19);
    EXPECT_EQ(h.pane.textCursor().selectedText(), "CAP");
}

TEST(FindBox, CancelInTheQuestionClosesTheWindow) {
    FindHarness h;
    EXPECT_EQ(h.Find("volva", platform::Answer::Cancel), -1);
    ProcessDeletes();
    EXPECT_TRUE(h.box.isNull());
    EXPECT_EQ(h.history.findLast, "volva");
}

TEST(FindBox, PromptOrEmptyTextClosesWithoutSearching) {
    for (const QString& text : {QString(kFindPrompt), QString()}) {
        FindHarness h;
        h.box->Combo1->setEditText(text);
        h.box->Command1_Click();
        ProcessDeletes();
        EXPECT_TRUE(h.box.isNull());
        EXPECT_EQ(h.history.findNum, 0);
        EXPECT_TRUE(h.prompter.messages.empty());
    }
}

TEST(FindBox, WithoutAnOpenPaneTheSearchIsOnlyRecorded) {
    FindHarness h;
    h.paneOpen = false;
    h.Find("nowhere");
    EXPECT_TRUE(h.prompter.messages.empty());
    EXPECT_EQ(h.history.findNum, 1);
    EXPECT_EQ(h.history.findLast, "nowhere");
    EXPECT_FALSE(h.pane.textCursor().hasSelection());
}

TEST(FindBox, HistoryOutlivesTheWindowButTheListWaitsForTheNextSearch) {
    FindHarness h;
    h.Find("cap");
    h.Find("the");
    EXPECT_EQ(h.Listed(), (History{"the", "cap"}));
    EXPECT_EQ(h.box->Combo1->currentText(), "the");
    h.box->Command2_Click();
    ProcessDeletes();
    ASSERT_TRUE(h.box.isNull());
    h.Open();
    EXPECT_EQ(h.Listed(), History{});
    EXPECT_EQ(h.box->Combo1->currentText(), kFindPrompt);
    h.Find("of");
    EXPECT_EQ(h.Listed(), (History{"of", "the", "cap"}));
}

TEST(FindBox, OpensWithTheLastWordSearchAndItsOptions) {
    FindHarness h;
    delete h.box;
    h.Open({true, false, "gill"});
    EXPECT_TRUE(h.box->Check1->isChecked());
    EXPECT_FALSE(h.box->Check2->isChecked());
    EXPECT_EQ(h.box->Combo1->currentText(), "gill");
    delete h.box;
    h.Open({false, true, ""});
    EXPECT_FALSE(h.box->Check1->isChecked());
    EXPECT_TRUE(h.box->Check2->isChecked());
    EXPECT_EQ(h.box->Combo1->currentText(), kFindPrompt);
}

TEST(FindBox, EnterSearchesAndEscapeCloses) {
    FindHarness h;
    h.box->Combo1->setEditText("the");
    QTest::keyClick(h.box->Combo1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(h.pane.textCursor().selectionStart(), 7);
    EXPECT_EQ(h.Listed(), History{"the"});
    QTest::keyClick(h.box->Check1, Qt::Key_Enter);
    EXPECT_EQ(h.pane.textCursor().selectionStart(), 15);
    QTest::keyClick(h.box->Combo1->lineEdit(), Qt::Key_Escape);
    ProcessDeletes();
    EXPECT_TRUE(h.box.isNull());
}

TEST(FindBox, WindowAndControls) {
    FindHarness h;
    QCoreApplication::processEvents();  // the window manager's frame is known
    EXPECT_EQ(h.box->windowTitle(), "Find text in current description");
    // 5115 x 1140 twips, unless the controls need more in the desktop's font.
    EXPECT_EQ(h.box->size(), QSize(341, 76).expandedTo(h.box->layout()->minimumSize()));
    EXPECT_EQ(h.box->frameGeometry().left(), 0);  // the frame at the screen's edge
    EXPECT_EQ(h.box->geometry().top(), 291);       // the inside 4365 twips down
    EXPECT_EQ(h.box->Command1->text(), "&Find Next");
    EXPECT_TRUE(h.box->Command1->isDefault());
    EXPECT_EQ(h.box->Command2->text(), "&Cancel");
    EXPECT_EQ(h.box->Label1->text(), "Fi&nd What:");
    EXPECT_EQ(h.box->Label2->text(), "Match Case");
    EXPECT_EQ(h.box->Label3->text(), "Whole word");
}

// Panels along the screen's edges: the frame stands at the work area's left
// edge (a left panel would hide the label and Match Case), and inside the
// work area where a top or bottom panel reaches the design's height.
TEST(FindBox, OpensOnTheWorkArea) {
    enum Place { Design, AtTop, AtBottom };
    struct {
        QRect area;
        Place place;
    } cases[] = {
        {{30, 0, 994, 728}, Design},     // left and bottom panels: the inside 4365 twips down
        {{0, 320, 1024, 448}, AtTop},    // a top panel reaching below that
        {{40, 0, 960, 340}, AtBottom},   // a bottom panel reaching above the window's foot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area.top());
        FindHistory history;
        platform::ScriptedPrompter prompter;
        FindBox box(nullptr, 15, history, prompter, [] { return nullptr; }, {}, c.area);
        box.show();
        QCoreApplication::processEvents();
        const QRect frame = box.frameGeometry();
        EXPECT_TRUE(c.area.contains(frame));
        EXPECT_EQ(frame.left(), c.area.left());
        if (c.place == Design) {
            EXPECT_EQ(box.geometry().top(), 291);
        } else if (c.place == AtTop) {
            EXPECT_EQ(frame.top(), c.area.top());
        } else {
            EXPECT_EQ(frame.bottom(), c.area.bottom());
        }
    }
}

// The label keeps its colon, and every control its text, at any desktop font.
TEST(FindBox, ShowsEveryTextWholeAtAnyFontSize) {
    testsupport::AtEveryFontSize([](qreal extra) {
        SCOPED_TRACE(::testing::Message() << "+" << extra << " points");
        FindHarness h;
        QApplication::processEvents();
        EXPECT_EQ(testsupport::TextProblems(h.box), std::vector<std::string>{});
    });
}

}  // namespace
