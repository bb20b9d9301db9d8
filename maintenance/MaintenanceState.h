#pragma once
// The maintainers' switches of one program run. They start off or empty and
// are never saved; hiding the Design Phase menu leaves them as they are. (The
// two switches the data store reads, VerifyCommonMode and
// FirstDescriptionField, live in store::MainState.)
#include <string>

#include "store/Flag.h"

namespace maintenance {

struct MaintenanceState {
    store::Flag DesignMode = store::kFalse;     // the Design Phase menu is shown
    store::Flag ImageSortMode = store::kFalse;  // the gallery sorts and deletes photos
    // The mode of the LimitedList button used last: "BC", "WA", "OR", "ID",
    // "Compare" or "Unillustrated". The comparison window keeps the mode it
    // was shown with, so a region button used since changes nothing there.
    std::string CompareFilesMode;
};

}  // namespace maintenance
