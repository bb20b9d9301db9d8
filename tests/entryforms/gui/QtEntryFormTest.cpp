// The entry form as a Qt window, offscreen: real widgets, real clicks.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "entryforms/CaptionColour.h"
#include "entryforms/gui/CategoryEntryForm.h"
#include "entryforms/gui/FormWidgets.h"
#include "tests/entryforms/FrameworkFixture.h"

namespace entryforms::testing {
namespace {

using entryforms::check;
using entryforms::Named;
namespace CC = CaptionColour;

// A new match with a required size, an OR pair and never marks: what the
// screenshots show.
void MarkASampleMatch(Framework& fw, FormState& state) {
    fw.MakeANewMatch();
    state.RequiredArmed = kTrue;
    fw.Form().SetText({"size", 1}, "8");
    fw.ArmLinkOr();
    fw.Form().SetValue(check(13), 1);
    fw.Form().SetValue(check(23), 1);
    fw.Form().SetValue(check(36), 1);
    fw.ArmNever();
    fw.Form().SetValue(check(2), 1);
    fw.Form().SetValue(check(62), 1);
}

class QtForm : public ::testing::Test {
protected:
    matching::Program program;
    FormState state;
    editing::EditSession session;
    RecordingHost host;
    platform::ScriptedPrompter prompter;
    Framework* framework = nullptr;
    EntryForms forms{DefinitionDesigns(),
                     CategoryEntryForm::Builder([this] { return framework; }, nullptr,
                                                [this] { return state.ScreenScale; })};
    Framework fw{program, state, session, host, forms, prompter};

    void SetUp() override { framework = &fw; }
    void TearDown() override {
        fw.UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CategoryEntryForm& window() { return dynamic_cast<CategoryEntryForm&>(fw.Form()); }
    // The form shown and active, so that its controls take the focus.
    void ActivateWindow() {
        window().show();
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    template <typename T>
    T* widget(const QString& name) {
        T* w = window().FindWidget<T>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void clickBox(int i) {
        auto* box = widget<QCheckBox>(QString("check_%1").arg(i));
        ASSERT_NE(box, nullptr);
        box->window()->show();
        for (QWidget* p = box; p; p = p->parentWidget())
            if (p->objectName().startsWith("page_"))
                fw.Form().SetValue(Named("SSTab1"), static_cast<std::int16_t>(p->objectName().mid(5).toInt()));
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    }
};

TEST_F(QtForm, EveryControlStandsUnderItsName) {
    CategoryEntryForm& w = window();
    EXPECT_EQ(w.windowTitle(), "Fendrel Entry Form -  GILLED");
    for (int i = 0; i < 498; ++i) ASSERT_NE(w.FindWidget<QCheckBox>(QString("check_%1").arg(i)), nullptr) << i;
    for (int k = 0; k < 10; ++k) {
        EXPECT_NE(w.FindWidget<QLineEdit>(QString("size_%1").arg(k)), nullptr);
        EXPECT_NE(w.FindWidget<QWidget>(QString("LabelAbove_%1").arg(k)), nullptr);
        EXPECT_NE(w.FindWidget<QWidget>(QString("cmdChangeNum_%1").arg(2 * k + 1)), nullptr);
    }
    for (const char* name : {"PercentMatch", "PercentMatchUp", "PercentMatchDown", "cmdRequired", "cmdNegative",
                             "cmdLinkOr", "cmdLinkAnd", "TextSpecies", "TextFamily", "TextSearch", "chkWholeWord",
                             "chkMatchCase", "cmdTextSpeciesStart", "cmdTextSpeciesEnd", "cmdShowMatches",
                             "cmdSaveChanges", "cmdUndoChanges", "Frame4", "cmdAddFieldsDone", "cmdAddFieldsCancel",
                             "SSTab1", "lblChoose", "Frame_1", "txtAddSpeciesText_20", "lblAddSpeciesLabel_0"})
        EXPECT_NE(w.FindWidget<QWidget>(name), nullptr) << name;
    EXPECT_NE(w.FindWidget<QTimer>("Timer2"), nullptr);
    EXPECT_EQ(widget<QTabBar>("SSTab1_tabs")->count(), 13);
    EXPECT_EQ(fw.Form().Text({"size", 0}), "0");
    EXPECT_EQ(fw.Form().Text(Named("PercentMatch")), "    100");
    EXPECT_EQ(fw.Form().Text({"Cm", 0}), "cm");
    EXPECT_EQ(fw.Form().Text(Named("chkWholeWord")), "Whole Word");
}

TEST_F(QtForm, ProgramChangesRaiseOneClickEach) {
    int clicks = 0;
    struct Counter : entryforms::EntryFormEvents {
        int* n;
        void Click(const entryforms::ControlRef&) override { ++*n; }
        void Change(const entryforms::ControlRef&) override {}
    } counter;
    counter.n = &clicks;
    fw.Form().SetEvents(&counter);
    fw.Form().SetValue(check(3), 1);
    fw.Form().SetValue(check(3), 1);
    fw.Form().SetValue(check(3), 0);
    fw.Form().SetValue(check(3), 2);
    fw.Form().SetValue(check(3), 1);
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(fw.Form().Value(check(3)), 1);
    fw.Form().SetEvents(&fw);
}

TEST_F(QtForm, LinkOrWithRealClicksPairsTheBoxes) {
    QTest::mouseClick(widget<QAbstractButton>("cmdLinkOr"), Qt::LeftButton);
    clickBox(13);
    clickBox(14);
    EXPECT_EQ(fw.Form().ForeColour(check(13)), CC::Purple);
    EXPECT_EQ(fw.Form().ForeColour(check(14)), CC::Purple);
    EXPECT_EQ(program.match.WorkingCriteria.OrPartner[13], 14);
    EXPECT_EQ(program.match.WorkingCriteria.OrPartner[14], 13);
    EXPECT_EQ(state.LinkOrArmed, kFalse);
    // Unchecking one unchecks both.
    clickBox(13);
    EXPECT_FALSE(widget<QCheckBox>("check_14")->isChecked());
}

TEST_F(QtForm, AClickInShowModeIsUndone) {
    program.match.EntryMode = matching::ShowCharacters;
    clickBox(40);
    EXPECT_FALSE(widget<QCheckBox>("check_40")->isChecked());
    EXPECT_EQ(fw.Form().ForeColour(check(40)), CC::Black);
}

TEST_F(QtForm, ASwatchPressTogglesItsBox) {
    window().show();
    auto* frame = widget<QGroupBox>("Frame_1");
    // Row 4 of the second column: character 27 ("Red Brown").
    const QPoint at(window().Px(3000), window().Px(210 + 4 * 397 + 100));
    QTest::mouseClick(frame, Qt::RightButton, {}, at);
    EXPECT_TRUE(widget<QCheckBox>("check_27")->isChecked());
}

TEST_F(QtForm, SpinButtonStepsAndItsTimerRunsWhileHeld) {
    window().show();
    fw.Form().SetText({"size", 0}, "2.5");
    fw.Form().SetText({"size", 1}, "2.5");
    auto* up = widget<QWidget>("cmdChangeNum_1");  // minimum up
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(widget<QLineEdit>("size_0")->text(), "2.6");
    EXPECT_EQ(widget<QLineEdit>("size_1")->text(), "2.6");
    auto* timer = window().FindWidget<QTimer>("Timer2");
    EXPECT_TRUE(timer->isActive());
    QTest::mouseRelease(up, Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    QTest::mousePress(widget<QWidget>("cmdChangeNum_3"), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(widget<QLineEdit>("size_1")->text(), "100");
    QTest::mouseRelease(widget<QWidget>("cmdChangeNum_3"), Qt::RightButton);
}

TEST_F(QtForm, TypingIsFilteredAndRaisesTheChange) {
    window().show();
    state.RequiredArmed = kTrue;
    auto* box = widget<QLineEdit>("size_3");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "a<2,x5");
    EXPECT_EQ(box->text(), "<2,5");
    EXPECT_EQ(program.match.SizeRequired[2], 1);
    EXPECT_EQ(fw.Form().ForeColour({"LabelAbove", 2}), CC::Cyan);
    auto* percent = widget<QLineEdit>("PercentMatch");
    percent->selectAll();
    QTest::keyClicks(percent, "8x,5");
    EXPECT_EQ(percent->text(), "85");
}

TEST_F(QtForm, AHintPutByTheProgramReadsFromItsStart) {
    window().show();
    auto* family = widget<QLineEdit>("TextFamily");
    family->clearFocus();
    fw.Form().SetText(Named("TextFamily"), entryforms::kFamilyHint);
    EXPECT_EQ(family->cursorPosition(), 0);
}

TEST_F(QtForm, ControlKeysAreFilteredLikeTypedOnes) {
    window().show();
    QApplication::clipboard()->setText("abc");
    // Ctrl+V types the control character 22: the size and percent boxes drop
    // it with every other key they do not keep, so no letter is pasted in.
    for (const char* name : {"size_1", "PercentMatch"}) {
        auto* box = widget<QLineEdit>(name);
        box->setFocus();
        box->setText("5");
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QApplication::sendEvent(box, &press);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "5") << name;
        // Delete edits, as Backspace does.
        box->setCursorPosition(0);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
        QApplication::sendEvent(box, &del);
        EXPECT_EQ(box->text(), "") << name;
    }
    // The filter boxes pass every key on: a name may be pasted there.
    auto* genus = widget<QLineEdit>("TextSpecies");
    genus->setFocus();
    genus->clear();
    QTest::keyClick(genus, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(genus->text(), "abc");
}

// The page of tabs a widget stands on (-1: none).
int PageOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->objectName().startsWith("page_")) return w->objectName().mid(5).toInt();
    return -1;
}

TEST_F(QtForm, OnlyThePageOnShowIsVisible) {
    CategoryEntryForm& w = window();
    w.show();
    fw.Form().SetValue(Named("SSTab1"), 2);
    int visible = 0;
    for (QCheckBox* box : w.findChildren<QCheckBox*>()) {
        if (!box->objectName().startsWith("check_") || !box->isVisible()) continue;
        EXPECT_EQ(PageOf(box), 2) << box->objectName().toStdString();
        ++visible;
    }
    EXPECT_GT(visible, 10);
    EXPECT_LT(visible, 100);

    // A box on a page not on show is still read and set.
    auto* first = w.FindWidget<QCheckBox>("check_0");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(PageOf(first), 0);
    EXPECT_FALSE(first->isVisible());
    fw.Form().SetValue(check(0), 1);
    EXPECT_EQ(fw.Form().Value(check(0)), 1);

    fw.Form().SetValue(Named("SSTab1"), 0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(w.FindWidget<QCheckBox>("check_98")->isVisible());
}

TEST_F(QtForm, TheTabKeyGoesFromTheStripOfTabsThroughThePageOnShow) {
    CategoryEntryForm& w = window();
    w.show();
    QWidget* strip = w.FindWidget<QWidget>("SSTab1_tabs");
    for (int tab : {2, 5, 0, 2}) {
        SCOPED_TRACE(tab);
        fw.Form().SetValue(Named("SSTab1"), static_cast<std::int16_t>(tab));
        const auto next = [](QWidget* f) {
            do f = f->nextInFocusChain();
            while (!f->isVisible() || !(f->focusPolicy() & Qt::TabFocus));
            return f;
        };
        QWidget* f = next(strip);
        int onPage = 0;
        for (; PageOf(f) == tab; f = next(f)) ++onPage;
        EXPECT_GT(onPage, 10);
        EXPECT_EQ(f->objectName(), "cmdLinkOr");
    }
}

TEST_F(QtForm, TheDescriptionPanelShowsOnlyInTheEditModes) {
    CategoryEntryForm& w = window();
    w.show();
    auto* panel = w.FindWidget<QWidget>("Frame4");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    const int fields = static_cast<int>(w.design().DescriptionFields.size());
    ASSERT_GT(fields, 5);
    // Twice: the second time the panel shows again after a match hid it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        fw.ShowAddSpeciesMode(10);
        EXPECT_TRUE(panel->isVisible());
        // The Tab key goes through the fields in order.
        QWidget* f = w.FindWidget<QWidget>("txtAddSpeciesText_0");
        ASSERT_NE(f, nullptr);
        const auto next = [](QWidget* from) {
            do from = from->nextInFocusChain();
            while (!from->isVisible() || !(from->focusPolicy() & Qt::TabFocus));
            return from;
        };
        for (int k = 1; k < fields; ++k) {
            f = next(f);
            EXPECT_EQ(f->objectName(), QString("txtAddSpeciesText_%1").arg(k));
        }
        fw.MakeANewMatch();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(fw.Form().Visible(Named("Frame4")));
    }
}

TEST_F(QtForm, ShowMatchesRunsTheEngineAndUnloadsTheWindow) {
    window().show();
    clickBox(20);
    bool sawTick = false;
    host.onMatch = [&] { sawTick = fw.Form().Value(check(20)) == 1; };
    QTest::mouseClick(widget<QAbstractButton>("cmdShowMatches"), Qt::LeftButton);
    EXPECT_EQ(host.matchRuns, 1);
    EXPECT_TRUE(sawTick);
    EXPECT_FALSE(fw.FormLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Touching it again builds a fresh window from the design.
    EXPECT_FALSE(widget<QCheckBox>("check_20")->isChecked());
}

// Everything a user sees of a form's named controls.
std::vector<std::string> Snapshot(CategoryEntryForm& w) {
    std::vector<std::string> rows;
    const auto children = w.AllWidgets();
    for (QWidget* c : children) {
        if (c->objectName().isEmpty() || c->objectName().startsWith("qt_")) continue;
        QString text;
        if (auto* e = qobject_cast<QLineEdit*>(c)) text = e->text() + (e->isReadOnly() ? " ro" : "");
        else if (auto* p = qobject_cast<QPlainTextEdit*>(c)) text = p->toPlainText();
        else if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) text = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c)) text = g->title();
        const auto* box = qobject_cast<QCheckBox*>(c);
        const auto* character = dynamic_cast<formwidgets::CharacterBox*>(c);
        const QRect r = c->geometry();
        rows.push_back(QString("%1 [%2] hidden=%3 enabled=%4 %5,%6 %7x%8 state=%9 colour=%10")
                           .arg(c->objectName(), text)
                           .arg(c->isHidden())
                           .arg(c->isEnabled())
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(box ? int(box->checkState()) : -1)
                           .arg(character ? QString::number(character->fore)
                                          : c->palette().color(QPalette::WindowText).name())
                           .toStdString());
    }
    std::sort(rows.begin(), rows.end());
    rows.push_back("tab " + std::to_string(w.FindWidget<QTabBar>("SSTab1_tabs")->currentIndex()));
    rows.push_back("title " + w.windowTitle().toStdString());
    return rows;
}

TEST_F(QtForm, ANewMatchPutsTheLoadedWindowBackAsANewOne) {
    fw.MakeANewMatch();
    auto& w = window();
    const auto fresh = Snapshot(w);
    // A form in use: marks, ticks, texts, a progress bar, another page,
    // hidden, disabled and locked controls.
    MarkASampleMatch(fw, state);
    fw.Form().SetText(Named("TextSearch"), "ring");
    fw.Form().SetText({"txtAddSpeciesText", 3}, "notes");
    fw.Form().SetValue(check(40), 2);
    fw.Form().SetVisible(Named("Frame4"), true);
    fw.Form().SetEnabled({"cmdChangeNum", 3}, false);
    fw.Form().SetLocked({"size", 2}, true);
    fw.Form().SetTop(Named("shape2"), 6725);
    fw.Form().SetFillFraction(Named("shape3"), 0.4);
    fw.Form().SetText(Named("Form"), "Other title");
    fw.Form().SetValue(Named("SSTab1"), 3);
    ASSERT_NE(Snapshot(w), fresh);

    fw.MakeANewMatch();
    EXPECT_EQ(&window(), &w) << "the window is kept";
    const auto reset = Snapshot(w);
    std::vector<std::string> differ;
    std::set_symmetric_difference(reset.begin(), reset.end() - 2, fresh.begin(), fresh.end() - 2,
                                  std::back_inserter(differ));
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    EXPECT_EQ(std::vector<std::string>(reset.end() - 2, reset.end()),
              std::vector<std::string>(fresh.end() - 2, fresh.end()));
    // Its events reach the framework again: an armed Never marks a tick.
    fw.ArmNever();
    fw.Form().SetValue(check(7), 1);
    EXPECT_EQ(program.match.WorkingCriteria.Never[7], 1);

    // A form laid out for another screen scale is built anew.
    state.ScreenScale = 0.8f;
    fw.MakeANewMatch();
    EXPECT_NE(&window(), &w);
}

// The match run's progress reaches the form's bar: the fill is its share of
// the track, and the bar stands where the run puts it.
TEST_F(QtForm, TheProgressBarFillsAsTheRunGoes) {
    auto* track = widget<QWidget>("shape2");
    auto* fill = widget<QWidget>("shape3");
    ASSERT_TRUE(track && fill);
    fw.Form().SetTop(Named("shape2"), 8200);
    fw.Form().SetLeft(Named("shape2"), 225);
    EXPECT_EQ(track->y(), window().Px(8200));
    EXPECT_EQ(track->x(), window().Px(225));
    for (double share : {0.0, 0.25, 0.5, 1.0, 1.5}) {
        fw.Form().SetFillFraction(Named("shape3"), share);
        const int expected = std::max(1, static_cast<int>(std::lround(track->width() * std::min(share, 1.0))));
        EXPECT_EQ(fill->width(), expected) << share;
    }
}

TEST_F(QtForm, EnterInTheGenusBoxSetsTheFilter) {
    program.category.LatinNames = {"Agaricus augustus", "Amanita muscaria"};
    window().show();
    auto* box = widget<QLineEdit>("TextSpecies");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "amanita");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), "Will Show only Species of Amanita");
    EXPECT_EQ(program.match.GenusFilter, "Amanita");
}

// The gilled form's pictures take presses where their hit maps are.
TEST_F(QtForm, ShapePicturesTickTheBoxesOfTheirRegions) {
    window().show();
    auto* cap = widget<QWidget>("imgCapShape");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->size(), QSize(80, 265));
    QTest::mouseClick(cap, Qt::LeftButton, {}, QPoint(20, 20));  // (300, 300): Convex
    EXPECT_EQ(fw.Form().Value(check(0)), 1);
    EXPECT_EQ(fw.Form().Value(check(1)), 0);
    QTest::mouseClick(cap, Qt::RightButton, {}, QPoint(60, 20));  // (900, 300): Conical
    EXPECT_EQ(fw.Form().Value(check(1)), 1);
    EXPECT_EQ(fw.Form().Text(check(0)), "Convex");
}

// Enter presses SHOW MATCHES from wherever the focus is, as a default
// button does, except in the three filter boxes, where it looks the typed
// text up, and on another button, which it presses.
TEST_F(QtForm, EnterPressesShowMatchesButInTheFilterBoxesAndOnOtherButtons) {
    program.category.LatinNames = {"Agaricus augustus", "Amanita muscaria"};
    program.category.FamilyOfSpecies = {"Agaricaceae", "Amanitaceae"};
    struct Case {
        const char* focus;
        int matchRuns;
        const char* textAfter;  // of the focused box, when it keeps the key
    } cases[] = {{"check_20", 1, ""},
                 {"size_0", 1, ""},
                 {"PercentMatch", 1, ""},
                 {"chkWholeWord", 1, ""},
                 {"TextSpecies", 0, "Will Show only Species of Amanita"},
                 {"TextFamily", 0, "Will Show only Species of Amanitaceae"},
                 {"TextSearch", 0, "Will Show Species with ama"},
                 {"cmdRequired", 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        fw.MakeANewMatch();
        state.RequiredArmed = kFalse;
        window().show();
        auto* w = widget<QWidget>(c.focus);
        ASSERT_NE(w, nullptr);
        const int before = host.matchRuns;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->selectAll();
            QTest::keyClicks(edit, "ama");
        }
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(host.matchRuns - before, c.matchRuns);
        EXPECT_EQ(fw.FormLoaded(), c.matchRuns == 0);
        if (c.textAfter[0]) {
            EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), c.textAfter);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The focused button was pressed instead: it armed its mode.
    EXPECT_EQ(state.RequiredArmed, kTrue);
}

// In the editing modes Enter presses the mode's default button; a new match
// makes SHOW MATCHES the default again.
TEST_F(QtForm, EnterPressesTheDefaultButtonOfTheMode) {
    fw.ShowChangeCharactersMode();
    window().show();
    QTest::keyClick(widget<QWidget>("check_20"), Qt::Key_Enter);  // the keypad's Enter too
    EXPECT_EQ(host.savedCharacters, 1);
    EXPECT_EQ(host.matchRuns, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    fw.ShowAddSpeciesMode(10);
    auto* notes = widget<QPlainTextEdit>("txtAddSpeciesText_3");
    QTest::keyClicks(notes, "one");
    QTest::keyClick(notes, Qt::Key_Return);  // a new line in a description field
    QTest::keyClicks(notes, "two");
    EXPECT_EQ(notes->toPlainText(), "one\ntwo");
    EXPECT_EQ(host.savedDescriptions, 0);
    QTest::keyClick(widget<QWidget>("cmdAddFieldsCancel"), Qt::Key_Tab);  // DONE has no focus
    QTest::keyClick(widget<QWidget>("lblAddSpeciesLabel_0"), Qt::Key_Return);
    EXPECT_EQ(host.savedDescriptions, 1);

    fw.MakeANewMatch();
    window().show();
    QTest::keyClick(widget<QWidget>("check_20"), Qt::Key_Return);
    EXPECT_EQ(host.matchRuns, 1);
}

// Escape closes the form as its close box does: the same unload, with its
// question about unsaved changes, from a box, a text box or a description
// field.
TEST_F(QtForm, EscapeClosesTheFormAsItsCloseBoxDoes) {
    for (const char* focus : {"check_20", "size_0", "TextSpecies", "", "txtAddSpeciesText_3"}) {
        SCOPED_TRACE(focus[0] ? focus : "close box");
        if (std::string(focus).rfind("txt", 0) == 0) fw.ShowAddSpeciesMode(10);
        else fw.MakeANewMatch();
        window().show();
        const int prompts = host.prompts;
        if (focus[0]) QTest::keyClick(widget<QWidget>(focus), Qt::Key_Escape);
        else window().close();
        EXPECT_FALSE(fw.FormLoaded());
        EXPECT_EQ(host.prompts, prompts + 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A new match opens the form with the focus on the first box of its
// first page, where a user working from the keyboard begins.
TEST_F(QtForm, ANewMatchOpensWithTheFocusOnTheFirstBox) {
    for (int round = 0; round < 2; ++round) {  // built, then reset for the next match
        SCOPED_TRACE(round);
        fw.MakeANewMatch();
        ActivateWindow();
        QWidget* focused = window().focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), "check_0");
        fw.UnloadForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Ctrl+Tab and Ctrl+PageDown go to the next page, Ctrl+Shift+Tab and
// Ctrl+PageUp to the previous one, round from the last to the first; the
// focus goes along when it stood on the page.
TEST_F(QtForm, ControlTabAndControlPageKeysSwitchThePages) {
    fw.MakeANewMatch();
    CategoryEntryForm& w = window();
    ActivateWindow();
    auto* tabs = widget<QTabBar>("SSTab1_tabs");
    ASSERT_EQ(tabs->count(), 13);
    struct Case {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {0, Qt::Key_Tab, Qt::ControlModifier, 1},
        {0, Qt::Key_PageDown, Qt::ControlModifier, 1},
        {12, Qt::Key_Tab, Qt::ControlModifier, 0},
        {0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 12},
        {0, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 12},
        {5, Qt::Key_PageUp, Qt::ControlModifier, 4},
        {5, Qt::Key_PageDown, Qt::NoModifier, 5},
        {5, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " key " << c.key);
        fw.Form().SetValue(Named("SSTab1"), static_cast<std::int16_t>(c.from));
        QCheckBox* box = nullptr;
        for (QCheckBox* b : w.findChildren<QCheckBox*>())
            if (PageOf(b) == c.from && b->objectName().startsWith("check_")) box = b;
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, c.key, c.modifiers);
        EXPECT_EQ(tabs->currentIndex(), c.to);
        if (c.to != c.from) {
            EXPECT_EQ(PageOf(w.focusWidget()), c.to);
        }
    }
    // A key from the bottom row switches the page and leaves the focus there.
    fw.Form().SetValue(Named("SSTab1"), 0);
    auto* percent = widget<QLineEdit>("PercentMatch");
    percent->setFocus();
    QTest::keyClick(percent, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(w.focusWidget(), percent);
    // The description panel covers the pages: the keys leave them alone.
    fw.ShowAddSpeciesMode(10);
    const int shown = tabs->currentIndex();
    QTest::keyClick(widget<QWidget>("txtAddSpeciesText_3"), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), shown);
}

// Saves a picture of a category's form (the gilled one unless
// FENDREL_CATEGORY names another) when FENDREL_SCREENSHOT_GILLED names a file.
class GilledForm : public QtForm {};

TEST_F(GilledForm, Screenshot) {
    const QByteArray path = qgetenv("FENDREL_SCREENSHOT_GILLED");
    if (path.isEmpty()) GTEST_SKIP() << "FENDREL_SCREENSHOT_GILLED not set";
    program.main.CurrentCategory = static_cast<store::CategoryIndex>(
        qEnvironmentVariableIsSet("FENDREL_CATEGORY") ? qEnvironmentVariableIntValue("FENDREL_CATEGORY") : 14);
    MarkASampleMatch(fw, state);
    fw.Form().SetValue(Named("SSTab1"), static_cast<std::int16_t>(qEnvironmentVariableIntValue("FENDREL_TAB")));
    if (qEnvironmentVariableIsSet("FENDREL_PANEL")) {
        fw.Form().SetVisible(Named("Frame4"), true);
        fw.Form().SetVisible(Named("cmdAddFieldsDone"), true);
        fw.Form().SetVisible(Named("cmdAddFieldsCancel"), true);
    }
    window().show();
    QApplication::processEvents();
    EXPECT_TRUE(window().grab().toImage().save(QString::fromLocal8Bit(path)));
}

}  // namespace
}  // namespace entryforms::testing
