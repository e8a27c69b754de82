#The items tests build the demo game's item catalog and run its level.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
