#pragma once
// Context-help numbering of the entry forms and the reading of one line of
// the context-help file. Line CharacterHelpBase + i belongs to character i
// of a category (lines 0..2784); line 2785 + t to description-label topic t
// (t = 0..39). Gilled and veined characters share lines 900..1397.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/CategoryTable.h"

namespace entryforms::defs {

inline constexpr int kLabelHelpFirstLine = 2785;
inline constexpr int kContextHelpLineCount = 2825;

// The number of characters of all categories before this one; 900 for the
// gilled category (the veined category's base).
std::int16_t CharacterHelpBase(store::CategoryIndex category);
// HelpContextID of check box i.
int CharacterHelpLine(store::CategoryIndex category, int character);
// Label topics before a form sets its own: label k has topic k on the gilled
// form; elsewhere labels 0..18 have 0..6, 22, 9, 11..19, 21.
std::vector<std::int16_t> DefaultLabelHelpIds(store::CategoryIndex category);
// The help topics of a form's labels after its own settings (the veined
// label 7 "UNDERSIDE" has topic 24).
std::int16_t LabelHelpId(store::CategoryIndex category, int label);
// The help line of a description label's topic.
inline int LabelHelpLine(int topic) { return kLabelHelpFirstLine + topic; }

// What "What's This?" shows for a help line: the title before the first
// backslash (less the blank before it) and the text after it (less the
// blank after it). A line whose backslash is its first character has an
// empty title. A line without a backslash (an empty line, a line beyond the
// file's end) gives the notice "No \ in line " and the line number, under
// the program's own title (HasTitle false).
struct HelpMessage {
    bool HasTitle = false;
    std::string Title;
    std::string Text;
};
HelpMessage ParseContextHelpLine(std::string_view line, std::string_view helpLineIndex);
// ShowWhatsThis: the line numbered by HelpLineIndex (its decimal text).
HelpMessage WhatsThis(const std::vector<std::string>& contextHelpLines, std::string_view helpLineIndex);

}  // namespace entryforms::defs
