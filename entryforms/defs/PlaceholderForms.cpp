// Forms of the categories whose own tables are not written yet: the counts of
// the category table, numbered captions and one page, so that every category
// opens and can be matched.
#include <algorithm>
#include <string>

#include "entryforms/defs/ContextHelp.h"
#include "entryforms/defs/FormTables.h"

namespace entryforms::defs::detail {

namespace {

constexpr int kRowPitch = 210;
constexpr int kRowsPerColumn = 28;
constexpr int kPageHeight = 6300;
constexpr int kFrameHeader = 300;
constexpr int kCharacterAreaWidth = 7800;

std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

EntryFormDefinition BuildPlaceholderForm(store::CategoryIndex category) {
    const store::CategoryInfo& info = store::Category(category);
    EntryFormDefinition form;
    form.Category = category;
    form.FormName = std::string(info.EntryForm);
    form.Caption = "Fendrel Entry Form - " + std::string(info.Title);
    form.CharacterHelpBase = CharacterHelpBase(category);
    form.CopiesTabCaptions = true;
    form.UnitLabelCount = category == store::kOther ? 0 : (info.MeasurementCount == 6 ? 2 : 6);
    form.FirstSwatch = category == store::kBirdsNests ? 20 : 0;

    TabPage page;
    page.Caption = category == store::kOther ? "OTHER" : "CHARACTERS";

    const int characters = info.CharacterCount;
    const int frames = info.FrameCount;
    for (int i = 0; i < characters; ++i) form.CharacterList.push_back("Character " + std::to_string(i));
    form.CharacterPlaces.resize(static_cast<std::size_t>(characters));

    // Frames share the characters out in contiguous runs, the first ones one
    // longer when the division leaves a remainder.
    struct Box { int first, count, innerColumns, rows; };
    std::vector<Box> boxes;
    int next = 0;
    for (int f = 0; f < frames; ++f) {
        int count = characters / frames + (f < characters % frames ? 1 : 0);
        int inner = std::max(1, (count + kRowsPerColumn - 1) / kRowsPerColumn);
        boxes.push_back({next, count, inner, std::min(count, kRowsPerColumn)});
        next += count;
    }
    // First pass: how many page columns the frames need when stacked.
    auto flow = [&](auto&& place) {
        int column = 0, y = 0;
        for (std::size_t f = 0; f < boxes.size(); ++f) {
            int h = boxes[f].rows * kRowPitch + kFrameHeader + 60;
            if (y > 0 && (y + h > kPageHeight || boxes[f].innerColumns > 1)) {
                column += 1;
                y = 0;
            }
            place(f, column, y, h);
            if (boxes[f].innerColumns > 1) {
                column += boxes[f].innerColumns;
                y = 0;
            } else {
                y += h + 60;
            }
        }
        return column + (y > 0 ? 1 : 0);
    };
    int columns = flow([](std::size_t, int, int, int) {});
    int columnWidth = columns > 0 ? kCharacterAreaWidth / columns : kCharacterAreaWidth;
    flow([&](std::size_t f, int column, int y, int h) {
        const Box& b = boxes[f];
        FrameDefinition frame;
        frame.Index = I16(static_cast<int>(f));
        frame.Caption = "GROUP " + std::to_string(f + 1);
        frame.Tab = 0;
        frame.FirstCharacter = I16(b.first);
        frame.CharacterCount = I16(b.count);
        frame.Design = {I16(60 + column * columnWidth), I16(y), I16(b.innerColumns * columnWidth - 60), I16(h)};
        for (int k = 0; k < b.count; ++k) {
            int inner = k / kRowsPerColumn, row = k % kRowsPerColumn;
            form.CharacterPlaces[static_cast<std::size_t>(b.first + k)] =
                Rect{I16(60 + inner * columnWidth), I16(kFrameHeader + row * kRowPitch), I16(columnWidth - 120), 210};
        }
        page.Frames.push_back(frame.Index);
        form.Frames.push_back(std::move(frame));
    });

    // Swatches exist so that every index the framework addresses is there;
    // they are drawn nowhere until the category's own table places them.
    for (int s = form.FirstSwatch; s < info.SwatchCount; ++s) {
        int frame = frames > 0 ? (s - form.FirstSwatch) % frames : 0;
        form.Swatches.push_back(SwatchDefinition{I16(s), I16(frame), 0xFFFFFF, Rect{}});
        if (frames > 0) form.Frames[static_cast<std::size_t>(frame)].Swatches.push_back(I16(s));
    }

    // Size boxes in a column at the right of the page.
    static const char* const kLabels[] = {"Min. Diameter", "Max. Diameter", "Min. Length", "Max. Length",
                                          "Min. Width",    "Max. Width",    "Min. Length", "Max. Length",
                                          "Min. Width",    "Max. Width"};
    for (int k = 0; k < info.MeasurementCount; ++k) {
        SizeBoxDefinition box;
        box.LabelAbove = kLabels[k];
        box.UnitCaption = k < 6 ? "cm." : "um";
        box.Tab = 0;
        int top = 120 + k * 600;
        box.Label = {8000, I16(top), 1500, 225};
        box.Box = {8000, I16(top + 240), 720, 300};
        box.SpinDown = {8740, I16(top + 240), 240, 300};
        box.SpinUp = {8990, I16(top + 240), 240, 300};
        box.Unit = {9250, I16(top + 270), 450, 225};
        page.SizeBoxes.push_back(I16(k));
        form.SizeBoxes.push_back(std::move(box));
    }
    form.TabPages.push_back(std::move(page));
    AddCommonPlaces(form);
    AddDefaultDescriptionFields(form);
    return form;
}

}  // namespace entryforms::defs::detail
