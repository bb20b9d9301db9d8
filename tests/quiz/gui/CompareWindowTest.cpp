// The comparison window after an answer: the character list in a
// fixed-pitch font over the whole work area, the descriptions side by side,
// OK, and the next question closing it.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "data/quizlabels/QuizLabels.h"
#include "platform/gui/QtText.h"
#include "tests/quiz/gui/QuizWindowFixture.h"
#include "tests/support/TextFit.h"

using namespace quiz;
using quizguitest::Options;
using quizguitest::QuizWindowTest;

namespace {

// gil.txt for the fixture's species: 19 lines a record, line 1 FAMILY.
void WriteRecords(QuizWindowTest& t) {
    const auto& names = t.quiz.engine.set.LatinNames;
    std::vector<std::string> lines{"1", std::to_string(names.size())};
    for (std::size_t k = 0; k < names.size(); ++k) {
        lines.push_back(std::to_string(k + 1));
        lines.push_back("FAMILY  Family of species " + std::to_string(k + 1));
        lines.push_back("LATIN NAME(S)  " + GetLatinName(names[k]) + "^ Author");
        for (int i = 3; i < 19; ++i) lines.push_back("FIELD" + std::to_string(i) + "  text " + std::to_string(i));
    }
    t.dir.WriteLines("gil.txt", lines);
}

QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(CompareWindow, AfterAWrongAnswerShowsCharactersThenDescriptions) {
    QuizWindowTest t(Options(0, 2, 10));
    ASSERT_TRUE(t.Start());
    t.dir.WriteLines("quizlabels.txt", quizlabels::QuizLabelLines());
    WriteRecords(t);
    t.StartAs("Ann");
    t.Answer(false);
    t.Trigger("mnuPlayViewDifferencesCompareAllCharacters");
    ASSERT_TRUE(t.prompter.messages.empty()) << t.prompter.messages[0].text;
    gui::CompareWindow* w = t.W().Compare();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(t.quiz.state.CompareShown, kTrue);
    EXPECT_EQ(w->windowTitle(), "Characters for Comparison");
    EXPECT_TRUE(w->List()->isVisible());
    EXPECT_FALSE(w->Description(0)->isVisible());
    EXPECT_FALSE(w->Title(1)->isVisible());
    const auto& lines = t.W().Controller().Compare().List1;
    ASSERT_EQ(w->List()->count(), static_cast<int>(lines.size()));
    EXPECT_EQ(w->List()->item(0)->text(), platform::ToQString(lines[0]));
    EXPECT_TRUE(w->List()->item(0)->text().startsWith("CAP             Min. Diameter"));
    EXPECT_TRUE(QFontInfo(w->List()->font()).fixedPitch());
    EXPECT_EQ(w->frameGeometry().size(), WorkArea().size());
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, 0));
    // It belongs to the quiz window, which never comes up over it.
    EXPECT_EQ(w->windowHandle()->transientParent(), t.W().windowHandle());
    EXPECT_EQ(w->windowType(), Qt::Dialog);

    // A resize in the normal state springs back over the work area.
    w->resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->frameGeometry().size(), WorkArea().size());

    t.Trigger("mnuPlayViewDifferencesCompareDescriptions");
    EXPECT_EQ(t.W().Compare(), w);
    EXPECT_EQ(w->windowTitle(), "Descriptions for Comparison");
    EXPECT_FALSE(w->List()->isVisible());
    EXPECT_TRUE(w->Description(0)->isVisible() && w->Description(1)->isVisible() && w->Title(1)->isVisible());
    const QString asked = platform::ToQString(GetLatinName(t.quiz.state.CurrentImagePath));
    EXPECT_EQ(w->Title(0)->text().trimmed(), asked);
    EXPECT_TRUE(w->Description(0)->toPlainText().startsWith("LATIN NAME(S)  " + asked + " Author\n"));
    EXPECT_TRUE(w->Description(0)->toPlainText().contains("\nFAMILY  Family of species"));
    EXPECT_FALSE(w->Description(1)->toPlainText().isEmpty());
    EXPECT_NE(w->Description(0)->toPlainText(), w->Description(1)->toPlainText());

    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.quiz.state.CompareShown, kFalse);
    EXPECT_TRUE(!t.W().Compare() || !t.W().Compare()->isVisible());
    EXPECT_TRUE(t.prompter.messages.empty());
}

TEST(CompareWindow, TheNextQuestionClosesIt) {
    QuizWindowTest t(Options(0, 2, 10));
    ASSERT_TRUE(t.Start());
    t.dir.WriteLines("quizlabels.txt", quizlabels::QuizLabelLines());
    t.StartAs("Ann");
    t.Answer(true);
    t.Trigger("mnuPlayViewDifferencesCompareDifferences");
    ASSERT_NE(t.W().Compare(), nullptr);
    EXPECT_TRUE(t.W().Compare()->isVisible());
    t.ClickMain();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!t.W().Compare() || !t.W().Compare()->isVisible());
    EXPECT_EQ(t.quiz.state.CompareShown, kFalse);
}

// The x of the leftmost dark pixel of `image` within `area`, or -1.
int FirstInk(const QImage& image, const QRect& area) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 110) return x;
    return -1;
}

// The names of the title stand over the columns they head: a letter in a
// title column begins on the same pixel as the same letter in the list's
// column under it, in the list view and in the description view; Escape
// closes the window as OK does.
TEST(CompareWindow, TheTitlesStandOverTheirColumnsAndEscapeCloses) {
    QuizState state;
    gui::CompareWindow w(state, DescriptionFont{"Serif", 10});
    CompareControls c;
    c.Caption = "Characters for Comparison";
    c.ListVisible = true;
    c.TextVisible = {false, false};
    c.Title1Visible = false;
    c.Titles[0] = std::string(37, ' ') + "Amanita";
    c.List1 = {std::string(37, ' ') + "Absent"};
    w.Show(c);
    QCoreApplication::processEvents();
    QImage shot = w.grab().toImage();
    const QRect title = w.Title(0)->geometry();
    const QRect row = w.List()->visualItemRect(w.List()->item(0)).translated(w.List()->viewport()->mapTo(&w, QPoint()));
    const int titleInk = FirstInk(shot, title), listInk = FirstInk(shot, row);
    ASSERT_GT(titleInk, title.left());
    EXPECT_EQ(titleInk, listInk);
    // The title's line stands whole above the list, descenders and all.
    EXPECT_EQ(testsupport::TextProblems(&w), std::vector<std::string>{});

    // The descriptions: each title over the text of its box.
    c.Caption = "Descriptions for Comparison";
    c.ListVisible = false;
    c.TextVisible = {true, true};
    c.Title1Visible = true;
    c.Titles = {"Amanita", "Agaricus"};
    c.Text2 = {"Alpha", "Alpha"};
    w.Show(c);
    // The same letters in the same font above and below.
    for (int i = 0; i < 2; ++i) w.Description(i)->setFont(w.Title(i)->font());
    QCoreApplication::processEvents();
    shot = w.grab().toImage();
    for (int i = 0; i < 2; ++i) {
        QPlainTextEdit* box = w.Description(i);
        const QRect text(box->viewport()->mapTo(&w, QPoint()), QSize(box->viewport()->width(), box->fontMetrics().height() + 8));
        EXPECT_NEAR(FirstInk(shot, w.Title(i)->geometry()), FirstInk(shot, text), 1) << i;
    }
    EXPECT_EQ(testsupport::TextProblems(&w), std::vector<std::string>{});

    bool closed = false;
    QObject::connect(&w, &gui::CompareWindow::closed, [&] { closed = true; });
    QTest::keyClick(w.Description(0), Qt::Key_Escape);
    EXPECT_TRUE(closed);
}

}  // namespace
