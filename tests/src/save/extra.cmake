# The save tests run the demo's item catalog, draw screenshots with the OpenGL renderer and may
# run the mono peer of the save files.
target_link_libraries(${TEST_TARGET} PRIVATE game_content engine_render_gl)
target_compile_definitions(${TEST_TARGET} PRIVATE
  SAVE_MONO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/src/save/mono"
  SAVE_MONO_BUILD_DIR="${CMAKE_CURRENT_BINARY_DIR}/save_mono")
