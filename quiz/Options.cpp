#include "quiz/Options.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "quiz/Numbers.h"
#include "quiz/QuizFile.h"
#include "store/RecordFile.h"

namespace quiz {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string QuizUserPath(const std::string& dataFolder) { return platform::ResolvePath(dataFolder, kQuizUserFileName); }

std::string CommonListFilePath(const std::string& dataFolder, const std::string& value) {
    if (value.empty() || value.front() == '/') return value;
    // A list imported from Windows keeps its drive path (it is not found here,
    // and the list reads as empty).
    if (value.size() >= 2 && IsAsciiLetter(value[0]) && value[1] == ':') return value;
    return platform::ResolvePath(dataFolder, value);
}

std::optional<QuizOptions> ParseQuizOptions(const std::vector<std::string>& lines, const std::string& dataFolder,
                                            int* badLine) {
    auto fail = [&](int line) -> std::optional<QuizOptions> {
        if (badLine) *badLine = line;
        return std::nullopt;
    };
    if (lines.size() < static_cast<std::size_t>(kOptionLines)) return fail(kOptionLines + 1);
    auto number = [&](int line) { return WholeNumber(lines[static_cast<std::size_t>(line - 1)]); };
    QuizOptions o;
    const auto set = number(1), mode = number(2), count = number(3), shortDesc = number(4), big = number(5),
               defaultFont = number(6);
    const std::optional<std::int16_t>* checks[] = {&set, &mode, &count, &shortDesc, &big, &defaultFont};
    for (int i = 0; i < 6; ++i)
        if (!*checks[i]) return fail(i + 1);
    o.NongilledSet = *set != 0 ? 1 : 0;
    // The mode menu shows English names for any value but 0 and 2.
    o.QuizMode = *mode == 0 ? 0 : (*mode == 2 ? 2 : 1);
    o.QuestionCount = *count;
    o.ShortDescriptions = *shortDesc != 0 ? 1 : 0;
    o.BigQuiz = *big != 0 ? 1 : 0;
    o.DefaultDescriptionFont = *defaultFont;
    o.DescriptionFontName = lines[6];
    if (o.DefaultDescriptionFont != 0) {
        o.DescriptionFontName = "Times New Roman";
        o.DescriptionFontSize = 10;
        o.DescriptionFontItalic = 0;
        o.DescriptionFontBold = 0;
    } else {
        const auto size = number(8), italic = number(9), bold = number(10);
        if (!size) return fail(8);
        if (!italic) return fail(9);
        if (!bold) return fail(10);
        o.DescriptionFontSize = *size;
        o.DescriptionFontItalic = *italic;
        o.DescriptionFontBold = *bold;
    }
    o.ReservedOption = lines[10];
    o.CommonListFile = CommonListFilePath(dataFolder, lines[11]);
    o.ShowCommonOnly = LeadingNumber(lines[12]) == -1 ? kTrue : kFalse;
    o.EasyMode = (o.QuizMode == 2 && LeadingNumber(lines[13]) == 1) ? 1 : 0;
    return o;
}

std::vector<std::string> SerializeQuizOptions(const QuizOptions& o) {
    return {NumberLine(o.NongilledSet),          NumberLine(o.QuizMode),
            NumberLine(o.QuestionCount),         NumberLine(o.ShortDescriptions),
            NumberLine(o.BigQuiz),               NumberLine(o.DefaultDescriptionFont),
            o.DescriptionFontName,               NumberLine(o.DescriptionFontSize),
            NumberLine(o.DescriptionFontItalic), NumberLine(o.DescriptionFontBold),
            o.ReservedOption,                    o.CommonListFile,
            NumberLine(o.ShowCommonOnly),        NumberLine(o.EasyMode)};
}

bool ChangeUserOptions(const std::string& dataFolder, const QuizOptions& options, std::string* error) {
    return RewriteQuizFile(
        QuizUserPath(dataFolder), [&](std::string_view bytes) { return WithUserOptions(bytes, options); }, error);
}

std::string WithUserOptions(std::string_view bytes, const QuizOptions& options) {
    std::string out = platform::JoinLines(SerializeQuizOptions(options));
    const auto lines = RawLines(bytes);
    for (std::size_t i = kOptionLines; i < lines.size(); ++i) out.append(lines[i]);
    return out;
}

bool SaveUserOptions(const QuizState& state, platform::Prompter& prompter) {
    std::string error;
    if (ChangeUserOptions(state.DataFolder, state.options, &error)) return true;
    prompter.MsgBox("The options could not be saved in quizuser.txt:\r\n" + platform::Utf8ToCp1252(error) +
                        "\r\nThe change holds until the quiz closes.",
                    platform::Buttons::Ok, {}, platform::Icon::Warning);
    return false;
}

bool GetUserOptions(QuizState& state, platform::Prompter& prompter) {
    const std::string path = QuizUserPath(state.DataFolder);
    auto lines = platform::ReadLines(path);
    if (!lines) {
        prompter.MsgBox("The quiz cannot read its options file\r\n" + store::PathForMessage(path) +
                            "\r\nand closes.",
                        platform::Buttons::Ok, {}, platform::Icon::Critical);
        return false;
    }
    int bad = 0;
    auto options = ParseQuizOptions(*lines, state.DataFolder, &bad);
    if (!options) {
        std::string why = bad > kOptionLines ? "it holds fewer than 14 option lines"
                                             : "line " + platform::IntText(bad) + " does not hold a whole number";
        prompter.MsgBox("The options file\r\n" + store::PathForMessage(path) + "\r\nis damaged: " + why +
                            ".\r\nThe quiz closes and leaves the file as it is.",
                        platform::Buttons::Ok, {}, platform::Icon::Critical);
        return false;
    }
    state.options = std::move(*options);
    return true;
}

std::string QuizWindowCaption(const QuizOptions& options, bool afterAllSpeciesItem) {
    if (options.ShowCommonOnly == kTrue)
        return "Quiz Fendrel - " + platform::Utf8ToCp1252(platform::FileTitle(options.CommonListFile));
    return afterAllSpeciesItem ? "Quiz Fendrel - All species" : "Quiz Fendrel - All Species";
}

QuizOptions DeliveredQuizOptions() {
    QuizOptions o;
    o.NongilledSet = 0;
    o.QuizMode = 2;
    o.QuestionCount = 10;
    o.ShortDescriptions = 1;
    o.EasyMode = 1;
    o.CommonListFile = "Everything.qzc";
    return o;
}

}  // namespace quiz
