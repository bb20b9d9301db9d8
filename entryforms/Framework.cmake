# The entry-form framework: plain C++ procedures over the form's controls
# (fendrel_entryforms) and the Qt window built from a form definition
# (fendrel_entryforms_gui, in gui/).
set(_entryforms_deps fendrel_matching)
if(TARGET fendrel_formdefs)
  list(APPEND _entryforms_deps fendrel_formdefs)
endif()
fendrel_library(fendrel_entryforms DEPS ${_entryforms_deps})
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/gui ${CMAKE_CURRENT_BINARY_DIR}/gui)
