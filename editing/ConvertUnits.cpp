#include "editing/ConvertUnits.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "matching/CategorySwitch.h"
#include "matching/Program.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CategoryChange.h"
#include "store/KeyArrays.h"
#include "store/RecordFile.h"

namespace editing {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool NumberChar(char c) { return Digit(c) || c == '.'; }
// What a measurement holds between its numbers: "(2)6-9(10)".
bool Joiner(char c) { return c == '-' || c == '(' || c == ')'; }
constexpr char kTimesSign = '\xD7';  // "x" of Windows-1252

// The value of a number text of digits and points: its leading digits and
// at most one point count ("1.2.3" is 1.2, "." is 0).
double NumberValue(std::string_view text) {
    std::size_t end = text.find('.');
    if (end != std::string_view::npos) end = text.find('.', end + 1);
    text = text.substr(0, end);
    double value = 0;
    if (text.empty() || text == ".") return 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Where the walk goes on when the text before `q` ends in "a x " between
// two numbers of one measurement ("3-8 x 1-2cm"): the position just after
// the first number's last character; npos when it does not.
std::size_t AcrossTimes(const std::string& line, std::size_t q) {
    std::size_t i = q;
    if (i > 0 && line[i - 1] == ' ') --i;
    if (i == 0 || (line[i - 1] != 'x' && line[i - 1] != kTimesSign)) return std::string::npos;
    --i;
    if (i > 0 && line[i - 1] == ' ') --i;
    if (i == 0 || !(NumberChar(line[i - 1]) || line[i - 1] == ')')) return std::string::npos;
    // A blank on one side only ("5x 3cm") is no size of our texts.
    if ((line[q - 1] == ' ') != (line[i] == ' ')) return std::string::npos;
    return i;
}

// Converts the numbers of the measurement that ends just before `q` (the
// unit's position); gives how much longer the text became.
std::ptrdiff_t ConvertMeasurement(std::string& line, std::size_t q, double factor) {
    std::ptrdiff_t grown = 0;
    for (;;) {
        bool found = false;
        while (q > 0) {
            const char c = line[q - 1];
            if (NumberChar(c)) {
                found = true;
                break;
            }
            if (Joiner(c)) {
                --q;
                continue;
            }
            const std::size_t across = AcrossTimes(line, q);
            if (across == std::string::npos) break;
            q = across;
        }
        if (!found) return grown;
        const std::size_t end = q;  // one past the number's last character
        std::size_t e = end - 1;
        while (e > 0 && NumberChar(line[e - 1])) --e;
        const float product = static_cast<float>(NumberValue(std::string_view(line).substr(e, end - e)) * factor);
        const std::string text = UnitNumberText(product);
        line.replace(e, end - e, text);
        grown += static_cast<std::ptrdiff_t>(text.size()) - static_cast<std::ptrdiff_t>(end - e);
        q = e;
    }
}

// The byte range of one line of a file, without its line end, and where the
// next line begins.
struct LineSpan {
    std::size_t begin = 0, end = 0, next = 0;
};

std::optional<LineSpan> NextLine(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size()) return std::nullopt;
    LineSpan s;
    s.begin = at;
    const void* nl = std::memchr(bytes.data() + at, '\n', bytes.size() - at);
    s.next = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - bytes.data()) + 1 : bytes.size();
    s.end = nl ? s.next - 1 : bytes.size();
    if (s.end > s.begin && bytes[s.end - 1] == '\r') --s.end;
    return s;
}

// A record file in the other unit. Only the records' lines change, and only
// those that hold the unit; every other byte (the header, line ends, lines
// after the last record) stays as it was. No value, with a reason, when the
// file's frame is broken: its records could not be told apart.
std::optional<std::string> ConvertRecordBytes(const std::string& bytes, int linesPerRecord, std::string_view unit,
                                              std::string_view replacement, double factor, int& speciesCount,
                                              std::string& reason, const std::function<void(double)>& progress) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    auto first = NextLine(bytes, 0);
    auto second = first ? NextLine(bytes, first->next) : std::nullopt;
    if (!second) {
        reason = "The file ends before its two header lines.";
        return std::nullopt;
    }
    auto one = store::ParseRecordNumber(std::string_view(bytes).substr(first->begin, first->end - first->begin));
    auto last = store::ParseRecordNumber(std::string_view(bytes).substr(second->begin, second->end - second->begin));
    if (!one || *one != 1) {
        reason = "Line 1 is not the number 1.";
        return std::nullopt;
    }
    if (!last || *last > store::kMaxSpecies) {
        reason = "Line 2 is not a species count.";
        return std::nullopt;
    }
    speciesCount = static_cast<int>(*last);
    const std::size_t n = static_cast<std::size_t>(*last) * static_cast<std::size_t>(linesPerRecord);
    out.append(bytes, 0, second->next);
    std::size_t at = second->next;
    for (std::size_t j = 0; j < n; ++j) {
        auto line = NextLine(bytes, at);
        if (!line) {
            reason = "The file holds fewer records than line 2 announces (" + platform::IntText(*last) + ").";
            return std::nullopt;
        }
        const std::string_view text = std::string_view(bytes).substr(line->begin, line->end - line->begin);
        if (text.find(unit) == std::string_view::npos) {
            out.append(bytes, line->begin, line->next - line->begin);
        } else {
            out += ConvertUnitsLine(std::string(text), unit, replacement, factor);
            out.append(bytes, line->end, line->next - line->end);
        }
        at = line->next;
        if (progress && j % 600 == 0) progress(static_cast<double>(j) / static_cast<double>(n));
    }
    out.append(bytes, at, std::string::npos);
    return out;
}

ConversionOutcome Failed(const std::string& file, std::string reason, bool unreadable) {
    ConversionOutcome o;
    o.file = file;
    o.reason = std::move(reason);
    o.unreadable = unreadable;
    return o;
}

}  // namespace

std::string ConvertUnitsLine(std::string line, std::string_view unit, std::string_view replacement, double factor) {
    if (unit.empty()) return line;
    std::size_t p = line.find(unit);
    while (p != std::string::npos && p > 0) {
        const char before = line[p - 1];
        if (Digit(before) || before == ')') {
            line.replace(p, unit.size(), replacement);
            p = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(p) + ConvertMeasurement(line, p, factor));
            p += replacement.size();
        } else {
            p += unit.size();
        }
        p = line.find(unit, p);
    }
    return line;
}

std::string UnitNumberText(float value) {
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, r.ptr);
    if (text.find('e') == std::string::npos) return text;
    // Very small or very large: written out in full, as sizes are.
    r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 12);
    text.assign(buffer, r.ptr);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

float ScaleLength(float value, double factor) {
    // Whole ten-thousandths: a size stored as 1.8 is 1.79999995 in single
    // precision, and without the rounding it came back from inches as
    // 1.8000002. Rounded, every size of up to three decimals comes back
    // exactly as it was.
    const float wide = static_cast<float>(std::nearbyint(static_cast<double>(value) * 10000.0));
    const float scaled = static_cast<float>(static_cast<double>(wide) * factor);
    return static_cast<float>(static_cast<double>(scaled) / 10000.0);
}

int LengthBoxCount(store::CategoryIndex category) {
    return category == store::kCrusts || category == store::kTruffles ? 2 : 6;
}

ConversionOutcome ConvertDataFolder(const std::string& dataFolder, std::string_view unit, std::string_view replacement,
                                    double factor, const std::vector<platform::FileReplacement>& alongside,
                                    const std::function<void(double)>& progress) {
    std::string error;
    // A change that a crash interrupted is settled first, so the files
    // converted are whole.
    if (!platform::FinishInterruptedReplacements(dataFolder, &error))
        return Failed({}, store::PathForMessage(error), false);
    std::vector<platform::FileReplacement> files;
    files.reserve(2 * store::kCategoryCount + alongside.size());
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        auto share = [&](double within) {
            if (progress) progress((static_cast<double>(c) + within) / store::kCategoryCount);
        };

        const std::string recordPath = store::RecordFilePath(dataFolder, c);
        auto recordBytes = platform::ReadFileBytes(recordPath);
        if (!recordBytes) return Failed(recordPath, "The file cannot be opened.", true);
        int count = 0;
        std::string reason;
        auto records = ConvertRecordBytes(*recordBytes, store::Category(c).RecordLineCount, unit, replacement, factor,
                                          count, reason, share);
        if (!records) return Failed(recordPath, reason, true);

        const std::string dataPath = store::CharacterDataPath(dataFolder, c);
        auto dataBytes = platform::ReadFileBytes(dataPath);
        if (!dataBytes) return Failed(dataPath, "The file cannot be opened.", true);
        store::CharacterMatrix characters;
        store::MeasurementTable measurements;
        const store::KeyArraysRead read = store::DecodeKeyArrays(*dataBytes, count, characters, measurements);
        // Written back, tables that do not fit the records would tie every
        // later species to its neighbour's sizes for good.
        if (read.FileCount != count)
            return Failed(dataPath,
                          "The character data file holds " +
                              (read.FileCount < 0 ? std::string("no species count")
                                                  : platform::IntText(read.FileCount) + " species") +
                              ", the record file " + platform::IntText(count) + ".",
                          true);
        if (read.Truncated)
            return Failed(dataPath, "The character data file is shorter than its species count says.", true);
        for (int box = 0; box < LengthBoxCount(c); ++box)
            for (int s = 0; s < count; ++s) measurements.Set(s, box, ScaleLength(measurements.Get(s, box), factor));

        files.push_back({recordPath, std::move(*records)});
        files.push_back({dataPath, store::EncodeKeyArrays(characters, measurements, count)});
        share(1.0);
    }
    files.insert(files.end(), alongside.begin(), alongside.end());
    bool leftAsWas = true;
    if (!platform::ReplaceFilesTogether(store::AllCategoriesJournalPath(dataFolder), files, &error, &leftAsWas)) {
        ConversionOutcome failed = Failed({}, store::PathForMessage(error), false);
        failed.leftAsWas = leftAsWas;
        return failed;
    }
    ConversionOutcome done;
    done.ok = true;
    return done;
}

std::optional<std::int16_t> UnitOfDataFolder(const std::string& dataFolder) {
    const auto lines = platform::ReadLines(platform::ResolvePath(dataFolder, store::kUserSettingsFileName));
    if (!lines || lines->size() < 2) return std::nullopt;
    const std::string unit = platform::TrimBlanks((*lines)[1]);
    if (unit == "0") return 0;
    if (unit == "1") return 1;
    return std::nullopt;
}

bool ConvertUnits(matching::Program& program, store::MainServices& services, platform::Prompter& prompter,
                  const std::string& unit, const std::string& replacement, double factor, const Alongside& alongside) {
    const bool toCentimetres = replacement == "cm";
    ConversionOutcome outcome;
    const std::int16_t target = toCentimetres ? 0 : 1;
    bool already = false;
    {
        // The unit is read, the data converted and the settings written
        // under the folder's lock: a second copy converts after the first,
        // and finds the data in the new unit already. The lock ends before
        // any message, so the other copy never waits on this user.
        platform::FolderLock lock(program.main.DataFolder);
        platform::FinishInterruptedReplacements(program.main.DataFolder);
        already = UnitOfDataFolder(program.main.DataFolder) == target;
        if (already) {
            outcome.ok = true;
        } else {
            store::BusyScope busy(services, "Changing to " + replacement);
            outcome = ConvertDataFolder(program.main.DataFolder, unit, replacement, factor,
                                        alongside ? alongside() : std::vector<platform::FileReplacement>{},
                                        [&services](double share) { services.SetProgressFill(share); });
            services.SetProgressFill(1.0);
        }
    }
    if (!outcome.ok) {
        const std::string was = toCentimetres ? "inches" : "centimetres";
        std::string text = std::string("The sizes were not changed to ") + (toCentimetres ? "centimetres" : "inches") +
                           ".\r\n\r\n";
        if (!outcome.file.empty()) text += "File: " + store::PathForMessage(outcome.file) + "\r\n";
        if (outcome.leftAsWas) {
            text += outcome.reason + "\r\n\r\nNo file was changed: every size is still in " + was + ".";
        } else {
            text += outcome.reason + "\r\n\r\nThe change could not be undone completely; Fendrel finishes undoing "
                                     "it when it next starts, and every size is then in " + was + " again.";
        }
        if (outcome.unreadable) text += "\r\n\r\n" + store::RestoreAdviceText();
        prompter.MsgBox(text, platform::Buttons::Ok, {}, platform::Icon::Warning);
        return false;
    }
    program.settings.MeasurementUnits = target;
    if (already)
        prompter.MsgBox(std::string("Another copy of Fendrel has changed every size to ") +
                            (toCentimetres ? "centimetres" : "inches") + " already; no size was changed again.",
                        platform::Buttons::Ok);
    // The loaded category's sizes are the new ones; the gilled records held
    // for the lists are read again when next needed.
    store::CategoryState& category = program.category;
    category.GilledRecords.clear();
    if (category.LoadedCategory == program.main.CurrentCategory && category.KeyArraysWrongSize != store::kTrue) {
        store::StoreContext ctx = matching::MakeStoreContext(program, services, prompter);
        store::ReadKeyArrays(ctx);
    }
    return true;
}

}  // namespace editing
