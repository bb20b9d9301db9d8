// Fixed captions and the status line set smaller when their place is too
// narrow: a fit is redone whenever what it depends on changed, and a kept
// fit is the one a fresh measurement gives.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "mainwindow/CaptionFit.h"

using namespace mainwindow;

namespace {

constexpr qreal kDesign = 10.0;
const QString kShort = "Matched";
const QString kLong = "Matched at 100 % of the characters you ticked, and more words";

}  // namespace

// The label is fitted again after each change a user can bring about: a new
// caption, a new size, a font set from outside (the font options), a new
// design size. A label left as it was keeps its fit.
TEST(CaptionFit, RefitsAfterEachChangeItDependsOn) {
    QLabel label(kShort);
    label.resize(120, 30);
    FitCaption(&label, kDesign);
    EXPECT_EQ(label.font().pointSizeF(), kDesign);
    EXPECT_TRUE(label.toolTip().isEmpty());

    label.setText(kLong);  // too long for 120 pixels even at 7 points
    FitCaption(&label, kDesign);
    EXPECT_EQ(label.font().pointSizeF(), 7.0);
    EXPECT_EQ(label.toolTip(), kLong);
    FitCaption(&label, kDesign);  // nothing changed
    EXPECT_EQ(label.font().pointSizeF(), 7.0);
    EXPECT_EQ(label.toolTip(), kLong);

    label.resize(2000, 30);  // room for the whole caption at its design size
    FitCaption(&label, kDesign);
    EXPECT_EQ(label.font().pointSizeF(), kDesign);
    EXPECT_TRUE(label.toolTip().isEmpty());

    QFont other = label.font();
    other.setPointSizeF(15);
    label.setFont(other);  // set from outside: the design size is put back
    FitCaption(&label, kDesign);
    EXPECT_EQ(label.font().pointSizeF(), kDesign);

    FitCaption(&label, 12.0);  // a new design size
    EXPECT_EQ(label.font().pointSizeF(), 12.0);

    label.setText(kShort);
    label.resize(QFontMetrics(label.font()).horizontalAdvance(kShort) / 2, 30);
    FitCaption(&label);  // the size stays the one given last
    EXPECT_LT(label.font().pointSizeF(), 12.0);
    EXPECT_TRUE(CaptionFits(&label) || label.font().pointSizeF() == 7.0);
}

TEST(CaptionFit, ButtonsAreFittedAgainWhenTheirCaptionChanges) {
    QPushButton button(kShort);
    button.resize(90, 28);
    FitCaption(&button, kDesign);
    EXPECT_EQ(button.font().pointSizeF(), kDesign);
    button.setText(kLong);
    FitCaption(&button, kDesign);
    EXPECT_LT(button.font().pointSizeF(), kDesign);
    EXPECT_FALSE(CaptionFits(&button));
    EXPECT_EQ(button.toolTip(), kLong);
    button.setText(kShort);
    FitCaption(&button, kDesign);
    EXPECT_EQ(button.font().pointSizeF(), kDesign);
    EXPECT_TRUE(button.toolTip().isEmpty());
}

// The status line keeps its last fits: whatever order texts and widths come
// in, a kept fit is the one a fresh measurement gives.
TEST(LineFitter, KeptFitsAreTheFreshOnes) {
    QFont base;
    base.setPointSizeF(9);
    const QString hint = "3 taxa. Click for description. Double click for illustrations. Press DEL/F1 to remove.";
    const struct {
        QString text;
        int width;
    } steps[] = {{"Matching", 700}, {hint, 700}, {"Matching", 330}, {hint, 330}, {hint, 60},
                 {"Matching", 700}, {hint, 330}, {hint, 700}, {"Matching", 330}, {hint, 60}};
    LineFitter fitter;
    for (int round = 0; round < 2; ++round) {
        for (const auto& s : steps) {
            const LineFit kept = fitter.Fit(s.text, base, s.width);
            const LineFit fresh = FitOneLine(s.text, base, s.width);
            const std::string what = s.text.toStdString() + " in " + std::to_string(s.width);
            EXPECT_EQ(kept.font, fresh.font) << what;
            EXPECT_EQ(kept.shown, fresh.shown) << what;
            EXPECT_EQ(kept.cut, fresh.cut) << what;
            EXPECT_EQ(kept.height, fresh.height) << what;
        }
    }
    QFont larger = base;
    larger.setPointSizeF(12);
    EXPECT_EQ(fitter.Fit("Matching", larger, 700).font.pointSizeF(), 12.0);  // a new base font is a new fit
}

TEST(LineFitter, ShrinksThenCutsWithTheWholeTextLeft) {
    QFont base;
    base.setPointSizeF(9);
    const QString text = "3 taxa. Click for description. Double click for illustrations.";
    const int natural = QFontMetrics(base).horizontalAdvance(text);

    LineFit roomy = FitOneLine(text, base, natural + 10);
    EXPECT_EQ(roomy.font.pointSizeF(), 9.0);
    EXPECT_FALSE(roomy.cut);
    EXPECT_EQ(roomy.shown, text);

    LineFit tight = FitOneLine(text, base, natural * 9 / 10);
    EXPECT_LT(tight.font.pointSizeF(), 9.0);
    EXPECT_GE(tight.font.pointSizeF(), 7.0);
    EXPECT_FALSE(tight.cut);
    EXPECT_LE(QFontMetrics(tight.font).horizontalAdvance(text), natural * 9 / 10);

    LineFit cut = FitOneLine(text, base, 40);
    EXPECT_EQ(cut.font.pointSizeF(), 7.0);
    EXPECT_TRUE(cut.cut);
    EXPECT_TRUE(cut.shown.endsWith(QChar(0x2026))) << cut.shown.toStdString();
}
