# The rewards area test runs the demo level with its rewards area.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
