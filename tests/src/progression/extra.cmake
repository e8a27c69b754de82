# The progression tests also run the demo level's progression area, and may run the mono peer
# of the dialog save file.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
target_compile_definitions(${TEST_TARGET} PRIVATE
  DIALOG_MONO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/src/progression/mono"
  DIALOG_MONO_BUILD_DIR="${CMAKE_CURRENT_BINARY_DIR}/dialog_mono")
