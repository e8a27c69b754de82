# The codec's tests read fixtures from the source tree and may run the mono peer.
target_link_libraries(${TEST_TARGET} PRIVATE engine_nrbf)
target_compile_definitions(${TEST_TARGET} PRIVATE
  NRBF_FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/engine/nrbf/fixtures"
  NRBF_MONO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/engine/nrbf/mono"
  NRBF_MONO_BUILD_DIR="${CMAKE_CURRENT_BINARY_DIR}/nrbf_mono")
# The JSON form of the nrbf tool is tested here too.
find_package(nlohmann_json 3 REQUIRED)
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tools/nrbf/graphJson.cpp)
target_link_libraries(${TEST_TARGET} PRIVATE engine_io nlohmann_json::nlohmann_json)
