#include "maintenance/MobileExport.h"

#include "maintenance/TextRules.h"
#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CategoryChange.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

namespace maintenance {

using platform::Buttons;
using platform::Icon;

namespace {

constexpr int kGilledRecordLines = 19;

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

std::string OneWordName(const std::string& latinLine) {
    return "The name line \"" + latinLine + "\" holds no species epithet.";
}

}  // namespace

std::optional<std::vector<std::string>> MobileDescriptionLines(const std::vector<std::string>& originLines,
                                                               std::string* error) {
    if (originLines.size() < 2) {
        Fail(error, "gil_Origin.txt ends before its two header lines.");
        return std::nullopt;
    }
    const long first = RoundedLeadingNumber(originLines[0]);
    const long last = RoundedLeadingNumber(originLines[1]);
    const long records = last >= first ? last - first + 1 : 0;
    if (originLines.size() < 2 + static_cast<std::size_t>(records) * kGilledRecordLines) {
        Fail(error, "gil_Origin.txt holds fewer records than its first two lines promise.");
        return std::nullopt;
    }
    std::vector<std::string> out = {originLines[0], originLines[1]};
    out.reserve(2 + static_cast<std::size_t>(records) * 20);
    for (long r = 0; r < records; ++r) {
        const auto* rec = &originLines[2 + static_cast<std::size_t>(r) * kGilledRecordLines];
        std::string bare = store::GetBareLatinName(rec[2]);
        if (bare.find(' ') == std::string::npos) {
            Fail(error, OneWordName(rec[2]));
            return std::nullopt;
        }
        out.push_back("ID: " + rec[0]);
        out.push_back("Species: " + bare);
        for (int j = 2; j <= 18; ++j) out.push_back(rec[j]);
        out.push_back(rec[1]);
    }
    return out;
}

std::optional<MobileLabel> ParseMobileLabelLine(const std::string& line) {
    std::size_t comma = line.find(',');
    if (comma == std::string::npos || comma + 1 >= line.size()) return std::nullopt;
    MobileLabel label;
    label.Slot = RoundedLeadingNumber(line.substr(0, comma));
    std::string text = line.substr(comma + 1);
    text.pop_back();  // the final comma
    label.Text = platform::ReplaceAll(text, ",", "|");
    return label;
}

std::optional<std::string> MobileHeaderRow(const std::vector<std::string>& labelTable, std::string* error) {
    if (labelTable.empty()) {
        Fail(error, "The slot-label table is empty.");
        return std::nullopt;
    }
    std::string header = "ID,";
    long n = 0;
    for (std::size_t i = 1; i < labelTable.size(); ++i) {
        auto label = ParseMobileLabelLine(labelTable[i]);
        if (!label) {
            Fail(error, "Line " + platform::IntText(static_cast<long long>(i + 1)) +
                            " of the slot-label table has no comma before its last character.");
            return std::nullopt;
        }
        for (; n < label->Slot; ++n) header += "BLANK,";
        header += label->Text + ",";
        n = std::max(n, label->Slot) + 1;
    }
    return header + "\r\n";
}

std::string MobileRow(int species, const MobileSlotRow& slots) {
    std::string row = platform::IntText(species + 1);
    row.reserve(row.size() + 2 * slots.size() + 2);
    for (auto v : slots) {
        row += ',';
        row += v ? '1' : '0';
    }
    return row + "\r\n";
}

std::string MobileCharacterFileBytes(const std::string& header, const store::CategoryState& category) {
    std::string bytes = header;
    for (int s = 0; s < category.SpeciesCount; ++s)
        bytes += MobileRow(s, MobileSlotsOfSpecies(category.Characters, category.Measurements, s));
    return bytes;
}

namespace {

// The descriptions come from the originals and the rows from the working
// characters: when the two hold different species the rows would describe
// the wrong records, so the export refuses.
std::optional<std::string> OriginMismatch(const std::vector<std::string>& originLines,
                                          const store::CategoryState& category) {
    const long records = (originLines.size() - 2) / kGilledRecordLines;
    const long first = RoundedLeadingNumber(originLines[0]), last = RoundedLeadingNumber(originLines[1]);
    const long promised = last >= first ? last - first + 1 : 0;
    std::string difference;
    if (promised != category.SpeciesCount) {
        difference = platform::IntText(promised) + " records against " + platform::IntText(category.SpeciesCount) +
                     " species";
    } else {
        for (long s = 0; s < promised && s < records; ++s) {
            std::string origin = store::GetBareLatinName(originLines[2 + static_cast<std::size_t>(s) * kGilledRecordLines + 2]);
            std::string working = store::GetBareLatinName(category.FullLatinNames[static_cast<std::size_t>(s)]);
            if (origin != working) {
                difference = "species " + platform::IntText(s + 1) + " is " + origin + " there and " + working + " here";
                break;
            }
        }
    }
    if (difference.empty()) return std::nullopt;
    return "gil_Origin.txt does not hold the species of the working gilled data (" + difference +
           ").\r\nThe character rows would not match the descriptions. Make a backup first, which makes the working "
           "data the originals, then export again.";
}

bool Refuse(platform::Prompter& prompter, const std::string& why) {
    prompter.MsgBox(why + "\r\nThe mobile character files were not written.", Buttons::Ok, {}, Icon::Warning);
    return false;
}

}  // namespace

bool CreateMobileCharacterFiles(store::StoreContext& ctx, bool centimetres) {
    const std::string folder = ctx.main.DataFolder;
    const std::string code = store::CategoryPrefix(ctx.main.CurrentCategory);
    const std::string txtPath = platform::ResolvePath(folder, code + "QZM.txt");
    const std::string dtaPath = platform::ResolvePath(folder, code + "QZM.dta");
    ctx.prompter.MsgBox("Creating the file '" + store::PathForMessage(dtaPath) +
                        "'. You must be in GILLED and cm mode, and this routine will read 'gilTobrin.csv'");
    if (ctx.main.CurrentCategory != store::kGilled || !centimetres)
        return Refuse(ctx.prompter, "Show the gilled mushrooms, with sizes in centimetres, and export again.");

    const store::CategoryState& category = ctx.category;
    if (category.LoadedCategory != store::kGilled || category.KeyArraysWrongSize != store::kFalse ||
        category.Characters.SpeciesCount() != category.SpeciesCount ||
        category.Measurements.SpeciesCount() != category.SpeciesCount ||
        category.FullLatinNames.size() < static_cast<std::size_t>(category.SpeciesCount))
        return Refuse(ctx.prompter, "The gilled character data is not loaded as the record file describes it.");

    // Everything is read and made before either file is written: the two
    // describe the same species and are replaced together or not at all.
    const std::string originPath = platform::ResolvePath(folder, "gil_Origin.txt");
    auto origin = platform::ReadLines(originPath);
    if (!origin) return Refuse(ctx.prompter, "Cannot read " + store::PathForMessage(originPath) + ".");
    std::string error;
    auto description = MobileDescriptionLines(*origin, &error);
    if (!description) return Refuse(ctx.prompter, error);
    if (auto mismatch = OriginMismatch(*origin, category)) return Refuse(ctx.prompter, *mismatch);
    const std::string labelsPath = platform::ResolvePath(folder, code + "Tobrin.csv");
    auto labels = platform::ReadLines(labelsPath);
    if (!labels) return Refuse(ctx.prompter, "Cannot read " + store::PathForMessage(labelsPath) + ".");
    auto header = MobileHeaderRow(*labels, &error);
    if (!header) return Refuse(ctx.prompter, store::PathForMessage(labelsPath) + ": " + error);

    if (!platform::ReplaceFilesTogether(
            store::CategoryJournalPath(folder, store::kGilled),
            {{txtPath, platform::JoinLines(*description)}, {dtaPath, MobileCharacterFileBytes(*header, category)}},
            &error))
        return Refuse(ctx.prompter, store::PathForMessage(error));
    ctx.prompter.MsgBox("The mobile character files " + store::PathForMessage(txtPath) + " and " + code +
                        "QZM.dta were written (" + platform::IntText(category.SpeciesCount) + " species).");
    return true;
}

}  // namespace maintenance
