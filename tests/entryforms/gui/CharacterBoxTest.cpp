// A character box measures where its caption goes only when the caption, its
// font or its room change; a box that painted before must look exactly as a
// new box in the same state.
#include <QImage>
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <memory>

#include "entryforms/gui/FormWidgets.h"
#include "platform/gui/KeptText.h"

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

namespace {

using platform::KeptText;

struct Drawn {
    const char* what;
    QString text;
    QSize room;
    int flags;
};

QImage Paint(const Drawn& d, const std::function<void(QPainter&, const QRect&)>& draw) {
    QImage image(d.room + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(CaptionFont());
    p.setPen(QColor(20, 40, 160));
    draw(p, QRect(QPoint(4, 4), d.room));
    return image;
}

class KeptTextDrawing : public ::testing::TestWithParam<Drawn> {};

TEST_P(KeptTextDrawing, DrawsAsDrawTextDoesAndLaysOutOnce) {
    const Drawn& d = GetParam();
    const QImage plain = Paint(d, [&](QPainter& p, const QRect& r) { p.drawText(r, d.flags, d.text); });
    KeptText kept;
    const QImage first = Paint(d, [&](QPainter& p, const QRect& r) { kept.Draw(p, r, d.flags, d.text); });
    const QImage again = Paint(d, [&](QPainter& p, const QRect& r) { kept.Draw(p, r, d.flags, d.text); });
    EXPECT_EQ(first, plain) << d.what;
    EXPECT_EQ(again, plain) << d.what;
    EXPECT_LE(kept.LayoutsMade(), 1) << d.what;
}

constexpr int kWrap = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
constexpr int kOneLine = Qt::AlignVCenter | Qt::AlignLeft;

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptTextDrawing,
    ::testing::Values(Drawn{"one short line", "cap convex", {120, 28}, kWrap},
                      Drawn{"wrapped onto two lines", "cap with a broad umbo and a long striate margin", {120, 28}, kWrap},
                      Drawn{"more lines than the room shows", "cap with a broad umbo and a long striate margin", {60, 14}, kWrap},
                      Drawn{"one line wider than its room", "cap with a broad umbo and a long striate margin", {60, 14}, kOneLine},
                      Drawn{"an odd height", "stem hollow", {90, 17}, kWrap},
                      Drawn{"trailing blanks", "gills free   ", {90, 14}, kOneLine},
                      Drawn{"a mnemonic sign, drawn by drawText", "cap & stem", {90, 14}, kWrap},
                      Drawn{"a line break, drawn by drawText", "cap\nstem", {90, 28}, kWrap},
                      Drawn{"Windows-1252 letters", "chanterelle \u00e0 la cr\u00e8me", {90, 28}, kWrap}));

TEST(KeptTextLayouts, ANewTextRoomOrFontLaysOutAgain) {
    KeptText kept;
    const Drawn d{"", "cap convex", {120, 28}, kWrap};
    Paint(d, [&](QPainter& p, const QRect& r) { kept.Draw(p, r, d.flags, d.text); });
    Paint(d, [&](QPainter& p, const QRect& r) { kept.Draw(p, r, d.flags, "cap plane"); });
    EXPECT_EQ(kept.LayoutsMade(), 2);
    Paint(d, [&](QPainter& p, const QRect& r) { kept.Draw(p, r.adjusted(0, 0, -20, 0), d.flags, "cap plane"); });
    EXPECT_EQ(kept.LayoutsMade(), 3);
    Paint(d, [&](QPainter& p, const QRect& r) {
        QFont bigger = CaptionFont();
        bigger.setPixelSize(14);
        p.setFont(bigger);
        kept.Draw(p, r.adjusted(0, 0, -20, 0), d.flags, "cap plane");
    });
    EXPECT_EQ(kept.LayoutsMade(), 4);
}

}  // namespace
