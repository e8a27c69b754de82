# The key-binding file tests read their streams back with the real formatter through the
# codec's mono peer.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/engine/nrbf/testFiles.cpp)
target_link_libraries(${TEST_TARGET} PRIVATE engine_nrbf)
target_compile_definitions(${TEST_TARGET} PRIVATE
  NRBF_FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/engine/nrbf/fixtures"
  NRBF_MONO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/engine/nrbf/mono"
  NRBF_MONO_BUILD_DIR="${CMAKE_CURRENT_BINARY_DIR}/input_nrbf_mono")
