#include "quiz/Comparison.h"

#include <charconv>
#include <cmath>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "quiz/Numbers.h"
#include "quiz/Questions.h"
#include "quiz/SpeciesData.h"
#include "store/CategoryTable.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

namespace quiz {
namespace {

constexpr int kPartWidth = 16;
constexpr int kContainerWidth = 21;
constexpr int kCharacterWidth = 25;

// One row of a heading table: characters up to `Last` (from the row before)
// stand on page `Page`.
struct PageRow {
    int Last;
    int Page;
};
constexpr int kAbove = 32767;
constexpr int kNoPage = -1;

struct PageTable {
    std::string_view Code;
    std::vector<PageRow> Rows;
};

const std::vector<PageTable>& PageTables() {
    static const std::vector<PageTable> tables = {
        {"bol", {{39, 0}, {59, 1}, {94, 2}, {145, 3}, {211, 4}, {237, 5}, {243, 6}, {252, 7}, {270, 8}, {kAbove, 9}}},
        {"pol", {{54, 0},   {55, 2},   {58, 0},   {60, 2},   {95, 1},   {134, 2},  {172, 3},
                 {179, 4},  {180, 0},  {197, 4},  {219, 5},  {227, 6},  {229, 9},  {238, 6},
                 {252, 7},  {272, 10}, {284, 11}, {297, 12}, {302, 8},  {340, 9},  {kAbove, 12}}},
        {"too", {{50, 0}, {83, 1}, {119, 2}, {158, 3}, {166, 4}, {184, 5}, {195, 6}, {197, 7}, {208, 8}, {213, 9},
                 {273, 10}, {kAbove, kNoPage}}},
        {"vei", {{69, 0}, {97, 1}, {140, 2}, {199, 3}, {218, 4}, {289, 5}, {315, 6}, {336, 7}, {362, 8}, {394, 9},
                 {423, 10}, {437, 11}, {kAbove, 12}}},
        {"cup", {{37, 0}, {41, 1}, {54, 2}, {84, 3}, {87, 4}, {116, 5}, {kAbove, 6}}},
        {"mor", {{29, 0}, {32, 1}, {59, 2}, {64, 3}, {66, 4}, {67, 3}, {kAbove, 4}}},
        {"puf", {{40, 0}, {41, 1}, {45, 0}, {47, 1}, {51, 0}, {94, 1}, {121, 2}, {138, 3}, {160, 4}, {171, 5},
                 {192, 6}, {193, 1}, {194, 5}, {kAbove, 6}}},
        {"tru", {{29, 0},  {63, 1},  {67, 2},  {95, 3},  {104, 4}, {128, 5}, {135, 6}, {146, 7}, {160, 8},
                 {200, 9}, {203, 5}, {206, 6}, {207, 7}, {208, 3}, {210, 8}, {212, 1}, {213, 3}, {kAbove, 9}}},
        {"cor", {{36, 0}, {64, 1}, {96, 2}, {116, 3}, {124, 4}, {142, 5}, {156, 6}, {167, 7}, {180, 8}, {199, 9},
                 {kAbove, 10}}},
        {"clu", {{56, 0}, {86, 1}, {125, 2}, {129, 3}, {158, 4}, {163, 5}, {169, 6}, {175, 7}, {194, 8}, {kAbove, 9}}},
        {"jel", {{28, 0}, {30, 1}, {40, 2}, {kAbove, 3}}},
        {"cru", {{50, 0}, {77, 1}, {101, 2}, {121, 3}, {kAbove, 4}}},
        {"bir", {{6, 0}, {31, 1}, {55, 2}, {81, 3}, {kAbove, 4}}},
    };
    return tables;
}

// The gilled form's headings; three of them are padded to 11 characters.
const std::vector<std::pair<int, std::string_view>>& GilledHeadings() {
    static const std::vector<std::pair<int, std::string_view>> headings = {
        {69, "CAP"},        {97, "FLESH"},       {140, "GILLS"},         {199, "STEM"},
        {218, "VEIL"},      {289, "ODOR"},       {315, "TASTE"},         {336, "SPORE DEPOSIT"},
        {362, "MICROSCOPIC"}, {394, "HABITAT    "}, {423, "MILK       "}, {437, "CHEMICAL   "},
    };
    return headings;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A count line: the text up to its first comma, a whole number of 0 or more.
std::optional<int> CountOf(const std::string& line) {
    const auto n = WholeNumber(std::string_view(line).substr(0, line.find(',')));
    if (!n || *n < 0) return std::nullopt;
    return *n;
}

std::string Pad(std::string_view text, int width) { return store::PadRight(text, width); }
// A column of the comparison list, never run into the next one.
std::string Column(std::string_view text, int width) { return store::PadColumn(text, width); }

void Report(platform::Prompter& prompter, const std::string& text) {
    prompter.MsgBox(text, platform::Buttons::Ok, {}, platform::Icon::Warning);
}

// The text before the first "^" followed by the line's own tail from
// `marker` (or `altMarker`) on: the milk or volva part of a line.
std::string KeepTail(const std::string& line, std::size_t caret, std::string_view marker, std::string_view altMarker) {
    std::size_t at = line.find(marker);
    if (at == std::string::npos) at = line.find(altMarker);
    return line.substr(0, caret) + (at == std::string::npos ? std::string() : line.substr(at));
}

}  // namespace

std::optional<CategoryLabels> ParseQuizLabels(const std::vector<std::string>& lines, int section, std::string* error) {
    static constexpr const char* kBlockNames[] = {"measurement labels", "character labels", "page names"};
    static constexpr int kLimits[] = {kMaxMeasureLabels, kMaxCharacterLabels, kMaxPageNames};
    CategoryLabels labels;
    std::size_t pos = 0;
    auto fail = [&](const std::string& why) -> std::optional<CategoryLabels> {
        if (error) *error = why;
        return std::nullopt;
    };
    for (int block = 0; block < 3; ++block)
        for (int s = 0; s <= kGilledSection; ++s) {
            const std::string where = std::string(kBlockNames[block]) + ", section " + std::to_string(s + 1);
            if (pos >= lines.size()) return fail("The file ends before its " + where + ".");
            const auto n = CountOf(lines[pos]);
            if (!n) return fail("Line " + std::to_string(pos + 1) + " (" + where + ") holds no count.");
            ++pos;
            const std::size_t take = static_cast<std::size_t>(*n) * (block == 1 ? 2 : 1);
            if (lines.size() - pos < take) return fail("The file ends inside its " + where + ".");
            if (s == section) {
                if (*n > kLimits[block])
                    return fail("The " + where + " holds " + std::to_string(*n) + " entries; the quiz holds at most " +
                                std::to_string(kLimits[block]) + ".");
                for (std::size_t i = 0; i < take; ++i) {
                    const std::string& line = lines[pos + i];
                    if (block == 0) labels.MeasureLabels.push_back(line);
                    else if (block == 2) labels.PageNames.push_back(line);
                    else (i % 2 == 0 ? labels.ContainerCaptions : labels.CharacterCaptions).push_back(line);
                }
            }
            pos += take;
        }
    return labels;
}

std::optional<CategoryLabels> ReadQuizLabels(const std::string& dataFolder, int section, std::string* error) {
    const std::string path = platform::ResolvePath(dataFolder, kQuizLabelsFileName);
    const auto lines = platform::ReadLines(path);
    if (!lines) {
        if (error) *error = "The file " + store::PathForMessage(path) + " cannot be read.";
        return std::nullopt;
    }
    std::string why;
    auto labels = ParseQuizLabels(*lines, section, &why);
    if (!labels && error) *error = store::PathForMessage(path) + ": " + why;
    return labels;
}

std::optional<int> QuizCategoryIndex(std::string_view code) {
    std::optional<int> found;
    for (std::size_t i = 0; i < kCategoryCodes.size(); ++i)
        if (kCategoryCodes[i] == code) found = static_cast<int>(i);
    return found;
}

std::string GetPage(std::string_view pre, const std::vector<std::string>& nameTab, int p) {
    if (pre == kGilledCode) {
        for (const auto& [last, heading] : GilledHeadings())
            if (p <= last) return std::string(heading);
        return "COLOR CHANGES";
    }
    for (const PageTable& table : PageTables()) {
        if (table.Code != pre) continue;
        for (const PageRow& row : table.Rows)
            if (p <= row.Last) {
                if (row.Page < 0 || row.Page >= static_cast<int>(nameTab.size())) return {};
                return nameTab[static_cast<std::size_t>(row.Page)];
            }
    }
    return {};
}

void FixContainerCaptions(std::vector<std::string>& containerCaptions, int max, int index) {
    const int n = std::min(max, static_cast<int>(containerCaptions.size()));
    for (int i = 0; i < n; ++i) {
        std::string& c = containerCaptions[static_cast<std::size_t>(i)];
        if (StartsWith(c, "CAP") && !StartsWith(c, "CAP /")) c.clear();
        if (index != kGilledSection) continue;
        if (StartsWith(c, "STAINING WITH")) c = c.size() > 14 ? c.substr(14) : std::string();
        if (StartsWith(c, "UNIVERSAL")) c = "VEIL";
        const std::size_t first = c.find(' ');
        if (first != std::string::npos && c != "CAP / FLESH") {
            const std::size_t second = c.find(' ', first + 1);
            if (second != std::string::npos) c.erase(second);
        }
    }
}

std::string_view MeasurePartName(std::string_view code, int box) {
    // Part names of boxes 0-1, 2-3, 4-5 and 6-9.
    struct Parts {
        std::string_view Codes;
        std::array<std::string_view, 4> Names;
    };
    static constexpr Parts kParts[] = {
        {"cor jel", {"FRUITBODY", "STEM", "STEM", "SPORES"}},
        {"cup", {"UPPER SURFACE", "STEM", "STEM", "SPORES"}},
        {"bir", {"NEST", "NEST", "EGG", "SPORES"}},
        {"clu", {"FRUITBODY", "FRUITBODY", "STEM", "SPORES"}},
        {"puf", {"OUTER SURFACE", "OUTER SURFACE", "STEM", "SPORES"}},
        {"cru", {"FRUITBODY", "SPORES", "SPORES", ""}},
        {"tru", {"OUTER SURFACE", "SPORES", "SPORES", ""}},
    };
    static constexpr std::array<std::string_view, 4> kCapped = {"CAP", "STEM", "STEM", "SPORES"};
    if (box < 0 || box > 9) return {};
    const std::size_t group = static_cast<std::size_t>(std::min(box / 2, 3));
    for (const Parts& p : kParts)
        for (std::size_t at = 0; at < p.Codes.size(); at += 4)
            if (p.Codes.substr(at, 3) == code) return p.Names[group];
    return kCapped[group];
}

int LengthBoxCount(int labelCount) { return labelCount == 10 ? 6 : 2; }

std::string MeasureUnit(int labelCount, int box, bool inches) {
    if (box >= LengthBoxCount(labelCount)) return " um";
    return inches ? " in" : " cm";
}

std::string MeasureValueText(float value, char decimalPoint) {
    if (value == 0.0f || !std::isfinite(value)) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string text(buf, end);
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) text[dot] = decimalPoint;
    return text;
}

bool SizesInInches(const std::string& dataFolder) {
    const auto lines = platform::ReadLines(platform::ResolvePath(dataFolder, "user.txt"));
    return lines && lines->size() >= 2 && LeadingNumber((*lines)[1]) == 1;
}

std::optional<std::vector<std::string>> ViewDifferences(QuizProgram& quiz, std::int16_t& indx, std::int16_t& indx2,
                                                        const CompareListOptions& options,
                                                        platform::Prompter& prompter) {
    QuizState& state = quiz.state;
    const SpeciesSet& set = quiz.engine.set;
    if (indx < 0 || indx >= set.LatinCount) {
        Report(prompter, "The species of this question is not among the species of the quiz, so it cannot be "
                         "compared.");
        return std::nullopt;
    }
    if (indx2 >= set.LatinCount) indx2 = -1;
    int section = kGilledSection;
    std::string code(kGilledCode);
    const bool nongilled = state.options.NongilledSet == 1;
    if (nongilled) {
        code = set.LatinCategories[static_cast<std::size_t>(indx)];
        if (!MakeKeyArray(state, set, code, prompter)) return std::nullopt;
        section = QuizCategoryIndex(code).value_or(0);
        if (indx2 != -1 && set.LatinCategories[static_cast<std::size_t>(indx2)] != code) indx2 = -1;
        std::int16_t j = -1;
        const std::int16_t asked = indx, second = indx2;
        for (std::int16_t i = 0; i < set.LatinCount; ++i) {
            if (set.LatinCategories[static_cast<std::size_t>(i)] == code) ++j;
            if (i == asked) indx = j;
            if (i == second) indx2 = j;
        }
    } else if (!MakeKeyArray(state, set, kGilledCode, prompter)) {
        return std::nullopt;
    }

    std::string why;
    auto labels = ReadQuizLabels(state.DataFolder, section, &why);
    if (!labels) {
        Report(prompter, "The characters cannot be compared: the quiz's labels are missing or damaged.\r\n" + why);
        return std::nullopt;
    }
    const int characterCount = static_cast<int>(labels->CharacterCaptions.size());
    FixContainerCaptions(labels->ContainerCaptions, characterCount, section);

    const KeyData& key = state.key;
    const int species = key.KeyCharacters.SpeciesCount();
    auto has = [&](std::int16_t s, int i) { return s >= 0 && s < species && key.KeyCharacters.Get(s, i) == 1; };
    auto measure = [&](std::int16_t s, int g) {
        return s >= 0 && s < key.KeyMeasures.SpeciesCount() ? key.KeyMeasures.Get(s, g) : 0.0f;
    };

    std::vector<std::string> lines;
    const int labelCount = static_cast<int>(labels->MeasureLabels.size());
    const bool inches = SizesInInches(state.DataFolder);
    if (!(nongilled && code == "oth"))
        for (int g = 0; g < labelCount; ++g) {
            const std::string unit = MeasureUnit(labelCount, g, inches);
            std::string line = Column(MeasurePartName(code, g), kPartWidth) +
                               Column(labels->MeasureLabels[static_cast<std::size_t>(g)], kContainerWidth) +
                               Column(MeasureValueText(measure(indx, g), options.DecimalPoint) + unit, kCharacterWidth);
            if (indx2 != -1) line += MeasureValueText(measure(indx2, g), options.DecimalPoint) + unit;
            lines.push_back(line);
        }
    lines.emplace_back();

    if (section != kOtherSection)
        for (int i = 0; i < characterCount; ++i) {
            const bool a = has(indx, i);
            const bool b = indx2 != -1 && has(indx2, i);
            if (!a && !b) continue;
            if (a && b && options.DifferencesOnly) continue;
            const std::size_t k = static_cast<std::size_t>(i);
            const std::string caption = Column(labels->CharacterCaptions[k], kCharacterWidth);
            std::string line = Column(GetPage(code, labels->PageNames, i), kPartWidth) +
                               Column(labels->ContainerCaptions[k], kContainerWidth);
            if (a && b) line += caption + caption;
            else if (a) line += caption;
            else line += std::string(kCharacterWidth, ' ') + caption;
            lines.push_back(line);
        }
    return lines;
}

std::string DescriptionText(std::vector<std::string> r, bool shortDescriptions) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        std::string& line = r[i];
        const std::size_t caret = line.find('^');
        if (caret == std::string::npos) continue;
        if (!shortDescriptions) line.erase(caret, 1);
        else if (i == 6) line = KeepTail(line, caret, ", MILK", ",  MILK");
        else if (i == 8) line = KeepTail(line, caret, ", VOLVA", ",  VOLVA");
        else line.erase(caret);
    }
    std::string text;
    for (std::size_t i = 2; i < r.size(); ++i) text += r[i] + "\r\n";
    if (r.size() > 1) text += r[1];
    return text;
}

std::optional<std::string> SpeciesDescription(const QuizState& state, const SpeciesSet& set, std::int16_t& ind,
                                              platform::Prompter& prompter) {
    if (ind < 0 || ind >= set.LatinCount) {
        Report(prompter, "This species is not among the species of the quiz, so its description cannot be shown.");
        return std::nullopt;
    }
    std::string code(kGilledCode);
    if (state.options.NongilledSet != 0) {
        code = set.LatinCategories[static_cast<std::size_t>(ind)];
        std::int16_t c = -1;
        const std::int16_t global = ind;
        for (std::int16_t i = 0; i < set.LatinCount; ++i) {
            if (set.LatinCategories[static_cast<std::size_t>(i)] == code) ++c;
            if (i == global) ind = c;
        }
    }
    const auto category = store::CategoryFromPrefix(code);
    const std::string path = category ? store::RecordFilePath(state.DataFolder, *category)
                                      : platform::ResolvePath(state.DataFolder, code + ".txt");
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        Report(prompter, "The description cannot be shown.\r\n" + store::PathForMessage(path) + ": " + why);
        return std::nullopt;
    };
    if (!category) return fail("no category of the key has the code " + code + ".");
    const auto lines = platform::ReadLines(path);
    if (!lines) return fail("the file cannot be read.");
    const int n = store::Category(*category).RecordLineCount;
    const auto first = lines->size() >= 2 ? store::ParseRecordNumber((*lines)[0]) : std::nullopt;
    if (!first || !store::ParseRecordNumber((*lines)[1]))
        return fail("its first two lines do not hold the numbers of the first and the last species.");
    // Records are counted from the number on the first line.
    const long record = static_cast<long>(ind) + 1 - *first;
    const std::size_t start = 2 + static_cast<std::size_t>(record) * static_cast<std::size_t>(n);
    if (record < 0 || start + static_cast<std::size_t>(n) > lines->size())
        return fail("the file ends before the record of species " + std::to_string(ind + 1) + ".");
    std::vector<std::string> r(lines->begin() + static_cast<std::ptrdiff_t>(start),
                               lines->begin() + static_cast<std::ptrdiff_t>(start + static_cast<std::size_t>(n)));
    return DescriptionText(std::move(r), state.options.ShortDescriptions == 1);
}

namespace {

// The two compared species: the asked photograph's and the wrong answer's
// (-1 when it names no species of the set, as after a right answer).
void SetCompareIndexes(QuizProgram& quiz) {
    const SpeciesSet& set = quiz.engine.set;
    quiz.engine.CompareIndex[0] = GetInd(set, GetLatinName(quiz.state.CurrentImagePath));
    quiz.engine.CompareIndex[1] = GetInd(set, GetLatinName(quiz.engine.WrongChoice));
}

}  // namespace

bool CompareCharacters(QuizProgram& quiz, bool differencesOnly, char decimalPoint, CompareControls& controls,
                       platform::Prompter& prompter) {
    quiz.state.DifferencesOnly = differencesOnly ? 1 : 0;
    SetCompareIndexes(quiz);
    std::string asked = GetLatinName(quiz.state.CurrentImagePath);
    // The names head the two character columns of the list.
    std::string title = std::string(kPartWidth + kContainerWidth, ' ') + Column(asked, kCharacterWidth);
    if (quiz.engine.CompareIndex[1] != -1) title += GetLatinName(quiz.engine.WrongChoice);
    auto& [first, second] = quiz.engine.CompareIndex;
    auto lines = ViewDifferences(quiz, first, second, {differencesOnly, decimalPoint}, prompter);
    if (!lines) return false;
    controls.Caption = "Characters for Comparison";
    controls.TextVisible = {false, false};
    controls.ListVisible = true;
    controls.Title1Visible = false;
    controls.Titles[0] = title;
    controls.List1 = std::move(*lines);
    return true;
}

bool CompareDescriptions(QuizProgram& quiz, CompareControls& controls, platform::Prompter& prompter) {
    quiz.state.DifferencesOnly = 0;
    SetCompareIndexes(quiz);
    auto& [first, second] = quiz.engine.CompareIndex;
    controls.Caption = "Descriptions for Comparison";
    controls.TextVisible = {true, true};
    controls.ListVisible = false;
    controls.Title1Visible = true;
    controls.Titles[0] = "   " + Pad(GetLatinName(quiz.state.CurrentImagePath), 49);
    const bool two = second != -1;
    controls.Titles[1] = two ? "   " + GetLatinName(quiz.engine.WrongChoice) : std::string();
    auto text = SpeciesDescription(quiz.state, quiz.engine.set, first, prompter);
    controls.Text2[0] = text.value_or(std::string());
    // Without a second species its box stays empty rather than showing an
    // earlier comparison's species.
    controls.Text2[1].clear();
    if (two)
        if (auto other = SpeciesDescription(quiz.state, quiz.engine.set, second, prompter))
            controls.Text2[1] = *other;
    return true;
}

CompareLayout LayOutCompare(const std::array<std::int32_t, 4>& workArea, bool largeFonts) {
    CompareLayout L;
    const std::int32_t W = workArea[2] - workArea[0];
    const std::int32_t H = workArea[3] - workArea[1];
    L.Window = {0, 0, W, H};
    L.List1 = {60, 210, W > 280 ? W - 280 : 0, H > 1200 ? H - 1200 : 0};
    const std::int32_t textWidth = W > 550 ? (W - 550) / 2 : 0;  // never negative
    const std::int32_t textHeight = H > 1320 ? H - 1320 : 0;
    L.Text2[0] = {60, 210, textWidth, textHeight};
    L.Text2[1] = {W / 2, 210, textWidth, textHeight};
    const std::int32_t h = W / 2;
    L.cmdOK.left = h > 500 ? h - 500 : 0;
    if (largeFonts) L.cmdOK.top = H > 820 ? H - 820 : 0;
    else L.cmdOK.top = H > 1050 ? H - 1050 : 0;
    L.cmdOK.width = 1000;
    L.cmdOK.height = largeFonts ? 300 : 500;
    const std::int32_t titleWidth = W > 60 ? W - 60 : 0;
    L.Titles[0] = {L.Text2[0].left, 0, titleWidth, 400};
    L.Titles[1] = {L.Text2[1].left, 0, titleWidth, 400};
    return L;
}

}  // namespace quiz
