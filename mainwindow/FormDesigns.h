#pragma once
// The entry forms' designs as the framework reads them, made from the
// fifteen form definitions.
#include "entryforms/FormDesign.h"
#include "entryforms/defs/EntryFormDefinition.h"

namespace mainwindow {

entryforms::FormDesign DesignFromDefinition(const entryforms::defs::EntryFormDefinition& definition);

// The provider the program's forms table uses.
entryforms::DesignProvider ProgramFormDesigns();

}  // namespace mainwindow
