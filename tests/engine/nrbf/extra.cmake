# The codec's tests read fixtures from the source tree and may run the mono peer.
target_link_libraries(${TEST_TARGET} PRIVATE engine_nrbf)
target_compile_definitions(${TEST_TARGET} PRIVATE
  NRBF_FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/engine/nrbf/fixtures"
  NRBF_MONO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/engine/nrbf/mono"
  NRBF_MONO_BUILD_DIR="${CMAKE_CURRENT_BINARY_DIR}/nrbf_mono")
