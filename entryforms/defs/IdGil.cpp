#include "entryforms/defs/FormTables.h"

namespace entryforms::detail {

EntryFormDefinition BuildIdGil() { return BuildPlaceholderForm(store::kGilled); }
EntryFormDefinition BuildIdVei() { return BuildPlaceholderForm(store::kVeined); }

}  // namespace entryforms::detail
