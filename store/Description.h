#pragma once
// The description text of a species: its record lines with paragraph marks
// expanded, short descriptions applied, the NOTES line split into NOTES,
// RANGE (and, gilled, CHEMICAL REACTIONS) paragraphs and the gilled FLESH
// and STEM lines split at MILK and VOLVA, joined in display order with CR LF.
// The main window formats the text; nothing here shows anything.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/StoreContext.h"

namespace store {

struct DescriptionOptions {
    bool ShortDescriptions = false;    // texts end at their "^"
    std::string FirstDescriptionField;  // a heading to show first; empty for the normal order
};
DescriptionOptions DescriptionOptionsOf(const MainState& main, const UserSettings& settings);

// The short-description rule on one text: cut before its first "^", or
// remove that "^" when short descriptions are off.
std::string ApplyShortDescription(std::string_view text, bool shortDescriptions);
// Every "|" becomes CR LF TAB.
std::string ExpandParagraphMarks(std::string_view text);
// The NOTES line as its NOTES, RANGE and (gilled) CHEMICAL REACTIONS
// paragraphs, a bare heading standing for a missing part.
std::string SplitNotesLine(std::string_view line, bool gilled, bool shortDescriptions);
// The gilled FLESH line split at "MILK", the STEM line at "VOLVA".
std::string SplitAtKeyword(std::string_view line, std::string_view keyword, bool shortDescriptions);

// The description of one record of the current category (lines as read,
// RecordLineCount of them): the text the results list shows for a species.
// `transformed`, when given, receives the lines after their splits and rules.
std::string ComposeDescription(const std::vector<std::string>& recordLines, CategoryIndex category,
                               const DescriptionOptions& options, std::vector<std::string>* transformed = nullptr);

// The record lines of a species of the current category, from GilledRecords
// in the gilled category (read from gil.txt when not held) and from the
// record file otherwise. No value when they cannot be read (reported).
std::optional<std::vector<std::string>> ReadSpeciesRecord(StoreContext& ctx, std::int16_t species);

// A pick of a species in the category's lists: makes it the current species
// (CurrentSpecies, CurrentSpeciesName), keeps its raw lines in
// ShownRecordLines and its transformed lines in RecordLines, and returns the
// description text. The window then loads the species into the entry form
// and formats the text. No value when the record cannot be read.
std::optional<std::string> ShowListedSpecies(StoreContext& ctx, std::int16_t species);

// A pick in an all-category list: `row` is the AllSpecies row, `shownText`
// the row's text as shown. Leaves no species current; returns the
// description, empty when the species is not found.
std::string ShowAllListSpecies(StoreContext& ctx, std::int16_t row, const std::string& shownText);

}  // namespace store
