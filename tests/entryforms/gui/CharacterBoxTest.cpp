// A character box measures where its caption goes only when the caption, its
// font or its room change; a box that painted before must look exactly as a
// new box in the same state.
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

#include "entryforms/gui/FormWidgets.h"

namespace {

using entryforms::formwidgets::CaptionFont;
using entryforms::formwidgets::CharacterBox;

struct BoxState {
    QString caption;
    QSize size;
    QFont font = CaptionFont();
};

std::unique_ptr<CharacterBox> MakeBox(const BoxState& s) {
    auto box = std::make_unique<CharacterBox>();
    box->setFont(s.font);
    box->setText(s.caption);
    box->resize(s.size);
    return box;
}

QImage Look(CharacterBox& box) { return box.grab().toImage(); }

const QString kShort = "cap convex";
const QString kLong = "cap with a broad umbo and a long striate margin";

struct Step {
    const char* what;
    BoxState from;
    BoxState to;
};

class CharacterBoxCaption : public ::testing::TestWithParam<Step> {};

TEST_P(CharacterBoxCaption, APaintedBoxChangedLooksAsANewBox) {
    const Step& step = GetParam();
    auto painted = MakeBox(step.from);
    const QImage before = Look(*painted);  // measures and keeps the caption's place
    ASSERT_FALSE(before.isNull());
    painted->setFont(step.to.font);
    painted->setText(step.to.caption);
    painted->resize(step.to.size);
    auto fresh = MakeBox(step.to);
    EXPECT_EQ(Look(*painted), Look(*fresh)) << step.what;
    EXPECT_EQ(painted->toolTip(), fresh->toolTip()) << step.what;
}

QFont Bigger() {
    QFont f = CaptionFont();
    f.setPixelSize(13);
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CharacterBoxCaption,
    ::testing::Values(Step{"unchanged", {kShort, {120, 28}}, {kShort, {120, 28}}},
                      Step{"a new caption", {kShort, {120, 28}}, {"gills free", {120, 28}}},
                      Step{"a caption that now wraps", {kShort, {120, 28}}, {kLong, {120, 28}}},
                      Step{"a caption that is now cut short", {kShort, {120, 14}}, {kLong, {120, 14}}},
                      Step{"narrower, so now cut short", {kLong, {400, 14}}, {kLong, {90, 14}}},
                      Step{"wider, so whole again", {kLong, {90, 28}}, {kLong, {400, 28}}},
                      Step{"a larger font", {kLong, {160, 28}, CaptionFont()}, {kLong, {160, 28}, Bigger()}}));

TEST(CharacterBoxCaptionTip, ACutCaptionIsTheTip) {
    auto box = MakeBox({kLong, {90, 14}});
    Look(*box);
    EXPECT_EQ(box->toolTip(), kLong);
}

}  // namespace
