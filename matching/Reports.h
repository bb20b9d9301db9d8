#pragma once
// The engine's three text reports, each a list of fixed-pitch lines whose
// columns are padded with blanks (a longer field is never cut and pushes the
// rest of its line to the right): the best characters of the last match,
// the characters checked in it, and the comparison of two species.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "matching/MatchServices.h"
#include "matching/Program.h"

namespace matching {

// What the reports read of the current category's entry form: the captions
// of its check boxes, of the frame that holds each check box, of the labels
// above its size boxes, and its tab captions (TabCaptions).
class FormCaptionSource {
public:
    virtual ~FormCaptionSource() = default;
    virtual std::string CheckCaption(int character) const = 0;
    virtual std::string FrameCaption(int character) const = 0;  // "" for an uncaptioned frame
    virtual std::string LabelAboveCaption(int box) const = 0;
    virtual std::string TabCaption(int tab) const = 0;  // "" beyond the form's tabs
};

// Captions held in tables (tests, and forms whose captions are known).
struct CaptionTables : FormCaptionSource {
    std::vector<std::string> Checks;  // per character
    std::vector<std::string> Frames;  // per character: the caption of its frame
    std::vector<std::string> Labels;  // per box
    std::vector<std::string> Tabs;    // per tab

    std::string CheckCaption(int i) const override { return At(Checks, i); }
    std::string FrameCaption(int i) const override { return At(Frames, i); }
    std::string LabelAboveCaption(int k) const override { return At(Labels, k); }
    std::string TabCaption(int t) const override { return At(Tabs, t); }

private:
    static std::string At(const std::vector<std::string>& v, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : std::string();
    }
};

// ---- Character groups and frame captions ----

// The tab position of character n on the form of `category` (not gilled,
// whose groups are fixed texts); -1 where the character has no tab.
int CharacterTabIndex(store::CategoryIndex category, int n);

// The group (first column) of character n: a fixed text in the gilled
// category ("HABITAT    " carries blanks to 11 characters), else the
// caption of its tab.
std::string CharacterGroupName(store::CategoryIndex category, int n, const FormCaptionSource& captions);

// The frame caption as the reports show it. `forCharactersChecked` adds the
// two gilled replacements of the characters-checked report.
std::string NormaliseFrameCaption(store::CategoryIndex category, const std::string& caption,
                                  bool forCharactersChecked = false);
std::string CharacterContainerCaption(store::CategoryIndex category, int n, const FormCaptionSource& captions);

// ---- Best characters ----

inline constexpr const char* kBestCharactersFootnote =
    "Click on known positive characters in your species to narrow down match.\r\n"
    "Keep in mind that if character not in description, species will not match.";

// Counts, for every character, the species of the listed match that have
// it; lists those that some but not all of them have, rarest first, and
// shows the BestChar window.
void ComputeBestCharacters(Program& program, const FormCaptionSource& captions, MatchServices& services);
void SortBestCharactersByPercent(Program& program, const FormCaptionSource& captions, MatchServices& services);
void SortBestCharactersByCharacter(Program& program, const FormCaptionSource& captions, MatchServices& services);
// The list lines of the current best-character table (also stored in
// BestCharacterLines); shows the window.
void FillBestCharacterList(Program& program, const FormCaptionSource& captions, MatchServices& services,
                           bool sortedByPercent);
// A click on row `row` of the list: the listed species lacking the
// character leave the match, the others' percents are rescaled with one
// more criterion, and the character is ticked in the last match. Returns
// the character, for the form to tick it too; none for a row beyond the list.
std::optional<int> ApplyBestCharacter(Program& program, int row);
// The rescaled percent of a species at p % of C criteria that has one more.
std::int16_t RescaledPercent(int p, int C);

// ---- Characters checked ----

std::vector<std::string> CharactersCheckedLines(const Program& program, const FormCaptionSource& captions);
void ListCharactersChecked(Program& program, const FormCaptionSource& captions, MatchServices& services);

// ---- Species comparison ----

// The lines of the comparison of species a and b and the title above them.
struct CompareReport {
    std::string title;
    std::vector<std::string> lines;
};
CompareReport CompareLines(const Program& program, const FormCaptionSource& captions, int a, int b);

// Compare To: the species picked before (PickedSpecies) against the one
// on row `pickedRow` of the results list. A pick that is not a species of
// the current category is refused with a hint on the status line. The first
// comparison while the Compare window is closed saves the description-window
// limit and switches to two description windows. False when refused.
bool CompareSpecies(Program& program, const FormCaptionSource& captions, MatchServices& services, int pickedRow);

// What the Compare window's unload does to the program state: the saved
// description-window limit back, Compare To disarmed. Returns the limit, so
// the main window can set its menu checks, close extra windows and save.
int CompareWindowUnload(Program& program);

}  // namespace matching
