# The devices tests run the demo level's devices area.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
