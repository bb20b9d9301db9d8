#pragma once
// The parts of the program state and the window services a data-store
// procedure works with. Callers in higher layers build one from their
// Program: StoreContext ctx{program.main, program.settings, program.category,
// services, prompter}.
#include "platform/Prompter.h"
#include "store/MainServices.h"
#include "store/State.h"
#include "store/UserSettings.h"

namespace store {

struct StoreContext {
    MainState& main;
    const UserSettings& settings;
    CategoryState& category;
    MainServices& services;
    platform::Prompter& prompter;
};

}  // namespace store
