# The AI tests play the demo level with its AI area.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
