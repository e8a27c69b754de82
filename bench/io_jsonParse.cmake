# The nrbf tool's JSON reader is measured here too.
target_sources(bench_io_jsonParse PRIVATE ${PROJECT_SOURCE_DIR}/tools/nrbf/graphJson.cpp)
