#pragma once
// The checks run on the description fields when the user presses DONE:
// line breaks joined, the order, class, phylum and family names, the Latin
// names with their alternates, and the measurements written before "cm"
// (which the unit conversion must be able to find).
#include <cstdint>
#include <optional>
#include <string>

#include "editing/RecordLayout.h"
#include "platform/Prompter.h"

namespace editing {

// Whether the characters written just before one "cm" form a measurement the
// unit conversion understands (6, 6-9, (2)6-9, 6-9(10), (2)6-9(10)), or end
// in a letter, so that the "cm" belongs to a word.
bool IsMeasurementValid(std::string_view run);

// The refusal of a field whose text holds a character the species files
// cannot store (they are Windows-1252): the character is named by its
// Unicode number, with the text before it, and the field by its caption.
// `text` is the field as the files would take it (the character as "?" at
// `index`).
std::string ForeignCharacterMessage(const std::string& caption, const std::string& text, std::size_t index,
                                    std::uint32_t codePoint);

// The fields as DONE takes them: in each, line breaks, tabs and other
// control characters become blanks (a record line is one line of the file),
// and blanks at either end are dropped.
void CleanDescriptionFields(store::CategoryIndex category, DescriptionFields& fields);

// The refusal of fields one of which holds the text the record file uses to
// tell it from the field it shares a line with (" of Order" in the gilled
// FAMILY or ORDER field, say): saved, the record would read back otherwise,
// and grow at every later save. The message names the field; no value when
// every field can be saved as it stands.
std::optional<std::string> SeparatorRefusal(store::CategoryIndex category, const DescriptionFields& fields);

// Normalises the fields (CleanDescriptionFields; they are changed in place
// for the form to show) and checks them in order: no field holds a record
// separator, then the names and measurements.
// The first failing check shows its message (OK, no title) and the result is
// false; a primary Latin name of the wrong form is reported and the
// measurements are checked still, so a second message may follow.
bool ValidateSpeciesFields(store::CategoryIndex category, DescriptionFields& fields, platform::Prompter& prompter);

}  // namespace editing
