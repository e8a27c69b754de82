# The seeker show's test runs the demo level.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
