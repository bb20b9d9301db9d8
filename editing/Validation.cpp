/*
 * Checks a species' description fields before they are stored and words the refusals the user
 * reads. ValidateSpeciesFields leads: it first cleans the caller's fields in place, so the checks
 * after it judge the text as it will be kept, then looks for record separators, the order and
 * family, the Latin names, and the measurements before "cm". Most failures show one message and
 * end the run at once. Field positions differ between the gilled category and the others, so the
 * separator table and the lists of measured fields must stay in step with the record layout.
 * ForeignCharacterMessage stands apart: it builds a text and shows nothing itself.
 */
#include "editing/Validation.h"

#include <algorithm>
#include <cstdio>

#include "editing/Pattern.h"
#include "platform/Text.h"
#include "store/TextHelpers.h"

namespace editing {

namespace {

using store::CategoryIndex;

// Of these refusals, the kNo texts answer an empty field and the kBad texts one that is filled in
// but has the wrong form.
const char kNoOrder[] =
    "You must enter an order name, starting with upper case letter and continuing in lower case (usually ending in "
    "-ales). Order Name may be replaced by Uncertain";
const char kBadOrder[] =
    "Order Name must start with upper case letter and continue in lower case with the ending -ales or Order Name "
    "may be replaced by Uncertain";
const char kBadClassPhylum[] =
    "You must enter an order name, starting with upper case letter and continuing in lower case with the ending "
    "-ales, then a space, then a class name such as Basidiomycetes or Ascomycetes, that starts with upper case "
    "letter and continues with lower case letters ending in -mycetes, then a space, then a phylum name such as "
    "Basidiomycota or Ascomycota, that starts with an upper case letter and continues with lower case letters "
    "ending in -mycota, except that you may enter Uncertain in place of the order or class. Do not write in the "
    "words Order, Class, or Phylum.";
const char kNoFamily[] =
    "You must enter a family name, starting with upper case letter and continuing in lower case with the ending "
    "-aceae or Family Name may be replaced by Uncertain";
const char kBadFamily[] =
    "Family Name must start with upper case letter and continue in lower case with the ending -aceae or Family "
    "Name may be replaced by Uncertain";
const char kBadAlternate[] =
    "Each Latin Name must start with genus name that has only initial letter in upper case (possibly enclosed in "
    "single quotes), then 1 space, then species name in lower case.  Semicolons must appear only before alternate "
    "Latin Names.";
const char kBadLatin[] =
    "Latin Name must start with genus name that has only initial letter in upper case (possibly enclosed in single "
    "quotes), then 1 space, then species name in lower case. Semicolons should only be used two spaces before an "
    "alternate Latin name.";
const char kBadMeasurement[] =
    "cm must be preceded immediately by a number or )\r\nso that the option to convert to inches will work\r\n"
    "and the measurement must take one of the following forms\r\n6cm\r\n6-9cm\r\n(2)6-9cm\r\n6-9(10)cm\r\n"
    "(2)6-9(10)cm";

// A text the record reader splits a line at, in a field that comes first on
// that line (or, for the gilled order, in either field of the line).
struct Separator {
    bool Gilled;          // the gilled records, else every other category's
    int Field;
    const char* Caption;  // the field's label on the form
    const char* Text;     // as the reader looks for it (letter case counts)
    const char* Shown;    // as the message quotes it
    const char* Boundary; // what it marks
};
// Searched from the top, and the first hit gives the message. Text keeps its leading blank for the
// search while Shown drops it for the quotation, so a change to one usually needs the other
// changed too.
constexpr Separator kSeparators[] = {
    {true, 0, "FAMILY", " of Order", "of Order", "the family ends and the order begins"},
    {true, 20, "ORDER", " of Order", "of Order", "the family ends and the order begins"},
    {true, 3, "NOTES", "CHEMIC", "CHEMIC", "the notes end and the chemical reactions begin"},
    {true, 6, "FLESH", "MILK", "MILK", "the flesh ends and the milk begins"},
    {false, 0, "FAMILY", " Order", "Order", "the family ends and the order begins"},
};

// The hyphen and the point count as parts of a number, so a range such as 6-9 or a decimal such as
// 1.5 is passed over as one number.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// The first form has the genus in single quotes, the second has it bare; in both, the species name
// may itself begin with an apostrophe.
bool IsLatinName(std::string_view name) {
    return MatchesPattern(name, "'[A-Z][a-z]*'[ ][a-z'][a-z]*") || MatchesPattern(name, "[A-Z][a-z]*[ ][a-z'][a-z]*");
}

// Every "cm" of the text must follow a measurement the conversion reads.
bool MeasurementsValid(const std::string& text) {
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find("cm", from);
        // A text that begins with "cm" (position 1) is not looked at further.
        if (at == std::string::npos || at == 0) return true;
        // at is 1 or more here, so the subtraction cannot wrap round.
        std::size_t start = at - 1;
        // Walks back over the whole measurement: in "cap 6-9cm" the run becomes "6-9". When the
        // character just before "cm" is not a measurement character, the run is that character
        // alone, so "6 cm" hands on a single blank, which is refused.
        if (MatchesPattern(std::string_view(&text[start], 1), "[-()0-9.]"))
            while (start > 0 && MatchesPattern(std::string_view(&text[start - 1], 1), "[-()0-9.]")) --start;
        if (!IsMeasurementValid(std::string_view(text).substr(start, at - start))) return false;
        from = at + 2;
    }
}

}  // namespace

// index counts in the bytes of text, and the character found there is not quoted itself: it is
// named by its code point and located by the text before it.
std::string ForeignCharacterMessage(const std::string& caption, const std::string& text, std::size_t index,
                                    std::uint32_t codePoint) {
    // Sixteen bytes are enough: "U+", at most eight hexadecimal digits and the closing null.
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(codePoint));
    // Enough of the text before it to find it by.
    constexpr std::size_t kShown = 24;
    // An index beyond the text is cut back to its length, since substr throws when its start lies
    // past the end.
    const std::size_t end = std::min(index, text.size());
    const std::size_t start = end > kShown ? end - kShown : 0;
    const std::string before = (start > 0 ? "..." : "") + text.substr(start, end - start);
    const std::string where = end == 0 ? "at the start" : "after \"" + before + "\"";
    return "The " + platform::TrimBlanks(caption) + " field holds a character that cannot be saved: " + number + ", " +
           where + ".\r\nThe species files hold only the letters and signs of Western European languages "
           "(the Windows-1252 code page). Please write it otherwise, for instance as the letter without its mark.";
}

// Reads the run from left to right with i as a 1-based position: an optional bracketed number, a
// number, then an optional bracketed number. For "(2)6-9(10)", i stops at 3 on the bracket, at 7
// on the next opening bracket and at 10 on the last one, and ends at 11, past the length of 10. An
// empty run is refused, as it has no first number.
bool IsMeasurementValid(std::string_view run) {
    const std::size_t L = run.size();
    // ch(i): 1-based, nothing beyond the end.
    auto ch = [&](std::size_t i) { return i >= 1 && i <= L ? run[i - 1] : '\0'; };
    auto number = [&](std::size_t i) { return i >= 1 && i <= L && IsNumberChar(run[i - 1]); };
    // Stops on the last character, not after it: for "6-9", i goes from 1 to 3, which equals L.
    // That is why the exits test i >= L, and why a test for i > L would refuse a plain range.
    auto advance = [&](std::size_t& i) {
        while (number(i) && i < L) ++i;
    };
    // A run ending in something like a letter is no measurement, so "cm" inside a word is let
    // through instead of being refused.
    if (L > 0 && MatchesPattern(run.substr(L - 1), "[!1-90) -]")) return true;
    std::size_t i;
    if (ch(1) == '(') {
        i = 2;
        if (!number(i)) return false;
        advance(i);
        if (ch(i) != ')') return i >= L;
        ++i;
        // A bracketed number alone is enough: "(2)" leaves i at 4, past its length of 3.
        if (!number(i)) return i >= L;
        advance(i);
    } else {
        if (!number(1)) return false;
        i = 1;
        advance(i);
    }
    if (ch(i) != '(') return i >= L;
    ++i;
    if (!number(i)) return false;
    advance(i);
    if (ch(i) != ')') return false;
    ++i;
    return i >= L;
}

// Changes the caller's fields, and they stay changed even when a later check refuses them. Fields
// beyond the category's total are not touched.
void CleanDescriptionFields(CategoryIndex category, DescriptionFields& fields) {
    for (int k = 0; k < DescriptionFieldTotal(category); ++k) {
        std::string& field = fields[static_cast<std::size_t>(k)];
        field = platform::TrimBlanks(JoinLineBreaks(field));
    }
}

std::optional<std::string> SeparatorRefusal(CategoryIndex category, const DescriptionFields& fields) {
    const bool gilled = category == store::kGilled;
    for (const Separator& s : kSeparators) {
        // The category is compared first, so field 20 is read for the gilled category alone.
        if (s.Gilled != gilled || fields[static_cast<std::size_t>(s.Field)].find(s.Text) == std::string::npos) continue;
        return "The " + std::string(s.Caption) + " field holds \"" + s.Shown +
               "\", which the species file uses to mark where " + s.Boundary +
               ": saved, the text would not read back as typed.\r\nPlease write the " + s.Caption +
               " field without it.";
    }
    return std::nullopt;
}

bool ValidateSpeciesFields(CategoryIndex category, DescriptionFields& fields, platform::Prompter& prompter) {
    auto fail = [&](const std::string& message) {
        prompter.MsgBox(message, platform::Buttons::Ok);
        return false;
    };
    // 1. Every field is one line of the record, without blanks at its ends,
    // and holds none of the texts its record line is split at.
    CleanDescriptionFields(category, fields);
    if (auto refusal = SeparatorRefusal(category, fields)) return fail(*refusal);

    // 2 to 6. The order field and the family, unless the species has no
    // known teleomorph.
    const std::string& orderField = fields[static_cast<std::size_t>(OrderField(category))];
    // Letter case does not matter here, and the phrase may stand anywhere in the order field.
    if (platform::UpperCase(orderField).find("ANAMORPHIC FUNGI") == std::string::npos) {
        std::string order = orderField, klass, phylum;
        // Splits at the first two blanks: "Agaricales Basidiomycetes Basidiomycota" gives order,
        // class and phylum. With fewer than two blanks, or two in a row after the order, class and
        // phylum stay empty, which the class check below then refuses.
        std::size_t blank = orderField.find(' ');
        if (blank != std::string::npos && blank > 0) {
            order = platform::TrimBlanks(orderField.substr(0, blank));
            std::string rest = orderField.substr(blank + 1);
            std::size_t b2 = rest.find(' ');
            if (b2 != std::string::npos && b2 > 0) {
                klass = platform::TrimBlanks(rest.substr(0, b2));
                phylum = rest.substr(b2 + 1);
            }
        }
        if (order.empty()) return fail(kNoOrder);
        // For kOther the order must be filled in, but its form is free; the family is still
        // checked.
        if (category != store::kOther && !MatchesPattern(order, "[A-Z][a-z]*[a][l][e][s]*") && order != "Uncertain")
            return fail(kBadOrder);
        const bool checksClass = category != store::kTruffles && category != store::kOther && category != store::kGilled;
        if (checksClass) {
            bool classOk = MatchesPattern(klass, "[A-Z][a-z]*[m][y][c][e][t][e][s]*") || klass == "Uncertain";
            // Compared whole, so further words after the phylum are refused; unlike the order and
            // the class, the phylum may not be Uncertain.
            bool phylumOk = phylum == "Basidiomycota" || phylum == "Ascomycota";
            if (!classOk || !phylumOk) return fail(kBadClassPhylum);
        }
        const std::string& family = fields[0];
        if (family.empty()) return fail(kNoFamily);
        if (!MatchesPattern(family, "[A-Z][a-z]*[a][c][e][a][e]*") && family != "Uncertain") return fail(kBadFamily);
    }

    // 7. The Latin names: the primary name, then alternates after ";".
    bool result = true;
    std::string name = fields[1];
    while (true) {
        std::size_t semi = name.find(';');
        if (semi == std::string::npos) break;
        std::string alt = store::TrimLeadingSpaces(std::string_view(name).substr(semi + 1));
        // The longer mark is tried first: with "=" first, "== Boletus edulis" would keep one sign
        // and fail as a name.
        if (alt.rfind("==", 0) == 0) alt.erase(0, 2);
        else if (alt.rfind("=", 0) == 0) alt.erase(0, 1);
        alt = store::TrimLeadingSpaces(alt);
        if (!IsLatinName(alt)) return fail(kBadAlternate);
        // Cuts from the semicolon on, so that the primary name alone is left for the check after
        // the loop.
        name.erase(semi);
    }
    // Does not return yet, unlike the other failures: the measurements are still checked, so the
    // user can get a second message in the same run. result keeps the refusal.
    if (!IsLatinName(name)) result = fail(kBadLatin);

    // 8. Measurements before "cm".
    const std::vector<int> measured = category == store::kGilled ? std::vector<int>{3, 5, 6, 8, 9, 10, 18}
                                                                 : std::vector<int>{3, 5, 6, 7, 8, 16};
    // One message serves every measured field and does not say which one failed; the first bad one
    // ends the check.
    for (int k : measured)
        if (!MeasurementsValid(fields[static_cast<std::size_t>(k)])) return fail(kBadMeasurement);
    return result;
}

}  // namespace editing
