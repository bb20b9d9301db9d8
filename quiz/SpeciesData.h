#pragma once
// What the quiz knows about the species of its current set, loaded from the
// files Sorvanta keeps in the data folder: the photo list, a Latin-name entry
// and an English name per species, the chosen common-species list, and the
// character data of one category at a time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Prompter.h"
#include "quiz/Chance.h"
#include "quiz/QuizState.h"

namespace quiz {

// The name file of one category code of the set, resolved inside the data
// folder: <code>_Latin_names.txt, <code>_English_names.txt, <code>_Latin_all.txt.
std::string LatinNamesPath(const std::string& dataFolder, std::string_view code);
std::string EnglishNamesPath(const std::string& dataFolder, std::string_view code);
std::string LatinAllPath(const std::string& dataFolder, std::string_view code);

// A Latin-name entry from a line of <code>_Latin_names.txt: every "." removed,
// the first two characters (the common mark) dropped, blanks trimmed.
std::string LatinNameEntry(std::string_view line);
// An entry can be asked when it has a photograph ("#") and is no group or
// species aggregate (" group", " species").
bool CanBeAsked(std::string_view entry);

// The photo list of the set (latin_gilled.txt or latin_nongilled.txt): seeds
// the generator from the clock, then fills ImagePaths and ImageCount. False
// when the list cannot be read; the set then has no photographs.
bool GetImagePaths(const std::string& dataFolder, std::int16_t nongilledSet, SpeciesSet& set, Chance& chance);
// ImagePaths and ImageCount from the photo list's lines, each file name
// placed in `photoFolder`.
void SetImagePaths(const std::vector<std::string>& lines, const std::string& photoFolder, SpeciesSet& set);
std::string PhotoListMissingMessage(std::int16_t nongilledSet);

// LatinNames, LatinCategories, LatinCount and PhotoSpeciesCount. False when a
// name file cannot be read; *unreadable then names it.
bool GetLatinNames(const std::string& dataFolder, std::int16_t nongilledSet, SpeciesSet& set,
                   std::string* unreadable);
// EnglishNames, EnglishCount and EnglishPhotoCount; needs the Latin names of
// the same set. False as above.
bool GetEnglishNames(const std::string& dataFolder, std::int16_t nongilledSet, SpeciesSet& set,
                     std::string* unreadable);
// CommonNames, CommonCount and CommonPhotoCount from the list at the full
// path `commonListFile`; a list that cannot be read is empty, without a word
// (the enough-species check reports the shortage).
void ReadCommonList(const std::string& commonListFile, SpeciesSet& set);
// CommonNames, CommonCount and CommonPhotoCount from the list's lines.
void SetCommonNames(const std::vector<std::string>& lines, SpeciesSet& set);

// The message shown when a file the quiz needs cannot be read; the quiz
// closes after it.
std::string UnreadableFileMessage(const std::string& path);

// Loads a whole set into `set` (Latin names, English names, photo list,
// common list), replacing it only when every name file could be read. The
// missing photo list is reported and the load goes on; an unreadable name
// file is reported and gives false, `set` unchanged: the quiz then closes.
bool LoadSpeciesSet(const std::string& dataFolder, const QuizOptions& options, SpeciesSet& set, Chance& chance,
                    platform::Prompter& prompter);

// The number of species of category `code` in the set: in the non-gilled
// set those whose entry carries the code, in the gilled set all of them.
int CategorySpeciesCount(const SpeciesSet& set, std::int16_t nongilledSet, std::string_view code);

// Loads the character data of category `fn` into state.key unless it is the
// one loaded. A file whose count differs from the set's species of that
// category, or that is shorter than its count, shows "ASSERT! Key Array is
// Wrong Size!" and is read as far as it goes (the rest stays 0). False when
// the file cannot be read (reported; the quiz closes).
bool MakeKeyArray(QuizState& state, const SpeciesSet& set, std::string_view fn, platform::Prompter& prompter);

// The photographer's credit of a photo file name or path.
std::string GetCredit(std::string_view fileStr);

// The name on disk of a photograph path of ImagePaths (its file name part
// converted from Windows-1252).
std::string PhotoDiskPath(std::string_view imagePath);

}  // namespace quiz
