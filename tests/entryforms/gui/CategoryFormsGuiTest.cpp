// Every category's entry form as a Qt window, offscreen, on an ordinary
// screen (15 twips a pixel) and a large-font one (12, ScreenScale 0.8):
// tabs that take the mouse, captions nothing cuts short, presses on swatches
// and pictures, the description fields' font and the filter boxes' hints.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "entryforms/gui/CategoryEntryForm.h"
#include "entryforms/gui/FormWidgets.h"
#include "tests/entryforms/FrameworkFixture.h"

namespace entryforms::testing {
namespace {

using entryforms::check;
using entryforms::Named;

struct Screen {
    float scale;
    int twipsPerPixel;
};

class CategoryFormWindows : public ::testing::TestWithParam<Screen> {
protected:
    matching::Program program;
    FormState state;
    editing::EditSession session;
    RecordingHost host;
    platform::ScriptedPrompter prompter;
    Framework* framework = nullptr;
    EntryForms forms{DefinitionDesigns(),
                     CategoryEntryForm::Builder([this] { return framework; }, nullptr,
                                                [this] { return state.ScreenScale; }, GetParam().twipsPerPixel)};
    Framework fw{program, state, session, host, forms, prompter};

    void SetUp() override {
        framework = &fw;
        state.ScreenScale = GetParam().scale;
    }
    void TearDown() override {
        fw.UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The form of a category, shown, on its first page.
    CategoryEntryForm& Open(store::CategoryIndex category) {
        fw.UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.main.CurrentCategory = category;
        fw.MakeANewMatch();  // loads the form anew and shows it
        auto& w = dynamic_cast<CategoryEntryForm&>(fw.Form());
        w.show();
        QApplication::processEvents();
        return w;
    }
    QTabBar* Tabs(CategoryEntryForm& w) { return w.FindWidget<QTabBar>("SSTab1_tabs"); }
    // A click as a user's arrives: at a point of the window, to whatever
    // widget stands there.
    static void Click(QWindow* window, QPoint at) {
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    // Pixels of a press at design twips on a control: X plain, or both scaled.
    int Px(double twips) const { return static_cast<int>(twips / GetParam().twipsPerPixel); }
};

// Every category but gilled and veined, whose forms have their own tests.
std::vector<store::CategoryIndex> TableCategories() {
    std::vector<store::CategoryIndex> all;
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c)
        if (c != store::kGilled && c != store::kVeined) all.push_back(c);
    return all;
}

TEST_P(CategoryFormWindows, EveryTabTakesAMouseClickAndThePageItsBoxes) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        CategoryEntryForm& w = Open(c);
        SCOPED_TRACE(w.objectName().toStdString());
        QTabBar* tabs = Tabs(w);
        ASSERT_NE(tabs, nullptr);
        QWindow* window = w.windowHandle();
        ASSERT_NE(window, nullptr);
        // Every tab lies inside the window, and a press on it through the
        // window (as a user's click arrives) selects its page.
        for (int t = tabs->count() - 1; t >= 0; --t) {
            if (!tabs->isTabVisible(t)) continue;
            const QRect r = tabs->tabRect(t);
            EXPECT_LE(tabs->mapTo(&w, r.topRight()).x(), w.width()) << "tab " << t;
            Click(window, tabs->mapTo(&w, r.center()));
            EXPECT_EQ(fw.Form().Value(Named("SSTab1")), t) << "tab " << t;
        }
        if (c == store::kOther) {
            EXPECT_FALSE(tabs->isTabVisible(1));
            EXPECT_FALSE(tabs->isTabVisible(2));
            continue;
        }
        // A click on a page still reaches its boxes.
        const int last = fw.Design().CharacterCount() - 1;
        const defs::EntryFormDefinition& def = *fw.Design().Definition;
        fw.Form().SetValue(Named("SSTab1"), static_cast<std::int16_t>(def.TabOfCharacter(last)));
        QApplication::processEvents();
        auto* box = w.FindWidget<QCheckBox>(QString("check_%1").arg(last));
        ASSERT_NE(box, nullptr);
        QStyleOptionButton option;
        option.initFrom(box);
        const QPoint indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        Click(window, box->mapTo(&w, indicator));
        EXPECT_EQ(fw.Form().Value(check(last)), 1);
    }
}

TEST_P(CategoryFormWindows, NothingIsCutShort) {
    for (store::CategoryIndex c : TableCategories()) {
        CategoryEntryForm& w = Open(c);
        SCOPED_TRACE(w.objectName().toStdString());
        // The strip of tabs ends short of the window's edge, with whichever
        // tab selected, so the last tab keeps its border.
        for (int t = 0; t < Tabs(w)->count(); ++t) {
            fw.Form().SetValue(Named("SSTab1"), static_cast<std::int16_t>(t));
            EXPECT_LE(Tabs(w)->mapTo(&w, Tabs(w)->tabRect(Tabs(w)->count() - 1).topRight()).x(), w.width() - 3)
                << "tab " << t << " selected";
        }
        const int pages = Tabs(w)->count();
        for (int t = 0; t < pages; ++t) {
            fw.Form().SetValue(Named("SSTab1"), static_cast<std::int16_t>(t));
            w.grab();  // paints the page: a box whose caption does not fit gets a tool tip
            QWidget* page = w.FindWidget<QWidget>(QString("page_%1").arg(t));
            ASSERT_NE(page, nullptr);
            for (QCheckBox* box : page->findChildren<QCheckBox*>())
                EXPECT_TRUE(box->toolTip().isEmpty()) << box->objectName().toStdString() << " \"" << box->text().toStdString()
                                                      << "\" is cut short";
            for (QGroupBox* frame : page->findChildren<QGroupBox*>()) {
                QFont bold = frame->font();
                bold.setBold(true);
                EXPECT_LE(QFontMetrics(bold).horizontalAdvance(frame->title()) + 16, frame->width())
                    << frame->objectName().toStdString() << " \"" << frame->title().toStdString() << "\"";
            }
            for (QLabel* label : page->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || !label->isVisibleTo(&w)) continue;
                const QString text = label->text();
                const bool fits = label->wordWrap()
                                      ? label->heightForWidth(label->width()) <= label->height()
                                      : label->fontMetrics().horizontalAdvance(text) <= label->width();
                EXPECT_TRUE(fits) << label->objectName().toStdString() << " \"" << text.toStdString() << "\"";
            }
        }
        // The description panel's captions.
        for (int k = 0; k < 19; ++k) {
            auto* label = w.FindWidget<QLabel>(QString("lblAddSpeciesLabel_%1").arg(k));
            ASSERT_NE(label, nullptr);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
        }
        // The bottom row's fixed captions.
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
            if (button->inherits("QCheckBox") && button->objectName().startsWith("check_")) continue;
            if (!button->isVisibleTo(&w) || button->text().isEmpty()) continue;
            int widest = 0;
            for (const QString& line : button->text().split('\n'))
                widest = std::max(widest, button->fontMetrics().horizontalAdvance(line));
            const int indicator = button->inherits("QCheckBox") ? 20 : 4;
            EXPECT_LE(widest + indicator, button->width()) << button->objectName().toStdString();
        }
    }
}

// Every instruction a mode writes over the form shows whole, the longest
// on the narrowest form included, and runs into nothing else on its page.
TEST_P(CategoryFormWindows, EveryInstructionOfTheModesShowsWhole) {
    const char* const texts[] = {
        "MATCHING DATA (NOT A CHARACTER LIST).  YOU CANNOT CHANGE CHECKBOXES",
        "MATCHING DATA (NOT A CHARACTER LIST).  YOU MAY EDIT CHECKBOXES",
        "NO MATCHING DATA IN OTHER CATEGORY.  YOU MAY BROWSE SPECIES",
        "ENTER AN AVERAGE SIZE IN EITHER ONE OF THE MIN/MAX BOXES",
        "MATCHING IS NOT APPROPRIATE FOR THIS DIVERSE GROUP - SEARCH STILL AVAILABLE BELOW",
        "CHECK OFF CHARACTERISTICS OF THE NEW SPECIES",
        " FILL IN THE CHARACTERISTICS OF THE SPECIES YOU ARE ADDING, THEN CLICK 'SAVE CHANGES'. ",
    };
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        CategoryEntryForm& w = Open(c);
        SCOPED_TRACE(w.objectName().toStdString());
        auto* label = w.FindWidget<QLabel>("lblChoose");
        ASSERT_NE(label, nullptr);
        fw.Form().SetValue(Named("SSTab1"), 0);
        fw.Form().SetVisible(Named("lblChoose"), true);
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            fw.Form().SetText(Named("lblChoose"), text);
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            QWidget* page = label->parentWidget();
            const QRect place = label->geometry();
            EXPECT_TRUE(page->rect().contains(place));
            // Nothing shown beside it on its page, nor the bottom row of the window.
            for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != label && other->isVisibleTo(&w) && other->geometry().intersects(place))
                    ADD_FAILURE() << "overlaps " << other->objectName().toStdString();
            const QRect onWindow(label->mapTo(&w, QPoint()), place.size());
            for (const char* below : {"cmdLinkOr", "PercentMatch", "lblPercent", "TextFamily", "TextSpecies"}) {
                QWidget* b = w.FindWidget<QWidget>(below);
                if (b && b->isVisibleTo(&w) && QRect(b->mapTo(&w, QPoint()), b->size()).intersects(onWindow))
                    ADD_FAILURE() << "overlaps " << below;
            }
        }
    }
}

// In the description modes the panel covers the form; DONE and CANCEL
// stand inside its border.
TEST_P(CategoryFormWindows, TheDescriptionPanelsButtonsStandInsideItsBorder) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        CategoryEntryForm& w = Open(c);
        SCOPED_TRACE(w.objectName().toStdString());
        fw.ShowAddSpeciesMode(10);
        QApplication::processEvents();
        auto* panel = w.FindWidget<QFrame>("Frame4");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        const QRect inside(panel->mapTo(&w, panel->contentsRect().topLeft()), panel->contentsRect().size());
        for (const char* name : {"cmdAddFieldsDone", "cmdAddFieldsCancel"}) {
            QWidget* b = w.FindWidget<QWidget>(name);
            ASSERT_TRUE(b && b->isVisible()) << name;
            EXPECT_TRUE(inside.contains(QRect(b->mapTo(&w, QPoint()), b->size()))) << name;
        }
    }
}

// Every swatch is a patch of colour a user can see and hit, on either
// screen: never narrower than half the widest of its frame.
TEST_P(CategoryFormWindows, SwatchesKeepTheirWidthOnEveryScreen) {
    for (store::CategoryIndex c : TableCategories()) {
        CategoryEntryForm& w = Open(c);
        SCOPED_TRACE(w.objectName().toStdString());
        for (auto* frame : w.AllWidgets()) {
            auto* f = dynamic_cast<formwidgets::SwatchFrame*>(frame);
            if (!f || f->swatches.empty()) continue;
            int widest = 0;
            for (const auto& sw : f->swatches) widest = std::max(widest, sw.first.width());
            for (std::size_t j = 0; j < f->swatches.size(); ++j)
                EXPECT_GE(2 * f->swatches[j].first.width(), widest) << f->objectName().toStdString() << " swatch " << j;
        }
    }
}

TEST_P(CategoryFormWindows, BoleteSwatchesAndPicturesTakeRealPresses) {
    const float s = GetParam().scale;
    CategoryEntryForm& w = Open(store::kBoletes);
    fw.Form().SetValue(Named("SSTab1"), 0);
    // Cap colour row 0 ("White", 0): X as designed, Y scaled.
    auto* capColour = w.FindWidget<QWidget>("Frame_0");
    ASSERT_NE(capColour, nullptr);
    QTest::mouseClick(capColour, Qt::LeftButton, {}, QPoint(Px(1380), Px(337 * s)));
    EXPECT_EQ(fw.Form().Value(check(0)), 1);
    // A right-button press on the same swatch takes the tick away again.
    QTest::mouseClick(capColour, Qt::RightButton, {}, QPoint(Px(1380), Px(337 * s)));
    EXPECT_EQ(fw.Form().Value(check(0)), 0);
    // Column 2, row 9: Black, 19.
    QTest::mouseClick(capColour, Qt::LeftButton, {}, QPoint(Px(3270), Px((210 + 9 * 397 + 120) * s)));
    EXPECT_EQ(fw.Form().Value(check(19)), 1);
    // A double click is one press: Gray ticked, not ticked and unticked.
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {},
                       capColour->mapTo(&w, QPoint(Px(1380), Px((210 + 9 * 397 + 120) * s))));
    EXPECT_EQ(fw.Form().Value(check(9)), 1);
    // The stem picture, shown at its pixel size: "Abrupt bulb" (104).
    fw.Form().SetValue(Named("SSTab1"), 3);
    auto* stem = w.FindWidget<QWidget>("imgStemShape");
    ASSERT_NE(stem, nullptr);
    EXPECT_EQ(stem->size(), QSize(79, 276));
    QTest::mouseClick(stem, Qt::LeftButton, {}, QPoint(Px(850 * s), Px(3000 * s)));
    EXPECT_EQ(fw.Form().Value(check(104)), 1);
    // With good characters only, a swatch of a disabled box does nothing.
    fw.GoodCharactersOn();
    fw.Form().SetValue(Named("SSTab1"), 1);
    auto* fleshColour = w.FindWidget<QWidget>("Frame_3");
    ASSERT_NE(fleshColour, nullptr);
    QTest::mouseClick(fleshColour, Qt::LeftButton, {}, QPoint(Px(1260), Px(397 * s)));
    EXPECT_EQ(fw.Form().Value(check(40)), 0);
}

TEST_P(CategoryFormWindows, EverySwatchTicksTheBoxOfItsRowWhereItIsDrawn) {
    // What a user sees and what a press ticks agree: a press in the middle of
    // every painted swatch, on either screen, ticks its row's box, and a
    // second press (another button) clears it.
    for (store::CategoryIndex c : TableCategories()) {
        if (c == store::kOther) continue;
        CategoryEntryForm& w = Open(c);
        SCOPED_TRACE(w.objectName().toStdString());
        for (const FrameDesign& f : fw.Design().Frames) {
            auto* frame = w.FindWidget<formwidgets::SwatchFrame>(QString("Frame_%1").arg(f.Index));
            if (!frame || frame->swatches.empty()) continue;
            fw.Form().SetValue(Named("SSTab1"), f.Tab);
            QApplication::processEvents();
            ASSERT_EQ(frame->swatches.size(), f.Swatches.size()) << "frame " << f.Index;
            for (std::size_t j = 0; j < f.Swatches.size(); ++j) {
                const int box = f.Swatches[j].Character;
                const QPoint middle = frame->swatches[j].first.center();
                QTest::mouseClick(frame, Qt::LeftButton, {}, middle);
                EXPECT_EQ(fw.Form().Value(check(box)), 1) << "frame " << f.Index << " swatch " << j;
                QTest::mouseClick(frame, Qt::RightButton, {}, middle);
                EXPECT_EQ(fw.Form().Value(check(box)), 0) << "frame " << f.Index << " swatch " << j;
            }
        }
    }
}

// Pixels of `colour` in `image`.
int PixelsOf(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// From the keyboard a user has to see where the focus is: the box that has
// it is framed in the highlight colour, and so is the swatch of its row.
TEST_P(CategoryFormWindows, TheBoxWithTheFocusAndTheSwatchOfItsRowStandOut) {
    for (store::CategoryIndex c : {store::kBoletes, store::kToothed, store::kCorals}) {
        CategoryEntryForm& w = Open(c);
        SCOPED_TRACE(w.objectName().toStdString());
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        formwidgets::SwatchFrame* frame = nullptr;
        for (auto* f : w.findChildren<formwidgets::SwatchFrame*>())
            if (!frame && !f->swatches.empty() && f->isVisible()) frame = f;
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->swatchCharacters.size(), frame->swatches.size());
        const std::size_t row = frame->swatches.size() / 2;
        auto* box = w.FindWidget<QCheckBox>(QString("check_%1").arg(frame->swatchCharacters[row]));
        ASSERT_NE(box, nullptr);
        const QColor highlight = box->palette().color(QPalette::Highlight);
        // The swatch and a few pixels round it.
        const QRect around = frame->swatches[row].first.adjusted(-4, -4, 4, 4);
        const auto shot = [&] {
            QApplication::processEvents();
            return std::pair{box->grab().toImage(), frame->grab(around).toImage()};
        };
        const auto [boxBefore, swatchBefore] = shot();
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        const auto [boxAfter, swatchAfter] = shot();
        EXPECT_EQ(PixelsOf(boxBefore, highlight), 0);
        EXPECT_GT(PixelsOf(boxAfter, highlight), 20);
        EXPECT_EQ(PixelsOf(swatchBefore, highlight), 0);
        EXPECT_GT(PixelsOf(swatchAfter, highlight), 20);
        // Only that row's swatch: the next one stays as it was.
        const QRect next = frame->swatches[row + 1].first.adjusted(-4, -4, 4, 4);
        EXPECT_EQ(PixelsOf(frame->grab(next).toImage(), highlight), 0);
    }
}

TEST_P(CategoryFormWindows, CupAndNestSwatchesAndPicturesTakeRealPresses) {
    const bool large = GetParam().twipsPerPixel == 12;
    CategoryEntryForm& cups = Open(store::kCups);
    fw.Form().SetValue(Named("SSTab1"), 6);
    auto* spores = cups.FindWidget<QWidget>("imgSpores");
    ASSERT_NE(spores, nullptr);
    EXPECT_EQ(spores->size(), QSize(140, 240));
    // A picture keeps its pixels on both screens: the bottom right is
    // "Multiseptate" (134), the top left "Round" (117).
    QTest::mouseClick(spores, Qt::LeftButton, {}, QPoint(100, 225));
    EXPECT_EQ(fw.Form().Value(check(134)), 1);
    QTest::mouseClick(spores, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_EQ(fw.Form().Value(check(117)), 1);
    // The bird's nests' exterior colours: the first column's rows begin 270
    // twips down on both screens, so 20 pixels down is inside "White" only
    // on the ordinary one; the second column's "Any Brown" takes it on both.
    CategoryEntryForm& nests = Open(store::kBirdsNests);
    fw.Form().SetValue(Named("SSTab1"), 1);
    auto* exterior = nests.FindWidget<QWidget>("Frame_2");
    ASSERT_NE(exterior, nullptr);
    QTest::mouseClick(exterior, Qt::LeftButton, {}, QPoint(Px(1380), 20));
    EXPECT_EQ(fw.Form().Value(check(7)), large ? 0 : 1);
    QTest::mouseClick(exterior, Qt::LeftButton, {}, QPoint(Px(3390), 20));
    EXPECT_EQ(fw.Form().Value(check(17)), 1);
    QTest::mouseClick(exterior, Qt::LeftButton, {}, QPoint(Px(1380), 30));
    EXPECT_EQ(fw.Form().Value(check(7)), large ? 1 : 0);
}

TEST_P(CategoryFormWindows, DescriptionFieldsTakeTheScreensFontSize) {
    // 12 points on a screen 768 pixels high or more, else 10 at 15 twips a
    // pixel and 8 at 12, read when the form loads.
    CategoryEntryForm& w = Open(store::kCups);
    auto* field = w.FindWidget<QPlainTextEdit>("txtAddSpeciesText_5");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->font().family(), "Times New Roman");
    const bool large = QGuiApplication::primaryScreen()->geometry().height() >= 768;
    const int design = large ? 12 : GetParam().twipsPerPixel == 15 ? 10 : 8;
    // That size, or the largest below it whose line the lowest field (a
    // one-line box within its border) shows whole in the desktop's serif.
    const int points = field->font().pointSize();
    EXPECT_LE(points, design);
    if (points < design) {
        int lowest = 1 << 20;
        for (const QPlainTextEdit* f : w.findChildren<QPlainTextEdit*>())
            if (f->objectName().startsWith("txtAddSpeciesText_")) lowest = std::min(lowest, f->height());
        QFont larger = field->font();
        larger.setPointSize(points + 1);
        EXPECT_GT(QFontMetrics(larger).lineSpacing() + 2, lowest);
    }
    // A one-line field runs on to the right and shows a text put in from
    // its start; a taller one wraps.
    auto* family = w.FindWidget<QPlainTextEdit>("txtAddSpeciesText_0");
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->lineWrapMode(), QPlainTextEdit::NoWrap);
    fw.Form().SetText({"txtAddSpeciesText", 0}, "Pezizaceae, Order Pezizales, Class Pezizomycetes, Phylum Ascomycota");
    EXPECT_EQ(family->textCursor().position(), 0);
    EXPECT_EQ(w.FindWidget<QPlainTextEdit>("txtAddSpeciesText_3")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_P(CategoryFormWindows, FilterHintsShowWhole) {
    CategoryEntryForm& w = Open(store::kPuffballs);
    fw.Form().SetText(Named("TextSpecies"), kGenusHint);
    for (const char* name : {"TextSpecies", "TextFamily", "TextSearch"}) {
        auto* box = w.FindWidget<QLineEdit>(name);
        ASSERT_NE(box, nullptr);
        box->clearFocus();
        const QString shown = box->text().isEmpty() ? box->placeholderText() : box->text();
        EXPECT_FALSE(shown.isEmpty()) << name;
        EXPECT_EQ(box->toolTip(), shown) << name;
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(shown), box->contentsRect().width() - 4) << name;
    }
}

// Saves every page of every form when FENDREL_SCREENSHOTS names a folder.
TEST_P(CategoryFormWindows, Screenshots) {
    const QString folder = qEnvironmentVariable("FENDREL_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "FENDREL_SCREENSHOTS not set";
    QDir().mkpath(folder);
    for (store::CategoryIndex c : TableCategories()) {
        CategoryEntryForm& w = Open(c);
        for (int t = 0; t < Tabs(w)->count(); ++t) {
            if (!Tabs(w)->isTabVisible(t)) continue;
            fw.Form().SetValue(Named("SSTab1"), static_cast<std::int16_t>(t));
            QApplication::processEvents();
            const QString name = QString("%1-%2-tpp%3.png").arg(w.objectName()).arg(t).arg(GetParam().twipsPerPixel);
            EXPECT_TRUE(w.grab().toImage().save(QDir(folder).filePath(name)));
        }
    }
}

// Every form opens with the focus on the first box of its first page, and
// Ctrl+Tab round all the pages (and Ctrl+Shift+Tab back) brings it there
// again, also past a page whose first box is a measurement box; the boxes
// passed on the way keep no selection that would look like the focus.
TEST_P(CategoryFormWindows, ControlTabBackToTheFirstPageFocusesItsFirstBox) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        if (c == store::kOther) continue;  // one page only
        CategoryEntryForm& w = Open(c);
        SCOPED_TRACE(w.objectName().toStdString());
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QWidget* first = w.focusWidget();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->objectName(), "check_0");
        int pages = 0;
        for (int t = 0; t < Tabs(w)->count(); ++t) pages += Tabs(w)->isTabVisible(t) ? 1 : 0;
        for (int k = 0; k < pages; ++k) QTest::keyClick(w.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(fw.Form().Value(Named("SSTab1")), 0);
        EXPECT_EQ(w.focusWidget(), first) << w.focusWidget()->objectName().toStdString();
        QTest::keyClick(w.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(w.focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(w.focusWidget(), first) << w.focusWidget()->objectName().toStdString();
        // No box the switch passed shows its text selected as if it had the focus.
        QApplication::processEvents();
        for (const QLineEdit* edit : w.findChildren<QLineEdit*>())
            EXPECT_FALSE(edit->hasSelectedText()) << edit->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CategoryFormWindows, ::testing::Values(Screen{1.0f, 15}, Screen{0.8f, 12}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return info.param.twipsPerPixel == 15 ? std::string("Ordinary") : std::string("LargeFonts");
                         });

}  // namespace
}  // namespace entryforms::testing
