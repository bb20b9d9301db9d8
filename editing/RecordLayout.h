#pragma once
// A species record built from the description fields of a category's entry
// form, and the fields taken back out of a record for editing.
//
// The fields: 0 FAMILY, 1 LATIN NAME(S), 2 ENGLISH NAME(S), 3 NOTES,
// 4 CHEMICAL REACTIONS, 5..8 the four part fields of the category (gilled:
// CAP, FLESH, MILK, GILLS), then ODOR ... SOURCES, and last the order field
// (gilled 20 "ORDER"; others 18 "ORDER  CLASS  PHYLUM"), which is joined into
// the FAMILY line. Which fields a category writes, and on which record line,
// is the table RecordLineFields; the keyword of each line is the store's.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Prompter.h"
#include "store/CategoryTable.h"
#include "store/Flag.h"

namespace editing {

inline constexpr int kMaxDescriptionFields = 21;
// The texts of the description fields, 0..20 (0..18 outside the gilled category).
using DescriptionFields = std::array<std::string, kMaxDescriptionFields>;
using ChangedFlags = std::array<store::Flag, kMaxDescriptionFields>;

// The text with every line break (CR LF, or a lone CR or LF, as a window may
// give) replaced by one blank: a record line is one line of the file. Every
// other control character (TAB, the rest of C0, DEL) becomes a blank too, so
// that nothing typed or pasted shows as a gap in the description.
std::string JoinLineBreaks(std::string_view text);

// 21 on the gilled form, 19 on the others.
int DescriptionFieldTotal(store::CategoryIndex category);
// The field joined into the FAMILY line: 20 gilled, 18 others.
int OrderField(store::CategoryIndex category);

// Per record line (index = line, 0..RecordLineCount-1) the fields it carries:
// none for the number line, two for the FAMILY line and the gilled NOTES
// and FLESH lines, one for every other line.
const std::vector<std::vector<int>>& RecordLineFields(store::CategoryIndex category);

// The caption of a written field's label: the keyword of its line, and for
// the second field of a joined gilled line "CHEMICAL REACTIONS" or "MILK".
std::string FieldCaption(store::CategoryIndex category, int field);

// The tail of a non-gilled FAMILY line from the "ORDER  CLASS  PHYLUM" field:
// ", Order o, Class c, Phylum p[, Kingdom k]". The field is trimmed in place.
// A field of fewer than three names shows "Error in ORDER CLASS PHYLUM field"
// once; a single name is kept as the order.
std::string FormatOrderClassPhylum(std::string& field, platform::Prompter& prompter);

// The record of a species (RecordLineCount lines, line 0 the number line)
// from its fields. `numberLine` is the number to write: the gilled category
// keeps its text as given, the others write it as a plain decimal integer.
// Line breaks inside a field become blanks: a record line is one line.
std::vector<std::string> BuildSpeciesRecord(store::CategoryIndex category, const DescriptionFields& fields,
                                            std::string_view numberLine, platform::Prompter& prompter);

// The entry of a description change log: the bare name of the LATIN NAME(S)
// field, then the record lines that go to the log (every line but the number
// line when adding; else the lines that carry a changed field).
std::vector<std::string> DescriptionLogEntry(store::CategoryIndex category, const DescriptionFields& fields,
                                             const std::vector<std::string>& record, bool adding,
                                             const ChangedFlags& changed);

// The text of a record line after its keyword and the blanks that follow:
// capitals and parentheses of a one- or two-word keyword are skipped; a line
// whose keyword is not followed by a blank gives the empty text.
std::string SkipLabelPrefix(std::string_view line);

// The "ORDER  CLASS  PHYLUM" field from a non-gilled FAMILY line: the order,
// class, phylum and kingdom names separated by single blanks. A part that
// cannot be found shows "Error in FAMILY line of current species." and stays
// empty. The argument is left holding the text after "Phylum".
std::string ParseFamilyLine(std::string& line, platform::Prompter& prompter);

// The description fields of a record as the editor fills them (every text
// without its leading blanks). Lines beyond the vector count as empty; a
// FAMILY line without its order part gives the whole text as the family and
// an empty order field, so nothing of the record is lost.
DescriptionFields FieldsFromRecord(store::CategoryIndex category, const std::vector<std::string>& lines,
                                   platform::Prompter& prompter);

}  // namespace editing
