#include "entryforms/defs/ContextHelp.h"

#include "entryforms/defs/EntryFormDefinition.h"

namespace entryforms::defs {

std::int16_t CharacterHelpBase(store::CategoryIndex category) {
    if (category == store::kGilled) return 900;
    int base = 0;
    for (store::CategoryIndex c = 0; c < category && c < store::kCategoryCount; ++c)
        base += store::Category(c).CharacterCount;
    return static_cast<std::int16_t>(base);
}

int CharacterHelpLine(store::CategoryIndex category, int character) {
    return CharacterHelpBase(category) + character;
}

std::vector<std::int16_t> DefaultLabelHelpIds(store::CategoryIndex category) {
    std::vector<std::int16_t> ids;
    if (category == store::kGilled) {
        for (int k = 0; k < 21; ++k) ids.push_back(static_cast<std::int16_t>(k));
        return ids;
    }
    for (int k = 0; k <= 18; ++k) {
        int t = k <= 6 ? k : k == 7 ? 22 : k == 8 ? 9 : k <= 17 ? k + 2 : 21;
        ids.push_back(static_cast<std::int16_t>(t));
    }
    return ids;
}

std::int16_t LabelHelpId(store::CategoryIndex category, int label) {
    const auto& ids = FormDefinition(category).LabelHelpIds;
    if (label < 0 || label >= static_cast<int>(ids.size())) return 0;
    return ids[static_cast<std::size_t>(label)];
}

HelpMessage ParseContextHelpLine(std::string_view line, std::string_view helpLineIndex) {
    HelpMessage m;
    const std::size_t slash = line.find('\\');
    if (slash == std::string_view::npos) {
        m.Text = "No \\ in line " + std::string(helpLineIndex);
        return m;
    }
    // One character is dropped on each side of the backslash; a backslash
    // in the first column leaves no title at all.
    m.HasTitle = true;
    m.Title = std::string(line.substr(0, slash >= 1 ? slash - 1 : 0));
    m.Text = slash + 2 <= line.size() ? std::string(line.substr(slash + 2)) : std::string();
    return m;
}

HelpMessage WhatsThis(const std::vector<std::string>& contextHelpLines, std::string_view helpLineIndex) {
    long n = -1;
    try {
        n = std::stol(std::string(helpLineIndex));
    } catch (...) {
        n = -1;
    }
    std::string_view line;
    if (n >= 0 && n < static_cast<long>(contextHelpLines.size())) line = contextHelpLines[static_cast<std::size_t>(n)];
    return ParseContextHelpLine(line, helpLineIndex);
}

}  // namespace entryforms::defs
