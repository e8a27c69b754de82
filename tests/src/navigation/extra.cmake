#The tap - to - move tests walk the full player character built from the content's template.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
