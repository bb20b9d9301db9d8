#pragma once
// What species data editing keeps between its steps, and what it works on:
// the program-wide state (by reference), the main window's services and the
// prompter.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editing/EditSession.h"
#include "platform/Prompter.h"
#include "store/CategoryTable.h"
#include "store/Flag.h"
#include "store/MainServices.h"

namespace matching {
struct Program;  // matching/Program.h
}  // namespace matching

namespace editing {

struct EditingState {
    // The character and measurement rows of the species last deleted (all
    // 498 characters and 10 boxes), kept until the next delete.
    std::array<std::uint8_t, store::kMatrixCharacters> SavedCharacterRow{};
    std::array<float, store::kMatrixBoxes> SavedMeasurementRow{};
    // Whether NOTES began with "XX" (after trimming) when editing began.
    store::Flag NotesStartedWithXX = store::kFalse;
    // The current species' record lines an Edit Description began with: a
    // save finds whether another copy changed the record since, and then
    // puts only this copy's changed fields on the record as it is now.
    std::vector<std::string> DescriptionBase;
    // The edit the entry form holds: what changed, what was stored, and
    // whether the save question is being asked.
    EditSession Session;
};

struct EditContext {
    matching::Program& program;
    EditingState& editing;
    store::MainServices& services;
    platform::Prompter& prompter;
};

}  // namespace editing
