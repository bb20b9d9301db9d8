# Framework tests: the procedures on the headless form, and the Qt form
# offscreen (gui/).
fendrel_tests(entryforms_tests DEPS fendrel_entryforms)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/gui ${CMAKE_CURRENT_BINARY_DIR}/gui)
