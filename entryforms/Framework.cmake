# The entry-form framework: plain C++ procedures over the form's controls
# (fendrel_entryforms) and the Qt window built from a form definition
# (fendrel_entryforms_gui, in gui/).
fendrel_library(fendrel_entryforms DEPS fendrel_matching fendrel_formdefs)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/gui ${CMAKE_CURRENT_BINARY_DIR}/gui)
