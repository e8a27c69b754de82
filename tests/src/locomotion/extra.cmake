# The traversal area test runs the demo level with its traversal area.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
